// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The measured series the program records, as `corvalet series` and the
// record's tables name them.
namespace Measurements {

enum class Series {
    Kp,
    KpEstimate,
    Speed,
    Density,
    Bt,
    Bz,
    XrayLong,
    XrayShort,
    Protons10MeV,
};
inline constexpr int kSeriesCount = 9;

// "kp", "kp-estimate", "speed", "density", "bt", "bz", "xray-long",
// "xray-short", "protons-10mev".
QString seriesName(Series series);
std::optional<Series> seriesForName(const QString &name);
// "kp", "kp_estimate", ...: the name as an SQL table name.
QString seriesTable(Series series);
const std::array<Series, kSeriesCount> &allSeries();

// One measured value: its time in UTC seconds since 1970, and where it came
// from (the spacecraft, the satellite, or whether a Kp was observed or
// estimated).
struct Measurement
{
    qint64 time = 0;
    double value = 0;
    QString source;

    bool operator==(const Measurement &) const = default;
};

// A flare as the latest-flare feed tells it, one per beginning.
struct FlareMark
{
    qint64 beginTime = 0;
    qint64 peakTime = 0;
    // "M2.4".
    QString peakClass;

    bool operator==(const FlareMark &) const = default;
};

// What one feed update brings: each series' readings and the flares.
struct FeedReadings
{
    std::array<QList<Measurement>, kSeriesCount> series;
    QList<FlareMark> flares;

    QList<Measurement> &of(Series s) { return series[size_t(s)]; }
    const QList<Measurement> &of(Series s) const { return series[size_t(s)]; }
    bool isEmpty() const;
    qsizetype size() const;
};

} // namespace Measurements
