// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

// The settings of an image group, formed with the group's name ("Sun",
// "Graphs", "Aurora", "Earth"), and of its domains, formed with the domain's.
namespace GroupKeys {

// The view's size as "{w, h}".
inline constexpr SettingKey<QString> viewSize{"%1ViewSize"};
// The panes' rectangles as "{{x, y}, {w, h}}", the empty one for a collapsed pane.
inline constexpr SettingKey<QStringList> splitViewRects{"%1ViewSplitViewRects"};
// The name of the node last shown; empty after a domain or nothing was chosen.
inline constexpr SettingKey<QString> lastNodeViewed{"%1 LastNodeViewed"};
// How the user left a domain: expandedByUser or collapsedByUser; nothing
// stored (or anything else) shows it expanded.
inline constexpr SettingKey<int> domainExpanded{"%1 Expanded"};
constexpr int expandedByUser = 1;
constexpr int collapsedByUser = 2;

} // namespace GroupKeys
