// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// A quiet afternoon, 2026-11-03: the copy under tests/data/swpc that each
// feed's file name serves or stores.
inline const QHash<QString, QString> kQuietDay = {
    {"noaa-planetary-k-index.json", "noaa-planetary-k-index.new-object-format.2026-11-03.json"},
    {"noaa-planetary-k-index-forecast.json", "noaa-planetary-k-index-forecast.2026-11-03.crafted.json"},
    {"planetary_k_index_1m.json", "planetary_k_index_1m.2026-11-03.crafted.json"},
    {"noaa-scales.json", "noaa-scales.2026-11-03.crafted.json"},
    {"alerts.json", "alerts.2026-11-03.subset.json"},
    {"rtsw_wind_1m.json", "rtsw_wind_1m.2026-11-03.crafted.json"},
    {"rtsw_mag_1m.json", "rtsw_mag_1m.2026-11-03.crafted.json"},
    {"xrays-6-hour.json", "xrays-6-hour.2026-11-03.crafted.json"},
    {"xray-flares-latest.json", "xray-flares-latest.2026-11-03.crafted.json"},
    {"ovation_aurora_latest.json", "ovation_aurora_latest.json"},
    {"integral-protons-1-day.json", "integral-protons-1-day.2026-11-03.crafted.json"},
};
