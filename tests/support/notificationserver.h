// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A session bus of the test's own (dbus-daemon --session), so that no test
// talks to the desktop's notification server.
class PrivateBus
{
public:
    PrivateBus() = default;
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // Starts the daemon; false when there is no dbus-daemon to start.
    bool start();
    QString address() const { return _address; }

private:
    QProcess _daemon;
    QString _address;
};

// One Notify call as the server received it, with the id it answered.
struct NotifyCall
{
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout = 0;
    uint id = 0;

    QString category() const { return hints.value(QStringLiteral("category")).toString(); }
};

// A stand-in org.freedesktop.Notifications on a bus, on the test's main
// thread, that records each Notify. It answers at once, or holds its answers
// until released, as a slow server would.
class StandInNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Connects to the bus at `address` and takes the service name.
    explicit StandInNotificationServer(const QString &address,
                                       const QString &connectionName = QStringLiteral("stand-in server"));
    ~StandInNotificationServer() override;

    bool isRegistered() const { return _registered; }
    QList<NotifyCall> calls() const { return _calls; }
    // The calls of one category ("x-corvalet.geomagnetic").
    QList<NotifyCall> callsOf(const QString &category) const;

    void holdAnswers() { _holding = true; }
    // Sends the answers held so far, and answers at once from now on.
    void releaseAnswers();

    // The user clicks `id`'s action: the ActionInvoked signal the server sends.
    bool invokeAction(uint id, const QString &actionKey);

public Q_SLOTS:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout,
                const QDBusMessage &message);

private:
    QString _connectionName;
    QDBusConnection _bus;
    bool _registered = false;
    bool _holding = false;
    uint _nextId = 101;
    QList<NotifyCall> _calls;
    QList<QDBusMessage> _heldAnswers;
};
