// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Node;

// The tooltip of a failed item's status: the long status as the views show
// it, why the download failed ("not found (404)"), when it was tried, and
// where the details are, named as the View menu names the log.
QString failedStatusToolTip(const Node &node);

// "View > Activity Log (Ctrl+L)", in the menu's own words.
QString activityLogMenuPath();
