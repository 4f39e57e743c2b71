// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/framecache.h"

#include <algorithm>

FrameCache::FrameCache(QObject *parent) : QObject(parent), _worker(std::make_unique<FrameDecodeWorker>())
{
    _worker->moveToThread(&_thread);
    connect(_worker.get(), &FrameDecodeWorker::done, this, &FrameCache::onDecoded, Qt::QueuedConnection);
    _thread.start();
}

FrameCache::~FrameCache()
{
    // The worker goes with the members after this body, so its thread has to have ended by then.
    // wait() lets a decode under way finish first.
    _thread.quit();
    _thread.wait();
}

void FrameCache::setFrames(const QList<Timelapse::Frame> &frames)
{
    _frames = frames;
    // A decode under way is not called back; the raised number makes onDecoded drop its picture.
    // _busy stays set meanwhile, as the worker is still at it.
    ++_generation;
    _decoded.clear();
    _unreadable.clear();
    _current = -1;
}

void FrameCache::setTargetSize(const QSize &size)
{
    if (size == _target)
        return;
    _target = size;
    ++_generation;
    // _unreadable is kept: a frame that failed at one size is not tried again at another.
    _decoded.clear();
    if (_current >= 0)
        request(_current);
}

int FrameCache::capacity() const
{
    // Four bytes a pixel: at 3840x2160 four frames fit in the budget, at 1920x1080 sixteen would,
    // cut to five. The lower bound of one keeps the shown frame even when it alone is over the
    // budget.
    const qint64 frameBytes = std::max<qint64>(1, qint64(_target.width()) * _target.height() * 4);
    return static_cast<int>(std::clamp<qint64>(kMemoryBudget / frameBytes, 1, 1 + 2 * kNeighbours));
}

void FrameCache::request(int index)
{
    if (index < 0 || index >= _frames.size())
        return;
    _current = index;
    dropUnwanted();
    if (_unreadable.contains(index))
        Q_EMIT frameReady(index, QImage());
    else if (_decoded.contains(index))
        Q_EMIT frameReady(index, _decoded.value(index));
    sendNext();
}

// The frame shown, then the next ones and the one before, alternately, as far
// as the capacity goes.
QList<int> FrameCache::wanted() const
{
    QList<int> result;
    if (_current < 0)
        return result;
    result.append(_current);
    // With frame 5 shown and room for five the order is 5, 6, 4, 7, 3; at either end the missing
    // side is passed over.
    for (int step = 1; step <= kNeighbours && result.size() < capacity(); ++step) {
        for (int index : {_current + step, _current - step}) {
            if (index >= 0 && index < _frames.size() && result.size() < capacity())
                result.append(index);
        }
    }
    return result;
}

void FrameCache::dropUnwanted()
{
    const QList<int> keep = wanted();
    for (auto it = _decoded.begin(); it != _decoded.end();) {
        if (keep.contains(it.key()))
            ++it;
        else
            it = _decoded.erase(it);
    }
}

void FrameCache::sendNext()
{
    if (_busy)
        return;
    for (int index : wanted()) {
        if (_decoded.contains(index) || _unreadable.contains(index))
            continue;
        _busy = true;
        // Runs on the worker's thread, so it takes copies and touches no member of the cache.
        QMetaObject::invokeMethod(_worker.get(),
                                  [worker = _worker.get(), generation = _generation, index, path = _frames[index].path,
                                   bound = _target] { worker->decode(generation, index, path, bound); });
        return;
    }
}

void FrameCache::onDecoded(quint64 generation, int index, const QImage &image)
{
    // Cleared for an outdated result too, or sendNext would wait for ever.
    _busy = false;
    if (generation == _generation) {
        // A failure is noted even for a frame no longer wanted. A picture is stored only while
        // wanted, which keeps the count within capacity().
        if (image.isNull())
            _unreadable.insert(index);
        else if (wanted().contains(index))
            _decoded.insert(index, image);
        if (index == _current)
            Q_EMIT frameReady(index, image);
    }
    sendNext();
}

void FrameDecodeWorker::decode(quint64 generation, int index, const QString &path, const QSize &bound)
{
    Q_EMIT done(generation, index, Timelapse::decodeFitted(path, bound));
}
