// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/failedstatus.h"

#include "nodes/freshness.h"
#include "nodes/node.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace {

// A menu text as the menu shows it, without its mnemonic marks.
QString menuText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text).remove(QLatin1Char('&'));
}

} // namespace

QString activityLogMenuPath()
{
    // The View menu's entry and its shortcut, as the main window makes them.
    return QCoreApplication::translate("FailedStatus", "%1 > %2 (%3)")
        .arg(menuText("&View"), menuText("Activity &Log"),
             QKeySequence(Qt::CTRL | Qt::Key_L).toString(QKeySequence::NativeText));
}

QString failedStatusToolTip(const Node &node)
{
    QStringList lines{node.longStatus()};
    if (!node.lastFailureReason().isEmpty())
        lines.append(QCoreApplication::translate("FailedStatus", "Why: %1").arg(node.lastFailureReason()));
    lines.append(failedAttemptText(node));
    lines.append(QCoreApplication::translate("FailedStatus", "The details are in %1.").arg(activityLogMenuPath()));
    return lines.join(QLatin1Char('\n'));
}
