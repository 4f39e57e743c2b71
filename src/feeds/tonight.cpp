// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/tonight.h"

#include "feeds/aurorahere.h"
#include "moon/mooncalc.h"
#include "sky/riseset.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace Feeds {

namespace {

// Works out whether an aurora may show during the coming night at one place, and words the answer
// for the strip and for JSON. In tonightAt, nightSpan sets the limits, hourAt fills one row for
// each local hour, and hourVerdict judges that row from darkness, chance, clouds and Moon. The
// night then takes its best hour's verdict and the first run of hours that share it. tonightLine,
// tonightItem and tonightJson only read that result. Nothing is kept between calls: the time and
// the data come in as arguments.
constexpr qint64 kHourSeconds = 3600;
constexpr qint64 kDaySeconds = 24 * kHourSeconds;
// How far ahead a sunset or sunrise is looked for.
constexpr qint64 kSearchSeconds = 36 * kHourSeconds;
constexpr qint64 kKpBinSeconds = 3 * kHourSeconds;

// Percentages, and all three limits are inclusive: a chance of 30 can be likely, 10 is possible,
// and 50 % cloud is still clear enough.
constexpr int kLikelyChance = 30;
constexpr int kPossibleChance = 10;
constexpr int kClearEnough = 50;
constexpr double kBrightMoon = 0.7;

// The start of the local hour holding `moment`: a half-hour time zone starts
// its hours off the UTC ones.
QDateTime localHourStart(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    // At UTC+5:30, 16:50 UTC is 22:20 local, which is cut to 22:00 local and returned as 16:30
    // UTC. Cutting the UTC hour instead would give 16:00, the middle of a local hour.
    return QDateTime(local.date(), QTime(local.time().hour(), 0)).toUTC();
}

bool sunUp(const Sky::GeoPoint &place, const QDateTime &moment)
{
    return RiseSet::heightAboveHorizon(Sky::Body::Sun, Sky::julianDateFromMsecs(moment.toMSecsSinceEpoch()), place) > 0;
}

// Sunset to sunrise: the night under way, or the coming one while it is day.
std::pair<QDateTime, QDateTime> nightSpan(const Sky::GeoPoint &place, const QDateTime &now)
{
    // With the Sun already down the night starts at `now`, not at the past sunset. By day it
    // starts at the next sunset, and the sunrise is searched from there, so it belongs to the same
    // night. If either event is missing within 36 hours, 24 hours stand in for the night.
    QDateTime from = now;
    if (sunUp(place, now)) {
        const std::optional<QDateTime> sunset = RiseSet::daySky(place, now, now.addSecs(kSearchSeconds)).sun.set;
        if (!sunset)
            return {now, now.addSecs(kDaySeconds)};
        from = *sunset;
    }
    const std::optional<QDateTime> sunrise = RiseSet::daySky(place, from, from.addSecs(kSearchSeconds)).sun.rise;
    if (!sunrise)
        return {from, from.addSecs(kDaySeconds)};
    return {from, *sunrise};
}

// The forecast bin holding `moment`, else the current Kp.
std::optional<double> kpAt(const Conditions &conditions, const QDateTime &moment)
{
    if (conditions.kpForecast) {
        for (const KpForecastEntry &entry : *conditions.kpForecast) {
            // Bins are half open: one starting at 21:00 holds 23:59 but not 00:00, which belongs
            // to the next, so a moment on a boundary matches a single bin of a regular forecast.
            if (entry.time <= moment && moment < entry.time.addSecs(kKpBinSeconds))
                return entry.kp;
        }
    }
    // Also reached for hours beyond the end of the forecast or in a gap of it, so these take
    // today's value rather than none.
    if (const std::optional<KpNow> now = kpNow(conditions))
        return now->value;
    return std::nullopt;
}

bool gridIsFresh(const AuroraGrid &grid, const QDateTime &now)
{
    // The age counts from the observation, with the forecast time standing in when that is not
    // valid. A grid with neither time is not fresh.
    const QDateTime observed = grid.observationTime.isValid() ? grid.observationTime : grid.forecastTime;
    return observed.isValid() && observed.secsTo(now) <= kAuroraGridFreshSeconds;
}

TonightHour hourAt(const Conditions &conditions, const Sky::GeoPoint &place, const QDateTime &start,
                   const QDateTime &now, const std::optional<CloudForecast> &clouds)
{
    TonightHour hour;
    hour.time = start;
    // Sun, Moon, Kp and clouds are all sampled at the half hour, so one moment speaks for the
    // whole row.
    const QDateTime middle = start.addSecs(kHourSeconds / 2);
    const double jd = Sky::julianDateFromMsecs(middle.toMSecsSinceEpoch());
    hour.dark = isDark(place, middle);
    hour.moonUp = RiseSet::heightAboveHorizon(Sky::Body::Moon, jd, place) > 0;
    hour.moonIllumination = MoonCalc::ephemeris(jd).illumination;
    const std::optional<double> kp = kpAt(conditions, middle);
    // Without any Kp the row shows 0 and G follows from that; `kp` itself stays empty, so the
    // choice below can still tell unknown from a real 0.
    hour.kp = kp.value_or(0);
    hour.G = geomagneticLevel(hour.kp);
    // At 22:20 the limit is 23:20, so the rows starting at 22:00 and 23:00 both may use the grid
    // and the one at 00:00 may not. A stale grid is used only when there is no Kp to estimate
    // from. With neither source the chance stays 0 and the verdict is unlikely.
    const bool nextHour = start < now.addSecs(kHourSeconds);
    if (conditions.aurora && nextHour && (gridIsFresh(*conditions.aurora, now) || !kp)) {
        hour.chance = gridChance(*conditions.aurora, place);
    } else if (kp) {
        hour.chance = kpChance(*kp, place);
        hour.chanceEstimated = true;
    }
    if (clouds)
        hour.cloudCover = clouds->coverAt(middle);
    hour.verdict = hourVerdict(hour.dark, hour.chance, hour.cloudCover, hour.moonUp, hour.moonIllumination);
    return hour;
}

QString localClock(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("HH:mm"));
}

