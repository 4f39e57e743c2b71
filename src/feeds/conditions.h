// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/cloudforecast.h"
#include "feeds/feedcatalog.h"
#include "feeds/feedreaders.h"
#include "feeds/protonflux.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace Feeds {

// What is known of one feed.
struct FeedStatus
{
    // A download or a reading was tried (a feed never tried shows as null).
    bool tried = false;
    // The last download failed (the stored copy, if any, is older).
    QString downloadError;
    // The last body read could not be read (the values are older).
    QString readError;

    QString error() const { return readError.isEmpty() ? downloadError : readError; }
};

// The last good values of every feed, with each feed's status.
struct Conditions
{
    std::optional<QList<KpValue>> planetaryK;
    std::optional<QList<KpForecastEntry>> kpForecast;
    std::optional<KpEstimate> kpEstimate;
    std::optional<Scales> scales;
    std::optional<QList<NoaaMessage>> alerts;
    std::optional<SolarWind> solarWind;
    std::optional<MagneticField> magneticField;
    std::optional<XRay> xray;
    std::optional<Flare> flare;
    std::optional<AuroraGrid> aurora;
    // Open-Meteo's clouds at the place, when the user asked for them; none
    // while off, before the first answer, or after a damaged one.
    std::optional<CloudForecast> clouds;
    std::optional<ProtonFlux> protons;

    std::array<FeedStatus, kFeedCount> status;

    const FeedStatus &statusOf(Feed feed) const { return status[size_t(feed)]; }
    bool hasValue(Feed feed) const;
};

// The cap on a feed's body where its item gives none ("MaxBytes"): several
// times the largest NOAA serves (about 2.8 MB).
inline constexpr qint64 kDefaultMaximumBytes = qint64(16) << 20;

// Reads the feeds' bodies into Conditions. A body that cannot be read leaves
// the feed's last good values in place; `log` hears once which feed and why,
// and again only after the feed was read or failed differently. Rows a
// reader skipped as unreadable are told once per feed in the reader's life,
// with their count.
class ConditionsReader
{
public:
    using Log = std::function<void(const QString &message)>;
    using Now = std::function<QDateTime()>;

    // `now` answers the moment that the readers date rows against (none:
    // no row is too new).
    explicit ConditionsReader(Log log = {}, Now now = {});

    // Takes a body read already (by a download's check): its values, or its
    // failure. Answers whether it held values.
    bool take(const FeedReading &reading);
    // Answers whether the body was read.
    bool readBody(Feed feed, QByteArrayView body);
    // The feed's stored copy; a missing file leaves everything as it was.
    // A copy larger than `maximumBytes` (one kept from before its item had
    // that cap) is refused unread.
    bool readFile(Feed feed, const QString &path, qint64 maximumBytes = kDefaultMaximumBytes);
    // Every feed's copy in the data folder.
    void readFolder(const QString &folderPath);

    // The cloud forecast's answer; a damaged one drops the clouds (unknown),
    // as old clouds would mislead. None: no clouds, as while they are off.
    bool readClouds(const QByteArray &body);
    void dropClouds() { _conditions.clouds.reset(); }

    void noteDownloadFailed(Feed feed, const QString &message);
    void noteDownloaded(Feed feed);

    const Conditions &conditions() const { return _conditions; }

private:
    void noteReadFailure(Feed feed, const QString &reason);
    void noteSkippedRows(Feed feed, const ReadNotes &notes);

    Log _log;
    Now _now;
    Conditions _conditions;
    std::array<bool, kFeedCount> _skipsTold{};
};

// The feed's stored copy at `path` read, as ConditionsReader::readFile reads
// it (a pure function, for any thread); none when there is no file.
std::optional<FeedReading> readStoredCopy(Feed feed, const QString &path, qint64 maximumBytes, const QDateTime &now);

// "Skipped 3 rows of "Kp, 3-hour" as unreadable: 2 out of range, 1 dated
// ahead of the clock".
QString skippedRowsMessage(Feed feed, const ReadNotes &notes);

// "Could not read "Solar wind, 1 minute": no row from an active spacecraft".
QString readFailureMessage(Feed feed, const QString &reason);

} // namespace Feeds
