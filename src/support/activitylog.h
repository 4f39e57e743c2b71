#pragma once

#include "support/activitylogsink.h"

#include <QTextCharFormat>
#include <QWidget>

class QPlainTextEdit;

// The activity log window: one styled entry per event, black for messages and
// red for errors, kept in memory only.
class ActivityLog : public QWidget, public ActivityLogSink
{
    Q_OBJECT

public:
    explicit ActivityLog(QWidget *parent = nullptr);

    void addMessageToLog(const QString &message) override;
    void addErrorToLog(const QString &message) override;

    void clearLog();
    void openLogWindow();
    // Stores the window frame under "ActivityLogWindow".
    void saveWindowFrame();

    QPlainTextEdit *logField() const { return _logField; }
    QString plainText() const;

protected:
    // The system beep; a seam for tests.
    virtual void beep();

private:
    void appendEntry(const QString &message, const QTextCharFormat &entryFormat);
    void restoreWindowFrame();

    QPlainTextEdit *_logField;
    const QTextCharFormat _messageFormat;
    const QTextCharFormat _errorFormat;
};
