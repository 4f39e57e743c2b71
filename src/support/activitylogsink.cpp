// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/activitylogsink.h"

#include "platform/calendardate.h"
#include "platform/clock.h"

QString ActivityLogSink::timeStamp(const Clock &clock)
{
    return formatCalendarDate(clock.now(), QStringLiteral("%Y/%m/%d %I:%M%p"));
}

QString ActivityLogSink::entryText(const Clock &clock, const QString &message)
{
    // Both places are filled in one pass, so a message that itself contains "%1" or "%2" is kept
    // as it stands.
    return QStringLiteral("[%1] %2").arg(timeStamp(clock), message);
}

void StreamLog::addMessageToLog(const QString &message)
{
    writeLine(_messages, message);
}

void StreamLog::addErrorToLog(const QString &message)
{
    ++_errorCount;
    writeLine(_errors, message);
}

void StreamLog::writeLine(FILE *stream, const QString &message) const
{
    // Encoded before writing, so the size below counts UTF-8 bytes, not characters: "é" counts as
    // two.
    const QByteArray line = entryText(_clock, message).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stream);
    // Flushed per entry, since a stream sent to a file or pipe is usually buffered in blocks and
    // would show entries late.
    std::fflush(stream);
}
