// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Where the Sun and the Moon stand, for rising and setting at a place.
//
// The Moon follows the principal terms of the ELP-2000/82 lunar theory as
// Meeus gives them (Astronomical Algorithms, chapter 47), good to about half
// an arc minute; the Sun his low-precision theory (chapter 25), good to about
// a hundredth of a degree. Both are referred to the true equator and equinox
// of date, as an observer's sky needs them. The phase figures of MoonCalc keep
// their own, simpler theory: this one is for positions only.
//
// Instants are Julian dates in Universal Time; angles are degrees.

namespace Sky {

// A point on the Earth's surface (WGS 84, at sea level).
struct GeoPoint
{
    double latitude = 0.0;  // north positive, -90 to 90
    double longitude = 0.0; // east positive, -180 to 180
};

// Apparent geocentric place of a body.
struct EquatorialPosition
{
    double rightAscension = 0.0; // degrees, 0 to 360
    double declination = 0.0;
    double distanceKm = 0.0;
};

// A body in an observer's sky: the centre's altitude without refraction
// (topocentric: the Moon's parallax is in it), the azimuth from north through
// east, and the disc's apparent radius.
struct HorizontalPosition
{
    double altitude = 0.0;
    double azimuth = 0.0;
    double semidiameter = 0.0;
};

enum class Body { Sun, Moon };

// The Julian date of an instant given as milliseconds since 1970 (UTC).
double julianDateFromMsecs(qint64 msecsSinceEpoch);
qint64 msecsFromJulianDate(double jd);

// Terrestrial minus Universal Time, in seconds, for the year (with its
// fraction), from the polynomials of Espenak and Meeus.
double deltaTSeconds(double year);

// Greenwich apparent sidereal time, degrees.
double siderealTimeDegrees(double jdUT);

EquatorialPosition moonPosition(double jdUT);
EquatorialPosition sunPosition(double jdUT);
EquatorialPosition position(Body body, double jdUT);

// The body as seen from `place` at `jdUT`.
HorizontalPosition horizontalPosition(Body body, double jdUT, const GeoPoint &place);

} // namespace Sky
