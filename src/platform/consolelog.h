#pragma once

#include <QLoggingCategory>
#include <QString>

// The system console: set-up failures go here (stderr), never to the activity log.
Q_DECLARE_LOGGING_CATEGORY(lcConsole)

void consoleLog(const QString &message);
