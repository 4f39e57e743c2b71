// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/aurorahere.h"
#include "notifications/eventengine.h"
#include "notifications/notificationkeys.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "support/testenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace Notifications;

namespace {

// Crafted feed values; each given value is `ageMinutes` old when read.
struct Readings
{
    // The 3-hour Kp. conditionsOf() puts a calm bin of 1.0 three hours before it, so a storm made
    // from it begins with this bin. Left unset, the conditions have no 3-hour values at all.
    std::optional<double> kp;
    // The estimate from the 1-minute feed. If both kinds of Kp are given, the higher one names the
    // storm: 4.0 here and 6.33 there give "estimated Kp 6.33".
    std::optional<double> kpEstimate;
    // The levels on NOAA's scales, 0 meaning none. They are plain ints, not optionals, because
    // conditionsOf() passes the scales on in every case, also when all three are 0.
    int g = 0;
    int s = 0;
    int r = 0;
    // X-ray flux in watts per square metre: 5e-5 is an M5.0 flare and 1e-3 an X10.
    std::optional<double> flux;
    // Signed, in nanotesla: negative values point south, and those are the ones that can begin an
    // event.
    std::optional<double> bz;
    std::optional<double> speed;
    // One age for all the values. Tests raise it to make readings stale, and the limit differs by
    // feed: 11 minutes is too old for the Kp estimate, while a 3-hour Kp still counts after 5
    // hours.
    int ageMinutes = 1;
};

// Turns the readings into the records the feeds would give, all dated `ageMinutes` before `now`.
// What is unset stays absent from the conditions, which the engine must tell apart from a value of
// zero.
Feeds::Conditions conditionsOf(const Readings &readings, const QDateTime &now)
{
    const QDateTime time = now.addSecs(-60 * qint64(readings.ageMinutes));
    Feeds::Conditions conditions;
    if (readings.kp)
        conditions.planetaryK = QList<Feeds::KpValue>{{time.addSecs(-3 * 3600), 1.0}, {time, *readings.kp}};
    if (readings.kpEstimate)
        conditions.kpEstimate = Feeds::KpEstimate{time, *readings.kpEstimate};
    Feeds::Scales scales;
    scales.time = time;
    scales.g = readings.g;
    scales.s = readings.s;
    scales.r = readings.r;
    conditions.scales = scales;
    if (readings.flux)
        conditions.xray = Feeds::XRay{time, *readings.flux, Feeds::flareClassForFlux(*readings.flux)};
    // This gives the newest value only, without the rows for the minutes before it. A test of how
    // long Bz has been south has to build its own field, as bzCountsTheFeedsMinutes does.
    if (readings.bz)
        conditions.magneticField = Feeds::MagneticField{time, 12.0, *readings.bz};
    if (readings.speed)
        conditions.solarWind = Feeds::SolarWind{time, *readings.speed, 5.0, 1e5};
    return conditions;
}

// Text that is no ISO date gives an invalid QDateTime and no error, so a slip in a test's date
// shows only in the comparisons that use it.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// The fields are filled by position: code, serial number, issue time, headline. The engine tells
// messages apart by the first three and reads the scale from the last.
Feeds::NoaaMessage message(const char *code, const char *serial, const QDateTime &issued, const char *headline)
{
    return {QString::fromLatin1(code), QString::fromLatin1(serial), issued, QString::fromLatin1(headline)};
}

// Keeps the order of the notices, so comparing the result with a list of titles checks the order
// too.
QStringList titles(const QList<Notice> &notices)
{
    QStringList result;
    for (const Notice &notice : notices)
        result.append(notice.title);
    return result;
}

// The evening the tests share. init() sets the clock one minute past it, while many tests pass it
// straight to the engine as the present moment.
const QDateTime kEvening = utc("2026-11-03T18:00:00Z");

// The point is latitude first, then longitude. It lies far enough north that November has both
// deep night and a short day, and the aurora tests need both.
const Place kTromso{QStringLiteral("Troms\u00f8"), {69.65, 18.96}};

// An aurora grid `ageMinutes` old at `now` with `percent` all around the
// place (none yet when negative), and a 1-minute Kp `kpAgeMinutes` old (none
// when negative).
Feeds::Conditions auroraConditions(const QDateTime &now, int percent, int ageMinutes, double kp, int kpAgeMinutes)
{
    Feeds::Conditions conditions;
    // A negative age leaves the Kp out altogether, which is not the same as a stale one. In
    // auroraLifeCycle the Kp of 0 is therefore never seen.
    if (kpAgeMinutes >= 0)
        conditions.kpEstimate = Feeds::KpEstimate{now.addSecs(-60 * qint64(kpAgeMinutes)), kp};
    if (ageMinutes < 0)
        return conditions;
    // Set only when there is a grid, after the early return above. This lets the engine tell "not
    // downloaded yet" from "downloaded but stale"; only the second may fall back on an estimate
    // from Kp.
    conditions.status[size_t(Feeds::Feed::Aurora)].tried = true;
    Feeds::AuroraGrid grid;
    grid.observationTime = now.addSecs(-60 * qint64(ageMinutes));
    // The forecast is for half an hour after the observation. A grid 10 minutes old at 20:00 was
    // observed at 19:50 and is for 20:20, the time the expected texts name.
    grid.forecastTime = grid.observationTime.addSecs(30 * 60);
    // The grid is one flat list, longitude by longitude, with the latitudes of each from -90 up.
    // Latitude 70 at longitude 19 is thus entry 19 * kLatitudes + 160.
    grid.probability.fill(0, Feeds::AuroraGrid::kLongitudes * Feeds::AuroraGrid::kLatitudes);
    // The block from 15 to 23 degrees east and 66 to 74 degrees north surrounds the place at
    // 18.96, 69.65 on all sides. The chance there comes out as `percent` whether the nearest point
    // is taken or the points around it are blended.
    for (int longitude = 15; longitude <= 23; ++longitude) {
        for (int latitude = 66; latitude <= 74; ++latitude)
            grid.probability[longitude * Feeds::AuroraGrid::kLatitudes + latitude + 90] = quint8(percent);
    }
    grid.points = grid.probability.size();
    conditions.aurora = grid;
    return conditions;
}

} // namespace

Q_DECLARE_METATYPE(Readings)
Q_DECLARE_METATYPE(Feeds::NoaaMessage)

