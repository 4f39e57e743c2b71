// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conditions/measurementrecord.h"
#include "conditions/series.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace Feeds {
struct Conditions;
}

// What the Conditions view's plots show, worked out without widgets: the
// time axis of a range, the Kp bars, the series and flares of the record in
// it, which plots are stale, the values at a moment and the CSV export.
namespace Measurements {

enum class Plot { Kp, SolarWind, MagneticField, XRays, Protons };
inline constexpr int kPlotCount = 5;

// "kp", "wind", "field", "xrays", "protons".
QString plotKey(Plot plot);
// The plot a conditions strip item ("kp", "scales", "wind", "bz", "xray",
// "flare") opens at; none for the others (the aurora).
std::optional<Plot> plotForStripKey(const QString &key);

enum class Range { SixHours, OneDay, ThreeDays, SevenDays };
inline constexpr int kRangeCount = 4;
// "6h", "1d", "3d", "7d" (the setting's values).
QString rangeKey(Range range);
std::optional<Range> rangeForKey(const QString &key);
qint64 rangeSeconds(Range range);
// How far the axis reaches beyond now, where the Kp forecast is drawn.
qint64 forecastSeconds(Range range);

struct KpBar
{
    enum class Kind { Observed, Estimated, Predicted };
    // The start of its 3-hour bin, UTC seconds.
    qint64 start = 0;
    double kp = 0;
    Kind kind = Kind::Observed;

    static constexpr qint64 kSeconds = 3 * 3600;
    // 0 green (below 4), -1 yellow-green (4 to below 5-), 1 to 5 for G1 to G5.
    int colourLevel() const;
    bool operator==(const KpBar &) const = default;
};

// Where a line breaks: two readings further apart than this have a gap
// between them, not a line across it.
qint64 gapSeconds(Series series);

struct PlotData
{
    // The axis: from `from` to `to`, with `now` between them.
    qint64 from = 0;
    qint64 now = 0;
    qint64 to = 0;
    std::array<QList<Measurement>, kSeriesCount> series;
    QList<KpBar> kpBars;
    QList<FlareMark> flares;
    // The first reading the record holds of each series (none: none yet).
    std::array<std::optional<qint64>, kSeriesCount> firstTime;
    // As the conditions strip judges its values: older than twice the
    // feed's cadence, or the feed failing.
    std::array<bool, kPlotCount> stale{};
    std::array<QString, kPlotCount> staleReason;

    const QList<Measurement> &of(Series s) const { return series[size_t(s)]; }
    // The reading in force at `time`: the last at or before it, unless a gap
    // lies between.
    std::optional<Measurement> valueAt(Series s, qint64 time) const;
    // The bar whose bin holds `time`.
    std::optional<KpBar> kpBarAt(qint64 time) const;
    // Each change of the source (the spacecraft) within the range: its time
    // and the new name.
    QList<QPair<qint64, QString>> sourceChanges(Series s) const;
};

// The plots' data for the range ending at `now` (UTC seconds): the record's
// readings (a snapshot from range's start), the Kp forecast of the feeds,
// and the feeds' staleness.
PlotData makePlotData(const RecordSnapshot &snapshot, const Feeds::Conditions &conditions, Range range, qint64 now);
// The time span a snapshot for the range must cover.
QPair<qint64, qint64> snapshotSpan(Range range, qint64 now);

// The readings of a pixel column: their least and greatest value, and the
// first and last reading (for the lines between columns).
struct ColumnSpan
{
    double min = 0;
    double max = 0;
    Measurement first;
    Measurement last;
    bool hasData = false;
};
// Long series reduced to what `columns` pixel columns between `from` and
// `to` can show.
QVector<ColumnSpan> reduceToColumns(const QList<Measurement> &rows, qint64 from, qint64 to, int columns);

// One row per minute from `from` to `to` (the measured part of the range),
// header "time,kp,kp-estimate,speed,density,bt,bz,xray-long,xray-short,
// protons-10mev", times UTC, a 3-hour Kp repeated on each minute of its bin,
// an empty cell where a series has no reading at that minute.
QByteArray conditionsCsv(const PlotData &data, qint64 from, qint64 to);

} // namespace Measurements
