// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/conditions.h"

#include "platform/filecontents.h"

#include <QDir>
#include <QFileInfo>

namespace Feeds {

namespace {

// Stores the values in `slot` when they are of its kind.
template <typename T> void store(const FeedValues &values, std::optional<T> &slot)
{
    // Values of another kind give a null pointer here, and the slot keeps what it held.
    if (const T *read = std::get_if<T>(&values))
        slot = *read;
}

} // namespace

// The switch has no default, so that a compiler can warn when a new feed lacks its case. The
// clouds are not a Feed and are not covered here.
bool Conditions::hasValue(Feed feed) const
{
    switch (feed) {
    case Feed::PlanetaryK: return planetaryK.has_value();
    case Feed::KpForecast: return kpForecast.has_value();
    case Feed::KpEstimate: return kpEstimate.has_value();
    case Feed::Scales: return scales.has_value();
    case Feed::Alerts: return alerts.has_value();
    case Feed::SolarWind: return solarWind.has_value();
    case Feed::MagneticField: return magneticField.has_value();
    case Feed::XRays: return xray.has_value();
    case Feed::Flare: return flare.has_value();
    case Feed::Aurora: return aurora.has_value();
    case Feed::Protons: return protons.has_value();
    }
    return false;
}

QString readFailureMessage(Feed feed, const QString &reason)
{
    // Both texts go in with one call, so a "%1" inside the reason is left as it stands rather than
    // taken for a placeholder.
    return QStringLiteral("Could not read \"%1\": %2").arg(feedName(feed), reason);
}

QString skippedRowsMessage(Feed feed, const ReadNotes &notes)
{
    // Only causes that occurred are named; a count of zero adds nothing to the list.
    QStringList why;
    if (notes.outOfRange > 0)
        why.append(QStringLiteral("%1 out of range").arg(notes.outOfRange));
    if (notes.ahead > 0)
        why.append(QStringLiteral("%1 dated ahead of the clock").arg(notes.ahead));
    if (notes.incomplete > 0)
        why.append(QStringLiteral("%1 incomplete").arg(notes.incomplete));
    return QStringLiteral("Skipped %1 %2 of \"%3\" as unreadable: %4")
        .arg(notes.skipped())
        .arg(notes.skipped() == 1 ? QStringLiteral("row") : QStringLiteral("rows"), feedName(feed),
             why.join(QStringLiteral(", ")));
}

ConditionsReader::ConditionsReader(Log log, Now now) : _log(std::move(log)), _now(std::move(now))
{
}

// The one way in for a feed's values: readBody() and readFile() both end here. On failure only the
// status changes and the old values stay; on success the values are stored before the read error
// is cleared.
bool ConditionsReader::take(const FeedReading &reading)
{
    Conditions &c = _conditions;
    const Feed feed = reading.feed;
    // The enum value is the index, so each Feed has to lie below kFeedCount.
    FeedStatus &status = c.status[size_t(feed)];
    status.tried = true;
    if (!reading.values) {
        // An empty reason must not be passed on: an empty readError means "no error", so the
        // failure would be neither logged nor shown by FeedStatus::error().
        noteReadFailure(feed, reading.problem.isEmpty() ? QStringLiteral("no values") : reading.problem);
        return false;
    }
    const FeedValues &values = *reading.values;
    switch (feed) {
    case Feed::PlanetaryK: store(values, c.planetaryK); break;
    case Feed::KpForecast: store(values, c.kpForecast); break;
    case Feed::KpEstimate: store(values, c.kpEstimate); break;
    case Feed::Scales: store(values, c.scales); break;
    case Feed::Alerts: store(values, c.alerts); break;
    case Feed::SolarWind: store(values, c.solarWind); break;
    case Feed::MagneticField: store(values, c.magneticField); break;
    case Feed::XRays: store(values, c.xray); break;
    case Feed::Flare: store(values, c.flare); break;
    case Feed::Aurora: store(values, c.aurora); break;
    case Feed::Protons: store(values, c.protons); break;
    }
    // Besides ending the error, this lets the same reason be logged again should the feed fail
    // later. The download error is left alone; noteDownloaded() clears that.
    status.readError.clear();
    noteSkippedRows(feed, reading.notes);
    return true;
}

bool ConditionsReader::readBody(Feed feed, QByteArrayView body)
{
    // Without a clock the reader gets a null QDateTime, which stands for "no row is too new".
    return take(readFeed(feed, body, _now ? _now() : QDateTime()));
}

// False means either that there is no file or that it could not be read. Only the second reaches
// take() and marks the feed as tried.
bool ConditionsReader::readFile(Feed feed, const QString &path, qint64 maximumBytes)
{
    const std::optional<FeedReading> reading = readStoredCopy(feed, path, maximumBytes, _now ? _now() : QDateTime());
    return reading && take(*reading);
}

// Touches no reader state, and so can run on another thread, with the result handed to take()
// afterwards.
std::optional<FeedReading> readStoredCopy(Feed feed, const QString &path, qint64 maximumBytes, const QDateTime &now)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    // A pipe or a device in the file's place is refused, not waited on, and
    // nothing larger than the feed's own limit is read.
    QString problem;
    const std::optional<QByteArray> body = readFileContents(path, maximumBytes, &problem);
    // A file that exists but cannot be read becomes a reading with a problem and no values, so
    // that take() reports it like a damaged body. An empty optional is kept for "no file".
    if (!body) {
        FeedReading unread;
        unread.feed = feed;
        unread.problem = problem;
        return unread;
    }
    return readFeed(feed, *body, now);
}

