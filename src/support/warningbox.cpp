// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/warningbox.h"

#include <QMessageBox>

// Opens a warning box that the parent's top-level window owns and is blocked by; with a null
// parent it has no owner and blocks the whole application.
QMessageBox *openWarningBox(QWidget *parent, const QString &title, const QString &text, const QString &detail)
{
    auto *box =
        new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent ? parent->window() : nullptr);
    box->setInformativeText(detail);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box->open();
    return box;
}
