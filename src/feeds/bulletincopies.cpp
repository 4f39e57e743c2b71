// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/bulletincopies.h"

#include "platform/filecontents.h"

#include <QDir>
#include <QFileInfo>

namespace Feeds {

namespace {

// Names the type of the bulletin readers, so that the download check and the reading of stored
// copies take the same functions.
template <typename T> using Reader = Reading<T> (*)(const QString &);

// A download passes or fails by its text alone; the check's second argument is not used. The
// returned check holds just the function pointer, so it can outlive this call.
template <typename T> BodyKind::Check readerCheck(Reader<T> reader)
{
    return [reader](QByteArrayView body, const QDateTime &) {
        Reading<T> reading = reader(QString::fromUtf8(body));
        BodyKind::Verdict verdict;
        if (const T *read = value(reading))
            verdict.values = *read;
        else
            verdict.problem = QStringLiteral("the bulletin could not be read: %1").arg(failure(reading));
        return verdict;
    };
}

template <typename T>
BulletinCopy<T> readCopy(const QDir &folder, const char *fileName, Reader<T> reader,
                         const std::function<void(const QString &)> &log)
{
    BulletinCopy<T> copy;
    const QString path = folder.filePath(QLatin1String(fileName));
    copy.missing = !QFileInfo::exists(path);
    // A copy that is not there yet is no failure: nothing is logged and `problem` stays empty.
    if (copy.missing)
        return copy;
    // A file that cannot be read and a text the reader refuses both end at the log call below;
    // success returns before it.
    if (const std::optional<QByteArray> body = readFileContents(path, kMaximumBulletinBytes, &copy.problem)) {
        Reading<T> reading = reader(QString::fromUtf8(*body));
        if (const T *read = value(reading)) {
            copy.value = *read;
            return copy;
        }
        copy.problem = failure(reading);
    }
    if (log)
        log(QStringLiteral("Could not read \"%1\": %2").arg(QLatin1String(fileName), copy.problem));
    return copy;
}

} // namespace

bool isReadBulletin(const QString &fileName)
{
    return fileName == QLatin1String(kOutlookFileName) || fileName == QLatin1String(kThreeDayForecastFileName) ||
           fileName == QLatin1String(kWwvFileName);
}

BodyKind::Check bulletinCheck(const QString &fileName)
{
    if (fileName == QLatin1String(kOutlookFileName))
        return readerCheck<Outlook>(readOutlook);
    if (fileName == QLatin1String(kThreeDayForecastFileName))
        return readerCheck<ThreeDayForecast>(readThreeDayForecast);
    if (fileName == QLatin1String(kWwvFileName))
        return readerCheck<WwvIndices>(readWwv);
    return {};
}

BulletinCopies readBulletinCopies(const QString &folderPath, const std::function<void(const QString &)> &log)
{
    BulletinCopies values;
    // An empty path would make QDir mean the working directory. Returning here leaves all three
    // copies marked as missing.
    if (folderPath.isEmpty())
        return values;
    const QDir folder(folderPath);
    values.outlook = readCopy<Outlook>(folder, kOutlookFileName, readOutlook, log);
    values.forecast = readCopy<ThreeDayForecast>(folder, kThreeDayForecastFileName, readThreeDayForecast, log);
    values.wwv = readCopy<WwvIndices>(folder, kWwvFileName, readWwv, log);
    return values;
}

bool outlookCurrent(const Outlook &outlook, const QDate &today)
{
    // The emptiness test must come first, as last() needs an element. The rows keep the table's
    // order, so the last one is taken as the latest day.
    return !outlook.days.isEmpty() && outlook.days.last().date >= today;
}

bool forecastCurrent(const ThreeDayForecast &forecast, const QDate &today)
{
    // A forecast that was never filled in has no valid last day and does not count as current. One
    // for Nov 04 to 06 is current through Nov 06.
    return forecast.days.back().isValid() && forecast.days.back() >= today;
}

} // namespace Feeds
