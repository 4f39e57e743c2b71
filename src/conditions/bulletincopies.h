// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/bulletinreaders.h"

#include <QDate>
#include <QString>

#include <optional>

// The bulletins the Conditions view reads numbers from, as their items store
// them in the data folder, and what the view makes of their dates.
namespace Measurements {

inline constexpr char kOutlookFileName[] = "27-day-outlook.txt";
inline constexpr char kThreeDayForecastFileName[] = "3-day-forecast.txt";
inline constexpr char kWwvFileName[] = "wwv.txt";

// Whether a stored file named `fileName` is one of the three.
bool isBulletinCopy(const QString &fileName);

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
    BulletinCopy<Feeds::Outlook> outlook;
    BulletinCopy<Feeds::ThreeDayForecast> forecast;
    BulletinCopy<Feeds::WwvIndices> wwv;
};

// Reads the three copies in `folder`.
BulletinCopies readBulletinCopies(const QString &folder);

// Whether the outlook still speaks of `today` or later; one whose last day
// is past tells nothing of the days ahead.
bool outlookCurrent(const Feeds::Outlook &outlook, const QDate &today);
// Whether the forecast's last day is `today` or later.
bool forecastCurrent(const Feeds::ThreeDayForecast &forecast, const QDate &today);

} // namespace Measurements
