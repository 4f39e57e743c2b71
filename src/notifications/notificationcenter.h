// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/conditions.h"
#include "notifications/desktopnotifier.h"
#include "notifications/eventengine.h"
#include "notifications/notificationkeys.h"

#include <QObject>
#include <QString>

#include <optional>

class ActivityLogSink;
class Services;

// The notifications of one run: each time the feeds' values change, the
// engine works out what is new under the user's thresholds; every notice goes
// to the activity log and to the desktop's notification server, and the
// engine's state to the config folder, so that the next run shows none again.
class NotificationCenter : public QObject
{
    Q_OBJECT

public:
    // `services` must outlive the centre; `log` is not owned and may be null.
    NotificationCenter(Services &services, ActivityLogSink *log, DesktopNotifier *notifier, QObject *parent = nullptr);

    // The feeds' values now; the aurora's chance is for `place` (none: no
    // aurora notices).
    void showConditions(const Feeds::Conditions &conditions, const std::optional<Place> &place = std::nullopt);
    const Notifications::EventEngine &engine() const { return _engine; }
    QString stateFilePath() const { return _statePath; }
    // To the activity log and the notification server: also the notices
    // that come from elsewhere than the feeds.
    void deliver(const Notifications::Notice &notice);

Q_SIGNALS:
    // A notice was shown, or could not be (for the status bar).
    void statusMessage(const QString &message);
    // The engine has taken in new conditions: its events may have changed.
    void eventsUpdated();

private:
    void noteShown(const QString &noticeKey, uint id);
    void loadState();
    void saveState();

    Services &_services;
    ActivityLogSink *_log;
    DesktopNotifier *_notifier;
    Notifications::EventEngine _engine;
    QString _statePath;
};
