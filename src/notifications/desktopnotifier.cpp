// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/desktopnotifier.h"

#include "platform/consolelog.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A server that takes longer than this is as good as none.
constexpr int kCallTimeoutMs = 5000;

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection &connection, QObject *parent)
    : QObject(parent), _connection(connection)
{
    // The slot is named as a string, so its parameter types must go on matching the arguments of
    // the D-Bus signal, or nothing arrives.
    _connection.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                        SLOT(actionInvoked(uint, QString)));
}

void DesktopNotifier::show(const Notifications::Notice &notice, uint replacesId)
{
    // At most one Notify per key is under way. While "a" waits for its answer, a second and a
    // third notice of "a" only overwrite each other in its entry, and the third alone is sent
    // afterwards. A notice without a key is not tracked and goes straight out.
    if (!notice.key.isEmpty()) {
        const auto waiting = _pending.find(notice.key);
        if (waiting != _pending.end()) {
            *waiting = notice;
            return;
        }
        // An empty entry means that the key is on its way with nothing queued behind it.
        _pending.insert(notice.key, std::nullopt);
    }
    send(notice, replacesId);
}

void DesktopNotifier::send(const Notifications::Notice &notice, uint replacesId)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QVariantMap hints = {
        {QStringLiteral("urgency"), QVariant::fromValue(uchar(notice.urgency))},
        {QStringLiteral("category"), notice.category},
        {QStringLiteral("desktop-entry"), QStringLiteral(CORVALET_APP_ID)},
    };
    // The order and the exact types make up the call's D-Bus signature, hence the casts to uchar
    // and qint32: a plain int for the urgency would go out as another type. The -1 leaves it to
    // the server when the notification expires.
    call << QStringLiteral(CORVALET_NAME) << replacesId << QStringLiteral(CORVALET_APP_ID) << notice.title
         << notice.body << QStringList{QStringLiteral("default"), tr("Show")} << hints << qint32(-1);
    if (!_connection.isConnected()) {
        // A connection that never came up answers no call at all: fail it
        // as a call would, once the caller has moved on.
        const QString problem =
            _connection.lastError().isValid() ? _connection.lastError().message() : tr("no session bus");
        QTimer::singleShot(0, this,
                           [this, notice, replacesId, problem] { finish(notice, replacesId, std::nullopt, problem); });
        return;
    }
    // The lambda holds copies, as the caller's notice may be gone by the time the answer comes.
    auto *watcher = new QDBusPendingCallWatcher(_connection.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notice, replacesId](QDBusPendingCallWatcher *finished) { answered(finished, notice, replacesId); });
}

void DesktopNotifier::answered(QDBusPendingCallWatcher *watcher, const Notifications::Notice &notice, uint replacesId)
{
    // Deleted later, not here, since this runs inside the watcher's own signal.
    watcher->deleteLater();
    const QDBusPendingReply<uint> reply = *watcher;
    if (!reply.isError() && reply.isValid())
        finish(notice, replacesId, reply.value(), QString());
    else
        finish(notice, replacesId, std::nullopt,
               reply.error().message().isEmpty() ? reply.error().name() : reply.error().message());
}

// Both ways a send can end come here. If a newer notice waited under the key, it goes out at once:
// after an answer of 7 it replaces notification 7, after a failure it keeps the id the failed one
// was to replace.
void DesktopNotifier::finish(const Notifications::Notice &notice, uint replacesId, std::optional<uint> answer,
                             const QString &problem)
{
    const bool ok = answer.has_value();
    const uint id = answer.value_or(0);
    std::optional<Notifications::Notice> waiting;
    if (!notice.key.isEmpty()) {
        waiting = _pending.take(notice.key);
        // send() goes around show(), so the key is marked as under way again here.
        if (waiting)
            _pending.insert(notice.key, std::nullopt);
    }
    if (ok) {
        // One success arms the message again, so that a later outage is told anew.
        _failed = false;
        _views.insert(id, notice.view);
    } else {
        sayUnavailable(problem);
    }
    // The newer notice goes out before anyone hears of this one, so that
    // whatever they show next queues behind it.
    if (waiting)
        send(*waiting, ok ? id : replacesId);
    if (ok)
        Q_EMIT shown(notice.key, id);
    else
        Q_EMIT notShown(notice);
}

void DesktopNotifier::sayUnavailable(const QString &reason)
{
    if (_failed)
        return;
    _failed = true;
    const QString message = tr("Desktop notifications cannot be shown: %1").arg(reason);
    consoleLog(message);
    Q_EMIT serverUnavailable(message);
}

void DesktopNotifier::actionInvoked(uint id, const QString &actionKey)
{
    // The signal also comes for notifications of other programs; their ids are not in _views and
    // are passed over.
    const auto view = _views.constFind(id);
    if (view != _views.cend() && actionKey == QLatin1String("default"))
        Q_EMIT activated(*view);
}
