// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conditions/measurementrecord.h"
#include "feeds/conditions.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

// A scripted storm around 2026-11-04: Kp climbing to 8 and falling, the
// solar wind's shock with half an hour lost and a change of spacecraft,
// Bz far south, two flares (M2.4 and X1.3) and protons at S2.
namespace ScriptedStorm {

// Builds one fixed storm in memory in two matching forms: snapshot() gives the recorded series and
// flares, conditions() the feeds' latest values. Both are laid out around kNow, so a test can work
// out the exact value at a given minute. The two repeat some numbers, such as the speed of 780 and
// the Bz of -24, and a change to one needs the same change in the other.
inline qint64 utc(const char *text)
{
    // The text must end in Z: without it Qt reads the time as local, and the storm would move with
    // the machine's time zone.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toSecsSinceEpoch();
}

// The moment the view is looked at.
inline const qint64 kNow = utc("2026-11-04T12:30:00Z");
// The speed is missing from here for 30 minutes.
inline const qint64 kGapStart = utc("2026-11-04T02:00:00Z");
// Samples from this second on name ACE as their source, earlier ones DSCOVR.
inline const qint64 kSpacecraftChange = utc("2026-11-04T08:00:00Z");

// Observed from 2026-11-02 00:00, the bin of 11-04 12:00 estimated.
inline const double kKp[] = {1.33, 2,    2.33, 1.67, 2,    3,    2.67, 3.33, 2,    2.33, 3,
                             4,    4.67, 5.33, 6,    6.67, 7.33, 8,    7.67, 6.33, 5};

inline Measurements::RecordSnapshot snapshot()
{
    using namespace Measurements;
    RecordSnapshot record;
    const qint64 start = utc("2026-11-02T00:00:00Z");
    // 21 bins, the last starting 20 * 3 = 60 hours after the first, at 11-04 12:00. One more value
    // in kKp would put the estimated bin at 15:00, after kNow.
    const int bins = int(sizeof(kKp) / sizeof(kKp[0]));
    for (int bin = 0; bin < bins; ++bin) {
        const qint64 time = start + bin * 3 * 3600;
        record.series[size_t(Series::Kp)].append(
            {time, kKp[bin], bin == bins - 1 ? QStringLiteral("estimated") : QStringLiteral("observed")});
    }
    const qint64 shock = utc("2026-11-03T21:00:00Z");
    // Three days by the minute with both ends included: 4321 steps, in rising time.
    for (qint64 t = kNow - 3 * 86400; t <= kNow; t += 60) {
        const bool after = t >= shock;
        const QString spacecraft = t >= kSpacecraftChange ? QStringLiteral("ACE") : QStringLiteral("DSCOVR");
        // Half open: 02:00 is missing and 02:30 is there again, so 30 samples are lost. The field
        // and the X-rays go on without a break.
        if (t < kGapStart || t >= kGapStart + 30 * 60) {
            record.series[size_t(Series::Speed)].append({t, after ? 780.0 : 380.0, spacecraft});
            record.series[size_t(Series::Density)].append({t, after ? 22.0 : 4.0, spacecraft});
        }
        record.series[size_t(Series::Bt)].append({t, after ? 28.0 : 5.0, spacecraft});
        record.series[size_t(Series::Bz)].append({t, after ? -24.0 : 1.5, spacecraft});
        record.series[size_t(Series::KpEstimate)].append({t, after ? 7.67 : 2.0, QStringLiteral("estimated")});
        // The background, which the flares rise above. Each flare grows and fades by a factor of e
        // in 20 minutes, and the larger value counts, not the sum: at 06:30 the second gives
        // 1.3e-4 * exp(-1.5), about 2.9e-5.
        double flux = 2e-7;
        // Two flares: M2.4 peaking at 11-03 18:00, X1.3 at 11-04 06:00.
        for (const auto &[peak, top] :
             {std::pair{utc("2026-11-03T18:00:00Z"), 2.4e-5}, std::pair{utc("2026-11-04T06:00:00Z"), 1.3e-4}})
            flux = std::max(flux, top * std::exp(-std::abs(double(t - peak)) / 1200.0));
        record.series[size_t(Series::XrayLong)].append({t, flux, QStringLiteral("GOES-19")});
        record.series[size_t(Series::XrayShort)].append({t, flux / 10, QStringLiteral("GOES-19")});
        // Protons come at whole five minutes, so 11:55 has a sample and 11:59 has none.
        if (t % 300 == 0)
            record.series[size_t(Series::Protons10MeV)].append(
                {t, t >= utc("2026-11-04T06:00:00Z") ? 250.0 : 0.4, QStringLiteral("GOES-18")});
    }
    // The peak times and classes must agree with the peaks and tops in the loop above.
    record.flares = {{utc("2026-11-03T17:40:00Z"), utc("2026-11-03T18:00:00Z"), QStringLiteral("M2.4")},
                     {utc("2026-11-04T05:30:00Z"), utc("2026-11-04T06:00:00Z"), QStringLiteral("X1.3")}};
    for (Series series : allSeries()) {
        // first() must not be called on an empty list; a series without samples keeps its default
        // first time.
        if (!record.series[size_t(series)].isEmpty())
            record.firstTime[size_t(series)] = record.series[size_t(series)].first().time;
    }
    return record;
}

// The feeds at the same moment: fresh values, and the forecast's next bins.
inline Feeds::Conditions conditions()
{
    Feeds::Conditions conditions;
    const auto at = [](qint64 t) { return QDateTime::fromSecsSinceEpoch(t, QTimeZone::utc()); };
    // The first entry is the bin that also ends the record, so the two sources overlap at 12:00.
    conditions.kpForecast = QList<Feeds::KpForecastEntry>{
        {at(utc("2026-11-04T12:00:00Z")), 5.0, QStringLiteral("estimated"), QStringLiteral("G1")},
        {at(utc("2026-11-04T15:00:00Z")), 5.67, QStringLiteral("predicted"), QStringLiteral("G2")},
        {at(utc("2026-11-04T18:00:00Z")), 4.33, QStringLiteral("predicted"), QString()},
        {at(utc("2026-11-04T21:00:00Z")), 3.67, QStringLiteral("predicted"), QString()},
    };
    conditions.planetaryK = QList<Feeds::KpValue>{{at(utc("2026-11-04T09:00:00Z")), 6.33}};
    conditions.kpEstimate = Feeds::KpEstimate{at(kNow - 60), 7.67};
    conditions.solarWind = Feeds::SolarWind{at(kNow - 60), 780.0, 22.0, 2e5};
    conditions.magneticField = Feeds::MagneticField{at(kNow - 60), 28.0, -24.0};
    conditions.xray = Feeds::XRay{at(kNow - 60), 2e-7, QStringLiteral("B2.0")};
    conditions.protons = Feeds::ProtonFlux{at(kNow - 300), 250.0, 18};
    for (Feeds::FeedStatus &status : conditions.status)
        status.tried = true;
    return conditions;
}

} // namespace ScriptedStorm
