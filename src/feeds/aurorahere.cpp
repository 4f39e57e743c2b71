// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/aurorahere.h"

#include "feeds/viewline.h"
#include "platform/translations.h"
#include "sky/riseset.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Feeds {

namespace {

// Works out the chance of an aurora at a place, from the aurora grid or, failing a fresh one, from
// an estimate by Kp and geomagnetic latitude. auroraHere() picks the source, sets the chance to 0
// while it is not dark and looks for the next change between dark and light. auroraItem() turns
// that result into text and tooltip, and auroraHereJson() into JSON. No state is kept between
// calls: the conditions, the place and the time are passed in. The factor here turns degrees into
// radians, and dividing by it turns them back.
constexpr double kDegrees = M_PI / 180.0;

// The dipole's north pole (IGRF, 2025).
constexpr double kPoleLatitude = 80.85;
// Counted positive to the east, as place.longitude must be for the subtraction in
// geomagneticLatitude().
constexpr double kPoleLongitude = -72.76;

// How far around the place the grid is searched, degrees.
constexpr int kLatitudeReach = 2;
// With the latitude reach this makes a box of 5 by 7 grid points around the place.
constexpr int kLongitudeReach = 3;
// How far poleward an aurora still shows above the horizon, in whole grid
// steps (the grid is one degree apart).
constexpr int kViewLineSteps = int(kViewLineReachDegrees + 0.5);

// How far ahead the next darkness is looked for.
constexpr qint64 kDarknessSearchSeconds = 36 * 3600;

// The shape of the Kp estimate by the distance inside the oval's equatorward
// edge, degrees of geomagnetic latitude (negative: outside it), linear between;
// 1 is the peak chance of that Kp.
constexpr std::array<std::pair<double, double>, 5> kShapeByDepth{{
    {-kViewLineReachDegrees, 0.0},
    {0.0, 0.5},
    {4.0, 1.0},
    {10.0, 1.0},
    {16.0, 0.25}, // deep in the polar cap, beyond the oval
}};

// The chance inside the oval grows with activity: a quiet oval is faint.
double peakChance(double kp)
{
    // Kp 3 gives 51 and Kp 5 gives 65; Kp 9 would give 93 and is held at 90.
    return std::min(90.0, 30.0 + 7.0 * kp);
}

// Finds the first table point at or beyond `depth` and interpolates from the one before, so the
// table must be in ascending order of depth. A depth of 2 lies halfway between 0 and 4 and gives
// 0.75; 13 gives 0.625. Beyond either end the value of the end point holds.
double shapeAt(double depth)
{
    if (depth <= kShapeByDepth.front().first)
        return kShapeByDepth.front().second;
    for (size_t index = 1; index < kShapeByDepth.size(); ++index) {
        const auto [toDepth, toShape] = kShapeByDepth[index];
        if (depth <= toDepth) {
            const auto [fromDepth, fromShape] = kShapeByDepth[index - 1];
            return fromShape + (toShape - fromShape) * (depth - fromDepth) / (toDepth - fromDepth);
        }
    }
    return kShapeByDepth.back().second;
}

const QString kDot = QStringLiteral(" \u00b7 ");

// 0 to 359, east of Greenwich.
int eastLongitude(int longitude)
{
    // The remainder of a negative number is negative in C++, hence the second step: -73 stays -73,
    // then becomes 287. 360 becomes 0.
    return ((longitude % 360) + 360) % 360;
}

QString localClock(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("HH:mm"));
}

// Tells which source the chance came from, and the grid's age in both cases, so that an estimate
// also shows how old the passed-over grid is. It must stay a single line: AuroraHeader shows the
// first line of the tooltip as its detail.
QString sourceText(const AuroraHere &here, const QDateTime &now)
{
    const QString gridAge = here.gridObservationTime.isValid()
                                ? QCoreApplication::translate("AuroraHere", "the aurora grid is %1 old")
                                      .arg(ageText(here.gridObservationTime.secsTo(now)))
                                : QCoreApplication::translate("AuroraHere", "no aurora grid yet");
    if (here.estimated)
        return QCoreApplication::translate("AuroraHere", "An estimate from Kp %1 at %2° geomagnetic latitude: %3")
            .arg(windowNumber(here.kp, 2), windowNumber(here.geomagneticLatitude, 1), gridAge);
    return QCoreApplication::translate("AuroraHere", "OVATION forecast for %1; %2").arg(localClock(here.time), gridAge);
}

} // namespace

