// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nodes/nodeworkers.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

enum class Worker { Bodies, History };

inline void runOnWorker(Worker worker, std::function<void()> job)
{
    if (worker == Worker::Bodies)
        NodeWorkers::instance().runOnBodyWorker(std::move(job));
    else
        NodeWorkers::instance().runOnHistoryWorker(std::move(job));
}

// Holds one worker up until released (or, should a test fail first, for a
// bounded time), so that a test decides when the jobs given after it run.
class WorkerHold
{
public:
    explicit WorkerHold(Worker worker) : _state(std::make_shared<State>())
    {
        // The job keeps the semaphores alive, whatever becomes of the hold.
        runOnWorker(worker, [state = _state] {
            state->holding.release();
            state->gate.tryAcquire(1, 20000);
        });
    }
    ~WorkerHold() { release(); }
    WorkerHold(const WorkerHold &) = delete;
    WorkerHold &operator=(const WorkerHold &) = delete;

    // Answers once the worker is held.
    bool holding() { return _state->holding.tryAcquire(1, 20000); }
    void release()
    {
        if (!_released)
            _state->gate.release();
        _released = true;
    }

private:
    struct State
    {
        QSemaphore gate;
        QSemaphore holding;
    };
    std::shared_ptr<State> _state;
    bool _released = false;
};

// Answers once every job given to `worker` so far has run and every result it
// sent to this thread has been handed over.
inline bool drainWorker(Worker worker)
{
    auto done = std::make_shared<std::atomic_bool>(false);
    runOnWorker(worker, [done] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [done] { *done = true; }, Qt::QueuedConnection);
    });
    return QTest::qWaitFor([&] { return done->load(); }, 20000);
}
