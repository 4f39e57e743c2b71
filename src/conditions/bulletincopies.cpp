// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/bulletincopies.h"

#include "platform/filecontents.h"

#include <QDir>
#include <QFileInfo>

namespace Measurements {

namespace {

// The bulletins are a few kilobytes; anything far larger is no bulletin.
constexpr qint64 kMaximumBytes = 256 * 1024;

// Ends in one of three states: missing when no file exists, problem set when the file cannot be
// read or understood, or value set. T is what the reader yields, so one body serves the three
// bulletins.
template <typename T, typename Reader> BulletinCopy<T> readCopy(const QDir &folder, const char *fileName, Reader reader)
{
    BulletinCopy<T> copy;
    const QString path = folder.filePath(QLatin1String(fileName));
    copy.missing = !QFileInfo::exists(path);
    if (copy.missing)
        return copy;
    QString error;
    const std::optional<QByteArray> contents = readFileContents(path, kMaximumBytes, &error);
    if (!contents) {
        copy.problem = error;
        return copy;
    }
    const Feeds::Reading<T> reading = reader(QString::fromUtf8(*contents));
    if (const T *value = Feeds::value(reading))
        copy.value = *value;
    else
        copy.problem = Feeds::failure(reading);
    return copy;
}

} // namespace

bool isBulletinCopy(const QString &fileName)
{
    return fileName == QLatin1String(kOutlookFileName) || fileName == QLatin1String(kThreeDayForecastFileName) ||
           fileName == QLatin1String(kWwvFileName);
}

BulletinCopies readBulletinCopies(const QString &folder)
{
    BulletinCopies copies;
    // An empty path would make QDir stand for the current directory; returning early leaves the
    // three copies at their default, missing.
    if (folder.isEmpty())
        return copies;
    const QDir dir(folder);
    copies.outlook = readCopy<Feeds::Outlook>(dir, kOutlookFileName, &Feeds::readOutlook);
    copies.forecast = readCopy<Feeds::ThreeDayForecast>(dir, kThreeDayForecastFileName, &Feeds::readThreeDayForecast);
    copies.wwv = readCopy<Feeds::WwvIndices>(dir, kWwvFileName, &Feeds::readWwv);
    return copies;
}

bool outlookCurrent(const Feeds::Outlook &outlook, const QDate &today)
{
    // The emptiness test must come first, as last() needs an element. The last entry speaks for
    // the whole outlook, which takes the days to be in rising order.
    return !outlook.days.isEmpty() && outlook.days.last().date >= today;
}

bool forecastCurrent(const Feeds::ThreeDayForecast &forecast, const QDate &today)
{
    // A last date that is not valid counts as out of date.
    return forecast.days.back().isValid() && forecast.days.back() >= today;
}

} // namespace Measurements
