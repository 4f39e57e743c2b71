// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/conditions.h"
#include "feeds/conditionsummary.h"
#include "sky/skyposition.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// The chance of seeing an aurora from one place, worked out from the OVATION
// grid, the Sun's depth below the horizon and, when the grid is old, from Kp.
namespace Feeds {

struct AuroraHere
{
    // Percent, 0 to 100; 0 while it is not dark.
    int chance = 0;
    // The moment the chance is for: the grid's forecast time, or the time of
    // the Kp it was estimated from.
    QDateTime time;
    // The Sun is more than 12 degrees below the horizon.
    bool dark = false;
    // From Kp and the geomagnetic latitude, not from a fresh grid.
    bool estimated = false;
    // Not dark now: when the darkness begins next (none within a day and a half).
    std::optional<QDateTime> darkFrom;
    // Dark now: when it ends.
    std::optional<QDateTime> darkUntil;
    // What the chance was worked out from, for the tooltips.
    double kp = 0;
    QDateTime gridObservationTime;
    double geomagneticLatitude = 0;
};

// A grid older than this gives way to the estimate from Kp.
inline constexpr qint64 kAuroraGridFreshSeconds = 60 * 60;

// The place's latitude on a centred dipole with its north pole at 80.85° N,
// 72.76° W, degrees.
double geomagneticLatitude(const Sky::GeoPoint &place);

// The grid's largest value within two degrees of latitude and three of
// longitude of the place (across the 0/360 seam), and up to eight degrees
// poleward along its meridian: an aurora overhead there shows low in the sky.
int gridChance(const AuroraGrid &grid, const Sky::GeoPoint &place);

// A rough chance from Kp alone: the oval's equatorward edge lies near
// 66 - 2 Kp degrees of geomagnetic latitude; the chance is highest a few
// degrees inside it (30% at Kp 0, 7% more for each step of Kp, 90% at most),
// half that at the edge, and fades out eight degrees outside it.
int kpChance(double kp, const Sky::GeoPoint &place);

// Whether the Sun is more than 12 degrees below the horizon at `place`.
bool isDark(const Sky::GeoPoint &place, const QDateTime &moment);

// The chance at `place` at `now`: from the grid while it is at most an hour
// old, else estimated from the current Kp (the old grid when there is no Kp);
// none when there is neither.
std::optional<AuroraHere> auroraHere(const Conditions &conditions, const Sky::GeoPoint &place, const QDateTime &now);

// "dark until 06:12", "dark from 17:12" (local time), "dark all day".
QString darknessText(const AuroraHere &here);

// {"chance", "time", "dark", "estimated"}; null without a place or without
// anything to work the chance out from.
QJsonValue auroraHereJson(const Conditions &conditions, const std::optional<Sky::GeoPoint> &place,
                          const QDateTime &now);

// "Aurora here: 35% · dark from 17:12" (local time), "Aurora here: 35% (estimate)
// · dark until 06:40"; without a place, an item that asks for one.
ConditionItem auroraItem(const Conditions &conditions, const std::optional<Sky::GeoPoint> &place, const QDateTime &now);

} // namespace Feeds