QString verdictWord(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Likely: return QCoreApplication::translate("Tonight", "likely");
    case Verdict::Possible: return QCoreApplication::translate("Tonight", "possible");
    case Verdict::Unlikely: break;
    }
    return QCoreApplication::translate("Tonight", "unlikely");
}

// The cloudiest hour of the span, none when an hour of it is not forecast.
std::optional<int> spanClouds(const Tonight &tonight)
{
    std::optional<int> cloudiest;
    for (const TonightHour &hour : tonight.hours) {
        // Only the hours named in the line count; clouds at other times of the night would mislead
        // there.
        if (hour.time < tonight.spanFrom || hour.time >= tonight.spanTo)
            continue;
        // One gap makes the whole span unknown, since a maximum over the other hours could hide
        // the cloudiest one.
        if (!hour.cloudCover)
            return std::nullopt;
        cloudiest = std::max(cloudiest.value_or(0), *hour.cloudCover);
    }
    return cloudiest;
}

} // namespace

Verdict hourVerdict(bool dark, int chance, std::optional<int> cloudCover, bool moonUp, double moonIllumination)
{
    if (!dark || chance < kPossibleChance)
        return Verdict::Unlikely;
    // Clouds and Moon only decide between likely and possible. Dark with a chance of 35 and 40 %
    // cloud is likely; add a risen Moon 80 % lit, or raise the clouds to 60 %, and it is possible.
    // Even full cloud does not make it unlikely.
    const bool clearEnough = !cloudCover || *cloudCover <= kClearEnough;
    const bool brightMoon = moonUp && moonIllumination >= kBrightMoon;
    if (chance >= kLikelyChance && clearEnough && !brightMoon)
        return Verdict::Likely;
    return Verdict::Possible;
}

Tonight tonightAt(const Conditions &conditions, const Sky::GeoPoint &place, const QDateTime &now, bool cloudsAsked,
                  const std::optional<CloudForecast> &clouds)
{
    Tonight tonight;
    const auto [from, to] = nightSpan(place, now);
    tonight.from = from.toUTC();
    tonight.to = to.toUTC();
    tonight.cloudsAsked = cloudsAsked;
    tonight.cloudsKnown = cloudsAsked && clouds.has_value();
    const std::optional<CloudForecast> shownClouds = cloudsAsked ? clouds : std::nullopt;
    // The first row can start before `from` and the last can end after `to`: a night from 21:40 to
    // 05:20 gives rows from 21:00 to 05:00.
    for (QDateTime start = localHourStart(tonight.from); start < tonight.to; start = start.addSecs(kHourSeconds))
        tonight.hours.append(hourAt(conditions, place, start, now, shownClouds));

    // Relies on the enumerators of Verdict standing in rising order, Unlikely, Possible, Likely.
    for (const TonightHour &hour : tonight.hours)
        tonight.verdict = std::max(tonight.verdict, hour.verdict);
    for (const TonightHour &hour : tonight.hours) {
        if (hour.verdict == tonight.verdict) {
            if (!tonight.spanFrom.isValid())
                tonight.spanFrom = hour.time;
            // Moves on with each matching hour, and the break below ends the run at the first
            // other verdict. With possible at 22:00 and 23:00, unlikely at 00:00 and possible
            // again at 01:00, the span is 22:00 to 00:00.
            tonight.spanTo = hour.time.addSecs(kHourSeconds);
        } else if (tonight.spanFrom.isValid()) {
            break;
        }
    }
    return tonight;
}

