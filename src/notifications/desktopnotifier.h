#pragma once

#include "notifications/eventengine.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

// Shows notices through the desktop's notification server
// (org.freedesktop.Notifications on the session bus). Without a server the
// notices go nowhere; the first failure is said once on the console and
// through serverUnavailable(), not once per notice.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotifier(const QDBusConnection &connection = QDBusConnection::sessionBus(),
                             QObject *parent = nullptr);

    // Shows `notice`, in place of the server's notification `replacesId`
    // (0: a new one); answers the server's id, 0 when it was not shown.
    uint show(const Notifications::Notice &notice, uint replacesId = 0);
    bool hasFailed() const { return _failed; }

Q_SIGNALS:
    // The user clicked a notification: the view that shows what it tells.
    void activated(Notifications::View view);
    void serverUnavailable(const QString &message);

private Q_SLOTS:
    void actionInvoked(uint id, const QString &actionKey);

private:
    QDBusConnection _connection;
    QHash<uint, Notifications::View> _views;
    bool _failed = false;
};
