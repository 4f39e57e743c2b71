// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/consolelog.h"

Q_LOGGING_CATEGORY(lcConsole, "corvalet")

void consoleLog(const QString &message)
{
    qCWarning(lcConsole).noquote() << message;
}
