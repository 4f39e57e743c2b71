// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/cloudforecast.h"
#include "feeds/conditions.h"
#include "feeds/conditionsummary.h"
#include "sky/skyposition.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The coming night at one place, hour by hour: darkness, the Moon, Kp, the
// chance of an aurora and the clouds, with a verdict for the night.
namespace Feeds {

enum class Verdict { Unlikely, Possible, Likely };

struct TonightHour
{
    // The start of a whole local hour, in UTC.
    QDateTime time;
    // The Sun more than 12° below the horizon in the middle of the hour.
    bool dark = false;
    bool moonUp = false;
    // The lit fraction of the disc, 0 to 1.
    double moonIllumination = 0;
    // The Kp forecast for the hour's 3-hour bin, and its G level.
    double kp = 0;
    int G = 0;
    // Percent: the grid's for the next hour, the Kp estimate's after that.
    int chance = 0;
    bool chanceEstimated = false;
    // Percent; none when not asked for or not forecast.
    std::optional<int> cloudCover;
    Verdict verdict = Verdict::Unlikely;
};

struct Tonight
{
    // Sunset to sunrise, or the next 24 hours in polar day or night.
    QDateTime from;
    QDateTime to;
    QList<TonightHour> hours;
    // The best hour's verdict, and the first run of hours that have it.
    Verdict verdict = Verdict::Unlikely;
    QDateTime spanFrom;
    QDateTime spanTo;
    // The user asked for clouds; whether a forecast was there to read.
    bool cloudsAsked = false;
    bool cloudsKnown = false;
};

// The rule for one hour:
//   "likely"   dark, chance >= 30 % and clouds <= 50 % (or unknown);
//   "possible" dark and chance >= 10 %;
//   "unlikely" otherwise.
// A Moon above the horizon and at least 70 % lit lowers "likely" to "possible".
Verdict hourVerdict(bool dark, int chance, std::optional<int> cloudCover, bool moonUp, double moonIllumination);

// The coming night at `place` seen from `now`. `clouds` is the forecast when
// the user asked for one (none when it could not be read); `cloudsAsked`
// says whether they did.
Tonight tonightAt(const Conditions &conditions, const Sky::GeoPoint &place, const QDateTime &now, bool cloudsAsked,
                  const std::optional<CloudForecast> &clouds);

// "likely", "possible", "unlikely": the words of the JSON form.
QString verdictName(Verdict verdict);

// "Tonight: aurora possible 22:00–01:00 if clear · clouds 80%" (local time).
QString tonightLine(const Tonight &tonight);
// "Aurora tonight: possible", for the strip.
QString tonightShortLine(const Tonight &tonight);

// The strip's aurora item: while a place is set, "Aurora tonight: possible"
// with the night's line and the chance now in its tooltip; else the item of
// "Aurora here" that asks for a place. The clouds count as asked for when
// there is a forecast (none is held while they are off).
ConditionItem tonightItem(const Conditions &conditions, const std::optional<Sky::GeoPoint> &place,
                          const QDateTime &now);

// {"from", "to", "verdict", "hours": [{"time", "dark", "moonUp",
// "moonIllumination", "kp", "G", "chance", "cloudCover"}]}; null without a place.
QJsonValue tonightJson(const Conditions &conditions, const std::optional<Sky::GeoPoint> &place, const QDateTime &now,
                       bool cloudsAsked, const std::optional<CloudForecast> &clouds);

} // namespace Feeds
