#pragma once

#include <QDateTime>

// The one source of "now" for the application. Tests fix it so that nothing
// depends on when they happen to run.
namespace Clock {
// The current moment in the local time zone (or the fixed moment, when set).
QDateTime now();
// Fixes the clock at a moment; it stays there until advanced or reset.
void setNow(const QDateTime &moment);
void advanceSeconds(qint64 seconds);
// Back to the system clock.
void reset();
bool isFixed();
} // namespace Clock
