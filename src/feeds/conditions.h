// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    std::optional<ProtonFlux> protons;

    std::array<FeedStatus, kFeedCount> status;

    const FeedStatus &statusOf(Feed feed) const { return status[size_t(feed)]; }
    bool hasValue(Feed feed) const;
};

// Reads the feeds' bodies into Conditions. A body that cannot be read leaves
// the feed's last good values in place; `log` hears once which feed and why,
// and again only after the feed was read or failed differently.
class ConditionsReader
{
public:
    using Log = std::function<void(const QString &message)>;

    explicit ConditionsReader(Log log = {});

    // Answers whether the body was read.
    bool readBody(Feed feed, const QByteArray &body);
    // The feed's stored copy; a missing file leaves everything as it was.
    bool readFile(Feed feed, const QString &path);
    // Every feed's copy in the data folder.
    void readFolder(const QString &folderPath);

    void noteDownloadFailed(Feed feed, const QString &message);
    void noteDownloaded(Feed feed);

    const Conditions &conditions() const { return _conditions; }

private:
    void noteReadFailure(Feed feed, const QString &reason);

    Log _log;
    Conditions _conditions;
};

// "Could not read "Solar wind, 1 minute": no row from an active spacecraft".
QString readFailureMessage(Feed feed, const QString &reason);

} // namespace Feeds
