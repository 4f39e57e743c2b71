// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notifications/event.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace Notifications {

// What the engine remembers from one run to the next.
struct EngineState
{
    // Ongoing and ended events, newest first.
    QList<Event> events;
    // Keys of the NOAA messages already handled, with their issue times.
    QHash<QString, QDateTime> seenMessages;
    // The notification server's ids of the ongoing events' notices.
    QHash<QString, uint> shownIds;
    // The notices held during the quiet hours.
    QList<Notice> held;

    // Keeps what is worth keeping at `now`: the messages issued in the last
    // 48 hours, every ongoing event and the 50 newest ended ones, and the
    // ids of ongoing events. Answers whether anything went.
    bool bound(const QDateTime &now);
};

} // namespace Notifications
