// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

// What a run of the program gave: its exit status (-1 when it did not end by
// itself within the time, or crashed) and what it wrote.
struct ProgramRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The test's own environment without any display, so that a subcommand shows
// that it needs none.
inline QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// The same, with HOME and the XDG folders in `home` (a TemporaryHome's path).
inline QProcessEnvironment environmentInHome(const QString &home)
{
    QProcessEnvironment environment = environmentWithoutDisplay();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    return environment;
}

// How to run it: in which environment, with what on its standard input (which
// is closed after it), and for how long at most.
struct ProgramRunOptions
{
    QProcessEnvironment environment = environmentWithoutDisplay();
    QByteArray input;
    int timeoutMs = 60000;
};

// Runs `program` (by default the one built beside the tests) with `arguments`.
// It waits with the event loop running, so that servers on this thread answer.
inline ProgramRun runProgram(const QStringList &arguments, const ProgramRunOptions &options = {},
                             const QString &program = QStringLiteral(CORVALET_BINARY))
{
    QProcess process;
    process.setProcessEnvironment(options.environment);
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForStarted())
        return run;
    process.write(options.input);
    process.closeWriteChannel();
    if (!finished.wait(options.timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
