// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

// The settings of a node, each formed with the node's file name
// ("DestFileName"): definitions that share a file share its settings.
namespace NodeKeys {

// The long date text of the last update; empty or unreadable: never updated.
inline constexpr SettingKey<QString> lastUpdate{"lastUpdateForNode%1"};
// The long date text of the last successful download (the last update is the
// last attempt of any outcome); empty: the node holds no file it fetched.
inline constexpr SettingKey<QString> lastSuccess{"lastSuccessForNode%1"};
inline constexpr SettingKey<bool> autoUpdate{"autoUpdateNode%1"};
// A rate code, 0 to 7 (see Node::intervalMinutesForRate).
inline constexpr SettingKey<int> autoUpdateRate{"autoUpdateRateNode%1"};
inline constexpr SettingKey<bool> downloadAtStartup{"downloadAtStartupNode%1"};
// The cap on a body's size, for every node; not formed with a file name.
inline constexpr SettingKey<qint64> maximumDownloadMegabytes{"maximumDownloadMegabytes", "256"};

} // namespace NodeKeys