// The events from crafted feed values, under a clock of the test's own.
class TestEventEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The texts' times are local: every test runs in UTC unless it says otherwise.
    void initTestCase() { _utc = std::make_unique<TimeZoneScope>("UTC"); }
    // Ends the UTC zone once the last test has run.
    void cleanupTestCase() { _utc.reset(); }
    // Runs before every test and every data row. Tests move the clock on, so without this a row's
    // result would depend on those before it.
    void init() { _clock.setNow(kEvening.addSecs(60)); }

    // Each row is one set of readings given to a new engine, with the title, category and urgency
    // of each notice that must come of it. Rows on either side of a threshold stand next to each
    // other.
    void firstReadings_data()
    {
        QTest::addColumn<Readings>("readings");
        QTest::addColumn<QStringList>("expectedTitles");
        QTest::addColumn<QStringList>("expectedCategories");
        QTest::addColumn<QList<int>>("expectedUrgencies");

        // Fixes the argument types, so the rows can pass braced lists, which the streaming
        // operators of QTest::newRow could not take.
        const auto row = [](const char *name, Readings readings, QStringList titles, QStringList categories,
                            QList<int> urgencies) {
            QTest::newRow(name) << readings << titles << categories << urgencies;
        };
        const QStringList none;
        // Each row builds its readings in a lambda called on the spot. It names the fields that
        // matter, and the rest keep their defaults. Here every feed has a value and each is below
        // its threshold.
        row("quiet",
            [] {
                Readings v;
                v.kp = 2.33;
                v.kpEstimate = 2.0;
                v.flux = 1e-6;
                v.bz = -2;
                v.speed = 400;
                return v;
            }(),
            none, none, {});
        // Kp moves in thirds, so 4.67 is the last step below the default threshold of 5.00. The
        // next row has the threshold itself, which counts.
        row("kp just below",
            [] {
                Readings v;
                v.kp = 4.67;
                return v;
            }(),
            none, none, {});
        row("kp at threshold",
            [] {
                Readings v;
                v.kp = 5.0;
                return v;
            }(),
            {"Geomagnetic storm G1 (Kp 5.00)"}, {"x-corvalet.geomagnetic"}, {1});
        // The estimate wins because it is the higher of the two, and the title says that it is an
        // estimate. The row after this one has the two the other way round, and the word is gone.
        row("estimate above the 3-hour kp",
            [] {
                Readings v;
                v.kp = 4.0;
                v.kpEstimate = 6.33;
                return v;
            }(),
            {"Geomagnetic storm G2 (estimated Kp 6.33)"}, {"x-corvalet.geomagnetic"}, {1});
        row("3-hour kp above the estimate",
            [] {
                Readings v;
                v.kp = 7.0;
                v.kpEstimate = 5.0;
                return v;
            }(),
            {"Geomagnetic storm G3 (Kp 7.00)"}, {"x-corvalet.geomagnetic"}, {1});
        // G4 is where a storm turns critical, urgency 2. The G3 storm in the row above still has
        // 1.
        row("severe storm is critical",
            [] {
                Readings v;
                v.kp = 8.0;
                return v;
            }(),
            {"Geomagnetic storm G4 (Kp 8.00)"}, {"x-corvalet.geomagnetic"}, {2});
        // With no Kp from either feed, the level from the scales is enough for a storm, and the
        // title shows the level where the Kp would stand.
        row("scales alone",
            [] {
                Readings v;
                v.g = 2;
                return v;
            }(),
            {"Geomagnetic storm G2 (G2)"}, {"x-corvalet.geomagnetic"}, {1});
        // The estimate's feed renews every 5 minutes: 11 minutes is stale.
        row("stale estimate",
            [] {
                Readings v;
                v.kpEstimate = 7.0;
                v.ageMinutes = 11;
                return v;
            }(),
            none, none, {});
        // 361 minutes, one more than twice the three hours between two values. The next row is 300
        // minutes old and still counts.
        row("stale 3-hour kp",
            [] {
                Readings v;
                v.kp = 7.0;
                v.ageMinutes = 6 * 60 + 1;
                return v;
            }(),
            none, none, {});
        row("3-hour kp within twice its rate",
            [] {
                Readings v;
                v.kp = 6.0;
                v.ageMinutes = 5 * 60;
                return v;
            }(),
            {"Geomagnetic storm G2 (Kp 6.00)"}, {"x-corvalet.geomagnetic"}, {1});
        row("flare below M5",
            [] {
                Readings v;
                v.flux = 4.9e-5;
                return v;
            }(),
            none, none, {});
        // The threshold itself counts: 5e-5 is exactly M5.0, which is R2. The row above stops just
        // short of it at 4.9e-5.
        row("flare M5",
            [] {
                Readings v;
                v.flux = 5e-5;
                return v;
            }(),
            {"Solar flare M5.0 (R2)"}, {"x-corvalet.flare"}, {1});
        row("flare X10 is critical",
            [] {
                Readings v;
                v.flux = 1e-3;
                return v;
            }(),
            {"Solar flare X10.0 (R4)"}, {"x-corvalet.flare"}, {2});
        row("R level alone",
            [] {
                Readings v;
                v.r = 3;
                return v;
            }(),
            {"Solar flare: radio blackout R3"}, {"x-corvalet.flare"}, {1});
        // The default flare threshold is M5, which corresponds to R2, so R1 from the scales is not
        // enough.
        row("R1 is below the default",
            [] {
                Readings v;
                v.r = 1;
                return v;
            }(),
            none, none, {});
        row("radiation S1",
            [] {
                Readings v;
                v.s = 1;
                return v;
            }(),
            {"Solar radiation storm S1"}, {"x-corvalet.radiation"}, {1});
        // Radiation turns critical at S3, one level earlier than storms and flares, which need G4
        // and R4.
        row("radiation S3 is critical",
            [] {
                Readings v;
                v.s = 3;
                return v;
            }(),
            {"Solar radiation storm S3"}, {"x-corvalet.radiation"}, {2});
        // Each of the three levels would give a notice if it were fresh. At 121 minutes old none
        // of them may.
        row("stale scales",
            [] {
                Readings v;
                v.g = 3;
                v.s = 3;
                v.r = 3;
                v.ageMinutes = 121;
                return v;
            }(),
            none, none, {});
        // One below the default of 600 km/s.
        row("slow wind",
            [] {
                Readings v;
                v.speed = 599;
                return v;
            }(),
            none, none, {});
        row("fast wind",
            [] {
                Readings v;
                v.speed = 650;
                return v;
            }(),
            {"Fast solar wind (650 km/s)"}, {"x-corvalet.solarwind"}, {1});
        // Six values give four notices. Kp 6.0 and G2 describe the same storm and make one event.
        // The notices come in the order storm, flare, radiation, wind, and the comparison of the
        // lists depends on it.
        row("storm of every kind",
            [] {
                Readings v;
                v.kp = 6.0;
                v.g = 2;
                v.s = 1;
                v.flux = 2e-4;
                v.speed = 700;
                return v;
            }(),
            {"Geomagnetic storm G2 (Kp 6.00)", "Solar flare X2.0 (R3)", "Solar radiation storm S1",
             "Fast solar wind (700 km/s)"},
            {"x-corvalet.geomagnetic", "x-corvalet.flare", "x-corvalet.radiation", "x-corvalet.solarwind"},
            {1, 1, 1, 1});
    }

    void firstReadings()
    {
        QFETCH(Readings, readings);
        QFETCH(QStringList, expectedTitles);
        QFETCH(QStringList, expectedCategories);
        QFETCH(QList<int>, expectedUrgencies);
        // Made without arguments, so the default thresholds apply and the rows above are also a
        // check of these.
        EventEngine engine;
        const QList<Notice> notices = engine.update(conditionsOf(readings, _clock.now()), _clock.now());
        QCOMPARE(titles(notices), expectedTitles);
        QStringList categories;
        QList<int> urgencies;
        for (const Notice &notice : notices) {
            categories.append(notice.category);
            urgencies.append(notice.urgency);
            // The first notice of an event is never an update, as there is nothing yet that it
            // could replace.
            QVERIFY(!notice.isUpdate);
        }
        QCOMPARE(categories, expectedCategories);
        QCOMPARE(urgencies, expectedUrgencies);
        // The same values again give nothing more.
        QVERIFY(engine.update(conditionsOf(readings, _clock.now()), _clock.now()).isEmpty());
    }

    // Times in a notification are the user's own (Oslo: 18:00 UTC is 19:00),
    // as notifications have no tooltip to give UTC in.
    void geomagneticTextsAndView()
    {
        // Takes the place of the suite's UTC for this test alone. The reading is 0 minutes old, so
        // its time is exactly 18:00 UTC, and the body must say 19:00.
        TimeZoneScope zone("Europe/Oslo");
        EventEngine engine;
        const QList<Notice> notices = engine.update(conditionsOf(
                                                        [] {
                                                            Readings v;
                                                            v.kpEstimate = 6.33;
                                                            v.ageMinutes = 0;
                                                            return v;
                                                        }(),
                                                        kEvening),
                                                    kEvening);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].body,
                 QStringLiteral("Estimated Kp reached 6.33 at 19:00; aurora may be seen down to about 55 "
                                "degrees geomagnetic latitude"));
        QCOMPARE(notices[0].view, View::KpGraph);
        QCOMPARE(notices[0].kind, EventKind::Geomagnetic);
    }

    // One event from begin to end: a rise replaces the notice, falling back a
    // level says nothing, and three hours below end it.
    void eventLifeCycle()
    {
        EventEngine engine;
        // Gives the engine one estimate, then moves the clock on by 30 minutes, so calls in a row
        // stand for readings half an hour apart. The notices returned belong to the moment before
        // the move.
        const auto step = [&](double kp) {
            const QList<Notice> notices = engine.update(conditionsOf(
                                                            [kp] {
                                                                Readings v;
                                                                v.kpEstimate = kp;
                                                                return v;
                                                            }(),
                                                            _clock.now()),
                                                        _clock.now());
            _clock.advanceSeconds(30 * 60);
            return notices;
        };
        const QList<Notice> begun = step(6.0);
        QCOMPARE(titles(begun), QStringList{"Geomagnetic storm G2 (estimated Kp 6.00)"});
        const QList<Notice> risen = step(7.33);
        QCOMPARE(titles(risen), QStringList{"Geomagnetic storm G3 (estimated Kp 7.33)"});
        // A rise keeps the key and sets isUpdate. The key is what lets the notifier put G3 in the
        // place of G2 and not beside it.
        QVERIFY(risen[0].isUpdate);
        QCOMPARE(risen[0].key, begun[0].key);
        // Both values are at storm level but below the peak of 7.33, so they keep the event going
        // without a word.
        QVERIFY(step(6.0).isEmpty());
        QVERIFY(step(7.0).isEmpty());
        // Below for two and a half hours: still the same event.
        for (int i = 0; i < 5; ++i)
            QVERIFY(step(3.0).isEmpty());
        QCOMPARE(engine.recentEvents().size(), 1);
        QVERIFY(engine.recentEvents()[0].isOngoing());
        // After two and a half hours below, this single value at the level takes up the old event,
        // and the three hours are counted from here anew. Five more steps are again not enough,
        // and only the sixth ends it.
        QVERIFY(step(6.0).isEmpty());
        for (int i = 0; i < 5; ++i)
            QVERIFY(step(3.0).isEmpty());
        QVERIFY(engine.recentEvents()[0].isOngoing());
        QVERIFY(step(3.0).isEmpty());
        const Event ended = engine.recentEvents()[0];
        QVERIFY(!ended.isOngoing());
        // Level and peak are the highest the event reached, not the last: later values of 6.0 and
        // 7.0 did not lower G3 or 7.33.
        QCOMPARE(ended.level, 3);
        QCOMPARE(ended.peak, 7.33);
        QCOMPARE(ended.peakText, QStringLiteral("estimated Kp 7.33"));
        // Once over, a new storm is a new event with a notice of its own.
        const QList<Notice> again = step(5.33);
        QCOMPARE(titles(again), QStringList{"Geomagnetic storm G1 (estimated Kp 5.33)"});
        QVERIFY(!again[0].isUpdate);
        // The key must differ although kind and category are the same. Otherwise the new storm
        // would replace the notification of the one that is over.
        QVERIFY(again[0].key != begun[0].key);
        QCOMPARE(engine.recentEvents().size(), 2);
    }

    // Stale values neither begin an event nor keep one going.
    void staleValuesKeepNothingGoing()
    {
        // The event begins with a fresh 700 km/s. All later readings carry one and the same time,
        // as from a feed that has stopped renewing.
        EventEngine engine;
        QCOMPARE(engine
                     .update(conditionsOf(
                                 [] {
                                     Readings v;
                                     v.speed = 700;
                                     return v;
                                 }(),
                                 _clock.now()),
                             _clock.now())
                     .size(),
                 1);
        const QDateTime readAt = _clock.now();
        // Seven steps of 30 minutes make three and a half hours, enough to pass the three after
        // which an event ends.
        for (int i = 0; i < 7; ++i) {
            _clock.advanceSeconds(30 * 60);
            Readings old;
            old.speed = 900;
            // The age grows with the clock, 30 minutes, then 60, up to 210, so the reading stays
            // dated at `readAt`. Its 900 km/s is stale from the first step on, and the peak stays
            // at 700.
            old.ageMinutes = int(readAt.secsTo(_clock.now()) / 60);
            QVERIFY(engine.update(conditionsOf(old, _clock.now()), _clock.now()).isEmpty());
        }
        QVERIFY(!engine.recentEvents()[0].isOngoing());
        QCOMPARE(engine.recentEvents()[0].peak, 700.0);
    }

    // Bz is counted in the feed's own minutes: a copy that already holds
    // them notifies at once, and a gap or null of more than 5 minutes, or a
    // minute north of the threshold, starts the count again. Each value is
    // one minute; NaN is a row with null, infinity a minute with no row.
    void bzCountsTheFeedsMinutes_data()
    {
        QTest::addColumn<QList<double>>("minuteValues");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<int>("expectedBeganMinutesAgo");

        // NaN and infinity cannot occur as real readings, so they serve as marks in a plain list
        // of numbers. The test turns the first into a row without a value and the second into no
        // row.
        const double null = qQNaN();
        const double missing = qInf();
        const auto times = [](int count, double value) { return QList<double>(count, value); };
        // The count goes by time between rows: 46 values one minute apart span 45 minutes. In the
        // same way 15 values span 14 and are too few for the default of 15 minutes, while 16 just
        // reach it.
        QTest::newRow("45 minutes already south") << times(46, -15.4) << "Bz south (\u221215.4 nT)" << 45;
        QTest::newRow("south for 14 minutes") << times(15, -12.0) << "" << 0;
        QTest::newRow("south for 15 minutes") << times(16, -12.0) << "Bz south (\u221212.0 nT)" << 15;
        QTest::newRow("at the threshold counts") << times(16, -10.0) << "Bz south (\u221210.0 nT)" << 15;
        // -9.9 is just north of the threshold of -10. Only the 14 values after it count, and they
        // span 13 minutes, though 34 of the 35 values are south.
        QTest::newRow("a minute north breaks") << times(20, -15.0) + times(1, -9.9) + times(14, -15.0) << "" << 0;
        // The strongest value lies in the middle of the run and is the one in the title, with its
        // minus sign. The 17 values span 16 minutes.
        QTest::newRow("the peak keeps its sign")
            << times(8, -12.0) + times(1, -22.4) + times(8, -12.0) << "Bz south (\u221222.4 nT)" << 16;
        // The five empty minutes are bridged, so the run goes back to the first of the 25 values,
        // 24 minutes ago. With six, in the next two rows, only the last 10 values are left, a span
        // of 9 minutes.
        QTest::newRow("nulls of 5 minutes count on")
            << times(10, -15.0) + times(5, null) + times(10, -15.0) << "Bz south (\u221215.0 nT)" << 24;
        QTest::newRow("nulls of 6 minutes break") << times(10, -15.0) + times(6, null) + times(10, -15.0) << "" << 0;
        QTest::newRow("6 minutes without rows break")
            << times(10, -15.0) + times(6, missing) + times(10, -15.0) << "" << 0;
        // Thirty minutes south do not help if the newest value is north: what counts is the run
        // that reaches up to now.
        QTest::newRow("north now") << times(30, -15.0) + times(1, 2.0) << "" << 0;
    }

    void bzCountsTheFeedsMinutes()
    {
        QFETCH(QList<double>, minuteValues);
        QFETCH(QString, expectedTitle);
        QFETCH(int, expectedBeganMinutesAgo);
        const QDateTime newest = kEvening;
        Feeds::MagneticField field;
        for (qsizetype minute = 0; minute < minuteValues.size(); ++minute) {
            const double value = minuteValues[minute];
            // Leaves a hole in the times without moving the other rows, since each row's time
            // comes from its index and not from the row before.
            if (qIsInf(value))
                continue;
            // The last value falls on `newest` and the others a minute apart before it. With 46
            // values the first is at 18:00 less 45 minutes, 17:15.
            const QDateTime time = newest.addSecs(-60 * (minuteValues.size() - 1 - minute));
            field.bzRows.append({time, qIsNaN(value) ? std::nullopt : std::optional<double>(value)});
        }
        // The field's own time and value are those of its last row. This needs at least one row,
        // so a list of nothing but missing minutes cannot be used here.
        field.time = field.bzRows.constLast().time;
        field.bz = field.bzRows.constLast().value;
        field.bt = 20.0;
        Feeds::Conditions conditions;
        conditions.magneticField = field;
        EventEngine engine;
        // Read half a minute after the last row, which keeps the newest value fresh.
        const QList<Notice> notices = engine.update(conditions, newest.addSecs(30));
        QCOMPARE(titles(notices), expectedTitle.isEmpty() ? QStringList() : QStringList{expectedTitle});
        if (notices.isEmpty())
            return;
        QCOMPARE(notices[0].kind, EventKind::BzSouth);
        QCOMPARE(notices[0].category, QStringLiteral("x-corvalet.solarwind"));
        // The event begins with the first row of the run, although the engine saw all the rows in
        // one update and only then knew of it.
        QCOMPARE(engine.recentEvents()[0].began, newest.addSecs(-60 * qint64(expectedBeganMinutesAgo)));
        QVERIFY(notices[0].body.startsWith(QStringLiteral("Bz reached \u2212")));
    }

    // An event's start is the first row of the run that reached its level
    // (for the 3-hour Kp, the bin's start), its peak the highest row, its
    // end the last row at the level: the feed's times, not the moment the
    // engine saw them. Values are `stepMinutes` apart, the last one newest.
    void eventsAreDatedByTheirRows_data()
    {
        // The indexes count from 0 in `values`. The Kp kinds share one event kind, so the test
        // tells the 3-hour values from the estimate by the step of 180 minutes.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("stepMinutes");
        QTest::addColumn<int>("beganIndex");
        QTest::addColumn<int>("peakIndex");
        // 5.1e-5 at index 2 is the first value above M5 and 5.2e-5 at index 3 the highest. With
        // steps of 6 minutes and the last at 18:00, the flare begins at 17:48 and peaks at 17:54.
        QTest::newRow("flare") << int(EventKind::Flare) << QList<double>{1e-6, 2e-6, 5.1e-5, 5.2e-5, 5.05e-5} << 6 << 2
                               << 3;
        // Steps of three hours: 5.33 is two steps before 18:00, so the storm begins at 12:00, and
        // the peak of 6.0 belongs to 15:00.
        QTest::newRow("3-hour Kp") << int(EventKind::Geomagnetic) << QList<double>{3.0, 5.33, 6.0, 5.67} << 180 << 1
                                   << 2;
        QTest::newRow("Kp estimate") << int(EventKind::Geomagnetic) << QList<double>{4.0, 5.0, 6.33, 5.67, 5.33} << 1
                                     << 1 << 2;
        QTest::newRow("wind") << int(EventKind::FastWind) << QList<double>{550, 610, 720, 690} << 1 << 1 << 2;
    }

    void eventsAreDatedByTheirRows()
    {
        QFETCH(int, kind);
        QFETCH(QList<double>, values);
        QFETCH(int, stepMinutes);
        QFETCH(int, beganIndex);
        QFETCH(int, peakIndex);
        // Puts the series into the feed that fits the kind, oldest row first. Where the record has
        // a newest reading beside its rows, that is the last value of the series, so the two
        // agree.
        const auto conditionsAt = [&](const QDateTime &newest, const QList<double> &series) {
            QList<Feeds::TimedValue> rows;
            for (qsizetype i = 0; i < series.size(); ++i)
                rows.append({newest.addSecs(-60 * stepMinutes * (series.size() - 1 - i)), series[i]});
            Feeds::Conditions conditions;
            const double last = series.constLast();
            if (EventKind(kind) == EventKind::Flare) {
                conditions.xray = Feeds::XRay{newest, last, Feeds::flareClassForFlux(last), rows};
            } else if (EventKind(kind) == EventKind::FastWind) {
                conditions.solarWind = Feeds::SolarWind{newest, last, 5.0, 1e5, rows};
            } else if (stepMinutes == 180) {
                // The 3-hour feed has bins in place of rows, so the series is copied into them.
                // The values are always set here, which makes the dereference below sound.
                QList<Feeds::KpValue> bins;
                for (const Feeds::TimedValue &row : rows)
                    bins.append({row.time, *row.value});
                conditions.planetaryK = bins;
            } else {
                conditions.kpEstimate = Feeds::KpEstimate{newest, last, rows};
            }
            return conditions;
        };
        // The inverse of the dating in conditionsAt(): it gives the time of the row at `index` and
        // must use the same step and the same newest time.
        const auto timeOf = [&](const QDateTime &newest, int index) {
            return newest.addSecs(-60 * stepMinutes * (values.size() - 1 - index));
        };
        EventEngine engine;
        const QDateTime newest = kEvening;
        // A single update sees the whole series, so begin and peak can only have come from the
        // rows.
        QCOMPARE(engine.update(conditionsAt(newest, values), newest.addSecs(60)).size(), 1);
        const Event begun = engine.recentEvents()[0];
        QCOMPARE(begun.began, timeOf(newest, beganIndex));
        QCOMPARE(begun.peakTime, timeOf(newest, peakIndex));
        // Below from the next row on, and three hours later it is over: it
        // ended with its last row at the level.
        const QList<double> calm{values.constFirst()};
        // The first value of each series is below its threshold, so from 18:30 to 22:00 each
        // update is a calm one. The event ends on the way, and its end is dated back to 18:00, the
        // last row at the level.
        QDateTime later = newest.addSecs(30 * 60);
        for (; later <= newest.addSecs(4 * 3600); later = later.addSecs(30 * 60))
            engine.update(conditionsAt(later, calm), later.addSecs(60));
        QVERIFY(!engine.recentEvents()[0].isOngoing());
        QCOMPARE(engine.recentEvents()[0].ended, newest);
    }

    // A flare begun by NOAA's scales is titled by its R level until an X-ray
    // reading or a latest-flare record at least as new names its class; the
    // class then comes in place of the first notice.
    void flareIsNamedOnlyByNewerReadings_data()
    {
        // The first column renews the X-ray reading, the second the record of the latest flare.
        // With neither, the title keeps the R level and no second notice comes.
        QTest::addColumn<bool>("renewXRays");
        QTest::addColumn<bool>("renewRecord");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("renewed X-rays") << true << false << "Solar flare M5.2 (R2)";
        QTest::newRow("renewed latest flare") << false << true << "Solar flare M6.1 (R2)";
        QTest::newRow("nothing newer") << false << false << "";
    }

    void flareIsNamedOnlyByNewerReadings()
    {
        QFETCH(bool, renewXRays);
        QFETCH(bool, renewRecord);
        QFETCH(QString, expectedName);
        const QDateTime scalesTime = kEvening;
        // One minute older than the scales. The B3.2 in these two records is from before the
        // blackout was reported and so must not name the flare.
        const QDateTime oldCopy = scalesTime.addSecs(-60);
        Feeds::Conditions storm;
        Feeds::Scales scales;
        scales.time = scalesTime;
        scales.r = 2;
        storm.scales = scales;
        storm.xray = Feeds::XRay{oldCopy, 3.2e-7, QStringLiteral("B3.2"), {{oldCopy, 3.2e-7}}};
        storm.flare =
            Feeds::Flare{oldCopy, QStringLiteral("B3.2"), QStringLiteral("B3.2"), oldCopy, oldCopy, QDateTime()};
        EventEngine engine;
        const QList<Notice> first = engine.update(storm, scalesTime.addSecs(5));
        QCOMPARE(titles(first), QStringList{"Solar flare: radio blackout R2"});
        QVERIFY(!first[0].body.contains(QStringLiteral("B3.2")));

        // One minute newer than the scales. The X-ray rows still hold the old value as well, but
        // 5.2e-5, M5.2, is now the newest.
        const QDateTime renewed = scalesTime.addSecs(60);
        if (renewXRays)
            storm.xray = Feeds::XRay{renewed, 5.2e-5, QStringLiteral("M5.2"), {{oldCopy, 3.2e-7}, {renewed, 5.2e-5}}};
        if (renewRecord)
            storm.flare = Feeds::Flare{renewed, QStringLiteral("M6.1"),  QStringLiteral("M6.1"),
                                       renewed, scalesTime.addSecs(-30), QDateTime()};
        const QList<Notice> second = engine.update(storm, renewed.addSecs(5));
        // Without newer data the event stays as it was: no second notice, and its title still
        // names only the R level.
        if (expectedName.isEmpty()) {
            QVERIFY(second.isEmpty());
            QCOMPARE(eventTitle(engine.recentEvents()[0]), QStringLiteral("Solar flare: radio blackout R2"));
            return;
        }
        QCOMPARE(titles(second), QStringList{expectedName});
        // M5.2 and M6.1 are both R2, the level already shown, so this update comes from the new
        // name and not from a rise.
        QVERIFY(second[0].isUpdate);
        QCOMPARE(second[0].key, first[0].key);
        // Once named, the flare is not told again when the same data is read a minute later.
        QVERIFY(engine.update(storm, renewed.addSecs(65)).isEmpty());
    }

    // One rule for a critical notification: G4, R4 and S3 and above, for the
    // events and NOAA's messages alike.
    void urgency_data()
    {
        // Each row describes one occurrence twice, as a reading and as the headline of a NOAA
        // message, and both must give the same urgency.
        QTest::addColumn<Readings>("readings");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<int>("urgency");
        const auto readings = [](double flux) {
            Readings v;
            v.flux = flux;
            return v;
        };
        // X1 is R3 and X10 is R4, so these two rows stand on either side of the critical limit. S2
        // and S3 below do the same with 100 and 1000 pfu.
        QTest::newRow("R3 flare") << readings(1e-4) << "ALERT: X-ray Flux exceeded X1" << 1;
        QTest::newRow("R4 flare") << readings(1e-3) << "ALERT: X-ray Flux exceeded X10" << 2;
        Readings s2;
        s2.s = 2;
        QTest::newRow("S2") << s2 << "ALERT: Proton Event 10MeV Integral Flux exceeded 100pfu" << 1;
        Readings s3;
        s3.s = 3;
        QTest::newRow("S3") << s3 << "ALERT: Proton Event 10MeV Integral Flux exceeded 1000pfu" << 2;
        Readings g4;
        g4.kp = 8.0;
        // K-index 8 is G4, the first critical storm level.
        QTest::newRow("G4") << g4 << "ALERT: Geomagnetic K-index of 8" << 2;
    }

    void urgency()
    {
        QFETCH(Readings, readings);
        QFETCH(QString, headline);
        QFETCH(int, urgency);
        Feeds::Conditions conditions = conditionsOf(readings, kEvening);
        conditions.alerts =
            QList<Feeds::NoaaMessage>{{QStringLiteral("ALTX"), QStringLiteral("1"), kEvening, headline}};
        EventEngine engine;
        const QList<Notice> notices = engine.update(conditions, kEvening);
        // The event's notice comes first and the message's second. The two are told separately
        // although they are about the same thing.
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices[0].urgency, urgency);
        QCOMPARE(notices[1].kind, EventKind::NoaaMessage);
        QCOMPARE(notices[1].urgency, urgency);
    }

    void bzAndWindAreTwoEvents()
    {
        EventEngine engine([] {
            Thresholds v;
            // conditionsOf() gives a single Bz value with no minutes before it. With 0 minutes
            // asked for, that one reading is enough to begin the event.
            v.bzMinutes = 0;
            return v;
        }());
        const QList<Notice> notices = engine.update(conditionsOf(
                                                        [] {
                                                            Readings v;
                                                            v.bz = -20;
                                                            v.speed = 800;
                                                            return v;
                                                        }(),
                                                        kEvening),
                                                    kEvening);
        QCOMPARE(titles(notices), (QStringList{"Bz south (\u221220.0 nT)", "Fast solar wind (800 km/s)"}));
        // Both kinds share a category, so the category cannot serve to tell notifications apart.
        // Only the key does, and with equal keys the wind would replace the Bz notice.
        QCOMPARE(notices[0].category, notices[1].category);
        QVERIFY(notices[0].key != notices[1].key);
    }

    // The switches decide first: `noaaScaled` lets through messages that reach a scale level,
    // `noaaAll` the others too. An expected urgency of 0 stands for no notice.
    void messages_data()
    {
        QTest::addColumn<bool>("noaaScaled");
        QTest::addColumn<bool>("noaaAll");
        QTest::addColumn<Feeds::NoaaMessage>("alert");
        QTest::addColumn<int>("expectedUrgency");

        const QDateTime recent = kEvening.addSecs(-3600);
        // Six hours and one minute before the engine looks. Its row has both switches on, so only
        // the age can hold the message back.
        const QDateTime old = kEvening.addSecs(-6 * 3600 - 60);
        const Feeds::NoaaMessage k5 = message("ALTK05", "2060", recent, "ALERT: Geomagnetic K-index of 5");
        const Feeds::NoaaMessage watch =
            message("WATA20", "1134", recent, "WATCH: Geomagnetic Storm Category G1 Predicted");
        const Feeds::NoaaMessage electrons =
            message("ALTEF3", "3765", recent, "CONTINUED ALERT: Electron 2MeV Integral Flux exceeded 1,000pfu");
        // K-index 4 is on the way to the G scale but below G1, which begins at 5. It is treated
        // like a message without a level.
        const Feeds::NoaaMessage k4 = message("WARK04", "5446", recent, "WARNING: Geomagnetic K-index of 4 expected");
        const Feeds::NoaaMessage k8 = message("ALTK08", "77", recent, "ALERT: Geomagnetic K-index of 8");
        QTest::newRow("scaled alert") << true << false << k5 << 1;
        QTest::newRow("watch") << true << false << watch << 1;
        QTest::newRow("severe alert is critical") << true << false << k8 << 2;
        QTest::newRow("below the levels") << true << false << k4 << 0;
        QTest::newRow("no scale") << true << false << electrons << 0;
        QTest::newRow("no scale, all messages") << false << true << electrons << 1;
        QTest::newRow("scaled messages off") << false << false << k5 << 0;
        QTest::newRow("older than six hours")
            << true << true << message("ALTK05", "2059", old, "ALERT: K-index of 5") << 0;
    }

    void messages()
    {
        QFETCH(bool, noaaScaled);
        QFETCH(bool, noaaAll);
        QFETCH(Feeds::NoaaMessage, alert);
        QFETCH(int, expectedUrgency);
        // The lambda builds the thresholds from this row's two switches, and all other settings
        // keep their defaults.
        EventEngine engine([&] {
            Thresholds v;
            v.noaaScaled = noaaScaled;
            v.noaaAll = noaaAll;
            return v;
        }());
        Feeds::Conditions conditions;
        conditions.alerts = QList<Feeds::NoaaMessage>{alert};
        const QList<Notice> notices = engine.update(conditions, kEvening);
        QCOMPARE(notices.size(), expectedUrgency > 0 ? 1 : 0);
        if (expectedUrgency > 0) {
            QCOMPARE(notices[0].title, alert.headline);
            QCOMPARE(notices[0].category, QStringLiteral("x-corvalet.noaa"));
            QCOMPARE(notices[0].view, View::Bulletins);
            QCOMPARE(notices[0].urgency, expectedUrgency);
        }
        // Ten minutes later the same message is known and stays silent. For the rows without a
        // notice this checks that none comes late.
        QVERIFY(engine.update(conditions, kEvening.addSecs(600)).isEmpty());
    }

    // Code, serial number and issue time tell messages apart.
    void messagesAreKnownByCodeSerialAndTime()
    {
        // One message is told, then three more are added that each differ from it in one part: the
        // serial number, the issue time, the code. All three must count as new, while the first,
        // still in the list, must not come again.
        EventEngine engine;
        const QDateTime issued = kEvening.addSecs(-600);
        Feeds::Conditions conditions;
        conditions.alerts =
            QList<Feeds::NoaaMessage>{message("ALTK05", "1", issued, "ALERT: Geomagnetic K-index of 5")};
        QCOMPARE(engine.update(conditions, kEvening).size(), 1);
        conditions.alerts->append(message("ALTK05", "2", issued, "ALERT: Geomagnetic K-index of 5"));
        conditions.alerts->append(message("ALTK05", "1", issued.addSecs(60), "ALERT: Geomagnetic K-index of 5"));
        conditions.alerts->append(message("ALTK06", "1", issued, "ALERT: Geomagnetic K-index of 6"));
        QCOMPARE(engine.update(conditions, kEvening).size(), 3);
        QVERIFY(engine.update(conditions, kEvening).isEmpty());
    }

    // A scale of char(0) means that the headline belongs to no scale. That differs from 'G' with
    // level 0, where the scale is known but the value is below its first level, as for K-index 4.
    void messageScales_data()
    {
        QTest::addColumn<QString>("headline");
        QTest::addColumn<char>("scale");
        QTest::addColumn<int>("level");
        QTest::newRow("storm category") << "WATCH: Geomagnetic Storm Category G3 Predicted" << 'G' << 3;
        // The storm scale begins at K-index 5 with G1, so 7 is G3.
        QTest::newRow("k-index") << "ALERT: Geomagnetic K-index of 7" << 'G' << 3;
        QTest::newRow("k-index below the scale") << "WARNING: Geomagnetic K-index of 4 expected" << 'G' << 0;
        QTest::newRow("x-ray") << "ALERT: X-ray Flux exceeded M5" << 'R' << 2;
        // The proton scale goes by powers of ten: 10 pfu is S1, 100 is S2 and 1000 is S3. The next
        // row also gives a flux in pfu, but of electrons, which have no scale.
        QTest::newRow("protons") << "ALERT: Proton Event 10MeV Integral Flux exceeded 100pfu" << 'S' << 2;
        QTest::newRow("electrons") << "ALERT: Electron 2MeV Integral Flux exceeded 1,000pfu" << char(0) << 0;
        QTest::newRow("summary") << "SUMMARY: 10cm Radio Burst" << char(0) << 0;
    }

    void messageScales()
    {
        QFETCH(QString, headline);
        QFETCH(char, scale);
        QFETCH(int, level);
        const MessageScale found = messageScale({QStringLiteral("X"), QStringLiteral("1"), kEvening, headline});
        QCOMPARE(found.scale, scale);
        QCOMPARE(found.level, level);
    }

    // What was shown is kept, so that another run shows it again never.
    void restartShowsNothingAlreadyShown()
    {
        QTemporaryDir folder;
        // QTemporaryDir makes only the folder itself, so "state" does not exist yet and save() has
        // to create it.
        const QString path = folder.filePath(QStringLiteral("state/notifications.json"));
        Feeds::Conditions storm = conditionsOf(
            [] {
                Readings v;
                v.kpEstimate = 6.0;
                v.s = 1;
                v.ageMinutes = 0;
                return v;
            }(),
            kEvening);
        storm.alerts = QList<Feeds::NoaaMessage>{message("ALTK06", "9", kEvening, "ALERT: Geomagnetic K-index of 6")};
        {
            EventEngine first;
            QCOMPARE(first.update(storm, kEvening).size(), 3);
            // Stores the id that the desktop gave the storm's notification. It has to be noted
            // before save(), or the next run would have nothing to replace.
            first.noteShown(first.recentEvents().constLast().noticeKey(), 41);
            QVERIFY(first.save(path));
            QVERIFY(!first.hasUnsavedChanges());
        }
        EventEngine second;
        QCOMPARE(second.load(path, kEvening), StateFile::Status::Loaded);
        // Two minutes on, with new readings at the same levels. The events come from the file, so
        // they go on and are not begun again.
        const QDateTime later = kEvening.addSecs(120);
        QVERIFY(second
                    .update(conditionsOf(
                                [] {
                                    Readings v;
                                    v.kpEstimate = 6.0;
                                    v.s = 1;
                                    return v;
                                }(),
                                later),
                            later)
                    .isEmpty());
        QCOMPARE(second.recentEvents().size(), 2);
        // A rise after the restart replaces what the first run showed.
        const QList<Notice> risen = second.update(conditionsOf(
                                                      [] {
                                                          Readings v;
                                                          v.kpEstimate = 7.0;
                                                          v.s = 1;
                                                          return v;
                                                      }(),
                                                      later),
                                                  later);
        QCOMPARE(risen.size(), 1);
        // Kp 7.0 lifts the restored storm from G2 to G3. Being an update shows that the second
        // engine treats it as the event of the first run.
        QVERIFY(risen[0].isUpdate);
        // `storm` still holds the message of the first run. Both messages are given again, and
        // only the new one may come back.
        storm.alerts->append(message("WATA30", "10", later, "WATCH: Geomagnetic Storm Category G2 Predicted"));
        QCOMPARE(titles(second.update(storm, later)), QStringList{"WATCH: Geomagnetic Storm Category G2 Predicted"});
        // The id the first run's notice was shown under stays with its event.
        QCOMPARE(second.recentEvents().constLast().kind, EventKind::Geomagnetic);
        // The id outlives both the restart and the rise, so the notification from the first run
        // can be replaced on the screen.
        QCOMPARE(second.shownId(risen[0].key), 41u);
    }

    // The bounds kept when saving hold when loading too: the messages issued
    // in the last 48 hours, every ongoing event and the 50 newest ended ones.
    // Both forms of the messages are read: pairs, and the earlier object.
    void stateIsBoundedWhenLoaded_data()
    {
        QTest::addColumn<bool>("objectForm");
        QTest::newRow("pairs") << false;
        QTest::newRow("earlier object form") << true;
    }

    void stateIsBoundedWhenLoaded()
    {
        QFETCH(bool, objectForm);
        QJsonArray events;
        // Newest first: one ongoing storm, then 70 ended ones.
        events.append(QJsonObject{{"kind", "geomagnetic"},
                                  {"began", "2026-11-03T17:00:00Z"},
                                  {"lastReached", "2026-11-03T17:59:00Z"},
                                  {"ended", ""},
                                  {"level", 2}});
        // One ended event for each hour, the first at 16:00 and each an hour further back, so an
        // event's age tells its place in the list.
        for (int i = 0; i < 70; ++i) {
            const QString began = kEvening.addSecs(-3600 * (i + 2)).toString(Qt::ISODate);
            events.append(QJsonObject{{"kind", "wind"}, {"began", began}, {"lastReached", began}, {"ended", began}});
        }
        QJsonArray pairs;
        QJsonObject object;
        // One message for each full hour from 0 to 99 hours ago. Both forms are filled from the
        // same keys and times, so the counts below hold for either.
        for (int hours = 0; hours < 100; ++hours) {
            const QString issued = kEvening.addSecs(-3600 * hours).toString(Qt::ISODate);
            const QString key = QStringLiteral("noaa:ALTK05/%1/%2").arg(hours).arg(issued);
            pairs.append(QJsonArray{key, issued});
            object.insert(key, issued);
        }
        const QJsonObject root{{"events", events}, {"messages", objectForm ? QJsonValue(object) : QJsonValue(pairs)}};
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("notifications.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(root).toJson());
        // Closing flushes the text to the disk, which has to happen before the engine opens the
        // same path.
        file.close();

        EventEngine engine;
        QCOMPARE(engine.load(path, kEvening), StateFile::Status::Loaded);
        // Hours 0 to 48 are 49 messages, since the one exactly 48 hours old is still kept.
        QCOMPARE(engine.state().seenMessages.size(), 49);
        // The ongoing storm and the 50 newest ended events. The last of these has i = 49 and so
        // began 49 + 2 = 51 hours before the evening, which the check of constLast() confirms.
        QCOMPARE(engine.recentEvents().size(), 51);
        QVERIFY(engine.recentEvents()[0].isOngoing());
        QCOMPARE(engine.recentEvents().constLast().began, kEvening.addSecs(-3600 * 51));
        // Dropping old entries while loading does not count as a change, so starting the program
        // alone gives no reason to write the file.
        QVERIFY(!engine.hasUnsavedChanges());
        // A message within the 48 hours is known; one beyond them is not kept.
        QVERIFY(engine.state().seenMessages.contains(
            QStringLiteral("noaa:ALTK05/48/%1").arg(kEvening.addSecs(-3600 * 48).toString(Qt::ISODate))));
    }

    // Only a change leaves something to save: an update that changes nothing
    // serialises nothing.
    void onlyChangesAreSaved()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("notifications.json"));
        EventEngine engine;
        Readings storm;
        storm.kp = 6.0;
        const Feeds::Conditions conditions = conditionsOf(storm, kEvening);
        QVERIFY(!engine.hasUnsavedChanges());
        QCOMPARE(engine.update(conditions, kEvening).size(), 1);
        QVERIFY(engine.hasUnsavedChanges());
        QVERIFY(engine.save(path));
        QVERIFY(!engine.hasUnsavedChanges());
        // The clock has moved on a minute but the reading is the same one, so nothing in the state
        // is different.
        QVERIFY(engine.update(conditions, kEvening.addSecs(60)).isEmpty());
        QVERIFY(!engine.hasUnsavedChanges());
        // A new id is a change, since the next run needs it. Noting the same id again after the
        // save is none.
        engine.noteShown(engine.recentEvents()[0].noticeKey(), 7);
        QVERIFY(engine.hasUnsavedChanges());
        QVERIFY(engine.save(path));
        engine.noteShown(engine.recentEvents()[0].noticeKey(), 7);
        QVERIFY(!engine.hasUnsavedChanges());
        // What was saved reads back the same.
        EventEngine loaded;
        QCOMPARE(loaded.load(path, kEvening), StateFile::Status::Loaded);
        // Compares the whole state as bytes, so a field that was saved but not read back would
        // show here too.
        QCOMPARE(loaded.stateBytes(), engine.stateBytes());
    }

    // A missing file and a damaged one give different results, but neither leaves the engine
    // unusable: after both, the same engine still tells a storm as new.
    void missingOrBrokenStateStartsAfresh()
    {
        QTemporaryDir folder;
        EventEngine engine;
        QCOMPARE(engine.load(folder.filePath(QStringLiteral("none.json")), kEvening), StateFile::Status::Missing);
        QFile broken(folder.filePath(QStringLiteral("broken.json")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{not json");
        broken.close();
        QCOMPARE(engine.load(broken.fileName(), kEvening), StateFile::Status::Damaged);
        QCOMPARE(engine
                     .update(conditionsOf(
                                 [] {
                                     Readings v;
                                     v.kp = 6.0;
                                     return v;
                                 }(),
                                 kEvening),
                             kEvening)
                     .size(),
                 1);
    }

    void quietHoursHoldAndSummarise()
    {
        Thresholds thresholds;
        // The span runs from 22:00 over midnight to 7:00. The times are local, which is UTC in
        // this suite.
        thresholds.quietHours = true;
        thresholds.quietStart = QTime(22, 0);
        thresholds.quietEnd = QTime(7, 0);
        EventEngine engine(thresholds);
        const QDateTime night(QDate(2026, 11, 3), QTime(23, 0));
        QVERIFY(engine
                    .update(conditionsOf(
                                [] {
                                    Readings v;
                                    v.kpEstimate = 5.33;
                                    return v;
                                }(),
                                night),
                            night)
                    .isEmpty());
        // At midnight the storm has risen from G1 to G2 and a fast wind has come. Neither may be
        // shown, but both must be kept.
        const QDateTime later = night.addSecs(3600);
        QVERIFY(engine
                    .update(conditionsOf(
                                [] {
                                    Readings v;
                                    v.kpEstimate = 6.33;
                                    v.speed = 700;
                                    return v;
                                }(),
                                later),
                            later)
                    .isEmpty());
        // The rise replaced the held notice of its event.
        QCOMPARE(titles(engine.heldNotices()),
                 (QStringList{"Geomagnetic storm G2 (estimated Kp 6.33)", "Fast solar wind (700 km/s)"}));
        // 7:00 is the end of the span and no longer quiet, so this is the first update that may
        // show what was held.
        const QDateTime morning(QDate(2026, 11, 4), QTime(7, 0));
        const QList<Notice> notices = engine.update(conditionsOf(
                                                        [] {
                                                            Readings v;
                                                            v.kpEstimate = 6.33;
                                                            return v;
                                                        }(),
                                                        morning),
                                                    morning);
        // The held notices come as one summary, with a title per line in the body. The wind is in
        // it although this morning's readings have none, because the summary is made from what was
        // held and not from what holds now.
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QStringLiteral("2 notifications during the quiet hours"));
        QCOMPARE(notices[0].body,
                 QStringLiteral("Geomagnetic storm G2 (estimated Kp 6.33)\nFast solar wind (700 km/s)"));
        QVERIFY(engine.heldNotices().isEmpty());
        // The list was emptied when the summary went out, and the storm at 6.33 has not risen
        // since, so a second look has nothing to tell.
        QVERIFY(engine
                    .update(conditionsOf(
                                [] {
                                    Readings v;
                                    v.kpEstimate = 6.33;
                                    return v;
                                }(),
                                morning),
                            morning)
                    .isEmpty());
    }

    // The start belongs to the quiet span and the end does not. A start later than the end means a
    // span over midnight, quiet both at 23:30 and at 6:59.
    void quietHours_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QTime>("moment");
        QTest::addColumn<bool>("quiet");
        QTest::newRow("over midnight, late") << QTime(22, 0) << QTime(7, 0) << QTime(23, 30) << true;
        QTest::newRow("over midnight, early") << QTime(22, 0) << QTime(7, 0) << QTime(6, 59) << true;
        QTest::newRow("over midnight, at the end") << QTime(22, 0) << QTime(7, 0) << QTime(7, 0) << false;
        QTest::newRow("over midnight, day") << QTime(22, 0) << QTime(7, 0) << QTime(12, 0) << false;
        QTest::newRow("within a day") << QTime(13, 0) << QTime(15, 0) << QTime(14, 0) << true;
        QTest::newRow("within a day, before") << QTime(13, 0) << QTime(15, 0) << QTime(12, 0) << false;
        // Equal times are an empty span and not a whole day, so even that very moment is not
        // quiet.
        QTest::newRow("empty span") << QTime(13, 0) << QTime(13, 0) << QTime(13, 0) << false;
    }

    void quietHours()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QTime, moment);
        QFETCH(bool, quiet);
        Thresholds thresholds;
        thresholds.quietStart = start;
        thresholds.quietEnd = end;
        const QDateTime at(QDate(2026, 11, 3), moment);
        // With the switch off nothing is quiet, whatever the times say. The same object is asked
        // again after the switch is set.
        QVERIFY(!thresholds.isQuiet(at));
        thresholds.quietHours = true;
        QCOMPARE(thresholds.isQuiet(at), quiet);
    }

    // Switching notifications off holds back the notices but not the following of events: the
    // storm and the radiation are still recorded. The message is no event, which is why the count
    // is 2 and not 3.
    void switchedOffShowsNothing()
    {
        EventEngine engine([] {
            Thresholds v;
            v.enabled = false;
            return v;
        }());
        Feeds::Conditions storm = conditionsOf(
            [] {
                Readings v;
                v.kp = 8.0;
                v.s = 3;
                return v;
            }(),
            kEvening);
        storm.alerts = QList<Feeds::NoaaMessage>{message("ALTK08", "1", kEvening, "ALERT: Geomagnetic K-index of 8")};
        QVERIFY(engine.update(storm, kEvening).isEmpty());
        QCOMPARE(engine.recentEvents().size(), 2);
    }

    void forecastOnlyWhenAsked()
    {
        Feeds::Conditions conditions;
        // One observed entry and two predicted ones, G3 in 9 hours and G1 in 12. They make one
        // notice, for the strongest.
        conditions.kpForecast = QList<Feeds::KpForecastEntry>{
            {kEvening.addSecs(-3 * 3600), 2.0, QStringLiteral("observed"), QString()},
            {kEvening.addSecs(9 * 3600), 6.67, QStringLiteral("predicted"), QStringLiteral("G3")},
            {kEvening.addSecs(12 * 3600), 5.0, QStringLiteral("predicted"), QStringLiteral("G1")}};
        // The forecast is off by default, so the same conditions must give nothing here and a
        // notice from the engine below.
        EventEngine off;
        QVERIFY(off.update(conditions, kEvening).isEmpty());
        EventEngine on([] {
            Thresholds v;
            v.kpForecast = true;
            return v;
        }());
        const QList<Notice> notices = on.update(conditions, kEvening);
        QCOMPARE(titles(notices), QStringList{"Geomagnetic storm G3 forecast (Kp 6.67)"});
        QCOMPARE(notices[0].category, QStringLiteral("x-corvalet.forecast"));
    }

    // A storm forecast for tomorrow that a later forecast no longer shows
    // ends three hours on, not three hours after the time it was forecast for.
    void revisedForecastEnds()
    {
        EventEngine engine([] {
            Thresholds v;
            v.kpForecast = true;
            return v;
        }());
        // The forecast storm is always 24 hours ahead of `now`. If its end were counted from the
        // time forecast, it would not come until more than a day later.
        const auto forecast = [](const QDateTime &now, double kp) {
            Feeds::Conditions conditions;
            conditions.kpForecast =
                QList<Feeds::KpForecastEntry>{{now.addSecs(24 * 3600), kp, QStringLiteral("predicted"), QString()}};
            return conditions;
        };
        QCOMPARE(engine.update(forecast(kEvening, 6.67), kEvening).size(), 1);
        QDateTime now = kEvening;
        // Seven steps of half an hour reach 21:30, past the three hours after the storm was last
        // in the forecast at 18:00. That moment is also what the event gives as its end.
        for (int step = 0; step < 7; ++step) {
            now = now.addSecs(30 * 60);
            QVERIFY(engine.update(forecast(now, 3.0), now).isEmpty());
        }
        QVERIFY(!engine.recentEvents()[0].isOngoing());
        QCOMPARE(engine.recentEvents()[0].ended, kEvening);
    }

    void thresholdsFromSettings()
    {
        QTemporaryDir folder;
        // The file does not exist yet, so every value read from it is a default. The state file's
        // path is derived from the settings, in the same folder.
        Settings settings(folder.filePath(QStringLiteral("Corvalet.conf")));
        const Thresholds defaults = Thresholds::read(settings);
        QCOMPARE(defaults.enabled, true);
        QCOMPARE(defaults.kp, 5.0);
        QCOMPARE(defaults.kpForecast, false);
        QCOMPARE(defaults.flareFlux(), 5e-5);
        QCOMPARE(defaults.radiationLevel, 1);
        // The threshold is kept as a positive size although Bz itself is negative to the south. A
        // stored -15 is therefore read as 15 below.
        QCOMPARE(defaults.bzSouth, 10.0);
        QCOMPARE(defaults.bzMinutes, 15);
        QCOMPARE(defaults.windSpeed, 600.0);
        QCOMPARE(defaults.noaaScaled, true);
        QCOMPARE(defaults.noaaAll, false);
        QCOMPARE(defaults.quietHours, false);
        QCOMPARE(defaults.auroraChance, 30);
        QCOMPARE(EventEngine::stateFilePath(settings), folder.filePath(QStringLiteral("notifications.json")));

        NotificationKeys::Kp.write(settings, 7.0f);
        // The class is accepted in lower case too: x1 is a flux of 1e-4. Text that is no class,
        // like "big" further down, gives the default of M5 again.
        NotificationKeys::FlareClass.write(settings, QStringLiteral("x1"));
        NotificationKeys::RadiationLevel.write(settings, 9);
        NotificationKeys::BzSouth.write(settings, -15.0f);
        NotificationKeys::QuietHours.write(settings, true);
        NotificationKeys::QuietStart.write(settings, QStringLiteral("23:30"));
        // No readable time, so the end falls back to 7:00 while the start from the same settings
        // is used as stored. One bad value does not spoil the others.
        NotificationKeys::QuietEnd.write(settings, QStringLiteral("late"));
        NotificationKeys::Aurora.write(settings, 55);
        const Thresholds stored = Thresholds::read(settings);
        QCOMPARE(stored.kp, 7.0);
        QCOMPARE(stored.flareFlux(), 1e-4);
        QCOMPARE(stored.bzSouth, 15.0);
        QCOMPARE(stored.quietHours, true);
        QCOMPARE(stored.quietStart, QTime(23, 30));
        QCOMPARE(stored.quietEnd, QTime(7, 0));
        QCOMPARE(stored.auroraChance, 55);
        NotificationKeys::FlareClass.write(settings, QStringLiteral("big"));
        QCOMPARE(Thresholds::read(settings).flareFlux(), 5e-5);

        // What is no number, or beyond what the preferences offer, counts
        // as not set, as the preferences show it: never as zero.
        settings.setString(QStringLiteral("notifyKp"), QStringLiteral("strong"));
        settings.setString(QStringLiteral("notifyWindSpeed"), QStringLiteral("50"));
        settings.setString(QStringLiteral("notifyBzMinutes"), QStringLiteral("-5"));
        // A number parser may well accept "nan", and every ordering comparison with it is false,
        // so a range check has to be written in such a way that it does not slip through.
        settings.setString(QStringLiteral("notifyAurora"), QStringLiteral("nan"));
        const Thresholds unreadable = Thresholds::read(settings);
        QCOMPARE(unreadable.kp, 5.0);
        QCOMPARE(unreadable.windSpeed, 600.0);
        QCOMPARE(unreadable.bzMinutes, 15);
        QCOMPARE(unreadable.auroraChance, 30);
        // S9 is no level: the default S1.
        QCOMPARE(unreadable.radiationLevel, 1);
    }

    // The chance at the user's place: only with a place, only while dark,
    // only from a fresh grid or a fresh Kp, and at least the threshold.
    void aurora_data()
    {
        // A Kp age of -1 means no Kp, and a grid age of -1 means no grid yet. The first row is the
        // plain case, and most of those after it change one thing from it.
        QTest::addColumn<bool>("hasPlace");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("gridAgeMinutes");
        QTest::addColumn<int>("kpAgeMinutes");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QStringList>("expectedTitles");
        QTest::addColumn<QString>("expectedSource");

        // 21:00 in Tromsø in November is deep night; 11:00 UTC is its short day.
        const QDateTime night = utc("2026-11-03T20:00:00Z");
        const QDateTime day = utc("2026-11-03T11:00:00Z");
        const QStringList none;
        const QStringList likely{QStringLiteral("Aurora likely at Troms\u00f8: 45%")};
        QTest::newRow("dark, oval overhead")
            << true << night << 45 << 10 << -1 << 30 << likely << "(OVATION forecast for 20:20)";
        // A chance equal to the threshold is enough; 29% in the next row is not.
        QTest::newRow("dark, at the threshold")
            << true << night << 30 << 10 << -1 << 30 << QStringList{QStringLiteral("Aurora likely at Troms\u00f8: 30%")}
            << "(OVATION forecast for 20:20)";
        QTest::newRow("dark, below the threshold") << true << night << 29 << 10 << -1 << 30 << none << "";
        QTest::newRow("dark, a higher threshold") << true << night << 45 << 10 << -1 << 50 << none << "";
        QTest::newRow("daylight") << true << day << 80 << 10 << -1 << 30 << none << "";
        QTest::newRow("no place") << false << night << 80 << 10 << -1 << 30 << none << "";
        // At 90 minutes the grid is too old to use, and without a Kp there is nothing to estimate
        // from.
        QTest::newRow("stale grid, no Kp") << true << night << 80 << 90 << -1 << 30 << none << "";
        // The 56% comes from Kp 4.67 and not from the stale grid, which says 80. The Kp is two
        // minutes old at 20:00, hence the 19:58 in the text, and the title marks the figure as an
        // estimate.
        QTest::newRow("stale grid, fresh Kp: an estimate")
            << true << night << 80 << 90 << 2 << 30
            << QStringList{QStringLiteral("Aurora likely at Troms\u00f8: 56% (estimate)")}
            << "(estimated from Kp 4.67 at 19:58, no fresh aurora grid)";
        // While the grid has not been downloaded, no estimate is made even from a fresh Kp.
        // Otherwise a start of the program could tell an estimate just before the real figure
        // arrives.
        QTest::newRow("grid not downloaded yet, fresh Kp") << true << night << 80 << -1 << 2 << 30 << none << "";
        QTest::newRow("stale grid, stale Kp") << true << night << 80 << 90 << 30 << 30 << none << "";
    }

    void aurora()
    {
        QFETCH(bool, hasPlace);
        QFETCH(QDateTime, now);
        QFETCH(int, percent);
        QFETCH(int, gridAgeMinutes);
        QFETCH(int, kpAgeMinutes);
        QFETCH(int, threshold);
        QFETCH(QStringList, expectedTitles);
        QFETCH(QString, expectedSource);
        Thresholds thresholds;
        thresholds.auroraChance = threshold;
        // The night's notice is tested on its own (test_tonightnotice).
        thresholds.auroraTonight = QStringLiteral("off");
        EventEngine engine(thresholds);
        // Kp 4.67 is below the storm threshold of 5, so no geomagnetic event comes up beside the
        // aurora. The check for no events at all relies on this.
        const Feeds::Conditions conditions = auroraConditions(now, percent, gridAgeMinutes, 4.67, kpAgeMinutes);
        const std::optional<Place> place = hasPlace ? std::optional<Place>(kTromso) : std::nullopt;
        const QList<Notice> notices = engine.update(conditions, now, place);
        QCOMPARE(titles(notices), expectedTitles);
        if (notices.isEmpty()) {
            // Where no notice is due there must be no event either, so the engine has not quietly
            // begun one.
            QVERIFY(engine.recentEvents().isEmpty());
            return;
        }
        const Notice &notice = notices[0];
        QCOMPARE(notice.kind, EventKind::Aurora);
        QCOMPARE(notice.category, QStringLiteral("x-corvalet.aurora"));
        QCOMPARE(notice.view, View::AuroraGroup);
        QCOMPARE(notice.urgency, 1);
        QVERIFY2(notice.body.contains(expectedSource), qPrintable(notice.body));
        // The darkness as the conditions strip words it.
        const std::optional<Feeds::AuroraHere> here = Feeds::auroraHere(conditions, kTromso.point, now);
        QVERIFY(here && here->dark && here->darkUntil);
        QVERIFY2(notice.body.endsWith(QStringLiteral("; ") + Feeds::darknessText(*here)), qPrintable(notice.body));
        // The check above would pass for any wording the two have in common. This one requires an
        // actual clock time at the end.
        QVERIFY(notice.body.contains(QRegularExpression(QStringLiteral("; dark until [0-2][0-9]:[0-5][0-9]$"))));
        QVERIFY(engine.update(conditions, now.addSecs(60), place).isEmpty());
    }

    // A night's aurora: a higher chance replaces the notice, its place is
    // kept across a restart, and daylight ends it three hours on.
    void auroraLifeCycle()
    {
        Thresholds thresholds;
        thresholds.auroraTonight = QStringLiteral("off"); // told on its own, see test_tonightnotice
        EventEngine engine(thresholds);
        QDateTime now = utc("2026-11-03T20:00:00Z");
        const QList<Notice> begun = engine.update(auroraConditions(now, 45, 5, 0, -1), now, kTromso);
        QCOMPARE(titles(begun), QStringList{"Aurora likely at Troms\u00f8: 45%"});
        now = now.addSecs(600);
        // 48% after 45% is too small a rise to tell again, while 62% ten minutes later does
        // replace the notice.
        QVERIFY(engine.update(auroraConditions(now, 48, 5, 0, -1), now, kTromso).isEmpty());
        now = now.addSecs(600);
        const QList<Notice> risen = engine.update(auroraConditions(now, 62, 5, 0, -1), now, kTromso);
        QCOMPARE(titles(risen), QStringList{"Aurora likely at Troms\u00f8: 62%"});
        QVERIFY(risen[0].isUpdate);
        QCOMPARE(risen[0].key, begun[0].key);
        QVERIFY(begun[0].key.startsWith(QStringLiteral("aurora:")));

        EventEngine restarted(thresholds);
        // Goes through the saved bytes without a file. The dereference relies on the bytes being
        // readable, which they are as they come straight from the engine.
        restarted.restore(*StateFile::fromBytes(engine.stateBytes(), now));
        QCOMPARE(restarted.recentEvents().size(), 1);
        // The title still has the place and the highest chance, and no place was given to the
        // restarted engine before this. Both must have come from the stored event.
        QCOMPARE(eventTitle(restarted.recentEvents()[0]), QStringLiteral("Aurora likely at Troms\u00f8: 62%"));
        now = now.addSecs(600);
        QVERIFY(restarted.update(auroraConditions(now, 62, 5, 0, -1), now, kTromso).isEmpty());
        // Morning: the chance is none in daylight; three hours of it end the night's event.
        now = utc("2026-11-04T10:30:00Z");
        QVERIFY(restarted.update(auroraConditions(now, 62, 5, 0, -1), now, kTromso).isEmpty());
        QVERIFY(!restarted.recentEvents()[0].isOngoing());
    }

    // Guards the table of kinds against a slip when a kind is added: each entry must stand at the
    // index of its own enum value, so that the table can be indexed by kind.
    void kindTable()
    {
        QCOMPARE(int(allKinds().size()), kKindCount);
        for (int i = 0; i < kKindCount; ++i) {
            const KindInfo &info = allKinds()[size_t(i)];
            QCOMPARE(int(info.kind), i);
            // Looking up each entry's key must lead back to that entry, so no two kinds can share
            // a key. Saved events name their kind by such a key, and an unknown one gives no kind
            // at all.
            QCOMPARE(kindForKey(QLatin1String(info.key)), std::optional<EventKind>(info.kind));
            QVERIFY(QLatin1String(info.category).startsWith(QLatin1String("x-corvalet.")));
        }
        QCOMPARE(kindForKey(QStringLiteral("nothing")), std::nullopt);
    }

private:
    // Moved by hand only. The engine never sees it, as the tests pass its time in with each
    // update.
    Clock _clock;
    // Held for the whole run of the class, from initTestCase() to cleanupTestCase(). A test that
    // needs another zone sets its own on top.
    std::unique_ptr<TimeZoneScope> _utc;
};

QTEST_GUILESS_MAIN(TestEventEngine)
#include "test_eventengine.moc"
