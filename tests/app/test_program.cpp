#include "support/testenvironment.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

// The program itself, started the way a user or a session manager would.
class TestProgram : public QObject
{
    Q_OBJECT

private:
    static QProcessEnvironment environmentFor(const TemporaryHome &home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
        environment.insert("XDG_CACHE_HOME", home.path() + "/cache");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

    static void verifyEveryPreferenceStored(const TemporaryHome &home)
    {
        QSettings stored(home.configFile(), QSettings::IniFormat);
        for (const char *key : {"lastView", "isOnline", "logErrorsOnly", "beepOnErrors", "downloadMissingData",
                                "timeoutSeconds", "southernHemisphere", "MainWindow", "ActivityLogWindow"})
            QVERIFY2(stored.contains(QLatin1String(key)), key);
    }

private Q_SLOTS:
    void version()
    {
        QProcess program;
        program.start(CORVALET_BINARY, {"--version"});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput(), QByteArray("Corvalet version " CORVALET_VERSION "\n"));
    }

    void help()
    {
        QProcess program;
        program.start(CORVALET_BINARY, {"--help"});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        const QByteArray text = program.readAllStandardOutput();
        QVERIFY2(text.startsWith("Usage: " + QFileInfo(CORVALET_BINARY).fileName().toUtf8() + " [options]"),
                 text.constData());
        for (const char *option : {"--version", "--resource-dir <dir>", "--quit-after-launch"})
            QVERIFY2(text.contains(option), option);
    }

    void quitAfterLaunch()
    {
        TemporaryHome home;
        QProcess program;
        program.setProcessEnvironment(environmentFor(home));
        program.start(CORVALET_BINARY, {"-platform", "offscreen", "--quit-after-launch"});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFileInfo(home.dataFolder()).isDir());
        verifyEveryPreferenceStored(home);
    }

    void quitSignalsRunShutdown_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void quitSignalsRunShutdown()
    {
        QFETCH(int, signal);
        TemporaryHome home;
        QProcess program;
        program.setProcessEnvironment(environmentFor(home));
        program.start(CORVALET_BINARY, {});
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

QTEST_GUILESS_MAIN(TestProgram)
#include "test_program.moc"
