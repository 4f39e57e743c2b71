// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testenvironment.h"

#include <QProcess>
#include <QtTest>

namespace {

// Starts the corvalet binary as a child process and compares its exit code and both output streams
// with fixed text. The rows of help_data feed both tests, each row giving a subcommand, its usage
// line and its options. For each row a test makes a private home, runProgram starts the child in
// it and waits, and the Run it returns is checked.
struct Run
{
    // Stays -1 when the child did not start, ran out of time or crashed. The tests expect 0 or 2,
    // so such a run fails them.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `corvalet <arguments>` without any display, in a private HOME.
Run runProgram(const QStringList &arguments, const TemporaryHome &home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taken out so that a subcommand that needs a display cannot pass merely because the tests run
    // inside a desktop session.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVALET_BINARY), arguments);
    // Gives the child end of file on standard input, so one that reads it ends instead of waiting
    // for the time limit.
    process.closeWriteChannel();
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    // exitCode() is valid after a normal exit only, so a crash is turned into -1 here.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

// The help of the three subcommands in one form: Qt's, with the usage line
// naming the subcommand, and without Qt's --help-all, whose options are a
// display's.
class TestSubcommandHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void help_data()
    {
        QTest::addColumn<QString>("subcommand");
        QTest::addColumn<QByteArray>("usage");
        QTest::addColumn<QByteArrayList>("options");
        QTest::newRow("moon") << "moon" << QByteArray("Usage: corvalet moon [options]\n")
                              << QByteArrayList{"--date <date>", "--dates <file>", "--month <month>", "--southern",
                                                "--json"};
        QTest::newRow("bulletin") << "bulletin" << QByteArray("Usage: corvalet bulletin [options] [FILE]\n")
                                  << QByteArrayList{"--file-name <name>"};
        QTest::newRow("fetch") << "fetch" << QByteArray("Usage: corvalet fetch [options]\n")
                               << QByteArrayList{"--resource-dir <dir>", "--definition <file>"};
        QTest::newRow("timelapse") << "timelapse" << QByteArray("Usage: corvalet timelapse [options]\n")
                                   << QByteArrayList{"--item <DESTFILENAME>", "--out <FILE>", "--width <N>",
                                                     "--fps <N>", "--last <N>"};
        QTest::newRow("now") << "now" << QByteArray("Usage: corvalet now [options]\n")
                             << QByteArrayList{"--resource-dir <dir>", "--fetch", "--json", "--waybar"};
    }
    void help()
    {
        QFETCH(QString, subcommand);
        QFETCH(QByteArray, usage);
        QFETCH(QByteArrayList, options);
        const TemporaryHome home;
        for (const char *helpArgument : {"--help", "-h"}) {
            const Run run = runProgram({subcommand, QString::fromLatin1(helpArgument)}, home);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.err, QByteArray());
            QVERIFY2(run.out.startsWith(usage), run.out.constData());
            // A description, then the option list, each option on a line of its own.
            const qsizetype list = run.out.indexOf("\n\nOptions:\n  -h, --help ");
            // Also fails when the list is missing, as indexOf then gives -1. The usage line of
            // "moon" is 31 characters with its newline, so the list must start at 32 or later,
            // which leaves room for a description.
            QVERIFY2(list > usage.size(), run.out.constData());
            // The search starts at the list, so an option named in the description alone does not
            // count.
            for (const QByteArray &option : options)
                QVERIFY2(run.out.indexOf("\n  " + option + " ", list) > list, option.constData());
            QVERIFY2(!run.out.contains("help-all"), run.out.constData());
        }
        // Asking for help touches no file.
        QVERIFY(!QFileInfo::exists(home.configFile()));
        QVERIFY(!QFileInfo::exists(home.dataFolder()));
    }

    // Reuses the rows for their subcommand; the usage and option columns go unread here.
    void helpAllIsAnUnknownOption_data() { help_data(); }
    void helpAllIsAnUnknownOption()
    {
        QFETCH(QString, subcommand);
        const TemporaryHome home;
        const Run run = runProgram({subcommand, QStringLiteral("--help-all")}, home);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, "corvalet " + subcommand.toUtf8() + ": Unknown option 'help-all'.\n");
    }
};

QTEST_GUILESS_MAIN(TestSubcommandHelp)
#include "test_subcommandhelp.moc"
