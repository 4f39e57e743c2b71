// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What one run of the program gave back. The defaults double as the answer for a process that did
// not start or did not end in time: no test expects -1, so comparing exitCode with 0 or 2 fails on
// them.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `corvalet bulletin ...` without any display, feeding `input` on stdin.
Run runBulletin(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is passed on. A display inherited from the session running the
    // tests would hide that the command needs one.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVALET_BINARY), QStringList{QStringLiteral("bulletin")} + arguments);
    Run run;
    if (!process.waitForStarted())
        return run;
    process.write(input);
    // Tells the program its input has ended, once the bytes above are written. Without it a
    // program reading stdin to the end would wait until the time limit below.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return run;
    // The exit code means nothing after a crash, so a crash is turned into -1 as well.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// A file that cannot be opened and an empty one both come back empty, so a caller for whom that
// matters has to check.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Runs the real binary once or more per test and judges it by exit code, stdout and stderr alone:
// 0 with the text on stdout, or 2 with a message on stderr and nothing on stdout.
class TestBulletinCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fixtures carry dated names, so each row also gives the name the program is told to treat
    // the text as.
    void reformatsFixtures_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("daily report") << "sgarf-2026-11-04.txt"
                                      << "RSGA.txt";
        QTest::newRow("highlights") << "weekly-2026-11-02.txt"
                                    << "WKHF.txt";
        QTest::newRow("plain") << "srs-2015-01-01-archive.txt"
                               << "srs.txt";
    }
    void reformatsFixtures()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, fileName);
        const QString input = QStringLiteral(CORVALET_FIXTURES "/bulletins/") + fixture;
        const QByteArray expected = readBytes(QStringLiteral(CORVALET_TEST_DATA "/expected/") + fixture);
        // A missing expected file reads as empty and would otherwise match a program that printed
        // nothing.
        QVERIFY(!expected.isEmpty());

        const Run fromFile = runBulletin({QStringLiteral("--file-name"), fileName, input});
        QCOMPARE(fromFile.exitCode, 0);
        QCOMPARE(fromFile.err, QByteArray());
        QCOMPARE(fromFile.out, expected);

        // No path this time: the same bytes come in on stdin and must give the same text.
        const Run fromInput = runBulletin({QStringLiteral("--file-name"), fileName}, readBytes(input));
        QCOMPARE(fromInput.exitCode, 0);
        QCOMPARE(fromInput.out, expected);
    }

    // Exactly the text, as UTF-8: no line end added, NUL kept, 0x96 read as ñ and made a hyphen.
    void writesExactUtf8()
    {
        // The lengths are given because a plain C string would end at the NUL. The input is 11
        // characters of ":Product: A" plus three bytes, 14; the output is A, NUL, hyphen and the
        // two UTF-8 bytes of È, 5.
        const Run run = runBulletin({QStringLiteral("--file-name"), QStringLiteral("x.txt")},
                                    QByteArray(":Product: A\0\x96\xE9", 14));
        QCOMPARE(run.exitCode, 0);
        // 0xE9 is \u00C8 in Mac OS Roman.
        QCOMPARE(run.out, QByteArray("A\0-\xC3\x88", 5));

        // Empty input is a valid bulletin, not an error.
        const Run empty = runBulletin({QStringLiteral("--file-name"), QStringLiteral("RSGA.txt")});
        QCOMPARE(empty.exitCode, 0);
        QCOMPARE(empty.out, QByteArray());
    }

    void unreadableFile_data()
    {
        QTest::addColumn<QString>("path"); // in a fresh folder unless absolute
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("missing") << "no such bulletin.txt" << QByteArray("No such file");
        // Read without end, it would fill the memory.
        if (QFileInfo::exists("/dev/zero"))
            QTest::newRow("endless") << "/dev/zero" << QByteArray("larger than 256 MiB");
    }

    void unreadableFile()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, reason);
        QTemporaryDir folder;
        const QString file = QDir::isAbsolutePath(path) ? path : folder.filePath(path);
        const Run run = runBulletin({QStringLiteral("--file-name"), QStringLiteral("RSGA.txt"), file});
        // Nothing may reach stdout on failure, so a reader of the output never takes half a text
        // for a bulletin.
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.contains(file.toUtf8()), run.err.constData());
        QVERIFY2(run.err.contains(reason), run.err.constData());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file name") << QStringList{};
        QTest::newRow("two files") << QStringList{"--file-name", "a.txt", "one", "two"};
        // The file name is given here, so that the unknown option is the one thing wrong.
        QTest::newRow("unknown option") << QStringList{"--file-name", "a.txt", "--frobnicate"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        const Run run = runBulletin(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.startsWith("corvalet bulletin: "));
    }

    void help()
    {
        // Help that was asked for is a success and goes to stdout, unlike the usage errors.
        const Run run = runBulletin({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith("Usage: corvalet bulletin"), run.out.constData());
        QVERIFY(run.out.contains("--file-name <name>"));
        QVERIFY(run.out.contains("RSGA.txt"));
        QVERIFY(run.out.contains("Mac OS Roman"));
    }
};

// Needs no GUI application, so this test too can run without a display.
QTEST_GUILESS_MAIN(TestBulletinCli)
#include "test_bulletincli.moc"
