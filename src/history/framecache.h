// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/timelapse.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QThread>

#include <memory>

class FrameDecodeWorker;

// The frames of a time-lapse decoded at the size they are shown, on a thread
// of their own, one at a time: the frame asked for first, then the ones
// beside it. Only those stay decoded, and no more than fit in the memory
// budget, however long the history.
class FrameCache : public QObject
{
    Q_OBJECT

public:
    // Frames kept on either side of the one shown.
    static constexpr int kNeighbours = 2;
    static constexpr qint64 kMemoryBudget = qint64(128) << 20;

    explicit FrameCache(QObject *parent = nullptr);
    ~FrameCache() override;

    // Forgets what was decoded.
    void setFrames(const QList<Timelapse::Frame> &frames);
    const QList<Timelapse::Frame> &frames() const { return _frames; }
    // The size frames are decoded to fit; forgets what was decoded at another.
    void setTargetSize(const QSize &size);
    QSize targetSize() const { return _target; }

    // Asks for frame `index`: frameReady follows, at once when it is decoded
    // already (an unreadable frame too), and its neighbours are decoded next.
    void request(int index);

    bool isDecoded(int index) const { return _decoded.contains(index); }
    // Known not to be readable (tried once).
    bool isUnreadable(int index) const { return _unreadable.contains(index); }
    // How many decoded frames are held: never more than capacity().
    int decodedCount() const { return static_cast<int>(_decoded.size()); }
    int capacity() const;

Q_SIGNALS:
    // Frame `index` as it is shown; null when it cannot be read.
    void frameReady(int index, const QImage &image);

private:
    QList<int> wanted() const;
    void sendNext();
    void onDecoded(quint64 generation, int index, const QImage &image);
    void dropUnwanted();

    QThread _thread;
    std::unique_ptr<FrameDecodeWorker> _worker;
    QList<Timelapse::Frame> _frames;
    QSize _target;
    int _current = -1;
    QHash<int, QImage> _decoded;
    QSet<int> _unreadable;
    // Results of an earlier frame list or size are dropped.
    quint64 _generation = 0;
    bool _busy = false;
};

// The decoding end, living on the cache's thread.
class FrameDecodeWorker : public QObject
{
    Q_OBJECT

public:
    void decode(quint64 generation, int index, const QString &path, const QSize &bound);

Q_SIGNALS:
    void done(quint64 generation, int index, const QImage &image);
};
