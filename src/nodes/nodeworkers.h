// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/picturehistory.h"
#include "nodes/bodykind.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

// The two threads that take a finished download's heavy work off the window's
// thread, each doing its jobs one at a time, in the order they were given:
//
// - the body worker checks and reads the bodies that have arrived (the kind
//   check, which parses a JSON body whole, and the feeds' readers);
// - the history worker copies a picture's earlier file into the history and
//   trims it (its PictureHistory::Keeper lives there).
//
// A job gets values only (paths, the body's kind, a pure check) and touches
// nothing of the window's. Its result comes back to the window's thread by a
// queued call, to a receiver that may have gone in the meantime (then it is
// dropped). stop() drops every job and result still on the way.
//
// One set of workers serves the whole program, made on first use on the
// window's thread and taken down with the application object.
class NodeWorkers : public QObject
{
    Q_OBJECT

public:
    // What the body worker is asked: the check of the body in the file at
    // `path` (BodyKind::verdict).
    struct BodyJob
    {
        QString path;
        int fileType = 0;
        QString fileName;
        BodyKind::Check check;
        QDateTime now;
    };
    // What the history worker is asked (PictureHistory::Keeper::keepEarlierCopy).
    struct CopyJob
    {
        QString destFileName;
        QString currentPath;
        QString newBodyPath;
        QDateTime fetchedAt;
        PictureHistory::Limits limits;
    };

    static NodeWorkers &instance();
    ~NodeWorkers() override;

    // Checks the body on the body worker; `done` gets the verdict on
    // `receiver`'s thread unless the receiver has gone or stop() came first.
    void checkBody(QObject *receiver, BodyJob job, std::function<void(BodyKind::Verdict)> done);
    // Keeps the earlier copy on the history worker; `done` gets whether a copy
    // was made, as checkBody's does.
    void keepEarlierCopy(QObject *receiver, CopyJob job, std::function<void(bool)> done);
    // Runs `job` on the body worker, whose result `done` gets as checkBody's
    // does: for other readings of bodies, pure functions of the values given.
    template <typename Result>
    void readOnBodyWorker(QObject *receiver, std::function<Result()> job, std::function<void(Result)> done)
    {
        post(_bodyTarget, [this, round = _round.load(), receiver = QPointer<QObject>(receiver), job = std::move(job),
                           done = std::move(done)] { deliver<Result>(receiver, round, done, job()); });
    }
    // Deletes the whole history, after the copies asked for before.
    void clearHistory();
    // Removes what copies stopped half way in an earlier run left behind.
    void removeLeftoverTemporaries();

    // Drops every job not yet begun and every result not yet handed over,
    // asks a copy under way to stop, and waits for both threads until
    // `deadline`; answers whether they ended by then. Work asked for later
    // starts the threads again.
    bool stop(QDeadlineTimer deadline);

    // Runs `job` on the body or the history worker, in turn with their other
    // jobs (tests hold a worker up with it).
    void runOnBodyWorker(std::function<void()> job);
    void runOnHistoryWorker(std::function<void()> job);

private:
    NodeWorkers();
    // Queues `job` on `target`'s thread in the present round; a job of an
    // earlier round (before a stop) is skipped.
    void post(QObject *target, std::function<void()> job);
    // Hands `result` to `receiver` on this object's thread, in the round the
    // job was given in.
    template <typename Result>
    void deliver(QPointer<QObject> receiver, quint64 round, std::function<void(Result)> done, Result result)
    {
        QMetaObject::invokeMethod(
            this,
            [this, receiver = std::move(receiver), round, done = std::move(done),
             result = std::move(result)]() mutable {
                if (receiver && round == _round)
                    done(std::move(result));
            },
            Qt::QueuedConnection);
    }
    void startThreads();

    QThread _bodyThread;
    QThread _historyThread;
    // The objects the threads' jobs are queued to; they live on the threads.
    QObject *_bodyTarget;
    QObject *_historyTarget;
    // Touched only on the history thread.
    PictureHistory::Keeper _keeper;
    // Raised by stop(): each job and result remembers the round it came in.
    std::atomic<quint64> _round{0};
    std::atomic_bool _stopping{false};
};
