// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/cloudforecast.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace Feeds {

namespace {

// Start of the UTC hour that holds the moment, so 20:47 at UTC+2 becomes 18:00 UTC. Both the
// reader and coverAt() build their keys here; the exact lookup finds an hour only because both cut
// it the same way.
QDateTime hourOf(const QDateTime &moment)
{
    const QDateTime utc = moment.toUTC();
    return QDateTime(utc.date(), QTime(utc.time().hour(), 0), Qt::UTC);
}

} // namespace

std::optional<int> CloudForecast::coverAt(const QDateTime &moment) const
{
    const auto found = coverByHour.constFind(hourOf(moment));
    if (found == coverByHour.constEnd())
        return std::nullopt;
    return found.value();
}

// Entries are checked one by one, and the first bad one refuses the whole forecast, so a caller
// gets either a complete reading or a reason.
Reading<CloudForecast> readCloudForecast(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("not JSON: %1").arg(error.errorString());
    // A missing or wrongly typed "hourly" turns into an empty object here, which the list check
    // below then refuses.
    const QJsonObject hourly = document.object().value(QLatin1String("hourly")).toObject();
    const QJsonValue times = hourly.value(QLatin1String("time"));
    const QJsonValue covers = hourly.value(QLatin1String("cloud_cover"));
    if (!times.isArray() || !covers.isArray())
        return QStringLiteral("no \"hourly\" \"time\" and \"cloud_cover\" lists");
    const QJsonArray timeList = times.toArray();
    const QJsonArray coverList = covers.toArray();
    // Times and covers are paired by index alone, so lists of unequal length cannot be matched up.
    if (timeList.size() != coverList.size())
        return QStringLiteral("%1 times but %2 cloud covers").arg(timeList.size()).arg(coverList.size());
    CloudForecast forecast;
    for (qsizetype i = 0; i < timeList.size(); ++i) {
        QDateTime time = QDateTime::fromString(timeList[i].toString(), QStringLiteral("yyyy-MM-ddTHH:mm"));
        if (!time.isValid())
            return QStringLiteral("a time that is not \"yyyy-MM-ddTHH:mm\": \"%1\"").arg(timeList[i].toString());
        // The text has no zone and was parsed as local time. This relabels the same clock digits
        // as UTC without shifting them, and has to come before hourOf(), which converts to UTC.
        time.setTimeSpec(Qt::UTC);
        // A missing hour is null in Open-Meteo's answers: left out, not zero.
        if (coverList[i].isNull())
            continue;
        const double cover = coverList[i].toDouble(-1);
        if (!coverList[i].isDouble() || cover < 0 || cover > 100)
            return QStringLiteral("a cloud cover outside 0 to 100 %");
        // Adding 0.5 before the cut rounds to the nearest percent: 79.5 gives 80, 79.4 gives 79. A
        // second entry for the same hour replaces the first.
        forecast.coverByHour.insert(hourOf(time), int(cover + 0.5));
    }
    // Reached with empty lists, or when every cover was null.
    if (forecast.coverByHour.isEmpty())
        return QStringLiteral("no hours");
    return forecast;
}

QString cloudCredit()
{
    return QCoreApplication::translate("CloudForecast", "Clouds: Open-Meteo.com (CC BY 4.0)");
}

} // namespace Feeds
