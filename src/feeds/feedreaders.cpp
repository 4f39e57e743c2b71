// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feedreaders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Feeds {

namespace {

using Rows = QList<QJsonObject>;

QString missingField(const QString &name)
{
    return QStringLiteral("no field \"%1\"").arg(name);
}

// The document, or why the body is none: an HTML page (what a proxy or an
// outage answers with) is named as such.
std::variant<QJsonDocument, QString> parseDocument(const QByteArray &body)
{
    const QByteArray start = body.trimmed().left(64).toLower();
    if (start.startsWith("<!doctype html") || start.startsWith("<html"))
        return QStringLiteral("an HTML page, not JSON");
    if (start.isEmpty())
        return QStringLiteral("an empty file");
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
    return document;
}

// The rows of a table feed as objects, from either form: an array of
// objects, or an array of arrays whose first row holds the keys.
std::variant<Rows, QString> tableRows(const QByteArray &body)
{
    auto parsed = parseDocument(body);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return *problem;
    const QJsonDocument &document = std::get<QJsonDocument>(parsed);
    if (!document.isArray())
        return QStringLiteral("not an array of rows");
    const QJsonArray array = document.array();
    if (array.isEmpty())
        return QStringLiteral("no rows");
    Rows rows;
    rows.reserve(array.size());
    if (array.first().isArray()) {
        QStringList keys;
        for (const QJsonValue &key : array.first().toArray())
            keys.append(key.toString());
        for (qsizetype i = 1; i < array.size(); ++i) {
            if (!array[i].isArray())
                return QStringLiteral("row %1 is not an array like the header").arg(i);
            const QJsonArray cells = array[i].toArray();
            QJsonObject row;
            for (qsizetype column = 0; column < keys.size() && column < cells.size(); ++column)
                row.insert(keys[column], cells[column]);
            rows.append(row);
        }
        if (rows.isEmpty())
            return QStringLiteral("no rows below the header");
        return rows;
    }
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            return QStringLiteral("rows are neither objects nor arrays");
        rows.append(value.toObject());
    }
    return rows;
}

// A number given as a number or as text; nothing for null or anything else.
std::optional<double> number(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        if (ok && std::isfinite(parsed))
            return parsed;
    }
    return std::nullopt;
}

int wholeNumber(const QJsonValue &value)
{
    const std::optional<double> parsed = number(value);
    return parsed ? int(std::lround(*parsed)) : 0;
}

QDateTime timeOf(const QJsonObject &row)
{
    return feedTime(row.value(QLatin1String("time_tag")).toString());
}

// The first row lacking one of `fields`, named; empty when every row has them.
QString firstMissingField(const Rows &rows, std::initializer_list<const char *> fields)
{
    for (const char *field : fields) {
        const QString name = QLatin1String(field);
        if (!rows.constFirst().contains(name))
            return missingField(name);
    }
    return QString();
}

// The index of the newest row with a valid time among those `accept` takes,
// -1 when there is none.
template <typename Accept>
qsizetype newestRow(const Rows &rows, Accept accept)
{
    qsizetype newest = -1;
    QDateTime newestTime;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!accept(rows[i]))
            continue;
        const QDateTime time = timeOf(rows[i]);
        if (time.isValid() && (newest < 0 || time > newestTime)) {
            newest = i;
            newestTime = time;
        }
    }
    return newest;
}

bool isActive(const QJsonObject &row)
{
    const QJsonValue active = row.value(QLatin1String("active"));
    return active.toBool() || active.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The rows `accept` takes that have a time, as `field`'s series, ascending.
template <typename Accept> QList<TimedValue> seriesOf(const Rows &rows, const char *field, Accept accept)
{
    QList<TimedValue> series;
    for (const QJsonObject &row : rows) {
        const QDateTime time = timeOf(row);
        if (time.isValid() && accept(row))
            series.append({time, number(row.value(QLatin1String(field)))});
    }
    std::stable_sort(series.begin(), series.end(),
                     [](const TimedValue &a, const TimedValue &b) { return a.time < b.time; });
    return series;
}

// The rows of the two real-time solar-wind feeds and the newest from the
// spacecraft marked active.
struct ActiveRows
{
    Rows rows;
    qsizetype newest = -1;

    const QJsonObject &newestRow() const { return rows[newest]; }
};

std::variant<ActiveRows, QString> activeSpacecraftRows(const QByteArray &body,
                                                       std::initializer_list<const char *> fields)
{
    auto read = tableRows(body);
    if (const QString *problem = std::get_if<QString>(&read))
        return *problem;
    ActiveRows active{std::move(std::get<Rows>(read))};
    const Rows &rows = active.rows;
    if (const QString missing = firstMissingField(rows, {"time_tag", "active"}); !missing.isEmpty())
        return missing;
    active.newest = newestRow(rows, isActive);
    if (active.newest < 0)
        return QStringLiteral("no row from an active spacecraft");
    for (const char *field : fields) {
        if (!active.newestRow().contains(QLatin1String(field)))
            return missingField(QLatin1String(field));
    }
    return active;
}

} // namespace

