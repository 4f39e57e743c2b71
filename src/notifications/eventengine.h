// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/conditions.h"
#include "notifications/enginestate.h"
#include "notifications/event.h"
#include "notifications/eventkinds.h"
#include "notifications/messagescale.h"
#include "notifications/noticetexts.h"
#include "notifications/statefile.h"
#include "notifications/thresholds.h"
#include "sky/place.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class Settings;

// What the space weather does, as events worth a notification: one event per
// kind at a time, whichever feeds show it. An event begins when its value
// reaches the user's threshold, may rise to higher levels, and ends when it
// has stayed below for three hours. NOAA's own messages are notices of their
// own, one per message. All of it is worked out from the feeds' values and a
// moment handed in, so that it runs the same under a test's clock.
namespace Notifications {

struct Measure;

class EventEngine
{
public:
    explicit EventEngine(const Thresholds &thresholds = {});

    void setThresholds(const Thresholds &thresholds) { _thresholds = thresholds; }
    const Thresholds &thresholds() const { return _thresholds; }

    // The notices that the feeds' values at `now` give, once each; the
    // chance of an aurora is worked out for `place` (none: no aurora
    // events). During the quiet hours they are held; the first update after
    // them answers one summary of what was held.
    QList<Notice> update(const Feeds::Conditions &conditions, const QDateTime &now,
                         const std::optional<Place> &place = std::nullopt);

    // Ongoing and ended events, newest first.
    const QList<Event> &recentEvents() const { return _state.events; }
    // The notices held during the quiet hours.
    const QList<Notice> &heldNotices() const { return _state.held; }

    // The notification server's id a notice was shown under, for replacing it.
    void noteShown(const QString &noticeKey, uint notificationId);
    uint shownId(const QString &noticeKey) const { return _state.shownIds.value(noticeKey); }

    // The state changed since it was loaded or saved.
    bool hasUnsavedChanges() const { return _changed; }
    const EngineState &state() const { return _state; }
    void restore(EngineState state)
    {
        _state = std::move(state);
        _changed = false;
    }
    // "notifications.json" beside the settings file.
    static QString stateFilePath(const Settings &settings);
    // Takes the state of the file, bounded at `now`; a missing or damaged
    // file leaves the engine as it was.
    StateFile::Status load(const QString &path, const QDateTime &now);
    bool save(const QString &path);
    // What save() writes.
    QByteArray stateBytes() const { return StateFile::toBytes(_state); }

private:
    void followEvent(EventKind kind, const std::optional<Measure> &measure, const QDateTime &now,
                     QList<Notice> &notices);
    void beginEvent(EventKind kind, const Measure &measure, const QDateTime &now, QList<Notice> &notices);
    void readMessages(const Feeds::Conditions &conditions, const QDateTime &now, QList<Notice> &notices);
    Event *ongoingEvent(EventKind kind);
    QList<Notice> deliverOrHold(QList<Notice> notices, const QDateTime &now);

    Thresholds _thresholds;
    EngineState _state;
    bool _changed = false;
};

} // namespace Notifications
