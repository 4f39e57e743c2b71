// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/skyposition.h"

#include "sky/vsop87earth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Sky {

namespace {

// Turns a Julian date in Universal Time into the apparent places of the Sun and the Moon, and into
// altitude, azimuth and disc radius for an observer. The theories run on Terrestrial Time, so
// instants pass through centuriesTT() first; the Earth's rotation alone stays on Universal Time.
// Periodic sums give an ecliptic place with nutation already in its longitude, fromEcliptic()
// rotates it to the equator, and horizontalPosition() subtracts the observer's own vector to bring
// in parallax. The functions are pure: they share constant tables and no mutable state, so they
// can be called in any order.
constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr double kJ2000 = 2451545.0;
// Julian days begin at noon, so midnight at the start of 1970 ends in .5.
constexpr double kUnixEpochJulianDate = 2440587.5;
constexpr double kMsecsPerDay = 86400000.0;
constexpr double kAstronomicalUnitKm = 149597870.7;
constexpr double kSunRadiusKm = 695700.0;
constexpr double kMoonRadiusKm = 1738.1;

double sind(double degrees)
{
    return std::sin(degrees * kDegrees);
}

double cosd(double degrees)
{
    return std::cos(degrees * kDegrees);
}

// Brings an angle into one turn. std::fmod keeps the sign of its argument, so -30 stays -30 and
// needs the added turn to become 330, while 750 gives 30 at once.
double normalized(double degrees)
{
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0.0 ? reduced + 360.0 : reduced;
}

// Julian centuries of Terrestrial Time since J2000.0.
double centuriesTT(double jdUT)
{
    // The correction is in seconds and the date in days, hence the division by 86400 before the
    // epoch is taken away. The year for deltaTSeconds() comes from the uncorrected date, which
    // avoids a circular definition and changes nothing noticeable.
    return (jdUT + deltaTSeconds(yearOfJulianDate(jdUT)) / 86400.0 - kJ2000) / 36525.0;
}

// The largest terms of the nutation (Meeus chapter 22): in longitude and in
// obliquity, degrees.
struct Nutation
{
    double longitude = 0.0;
    double obliquity = 0.0;
};

// `t` is in centuries from centuriesTT(). The three arguments are mean longitudes in degrees, left
// unreduced because they only enter sines and cosines.
Nutation nutation(double t)
{
    const double node = 125.04452 - 1934.136261 * t;
    const double sunLongitude = 280.4665 + 36000.7698 * t;
    const double moonLongitude = 218.3165 + 481267.8813 * t;
    constexpr double arcsecond = 1.0 / 3600.0;
    // The coefficients are arc seconds and are scaled to degrees at the end. At t = 0 the node
    // stands at 125.04 degrees and the longitude comes to about -14.0 arc seconds, or -0.0039
    // degrees.
    return {(-17.20 * sind(node) - 1.32 * sind(2.0 * sunLongitude) - 0.23 * sind(2.0 * moonLongitude) +
             0.21 * sind(2.0 * node)) *
                arcsecond,
            (9.20 * cosd(node) + 0.57 * cosd(2.0 * sunLongitude) + 0.10 * cosd(2.0 * moonLongitude) -
             0.09 * cosd(2.0 * node)) *
                arcsecond};
}

double meanObliquity(double t)
{
    return 23.4392911 - 0.0130042 * t - 1.64e-7 * t * t + 5.04e-7 * t * t * t;
}

// The tilt to use with longitudes that already contain nutation; the mean tilt would mix two
// equators.
double trueObliquity(double t)
{
    return meanObliquity(t) + nutation(t).obliquity;
}

// A sum of VSOP87 terms at `tau` millennia.
template <std::size_t N> double sum(const std::array<Vsop87::Term, N> &terms, double tau)
{
    double total = 0.0;
    // Phase and frequency are in radians, so this calls std::cos and not cosd().
    for (const Vsop87::Term &term : terms)
        total += term.amplitude * std::cos(term.phase + term.frequency * tau);
    return total;
}

// X0 + X1 tau + X2 tau^2 + ...
double series(double tau, std::initializer_list<double> sums)
{
    // `power` starts at 1, so the first sum counts as it is and the position in the list sets the
    // exponent: sums 3, 4, 5 at tau = 2 give 3 + 8 + 20 = 31. Swapping two sums would change the
    // result without any error.
    double total = 0.0;
    double power = 1.0;
    for (double each : sums) {
        total += each * power;
        power *= tau;
    }
    return total;
}

// Rotates the unit vector of the direction about the x axis, which points to the equinox, by the
// obliquity; the distance passes through untouched. Longitude 90 and latitude 0 with a tilt of
// 23.44 give right ascension 90 and declination 23.44. std::atan2 keeps the quadrant but answers
// from -180 to 180, hence normalized().
EquatorialPosition fromEcliptic(double longitude, double latitude, double obliquity, double distanceKm)
{
    const double x = cosd(latitude) * cosd(longitude);
    const double y = cosd(obliquity) * cosd(latitude) * sind(longitude) - sind(obliquity) * sind(latitude);
    const double z = sind(obliquity) * cosd(latitude) * sind(longitude) + cosd(obliquity) * sind(latitude);
    return {normalized(std::atan2(y, x) / kDegrees), std::asin(z) / kDegrees, distanceKm};
}

// One periodic term of the lunar theory: multiples of the mean elongation D,
// the Sun's mean anomaly M, the Moon's mean anomaly M' and its argument of
// latitude F, and the amplitudes (longitude in 1e-6 degrees, distance in
// metres; latitude in 1e-6 degrees).
struct LongitudeTerm
{
    // Explicitly signed, since plain char is unsigned on some platforms and the multiples run from
    // -3 to 4.
    signed char d, m, mp, f;
    int longitude;
    int distance;
};

struct LatitudeTerm
{
    signed char d, m, mp, f;
    int latitude;
};

// The longitude column multiplies a sine and the distance column a cosine of the same argument; a
// 0 means the term is absent from that column. The first row swings the longitude by up to
// 6.288774 degrees and, when M' is 0, brings the Moon 20905.355 km nearer. A row dropped by
// mistake still compiles, because the array fills up with zeros.
constexpr std::array<LongitudeTerm, 60> kLongitudeTerms = {{
    {0, 0, 1, 0, 6288774, -20905355},
    {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},
    {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},
    {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},
    {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},
    {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},
    {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},
    {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},
    {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},
    {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},
    {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},
    {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},
    {2, -2, -1, 0, 2048, -4950},
    {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},
    {4, -1, -1, 0, 1215, -3958},
    {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},
    {2, 1, 1, 0, -810, 2616},
    {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},
    {2, 2, -1, 0, -700, 2354},
    {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},
    {4, 0, 1, 0, 549, -1423},
    {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    {1, 0, -2, 0, -487, -1739},
    {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},
    {1, 1, 1, 0, 351, 0},
    {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},
    {2, -1, 2, 0, 327, 0},
    {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},
    {2, 0, 3, 0, 294, 0},
    {2, 0, -1, -2, 0, 8752},
}};

// Sine terms only. The first row is the tilt of the Moon's orbit at work: up to 5.128122 degrees
// either side of the ecliptic as F goes round.
constexpr std::array<LatitudeTerm, 60> kLatitudeTerms = {{
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237}, {2, 0, -1, 1, 55413},
    {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},   {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},
    {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},  {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},
    {2, -1, 0, 1, 2211},   {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},   {0, 1, 1, -1, -1410},
    {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},
    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},
    {2, 0, -2, 1, -451},   {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},   {0, 0, 1, 3, -283},
    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},     {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},
    {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},  {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},
    {1, 0, 1, -1, -164},   {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
}};

