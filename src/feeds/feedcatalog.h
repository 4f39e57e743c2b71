// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>

// The feeds of DataNow.plist, each known by its file name there.
namespace Feeds {

enum class Feed {
    PlanetaryK,
    KpForecast,
    KpEstimate,
    Scales,
    Alerts,
    SolarWind,
    MagneticField,
    XRays,
    Flare,
    Aurora,
    Protons,
};
inline constexpr int kFeedCount = 11;

struct FeedInfo
{
    Feed feed;
    // The item's "NodeName", as messages name it.
    const char *name;
    // Its "DestFileName".
    const char *fileName;
    // How often the measurement itself is renewed; a value older than twice
    // this is stale.
    int cadenceMinutes;
};

const std::array<FeedInfo, kFeedCount> &allFeeds();
const FeedInfo &feedInfo(Feed feed);
// How old a value of `feed` may be before it is stale: twice its cadence.
qint64 staleAfterSeconds(Feed feed);
QString feedName(Feed feed);
std::optional<Feed> feedForFileName(const QString &fileName);

// The definition file of the feeds, in the resource folder.
inline constexpr const char *kDefinitionFile = "DataNow.plist";

} // namespace Feeds
