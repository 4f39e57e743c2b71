// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// Tells the user that a command failed and why: a warning box, modal to
// `parent`'s window, that returns at once (the event loop goes on) and
// deletes itself when closed.
QMessageBox *openWarningBox(QWidget *parent, const QString &title, const QString &text,
                            const QString &detail = QString());
