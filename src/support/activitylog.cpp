// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/activitylog.h"

#include "platform/services.h"
#include "support/supportkeys.h"
#include "support/uifonts.h"
#include "support/windowframe.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
QTextCharFormat messageFormat()
{
    QTextCharFormat format;
    format.setFont(UiFonts::font(QStringLiteral("Geneva"), 9.0));
    return format;
}

// Errors are red whatever the theme; messages take the palette's text colour,
// so that they read on a dark background as on a light one.
QTextCharFormat errorFormat(const QTextCharFormat &message)
{
    QTextCharFormat format = message;
    format.setForeground(QColor(Qt::red));
    return format;
}
} // namespace

ActivityLog::ActivityLog(const Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window), _services(services), _document(new QTextDocument(this))
{
    setWindowTitle(tr("Activity Log"));
    _document->setUndoRedoEnabled(false);
    resize(520, 300);
    restoreWindowFrame();
}

void ActivityLog::buildWindow()
{
    if (_logField)
        return;
    // The field shows the entries' own document, which must be laid out as plain text.
    _document->setDocumentLayout(new QPlainTextDocumentLayout(_document));
    _logField = new QPlainTextEdit(this);
    _logField->setAccessibleName(tr("Log entries"));
    _logField->setDocument(_document);
    _logField->setReadOnly(true);
    _logField->setUndoRedoEnabled(false);
    _logField->moveCursor(QTextCursor::End);

    auto *clearButton = new QPushButton(tr("&Clear"), this);
    connect(clearButton, &QPushButton::clicked, this, &ActivityLog::clearLog);
    // Closed from the keyboard like the application's other windows.
    auto *closeWindow = new QAction(tr("Close"), this);
    closeWindow->setShortcuts({QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)});
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    addAction(closeWindow);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clearButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_logField);
    layout->addLayout(buttons);
}

void ActivityLog::setVisible(bool visible)
{
    // Made before the window shows, so that its controls show with it.
    if (visible)
        buildWindow();
    QWidget::setVisible(visible);
}

QPlainTextEdit *ActivityLog::logField()
{
    buildWindow();
    return _logField;
}

void ActivityLog::addMessageToLog(const QString &message)
{
    appendEntry(message, EntryKind::Message);
}

void ActivityLog::addErrorToLog(const QString &message)
{
    if (_services.preferences().beepOnErrors())
        beep();
    appendEntry(message, EntryKind::Error);
}

void ActivityLog::beep()
{
    QApplication::beep();
}

const QTextCharFormat &ActivityLog::entryFormat(EntryKind kind)
{
    if (!_messageFormat) {
        _messageFormat = messageFormat();
        _errorFormat = errorFormat(*_messageFormat);
    }
    return kind == EntryKind::Error ? *_errorFormat : *_messageFormat;
}

void ActivityLog::appendEntry(const QString &message, EntryKind kind)
{
    QTextCursor cursor(_document);
    cursor.movePosition(QTextCursor::End);
    // The separator carries no style of its own.
    if (!_document->isEmpty())
        cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
    cursor.insertText(entryText(_services.clock(), message), entryFormat(kind));
    if (!_logField)
        return;

    // Newest entry in view; any selection the user made is given up.
    cursor.movePosition(QTextCursor::End);
    _logField->setTextCursor(cursor);
    if (_logField->isVisible()) {
        _logField->ensureCursorVisible();
        QScrollBar *bar = _logField->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
}

void ActivityLog::clearLog()
{
    _document->clear();
}

void ActivityLog::openLogWindow()
{
    show();
    raise();
    activateWindow();
    update();
}

void ActivityLog::saveWindowFrame()
{
    SupportKeys::ActivityLogFrame.write(_services.settings(), saveGeometry());
}

void ActivityLog::restoreWindowFrame()
{
    const QByteArray frame = SupportKeys::ActivityLogFrame.read(_services.settings());
    if (!::restoreWindowFrame(this, frame)) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

QString ActivityLog::plainText() const
{
    return _document->toPlainText();
}
