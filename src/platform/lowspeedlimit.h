// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <deque>

// A transfer's low-speed limit, as curl has one: too slow is fewer than
// `minimumBytes` in any span of `spanMilliseconds` once the transfer has run
// that long. Every byte resets an inactivity time-out, so a server that sends
// one byte a second would otherwise hold a download for as long as it likes.
//
// Pure bookkeeping on times the caller gives (milliseconds on any steady
// clock): the connection records what has arrived and asks at intervals.
class LowSpeedLimit
{
public:
    LowSpeedLimit(qint64 spanMilliseconds, qint64 minimumBytes);

    // The transfer begins at `now`, with nothing received.
    void start(qint64 now);
    // `totalBytes` have arrived by `now` (a running total).
    void record(qint64 now, qint64 totalBytes);
    // The bytes that arrived in the span that ends at `now`; -1 while the
    // transfer has run for less than a span.
    qint64 bytesInSpan(qint64 now) const;
    // Whether fewer than the minimum arrived in the span that ends at `now`.
    bool tooSlow(qint64 now) const;

    // How often the caller should ask: the span is judged in steps of this.
    qint64 checkInterval() const;
    qint64 spanMilliseconds() const { return _span; }
    qint64 minimumBytes() const { return _minimumBytes; }

private:
    struct Sample
    {
        qint64 time;
        qint64 totalBytes;
    };
    qint64 bucketOf(qint64 time) const;

    qint64 _span;
    qint64 _minimumBytes;
    qint64 _start = 0;
    // The running total at moments since the span's start, one per step of
    // checkInterval at most: memory stays small however fast the transfer.
    std::deque<Sample> _samples;
};
