// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The word a screen reader says for a node's short status, which the list
// shows as a symbol or a fragment: "√" is "Current", "Err" "Failed", "40%"
// "Downloading 40%", the empty status "Idle". A status of none of the node's
// forms is said as it is written.
QString spokenStatus(const QString &shortStatus);
