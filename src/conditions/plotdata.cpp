// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/plotdata.h"

#include "feeds/conditions.h"
#include "feeds/conditionsummary.h"
#include "feeds/protonflux.h"

#include <QDateTime>
#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <map>

namespace Measurements {

namespace {

// Turns a record's snapshot and the current feed conditions into what the plots draw, reduces
// readings to pixel columns and writes them out as CSV. makePlotData comes first: it cuts the
// series to the range, merges recorded and forecast Kp into bars and marks stale plots. The
// lookups on PlotData, reduceToColumns and conditionsCsv then work on such data. They rely on
// readings and bars being in ascending time, which the record's queries and the sorted map in
// kpBars provide.
const char *const kPlotKeys[kPlotCount] = {"kp", "wind", "field", "xrays", "protons"};
// Keys and lengths are both indexed by the value of Range, so the two tables must keep the same
// order.
const char *const kRangeKeys[kRangeCount] = {"6h", "1d", "3d", "7d"};
constexpr qint64 kRangeSeconds[kRangeCount] = {6 * 3600, 86400, 3 * 86400, 7 * 86400};

// The readings at or after `from` and at or before `to`.
QList<Measurement> within(const QList<Measurement> &rows, qint64 from, qint64 to)
{
    // Binary search, so rows must ascend by time.
    const auto begin = std::lower_bound(rows.begin(), rows.end(), from,
                                        [](const Measurement &row, qint64 time) { return row.time < time; });
    // Searching from begin on means the end never falls before it, so an empty span gives an empty
    // list.
    const auto end =
        std::upper_bound(begin, rows.end(), to, [](qint64 time, const Measurement &row) { return time < row.time; });
    return QList<Measurement>(begin, end);
}

// Whatever is neither "observed" nor "estimated" counts as predicted, an empty text included.
KpBar::Kind kindOf(const QString &observed)
{
    if (observed == QLatin1String("observed"))
        return KpBar::Kind::Observed;
    if (observed == QLatin1String("estimated"))
        return KpBar::Kind::Estimated;
    return KpBar::Kind::Predicted;
}

// The record's bins, then the feed's where the record has none (the forecast
// always, and everything while there is no record).
QList<KpBar> kpBars(const QList<Measurement> &recorded, const Feeds::Conditions &conditions, qint64 from, qint64 to)
{
    // Keyed by the bar's start: one bar for each start, and ascending order when read out, which
    // conditionsCsv needs.
    std::map<qint64, KpBar> bars;
    for (const Measurement &row : recorded)
        bars[row.time] = {row.time, row.value, kindOf(row.source)};
    if (conditions.kpForecast) {
        for (const Feeds::KpForecastEntry &entry : *conditions.kpForecast) {
            const qint64 start = entry.time.toSecsSinceEpoch();
            // Only free starts are filled, so a recorded value is never replaced by the feed's.
            if (!bars.count(start))
                bars[start] = {start, entry.kp, kindOf(entry.observed)};
        }
    }
    QList<KpBar> shown;
    for (const auto &[start, bar] : bars) {
        // Keeps each bar that overlaps the span, even in part. One that ends exactly at `from` or
        // starts exactly at `to` is left out.
        if (start + KpBar::kSeconds > from && start < to)
            shown.append(bar);
    }
    return shown;
}

// An item without a value marks nothing, even if it is stale.
void markStale(PlotData &data, Plot plot, const Feeds::ConditionItem &item)
{
    if (item.hasValue && item.stale) {
        data.stale[size_t(plot)] = true;
        data.staleReason[size_t(plot)] = item.staleReason;
    }
}

void judgeStaleness(PlotData &data, const Feeds::Conditions &conditions)
{
    // The age is judged at the moment the plots are made for, not by the system clock, so the
    // marks agree with the range shown.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(data.now, QTimeZone::utc());
    for (const Feeds::ConditionItem &item : Feeds::conditionItems(conditions, now)) {
        if (item.key == QLatin1String("kp"))
            markStale(data, Plot::Kp, item);
        else if (item.key == QLatin1String("wind"))
            markStale(data, Plot::SolarWind, item);
        else if (item.key == QLatin1String("bz"))
            markStale(data, Plot::MagneticField, item);
        else if (item.key == QLatin1String("xray"))
            markStale(data, Plot::XRays, item);
    }
    // The strip has no proton item: the same rule, twice the feed's cadence.
    const Feeds::FeedStatus &status = conditions.statusOf(Feeds::Feed::Protons);
    const qint64 limit = Feeds::staleAfterSeconds(Feeds::Feed::Protons);
    // A feed error goes before age as the reason. Without any proton reading neither branch
    // applies and the plot stays unmarked.
    if (conditions.protons && !status.error().isEmpty()) {
        data.stale[size_t(Plot::Protons)] = true;
        data.staleReason[size_t(Plot::Protons)] = status.error();
    } else if (conditions.protons && conditions.protons->time.toSecsSinceEpoch() + limit < data.now) {
        data.stale[size_t(Plot::Protons)] = true;
        data.staleReason[size_t(Plot::Protons)] = QStringLiteral("older than %1 minutes").arg(limit / 60);
    }
}

// A missing value becomes an empty cell rather than 0. Twelve significant digits, not decimals,
// keep very small fluxes such as 1.5e-06 intact.
QString cell(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 12) : QString();
}

} // namespace

