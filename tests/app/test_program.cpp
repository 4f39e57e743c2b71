// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "localcertificate.h"
#include "scriptedhttpserver.h"
#include "support/testenvironment.h"

#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QtTest>

#include <csignal>

// The program itself, started the way a user or a session manager would.
class TestProgram : public QObject
{
    Q_OBJECT

private:
    // Builds the environment for a program run that keeps its files inside the temporary home.
    // Tests hand the result to setProcessEnvironment before start, since a process that is already
    // running doesn't see later changes.
    static QProcessEnvironment environmentFor(const TemporaryHome &home)
    {
        // Starting from the session's own environment keeps what the binary may need to load, such
        // as library paths. The inserts below then replace the values that would lead it to the
        // real user's files.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        // HOME alone is not enough: the XDG variables take precedence over it, so values inherited
        // from the session would still point to the real configuration and cache.
        environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
        environment.insert("XDG_CACHE_HOME", home.path() + "/cache");
        // The offscreen platform draws into memory, so tests that start the full program need no
        // display server.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

    // Checks that the settings file holds these names, whatever their values. Call it after the
    // program has ended, because the names are looked for as proof that shutdown wrote its
    // settings. A failed check returns from this helper alone: the test is marked as failed, but
    // the caller goes on with its next line.
    static void verifyEveryPreferenceStored(const TemporaryHome &home)
    {
        QSettings stored(home.configFile(), QSettings::IniFormat);
        for (const char *key : {"lastView", "isOnline", "logErrorsOnly", "beepOnErrors", "downloadMissingData",
                                "timeoutSeconds", "southernHemisphere", "MainWindow", "ActivityLogWindow"})
            QVERIFY2(stored.contains(QLatin1String(key)), key);
    }

    // A bulletin file of one item, fetched from `url` into "bulletin.txt".
    static bool writeBulletinDefinition(const QString &path, const QUrl &url, const QByteArray &name)
    {
        // Returns false if the file can't be opened, so callers wrap the call in QVERIFY. The name
        // goes into the XML as it is, twice, so it must hold no markup characters such as & or <.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>Node0</key><dict>"
                   "<key>URL</key><string>" +
                   url.toEncoded() +
                   "</string><key>SourceFileName</key><string></string>"
                   "<key>DestFileName</key><string>bulletin.txt</string><key>NodeName</key><string>" +
                   name + "</string><key>NodeTitle</key><string>" + name +
                   "</string><key>FileType</key><integer>1</integer></dict></dict></plist>\n");
        return file.error() == QFileDevice::NoError;
    }

private Q_SLOTS:
    // The output is compared whole, so an extra line or a missing newline fails too. The expected
    // text is joined at compile time from the version macro.
    void version()
    {
        QProcess program;
        program.start(CORVALET_BINARY, {"--version"});
        // waitForFinished also returns false when the binary could not be started, so this one
        // check covers a failed start as well as a run longer than 30 seconds.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput(), QByteArray("Corvalet version " CORVALET_VERSION "\n"));
    }

    // Answered before a display is looked for: --help-all too, which lists
    // the same options (Qt's own need an application object).
    void help_data()
    {
        // Qt Test runs the function of the same name without "_data" once for each row, and the
        // row's name shows up in the failure message.
        QTest::addColumn<QString>("option");
        QTest::newRow("--help") << "--help";
        QTest::newRow("-h") << "-h";
        QTest::newRow("--help-all") << "--help-all";
    }

    void help()
    {
        QFETCH(QString, option);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM has to go as well as the two display variables: a test machine that sets
        // it to offscreen would let an application object start, and the test would pass without
        // showing that no display is needed.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        program.setProcessEnvironment(environment);
        program.start(CORVALET_BINARY, {option});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        const QByteArray text = program.readAllStandardOutput();
        // The name in the usage line is taken from the binary's file name, so a binary at
        // build/corvalet must print "Usage: corvalet [options]" first.
        QVERIFY2(text.startsWith("Usage: " + QFileInfo(CORVALET_BINARY).fileName().toUtf8() + " [options]"),
                 text.constData());
        // The loop variable hides the fetched option of the same name; here it runs over texts
        // that the help must contain.
        for (const char *option : {"--version", "--resource-dir <dir>", "--hidden", "--quit-after-launch"})
            QVERIFY2(text.contains(option), option);
    }

