// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

QDateTime Clock::now() const
{
    if (_fixedMoment)
        return _fixedMoment->toLocalTime();
    return QDateTime::currentDateTime();
}

void Clock::setNow(const QDateTime &moment)
{
    _fixedMoment = moment;
}

void Clock::advanceSeconds(qint64 seconds)
{
    // Counts from now(), so on a running clock it also fixes the time: the present moment plus
    // `seconds`, standing still from then on.
    _fixedMoment = now().addSecs(seconds);
}

void Clock::reset()
{
    _fixedMoment.reset();
}
