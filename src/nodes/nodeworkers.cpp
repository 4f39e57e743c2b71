// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/nodeworkers.h"

#include <QCoreApplication>

namespace {

NodeWorkers *theWorkers = nullptr;

// Called from the application object's destructor, before Qt itself goes.
void takeDownWorkers()
{
    delete theWorkers;
}

} // namespace

NodeWorkers &NodeWorkers::instance()
{
    if (!theWorkers) {
        theWorkers = new NodeWorkers();
        qAddPostRoutine(takeDownWorkers);
    }
    return *theWorkers;
}

NodeWorkers::NodeWorkers() : _bodyTarget(new QObject), _historyTarget(new QObject)
{
    _bodyThread.setObjectName(QStringLiteral("body checks"));
    _historyThread.setObjectName(QStringLiteral("picture history"));
    _bodyTarget->moveToThread(&_bodyThread);
    _historyTarget->moveToThread(&_historyThread);
}

NodeWorkers::~NodeWorkers()
{
    stop(QDeadlineTimer(QDeadlineTimer::Forever));
    // The threads have ended: what lived on them may go from here.
    delete _bodyTarget;
    delete _historyTarget;
    if (theWorkers == this)
        theWorkers = nullptr;
}

void NodeWorkers::startThreads()
{
    if (_bodyThread.isRunning() && _historyThread.isRunning() && !_stopping)
        return;
    // After a stop, a job that outlived its deadline ends first.
    _bodyThread.wait();
    _historyThread.wait();
    _stopping = false;
    _bodyThread.start();
    // Copies may wait: the window's thread and the body checks come first.
    _historyThread.start(QThread::LowPriority);
}

bool NodeWorkers::stop(QDeadlineTimer deadline)
{
    ++_round;
    _stopping = true;
    _bodyThread.quit();
    _historyThread.quit();
    const bool bodiesEnded = _bodyThread.wait(deadline);
    const bool historyEnded = _historyThread.wait(deadline);
    return bodiesEnded && historyEnded;
}

void NodeWorkers::post(QObject *target, std::function<void()> job)
{
    startThreads();
    QMetaObject::invokeMethod(
        target,
        [this, round = _round.load(), job = std::move(job)] {
            if (round == _round)
                job();
        },
        Qt::QueuedConnection);
}

void NodeWorkers::checkBody(QObject *receiver, BodyJob job, std::function<void(BodyKind::Verdict)> done)
{
    readOnBodyWorker<BodyKind::Verdict>(
        receiver,
        [job = std::move(job)] { return BodyKind::verdict(job.path, job.fileType, job.fileName, job.check, job.now); },
        std::move(done));
}

void NodeWorkers::keepEarlierCopy(QObject *receiver, CopyJob job, std::function<void(bool)> done)
{
    post(_historyTarget, [this, round = _round.load(), receiver = QPointer<QObject>(receiver), job = std::move(job),
                          done = std::move(done)] {
        const bool kept = _keeper.keepEarlierCopy(job.destFileName, job.currentPath, job.newBodyPath, job.fetchedAt,
                                                  job.limits, &_stopping);
        deliver(receiver, round, done, kept);
    });
}

void NodeWorkers::clearHistory()
{
    // Waited for, after the copies asked for before it: a quit that follows
    // at once must not find the history still there.
    startThreads();
    QMetaObject::invokeMethod(
        _historyTarget, [this] { _keeper.clearAll(); }, Qt::BlockingQueuedConnection);
}

void NodeWorkers::removeLeftoverTemporaries()
{
    post(_historyTarget, [] { PictureHistory::removeLeftoverTemporaries(); });
}

void NodeWorkers::runOnBodyWorker(std::function<void()> job)
{
    post(_bodyTarget, std::move(job));
}

void NodeWorkers::runOnHistoryWorker(std::function<void()> job)
{
    post(_historyTarget, std::move(job));
}
