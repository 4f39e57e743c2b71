// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notifications/eventkinds.h"

#include <QDateTime>
#include <QString>

namespace Notifications {

// An event, ongoing (ended invalid) or over. Its times are the feeds' own:
// when the rows first reached the threshold, peaked, and last reached it.
struct Event
{
    EventKind kind = EventKind::Geomagnetic;
    QDateTime began;
    // The last row at the threshold.
    QDateTime lastReached;
    QDateTime ended;
    int level = 0;
    double peak = 0;
    QDateTime peakTime;
    // What the peak reads as ("Kp 6.33", "X1.2", "S2", "45%"); empty while
    // a flare's class is not known.
    QString peakText;
    // The place an aurora was likely at, as its title names it.
    QString place;
    // The peak comes from the 1-minute estimate of Kp.
    bool estimated = false;
    // Only a reading at least this new may name the peak: a flare begun by
    // NOAA's scales is not named by an X-ray copy older than them.
    QDateTime namedAfter;

    bool isOngoing() const { return !ended.isValid(); }
    // The key its notification goes by, so that a rise replaces it.
    QString noticeKey() const;
};

// What is to be shown.
struct Notice
{
    EventKind kind = EventKind::Geomagnetic;
    // The event's or message's key; a notice with the key of one already
    // shown replaces it.
    QString key;
    QString title;
    QString body;
    // 1 (normal) or 2 (critical).
    int urgency = 1;
    QString category;
    View view = View::GraphsOverview;
    // A higher level of an event already shown, or what it now knows more of.
    bool isUpdate = false;
};

// "2026-11-03T18:00:00Z"; empty for an invalid time.
QString isoText(const QDateTime &time);

} // namespace Notifications