    // Qt's own options go to Qt: "-stylesheet" holds an "h" but is no -h.
    void quitAfterLaunch_data()
    {
        // Holds the arguments meant for Qt. "%HOME" stands for the temporary folder, which does
        // not exist until the test function runs.
        QTest::addColumn<QStringList>("qtOptions");
        QTest::newRow("none") << QStringList();
        QTest::newRow("-stylesheet") << QStringList{"-stylesheet", "%HOME/look.qss"};
        // An option with a separate value: both arguments have to be accepted, not just the first.
        QTest::newRow("-style") << QStringList{"-style", "Fusion"};
        QTest::newRow("-reverse") << QStringList{"-reverse"};
    }

    void quitAfterLaunch()
    {
        QFETCH(QStringList, qtOptions);
        TemporaryHome home;
        // The style sheet is written for every row, though only the "-stylesheet" row names it.
        QFile sheet(home.path() + QStringLiteral("/look.qss"));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("QWidget { color: #202020; }\n");
        // Closing flushes the text to disk before the program gets to read it.
        sheet.close();
        // Replaces the text inside each argument: "%HOME/look.qss" becomes the home path followed
        // by "/look.qss", and arguments without "%HOME" stay as they are.
        qtOptions.replaceInStrings(QStringLiteral("%HOME"), home.path());
        QProcess program;
        program.setProcessEnvironment(environmentFor(home));
        // The Qt options stand before "--quit-after-launch", so the program must still find its
        // own option after them. If it did not, it would keep running and the wait below would
        // time out.
        program.start(CORVALET_BINARY, QStringList{"-platform", "offscreen"} + qtOptions + QStringList{"--quit-after-launch"});
        QVERIFY(program.waitForFinished(30000));
        // The exit status is checked before the code, because the exit code means something only
        // when the process did not crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QByteArray output = program.readAllStandardOutput();
        // Exit code 0 can't tell the two cases apart, since the help ends with 0 too. The usage
        // text would show that "-stylesheet" was taken for "-h".
        QVERIFY2(!output.contains("Usage:"), output.constData());
        // The data folder shows that start-up was reached, and the stored preferences show that
        // shutdown ran.
        QVERIFY(QFileInfo(home.dataFolder()).isDir());
        verifyEveryPreferenceStored(home);
    }

    // The start at login: hidden in the panel, it starts and shuts down as
    // ever, with the panel icon or without.
    void hiddenStart_data()
    {
        QTest::addColumn<QByteArray>("settings");
        // Each row is the raw text of a settings file, with the flag in its stored form of 1 or 0.
        QTest::newRow("panel icon on") << QByteArray("[General]\nshowInPanel=1\n");
        QTest::newRow("panel icon off") << QByteArray("[General]\nshowInPanel=0\n");
    }

    void hiddenStart()
    {
        QFETCH(QByteArray, settings);
        TemporaryHome home;
        // Opening a file for writing does not create its folders, so the configuration folder is
        // made first. The file has to be complete before the program starts and reads it.
        QDir().mkpath(QFileInfo(home.configFile()).absolutePath());
        QFile file(home.configFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
        file.close();
        QProcess program;
        program.setProcessEnvironment(environmentFor(home));
        program.start(CORVALET_BINARY, {"-platform", "offscreen", "--hidden", "--quit-after-launch"});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        verifyEveryPreferenceStored(home);
    }

    // Started where no window can be shown: one line that says what to run instead.
    void noDisplay_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("platform");
        // An empty text means that the variable is left unset, not set to nothing.
        QTest::newRow("no DISPLAY") << QString() << QString();
        // Forces the X11 platform with a display number on which no server is expected, so a
        // display is named but connecting to it fails.
        QTest::newRow("unreachable X display") << ":7345"
                                               << "xcb";
    }

