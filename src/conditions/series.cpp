// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/series.h"

namespace Measurements {

namespace {

// Ties each series to its name in one table, from which the lookups both ways, the SQL table names
// and the list of all series are read, and counts what a feed update brings.
struct SeriesRow
{
    Series series;
    const char *name;
};
// Rows must stand in the enum's order, as seriesName() uses the enum value as index: Series::Bz is
// 5, and kRows[5] is "bz".
constexpr std::array<SeriesRow, kSeriesCount> kRows = {{
    {Series::Kp, "kp"},
    {Series::KpEstimate, "kp-estimate"},
    {Series::Speed, "speed"},
    {Series::Density, "density"},
    {Series::Bt, "bt"},
    {Series::Bz, "bz"},
    {Series::XrayLong, "xray-long"},
    {Series::XrayShort, "xray-short"},
    {Series::Protons10MeV, "protons-10mev"},
}};

} // namespace

QString seriesName(Series series)
{
    return QLatin1String(kRows[size_t(series)].name);
}

std::optional<Series> seriesForName(const QString &name)
{
    // The match is exact, case included: "Kp" finds nothing.
    for (const SeriesRow &row : kRows) {
        if (name == QLatin1String(row.name))
            return row.series;
    }
    return std::nullopt;
}

QString seriesTable(Series series)
{
    // "xray-long" becomes "xray_long", as a hyphen cannot stand in an unquoted SQL name.
    return seriesName(series).replace(QLatin1Char('-'), QLatin1Char('_'));
}

const std::array<Series, kSeriesCount> &allSeries()
{
    // Built once, on the first call, so the returned reference stays valid.
    static const std::array<Series, kSeriesCount> series = [] {
        std::array<Series, kSeriesCount> all{};
        for (size_t i = 0; i < kRows.size(); ++i)
            all[i] = kRows[i].series;
        return all;
    }();
    return series;
}

bool FeedReadings::isEmpty() const
{
    return size() == 0;
}

qsizetype FeedReadings::size() const
{
    // Flares count too: an update with just a flare is not empty.
    qsizetype count = flares.size();
    for (const QList<Measurement> &readings : series)
        count += readings.size();
    return count;
}

} // namespace Measurements