QString plotKey(Plot plot)
{
    return QLatin1String(kPlotKeys[size_t(plot)]);
}

// Several strip keys may lead to one plot; a key with no plot gives nullopt.
std::optional<Plot> plotForStripKey(const QString &key)
{
    if (key == QLatin1String("kp") || key == QLatin1String("scales"))
        return Plot::Kp;
    if (key == QLatin1String("wind"))
        return Plot::SolarWind;
    if (key == QLatin1String("bz"))
        return Plot::MagneticField;
    if (key == QLatin1String("xray") || key == QLatin1String("flare"))
        return Plot::XRays;
    if (key == QLatin1String("protons"))
        return Plot::Protons;
    return std::nullopt;
}

QString rangeKey(Range range)
{
    return QLatin1String(kRangeKeys[size_t(range)]);
}

std::optional<Range> rangeForKey(const QString &key)
{
    for (int i = 0; i < kRangeCount; ++i) {
        if (key == QLatin1String(kRangeKeys[i]))
            return Range(i);
    }
    return std::nullopt;
}

qint64 rangeSeconds(Range range)
{
    return kRangeSeconds[size_t(range)];
}

// A quarter of the range is added after now: 6 hours of readings get 1.5 hours ahead, 7 days get
// 42 hours.
qint64 forecastSeconds(Range range)
{
    return rangeSeconds(range) / 4;
}

// Positive levels come from geomagneticLevel. Below those, -1 marks a Kp from 4 up and 0 anything
// lower.
int KpBar::colourLevel() const
{
    const int level = Feeds::geomagneticLevel(kp);
    if (level > 0)
        return level;
    // The small tolerance lets a 4 that arithmetic left at 3.9999999999 still count as 4.
    return kp >= 4 - 1e-9 ? -1 : 0;
}

qint64 gapSeconds(Series series)
{
    switch (series) {
    case Series::Kp: return KpBar::kSeconds;
    case Series::Protons10MeV: return 15 * 60;
    default:
        // 1-minute series: a few missing minutes are no gap worth a break.
        return 5 * 60;
    }
}

// Gives the latest reading at or before `time`, unless the time lies in a gap. For a 1-minute
// series the gap is 300 s and half of it 150 s. With readings at 0 and 600, time 140 gives the
// first, but time 200 gives none. With readings at 0 and 240, time 200 still gives the first, as
// 240 s is no gap. After the last reading its value holds for 150 s.
std::optional<Measurement> PlotData::valueAt(Series s, qint64 time) const
{
    const QList<Measurement> &rows = of(s);
    auto after =
        std::upper_bound(rows.begin(), rows.end(), time, [](qint64 t, const Measurement &row) { return t < row.time; });
    // No reading is that early; std::prev below would step before the list.
    if (after == rows.begin())
        return std::nullopt;
    const Measurement &before = *std::prev(after);
    // Past the last reading by more than a gap, or inside a gap.
    if (time - before.time > gapSeconds(s) / 2 && (after == rows.end() || after->time - before.time > gapSeconds(s)))
        return std::nullopt;
    return before;
}

std::optional<KpBar> PlotData::kpBarAt(qint64 time) const
{
    for (const KpBar &bar : kpBars) {
        // The end is exclusive, so a time on the border of two bars belongs to the later one.
        if (time >= bar.start && time < bar.start + KpBar::kSeconds)
            return bar;
    }
    return std::nullopt;
}

// Lists only changes: the source of the first reading is not reported, and a list of one reading
// or none gives no entries.
QList<QPair<qint64, QString>> PlotData::sourceChanges(Series s) const
{
    QList<QPair<qint64, QString>> changes;
    const QList<Measurement> &rows = of(s);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (rows[i].source != rows[i - 1].source)
            changes.append({rows[i].time, rows[i].source});
    }
    return changes;
}

