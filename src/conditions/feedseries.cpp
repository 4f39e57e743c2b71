// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/feedseries.h"

#include "feeds/feedreaders.h"
#include "feeds/protonflux.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <functional>

namespace Measurements {

namespace {

using Rows = QList<QJsonObject>;

// The rows of a table feed as objects, from either of its forms: an array of
// objects, or an array of arrays whose first row names the columns.
std::variant<Rows, QString> tableRows(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
    // An empty array counts as a failure, so the code below can rely on a first element.
    if (!document.isArray() || document.array().isEmpty())
        return QStringLiteral("not an array of rows");
    const QJsonArray array = document.array();
    Rows rows;
    rows.reserve(array.size());
    if (array.first().isArray()) {
        const QJsonArray keys = array.first().toArray();
        // Starts at 1, past the row of names. The rows ["time_tag", "kp"] and ["t", "4"] become
        // one object with time_tag "t" and kp "4". Cells without a name and names without a cell
        // are left out; a row of names alone gives no rows and no error.
        for (qsizetype i = 1; i < array.size(); ++i) {
            const QJsonArray cells = array[i].toArray();
            QJsonObject row;
            for (qsizetype column = 0; column < keys.size() && column < cells.size(); ++column)
                row.insert(keys[column].toString(), cells[column]);
            rows.append(row);
        }
        return rows;
    }
    // An element that is not an object becomes an empty one. It has no time_tag, so takeColumns()
    // passes over it.
    for (const QJsonValue &value : array)
        rows.append(value.toObject());
    return rows;
}

// A number within [low, high], given as a number or as text.
std::optional<double> numberWithin(const QJsonValue &value, double low, double high)
{
    bool ok = value.isDouble();
    double number = value.toDouble();
    // Text such as " 4.33 " is trimmed and parsed, and ok then tells whether it held a number.
    // Null, a missing field or a boolean leaves ok false.
    if (value.isString())
        number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < low || number > high)
        return std::nullopt;
    return number;
}

// Seconds since the epoch, or -1 for a missing or unreadable time, which makes takeColumns() skip
// the row.
qint64 timeOf(const QJsonObject &row)
{
    const QDateTime time = Feeds::feedTime(row.value(QLatin1String("time_tag")).toString());
    return time.isValid() ? time.toSecsSinceEpoch() : -1;
}

// Accepts a JSON true or the text "true" in any case. A missing flag, a number or other text
// counts as not active.
bool isActive(const QJsonObject &row)
{
    const QJsonValue active = row.value(QLatin1String("active"));
    return active.toBool() || active.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The ranges the instruments can give; beyond them a value is a fill value.
struct Column
{
    const char *field;
    Series series;
    double low;
    double high;
};

// Takes each column of each accepted row into its series, with the source
// `sourceOf` names.
void takeColumns(const Rows &rows, std::initializer_list<Column> columns, FeedReadings &readings,
                 const std::function<bool(const QJsonObject &)> &accept,
                 const std::function<QString(const QJsonObject &)> &sourceOf)
{
    for (const QJsonObject &row : rows) {
        const qint64 time = timeOf(row);
        if (time < 0 || !accept(row))
            continue;
        const QString source = sourceOf(row);
        // Columns are judged one by one: a row whose proton_density is null still gives its
        // proton_speed. Readings are appended in the feed's order, without sorting or removing
        // duplicates.
        for (const Column &column : columns) {
            if (const std::optional<double> value =
                    numberWithin(row.value(QLatin1String(column.field)), column.low, column.high))
                readings.of(column.series).append({time, *value, source});
        }
    }
}

// toInt() gives 0 for a missing value or one that is not a number, and the name is then empty. A
// satellite of 18 becomes "GOES-18".
QString satelliteName(const QJsonObject &row)
{
    const int number = row.value(QLatin1String("satellite")).toInt();
    return number > 0 ? QStringLiteral("GOES-%1").arg(number) : QString();
}

QString spacecraftName(const QJsonObject &row)
{
    return row.value(QLatin1String("source")).toString();
}

const auto kEveryRow = [](const QJsonObject &) { return true; };

std::variant<FeedReadings, QString> kpReadings(const Rows &rows)
{
    // The forecast product tells the observed and estimated bins apart; the
    // 3-hour product gives the same bins without saying, so the record keeps
    // this one alone.
    FeedReadings readings;
    takeColumns(
        rows, {{"kp", Series::Kp, 0, 9}}, readings,
        [](const QJsonObject &row) {
            // Bins marked as anything else, such as predicted, are dropped. The same word goes
            // along as the source, so that an estimate can later be told from an observation.
            const QString kind = row.value(QLatin1String("observed")).toString();
            return kind == QLatin1String("observed") || kind == QLatin1String("estimated");
        },
        [](const QJsonObject &row) { return row.value(QLatin1String("observed")).toString(); });
    return readings;
}

std::variant<FeedReadings, QString> xrayReadings(const Rows &rows)
{
    FeedReadings readings;
    // Both bands use the field "flux" and differ only in "energy", so the rows are gone through
    // once for each band, each time into another series.
    for (const auto &[band, series] : {std::pair{"0.1-0.8nm", Series::XrayLong}, {"0.05-0.4nm", Series::XrayShort}}) {
        // GOES reads down to about 1e-9 W/m2; nothing real reaches 1e-1.
        takeColumns(
            rows, {{"flux", series, 1e-10, 1e-1}}, readings,
            [band = QLatin1String(band)](const QJsonObject &row) {
                return row.value(QLatin1String("energy")).toString() == band;
            },
            satelliteName);
    }
    return readings;
}

std::variant<FeedReadings, QString> flareReadings(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // Takes the first flare of an array, or a bare object. A body that is not JSON and an empty
    // array both end as an empty row, which is reported below.
    const QJsonObject row = document.isArray() ? document.array().first().toObject() : document.object();
    if (row.isEmpty())
        return QStringLiteral("not an array holding one flare");
    // From here on an incomplete flare is no failure: the readings stay empty until begin, peak
    // and class can all be read.
    FeedReadings readings;
    const QDateTime begin = Feeds::feedTime(row.value(QLatin1String("begin_time")).toString());
    const QDateTime peak = Feeds::feedTime(row.value(QLatin1String("max_time")).toString());
    const QString peakClass = row.value(QLatin1String("max_class")).toString().trimmed();
    // Under way, the peak is not known yet ("Unk"): the next reading tells it.
    if (begin.isValid() && peak.isValid() && Feeds::fluxForFlareClass(peakClass) > 0)
        readings.flares.append({begin.toSecsSinceEpoch(), peak.toSecsSinceEpoch(), peakClass});
    return readings;
}

// Leaves the parsing to the feed's own reader instead of tableRows(), and hands its failure text
// on unchanged.
std::variant<FeedReadings, QString> protonReadings(const QByteArray &body)
{
    const Feeds::Reading<QList<Feeds::ProtonFlux>> rows = Feeds::readProtonFluxRows(body);
    const QList<Feeds::ProtonFlux> *read = Feeds::value(rows);
    if (!read)
        return Feeds::failure(rows);
    FeedReadings readings;
    for (const Feeds::ProtonFlux &row : *read) {
        const QString source = row.satellite > 0 ? QStringLiteral("GOES-%1").arg(row.satellite) : QString();
        readings.of(Series::Protons10MeV).append({row.time.toSecsSinceEpoch(), row.flux, source});
    }
    return readings;
}

} // namespace

// Gate for readingsOfFeed(): a table feed must be listed here and have a case there. Listed here
// alone, it would be parsed and yield nothing; with a case there alone, it would never reach it.
bool feedIsRecorded(Feeds::Feed feed)
{
    using Feeds::Feed;
    switch (feed) {
    case Feed::KpForecast:
    case Feed::KpEstimate:
    case Feed::SolarWind:
    case Feed::MagneticField:
    case Feed::XRays:
    case Feed::Flare:
    case Feed::Protons: return true;
    default: return false;
    }
}

std::variant<FeedReadings, QString> readingsOfFeed(Feeds::Feed feed, const QByteArray &body)
{
    using Feeds::Feed;
    if (feed == Feed::Flare)
        return flareReadings(body);
    if (feed == Feed::Protons)
        return protonReadings(body);
    // A feed that is not recorded is no failure: its body is left unparsed and the readings are
    // empty.
    if (!feedIsRecorded(feed))
        return FeedReadings();

    auto parsed = tableRows(body);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return *problem;
    const Rows &rows = std::get<Rows>(parsed);
    FeedReadings readings;
    switch (feed) {
    case Feed::KpForecast: return kpReadings(rows);
    // Takes every row with a usable time and value. The source is a fixed text, the same word that
    // kpReadings() keeps for estimated bins.
    case Feed::KpEstimate:
        takeColumns(rows, {{"estimated_kp", Series::KpEstimate, 0, 9}}, readings, kEveryRow,
                    [](const QJsonObject &) { return QStringLiteral("estimated"); });
        return readings;
    // The lower limit of 1 turns away a speed of 0, while a density of 0 is kept.
    case Feed::SolarWind:
        // Both spacecraft report every minute; the active one is the measurement.
        takeColumns(rows, {{"proton_speed", Series::Speed, 1, 3000}, {"proton_density", Series::Density, 0, 1000}},
                    readings, isActive, spacecraftName);
        return readings;
    // Bz is a signed component, so its range runs to both sides of zero; Bt is a magnitude and
    // starts at 0.
    case Feed::MagneticField:
        takeColumns(rows, {{"bt", Series::Bt, 0, 500}, {"bz_gsm", Series::Bz, -500, 500}}, readings, isActive,
                    spacecraftName);
        return readings;
    case Feed::XRays: return xrayReadings(rows);
    default: return readings;
    }
}

} // namespace Measurements
