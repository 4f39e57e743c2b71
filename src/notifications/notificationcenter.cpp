// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/notificationcenter.h"

#include "platform/services.h"
#include "support/activitylogsink.h"

using namespace Notifications;

NotificationCenter::NotificationCenter(Services &services, ActivityLogSink *log, DesktopNotifier *notifier,
                                       QObject *parent)
    : QObject(parent), _services(services), _log(log), _notifier(notifier),
      _statePath(EventEngine::stateFilePath(services.settings()))
{
    NotificationKeys::registerDefaults(services.settings());
    loadState();
    connect(_notifier, &DesktopNotifier::serverUnavailable, this, &NotificationCenter::statusMessage);
    connect(_notifier, &DesktopNotifier::shown, this, &NotificationCenter::noteShown);
    connect(_notifier, &DesktopNotifier::notShown, this,
            [this](const Notice &notice) { Q_EMIT statusMessage(notice.title); });
}

void NotificationCenter::showConditions(const Feeds::Conditions &conditions, const std::optional<Place> &place)
{
    _engine.setThresholds(Thresholds::read(_services.settings()));
    const QList<Notice> notices = _engine.update(conditions, _services.clock().now(), place);
    // Saved before the notices go out: a run that ends now shows none of them again.
    saveState();
    for (const Notice &notice : notices)
        deliver(notice);
    Q_EMIT eventsUpdated();
}

void NotificationCenter::loadState()
{
    if (_engine.load(_statePath, _services.clock().now()) != StateFile::Status::Damaged)
        return;
    // Kept for whoever wants to see what went wrong, and said once: the
    // notifications start afresh and the next save writes a good file.
    const QString aside = StateFile::setAside(_statePath);
    if (!_log)
        return;
    if (aside.isEmpty())
        _log->addErrorToLog(tr("The notifications' state \"%1\" is damaged and could not be set aside; the "
                               "notifications start afresh")
                                .arg(_statePath));
    else
        _log->addErrorToLog(tr("The notifications' state \"%1\" is damaged; it is set aside as \"%2\" and the "
                               "notifications start afresh")
                                .arg(_statePath, aside));
}

void NotificationCenter::saveState()
{
    // Most updates change nothing: the file is written only when they do.
    if (!_engine.hasUnsavedChanges())
        return;
    if (!_engine.save(_statePath) && _log)
        _log->addErrorToLog(tr("Could not save the notifications' state to \"%1\"").arg(_statePath));
}

void NotificationCenter::noteShown(const QString &noticeKey, uint id)
{
    // The id lets a rise after a restart replace the notification still on show.
    _engine.noteShown(noticeKey, id);
    saveState();
}

void NotificationCenter::deliver(const Notice &notice)
{
    if (_log)
        _log->addMessageToLog(tr("Notification: %1. %2").arg(notice.title, notice.body));
    _notifier->show(notice, notice.isUpdate ? _engine.shownId(notice.key) : 0);
}