// Terms with the Sun's anomaly shrink with the Earth's orbital eccentricity.
double eccentricityFactor(int multiple, double e)
{
    // The sign of the multiple matters to the argument, not to the size of the term: -1 and 1 both
    // give e, -2 and 2 give e squared, 0 gives 1. The tables hold no larger multiple; one would
    // fall through to 1.
    const int order = multiple < 0 ? -multiple : multiple;
    return order == 2 ? e * e : (order == 1 ? e : 1.0);
}

} // namespace

double julianDateFromMsecs(qint64 msecsSinceEpoch)
{
    return kUnixEpochJulianDate + static_cast<double>(msecsSinceEpoch) / kMsecsPerDay;
}

// A double near today's Julian dates resolves about 0.04 milliseconds, so a converted instant can
// come back slightly low. Rounding restores the original millisecond where truncation could lose
// one.
qint64 msecsFromJulianDate(double jd)
{
    return std::llround((jd - kUnixEpochJulianDate) * kMsecsPerDay);
}

// The tests run upwards and each returns, so a branch relies on the earlier ones having taken the
// smaller years. `t` counts from the reference year of its own polynomial, which may lie inside
// the span: from 1941 to 1950 it is negative. For 2026, t = 26 gives 62.92 + 8.38 + 3.78, about
// 75.1 seconds.
double deltaTSeconds(double year)
{
    // Each polynomial holds from its first year up to the next one's.
    if (year < 1900.0) {
        const double t = year - 1860.0;
        // Years from 1860 have their own polynomial; earlier ones fall to the parabola, which is
        // lowest, at -20, in 1820.
        if (year >= 1860.0)
            return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
        const double u = (year - 1820.0) / 100.0;
        return -20.0 + 32.0 * u * u;
    }
    if (year < 1920.0) {
        const double t = year - 1900.0;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - 0.000197 * t)));
    }
    if (year < 1941.0) {
        const double t = year - 1920.0;
        return 21.20 + t * (0.84493 + t * (-0.076100 + 0.0020936 * t));
    }
    if (year < 1961.0) {
        const double t = year - 1950.0;
        return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0));
    }
    if (year < 1986.0) {
        const double t = year - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (year < 2005.0) {
        const double t = year - 2000.0;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (year < 2050.0) {
        const double t = year - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    // Up to 2150 a linear term is taken off the parabola. It shrinks to zero at 2150, so the two
    // formulas meet without a jump.
    const double u = (year - 1820.0) / 100.0;
    if (year < 2150.0)
        return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - year);
    return -20.0 + 32.0 * u * u;
}

double yearOfJulianDate(double jdUT)
{
    // The year 2000.0 is 2000-01-15 in these polynomials, and years are tropical.
    return 2000.0 + (jdUT - kJ2000 - 14.0) / 365.24217;
}

double siderealTimeDegrees(double jdUT)
{
    // The rotation is counted in Universal Time, unlike everything else here. Terrestrial Time
    // would turn the Earth about 0.31 degrees too far for the 75 seconds of 2026.
    const double days = jdUT - kJ2000;
    const double t = days / 36525.0;
    const double mean = 280.46061837 + 360.98564736629 * days + 0.000387933 * t * t - t * t * t / 38710000.0;
    const double tt = centuriesTT(jdUT);
    const Nutation n = nutation(tt);
    // Nutation moves the equinox along the ecliptic; the cosine of the true obliquity projects
    // that shift on the equator. This puts the observer in the same frame as the bodies' right
    // ascensions.
    return normalized(mean + n.longitude * cosd(meanObliquity(tt) + n.obliquity));
}

EclipticPosition moonEclipticPosition(double jdUT)
{
    const double t = centuriesTT(jdUT);
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    // Mean angles in degrees: the Moon's longitude, then D, M, M' and F as the term tables use
    // them. They grow by hundreds of thousands of degrees a century and are not reduced, as only
    // their sines and cosines and the final normalized() see them.
    const double lp = 218.3164477 + 481267.88123421 * t - 0.0015786 * t2 + t3 / 538841.0 - t4 / 65194000.0;
    const double d = 297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868.0 - t4 / 113065000.0;
    const double m = 357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0;
    const double mp = 134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699.0 - t4 / 14712000.0;
    const double f = 93.2720950 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000.0 + t4 / 863310000.0;
    const double a1 = 119.75 + 131.849 * t;
    const double a2 = 53.09 + 479264.290 * t;
    const double a3 = 313.45 + 481266.484 * t;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;

    // Small additive terms outside the table, in the same 1e-6 degrees; they take no eccentricity
    // factor.
    double sumLongitude = 3958.0 * sind(a1) + 1962.0 * sind(lp - f) + 318.0 * sind(a2);
    double sumDistance = 0.0;
    for (const LongitudeTerm &term : kLongitudeTerms) {
        const double argument = term.d * d + term.m * m + term.mp * mp + term.f * f;
        const double factor = eccentricityFactor(term.m, e);
        sumLongitude += factor * term.longitude * sind(argument);
        sumDistance += factor * term.distance * cosd(argument);
    }
    // The latitude has additive terms of its own, again without the factor.
    double sumLatitude = -2235.0 * sind(lp) + 382.0 * sind(a3) + 175.0 * sind(a1 - f) + 175.0 * sind(a1 + f) +
                         127.0 * sind(lp - mp) - 115.0 * sind(lp + mp);
    for (const LatitudeTerm &term : kLatitudeTerms) {
        const double argument = term.d * d + term.m * m + term.mp * mp + term.f * f;
        sumLatitude += eccentricityFactor(term.m, e) * term.latitude * sind(argument);
    }

    const Nutation n = nutation(t);
    // Longitude and latitude go from 1e-6 degrees to degrees, the distance from metres to
    // kilometres around its mean of 385000.56. Nutation slides the equinox along the ecliptic, so
    // it is added to the longitude alone.
    return {normalized(lp + sumLongitude / 1e6 + n.longitude), sumLatitude / 1e6, 385000.56 + sumDistance / 1000.0};
}

EquatorialPosition moonPosition(double jdUT)
{
    const EclipticPosition ecliptic = moonEclipticPosition(jdUT);
    return fromEcliptic(ecliptic.longitude, ecliptic.latitude, trueObliquity(centuriesTT(jdUT)), ecliptic.distanceKm);
}

EclipticPosition sunEclipticPosition(double jdUT)
{
    const double t = centuriesTT(jdUT);
    // VSOP87 counts in millennia, the other formulas in centuries.
    const double tau = t / 10.0;
    using namespace Vsop87;
    // The sums give the Earth as seen from the Sun, in 1e-8 radians, and in 1e-8 astronomical
    // units for the radius.
    const double earthLongitude =
        series(tau, {sum(kL0, tau), sum(kL1, tau), sum(kL2, tau), sum(kL3, tau), sum(kL4, tau), sum(kL5, tau)}) / 1e8;
    const double earthLatitude = series(tau, {sum(kB0, tau), sum(kB1, tau)}) / 1e8;
    const double radius =
        series(tau, {sum(kR0, tau), sum(kR1, tau), sum(kR2, tau), sum(kR3, tau), sum(kR4, tau)}) / 1e8;

    // Geocentric, then from the dynamical frame of VSOP87 to FK5.
    const double longitude = earthLongitude / kDegrees + 180.0;
    // The Sun lies opposite to the Earth's heliocentric place: half a turn is added to the
    // longitude and the latitude changes sign.
    const double latitude = -earthLatitude / kDegrees;
    const double shifted = longitude - 1.397 * t - 0.00031 * t * t;
    constexpr double arcsecond = 1.0 / 3600.0;
    const double fk5Longitude = longitude - 0.09033 * arcsecond;
    const double fk5Latitude = latitude + 0.03916 * arcsecond * (cosd(shifted) - sind(shifted));

    // Nutation, and the aberration of the light on its way.
    const Nutation n = nutation(t);
    // Aberration sets the Sun back by about 0.0057 degrees. `radius` must still be in astronomical
    // units here; kilometres come only in the returned value.
    const double apparentLongitude = fk5Longitude + n.longitude - 20.4898 * arcsecond / radius;
    return {normalized(apparentLongitude), fk5Latitude, radius * kAstronomicalUnitKm};
}

EquatorialPosition sunPosition(double jdUT)
{
    const EclipticPosition ecliptic = sunEclipticPosition(jdUT);
    const double t = centuriesTT(jdUT);
    return fromEcliptic(ecliptic.longitude, ecliptic.latitude, trueObliquity(t), ecliptic.distanceKm);
}

EquatorialPosition position(Body body, double jdUT)
{
    // Whatever is not the Moon is taken for the Sun, here and for the radius in
    // horizontalPosition(), so a new Body needs both places changed.
    return body == Body::Moon ? moonPosition(jdUT) : sunPosition(jdUT);
}

// The x axis points to the equinox and z to the north pole, the axes observerVector() uses too, so
// that the two can be subtracted.
Vector geocentricVector(Body body, double jdUT)
{
    const EquatorialPosition p = position(body, jdUT);
    return {p.distanceKm * cosd(p.declination) * cosd(p.rightAscension),
            p.distanceKm * cosd(p.declination) * sind(p.rightAscension), p.distanceKm * sind(p.declination)};
}

Vector observerVector(const GeoPoint &place, double jdUT)
{
    const double localSidereal = siderealTimeDegrees(jdUT) + place.longitude;
    // The reduced latitude places the observer on the flattened Earth: latitude 45 becomes about
    // 44.904. At a pole the vector is about 6356.76 km long instead of 6378.14.
    const double reducedLatitude = std::atan((1.0 - kEarthFlattening) * std::tan(place.latitude * kDegrees));
    const double observerXY = kEarthEquatorialRadiusKm * std::cos(reducedLatitude);
    return {observerXY * cosd(localSidereal), observerXY * sind(localSidereal),
            kEarthEquatorialRadiusKm * (1.0 - kEarthFlattening) * std::sin(reducedLatitude)};
}

HorizontalPosition horizontalPosition(Body body, double jdUT, const GeoPoint &place)
{
    const Vector centre = geocentricVector(body, jdUT);
    const Vector observer = observerVector(place, jdUT);
    // Moving the origin from the Earth's centre to the observer is what brings in parallax. It
    // lowers a Moon on the horizon by nearly a degree, and the Sun by a few arc seconds.
    const double x = centre.x - observer.x;
    const double y = centre.y - observer.y;
    const double z = centre.z - observer.z;
    const double topocentricDistance = std::sqrt(x * x + y * y + z * z);
    const double rightAscension = std::atan2(y, x) / kDegrees;
    const double declination = std::asin(z / topocentricDistance) / kDegrees;

    // Positive once the body is past the meridian to the west. It may lie outside one turn, which
    // is harmless in the sines and cosines below.
    const double hourAngle = siderealTimeDegrees(jdUT) + place.longitude - rightAscension;
    // The geographic latitude, not the reduced one: the horizon is square to the local vertical,
    // while the reduced latitude only serves to locate the observer.
    const double latitude = place.latitude;
    const double sinAltitude =
        sind(latitude) * sind(declination) + cosd(latitude) * cosd(declination) * cosd(hourAngle);
    // The minus sign makes the angle run from north through east. On the equator, a body of
    // declination 0 at hour angle 90 gives -90, normalized to 270: due west.
    const double azimuth =
        std::atan2(-cosd(declination) * sind(hourAngle),
                   sind(declination) * cosd(latitude) - cosd(declination) * cosd(hourAngle) * sind(latitude));
    const double radius = body == Body::Moon ? kMoonRadiusKm : kSunRadiusKm;
    // Rounding can push the sine just past 1 for a body overhead, and std::asin would then return
    // NaN, hence the clamp. The disc is measured from the observer's distance, not the Earth's
    // centre: a Moon 384400 km away has a radius of about 0.259 degrees.
    return {std::asin(std::clamp(sinAltitude, -1.0, 1.0)) / kDegrees, normalized(azimuth / kDegrees),
            std::asin(radius / topocentricDistance) / kDegrees};
}

} // namespace Sky
