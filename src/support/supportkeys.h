// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

#include <array>

// The settings of the shared window parts; each stored name is spelt here only.
namespace SupportKeys {

// The activity log window's frame.
inline constexpr DataSetting ActivityLogFrame{"ActivityLogWindow"};

inline constexpr std::array<SettingEntry, 1> kAll = {ActivityLogFrame};

} // namespace SupportKeys
