// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QString>

// The system console: set-up failures go here (stderr), never to the activity log.
Q_DECLARE_LOGGING_CATEGORY(lcConsole)

void consoleLog(const QString &message);
