// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdio>

class Clock;

// Where the downloading views record what their downloads did. The activity log
// window is one implementation; the command line prints to its streams.
class ActivityLogSink
{
public:
    virtual ~ActivityLogSink() = default;

    virtual void addMessageToLog(const QString &message) = 0;
    virtual void addErrorToLog(const QString &message) = 0;

    // The clock's moment as "%Y/%m/%d %I:%M%p", e.g. 2006/03/07 09:05PM.
    static QString timeStamp(const Clock &clock);
    // "[time stamp] message".
    static QString entryText(const Clock &clock, const QString &message);
};

// Prints each entry as one line: messages to one stream, errors to another.
class StreamLog : public ActivityLogSink
{
public:
    // Entries are stamped with `clock`'s time; it must outlive the log.
    explicit StreamLog(const Clock &clock, FILE *messages = stdout, FILE *errors = stderr)
        : _clock(clock), _messages(messages), _errors(errors)
    {
    }

    void addMessageToLog(const QString &message) override;
    void addErrorToLog(const QString &message) override;

    int errorCount() const { return _errorCount; }

private:
    void writeLine(FILE *stream, const QString &message) const;

    const Clock &_clock;
    FILE *_messages;
    FILE *_errors;
    int _errorCount = 0;
};
