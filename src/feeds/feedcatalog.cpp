// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feedcatalog.h"

namespace Feeds {

// Holds the one table of feeds, with names, file names and cadences in minutes, and answers
// lookups in it. feedInfo() indexes it by the enum's value, so the rows must stay in the order of
// Feed; staleAfterSeconds() and feedName() build on that. The table is built once, so references
// into it stay valid.
const std::array<FeedInfo, kFeedCount> &allFeeds()
{
    // The 3-hour products change every three hours, the scales and alerts as
    // NOAA issues them, the 1-minute products every minute (downloaded every
    // five).
    static const std::array<FeedInfo, kFeedCount> feeds = {{
        {Feed::PlanetaryK, "Kp, 3-hour", "noaa-planetary-k-index.json", 180},
        {Feed::KpForecast, "Kp forecast", "noaa-planetary-k-index-forecast.json", 180},
        {Feed::KpEstimate, "Kp, 1 minute", "planetary_k_index_1m.json", 5},
        {Feed::Scales, "NOAA scales", "noaa-scales.json", 60},
        {Feed::Alerts, "Alerts", "alerts.json", 60},
        {Feed::SolarWind, "Solar wind, 1 minute", "rtsw_wind_1m.json", 5},
        {Feed::MagneticField, "Magnetic field, 1 minute", "rtsw_mag_1m.json", 5},
        {Feed::XRays, "X-rays, 6 hours", "xrays-6-hour.json", 5},
        {Feed::Flare, "Latest flare", "xray-flares-latest.json", 5},
        {Feed::Aurora, "OVATION aurora", "ovation_aurora_latest.json", 10},
        {Feed::Protons, "Protons, 1 day", "integral-protons-1-day.json", 5},
    }};
    return feeds;
}

const FeedInfo &feedInfo(Feed feed)
{
    return allFeeds()[size_t(feed)];
}

qint64 staleAfterSeconds(Feed feed)
{
    // Twice the cadence, in seconds: 5 minutes give 600, 180 give 21600.
    return 2 * 60 * qint64(feedInfo(feed).cadenceMinutes);
}

QString feedName(Feed feed)
{
    return QString::fromUtf8(feedInfo(feed).name);
}

std::optional<Feed> feedForFileName(const QString &fileName)
{
    // Compares the whole name, case included; a path doesn't match.
    for (const FeedInfo &info : allFeeds()) {
        if (fileName == QLatin1String(info.fileName))
            return info.feed;
    }
    return std::nullopt;
}

} // namespace Feeds
