// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Where the Sun and the Moon stand, for rising and setting at a place.
//
// The Moon follows the ELP-2000/82 lunar theory with all the terms Meeus
// gives (Astronomical Algorithms, chapter 47), good to about 10 arc seconds;
// the Sun the VSOP87 series of the Earth as his appendix abridges them
// (chapter 32), good to about an arc second. Both are referred to the true
// equator and equinox of date, as an observer's sky and the eclipses need them. The phase figures of MoonCalc keep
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

// Apparent geocentric place of a body on the ecliptic of date, degrees.
struct EclipticPosition
{
    double longitude = 0.0; // 0 to 360
    double latitude = 0.0;
    double distanceKm = 0.0;
};

// A place in space in the frame of the true equator and equinox of date,
// kilometres from the Earth's centre.
struct Vector
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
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
// fraction), from the polynomials of Espenak and Meeus (1900 to 2150; a
// parabola outside).
double deltaTSeconds(double year);
// The year of those polynomials at an instant: 2000.0 is 2000-01-15.
double yearOfJulianDate(double jdUT);

// Greenwich apparent sidereal time, degrees.
double siderealTimeDegrees(double jdUT);

EclipticPosition moonEclipticPosition(double jdUT);
EclipticPosition sunEclipticPosition(double jdUT);
EquatorialPosition moonPosition(double jdUT);
EquatorialPosition sunPosition(double jdUT);
EquatorialPosition position(Body body, double jdUT);

// The body's centre, and an observer at sea level, as vectors from the
// Earth's centre.
Vector geocentricVector(Body body, double jdUT);
Vector observerVector(const GeoPoint &place, double jdUT);

// The Earth's equatorial radius and flattening used for observers.
inline constexpr double kEarthEquatorialRadiusKm = 6378.14;
inline constexpr double kEarthFlattening = 1.0 / 298.257;

// The body as seen from `place` at `jdUT`.
HorizontalPosition horizontalPosition(Body body, double jdUT, const GeoPoint &place);

} // namespace Sky
