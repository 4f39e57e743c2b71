// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lowspeedlimit.h"

#include <algorithm>

namespace {

// The span is judged in this many steps: a transfer that turns slow fails at
// most a step after the slow span is complete.
constexpr qint64 kStepsPerSpan = 16;

} // namespace

LowSpeedLimit::LowSpeedLimit(qint64 spanMilliseconds, qint64 minimumBytes)
    : _span(std::max<qint64>(1, spanMilliseconds)), _minimumBytes(minimumBytes)
{
}

qint64 LowSpeedLimit::checkInterval() const
{
    return std::max<qint64>(1, _span / kStepsPerSpan);
}

qint64 LowSpeedLimit::bucketOf(qint64 time) const
{
    return (time - _start) / checkInterval();
}

void LowSpeedLimit::start(qint64 now)
{
    _start = now;
    _samples.clear();
    _samples.push_back({now, 0});
}

void LowSpeedLimit::record(qint64 now, qint64 totalBytes)
{
    // Within one step only the latest total is kept. Its time moves with it,
    // which can only make the span look faster, never slower.
    if (_samples.size() > 1 && bucketOf(_samples.back().time) == bucketOf(now))
        _samples.back() = {now, totalBytes};
    else
        _samples.push_back({now, totalBytes});
    // The newest sample at or before the span's start is all that is needed
    // from before it.
    while (_samples.size() > 1 && _samples[1].time <= now - _span)
        _samples.pop_front();
}

bool LowSpeedLimit::tooSlow(qint64 now) const
{
    const qint64 arrived = bytesInSpan(now);
    return arrived >= 0 && arrived < _minimumBytes;
}

qint64 LowSpeedLimit::bytesInSpan(qint64 now) const
{
    if (now - _start < _span || _samples.empty())
        return -1;
    const qint64 spanStart = now - _span;
    // The total at the span's start: the newest sample not after it.
    qint64 before = _samples.front().totalBytes;
    for (const Sample &sample : _samples) {
        if (sample.time > spanStart)
            break;
        before = sample.totalBytes;
    }
    return _samples.back().totalBytes - before;
}
