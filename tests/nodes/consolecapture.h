// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Collects what goes to the console (the message handler) for the life of the
// object, so that a test can see exactly which set-up complaints were made.
class ConsoleCapture
{
public:
    ConsoleCapture()
    {
        active() = this;
        _previous = qInstallMessageHandler(&ConsoleCapture::handle);
    }
    ~ConsoleCapture()
    {
        qInstallMessageHandler(_previous);
        active() = nullptr;
    }

    const QStringList &lines() const { return _lines; }
    void clear() { _lines.clear(); }

private:
    static ConsoleCapture *&active()
    {
        static ConsoleCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && context.category && qstrcmp(context.category, "corvalet") == 0 && active()) {
            active()->_lines.append(message);
            return;
        }
        if (active() && active()->_previous)
            active()->_previous(type, context, message);
    }

    QtMessageHandler _previous = nullptr;
    QStringList _lines;
};
