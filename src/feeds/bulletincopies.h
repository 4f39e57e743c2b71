// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/bulletinreaders.h"
#include "nodes/bodykind.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// The bulletins that are read into numbers (the 27-day outlook, the 3-day
// forecast, the geophysical alert message): which items they are, the check
// that keeps a copy their reader cannot read from replacing the last good
// one, and the reading of their copies in the data folder.
namespace Feeds {

// Their "DestFileName"s in DataAlerts.plist.
inline constexpr const char *kOutlookFileName = "27-day-outlook.txt";
inline constexpr const char *kThreeDayForecastFileName = "3-day-forecast.txt";
inline constexpr const char *kWwvFileName = "wwv.txt";
inline constexpr const char *kBulletinDefinitionFile = "DataAlerts.plist";
// The largest copy read: each is a few kilobytes.
inline constexpr qint64 kMaximumBulletinBytes = qint64(1) << 20;

// Whether the item stored as `fileName` is one of the three.
bool isReadBulletin(const QString &fileName);

// A download of one of the three passes when its reader reads it; what the
// reader found goes back with the verdict. Empty for any other item.
BodyKind::Check bulletinCheck(const QString &fileName);

// One bulletin's values, or why there are none: no copy yet (`missing`) or
// one that could not be read (`problem`).
template <typename T> struct BulletinCopy
{
    std::optional<T> value;
    bool missing = true;
    QString problem;
};

struct BulletinCopies
{
    BulletinCopy<Outlook> outlook;
    BulletinCopy<ThreeDayForecast> forecast;
    BulletinCopy<WwvIndices> wwv;
};

// The copies of the three in `folderPath`. A copy that cannot be read has no
// value, and `log` hears which and why.
BulletinCopies readBulletinCopies(const QString &folderPath, const std::function<void(const QString &)> &log = {});

// Whether the outlook still speaks of `today` or later; one whose last day
// is past tells nothing of the days ahead.
bool outlookCurrent(const Outlook &outlook, const QDate &today);
// Whether the forecast's last day is `today` or later.
bool forecastCurrent(const ThreeDayForecast &forecast, const QDate &today);

} // namespace Feeds
