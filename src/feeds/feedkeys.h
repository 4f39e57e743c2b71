// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

#include <array>

// The settings of the feeds' displays in the window and the panel.
namespace FeedKeys {

inline constexpr BoolSetting ShowConditionsStrip{"showConditionsStrip", "1"};
inline constexpr BoolSetting ShowInPanel{"showInPanel", "0"};

inline constexpr std::array<SettingEntry, 2> kAll = {ShowConditionsStrip, ShowInPanel};

} // namespace FeedKeys
