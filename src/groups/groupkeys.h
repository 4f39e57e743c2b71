#pragma once

#include "nodes/settingkey.h"

// The settings of an image group, formed with the group's name ("Sun",
// "Graphs", "Aurora", "Earth"), and of its domains, formed with the domain's.
namespace GroupKeys {

// The view's size as "{w, h}".
inline const SettingKey<QString> viewSize{"%1ViewSize", QString()};
// The panes' rectangles as "{{x, y}, {w, h}}", the empty one for a collapsed pane.
inline const SettingKey<QStringList> splitViewRects{"%1ViewSplitViewRects", QStringList()};
// The name of the node last shown; empty after a domain or nothing was chosen.
inline const SettingKey<QString> lastNodeViewed{"%1 LastNodeViewed", QString()};
// How the user left a domain: expandedByUser or collapsedByUser; nothing
// stored (or anything else) shows it expanded.
inline const SettingKey<int> domainExpanded{"%1 Expanded", 0};
constexpr int expandedByUser = 1;
constexpr int collapsedByUser = 2;

} // namespace GroupKeys
