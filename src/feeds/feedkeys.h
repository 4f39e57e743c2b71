// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

#include <array>

// The settings of the feeds' displays in the window and the panel.
namespace FeedKeys {

inline constexpr BoolSetting ShowConditionsStrip{"showConditionsStrip", "1"};
inline constexpr BoolSetting ShowInPanel{"showInPanel", "0"};

// Open-Meteo's cloud forecast at the place, for tonight's verdict; off until
// the user turns it on, as it sends the place away.
inline constexpr BoolSetting FetchCloudForecast{"fetchCloudForecast", "0"};

// The HF radio parts of the window: the Conditions view's radio panel and the
// strip's radio line.
inline constexpr BoolSetting ShowRadioConditions{"showRadioConditions", "1"};

inline constexpr std::array<SettingEntry, 4> kAll = {ShowConditionsStrip, ShowInPanel, FetchCloudForecast,
                                                     ShowRadioConditions};

} // namespace FeedKeys
