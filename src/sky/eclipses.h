// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/skyposition.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Eclipses of the Sun and the Moon, found from the program's own ephemeris.
//
// The shadows are cones drawn from the Sun's disc (radius 695,700 km) past
// the Moon (1,737.4 km) or the Earth. For the Earth's shadow on the Moon the
// Earth counts with a radius of 6,459 km, its mean radius of 6,371 km and an
// 88 km layer of atmosphere: the umbra is enlarged by about 1.4 %, as the
// observed umbra is. Times are Universal Time; the clock difference between
// the ephemeris and the Earth's rotation follows the polynomials of Espenak
// and Meeus (Sky::deltaTSeconds).
//
// A lunar eclipse's magnitudes are the fractions of the Moon's diameter
// inside the umbra and inside the penumbra at the greatest eclipse. A solar
// eclipse's magnitude is the fraction of the Sun's diameter covered, or, while
// the Moon's disc lies wholly inside the Sun's or covers it, the ratio of the
// two diameters; its obscuration is the fraction of the Sun's disc covered.
// Altitudes are those of the body's centre, without refraction.

namespace Eclipses {

enum class Kind { None, Penumbral, Partial, Annular, Total, Hybrid };

// "penumbral", "partial", "annular", "total", "hybrid" or "none".
QString kindName(Kind kind);

// One stage of an eclipse as seen from a place: P1, U1, U2, greatest, U3,
// U4, P4 for the Moon; C1, C2, greatest, C3, C4 for the Sun.
struct Contact
{
    QString name;
    QDateTime time; // UTC
    double altitude = 0.0;
};

// An eclipse as seen from one place.
struct LocalCircumstances
{
    // For the Sun: None, Partial, Annular or Total (None while the Sun stays
    // below the horizon throughout). For the Moon: the eclipse's own kind.
    Kind kind = Kind::None;
    bool visible = false;    // the body above the horizon for some part of it
    QList<Contact> contacts; // those that occur, in their order
    double magnitude = 0.0;
    double obscuration = 0.0; // the Sun only

    // While the eclipse is on with the body above the horizon: from its
    // first contact or the body's rising, to its last contact or setting.
    std::optional<QDateTime> seenFrom;
    std::optional<QDateTime> seenUntil;
    // The moment of the deepest eclipse seen: the greatest, or when the body
    // is down then, the end of the seen span nearest to it; and how deep it
    // is then (the obscuration of the Sun, the umbral magnitude of the Moon,
    // or for a penumbral eclipse its penumbral magnitude).
    std::optional<QDateTime> deepestSeen;
    double deepestSeenCoverage = 0.0;
    // The Moon only: its penumbral magnitude then, for a Moon seen only
    // while in the penumbra.
    double deepestSeenPenumbral = 0.0;

    std::optional<Contact> contact(const QString &name) const;
};

struct Eclipse
{
    Sky::Body body = Sky::Body::Moon; // the body eclipsed
    Kind kind = Kind::None;
    QDateTime peak; // UTC: the Moon deepest in the Earth's shadow, or the Moon's shadow axis nearest the Earth's centre
    double magnitude = 0.0;          // Moon: umbral; Sun: at the greatest eclipse
    double penumbralMagnitude = 0.0; // the Moon only
    // The Sun: where the eclipse is greatest at the peak.
    Sky::GeoPoint greatestPoint;

    bool isSolar() const { return body == Sky::Body::Sun; }
};

// The eclipses whose peaks are at or after `from`, in their order, up to
// `count` of them; the Sun's, the Moon's or both.
enum class Bodies { Both, Sun, Moon };
QList<Eclipse> eclipsesFrom(const QDateTime &from, int count, Bodies bodies = Bodies::Both);

// Where the eclipse's peak lies within `start` (inclusive) and `end`.
QList<Eclipse> eclipsesBetween(const QDateTime &start, const QDateTime &end, Bodies bodies = Bodies::Both);

// What the eclipse looks like from `place`.
LocalCircumstances localCircumstances(const Eclipse &eclipse, const Sky::GeoPoint &place);

// How much of the Sun the Moon covers at an instant seen from a place:
// the magnitude and the obscuration.
std::pair<double, double> solarCoverage(const Sky::GeoPoint &place, const QDateTime &instant);
// The Moon's umbral and penumbral magnitudes at an instant.
std::pair<double, double> lunarMagnitudes(const QDateTime &instant);

// The central line at an instant: where the Moon's shadow axis meets the
// Earth, if it does.
std::optional<Sky::GeoPoint> centralPoint(double jdUT);

} // namespace Eclipses
