// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

#include <array>

// The settings of the Moon view; each stored name is spelt here only.
namespace MoonKeys {

// The view's size as the text "{width, height}".
inline constexpr StringSetting ViewSize{"MoonViewSize"};

inline constexpr std::array<SettingEntry, 1> kAll = {ViewSize};

} // namespace MoonKeys
