// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QStringView>

#include <optional>

// When a bulletin was issued, read from its ":Issued:" line among the first
// lines, in UTC. SWPC writes it two ways: ":Issued: 2026 Nov 04 0030 UTC", and
// in the daily indices ":Issued: 1230 UT 04 Nov 2026". Nothing for a bulletin
// without such a line, or one that does not read as a moment.
std::optional<QDateTime> bulletinIssueTime(QStringView text);
