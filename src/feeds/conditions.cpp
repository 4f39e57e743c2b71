// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/conditions.h"

#include <QDir>
#include <QFile>

namespace Feeds {

namespace {

// Stores the reading's value in `slot`, or answers why there is none.
template <typename T>
QString take(const Reading<T> &reading, std::optional<T> &slot)
{
    if (const T *read = value(reading)) {
        slot = *read;
        return QString();
    }
    return failure(reading);
}

} // namespace

bool Conditions::hasValue(Feed feed) const
{
    switch (feed) {
    case Feed::PlanetaryK:
        return planetaryK.has_value();
    case Feed::KpForecast:
        return kpForecast.has_value();
    case Feed::KpEstimate:
        return kpEstimate.has_value();
    case Feed::Scales:
        return scales.has_value();
    case Feed::Alerts:
        return alerts.has_value();
    case Feed::SolarWind:
        return solarWind.has_value();
    case Feed::MagneticField:
        return magneticField.has_value();
    case Feed::XRays:
        return xray.has_value();
    case Feed::Flare:
        return flare.has_value();
    case Feed::Aurora:
        return aurora.has_value();
    case Feed::Protons: return protons.has_value();
    }
    return false;
}

QString readFailureMessage(Feed feed, const QString &reason)
{
    return QStringLiteral("Could not read \"%1\": %2").arg(feedName(feed), reason);
}

ConditionsReader::ConditionsReader(Log log) : _log(std::move(log)) {}

bool ConditionsReader::readBody(Feed feed, const QByteArray &body)
{
    Conditions &c = _conditions;
    QString problem;
    switch (feed) {
    case Feed::PlanetaryK:
        problem = take(readPlanetaryKIndex(body), c.planetaryK);
        break;
    case Feed::KpForecast:
        problem = take(readKpForecast(body), c.kpForecast);
        break;
    case Feed::KpEstimate:
        problem = take(readKpEstimate(body), c.kpEstimate);
        break;
    case Feed::Scales:
        problem = take(readScales(body), c.scales);
        break;
    case Feed::Alerts:
        problem = take(readAlerts(body), c.alerts);
        break;
    case Feed::SolarWind:
        problem = take(readSolarWind(body), c.solarWind);
        break;
    case Feed::MagneticField:
        problem = take(readMagneticField(body), c.magneticField);
        break;
    case Feed::XRays:
        problem = take(readXRays(body), c.xray);
        break;
    case Feed::Flare:
        problem = take(readLatestFlare(body), c.flare);
        break;
    case Feed::Aurora:
        problem = take(readAuroraGrid(body), c.aurora);
        break;
    case Feed::Protons: problem = take(readProtonFlux(body), c.protons); break;
    }
    FeedStatus &status = c.status[size_t(feed)];
    status.tried = true;
    if (!problem.isEmpty()) {
        noteReadFailure(feed, problem);
        return false;
    }
    status.readError.clear();
    return true;
}

bool ConditionsReader::readFile(Feed feed, const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        _conditions.status[size_t(feed)].tried = true;
        noteReadFailure(feed, file.errorString());
        return false;
    }
    return readBody(feed, file.readAll());
}

void ConditionsReader::readFolder(const QString &folderPath)
{
    const QDir folder(folderPath);
    for (const FeedInfo &info : allFeeds())
        readFile(info.feed, folder.filePath(QString::fromUtf8(info.fileName)));
}

void ConditionsReader::noteDownloadFailed(Feed feed, const QString &message)
{
    FeedStatus &status = _conditions.status[size_t(feed)];
    status.tried = true;
    status.downloadError = message;
}

void ConditionsReader::noteDownloaded(Feed feed)
{
    _conditions.status[size_t(feed)].downloadError.clear();
}

void ConditionsReader::noteReadFailure(Feed feed, const QString &reason)
{
    FeedStatus &status = _conditions.status[size_t(feed)];
    const bool alreadySaid = status.readError == reason;
    status.readError = reason;
    if (!alreadySaid && _log)
        _log(readFailureMessage(feed, reason));
}

} // namespace Feeds
