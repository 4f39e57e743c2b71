// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/measurementrecord.h"

#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace Measurements;

namespace {

// Runs the `corvalet series` command as a child process and checks its exit code, its CSV output
// and its error text. Each test gets a temporary home, fills or damages the record there if it
// needs one, and then starts the program, which looks for the record in the same home. The exit
// codes tell the outcomes apart: 0 for printed output, 1 for an unreadable record and 2 for
// unusable arguments.
struct Run
{
    // Stays -1 when the program crashes or does not finish in time, so such a run matches none of
    // the expected codes.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// `corvalet series ...` in the test's HOME (its XDG folders come with it).
Run series(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(CORVALET_BINARY), QStringList{QStringLiteral("series")} + arguments);
    process.closeWriteChannel();
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The text needs its trailing Z: without a zone Qt reads an ISO date and time as local.
qint64 utcSeconds(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toSecsSinceEpoch();
}

} // namespace

class TestSeriesCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { _home = std::make_unique<TemporaryHome>(); }
    void cleanup() { _home.reset(); }

    void withoutARecordOnlyTheHeaderAndNoFileMade()
    {
        const Run run = series({QStringLiteral("bz")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("time,value,source\n"));
        QVERIFY(!QFileInfo::exists(MeasurementRecord::standardPath()));
        // Not even the folder may appear, so asking for a series leaves the disk as it was.
        QVERIFY(!QFileInfo::exists(QFileInfo(MeasurementRecord::standardPath()).absolutePath()));
    }

    void printsTheSeriesSince()
    {
        {
            MeasurementRecord record;
            QVERIFY(record.openForWriting());
            FeedReadings readings;
            // The first reading is one minute before the day begins and must be left out. The
            // second lies exactly on the --since time and is printed, so that bound is inclusive.
            readings.of(Series::XrayLong) = {{utcSeconds("2026-11-02T23:59:00Z"), 1.2e-6, "GOES-19"},
                                             {utcSeconds("2026-11-03T00:00:00Z"), 3.7e-7, "GOES-19"},
                                             {utcSeconds("2026-11-03T13:14:00Z"), 1.1e-6, "GOES-18"}};
            readings.of(Series::Bz) = {{utcSeconds("2026-11-03T12:00:00Z"), -4.5, "DSCOVR"}};
            QVERIFY(record.write(readings));
        }
        const QByteArray expected = "time,value,source\n"
                                    "2026-11-03T00:00:00Z,3.7e-07,GOES-19\n"
                                    "2026-11-03T13:14:00Z,1.1e-06,GOES-18\n";
        Run run = series({QStringLiteral("xray-long"), QStringLiteral("--since"), QStringLiteral("2026-11-03")});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(run.out, expected);
        // A bare date means midnight UTC, so this full form gives the same rows. --resource-dir is
        // accepted and does not alter the output.
        run = series({QStringLiteral("xray-long"), QStringLiteral("--since=2026-11-03T00:00:00Z"),
                      QStringLiteral("--resource-dir"), _home->path()});
        QCOMPARE(run.out, expected);
        // Readings of last year are outside the default day.
        run = series({QStringLiteral("bz")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("time,value,source\n"));
    }

    void refusesWhatItCannotUse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no name") << QStringList{};
        QTest::newRow("unknown name") << QStringList{"wind"};
        QTest::newRow("two names") << QStringList{"bz", "bt"};
        QTest::newRow("both") << QStringList{"bz", "--days", "2", "--since", "2026-11-03"};
        QTest::newRow("days zero") << QStringList{"bz", "--days", "0"};
        QTest::newRow("days text") << QStringList{"bz", "--days", "many"};
        // A bare date is accepted, but a date with a time must also name its zone.
        QTest::newRow("since without zone") << QStringList{"bz", "--since", "2026-11-03T12:00:00"};
        QTest::newRow("since not a date") << QStringList{"bz", "--since", "2026-13-40"};
        QTest::newRow("empty resource dir") << QStringList{"bz", "--resource-dir="};
    }
    void refusesWhatItCannotUse()
    {
        QFETCH(QStringList, arguments);
        const Run run = series(arguments);
        // A missing record would give 0, so 2 can come only from the arguments. Nothing goes to
        // standard output, where a script would take it for data.
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.startsWith("corvalet series: "));
    }

    void aDamagedRecordFailsWithTheReason()
    {
        const QString path = MeasurementRecord::standardPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(8192, '\x01')) > 0);
        file.close();
        const Run run = series({QStringLiteral("kp")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("corvalet series: cannot read the measurement record"), run.err.constData());
        // Left for the next writer to set aside.
        QVERIFY(QFileInfo::exists(path));
    }

private:
    std::unique_ptr<TemporaryHome> _home;
};

QTEST_GUILESS_MAIN(TestSeriesCommand)
#include "test_seriescommand.moc"
