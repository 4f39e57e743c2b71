// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/enginestate.h"

namespace Notifications {

namespace {

// Seen messages are kept well past the six hours they can be shown in.
constexpr qint64 kKeepMessagesSeconds = 48 * 3600;
constexpr int kKeepEndedEvents = 50;

} // namespace

bool EngineState::bound(const QDateTime &now)
{
    const qsizetype before = seenMessages.size() + events.size() + shownIds.size();
    seenMessages.removeIf([&now](const QHash<QString, QDateTime>::iterator &it) {
        return !it.value().isValid() || it.value().secsTo(now) > kKeepMessagesSeconds;
    });
    int ended = 0;
    events.removeIf([&ended](const Event &event) { return !event.isOngoing() && ++ended > kKeepEndedEvents; });
    QHash<QString, uint> kept;
    for (const Event &event : std::as_const(events)) {
        if (!event.isOngoing())
            continue;
        if (const auto id = shownIds.constFind(event.noticeKey()); id != shownIds.cend())
            kept.insert(id.key(), id.value());
    }
    shownIds = std::move(kept);
    return seenMessages.size() + events.size() + shownIds.size() != before;
}

} // namespace Notifications
