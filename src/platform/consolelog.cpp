/*
 * Logs messages as warnings, without added quotes, under one category.
 */
#include "platform/consolelog.h"

Q_LOGGING_CATEGORY(lcConsole, "corvalet")

void consoleLog(const QString &message)
{
    qCWarning(lcConsole).noquote() << message;
}
