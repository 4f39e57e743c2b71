// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

#include <algorithm>
#include <array>

// The settings of the measurement record and the Conditions view.
namespace ConditionsKeys {

// Readings older than this many days leave the record (1 to 3650).
inline constexpr IntegerSetting MeasurementDays{"measurementDays", "90"};
inline constexpr int kMinimumDays = 1;
inline constexpr int kMaximumDays = 3650;
// The time the plots span: "6h", "1d", "3d" or "7d".
inline constexpr StringSetting Range{"conditionsRange", "1d"};
// The plots' times in UTC rather than local time.
inline constexpr BoolSetting Utc{"conditionsUTC", "0"};

inline constexpr std::array<SettingEntry, 3> kAll = {MeasurementDays, Range, Utc};

// The stored number of days, brought into its range.
inline int measurementDays(const Settings &settings)
{
    return int(std::clamp<qint64>(MeasurementDays.read(settings), kMinimumDays, kMaximumDays));
}

} // namespace ConditionsKeys
