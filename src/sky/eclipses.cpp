// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/eclipses.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numbers>

namespace Eclipses {

namespace {

using Sky::Vector;

// Finds eclipses of the Sun and the Moon and works out how they look from a place on the Earth.
// The search steps from one new or full Moon to the next, drops those too far from the ecliptic,
// and refines the instant at which the shadow's axis passes nearest its target. One cone model
// gives the kinds, the contacts and the Moon's magnitudes, while the Sun's coverage comes from the
// two apparent discs. Local circumstances start from an eclipse already found: contacts first,
// then the seen span, then the deepest moment, each step reading what the one before stored.
constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr double kSunRadiusKm = 695700.0;
constexpr double kMoonRadiusKm = 1737.4;
// Used for the Earth's shadow and for the test whether the Moon's penumbra touches the Earth. Work
// on the surface itself uses the ellipsoid's constants from Sky instead.
constexpr double kEarthMeanRadiusKm = 6371.0;
// The Earth as its shadow falls on the Moon: the atmosphere darkens the
// umbra out to about 88 km above the ground.
constexpr double kEarthShadowRadiusKm = kEarthMeanRadiusKm + 88.0;
// The Moon's mean synodic motion, degrees a day.
constexpr double kSynodicDegreesPerDay = 360.0 / 29.530588;
// Beyond this ecliptic latitude at a syzygy no eclipse is possible.
constexpr double kNodeLatitudeLimit = 1.8;
// Searches are refined to a tenth of a second.
constexpr double kTimeToleranceDays = 0.1 / 86400.0;

Vector minus(const Vector &a, const Vector &b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector scaled(const Vector &a, double factor)
{
    return {a.x * factor, a.y * factor, a.z * factor};
}

double dot(const Vector &a, const Vector &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double length(const Vector &a)
{
    return std::sqrt(dot(a, a));
}

double angleBetween(const Vector &a, const Vector &b)
{
    // Rounding can push the cosine of two nearly parallel vectors just past 1, where acos gives
    // NaN; the clamp prevents that.
    return std::acos(std::clamp(dot(a, b) / (length(a) * length(b)), -1.0, 1.0));
}

// Results are in UTC and on whole seconds, a half rounding up: 1,500 ms becomes second 2, and -600
// ms becomes second -1, since floor(-0.1) is -1.
QDateTime dateOfJulianDate(double jd)
{
    const qint64 msecs = Sky::msecsFromJulianDate(jd);
    // To the nearest second, before 1970 too (where integer division would
    // round towards zero instead).
    const auto seconds = static_cast<qint64>(std::floor((static_cast<double>(msecs) + 500.0) / 1000.0));
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::UTC);
}

double julianDate(const QDateTime &instant)
{
    // Counts from the epoch, so the time zone that `instant` is expressed in makes no difference.
    return Sky::julianDateFromMsecs(instant.toMSecsSinceEpoch());
}

// A shadow cast by a sphere of `radiusKm` lit by the Sun: how far `target`
// lies from the shadow's axis (r) and the radii of the umbra (k, negative
// beyond its tip) and penumbra (p) there. `target` is seen from the
// sphere's centre, `direction` runs from the Sun through that centre.
struct Shadow
{
    double r = 0.0;
    double k = 0.0;
    double p = 0.0;
};

// All vectors must be in the same unit as the radii, kilometres.
Shadow shadowAt(double radiusKm, const Vector &target, const Vector &direction)
{
    // The position along the axis as a fraction of the distance from the Sun to the sphere: 0 at
    // the sphere's centre, positive behind it.
    const double along = dot(direction, target) / dot(direction, direction);
    const double r = length(minus(scaled(direction, along), target));
    // Both radii equal the sphere's own at `along` 0 and change linearly from there. The umbra
    // reaches zero where along = radius / (Sun's radius - radius): for the Moon 1737.4 / 693962.6
    // = 0.0025, or about 374,500 km behind it when the Sun is 149.6 million km away. Past that k
    // is negative, and its size is the radius of the cone that opens again beyond the tip.
    return {r, kSunRadiusKm - (1.0 + along) * (kSunRadiusKm - radiusKm),
            -kSunRadiusKm + (1.0 + along) * (kSunRadiusKm + radiusKm)};
}

struct SunAndMoon
{
    Vector sun;
    Vector moon;
};

SunAndMoon sunAndMoon(double jd)
{
    return {Sky::geocentricVector(Sky::Body::Sun, jd), Sky::geocentricVector(Sky::Body::Moon, jd)};
}

// The Earth's shadow where the Moon's centre is.
Shadow earthShadow(double jd)
{
    const SunAndMoon bodies = sunAndMoon(jd);
    // Seen from the Earth's centre the Sun lies at `sun`, so the direction from the Sun through
    // the Earth is its negative.
    return shadowAt(kEarthShadowRadiusKm, bodies.moon, scaled(bodies.sun, -1.0));
}

// The Moon's shadow at a point given from the Earth's centre.
Shadow moonShadow(double jd, const Vector &point)
{
    const SunAndMoon bodies = sunAndMoon(jd);
    // shadowAt counts from the centre of the sphere that casts the shadow, so the point is moved
    // from the Earth's centre to the Moon's.
    return shadowAt(kMoonRadiusKm, minus(point, bodies.moon), minus(bodies.moon, bodies.sun));
}

using TimeFunction = std::function<double(double)>;

// The minimum of `f` between `low` and `high`, by golden section.
double minimumBetween(const TimeFunction &f, double low, double high)
{
    // The golden ratio's inverse, 0.618. Its square equals 1 minus itself, so after each cut one
    // of the two inner points is already in the right place for the next.
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = high - ratio * (high - low);
    double b = low + ratio * (high - low);
    double fa = f(a);
    double fb = f(b);
    // `f` must have a single minimum in the range, or the search may settle in the wrong dip. Each
    // round costs one new call of `f` and keeps 0.618 of the range: 0.6 days shrink to a tenth of
    // a second in 28 rounds.
    while (high - low > kTimeToleranceDays) {
        if (fa < fb) {
            high = b;
            b = a;
            fb = fa;
            a = high - ratio * (high - low);
            fa = f(a);
        } else {
            low = a;
            a = b;
            fa = fb;
            b = low + ratio * (high - low);
            fb = f(b);
        }
    }
    return 0.5 * (low + high);
}

// Where `f` changes sign between `low` and `high`, by bisection; `f(low)` and
// `f(high)` are taken to differ in sign.
double rootBetween(const TimeFunction &f, double low, double high)
{
    // Keeping the sign at `low` lets the same loop find a rise or a fall. Zero counts as not
    // positive. If the sign never changes, `low` climbs and the result ends up at `high`.
    const bool positiveAtLow = f(low) > 0.0;
    while (high - low > kTimeToleranceDays) {
        const double middle = 0.5 * (low + high);
        if ((f(middle) > 0.0) == positiveAtLow)
            low = middle;
        else
            high = middle;
    }
    return 0.5 * (low + high);
}

// The Moon's elongation from the Sun in longitude, minus `target`, within
// -180 to 180 degrees.
double elongationFrom(double jd, double target)
{
    const double difference = Sky::moonEclipticPosition(jd).longitude - Sky::sunEclipticPosition(jd).longitude - target;
    // Wrapping keeps the correction short across the 0/360 seam: a raw difference of 359 degrees
    // becomes -1.
    return std::remainder(difference, 360.0);
}

// The next new or full Moon after `jd`: its instant, and whether it is full.
struct Syzygy
{
    double jd = 0.0;
    bool full = false;
};

Syzygy nextSyzygy(double jd)
{
    // Brought into 0 to 360 degrees: 0 is the new Moon, 180 the full one. The first half of the
    // circle therefore leads to a full Moon, the second to a new Moon at 360.
    const double elongation = std::fmod(elongationFrom(jd, 0.0) + 360.0, 360.0);
    const double target = elongation < 180.0 ? 180.0 : 360.0;
    // A first guess at the mean rate of about 12.19 degrees a day: from an elongation of 90
    // degrees, 90 / 12.19 puts the full Moon 7.4 days ahead.
    double t = jd + (target - elongation) / kSynodicDegreesPerDay;
    // The true rate varies, so the guess is corrected by the error still left, divided by the mean
    // rate. A target of 360 works like 0 here, because elongationFrom wraps.
    for (int i = 0; i < 8; ++i)
        t -= elongationFrom(t, target) / kSynodicDegreesPerDay;
    return {t, target == 180.0};
}

// A window around a syzygy that holds the whole of any eclipse at it.
constexpr double kPeakWindowDays = 0.3;
// Days on each side of the greatest eclipse, 7.2 hours, so that the outer contacts lie inside the
// bracket that rootBetween needs.
constexpr double kContactWindowDays = 0.3;
// 28.8 minutes on each side, ample for a total or annular phase at one place, which lasts minutes.
constexpr double kCentralWindowDays = 0.02;

std::optional<Eclipse> lunarEclipseNear(double fullMoon)
{
    const auto distance = [](double jd) { return earthShadow(jd).r; };
    // The Moon's centre is nearest the axis at the peak, so the peak need not coincide with the
    // full Moon in longitude.
    const double peak = minimumBetween(distance, fullMoon - kPeakWindowDays, fullMoon + kPeakWindowDays);
    const Shadow shadow = earthShadow(peak);
    // The Moon's near limb does not reach the penumbra even at its closest, so there is no eclipse
    // at this full Moon.
    if (shadow.r >= shadow.p + kMoonRadiusKm)
        return std::nullopt;
    Eclipse eclipse;
    eclipse.body = Sky::Body::Moon;
    eclipse.peak = dateOfJulianDate(peak);
    // 0 when the Moon's limb just touches the umbra, 1 when the disc is just inside. With k = 4600
    // km and r = 0 it is 6337.4 / 3474.8 = 1.82. In a penumbral eclipse it is zero or negative.
    eclipse.magnitude = (shadow.k + kMoonRadiusKm - shadow.r) / (2.0 * kMoonRadiusKm);
    eclipse.penumbralMagnitude = (shadow.p + kMoonRadiusKm - shadow.r) / (2.0 * kMoonRadiusKm);
    // From the deepest kind outwards: the whole disc in the umbra, then part of it, and what is
    // left touches only the penumbra.
    if (shadow.r + kMoonRadiusKm < shadow.k)
        eclipse.kind = Kind::Total;
    else if (shadow.r < shadow.k + kMoonRadiusKm)
        eclipse.kind = Kind::Partial;
    else
        eclipse.kind = Kind::Penumbral;
    return eclipse;
}

// Where the line from `origin` along `direction` first meets the Earth's
// ellipsoid, if it does.
std::optional<Vector> ellipsoidHit(const Vector &origin, const Vector &direction)
{
    // Stretched along the axis the ellipsoid becomes a sphere.
    const double stretch = 1.0 / (1.0 - Sky::kEarthFlattening);
    // Origin and direction are stretched alike, so the `t` solved for the sphere also holds on the
    // unstretched line used for the result.
    const Vector o{origin.x, origin.y, origin.z * stretch};
    const Vector d{direction.x, direction.y, direction.z * stretch};
    const double a = dot(d, d);
    const double b = 2.0 * dot(o, d);
    const double c = dot(o, o) - Sky::kEarthEquatorialRadiusKm * Sky::kEarthEquatorialRadiusKm;
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant < 0.0)
        return std::nullopt;
    // The smaller root is the first of the two crossings, on the side the line comes from: the
    // sunlit side for the Moon's shadow axis.
    const double t = (-b - std::sqrt(discriminant)) / (2.0 * a);
    return Vector{origin.x + t * direction.x, origin.y + t * direction.y, origin.z + t * direction.z};
}

Sky::GeoPoint geographicPoint(const Vector &surface, double jd)
{
    const double f = Sky::kEarthFlattening;
    // The geodetic latitude, the angle of the surface's normal, rather than the angle at the
    // Earth's centre. The formula holds only for points on the ellipsoid's surface.
    const double latitude = std::atan2(surface.z, (1.0 - f) * (1.0 - f) * std::hypot(surface.x, surface.y)) / kDegrees;
    const double longitude =
        std::remainder(std::atan2(surface.y, surface.x) / kDegrees - Sky::siderealTimeDegrees(jd), 360.0);
    return {latitude, longitude};
}

// The Sun and the Moon seen from a place at an instant: their apparent
// radii and the distance between their centres, radians.
struct Discs
{
    double sun = 0.0;
    double moon = 0.0;
    double separation = 0.0;
};

Discs discsSeenFrom(const Sky::GeoPoint &place, double jd)
{
    const SunAndMoon bodies = sunAndMoon(jd);
    const Vector observer = Sky::observerVector(place, jd);
    // Taken from the observer and not from the Earth's centre: the Moon is near enough for its
    // place and size in the sky to depend on where one stands.
    const Vector sun = minus(bodies.sun, observer);
    const Vector moon = minus(bodies.moon, observer);
    return {std::asin(kSunRadiusKm / length(sun)), std::asin(kMoonRadiusKm / length(moon)), angleBetween(sun, moon)};
}

double magnitudeOf(const Discs &discs)
{
    if (discs.separation >= discs.sun + discs.moon)
        return 0.0;
    // One disc lies wholly inside the other, so the ratio of diameters applies. At the start of
    // totality the value jumps: with radii of 0.266 for the Sun and 0.272 for the Moon it goes
    // from 1 to 1.023. At the start of an annular phase both formulas agree.
    if (discs.separation <= std::abs(discs.moon - discs.sun))
        return discs.moon / discs.sun;
    // The covered part of the Sun's diameter: with a Sun of 0.266, a Moon of 0.272 and a
    // separation of 0.272 it is 0.266 / 0.532 = 0.5.
    return (discs.sun + discs.moon - discs.separation) / (2.0 * discs.sun);
}

double obscurationOf(const Discs &discs)
{
    const double s = discs.sun;
    const double m = discs.moon;
    const double d = discs.separation;
    if (d >= s + m)
        return 0.0;
    // The cases of no overlap, full cover and a Moon inside the Sun must go first. They leave a
    // positive `d`, by which the lens formula divides.
    if (d <= m - s)
        return 1.0;
    if (d <= s - m)
        return (m * m) / (s * s);
    // The lens where the two discs overlap.
    const double a = std::acos(std::clamp((d * d + s * s - m * m) / (2.0 * d * s), -1.0, 1.0));
    const double b = std::acos(std::clamp((d * d + m * m - s * s) / (2.0 * d * m), -1.0, 1.0));
    // Each term is a circular segment cut off by the chord through the two crossing points, with
    // `a` and `b` as half angles. For equal discs one radius apart both are 60 degrees, and the
    // obscuration comes to 0.39.
    const double lens = s * s * (a - std::sin(2.0 * a) / 2.0) + m * m * (b - std::sin(2.0 * b) / 2.0);
    return lens / (std::numbers::pi * s * s);
}

double sunAltitude(const Sky::GeoPoint &place, double jd)
{
    return Sky::horizontalPosition(Sky::Body::Sun, jd, place).altitude;
}

// Whether the total or annular phase on the central line is total there.
std::optional<bool> totalOnCentralLine(double jd)
{
    const std::optional<Sky::GeoPoint> point = centralPoint(jd);
    if (!point)
        return std::nullopt;
    // The sign of k at the surface tells the two apart: positive while the umbra still reaches the
    // ground, negative where its tip ends above it.
    return moonShadow(jd, Sky::observerVector(*point, jd)).k > 0.0;
}

// Follows the central line both ways from the peak: a hybrid eclipse is
// total on one part of it and annular on another.
bool changesAlongCentralLine(double peak, bool totalAtPeak)
{
    constexpr double step = 1.0 / 1440.0;
    for (double direction : {-1.0, 1.0}) {
        // One-minute steps, for at most six hours each way. A direction ends as soon as the axis
        // leaves the Earth, and one differing point settles the answer.
        for (double t = peak + direction * step; std::abs(t - peak) < 0.25; t += direction * step) {
            const std::optional<bool> total = totalOnCentralLine(t);
            if (!total)
                break;
            if (*total != totalAtPeak)
                return true;
        }
    }
    return false;
}

// The greatest magnitude anywhere on the Earth's sunlit side at `jd`,
// starting from `start`, by a shrinking pattern search.
std::pair<Sky::GeoPoint, double> greatestMagnitudeNear(Sky::GeoPoint start, double jd)
{
    const auto score = [jd](const Sky::GeoPoint &place) {
        const double altitude = sunAltitude(place, jd);
        // A place with the Sun below the horizon is marked down by its depth in degrees. At 2
        // degrees down the loss of 2 outweighs the magnitude, which drives the search back to the
        // sunlit side, and even in full night the score still slopes towards daylight.
        return magnitudeOf(discsSeenFrom(place, jd)) + (altitude < 0.0 ? altitude : 0.0);
    };
    Sky::GeoPoint best = start;
    double bestScore = score(best);
    // From 4 degrees down to about 0.00012, some 14 metres of latitude, halving each time.
    for (double step = 4.0; step > 1e-4; step /= 2.0) {
        bool moved = true;
        // Stays at one step size until none of the four neighbours is better. Only a strictly
        // higher score moves the point, so equal places cannot send the loop round for ever.
        while (moved) {
            moved = false;
            for (const auto &[dLat, dLon] : {std::pair{1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0}, {0.0, -1.0}}) {
                // Latitude stops at the poles, while longitude wraps round at 180 degrees.
                Sky::GeoPoint candidate{std::clamp(best.latitude + dLat * step, -90.0, 90.0),
                                        std::remainder(best.longitude + dLon * step, 360.0)};
                const double candidateScore = score(candidate);
                if (candidateScore > bestScore) {
                    best = candidate;
                    bestScore = candidateScore;
                    moved = true;
                }
            }
        }
    }
    // Computed again because `bestScore` may still carry the deduction for a Sun below the
    // horizon.
    return {best, magnitudeOf(discsSeenFrom(best, jd))};
}

std::optional<Eclipse> solarEclipseNear(double newMoon)
{
    const Vector earthCentre;
    const auto distance = [&earthCentre](double jd) { return moonShadow(jd, earthCentre).r; };
    const double peak = minimumBetween(distance, newMoon - kPeakWindowDays, newMoon + kPeakWindowDays);
    const Shadow shadow = moonShadow(peak, earthCentre);
    // At its nearest the penumbra passes clear of the Earth, taken here as a sphere of the mean
    // radius.
    if (shadow.r >= shadow.p + kEarthMeanRadiusKm)
        return std::nullopt;
    Eclipse eclipse;
    eclipse.body = Sky::Body::Sun;
    eclipse.peak = dateOfJulianDate(peak);
    if (const std::optional<Sky::GeoPoint> central = centralPoint(peak)) {
        // Tested where the axis meets the ground and not at the Earth's centre: the surface lies
        // thousands of kilometres nearer the Moon, so an umbra that ends short of the centre can
        // still reach it.
        const bool total = moonShadow(peak, Sky::observerVector(*central, peak)).k > 0.0;
        eclipse.kind = changesAlongCentralLine(peak, total) ? Kind::Hybrid : (total ? Kind::Total : Kind::Annular);
        eclipse.greatestPoint = *central;
        eclipse.magnitude = magnitudeOf(discsSeenFrom(*central, peak));
        return eclipse;
    }
    // The point of the Earth nearest the shadow's axis, then the sunlit
    // place of the greatest magnitude around it.
    const SunAndMoon bodies = sunAndMoon(peak);
    const Vector axis = minus(bodies.moon, bodies.sun);
    // The foot of the perpendicular from the Earth's centre to the axis, as a fraction of the axis
    // vector counted from the Moon.
    const double along = dot(axis, scaled(bodies.moon, -1.0)) / dot(axis, axis);
    const Vector nearest = minus(scaled(axis, along), scaled(bodies.moon, -1.0));
    // The axis misses the Earth here, so `nearest` is not zero. It is pulled in to the equatorial
    // radius, which is close enough for a starting point of the search.
    const Vector surface = scaled(nearest, Sky::kEarthEquatorialRadiusKm / length(nearest));
    const auto [point, magnitude] = greatestMagnitudeNear(geographicPoint(surface, peak), peak);
    eclipse.kind = Kind::Partial;
    eclipse.greatestPoint = point;
    eclipse.magnitude = magnitude;
    return eclipse;
}

// The cheap tests come first, because the search for a peak evaluates both bodies dozens of times.
std::optional<Eclipse> eclipseAt(const Syzygy &syzygy, Bodies bodies)
{
    if (syzygy.full && bodies == Bodies::Sun)
        return std::nullopt;
    if (!syzygy.full && bodies == Bodies::Moon)
        return std::nullopt;
    if (std::abs(Sky::moonEclipticPosition(syzygy.jd).latitude) > kNodeLatitudeLimit)
        return std::nullopt;
    return syzygy.full ? lunarEclipseNear(syzygy.jd) : solarEclipseNear(syzygy.jd);
}

// Visits the eclipses in their order from `jd` until `keep` says stop.
void forEachEclipseFrom(double jd, Bodies bodies, const std::function<bool(const Eclipse &)> &keep)
{
    // An eclipse's peak can lie a few hours before its syzygy.
    double t = jd - kPeakWindowDays;
    // Ends only when `keep` returns false, so a caller must refuse at some point.
    for (;;) {
        const Syzygy syzygy = nextSyzygy(t);
        if (const std::optional<Eclipse> eclipse = eclipseAt(syzygy, bodies)) {
            // The early start can turn up an eclipse whose peak is before `jd`; it is passed over
            // without asking `keep`. A peak exactly at `jd` counts.
            if (julianDate(eclipse->peak) >= jd && !keep(*eclipse))
                return;
        }
        // A day moves the elongation on by about 12 degrees: enough not to find the same syzygy
        // again, and far from the next one, about two weeks on.
        t = syzygy.jd + 1.0;
    }
}

// The times at which `f` (negative at `peak`) turns positive before and
// after it, searched within `window` days.
std::pair<double, double> crossingsAround(const TimeFunction &f, double peak, double window)
{
    // `f` has to be positive at both ends of the window, so the window must be longer than the
    // phase and yet hold no other crossing.
    return {rootBetween(f, peak - window, peak), rootBetween(f, peak, peak + window)};
}

// When `altitude` is above zero between `from` and `to`: the first and last
// such instants, found to the second.
std::pair<std::optional<double>, std::optional<double>> spanAbove(const TimeFunction &altitude, double from, double to)
{
    constexpr double step = 5.0 / 1440.0;
    std::optional<double> first;
    std::optional<double> last;
    double previous = from;
    bool abovePrevious = altitude(from) > 0.0;
    if (abovePrevious)
        first = from;
    // Samples every five minutes and refines a change of sign by bisection. The last step is cut
    // short so that `to` itself is always tested.
    for (double t = std::min(from + step, to);; t = std::min(t + step, to)) {
        const bool above = altitude(t) > 0.0;
        if (above && !abovePrevious && !first)
            first = rootBetween(altitude, previous, t);
        // Overwritten at each setting, whereas `first` is set once. A body that sets and rises
        // again gives one span, with the gap inside it.
        if (!above && abovePrevious)
            last = rootBetween(altitude, previous, t);
        if (above && t >= to)
            last = to;
        previous = t;
        abovePrevious = above;
        if (t >= to)
            break;
    }
    return {first, last};
}

double coverageAt(const Eclipse &eclipse, const Sky::GeoPoint &place, const QDateTime &instant)
{
    if (eclipse.isSolar())
        return solarCoverage(place, instant).second;
    const auto [umbral, penumbral] = lunarMagnitudes(instant);
    return eclipse.kind == Kind::Penumbral ? penumbral : umbral;
}

// Needs the contacts, `visible` and the seen span, so it runs after setSeenSpan.
void setDeepestSeen(LocalCircumstances &local, const Eclipse &eclipse, const Sky::GeoPoint &place)
{
    const std::optional<Contact> greatest = local.contact(QStringLiteral("greatest"));
    if (!local.visible || !greatest)
        return;
    if (greatest->altitude > 0.0) {
        local.deepestSeen = greatest->time;
    } else {
        // The greatest eclipse happens with the body down, so the nearer end of the seen span is
        // the deepest view. A missing end counts as infinitely far; on a tie the later end is
        // taken.
        const qint64 fromStart = local.seenFrom ? std::abs(local.seenFrom->secsTo(greatest->time)) : LLONG_MAX;
        const qint64 fromEnd = local.seenUntil ? std::abs(local.seenUntil->secsTo(greatest->time)) : LLONG_MAX;
        local.deepestSeen = fromStart < fromEnd ? local.seenFrom : local.seenUntil;
    }
    if (!local.deepestSeen)
        return;
    // The umbral magnitude is negative while the Moon is outside the umbra, for instance when it
    // sets before U1; that is stored as 0.
    local.deepestSeenCoverage = std::max(0.0, coverageAt(eclipse, place, *local.deepestSeen));
    if (!eclipse.isSolar())
        local.deepestSeenPenumbral = std::max(0.0, lunarMagnitudes(*local.deepestSeen).second);
}

// `contacts` must be filled and in order of time, since its first and last entries bound the
// search.
void setSeenSpan(LocalCircumstances &local, Sky::Body body, const Sky::GeoPoint &place)
{
    const double from = julianDate(local.contacts.constFirst().time);
    const double to = julianDate(local.contacts.constLast().time);
    const auto altitude = [body, &place](double jd) { return Sky::horizontalPosition(body, jd, place).altitude; };
    const auto [first, last] = spanAbove(altitude, from, to);
    local.visible = first.has_value();
    if (first)
        local.seenFrom = dateOfJulianDate(*first);
    if (last)
        local.seenUntil = dateOfJulianDate(*last);
}

Contact contactAt(const QString &name, double jd, Sky::Body body, const Sky::GeoPoint &place)
{
    return {name, dateOfJulianDate(jd), Sky::horizontalPosition(body, jd, place).altitude};
}

LocalCircumstances lunarCircumstances(const Eclipse &eclipse, const Sky::GeoPoint &place)
{
    const double peak = julianDate(eclipse.peak);
    // These three functions are negative during their phase and zero at its contacts: the limb
    // touching the penumbra from outside, the umbra from outside, and the umbra from inside.
    const auto penumbra = [](double jd) {
        const Shadow s = earthShadow(jd);
        return s.r - (s.p + kMoonRadiusKm);
    };
    const auto umbra = [](double jd) {
        const Shadow s = earthShadow(jd);
        return s.r - (s.k + kMoonRadiusKm);
    };
    const auto totality = [](double jd) {
        const Shadow s = earthShadow(jd);
        return s.r - (s.k - kMoonRadiusKm);
    };
    QList<std::pair<QString, double>> times;
    const auto [p1, p4] = crossingsAround(penumbra, peak, kContactWindowDays);
    times.append({QStringLiteral("P1"), p1});
    std::optional<std::pair<double, double>> u14;
    std::optional<std::pair<double, double>> u23;
    // Each pair is sought only when the kind says the phase occurs. Otherwise the function has no
    // change of sign and the bisection would return a time that means nothing.
    if (eclipse.kind != Kind::Penumbral)
        u14 = crossingsAround(umbra, peak, kContactWindowDays);
    if (eclipse.kind == Kind::Total)
        u23 = crossingsAround(totality, peak, kContactWindowDays);
    if (u14)
        times.append({QStringLiteral("U1"), u14->first});
    if (u23)
        times.append({QStringLiteral("U2"), u23->first});
    // The name must match the one setDeepestSeen looks up.
    times.append({QStringLiteral("greatest"), peak});
    if (u23)
        times.append({QStringLiteral("U3"), u23->second});
    if (u14)
        times.append({QStringLiteral("U4"), u14->second});
    times.append({QStringLiteral("P4"), p4});

    LocalCircumstances local;
    local.kind = eclipse.kind;
    local.magnitude = eclipse.magnitude;
    for (const auto &[name, jd] : times)
        local.contacts.append(contactAt(name, jd, Sky::Body::Moon, place));
    setSeenSpan(local, Sky::Body::Moon, place);
    setDeepestSeen(local, eclipse, place);
    return local;
}

LocalCircumstances solarCircumstances(const Eclipse &eclipse, const Sky::GeoPoint &place)
{
    const double peak = julianDate(eclipse.peak);
    const auto shadowHere = [&place](double jd) { return moonShadow(jd, Sky::observerVector(place, jd)); };
    // A place has its own greatest eclipse, which can differ from the global peak by hours, as the
    // shadow takes time to cross the Earth. The observer also turns with the Earth, so the
    // position is computed anew for each instant.
    const double greatest = minimumBetween([&](double jd) { return shadowHere(jd).r; }, peak - kContactWindowDays,
                                           peak + kContactWindowDays);
    const Shadow atGreatest = shadowHere(greatest);
    LocalCircumstances local;
    // The penumbra never reaches the place; the result keeps kind None and no contacts.
    if (atGreatest.r >= atGreatest.p)
        return local;

    const auto penumbra = [&](double jd) {
        const Shadow s = shadowHere(jd);
        return s.r - s.p;
    };
    const auto [c1, c4] = crossingsAround(penumbra, greatest, kContactWindowDays);
    local.contacts.append(contactAt(QStringLiteral("C1"), c1, Sky::Body::Sun, place));
    local.kind = Kind::Partial;
    std::optional<std::pair<double, double>> central;
    // The absolute value covers both central kinds: inside the umbra the eclipse is total, inside
    // the cone beyond its tip annular. A place outside both stays Partial, even in a total
    // eclipse.
    if (atGreatest.r < std::abs(atGreatest.k)) {
        const auto umbra = [&](double jd) {
            const Shadow s = shadowHere(jd);
            return s.r - std::abs(s.k);
        };
        central = crossingsAround(umbra, greatest, kCentralWindowDays);
        local.kind = atGreatest.k > 0.0 ? Kind::Total : Kind::Annular;
        local.contacts.append(contactAt(QStringLiteral("C2"), central->first, Sky::Body::Sun, place));
    }
    local.contacts.append(contactAt(QStringLiteral("greatest"), greatest, Sky::Body::Sun, place));
    if (central)
        local.contacts.append(contactAt(QStringLiteral("C3"), central->second, Sky::Body::Sun, place));
    local.contacts.append(contactAt(QStringLiteral("C4"), c4, Sky::Body::Sun, place));

    setSeenSpan(local, Sky::Body::Sun, place);
    // The shadow geometry takes no account of the Earth being in the way, so contacts may have
    // been found for a place in night. They are dropped with the rest.
    if (!local.visible)
        return {};
    const Discs discs = discsSeenFrom(place, greatest);
    local.magnitude = magnitudeOf(discs);
    local.obscuration = obscurationOf(discs);
    setDeepestSeen(local, eclipse, place);
    return local;
}

} // namespace

QString kindName(Kind kind)
{
    // Without a default label a compiler can warn when a new kind has no name here.
    switch (kind) {
    case Kind::Penumbral: return QStringLiteral("penumbral");
    case Kind::Partial: return QStringLiteral("partial");
    case Kind::Annular: return QStringLiteral("annular");
    case Kind::Total: return QStringLiteral("total");
    case Kind::Hybrid: return QStringLiteral("hybrid");
    case Kind::None: break;
    }
    return QStringLiteral("none");
}

std::optional<Contact> LocalCircumstances::contact(const QString &name) const
{
    for (const Contact &each : contacts) {
        if (each.name == name)
            return each;
    }
    return std::nullopt;
}

QList<Eclipse> eclipsesFrom(const QDateTime &from, int count, Bodies bodies)
{
    QList<Eclipse> found;
    // Checked beforehand because the callback appends before it counts, and would return one
    // eclipse for a count of 0.
    if (count <= 0)
        return found;
    forEachEclipseFrom(julianDate(from), bodies, [&found, count](const Eclipse &eclipse) {
        found.append(eclipse);
        return found.size() < count;
    });
    return found;
}

QList<Eclipse> eclipsesBetween(const QDateTime &start, const QDateTime &end, Bodies bodies)
{
    QList<Eclipse> found;
    if (end <= start)
        return found;
    forEachEclipseFrom(julianDate(start), bodies, [&found, &end](const Eclipse &eclipse) {
        // Eclipses arrive in order of time, so the first one at or past `end` finishes the search;
        // `end` itself is excluded.
        if (eclipse.peak >= end)
            return false;
        found.append(eclipse);
        return true;
    });
    return found;
}

LocalCircumstances localCircumstances(const Eclipse &eclipse, const Sky::GeoPoint &place)
{
    return eclipse.isSolar() ? solarCircumstances(eclipse, place) : lunarCircumstances(eclipse, place);
}

std::pair<double, double> solarCoverage(const Sky::GeoPoint &place, const QDateTime &instant)
{
    const Discs discs = discsSeenFrom(place, julianDate(instant));
    return {magnitudeOf(discs), obscurationOf(discs)};
}

std::pair<double, double> lunarMagnitudes(const QDateTime &instant)
{
    const Shadow shadow = earthShadow(julianDate(instant));
    return {(shadow.k + kMoonRadiusKm - shadow.r) / (2.0 * kMoonRadiusKm),
            (shadow.p + kMoonRadiusKm - shadow.r) / (2.0 * kMoonRadiusKm)};
}

std::optional<Sky::GeoPoint> centralPoint(double jdUT)
{
    const SunAndMoon bodies = sunAndMoon(jdUT);
    // The axis runs on from the Moon, away from the Sun. Its first meeting with the ellipsoid is
    // the point on the central line.
    const std::optional<Vector> hit = ellipsoidHit(bodies.moon, minus(bodies.moon, bodies.sun));
    if (!hit)
        return std::nullopt;
    return geographicPoint(*hit, jdUT);
}

} // namespace Eclipses
