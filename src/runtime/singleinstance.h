// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// One running program per settings folder, so that two processes never write
// one data folder or one settings file. The first holds a lock file and
// listens on a local socket; a later one asks it to raise its window and
// leaves.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // Primary: this program runs. Secondary: the running one was asked to show
    // itself. Unanswered: one runs but did not take the request. NoLock: the
    // lock file cannot be made at all (an unwritable folder).
    enum Role { Primary, Secondary, Unanswered, NoLock };

    // `folder` holds the lock file; the socket's name is made from it.
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock and listens, or hands over to the program that holds it.
    Role start();
    // Stops listening and gives up the lock, as the destructor would.
    void release();
    // Whether a program holds the lock of `folder` now (for the command line,
    // which must not write the files of a running program).
    static bool isHeld(const QString &folder);
    QString lockFilePath() const { return _lockFile.fileName(); }
    QString serverName() const { return _serverName; }

Q_SIGNALS:
    // A later launch asked the running program to show itself.
    void activationRequested();

private:
    bool listen();
    bool askRunningInstanceToActivate() const;

    QLockFile _lockFile;
    QString _serverName;
    QLocalServer *_server = nullptr;
};
