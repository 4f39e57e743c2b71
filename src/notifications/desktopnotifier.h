// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notifications/eventengine.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

class QDBusPendingCallWatcher;

// Shows notices through the desktop's notification server
// (org.freedesktop.Notifications on the session bus). The calls never wait
// for the server: its id for a notice comes later, by shown(). Without a
// server the notices go nowhere; the first failure is said once on the
// console and through serverUnavailable(), not once per notice.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotifier(const QDBusConnection &connection = QDBusConnection::sessionBus(),
                             QObject *parent = nullptr);

    // Shows `notice`, in place of the server's notification `replacesId`
    // (0: a new one). A notice whose key is still waiting for the server's
    // id of its first showing is sent once that id is there, in its place.
    void show(const Notifications::Notice &notice, uint replacesId = 0);
    bool hasFailed() const { return _failed; }

Q_SIGNALS:
    // The server showed the notice of `noticeKey` as its notification `id`.
    void shown(const QString &noticeKey, uint id);
    // The notice could not be shown.
    void notShown(const Notifications::Notice &notice);
    // The user clicked a notification: the view that shows what it tells.
    void activated(Notifications::View view);
    void serverUnavailable(const QString &message);

private Q_SLOTS:
    void actionInvoked(uint id, const QString &actionKey);

private:
    void send(const Notifications::Notice &notice, uint replacesId);
    void answered(QDBusPendingCallWatcher *watcher, const Notifications::Notice &notice, uint replacesId);
    // The server's answer to one Notify: its id, or none and why.
    void finish(const Notifications::Notice &notice, uint replacesId, std::optional<uint> id, const QString &problem);
    void sayUnavailable(const QString &reason);

    QDBusConnection _connection;
    QHash<uint, Notifications::View> _views;
    // Keys whose Notify has not answered yet, with the newest notice of the
    // same key waiting to replace it.
    QHash<QString, std::optional<Notifications::Notice>> _pending;
    bool _failed = false;
};
