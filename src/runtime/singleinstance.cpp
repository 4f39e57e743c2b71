// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {

QString lockFilePathIn(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("corvalet.lock"));
}

const QByteArray kActivateMessage = QByteArrayLiteral("activate\n");
// How long a later launch waits for a running program that is still starting.
constexpr int kHandOverMilliseconds = 5000;
constexpr int kRetryMilliseconds = 100;

} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), _lockFile(lockFilePathIn(folder))
{
    // A lock whose process is gone is taken over at once; a live one never goes stale.
    _lockFile.setStaleLockTime(0);
    // A short name in the system's socket folder, one per lock file.
    const QByteArray digest =
        QCryptographicHash::hash(QDir(folder).absolutePath().toUtf8(), QCryptographicHash::Sha256).toHex();
    _serverName = QStringLiteral("corvalet-") + QString::fromLatin1(digest.left(16));
}

SingleInstance::~SingleInstance()
{
    release();
}

void SingleInstance::release()
{
    if (_server)
        _server->close();
    if (_lockFile.isLocked())
        _lockFile.unlock();
}

bool SingleInstance::isHeld(const QString &folder)
{
    QLockFile probe(lockFilePathIn(folder));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}

SingleInstance::Role SingleInstance::start()
{
    QDir().mkpath(QFileInfo(_lockFile.fileName()).absolutePath());
    if (_lockFile.tryLock(0)) {
        // Without the socket a later launch cannot reach us, but it still
        // finds the lock and stays out.
        listen();
        return Primary;
    }
    if (_lockFile.error() != QLockFile::LockFailedError)
        return NoLock;
    return askRunningInstanceToActivate() ? Secondary : Unanswered;
}

bool SingleInstance::listen()
{
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock: a socket left by a program that died is ours to replace.
    QLocalServer::removeServer(_serverName);
    if (!_server->listen(_serverName))
        return false;
    connect(_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *connection = _server->nextPendingConnection()) {
            connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
            connect(connection, &QLocalSocket::readyRead, this, [this, connection] {
                if (connection->readAll().contains(kActivateMessage.trimmed()))
                    Q_EMIT activationRequested();
                connection->disconnectFromServer();
            });
        }
    });
    return true;
}

bool SingleInstance::askRunningInstanceToActivate() const
{
    // The running program may have the lock but not yet its socket: try again
    // for a little while.
    const QDeadlineTimer deadline(kHandOverMilliseconds);
    do {
        QLocalSocket socket;
        socket.connectToServer(_serverName);
        if (socket.waitForConnected(kRetryMilliseconds)) {
            socket.write(kActivateMessage);
            return socket.waitForBytesWritten(kHandOverMilliseconds);
        }
        QThread::msleep(kRetryMilliseconds);
    } while (!deadline.hasExpired());
    return false;
}
