// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/bulletinreaders.h"
#include "nodes/bodykind.h"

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

struct BulletinValues
{
    std::optional<Outlook> outlook;
    std::optional<ThreeDayForecast> forecast;
    std::optional<WwvIndices> wwv;
};

// The copies of the three in `folderPath`. A missing copy is none; one that
// cannot be read is none too, and `log` hears which and why.
BulletinValues readBulletinCopies(const QString &folderPath, const std::function<void(const QString &)> &log = {});

} // namespace Feeds