    void noDisplay()
    {
        QFETCH(QString, display);
        QFETCH(QString, platform);
        TemporaryHome home;
        QProcessEnvironment environment = environmentFor(home);
        // This must come after environmentFor, which sets the offscreen platform: with that left
        // in place the program would start normally. The row's own values are put in afterwards.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        if (!platform.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platform);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(CORVALET_BINARY, {});
        QVERIFY(program.waitForFinished(30000));
        // When Qt itself finds no usable platform it aborts, which counts as a crash. A normal
        // exit with code 1 therefore shows that the program noticed the lack of a display and
        // ended by itself.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        // One newline, and that at the very end, means exactly one line. "a\nb" would pass the
        // count but fail the check after it.
        QCOMPARE(error.count(QLatin1Char('\n')), 1);
        QVERIFY2(error.endsWith(QLatin1Char('\n')), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("display")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("corvalet moon")) && error.contains(QStringLiteral("corvalet fetch")),
                 qPrintable(error));
        // Nothing was started: no settings, no data folder.
        QVERIFY(!QFileInfo::exists(home.configFile()));
        QVERIFY(!QFileInfo::exists(home.dataFolder()));
    }

    // A second launch hands over to the running program and leaves it alone.
    void secondLaunchHandsOver()
    {
        TemporaryHome home;
        QProcess first;
        first.setProcessEnvironment(environmentFor(home));
        first.start(CORVALET_BINARY, {});
        QVERIFY(first.waitForStarted(30000));
        // The folder shows that the first program is well into its start-up. Without this wait the
        // two launches would race, and either could end up as the running one.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(home.dataFolder()).isDir(), 30000);

        QProcess second;
        // Both launches need the same home, because the lock file lies beside the settings file:
        // with a home of its own the second would find nothing running.
        second.setProcessEnvironment(environmentFor(home));
        second.start(CORVALET_BINARY, {});
        QVERIFY(second.waitForFinished(30000));
        // Handing over counts as success, so the message on standard error is what tells this from
        // a full run.
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().contains("already running"));
        QCOMPARE(first.state(), QProcess::Running);

        // Nor does the command line write the running program's files.
        QProcess fetch;
        fetch.setProcessEnvironment(environmentFor(home));
        fetch.start(CORVALET_BINARY, {"fetch"});
        QVERIFY(fetch.waitForFinished(30000));
        // Refusing to fetch has a code of its own, apart from the 1 that other failures in these
        // tests end with.
        QCOMPARE(fetch.exitCode(), 3);
        QVERIFY(fetch.readAllStandardError().contains("Corvalet is running"));
        // The folder exists by now but must hold no files. The filter leaves out subfolders and
        // names that start with a dot.
        QCOMPARE(QDir(home.dataFolder()).entryList(QDir::Files), QStringList());

        ::kill(pid_t(first.processId()), SIGTERM);
        // The wait comes before the settings are checked, as they are looked for as the result of
        // shutdown.
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        verifyEveryPreferenceStored(home);

        // With the first gone, the next launch is the program again.
        QProcess third;
        third.setProcessEnvironment(environmentFor(home));
        third.start(CORVALET_BINARY, {"--quit-after-launch"});
        QVERIFY(third.waitForFinished(30000));
        QCOMPARE(third.exitCode(), 0);
        // A handed-over launch would also end with 0, so the missing message is what shows that
        // the third launch really ran.
        QVERIFY(!third.readAllStandardError().contains("already running"));
    }

    // A lock left by a program that died does not keep the next one out.
    void staleLockIsTakenOver()
    {
        TemporaryHome home;
        // The lock is expected in the folder of the settings file, which is made here because the
        // program has not run yet.
        const QString lockPath = QFileInfo(home.configFile()).absolutePath() + "/corvalet.lock";
        QDir().mkpath(QFileInfo(lockPath).absolutePath());
        {
            // A process id that is not running, written in QLockFile's format.
            QProcess gone;
            // A short-lived process supplies an id that was real a moment ago. Waiting for it to
            // finish also reaps it, so that the id no longer belongs to any process.
            gone.start("true");
            QVERIFY(gone.waitForStarted(30000));
            // The id has to be read before the wait for the end, as QProcess gives 0 once the
            // process is gone.
            const qint64 pid = gone.processId();
            QVERIFY(pid > 0);
            QVERIFY(gone.waitForFinished(30000));
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            // One line each for the process id, the program's name and the host: id 4321 on host
            // "box" gives "4321", "corvalet" and "box". The host must be this machine, because
            // QLockFile can judge a process id only where it was issued.
            lock.write(QByteArray::number(pid) + "\ncorvalet\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        QProcess program;
        program.setProcessEnvironment(environmentFor(home));
        program.start(CORVALET_BINARY, {"--quit-after-launch"});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        // Exit code 0 alone could also mean a hand-over to a program thought to be running; the
        // stored preferences show a full start and shutdown.
        verifyEveryPreferenceStored(home);
    }

    // TLS trusts the system's certificate authorities only: a server with a
    // certificate of its own is refused, and the log says why.
    void untrustedCertificateIsLoggedWithItsReason()
    {
        TemporaryHome home;
        const LocalCertificate tls = makeLocalCertificate(home.path());
        // A skip reason ends the test as skipped, while an error in making the certificate fails
        // it.
        if (!tls.skipReason.isEmpty())
            QSKIP(qPrintable(tls.skipReason));
        QVERIFY2(tls.error.isEmpty(), qPrintable(tls.error));
        ScriptedHttpServer server;
        QVERIFY(server.listenTls(tls.certificate, tls.key));
        // The route exists and would answer, so if the download fails it is not for want of a
        // file.
        server.route("/bulletin.txt", ScriptedHttpServer::Script::ok("never read"));

        const QString definition = home.path() + "/DataTls.plist";
        QVERIFY(writeBulletinDefinition(definition, server.url("/bulletin.txt"), "Secure"));

        QProcess program;
        program.setProcessEnvironment(environmentFor(home));
        program.start(CORVALET_BINARY, {"fetch", "--definition", definition});
        // The server answers on this thread: wait with the event loop running.
        QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 30000);
        // Both streams are joined, so the test does not depend on which one carries the log.
        const QString log = QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
        QVERIFY2(log.contains(QStringLiteral("Download of \"Secure\" Failed")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("self-signed")), qPrintable(log));
        // Nothing but the log: no complaint of Qt's as the program ends.
        QVERIFY2(!log.contains(QStringLiteral("QObject::")), qPrintable(log));
        QVERIFY(!QFileInfo::exists(home.dataFolder() + "/bulletin.txt"));
    }

    // An answer that cannot reach standard output (a full disk here) is a
    // failure said on standard error, not a silent success.
    void unwritableOutputFails_data()
    {
        // The first argument of each row is the subcommand, which the expected message below
        // repeats.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("moon") << QStringList{"moon", "--date", "2000-01-01 00:00"};
        QTest::newRow("moon month, JSON") << QStringList{"moon", "--month", "2000-01", "--json"};
        QTest::newRow("bulletin") << QStringList{"bulletin", "--file-name", "RSGA.txt", "%HOME/bulletin.txt"};
        // Every download works; only the log of them is lost.
        QTest::newRow("fetch") << QStringList{"fetch", "--definition", "%HOME/DataOne.plist"};
    }

    void unwritableOutputFails()
    {
        QFETCH(QStringList, arguments);
        // Linux offers /dev/full, a device on which every write fails as if the disk were full.
        // Where it is missing the test is skipped.
        if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
            QSKIP("no /dev/full here");
        TemporaryHome home;
        ScriptedHttpServer server;
        QVERIFY(server.listen());
        // The server and the local bulletin are set up for every row, though just one row uses
        // each. With a working answer, the lost output is the one thing left to fail in the fetch.
        server.route("/bulletin.txt", ScriptedHttpServer::Script::ok(":Product: Test\n"));
        QVERIFY(writeBulletinDefinition(home.path() + "/DataOne.plist", server.url("/bulletin.txt"), "One"));
        QFile bulletin(home.path() + "/bulletin.txt");
        QVERIFY(bulletin.open(QIODevice::WriteOnly));
        bulletin.write(":Product: Test\n");
        bulletin.close();
        arguments.replaceInStrings("%HOME", home.path());

        QProcess program;
        program.setProcessEnvironment(environmentFor(home));
        // Only standard output goes to the full device, and it must be set before start. Standard
        // error stays a pipe, so the message can still be read.
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        program.start(CORVALET_BINARY, arguments);
        // A blocking waitForFinished would stop this thread, on which the server has to answer the
        // fetch row; the polling keeps the event loop running.
        QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 30000);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 1, qPrintable(errors));
        // For the two moon rows this looks for "corvalet moon: cannot write to standard output".
        QVERIFY2(errors.contains(QStringLiteral("corvalet %1: cannot write to standard output").arg(arguments[0])),
                 qPrintable(errors));
        // "Failed" is the word the log uses for a download that went wrong, so its absence shows
        // that the exit code comes from the output alone.
        QVERIFY2(!errors.contains(QStringLiteral("Failed")), qPrintable(errors));
    }

    void quitSignalsRunShutdown_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    // Left to their default action, these signals would kill the process and QProcess would report
    // a crash. A normal exit with code 0 and the preferences on disk show that the signal led to
    // an orderly shutdown.
    void quitSignalsRunShutdown()
    {
        QFETCH(int, signal);
        TemporaryHome home;
        QProcess program;
        program.setProcessEnvironment(environmentFor(home));
        program.start(CORVALET_BINARY, {});
        // This says only that the process exists. A signal sent right now could arrive before the
        // program is ready to handle it, hence the wait for the data folder.
        QVERIFY(program.waitForStarted(30000));
        // The data folder is made during start-up, after the handlers are in place.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(home.dataFolder()).isDir(), 30000);
        ::kill(pid_t(program.processId()), signal);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        verifyEveryPreferenceStored(home);
    }
};

// The test makes no windows itself, so a core application is enough. It still supplies the event
// loop that the scripted server needs.
QTEST_GUILESS_MAIN(TestProgram)
#include "test_program.moc"
