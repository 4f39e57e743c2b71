// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/timelapse.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

// One export of a time-lapse (Timelapse::exportFrames) on a thread of its own,
// from its own copy of the frames: what the window shows meanwhile may change
// freely. Progress and the end come back as signals in the object's thread.
// Destroying it stops a running export (after the frame in hand) and waits
// for it, leaving nothing of it behind.
class TimelapseExport : public QObject
{
    Q_OBJECT

public:
    TimelapseExport(QList<Timelapse::Frame> frames, QString out, Timelapse::Options options, QObject *parent = nullptr);
    ~TimelapseExport() override;

    void start();
    // Stops after the frame in hand; finished() then says it was stopped.
    void cancel();
    bool isRunning() const { return _running; }
    QString target() const { return _out; }
    int frameCount() const { return static_cast<int>(_frames.size()); }

Q_SIGNALS:
    void progressed(int done, int total);
    // `stopped`: cancel() ended it, and nothing was written.
    void finished(const Timelapse::Result &result, bool stopped);

private:
    void run();

    const QList<Timelapse::Frame> _frames;
    const QString _out;
    const Timelapse::Options _options;
    std::atomic_bool _stopRequested{false};
    bool _running = false;
    std::unique_ptr<QThread> _thread;
};
