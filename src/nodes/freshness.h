// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class Node;

// How old the data a node holds is, and whether it can still be taken as
// current. Both views show it beside the node's status and update line.
struct Freshness
{
    // Seconds since the held file was fetched; none while the node holds no file.
    std::optional<qint64> ageSeconds;
    // The data is older than twice the node's update interval (only for a node
    // that updates by itself: its interval is a promise), or the last download
    // failed.
    bool stale = false;
    // Why it is stale, as a sentence; empty when it is not.
    QString reason;
};

Freshness nodeFreshness(const Node &node, const QDateTime &now);

// An age in its largest whole unit: "4 min" below an hour, "2 h" below a day,
// "3 d" beyond; a negative age (a clock set back) reads "0 min".
QString formatAge(qint64 seconds);

// The last successful download's moment as the window shows it: the fixed
// English form while the window speaks English, the locale's otherwise.
QString shownLastSuccess(const Node &node);

// "Last Updated: %@, Next Update: %@" while the node updates by itself, else
// "Last Updated: %@"; the last update shown is the last successful download.
// Offline, the next update reads "offline".
QString updateLineText(const Node &node, bool online = true);
// The update line's tooltip: the age of the data, and why it is stale.
QString updateLineToolTip(const Node &node, const QDateTime &now);
// What a failed node's status adds to its tooltip: when it was tried.
QString failedAttemptText(const Node &node);
