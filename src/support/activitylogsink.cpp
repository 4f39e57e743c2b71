#include "support/activitylogsink.h"

#include "platform/calendardate.h"
#include "platform/clock.h"

QString ActivityLogSink::timeStamp()
{
    return formatCalendarDate(Clock::now(), QStringLiteral("%Y/%m/%d %I:%M%p"));
}

QString ActivityLogSink::entryText(const QString &message)
{
    return QStringLiteral("[%1] %2").arg(timeStamp(), message);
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

void StreamLog::writeLine(FILE *stream, const QString &message)
{
    const QByteArray line = entryText(message).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stream);
    std::fflush(stream);
}
