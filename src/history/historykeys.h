// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

// The settings of the pictures' history, for every item alike.
namespace HistoryKeys {

// How many earlier copies of one picture are kept; 0 keeps none.
inline constexpr SettingKey<qint64> copiesPerItem{"historyCopiesPerItem", "48"};
// The room all kept copies together may take, in megabytes.
inline constexpr SettingKey<qint64> budgetMegabytes{"historyBudgetMB", "500"};

} // namespace HistoryKeys
