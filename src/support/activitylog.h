#pragma once

#include "support/activitylogsink.h"

#include <QWidget>

class QTextEdit;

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

    QTextEdit *logField() const { return _logField; }
    QString plainText() const;

private:
    void appendEntry(const QString &message, const QColor &colour);
    void restoreWindowFrame();

    QTextEdit *_logField;
};
