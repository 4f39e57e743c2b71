/*
 * Turns each set of feed conditions into notices and hands them to the desktop notifier.
 * showConditions() gives the engine the current thresholds, has it work out the notices, passes
 * them one by one to deliver(), then writes the engine's state to its file.
 */
#include "notifications/alertcenter.h"

#include "platform/services.h"
#include "support/activitylogsink.h"

using namespace Notifications;

AlertCenter::AlertCenter(Services &services, ActivityLogSink *log, DesktopNotifier *notifier, QObject *parent)
    : QObject(parent), _services(services), _log(log), _notifier(notifier),
      _statePath(EventEngine::stateFilePath(services.settings()))
{
    _engine.load(_statePath);
    connect(_notifier, &DesktopNotifier::serverUnavailable, this, &AlertCenter::statusMessage);
}

void AlertCenter::showConditions(const Feeds::Conditions &conditions)
{
    _engine.setThresholds(Thresholds::read(_services.settings()));
    const QList<Notice> notices = _engine.update(conditions, _services.clock().now());
    for (const Notice &notice : notices)
        deliver(notice);
    // Saved after the deliveries, so that what they change in the engine is written too. A failed
    // save is logged at most, and the update goes on.
    if (!_engine.save(_statePath) && _log)
        _log->addErrorToLog(QStringLiteral("Could not save the notifications' state to \"%1\"").arg(_statePath));
    Q_EMIT eventsUpdated();
}

void AlertCenter::deliver(const Notice &notice)
{
    if (_log)
        _log->addMessageToLog(QStringLiteral("Notification: %1. %2").arg(notice.title, notice.body));
    const uint id = _notifier->show(notice, notice.isUpdate ? _engine.shownId(notice.key) : 0);
    if (id)
        _engine.noteShown(notice.key, id);
    else
        Q_EMIT statusMessage(notice.title);
}
