// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feedreaders.h"

#include <QDateTime>
#include <QMap>

#include <optional>

// Open-Meteo's hourly cloud cover at one place:
// {"hourly": {"time": ["2027-01-04T18:00", ...], "cloud_cover": [80, ...]}},
// the times in UTC without a zone, the cover in percent.
namespace Feeds {

struct CloudForecast
{
    // Keyed by the UTC hour.
    QMap<QDateTime, int> coverByHour;

    // The cover of the hour holding `moment`; none when it is not forecast.
    std::optional<int> coverAt(const QDateTime &moment) const;
};

Reading<CloudForecast> readCloudForecast(const QByteArray &body);

// The "DestFileName" of the cloud forecast's item in DataNow.plist.
inline constexpr const char *kCloudFileName = "open-meteo-clouds.json";
// Far beyond two days of hours (about 2 KB).
inline constexpr qint64 kMaximumCloudBytes = 1024 * 1024;

// Where Open-Meteo's numbers show (their data is CC BY 4.0).
QString cloudCredit();

} // namespace Feeds
