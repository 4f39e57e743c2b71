#include "support/activitylog.h"

#include "support/uifonts.h"
#include "platform/preferences.h"
#include "platform/settings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const QString kFrameKey = QStringLiteral("ActivityLogWindow");
}

ActivityLog::ActivityLog(QWidget *parent) : QWidget(parent, Qt::Window), _logField(new QTextEdit(this))
{
    setWindowTitle(tr("Activity Log"));
    _logField->setReadOnly(true);
    _logField->setUndoRedoEnabled(false);

    auto *clearButton = new QPushButton(tr("Clear"), this);
    connect(clearButton, &QPushButton::clicked, this, &ActivityLog::clearLog);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clearButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_logField);
    layout->addLayout(buttons);

    resize(520, 300);
    restoreWindowFrame();
}

void ActivityLog::addMessageToLog(const QString &message)
{
    appendEntry(message, Qt::black);
}

void ActivityLog::addErrorToLog(const QString &message)
{
    if (Preferences::current()->beepOnErrors())
        QApplication::beep();
    appendEntry(message, Qt::red);
}

void ActivityLog::appendEntry(const QString &message, const QColor &colour)
{
    QTextCharFormat entryFormat;
    entryFormat.setFont(UiFonts::font(QStringLiteral("Geneva"), 9.0));
    entryFormat.setForeground(colour);

    QTextDocument *document = _logField->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // The separator carries no style of its own.
    if (!document->isEmpty())
        cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
    cursor.insertText(entryText(message), entryFormat);

    // Newest entry in view; any selection the user made is given up.
    cursor.movePosition(QTextCursor::End);
    _logField->setTextCursor(cursor);
    _logField->ensureCursorVisible();
}

void ActivityLog::clearLog()
{
    _logField->clear();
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
    Settings::standard().setData(kFrameKey, saveGeometry());
}

void ActivityLog::restoreWindowFrame()
{
    const QByteArray frame = Settings::standard().dataForKey(kFrameKey);
    if (frame.isEmpty() || !restoreGeometry(frame)) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

QString ActivityLog::plainText() const
{
    return _logField->toPlainText();
}