// The extra bar length at the start matches the wider Kp cut in makePlotData; a snapshot read
// without it would miss that bin.
QPair<qint64, qint64> snapshotSpan(Range range, qint64 now)
{
    // A bin that began before the range still shows in part.
    return {now - rangeSeconds(range) - KpBar::kSeconds, now + forecastSeconds(range)};
}

PlotData makePlotData(const RecordSnapshot &snapshot, const Feeds::Conditions &conditions, Range range, qint64 now)
{
    PlotData data;
    data.now = now;
    data.from = now - rangeSeconds(range);
    data.to = now + forecastSeconds(range);
    for (Series s : allSeries()) {
        // Kp is left out here because its cut below begins earlier than the others'.
        if (s != Series::Kp)
            data.series[size_t(s)] = within(snapshot.of(s), data.from, data.now);
        data.firstTime[size_t(s)] = snapshot.firstTime[size_t(s)];
    }
    data.series[size_t(Series::Kp)] = within(snapshot.of(Series::Kp), data.from - KpBar::kSeconds, data.now);
    // Bars run on to data.to, past now, so that the forecast shows; the measured series end at
    // now.
    data.kpBars = kpBars(data.of(Series::Kp), conditions, data.from, data.to);
    for (const FlareMark &flare : snapshot.flares) {
        if (flare.peakTime >= data.from && flare.peakTime <= data.now)
            data.flares.append(flare);
    }
    judgeStaleness(data, conditions);
    return data;
}

// Keeps the extremes of each column, so a short peak survives when many readings share one pixel.
// Columns without readings keep hasData false.
QVector<ColumnSpan> reduceToColumns(const QList<Measurement> &rows, qint64 from, qint64 to, int columns)
{
    // A negative count gives an empty list; an empty span gives the asked number of columns, all
    // without data.
    QVector<ColumnSpan> spans(std::max(columns, 0));
    if (columns <= 0 || to <= from)
        return spans;
    const double perColumn = double(to - from) / columns;
    for (const Measurement &row : rows) {
        if (row.time < from || row.time > to)
            continue;
        // A reading exactly at `to` would fall one column too far: over 3600 s in 60 columns,
        // second 3600 gives 60 and is brought back to 59.
        const int column = std::min(columns - 1, int(double(row.time - from) / perColumn));
        ColumnSpan &span = spans[column];
        if (!span.hasData) {
            // The first reading sets both extremes, so no default value can pass for a minimum or
            // maximum.
            span = {row.value, row.value, row, row, true};
            continue;
        }
        span.min = std::min(span.min, row.value);
        span.max = std::max(span.max, row.value);
        span.last = row;
    }
    return spans;
}

QByteArray conditionsCsv(const PlotData &data, qint64 from, qint64 to)
{
    // The order must match the header line below, after its time and kp columns.
    static const Series kColumns[] = {Series::KpEstimate, Series::Speed,    Series::Density,   Series::Bt,
                                      Series::Bz,         Series::XrayLong, Series::XrayShort, Series::Protons10MeV};
    std::array<QHash<qint64, double>, kSeriesCount> byMinute;
    for (Series s : kColumns) {
        // Rounded down to the full minute so that all series meet on the same rows; a reading at
        // 125 s lands on 120. If two fall in one minute, the later one stays.
        for (const Measurement &row : data.of(s))
            byMinute[size_t(s)].insert(row.time - row.time % 60, row.value);
    }
    QByteArray csv = "time,kp,kp-estimate,speed,density,bt,bz,xray-long,xray-short,protons-10mev\n";
    // The first full minute at or after `from`: 90 gives 120, while 120 stays 120 thanks to the
    // second remainder.
    const qint64 first = from + (60 - from % 60) % 60;
    auto bar = data.kpBars.cbegin();
    for (qint64 minute = first; minute <= to; minute += 60) {
        // Minutes and bars both ascend, so the iterator only moves forward and the bars are walked
        // once for the whole export.
        while (bar != data.kpBars.cend() && bar->start + KpBar::kSeconds <= minute)
            ++bar;
        // Between bars the cell stays empty. In rows after data.now, Kp can still come from
        // forecast bars, while series cut by makePlotData have no values there.
        const bool inBar = bar != data.kpBars.cend() && bar->start <= minute;
        QString line = QDateTime::fromSecsSinceEpoch(minute, Qt::UTC).toString(Qt::ISODate);
        line += QLatin1Char(',') + cell(inBar ? std::optional<double>(bar->kp) : std::nullopt);
        for (Series s : kColumns) {
            const auto found = byMinute[size_t(s)].constFind(minute);
            line += QLatin1Char(',') +
                    cell(found != byMinute[size_t(s)].cend() ? std::optional<double>(*found) : std::nullopt);
        }
        csv += line.toUtf8() + '\n';
    }
    return csv;
}

} // namespace Measurements
