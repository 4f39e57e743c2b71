// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filebrowser.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

std::function<bool(const QString &)> &revealHandler()
{
    static std::function<bool(const QString &)> handler;
    return handler;
}

// Qt answers false when it finds nothing to open the folder with.
void openContainingFolder(const QString &path, const FileBrowser::RevealFailed &failed)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath())) && failed)
        failed(path);
}

} // namespace

void FileBrowser::setRevealHandler(std::function<bool(const QString &path)> handler)
{
    revealHandler() = std::move(handler);
}

void FileBrowser::revealFile(const QString &path, RevealFailed failed)
{
    if (revealHandler()) {
        // The replacement stands in for the folder fallback too: when it answers false, `failed`
        // runs at once, before revealFile returns.
        if (!revealHandler()(path) && failed)
            failed(path);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus there is no reply to wait for, so the fallback, and `failed` if that
    // fails too, runs within this call.
    if (!bus.isConnected()) {
        openContainingFolder(path, failed);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString()} << QString();
    // Asynchronous, so that a slow or absent file manager never holds up the window.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
    // By the time the reply comes revealFile has returned, so the lambda owns its copies of `path`
    // and `failed`. The watcher is its own context object and belongs to the application, so no
    // window has to outlive the call.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [path, failed = std::move(failed)](QDBusPendingCallWatcher *done) {
                         // An error covers a missing service as well as a call the file manager
                         // rejected.
                         if (done->isError())
                             openContainingFolder(path, failed);
                         // The watcher is still emitting finished here, so its deletion waits for
                         // the event loop.
                         done->deleteLater();
                     });
}
