#pragma once

#include <QString>

#include <cstdio>

// Where the downloading views record what their downloads did. The activity log
// window is one implementation; the command line prints to its streams.
class ActivityLogSink
{
public:
    virtual ~ActivityLogSink() = default;

    virtual void addMessageToLog(const QString &message) = 0;
    virtual void addErrorToLog(const QString &message) = 0;

    // The current moment as "%Y/%m/%d %I:%M%p", e.g. 2006/03/07 09:05PM.
    static QString timeStamp();
    // "[time stamp] message".
    static QString entryText(const QString &message);
};

// Prints each entry as one line: messages to one stream, errors to another.
class StreamLog : public ActivityLogSink
{
public:
    StreamLog(FILE *messages = stdout, FILE *errors = stderr) : _messages(messages), _errors(errors) {}

    void addMessageToLog(const QString &message) override;
    void addErrorToLog(const QString &message) override;

    int errorCount() const { return _errorCount; }

private:
    static void writeLine(FILE *stream, const QString &message);

    FILE *_messages;
    FILE *_errors;
    int _errorCount = 0;
};
