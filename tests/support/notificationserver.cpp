// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notificationserver.h"

namespace {

// Both the bus name claimed in the constructor and the interface name of the ActionInvoked signal.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

PrivateBus::~PrivateBus()
{
    // Ends the daemon and waits for it, since destroying a QProcess that still runs kills it with
    // a warning.
    if (_daemon.state() != QProcess::NotRunning) {
        _daemon.terminate();
        _daemon.waitForFinished();
    }
}

bool PrivateBus::start()
{
    // --nofork keeps the daemon as our direct child, so that terminate() in the destructor reaches
    // it.
    _daemon.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    // The address is the daemon's first output, so waiting for something to read is waiting for
    // that line.
    if (!_daemon.waitForStarted() || !_daemon.waitForReadyRead())
        return false;
    _address = QString::fromLatin1(_daemon.readLine().trimmed());
    return !_address.isEmpty();
}

StandInNotificationServer::StandInNotificationServer(const QString &address, const QString &connectionName)
    : _connectionName(connectionName), _bus(QDBusConnection::connectToBus(address, connectionName))
{
    // The object goes first, so that a client that sees the name finds the object already there.
    _registered = _bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots) && _bus.registerService(kService);
}

StandInNotificationServer::~StandInNotificationServer()
{
    // Done while the connection is still open, so that callers left waiting get their reply.
    releaseAnswers();
    _bus.unregisterService(kService);
    _bus.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(_connectionName);
}

QList<NotifyCall> StandInNotificationServer::callsOf(const QString &category) const
{
    QList<NotifyCall> found;
    for (const NotifyCall &call : _calls) {
        if (call.category() == category)
            found.append(call);
    }
    return found;
}

void StandInNotificationServer::releaseAnswers()
{
    _holding = false;
    for (const QDBusMessage &answer : std::as_const(_heldAnswers))
        _bus.send(answer);
    _heldAnswers.clear();
}

bool StandInNotificationServer::invokeAction(uint id, const QString &actionKey)
{
    // `id` is not checked against the recorded calls, so a test can also send an id that was not
    // handed out.
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
    signal << id << actionKey;
    return _bus.send(signal);
}

uint StandInNotificationServer::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                       const QString &summary, const QString &body, const QStringList &actions,
                                       const QVariantMap &hints, int timeout, const QDBusMessage &message)
{
    // A `replacesId` of 0 asks for a new notification: the first gets 101, the next 102. Replacing
    // 101 answers 101 again and uses up no new id.
    const uint id = replacesId ? replacesId : _nextId++;
    _calls.append({appName, replacesId, appIcon, summary, body, actions, hints, timeout, id});
    if (_holding) {
        // With a delayed reply Qt ignores the value returned below, so the reply carrying the id
        // is built now and kept for releaseAnswers().
        message.setDelayedReply(true);
        _heldAnswers.append(message.createReply(id));
    }
    return id;
}
