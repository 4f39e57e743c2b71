// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/eventkinds.h"

namespace Notifications {

namespace {

// kindInfo() uses the kind's value as the index, so each row must stand at its kind's place in the
// enum. The last column is the NOAA scale letter that urgencyOf() goes by, 0 for none. Two kinds
// share the solar wind category; only their keys tell them apart.
const std::array<KindInfo, kKindCount> kKinds = {{
    {EventKind::Geomagnetic, "geomagnetic", "x-corvalet.geomagnetic", View::KpGraph, 'G'},
    {EventKind::Forecast, "forecast", "x-corvalet.forecast", View::KpGraph, 0},
    {EventKind::Flare, "flare", "x-corvalet.flare", View::GraphsOverview, 'R'},
    {EventKind::Radiation, "radiation", "x-corvalet.radiation", View::GraphsOverview, 'S'},
    {EventKind::BzSouth, "bz", "x-corvalet.solarwind", View::GraphsOverview, 0},
    {EventKind::FastWind, "wind", "x-corvalet.solarwind", View::GraphsOverview, 0},
    {EventKind::NoaaMessage, "noaa", "x-corvalet.noaa", View::Bulletins, 0},
    {EventKind::Aurora, "aurora", "x-corvalet.aurora", View::AuroraGroup, 0},
    {EventKind::Radio, "radio", "x-corvalet.radio", View::GraphsOverview, 0},
}};

} // namespace

const std::array<KindInfo, kKindCount> &allKinds()
{
    return kKinds;
}

const KindInfo &kindInfo(EventKind kind)
{
    return kKinds[size_t(kind)];
}

// The match is exact, case included; an unknown key gives no kind.
std::optional<EventKind> kindForKey(const QString &key)
{
    for (const KindInfo &info : kKinds) {
        if (key == QLatin1String(info.key))
            return info.kind;
    }
    return std::nullopt;
}

int urgencyOf(char scale, int level)
{
    // G3 is normal and G4 critical, while S is critical from 3 on. Without a scale letter the
    // urgency stays normal at any level.
    switch (scale) {
    case 'G':
    case 'R': return level >= 4 ? 2 : 1;
    case 'S': return level >= 3 ? 2 : 1;
    default: return 1;
    }
}

} // namespace Notifications
