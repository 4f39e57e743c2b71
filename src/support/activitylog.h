// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/activitylogsink.h"

#include <QTextCharFormat>

#include <QWidget>
#include <optional>

class QPlainTextEdit;
class QTextDocument;
class Services;

// The activity log window: one styled entry per event, black for messages and
// red for errors, kept in memory only.
//
// The entries live in a document of their own from the start; the window's
// controls are made when it is first shown (or its field first asked for),
// since most runs never open it.
class ActivityLog : public QWidget, public ActivityLogSink
{
    Q_OBJECT

public:
    // `services` (the clock of the entries, the preferences, the store of the
    // frame) must outlive the log.
    explicit ActivityLog(const Services &services, QWidget *parent = nullptr);

    void addMessageToLog(const QString &message) override;
    void addErrorToLog(const QString &message) override;

    void clearLog();
    void openLogWindow();
    // Stores the window frame under "ActivityLogWindow".
    void saveWindowFrame();

    // The window's text field, made when first asked for.
    QPlainTextEdit *logField();
    QString plainText() const;

    void setVisible(bool visible) override;

protected:
    // The system beep; a seam for tests.
    virtual void beep();

private:
    void buildWindow();
    // The entries' looks, made with the first entry: finding the log's font
    // asks fontconfig for a family and for the small system font, which
    // start-up need not wait for.
    enum class EntryKind { Message, Error };
    const QTextCharFormat &entryFormat(EntryKind kind);
    void appendEntry(const QString &message, EntryKind kind);
    void restoreWindowFrame();

    const Services &_services;
    QTextDocument *_document;
    QPlainTextEdit *_logField = nullptr;
    std::optional<QTextCharFormat> _messageFormat;
    std::optional<QTextCharFormat> _errorFormat;
};
