// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/conditionskeys.h"
#include "conditions/feedseries.h"
#include "conditions/measurementrecord.h"
#include "conditions/measurementrecorder.h"

#include "feeds/swpcfixtures.h"
#include "support/quietdayfeeds.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace Measurements;

namespace {

// Checks the SQLite record of readings and the recorder that writes to it, inside a temporary
// home. Readings come from recorded feed files or are built by hand, go in through
// MeasurementRecord::write() or MeasurementRecorder, and are read back through a
// MeasurementRecord. After using the recorder, a test calls waitForWrites() before it reads the
// file. Times are seconds since the epoch; this one serves as the fixed clock and as the upper
// bound of most reads.
constexpr qint64 kAfternoon = 1793719800; // 2026-11-03T15:30:00Z

// Joins the readings of the quiet day's files series by series, and the flares apart from them.
// Each key of kQuietDay must name a known feed, since the optional is dereferenced directly, and
// each file must parse: std::get throws when the variant holds its other alternative.
FeedReadings quietDayReadings()
{
    FeedReadings all;
    for (auto it = kQuietDay.cbegin(); it != kQuietDay.cend(); ++it) {
        const std::optional<Feeds::Feed> feed = Feeds::feedForFileName(it.key());
        auto read = readingsOfFeed(*feed, swpcFile(it.value()));
        const FeedReadings &readings = std::get<FeedReadings>(read);
        for (Series series : allSeries())
            all.of(series) += readings.of(series);
        all.flares += readings.flares;
    }
    return all;
}

// Makes rows one minute apart, the value rising by one per row: from 0, count 3 and value 400 give
// 400 at 0 s, 401 at 60 s and 402 at 120 s.
QList<Measurement> minutes(qint64 from, int count, double value, const QString &source)
{
    QList<Measurement> rows;
    for (int i = 0; i < count; ++i)
        rows.append({from + i * 60, value + i, source});
    return rows;
}

QStringList damagedFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("measurements.sqlite.damaged-*")}, QDir::Files);
}

} // namespace

class TestMeasurementRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The home has to exist before standardPath() is asked, since the path lies inside it. Qt
        // Test calls init() before each test function and data row, so no record carries over.
        _home = std::make_unique<TemporaryHome>();
        _path = MeasurementRecord::standardPath();
    }
    void cleanup() { _home.reset(); }

    void theRecordLivesInTheUsersDataFolder() { QCOMPARE(_path, _home->path() + "/data/Corvalet/measurements.sqlite"); }

    void aFeedReadTwiceAddsNothing()
    {
        const FeedReadings readings = quietDayReadings();
        MeasurementRecord record(_path);
        QVERIFY2(record.openForWriting(), qPrintable(record.error()));
        QVERIFY(record.write(readings));
        std::array<qsizetype, kSeriesCount> counts{};
        for (Series series : allSeries()) {
            counts[size_t(series)] = record.count(series);
            // A count of zero would let the comparison after the second write hold for a record
            // that stored nothing.
            QVERIFY2(counts[size_t(series)] > 0, qPrintable(seriesName(series)));
        }
        QVERIFY(record.write(readings));
        for (Series series : allSeries())
            QCOMPARE(record.count(series), counts[size_t(series)]);
        QCOMPARE(record.flares(0, kAfternoon).size(), 1);
        // read() is expected to return rising times, whatever order the feed has, so the expected
        // list is sorted first.
        QList<Measurement> speeds = readings.of(Series::Speed);
        std::sort(speeds.begin(), speeds.end(),
                  [](const Measurement &a, const Measurement &b) { return a.time < b.time; });
        QCOMPARE(record.read(Series::Speed, 0, kAfternoon), speeds);
    }

    void aReadingReadAgainReplacesTheStoredOne()
    {
        MeasurementRecord record(_path);
        QVERIFY(record.openForWriting());
        FeedReadings estimated;
        // Both readings have the same time but differ in value and source. That the second alone
        // remains shows that series and time identify a reading, and the source does not.
        estimated.of(Series::Kp) = {{kAfternoon - 1800, 4.33, QStringLiteral("estimated")}};
        QVERIFY(record.write(estimated));
        FeedReadings observed;
        observed.of(Series::Kp) = {{kAfternoon - 1800, 5.0, QStringLiteral("observed")}};
        QVERIFY(record.write(observed));
        QCOMPARE(record.read(Series::Kp, 0, kAfternoon), observed.of(Series::Kp));
    }

    void readingsOlderThanTheKeptDaysGo()
    {
        TestServices services;
        // Two kept days put the cut-off 172800 s before kAfternoon. The readings are 60, 86460,
        // 172860 and 259260 s old, so the first two stay; read() gives the older of them first.
        // The flare of three days ago goes and the hour-old one stays.
        ConditionsKeys::MeasurementDays.write(services.settings(), 2);
        services.clock().setNow(QDateTime::fromSecsSinceEpoch(kAfternoon, QTimeZone::utc()));
        {
            MeasurementRecord record(_path);
            QVERIFY(record.openForWriting());
            FeedReadings readings;
            // One reading a day, the last four days.
            for (int day = 0; day < 4; ++day)
                readings.of(Series::Bz).append({kAfternoon - day * 86400 - 60, -day * 1.0, QStringLiteral("ACE")});
            readings.flares = {{kAfternoon - 3 * 86400, kAfternoon - 3 * 86400 + 600, QStringLiteral("M1.0")},
                               {kAfternoon - 3600, kAfternoon - 3000, QStringLiteral("C2.0")}};
            QVERIFY(record.write(readings));
        }
        MeasurementRecorder recorder(*services, _path);
        recorder.prune();
        recorder.waitForWrites();
        MeasurementRecord reader(_path);
        QCOMPARE(reader.openForReading(), MeasurementRecord::ReadState::Open);
        const QList<Measurement> left = reader.read(Series::Bz, 0, kAfternoon);
        QCOMPARE(left.size(), 2);
        QCOMPARE(left.first().time, kAfternoon - 86400 - 60);
        QCOMPARE(reader.flares(0, kAfternoon).size(), 1);
    }

    void theKeptDaysStayInTheirRange_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("days");
        // Here -1 means that nothing is stored, which gives the default of 90. Stored numbers are
        // held between 1 and 3650.
        QTest::newRow("default") << qint64(-1) << 90;
        QTest::newRow("zero") << qint64(0) << 1;
        QTest::newRow("ten years") << qint64(3650) << 3650;
        QTest::newRow("beyond") << qint64(100000) << 3650;
    }
    void theKeptDaysStayInTheirRange()
    {
        QFETCH(qint64, stored);
        QFETCH(int, days);
        TestServices services;
        if (stored >= 0)
            ConditionsKeys::MeasurementDays.write(services.settings(), stored);
        QCOMPARE(ConditionsKeys::measurementDays(services.settings()), days);
    }

    void aDamagedRecordIsSetAsideAndANewOneBegun()
    {
        QVERIFY(QDir().mkpath(QFileInfo(_path).absolutePath()));
        // The file begins like an SQLite database and goes on with filler, 4111 bytes in all, so
        // opening must fail on its contents and not because it is missing.
        const QByteArray garbage = QByteArray("SQLite format 3") + QByteArray(4096, '\x5a');
        QFile file(_path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(garbage) == garbage.size());
        file.close();

        MeasurementRecord reader(_path);
        // Opening for reading reports the damage but leaves the file in place; setting it aside is
        // left to the recorder.
        QCOMPARE(reader.openForReading(), MeasurementRecord::ReadState::Failed);
        QVERIFY(!reader.error().isEmpty());

        TestServices services;
        MeasurementRecorder recorder(*services, _path);
        QSignalSpy problems(&recorder, &MeasurementRecorder::problem);
        QSignalSpy changes(&recorder, &MeasurementRecorder::recordChanged);
        recorder.recordFeedFile(Feeds::Feed::SolarWind, swpcPath("rtsw_wind_1m.2026-11-03.crafted.json"));
        recorder.recordFeedFile(Feeds::Feed::SolarWind, swpcPath("rtsw_wind_1m.2026-11-03.crafted.json"));
        recorder.waitForWrites();
        // One change for the day's pruning and one for each of the two files. QTRY_COMPARE runs
        // the event loop, so queued signals can arrive before the problems are counted.
        QTRY_COMPARE(changes.size(), 3);
        // Told once, naming the file set aside.
        QCOMPARE(problems.size(), 1);
        const QStringList aside = damagedFiles(QFileInfo(_path).absolutePath());
        QCOMPARE(aside.size(), 1);
        QVERIFY2(problems.first().first().toString().contains(aside.first()),
                 qPrintable(problems.first().first().toString()));
        QFile setAside(QFileInfo(_path).absolutePath() + "/" + aside.first());
        QVERIFY(setAside.open(QIODevice::ReadOnly));
        QCOMPARE(setAside.readAll(), garbage);

        MeasurementRecord fresh(_path);
        QCOMPARE(fresh.openForReading(), MeasurementRecord::ReadState::Open);
        QCOMPARE(fresh.count(Series::Speed), 9);
    }

    // Runs the real program on a damaged record in the temporary home. A normal exit alone would
    // not show that the record was looked at; the set-aside file and the readable new record do.
    void theProgramStartsWithADamagedRecord()
    {
        QVERIFY(QDir().mkpath(QFileInfo(_path).absolutePath()));
        QFile file(_path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(8192, '\x01')) > 0);
        file.close();
        QProcess program;
        program.start(QStringLiteral(CORVALET_BINARY), {QStringLiteral("--quit-after-launch")});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
        QCOMPARE(damagedFiles(QFileInfo(_path).absolutePath()).size(), 1);
        MeasurementRecord fresh(_path);
        QCOMPARE(fresh.openForReading(), MeasurementRecord::ReadState::Open);
    }

    // The writer commits transactions of the same number of rows in two
    // series while a reader reads both from one snapshot: it sees each
    // transaction whole or not at all.
    void aReaderSeesAWholeTransactionOrNone()
    {
        constexpr int kTransactions = 30;
        constexpr int kRows = 400;
        {
            MeasurementRecord record(_path);
            // Makes the file beforehand, so that the reader can open it before the writer thread
            // starts.
            QVERIFY(record.openForWriting());
        }
        // Both flags are set in the writer thread and read in this one, hence atomic. A failed
        // write ends the writer's loop, and writing turns false after it either way, which ends
        // the reader's loop too.
        std::atomic<bool> writing{true};
        std::atomic<bool> writeFailed{false};
        QThread *writer = QThread::create([&] {
            MeasurementRecord record(_path);
            if (!record.openForWriting())
                writeFailed = true;
            for (int t = 0; t < kTransactions && !writeFailed; ++t) {
                FeedReadings readings;
                // Transaction t starts at t * 24000 s and its last row lies 60 s before the next
                // one's first. No row replaces another, so each commit adds exactly 400 rows to
                // both series.
                readings.of(Series::Speed) = minutes(qint64(t) * kRows * 60, kRows, 400, QStringLiteral("DSCOVR"));
                readings.of(Series::Density) = minutes(qint64(t) * kRows * 60, kRows, 5, QStringLiteral("DSCOVR"));
                if (!record.write(readings))
                    writeFailed = true;
            }
            writing = false;
        });
        MeasurementRecord reader(_path);
        QCOMPARE(reader.openForReading(), MeasurementRecord::ReadState::Open);
        writer->start();
        int snapshots = 0;
        QSet<qsizetype> seen;
        while (writing || snapshots == 0) {
            const RecordSnapshot snapshot = reader.snapshot(0, std::numeric_limits<qint64>::max());
            const qsizetype speeds = snapshot.of(Series::Speed).size();
            // Equal sizes show that both series were read from one state; a multiple of 400, 0
            // included, shows that no transaction was seen in part.
            QCOMPARE(snapshot.of(Series::Density).size(), speeds);
            QCOMPARE(speeds % kRows, 0);
            seen.insert(speeds);
            ++snapshots;
        }
        writer->wait();
        delete writer;
        QVERIFY(!writeFailed);
        // The writer has finished by now, so this snapshot must hold all 30 * 400 = 12000 rows.
        QCOMPARE(reader.snapshot(0, std::numeric_limits<qint64>::max()).of(Series::Speed).size(),
                 qsizetype(kTransactions * kRows));
    }

    void onlyTheMeasuringFeedsAreRecorded()
    {
        TestServices services;
        MeasurementRecorder recorder(*services, _path);
        QSignalSpy changes(&recorder, &MeasurementRecorder::recordChanged);
        recorder.recordFeedFile(Feeds::Feed::Aurora, swpcPath("ovation_aurora_latest.json"));
        recorder.recordFeedFile(Feeds::Feed::PlanetaryK,
                                swpcPath("noaa-planetary-k-index.new-object-format.2026-11-03.json"));
        recorder.recordFeedFile(Feeds::Feed::Protons, swpcPath("integral-protons-1-day.2026-11-03.crafted.json"));
        recorder.waitForWrites();
        // The day's pruning, then the protons.
        QTRY_COMPARE(changes.size(), 2);
        MeasurementRecord reader(_path);
        QCOMPARE(reader.openForReading(), MeasurementRecord::ReadState::Open);
        QCOMPARE(reader.count(Series::Protons10MeV), 7);
        // The planetary K file was offered above, yet it is not a source for Series::Kp.
        QCOMPARE(reader.count(Series::Kp), 0);
    }

    void clearingLeavesTheFileAndNoReadings()
    {
        TestServices services;
        {
            MeasurementRecord record(_path);
            QVERIFY(record.openForWriting());
            QVERIFY(record.write(quietDayReadings()));
        }
        MeasurementRecorder recorder(*services, _path);
        recorder.clearRecord();
        recorder.waitForWrites();
        MeasurementRecord reader(_path);
        // The state must be Open, so clearing has to leave a readable record behind, not a missing
        // one.
        QCOMPARE(reader.openForReading(), MeasurementRecord::ReadState::Open);
        for (Series series : allSeries())
            QCOMPARE(reader.count(series), 0);
        QVERIFY(reader.flares(0, kAfternoon).isEmpty());
    }

private:
    std::unique_ptr<TemporaryHome> _home;
    QString _path;
};

QTEST_GUILESS_MAIN(TestMeasurementRecord)
#include "test_measurementrecord.moc"
