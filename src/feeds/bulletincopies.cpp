// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/bulletincopies.h"

#include "platform/filecontents.h"

#include <QDir>
#include <QFileInfo>

namespace Feeds {

namespace {

template <typename T> using Reader = Reading<T> (*)(const QString &);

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
std::optional<T> readCopy(const QDir &folder, const char *fileName, Reader<T> reader,
                          const std::function<void(const QString &)> &log)
{
    const QString path = folder.filePath(QLatin1String(fileName));
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QString problem;
    if (const std::optional<QByteArray> body = readFileContents(path, kMaximumBulletinBytes, &problem)) {
        Reading<T> reading = reader(QString::fromUtf8(*body));
        if (const T *read = value(reading))
            return *read;
        problem = failure(reading);
    }
    if (log)
        log(QStringLiteral("Could not read \"%1\": %2").arg(QLatin1String(fileName), problem));
    return std::nullopt;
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

BulletinValues readBulletinCopies(const QString &folderPath, const std::function<void(const QString &)> &log)
{
    const QDir folder(folderPath);
    BulletinValues values;
    values.outlook = readCopy<Outlook>(folder, kOutlookFileName, readOutlook, log);
    values.forecast = readCopy<ThreeDayForecast>(folder, kThreeDayForecastFileName, readThreeDayForecast, log);
    values.wwv = readCopy<WwvIndices>(folder, kWwvFileName, readWwv, log);
    return values;
}

} // namespace Feeds