QString verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Likely: return QStringLiteral("likely");
    case Verdict::Possible: return QStringLiteral("possible");
    case Verdict::Unlikely: break;
    }
    return QStringLiteral("unlikely");
}

QString tonightLine(const Tonight &tonight)
{
    if (tonight.verdict == Verdict::Unlikely)
        return QCoreApplication::translate("Tonight", "Tonight: aurora unlikely");
    QString line = QCoreApplication::translate("Tonight", "Tonight: aurora %1 %2–%3")
                       .arg(verdictWord(tonight.verdict), localClock(tonight.spanFrom), localClock(tonight.spanTo));
    const std::optional<int> clouds = spanClouds(tonight);
    // Unknown clouds also get "if clear", whether or not they were asked for; "clouds unknown" is
    // added only when they were. At 80 % the line ends "if clear · clouds 80%", at 40 % just "·
    // clouds 40%".
    if (!clouds || *clouds > kClearEnough)
        line += QCoreApplication::translate("Tonight", " if clear");
    if (clouds)
        line += QStringLiteral(" \u00b7 ") + QCoreApplication::translate("Tonight", "clouds %1%").arg(*clouds);
    else if (tonight.cloudsAsked)
        line += QStringLiteral(" \u00b7 ") + QCoreApplication::translate("Tonight", "clouds unknown");
    return line;
}

QString tonightShortLine(const Tonight &tonight)
{
    return QCoreApplication::translate("Tonight", "Aurora tonight: %1").arg(verdictWord(tonight.verdict));
}

ConditionItem tonightItem(const Conditions &conditions, const std::optional<Sky::GeoPoint> &place, const QDateTime &now)
{
    ConditionItem here = auroraItem(conditions, place, now);
    if (!place)
        return here;
    const Tonight tonight = tonightAt(conditions, *place, now, conditions.clouds.has_value(), conditions.clouds);
    // Starts from the "Aurora here" item so that its remaining fields carry over; only the text
    // and the tooltip are replaced.
    ConditionItem item = here;
    item.text = tonightShortLine(tonight);
    item.tooltip = tonightLine(tonight) + QLatin1Char('\n') + here.text + QLatin1Char('\n') + here.tooltip;
    return item;
}

QJsonValue tonightJson(const Conditions &conditions, const std::optional<Sky::GeoPoint> &place, const QDateTime &now,
                       bool cloudsAsked, const std::optional<CloudForecast> &clouds)
{
    if (!place)
        return QJsonValue(QJsonValue::Null);
    const Tonight tonight = tonightAt(conditions, *place, now, cloudsAsked, clouds);
    QJsonArray hours;
    for (const TonightHour &hour : tonight.hours) {
        hours.append(QJsonObject{
            {QStringLiteral("time"), isoTime(hour.time)},
            {QStringLiteral("dark"), hour.dark},
            {QStringLiteral("moonUp"), hour.moonUp},
            {QStringLiteral("moonIllumination"), hour.moonIllumination},
            {QStringLiteral("kp"), hour.kp},
            {QStringLiteral("G"), hour.G},
            {QStringLiteral("chance"), hour.chance},
            {QStringLiteral("cloudCover"),
             hour.cloudCover ? QJsonValue(*hour.cloudCover) : QJsonValue(QJsonValue::Null)},
        });
    }
    // The verdict goes through verdictName, not verdictWord, so the JSON keeps the same words in
    // every language.
    return QJsonObject{{QStringLiteral("from"), isoTime(tonight.from)},
                       {QStringLiteral("to"), isoTime(tonight.to)},
                       {QStringLiteral("verdict"), verdictName(tonight.verdict)},
                       {QStringLiteral("hours"), hours}};
}

} // namespace Feeds
