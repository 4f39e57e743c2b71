// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/programrun.h"
#include "support/testenvironment.h"

#include <QtTest>

namespace {

// Runs `corvalet <arguments>` without any display, in a private HOME.
ProgramRun runInHome(const QStringList &arguments, const TemporaryHome &home)
{
    ProgramRunOptions options;
    options.environment = environmentInHome(home.path());
    return runProgram(arguments, options);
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
            const ProgramRun run = runInHome({subcommand, QString::fromLatin1(helpArgument)}, home);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.err, QByteArray());
            QVERIFY2(run.out.startsWith(usage), run.out.constData());
            // A description, then the option list, each option on a line of its own.
            const qsizetype list = run.out.indexOf("\n\nOptions:\n  -h, --help ");
            QVERIFY2(list > usage.size(), run.out.constData());
            for (const QByteArray &option : options)
                QVERIFY2(run.out.indexOf("\n  " + option + " ", list) > list, option.constData());
            QVERIFY2(!run.out.contains("help-all"), run.out.constData());
        }
        // Asking for help touches no file.
        QVERIFY(!QFileInfo::exists(home.configFile()));
        QVERIFY(!QFileInfo::exists(home.dataFolder()));
    }

    void helpAllIsAnUnknownOption_data() { help_data(); }
    void helpAllIsAnUnknownOption()
    {
        QFETCH(QString, subcommand);
        const TemporaryHome home;
        const ProgramRun run = runInHome({subcommand, QStringLiteral("--help-all")}, home);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, "corvalet " + subcommand.toUtf8() + ": Unknown option 'help-all'.\n");
    }
};

QTEST_GUILESS_MAIN(TestSubcommandHelp)
#include "test_subcommandhelp.moc"