// A missing time means that no change was found within the search: "dark all day" if it is dark
// now, "no darkness today" if not.
QString darknessText(const AuroraHere &here)
{
    if (here.dark)
        return here.darkUntil
                   ? QCoreApplication::translate("AuroraHere", "dark until %1").arg(localClock(*here.darkUntil))
                   : QCoreApplication::translate("AuroraHere", "dark all day");
    return here.darkFrom ? QCoreApplication::translate("AuroraHere", "dark from %1").arg(localClock(*here.darkFrom))
                         : QCoreApplication::translate("AuroraHere", "no darkness today");
}

double geomagneticLatitude(const Sky::GeoPoint &place)
{
    const double latitude = place.latitude * kDegrees;
    const double poleLatitude = kPoleLatitude * kDegrees;
    const double longitudeFromPole = (place.longitude - kPoleLongitude) * kDegrees;
    // The sine of the latitude measured from the dipole's pole instead of the geographic one. At
    // the geographic north pole the second term vanishes and the result is 80.85, the pole's own
    // latitude.
    const double sine = std::sin(latitude) * std::sin(poleLatitude) +
                        std::cos(latitude) * std::cos(poleLatitude) * std::cos(longitudeFromPole);
    // Rounding can push the sine just past 1 near the dipole's pole, where asin() would return
    // NaN.
    return std::asin(std::clamp(sine, -1.0, 1.0)) / kDegrees;
}

// Takes the largest chance, not a mean: first in the box around the place, then along its own
// meridian towards the pole, since an aurora there can still be seen low in the sky. Longitudes
// are wrapped into 0 to 359 for the lookup.
int gridChance(const AuroraGrid &grid, const Sky::GeoPoint &place)
{
    const int latitude = int(std::lround(place.latitude));
    const int longitude = int(std::lround(place.longitude));
    int largest = 0;
    for (int dLat = -kLatitudeReach; dLat <= kLatitudeReach; ++dLat) {
        for (int dLon = -kLongitudeReach; dLon <= kLongitudeReach; ++dLon)
            largest = std::max(largest, grid.at(eastLongitude(longitude + dLon), latitude + dLat));
    }
    // Poleward is south in the southern hemisphere; the equator looks both ways.
    const int poleward = place.latitude < 0 ? -1 : 1;
    for (int step = 1; step <= kViewLineSteps; ++step) {
        largest = std::max(largest, grid.at(eastLongitude(longitude), latitude + poleward * step));
        if (latitude == 0)
            largest = std::max(largest, grid.at(eastLongitude(longitude), -step));
    }
    return largest;
}

int kpChance(double kp, const Sky::GeoPoint &place)
{
    // The oval's equatorward edge moves 2 degrees towards the equator for each step of Kp. At Kp 3
    // it lies at 60, so a place at 62 degrees is 2 inside: 51 times 0.75 is 38.25, a chance of 38.
    const double edge = 66.0 - 2.0 * kp;
    // The absolute value lets one edge serve both hemispheres.
    const double depth = std::abs(geomagneticLatitude(place)) - edge;
    return int(std::lround(peakChance(kp) * shapeAt(depth)));
}

bool isDark(const Sky::GeoPoint &place, const QDateTime &moment)
{
    // Milliseconds since the epoch are the same in every time zone, so `moment` may be local or
    // UTC.
    const double jd = Sky::julianDateFromMsecs(moment.toMSecsSinceEpoch());
    return Sky::horizontalPosition(Sky::Body::Sun, jd, place).altitude < RiseSet::kDarknessAltitude;
}