// Each feed is read on its own, under the default size cap; a missing or damaged copy does not
// stop the ones after it.
void ConditionsReader::readFolder(const QString &folderPath)
{
    const QDir folder(folderPath);
    for (const FeedInfo &info : allFeeds())
        readFile(info.feed, folder.filePath(QString::fromUtf8(info.fileName)));
}

// Unlike take(), this drops the old values on failure. It also keeps no status, so each damaged
// answer is logged, even with the same reason as before.
bool ConditionsReader::readClouds(const QByteArray &body)
{
    const Reading<CloudForecast> reading = readCloudForecast(body);
    if (const CloudForecast *clouds = value(reading)) {
        _conditions.clouds = *clouds;
        return true;
    }
    _conditions.clouds.reset();
    if (_log)
        _log(QStringLiteral("Could not read the cloud forecast: %1").arg(failure(reading)));
    return false;
}

// Values and readError stay as they are. While a read error is set, FeedStatus::error() shows that
// one rather than this message.
void ConditionsReader::noteDownloadFailed(Feed feed, const QString &message)
{
    FeedStatus &status = _conditions.status[size_t(feed)];
    status.tried = true;
    status.downloadError = message;
}

void ConditionsReader::noteDownloaded(Feed feed)
{
    // Clears the download error only: whether the body that arrived can be read is for take() to
    // settle.
    _conditions.status[size_t(feed)].downloadError.clear();
}

void ConditionsReader::noteSkippedRows(Feed feed, const ReadNotes &notes)
{
    // The flag is per feed and is not reset, so a feed that skips 2 rows now and 5 on the next
    // reading is told of once, with the 2.
    if (notes.skipped() == 0 || _skipsTold[size_t(feed)])
        return;
    _skipsTold[size_t(feed)] = true;
    if (_log)
        _log(skippedRowsMessage(feed, notes));
}

void ConditionsReader::noteReadFailure(Feed feed, const QString &reason)
{
    FeedStatus &status = _conditions.status[size_t(feed)];
    // Compared before the new reason overwrites the old one. Two failures in a row for the same
    // reason log once; a different reason, or a good reading in between, makes the next failure
    // log again.
    const bool alreadySaid = status.readError == reason;
    status.readError = reason;
    if (!alreadySaid && _log)
        _log(readFailureMessage(feed, reason));
}

} // namespace Feeds