QDateTime feedTime(const QString &text)
{
    QString iso = text.trimmed();
    if (iso.size() > 10 && iso[10] == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    if (iso.endsWith(QLatin1Char('Z')))
        iso.chop(1);
    // A date and a time, nothing less.
    if (iso.size() < 16 || iso[10] != QLatin1Char('T'))
        return QDateTime();
    const QDateTime parsed = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return QDateTime();
    return QDateTime(parsed.date(), parsed.time(), Qt::UTC);
}

int geomagneticLevel(double kp)
{
    // Kp comes in thirds; 4.67 (5-) already counts as G1.
    const int rounded = int(std::floor(kp + 1.0 / 3.0 + 0.01));
    return std::clamp(rounded - 4, 0, 5);
}

QString flareClassForFlux(double flux)
{
    if (!(flux > 0))
        return QString();
    static const struct
    {
        char letter;
        double base;
    } kClasses[] = {{'X', 1e-4}, {'M', 1e-5}, {'C', 1e-6}, {'B', 1e-7}, {'A', 1e-8}};
    int index = 0;
    while (index < 4 && flux < kClasses[index].base)
        ++index;
    double mantissa = std::round(flux / kClasses[index].base * 10.0) / 10.0;
    // 9.96e-6 rounds to C10.0, which is M1.0.
    if (index > 0 && mantissa >= 10.0) {
        --index;
        mantissa /= 10.0;
    }
    return QLatin1Char(kClasses[index].letter) + QString::number(mantissa, 'f', 1);
}

double fluxForFlareClass(const QString &flareClass)
{
    static const QString letters = QStringLiteral("ABCMX");
    const QString text = flareClass.trimmed().toUpper();
    const qsizetype decade = text.isEmpty() ? -1 : letters.indexOf(text.front());
    bool ok = false;
    const double mantissa = text.mid(1).toDouble(&ok);
    if (decade < 0 || !ok || mantissa < 0)
        return 0;
    return mantissa * std::pow(10.0, double(decade) - 8.0);
}

int radioBlackoutLevel(double flux)
{
    // A hair below each threshold still counts: classes carry one decimal.
    static const double thresholds[] = {2e-3, 1e-3, 1e-4, 5e-5, 1e-5};
    for (int index = 0; index < 5; ++index) {
        if (flux >= thresholds[index] * (1 - 1e-9))
            return 5 - index;
    }
    return 0;
}

int AuroraGrid::at(int longitude, int latitude) const
{
    if (longitude < 0 || longitude >= kLongitudes || latitude < -90 || latitude > 90)
        return 0;
    return probability[longitude * kLatitudes + latitude + 90];
}

Reading<QList<KpValue>> readPlanetaryKIndex(const QByteArray &body)
{
    auto read = tableRows(body);
    if (const QString *problem = std::get_if<QString>(&read))
        return *problem;
    const Rows &rows = std::get<Rows>(read);
    if (const QString missing = firstMissingField(rows, {"time_tag", "Kp"}); !missing.isEmpty())
        return missing;
    QList<KpValue> values;
    for (const QJsonObject &row : rows) {
        const QDateTime time = timeOf(row);
        const std::optional<double> kp = number(row.value(QLatin1String("Kp")));
        if (time.isValid() && kp)
            values.append({time, *kp});
    }
    if (values.isEmpty())
        return QStringLiteral("no row with a time and a Kp value");
    std::stable_sort(values.begin(), values.end(),
                     [](const KpValue &a, const KpValue &b) { return a.time < b.time; });
    return values;
}

Reading<QList<KpForecastEntry>> readKpForecast(const QByteArray &body)
{
    auto read = tableRows(body);
    if (const QString *problem = std::get_if<QString>(&read))
        return *problem;
    const Rows &rows = std::get<Rows>(read);
    if (const QString missing = firstMissingField(rows, {"time_tag", "kp", "observed"}); !missing.isEmpty())
        return missing;
    QList<KpForecastEntry> entries;
    for (const QJsonObject &row : rows) {
        const QDateTime time = timeOf(row);
        const std::optional<double> kp = number(row.value(QLatin1String("kp")));
        if (!time.isValid() || !kp)
            continue;
        entries.append({time, *kp, row.value(QLatin1String("observed")).toString(),
                        row.value(QLatin1String("noaa_scale")).toString()});
    }
    if (entries.isEmpty())
        return QStringLiteral("no row with a time and a kp value");
    std::stable_sort(entries.begin(), entries.end(),
                     [](const KpForecastEntry &a, const KpForecastEntry &b) { return a.time < b.time; });
    return entries;
}

Reading<KpEstimate> readKpEstimate(const QByteArray &body)
{
    auto read = tableRows(body);
    if (const QString *problem = std::get_if<QString>(&read))
        return *problem;
    const Rows &rows = std::get<Rows>(read);
    if (const QString missing = firstMissingField(rows, {"time_tag", "estimated_kp"}); !missing.isEmpty())
        return missing;
    const qsizetype newest = newestRow(
        rows, [](const QJsonObject &row) { return number(row.value(QLatin1String("estimated_kp"))).has_value(); });
    if (newest < 0)
        return QStringLiteral("no row with a time and an estimated_kp value");
    return KpEstimate{timeOf(rows[newest]), *number(rows[newest].value(QLatin1String("estimated_kp"))),
                      seriesOf(rows, "estimated_kp", [](const QJsonObject &) { return true; })};
}

Reading<Scales> readScales(const QByteArray &body)
{
    auto parsed = parseDocument(body);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return *problem;
    const QJsonDocument &document = std::get<QJsonDocument>(parsed);
    if (!document.isObject())
        return QStringLiteral("not an object of days");
    const QJsonObject days = document.object();
    if (!days.value(QLatin1String("0")).isObject())
        return QStringLiteral("no entry for today (\"0\")");
    const QJsonObject today = days.value(QLatin1String("0")).toObject();
    for (const char *scale : {"G", "S", "R"}) {
        if (!today.value(QLatin1String(scale)).isObject())
            return missingField(QLatin1String(scale));
    }
    const auto level = [](const QJsonObject &day, const char *scale) {
        return wholeNumber(day.value(QLatin1String(scale)).toObject().value(QLatin1String("Scale")));
    };
    const auto probability = [](const QJsonObject &day, const char *scale, const char *field) {
        return wholeNumber(day.value(QLatin1String(scale)).toObject().value(QLatin1String(field)));
    };
    Scales scales;
    scales.time = feedTime(today.value(QLatin1String("DateStamp")).toString() + QLatin1Char('T') +
                           today.value(QLatin1String("TimeStamp")).toString());
    scales.g = level(today, "G");
    scales.s = level(today, "S");
    scales.r = level(today, "R");
    for (const char *key : {"1", "2", "3"}) {
        const QJsonObject day = days.value(QLatin1String(key)).toObject();
        const QDate date = QDate::fromString(day.value(QLatin1String("DateStamp")).toString(), Qt::ISODate);
        if (!date.isValid())
            continue;
        scales.forecast.append(
            {date, probability(day, "R", "MinorProb"), probability(day, "R", "MajorProb"), probability(day, "S", "Prob"),
             level(day, "G")});
    }
    return scales;
}

Reading<QList<NoaaMessage>> readAlerts(const QByteArray &body)
{
    auto parsed = parseDocument(body);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return *problem;
    const QJsonDocument &document = std::get<QJsonDocument>(parsed);
    if (!document.isArray())
        return QStringLiteral("not an array of messages");
    static const QRegularExpression lineBreak(QStringLiteral("\\r?\\n"));
    static const QRegularExpression header(QStringLiteral("^\\s*(space weather message code|serial number|issue time)"
                                                          "\\s*:\\s*(.*?)\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    QList<NoaaMessage> alerts;
    for (const QJsonValue &value : document.array()) {
        const QJsonObject row = value.toObject();
        if (!row.contains(QLatin1String("message")) || !row.contains(QLatin1String("issue_datetime")))
            return missingField(row.contains(QLatin1String("message")) ? QStringLiteral("issue_datetime")
                                                                       : QStringLiteral("message"));
        NoaaMessage alert;
        alert.issued = feedTime(row.value(QLatin1String("issue_datetime")).toString());
        bool headerDone = false;
        for (const QString &line : row.value(QLatin1String("message")).toString().split(lineBreak)) {
            const QRegularExpressionMatch match = header.match(line);
            if (!headerDone && match.hasMatch()) {
                const QString key = match.captured(1).toLower();
                if (key.startsWith(QLatin1String("space")))
                    alert.code = match.captured(2);
                else if (key.startsWith(QLatin1String("serial")))
                    alert.serial = match.captured(2);
                continue;
            }
            if (line.trimmed().isEmpty()) {
                headerDone = true;
                continue;
            }
            if (headerDone) {
                alert.headline = line.trimmed();
                break;
            }
        }
        if (alert.code.isEmpty())
            alert.code = row.value(QLatin1String("product_id")).toString();
        alerts.append(alert);
    }
    std::stable_sort(alerts.begin(), alerts.end(), [](const NoaaMessage &a, const NoaaMessage &b) { return a.issued > b.issued; });
    return alerts;
}

Reading<SolarWind> readSolarWind(const QByteArray &body)
{
    auto read = activeSpacecraftRows(body, {"proton_speed", "proton_density", "proton_temperature"});
    if (const QString *problem = std::get_if<QString>(&read))
        return *problem;
    const ActiveRows &active = std::get<ActiveRows>(read);
    const QJsonObject &row = active.newestRow();
    return SolarWind{timeOf(row), number(row.value(QLatin1String("proton_speed"))),
                     number(row.value(QLatin1String("proton_density"))),
                     number(row.value(QLatin1String("proton_temperature"))),
                     seriesOf(active.rows, "proton_speed", isActive)};
}

Reading<MagneticField> readMagneticField(const QByteArray &body)
{
    auto read = activeSpacecraftRows(body, {"bt", "bz_gsm"});
    if (const QString *problem = std::get_if<QString>(&read))
        return *problem;
    const ActiveRows &active = std::get<ActiveRows>(read);
    const QJsonObject &row = active.newestRow();
    return MagneticField{timeOf(row), number(row.value(QLatin1String("bt"))),
                         number(row.value(QLatin1String("bz_gsm"))), seriesOf(active.rows, "bz_gsm", isActive)};
}

Reading<XRay> readXRays(const QByteArray &body)
{
    auto read = tableRows(body);
    if (const QString *problem = std::get_if<QString>(&read))
        return *problem;
    const Rows &rows = std::get<Rows>(read);
    if (const QString missing = firstMissingField(rows, {"time_tag", "flux", "energy"}); !missing.isEmpty())
        return missing;
    const auto longBand = [](const QJsonObject &row) {
        return row.value(QLatin1String("energy")).toString() == QLatin1String("0.1-0.8nm");
    };
    const qsizetype newest = newestRow(rows, [&](const QJsonObject &row) {
        return longBand(row) && number(row.value(QLatin1String("flux"))).has_value();
    });
    if (newest < 0)
        return QStringLiteral("no row of the 0.1-0.8nm band");
    const double flux = *number(rows[newest].value(QLatin1String("flux")));
    return XRay{timeOf(rows[newest]), flux, flareClassForFlux(flux), seriesOf(rows, "flux", longBand)};
}

Reading<Flare> readLatestFlare(const QByteArray &body)
{
    auto parsed = parseDocument(body);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return *problem;
    const QJsonDocument &document = std::get<QJsonDocument>(parsed);
    QJsonObject row;
    if (document.isArray() && !document.array().isEmpty() && document.array().first().isObject())
        row = document.array().first().toObject();
    else if (document.isObject())
        row = document.object();
    else
        return QStringLiteral("not an array holding one flare");
    for (const char *field : {"time_tag", "current_class", "max_class"}) {
        if (!row.contains(QLatin1String(field)))
            return missingField(QLatin1String(field));
    }
    const auto time = [&row](const char *field) { return feedTime(row.value(QLatin1String(field)).toString()); };
    return Flare{time("time_tag"),    row.value(QLatin1String("current_class")).toString(),
                 row.value(QLatin1String("max_class")).toString(), time("max_time"), time("begin_time"),
                 time("end_time")};
}

Reading<AuroraGrid> readAuroraGrid(const QByteArray &body)
{
    auto parsed = parseDocument(body);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return *problem;
    const QJsonDocument &document = std::get<QJsonDocument>(parsed);
    if (!document.isObject())
        return QStringLiteral("not an object");
    const QJsonObject root = document.object();
    if (!root.value(QLatin1String("coordinates")).isArray())
        return missingField(QStringLiteral("coordinates"));
    const QJsonArray points = root.value(QLatin1String("coordinates")).toArray();
    if (points.isEmpty())
        return QStringLiteral("no points");
    AuroraGrid grid;
    grid.observationTime = feedTime(root.value(QLatin1String("Observation Time")).toString());
    grid.forecastTime = feedTime(root.value(QLatin1String("Forecast Time")).toString());
    grid.probability.fill(0, AuroraGrid::kLongitudes * AuroraGrid::kLatitudes);
    for (const QJsonValue &value : points) {
        const QJsonArray point = value.toArray();
        if (point.size() != 3)
            return QStringLiteral("a point is not [longitude, latitude, aurora]");
        const int longitude = point[0].toInt(-1);
        const int latitude = point[1].toInt(-999);
        const int aurora = point[2].toInt(-1);
        if (longitude < 0 || longitude >= AuroraGrid::kLongitudes || latitude < -90 || latitude > 90 || aurora < 0 ||
            aurora > 100)
            return QStringLiteral("a point outside the grid: [%1, %2, %3]").arg(longitude).arg(latitude).arg(aurora);
        grid.probability[longitude * AuroraGrid::kLatitudes + latitude + 90] = quint8(aurora);
    }
    grid.points = points.size();
    return grid;
}

} // namespace Feeds
