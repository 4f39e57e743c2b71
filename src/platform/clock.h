// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <optional>

// The source of "now" handed to whatever needs the time. It runs with the
// system clock unless fixed; tests fix theirs so that nothing depends on when
// they happen to run.
class Clock
{
public:
    // The current moment in the local time zone (or the fixed moment, when set).
    QDateTime now() const;
    // Fixes the clock at a moment; it stays there until advanced or reset.
    void setNow(const QDateTime &moment);
    void advanceSeconds(qint64 seconds);
    // Back to the system clock.
    void reset();
    bool isFixed() const { return _fixedMoment.has_value(); }

private:
    std::optional<QDateTime> _fixedMoment;
};