// Empty only when there is neither a grid nor a Kp; the choice of source below relies on this.
std::optional<AuroraHere> auroraHere(const Conditions &conditions, const Sky::GeoPoint &place, const QDateTime &now)
{
    const std::optional<KpNow> kp = kpNow(conditions);
    const AuroraGrid *grid = conditions.aurora ? &*conditions.aurora : nullptr;
    if (!grid && !kp)
        return std::nullopt;

    AuroraHere here;
    here.geomagneticLatitude = geomagneticLatitude(place);
    // A grid without an observation time is dated by its forecast time, so its age can still be
    // judged.
    if (grid)
        here.gridObservationTime = grid->observationTime.isValid() ? grid->observationTime : grid->forecastTime;
    const bool gridFresh =
        grid && here.gridObservationTime.isValid() && here.gridObservationTime.secsTo(now) <= kAuroraGridFreshSeconds;
    int chance = 0;
    // An old or undated grid still serves when there is no Kp. The else branch can therefore read
    // `kp` unchecked: it is reached with no grid, where the return above ensures a Kp, or with a
    // Kp that replaces an old grid.
    if (grid && (gridFresh || !kp)) {
        chance = gridChance(*grid, place);
        here.time = grid->forecastTime.isValid() ? grid->forecastTime : grid->observationTime;
    } else {
        here.estimated = true;
        here.kp = kp->value;
        here.time = kp->time;
        chance = kpChance(kp->value, place);
    }

    here.dark = isDark(place, now);
    // Daylight zeroes the chance but leaves `time` and `estimated` as they are, so the source can
    // still be named.
    here.chance = here.dark ? chance : 0;
    // The search covers more than a day, so that the next change is found even late in the
    // evening. Just one of the two times is filled in: the end of the darkness if it is dark now,
    // otherwise its start.
    const HorizonCrossings twilight = RiseSet::daySky(place, now, now.addSecs(kDarknessSearchSeconds)).twilight;
    if (here.dark)
        here.darkUntil = twilight.rise;
    else
        here.darkFrom = twilight.set;
    return here;
}

QJsonValue auroraHereJson(const Conditions &conditions, const std::optional<Sky::GeoPoint> &place, const QDateTime &now)
{
    const std::optional<AuroraHere> here = place ? auroraHere(conditions, *place, now) : std::nullopt;
    // Null means no place or no data; a chance of 0 in an object is a real answer, as in daylight.
    if (!here)
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("chance"), here->chance},
                       {QStringLiteral("time"), isoTime(here->time)},
                       {QStringLiteral("dark"), here->dark},
                       {QStringLiteral("estimated"), here->estimated}};
}

ConditionItem auroraItem(const Conditions &conditions, const std::optional<Sky::GeoPoint> &place, const QDateTime &now)
{
    ConditionItem item;
    item.key = QStringLiteral("aurora");
    item.target = ConditionItem::Target::AuroraView;
    if (!place) {
        item.text = QCoreApplication::translate("AuroraHere", "Aurora here: set a place");
        // Without a place the item leads to the settings instead of the Aurora view set above.
        item.target = ConditionItem::Target::PlaceSettings;
        item.tooltip = QCoreApplication::translate(
            "AuroraHere", "Choose your place in the preferences to see the chance of an aurora there");
        return item;
    }
    const std::optional<AuroraHere> here = auroraHere(conditions, *place, now);
    if (!here) {
        item.text = QCoreApplication::translate("AuroraHere", "Aurora here –");
        // Marked stale with `hasValue` left unset, so that the dash is not taken for a reading.
        item.stale = true;
        item.staleReason = QCoreApplication::translate("AuroraHere", "Neither the aurora grid nor Kp downloaded yet");
        item.tooltip = item.staleReason;
        return item;
    }
    item.hasValue = true;
    item.text = (here->estimated ? QCoreApplication::translate("AuroraHere", "Aurora here: %1% (estimate)")
                                 : QCoreApplication::translate("AuroraHere", "Aurora here: %1%"))
                    .arg(here->chance) +
                kDot + darknessText(*here);
    // The source line goes first and the others are appended, as AuroraHeader cuts out the first
    // line.
    item.tooltip = sourceText(*here, now);
    // The window reads in local time; the tooltip gives the forecast's UTC too.
    if (!here->estimated)
        item.tooltip += QLatin1Char('\n') + utcText(here->time);
    if (!here->dark)
        item.tooltip += QLatin1Char('\n') + QCoreApplication::translate(
                                                "AuroraHere", "None while the Sun is less than 12° below the horizon");
    return item;
}

} // namespace Feeds
