// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/timelapseexport.h"

#include <QThread>

// Runs one export on a worker thread. start() creates the thread, run() does the work there, and
// progress and the end are posted through the event loop as queued calls. `_stopRequested` is
// atomic because cancel() sets it while the worker reads it.
TimelapseExport::TimelapseExport(QList<Timelapse::Frame> frames, QString out, Timelapse::Options options,
                                 QObject *parent)
    : QObject(parent), _frames(std::move(frames)), _out(std::move(out)), _options(options)
{
}

TimelapseExport::~TimelapseExport()
{
    // Asked to stop before the wait, which would otherwise last the whole export; the worker uses
    // this object's members.
    cancel();
    if (_thread)
        _thread->wait();
}

void TimelapseExport::start()
{
    // `_thread` is never reset, so an object exports once.
    if (_thread)
        return;
    _running = true;
    _thread.reset(QThread::create([this] { run(); }));
    _thread->setObjectName(QStringLiteral("timelapse export"));
    _thread->start(QThread::LowPriority);
}

void TimelapseExport::cancel()
{
    _stopRequested = true;
}

void TimelapseExport::run()
{
    // Only the members set at construction and the stop flag are read here.
    const Timelapse::Result result = Timelapse::exportFrames(_frames, _out, _options, [this](int done, int total) {
        QMetaObject::invokeMethod(
            this, [this, done, total] { Q_EMIT progressed(done, total); }, Qt::QueuedConnection);
        return !_stopRequested;
    });
    // A cancel that comes after the last frame can leave a successful result, which does not count
    // as stopped.
    const bool stopped = !result.ok() && _stopRequested;
    QMetaObject::invokeMethod(
        this,
        [this, result, stopped] {
            _running = false;
            Q_EMIT finished(result, stopped);
        },
        Qt::QueuedConnection);
}
