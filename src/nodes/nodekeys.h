#pragma once

#include "nodes/settingkey.h"

// The settings of a node, each formed with the node's file name
// ("DestFileName"): definitions that share a file share its settings.
namespace NodeKeys {

// The long date text of the last update; empty or unreadable: never updated.
inline const SettingKey<QString> lastUpdate{"lastUpdateForNode%1", QString()};
// The long date text of the last successful download (the last update is the
// last attempt of any outcome); empty: the node holds no file it fetched.
inline const SettingKey<QString> lastSuccess{"lastSuccessForNode%1", QString()};
inline const SettingKey<bool> autoUpdate{"autoUpdateNode%1", false};
// A rate code, 0 to 7 (see Node::intervalMinutesForRate).
inline const SettingKey<int> autoUpdateRate{"autoUpdateRateNode%1", 0};
inline const SettingKey<bool> downloadAtStartup{"downloadAtStartupNode%1", false};
// The cap on a body's size, for every node; not formed with a file name.
inline const SettingKey<qint64> maximumDownloadMegabytes{"maximumDownloadMegabytes", 256};

} // namespace NodeKeys
