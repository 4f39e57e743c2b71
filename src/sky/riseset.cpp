// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/riseset.h"

#include <cmath>
#include <functional>

namespace RiseSet {

namespace {

// A step short enough that no rising and setting of the Moon or the Sun both
// fall inside it below 60 degrees of latitude (a grazing pass shorter than
// this is lost, as it would be in any table by the minute).
constexpr double kStepDays = 10.0 / 1440.0;
// Refined to a second.
constexpr double kToleranceDays = 0.5 / 86400.0;

double julianDate(const QDateTime &instant)
{
    return Sky::julianDateFromMsecs(instant.toMSecsSinceEpoch());
}

QDateTime dateOfJulianDate(double jd)
{
    // Events are given to the second, as the tables give them.
    const qint64 msecs = Sky::msecsFromJulianDate(jd);
    // To the nearest second, before 1970 too (where integer division would
    // round towards zero instead).
    const auto seconds = static_cast<qint64>(std::floor((static_cast<double>(msecs) + 500.0) / 1000.0));
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::UTC);
}

using AltitudeFunction = std::function<double(double)>;

// The instant between `low` and `high` (where `height` has opposite signs)
// at which it is zero, by bisection.
double crossingBetween(const AltitudeFunction &height, double low, double high, double heightAtLow)
{
    while (high - low > kToleranceDays) {
        const double middle = 0.5 * (low + high);
        const double heightAtMiddle = height(middle);
        if ((heightAtMiddle > 0.0) == (heightAtLow > 0.0)) {
            low = middle;
            heightAtLow = heightAtMiddle;
        } else {
            high = middle;
        }
    }
    return 0.5 * (low + high);
}

HorizonCrossings crossings(const AltitudeFunction &height, double start, double end)
{
    HorizonCrossings found;
    double previous = start;
    double heightAtPrevious = height(start);
    found.aboveAtStart = heightAtPrevious > 0.0;
    while (previous < end && (!found.rise || !found.set)) {
        const double next = std::min(previous + kStepDays, end);
        const double heightAtNext = height(next);
        const bool rising = heightAtPrevious <= 0.0 && heightAtNext > 0.0;
        const bool setting = heightAtPrevious > 0.0 && heightAtNext <= 0.0;
        if ((rising && !found.rise) || (setting && !found.set)) {
            const double instant = crossingBetween(height, previous, next, heightAtPrevious);
            // The span ends before `end`.
            if (instant < end) {
                if (rising)
                    found.rise = dateOfJulianDate(instant);
                else
                    found.set = dateOfJulianDate(instant);
            }
        }
        previous = next;
        heightAtPrevious = heightAtNext;
    }
    return found;
}

} // namespace

double heightAboveHorizon(Sky::Body body, double jdUT, const Sky::GeoPoint &place)
{
    const Sky::HorizontalPosition seen = Sky::horizontalPosition(body, jdUT, place);
    return seen.altitude + seen.semidiameter + kHorizonRefraction;
}

DaySky daySky(const Sky::GeoPoint &place, const QDateTime &start, const QDateTime &end)
{
    const double from = julianDate(start);
    const double to = julianDate(end);
    DaySky sky;
    sky.moon = crossings([&place](double jd) { return heightAboveHorizon(Sky::Body::Moon, jd, place); }, from, to);
    sky.sun = crossings([&place](double jd) { return heightAboveHorizon(Sky::Body::Sun, jd, place); }, from, to);
    sky.twilight = crossings(
        [&place](double jd) { return Sky::horizontalPosition(Sky::Body::Sun, jd, place).altitude - kDarknessAltitude; },
        from, to);
    return sky;
}

DaySky localDaySky(const Sky::GeoPoint &place, const QDate &day)
{
    return daySky(place, day.startOfDay(), day.addDays(1).startOfDay());
}

double moonDistanceKm(const QDateTime &instant)
{
    return Sky::moonPosition(julianDate(instant)).distanceKm;
}

namespace {

constexpr double kApsisStepDays = 0.25;

double distanceAt(double jd)
{
    return Sky::moonPosition(jd).distanceKm;
}

// The extreme of the distance between `low` and `high` by golden-section
// search: a minimum for a perigee, a maximum for an apogee.
double extremeBetween(double low, double high, bool minimum)
{
    const double sign = minimum ? 1.0 : -1.0;
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = high - ratio * (high - low);
    double b = low + ratio * (high - low);
    double fa = sign * distanceAt(a);
    double fb = sign * distanceAt(b);
    while (high - low > 1.0 / 1440.0) {
        if (fa < fb) {
            high = b;
            b = a;
            fb = fa;
            a = high - ratio * (high - low);
            fa = sign * distanceAt(a);
        } else {
            low = a;
            a = b;
            fa = fb;
            b = low + ratio * (high - low);
            fb = sign * distanceAt(b);
        }
    }
    return 0.5 * (low + high);
}

} // namespace

QList<LunarApsis> lunarApsides(const QDateTime &start, const QDateTime &end)
{
    const double from = julianDate(start);
    const double to = julianDate(end);
    QList<LunarApsis> found;
    // Three samples a step apart bracket each extreme; the search starts a
    // step early so that one right at `start` is bracketed too.
    double before = from - 2.0 * kApsisStepDays;
    double middle = before + kApsisStepDays;
    double distanceBefore = distanceAt(before);
    double distanceMiddle = distanceAt(middle);
    while (middle < to + kApsisStepDays) {
        const double after = middle + kApsisStepDays;
        const double distanceAfter = distanceAt(after);
        const bool perigee = distanceMiddle <= distanceBefore && distanceMiddle < distanceAfter;
        const bool apogee = distanceMiddle >= distanceBefore && distanceMiddle > distanceAfter;
        if (perigee || apogee) {
            const double instant = extremeBetween(before, after, perigee);
            if (instant >= from && instant < to) {
                found.append({perigee ? LunarApsis::Perigee : LunarApsis::Apogee, dateOfJulianDate(instant),
                              distanceAt(instant)});
            }
        }
        before = middle;
        distanceBefore = distanceMiddle;
        middle = after;
        distanceMiddle = distanceAfter;
    }
    return found;
}

} // namespace RiseSet
