// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/skyposition.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <optional>

// Rising, setting and darkness at a place through one day, and the Moon's
// perigees and apogees.
//
// The Moon and the Sun rise and set when the upper limb of their disc meets
// the horizon, lifted by 34 arc minutes of refraction, as the almanacs count
// it; the Moon's parallax is in its place. It is dark while the Sun's centre
// is more than 12 degrees below the horizon (no refraction down there).
//
// A day is a span of instants, normally a local calendar day from one midnight
// to the next (23 or 25 hours across a daylight-saving change). Each event is
// the first of its kind in the span; a day may have none.

// When a body crosses one altitude through a day.
struct HorizonCrossings
{
    std::optional<QDateTime> rise; // upward, in UTC
    std::optional<QDateTime> set;  // downward, in UTC
    bool aboveAtStart = false;     // above the altitude when the day begins

    // Neither crossing: the whole day above, or the whole day below.
    bool staysAbove() const { return !rise && !set && aboveAtStart; }
    bool staysBelow() const { return !rise && !set && !aboveAtStart; }
};

// Everything a place's sky holds for one day.
struct DaySky
{
    HorizonCrossings moon;
    HorizonCrossings sun;
    // The Sun's centre through -12 degrees: `rise` ends the night's darkness
    // (dark until), `set` begins it (dark from).
    HorizonCrossings twilight;
};

namespace RiseSet {

// The refraction at the horizon and the Sun's depth that makes it dark.
inline constexpr double kHorizonRefraction = 34.0 / 60.0;
inline constexpr double kDarknessAltitude = -12.0;

// The sky of `place` from `start` up to (not including) `end`.
DaySky daySky(const Sky::GeoPoint &place, const QDateTime &start, const QDateTime &end);
// The sky of the local calendar day `day` (the machine's time zone).
DaySky localDaySky(const Sky::GeoPoint &place, const QDate &day);

// The upper limb's altitude above the refracted horizon: positive while the
// body is up.
double heightAboveHorizon(Sky::Body body, double jdUT, const Sky::GeoPoint &place);

} // namespace RiseSet

// The Moon nearest to, or farthest from, the Earth in one orbit.
struct LunarApsis
{
    enum Kind { Perigee, Apogee };

    Kind kind = Perigee;
    QDateTime date; // in UTC
    double distanceKm = 0.0;
};

namespace RiseSet {

// The perigees and apogees from `start` up to (not including) `end`, in
// their order in time.
QList<LunarApsis> lunarApsides(const QDateTime &start, const QDateTime &end);

// The Moon's distance from the Earth's centre at an instant, kilometres.
double moonDistanceKm(const QDateTime &instant);

// A full Moon this close counts as one near perigee: within a tenth of the
// Moon's whole range of distances from its closest perigees (the common
// measure of the largest full Moons, three or four in a year).
inline constexpr double kNearPerigeeKm = 361500.0;

} // namespace RiseSet
