// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/mooncalc.h"
#include "moon/moondisplay.h"
#include "moonfigures.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QLocale>
#include <QTimeZone>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Builds a moment on the local wall clock, so the instant it stands for depends on the time zone.
// Tests that switch zones therefore take only the date and time from a data row and build the
// moment again under their own TimeZoneScope.
QDateTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

// Shows only the wall-clock reading, cut to the second. Zone and milliseconds are lost, so equal
// stamps do not prove equal instants; tests that care also compare the time spec or the instant
// itself.
QString stamp(const QDateTime &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// No zone shift takes place: the Julian date's own clock reading is what gets printed. A phase set
// holds Universal Julian dates, so its stamps read as Universal Time under any zone, while the
// accessors of the calculator give local times.
QString stampForJulianDate(double jd)
{
    return stamp(MoonCalc::calendarDateForJulianDate(jd));
}

// Successive occurrences of one principal phase lie between 29.1 and 30
// days apart (quarters vary more than new and full Moons).
bool isOneLunation(const QDateTime &earlier, const QDateTime &later)
{
    // secsTo() counts elapsed seconds between the two instants, so a daylight saving change in
    // between does not distort the length. Dividing by a floating-point number keeps the fraction
    // of a day that the bounds need.
    const double days = earlier.secsTo(later) / 86400.0;
    return days > 29.1 && days < 30.0;
}

// For reference instants, which must stay the same whatever zone a row sets.
QDateTime utc(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

using PhaseAccessor = QDateTime (MoonCalc::*)() const;
// Indexed by phase: new Moon, first quarter, full Moon, last quarter.
constexpr PhaseAccessor kLastPhase[] = {&MoonCalc::lastNewMoon, &MoonCalc::lastFirstQuarter, &MoonCalc::lastFullMoon,
                                        &MoonCalc::lastLastQuarter};
// Must keep the order of kLastPhase: the tests index both tables with the same phase number to get
// the occurrences on either side of a moment.
constexpr PhaseAccessor kNextPhase[] = {&MoonCalc::nextNewMoon, &MoonCalc::nextFirstQuarter, &MoonCalc::nextFullMoon,
                                        &MoonCalc::nextLastQuarter};

// How far this calculator's low-precision phase instants may lie from the
// reference ones below.
constexpr qint64 kReferenceToleranceSeconds = 5 * 60;

// Compares instants, so the two dates may be in different zones, and accepts an error in either
// direction. For the new Moon of 2024-04-08 the calculator gives 20:23:21 in Paris, which is
// 18:23:21 UT; the reference is 18:21:25, so they are 116 seconds apart and within the 300
// allowed.
bool nearReference(const QDateTime &found, const QDateTime &reference)
{
    return std::llabs(found.secsTo(reference)) <= kReferenceToleranceSeconds;
}

} // namespace

// Unless a test says otherwise: TZ=UTC, an English locale, the clock that
// gives each calculator its first moment fixed.
class TestMoonCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The default locale belongs to the whole process. Setting it once, before the first test,
    // keeps texts that use it from varying with the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Runs before every data row, so a row cannot inherit the zone or the clock that the row
    // before it left behind.
    void init()
    {
        // The zone comes first, because local() on the next line reads the wall clock of the zone
        // in force.
        _zone = std::make_unique<TimeZoneScope>("UTC");
        _clock.setNow(local(2024, 6, 15, 13, 45, 10));
    }

    // QtTest also runs this after a failed check has left the test early. A TimeZoneScope made
    // inside a test has ended by then, so the scopes close in the reverse of the order in which
    // they were opened.
    void cleanup()
    {
        // The clock goes back to the live time, as startsAtThePresentMoment() relies on. The next
        // line is a different kind of reset: it destroys the scope object that holds the zone.
        _clock.reset();
        _zone.reset();
    }

    // --- Julian dates ---

    void julianDateForDate_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<double>("expected");

        // A Julian day begins at noon, so noon has a whole number and midnight ends in .5.
        QTest::newRow("J2000 noon") << local(2000, 1, 1, 12) << 2451545.0;
        QTest::newRow("midnight") << local(2000, 1, 1) << 2451544.5;
        QTest::newRow("leap day") << local(2000, 2, 29) << 2451603.5;
        QTest::newRow("after leap day") << local(2000, 3, 1) << 2451604.5;
        // One second is about 0.0000116 of a day, so the last second before 2451544.5 is
        // 2451544.4999884.
        QTest::newRow("last second of 1999") << local(1999, 12, 31, 23, 59, 59) << 2451544.4999884;
        // January 0.0 is the midnight that begins the last day of the December before.
        QTest::newRow("epoch 1980 January 0.0") << local(1979, 12, 31) << 2444238.5;
    }

    void julianDateForDate()
    {
        QFETCH(QDateTime, date);
        QFETCH(double, expected);
        // 1e-7 of a day is under 9 milliseconds: wide enough for the rounded literals in the
        // table, yet far too narrow to hide an error of one second.
        QVERIFY2(std::fabs(MoonCalc::julianDateForDate(date) - expected) < 1e-7,
                 qPrintable(QString::number(MoonCalc::julianDateForDate(date), 'f', 9)));
    }

    void julianDateReadsTheDatesOwnWallClock()
    {
        // 12:00 at five hours east is 07:00 UTC, yet the wall clock counts.
        const QDateTime east(QDate(2000, 1, 1), QTime(12, 0), QTimeZone(5 * 3600));
        // If the Universal Time of 07:00 counted instead, the result would be 2451545 - 5/24,
        // about 2451544.7917.
        QCOMPARE(MoonCalc::julianDateForDate(east), 2451545.0);
    }

    void calendarDateForJulianDate_data()
    {
        QTest::addColumn<double>("jd");
        QTest::addColumn<QString>("expected");

        QTest::newRow("J2000 noon") << 2451545.0 << "2000-01-01 12:00:00";
        QTest::newRow("midnight") << 2451544.5 << "2000-01-01 00:00:00";
        QTest::newRow("epoch") << 2444238.5 << "1979-12-31 00:00:00";
        QTest::newRow("leap day") << 2451603.5 << "2000-02-29 00:00:00";
        // The value lies 1e-9 of a day, less than a tenth of a millisecond, before midnight.
        // Rounding to the nearest second would give the next day; cutting keeps 23:59:59 of the
        // old year. A double near this size has steps of about 5e-10, so the difference survives
        // in the literal.
        QTest::newRow("a hair below midnight is cut, not rounded") << 2451544.499999999 << "1999-12-31 23:59:59";
        QTest::newRow("before 1900") << 2415020.0 << "1899-12-31 12:00:00";
    }

    void calendarDateForJulianDate()
    {
        QFETCH(double, jd);
        QFETCH(QString, expected);
        const QDateTime date = MoonCalc::calendarDateForJulianDate(jd);
        // The spec is checked apart from the stamp, because the stamp would read the same for a
        // date in Universal Time.
        QCOMPARE(date.timeSpec(), Qt::LocalTime);
        QCOMPARE(stamp(date), expected);
    }

    // QDate has no year 0: its year -1 is the arithmetic's year 0.
    void yearsAroundOneAD_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<double>("jd");

        // This row and the next are consecutive days and their Julian dates differ by exactly 1,
        // which shows that no empty year lies between 1 BC and 1 AD.
        QTest::newRow("1 AD January 1") << QDate(1, 1, 1) << 1721425.5;
        QTest::newRow("1 BC December 31") << QDate(-1, 12, 31) << 1721424.5;
        // March 1 comes after the end of February, where a wrong leap year rule for the
        // arithmetic's year 0 would show. It lies 305 days before December 31: 1721424.5 -
        // 1721119.5.
        QTest::newRow("1 BC March 1") << QDate(-1, 3, 1) << 1721119.5;
    }

    void yearsAroundOneAD()
    {
        QFETCH(QDate, day);
        QFETCH(double, jd);
        // Checks both directions separately against the table, so that two errors cancelling each
        // other in a round trip would still be seen.
        QCOMPARE(MoonCalc::julianDateForDate(day.startOfDay()), jd);
        const QDateTime back = MoonCalc::calendarDateForJulianDate(jd);
        QVERIFY(back.isValid());
        QCOMPARE(back.date(), day);
        QCOMPARE(back.time(), QTime(0, 0));
    }

    // The new Moon before January 1 of 1 AD falls in 1 BC, so turning it into a date has to step
    // over the year 0 that QDate lacks. A mistake there would give an invalid date.
    void lunationsBefore1ADAreRealDates()
    {
        MoonCalc calc(_clock.now());
        calc.setDate(local(1, 1, 1));
        QVERIFY(calc.lastNewMoon().isValid());
        QVERIFY(calc.lastNewMoon() < calc.date());
        QVERIFY(calc.nextNewMoon() > calc.date());
        // Element 4 of a phase set is the new Moon that ends its lunation and element 0 the one
        // that begins it, so neighbouring sets must share that value exactly.
        QCOMPARE(calc.previousPhases()[4], calc.currentPhases()[0]);
        QVERIFY(calc.currentPhases()[0] <= calc.julianDate() && calc.julianDate() < calc.currentPhases()[4]);
    }

    void calendarDateInsideDaylightSavingGap()
    {
        // 02:15 does not exist on 2021-03-28 in central Europe; the date is
        // still a real one, just past the gap.
        TimeZoneScope scope("CET-1CEST,M3.5.0,M10.5.0/3");
        // The fraction .59375 is .09375 of a day past midnight, since midnight is at .5; times 24
        // that is 2.25 hours, or 02:15. That reading falls in the skipped hour and comes out as
        // 03:15.
        const QDateTime date = MoonCalc::calendarDateForJulianDate(2459301.59375);
        QVERIFY(date.isValid());
        QCOMPARE(stamp(date), QStringLiteral("2021-03-28 03:15:00"));
    }

    // Most seconds have no exact value as a fraction of a day, and calendarDateForJulianDate()
    // cuts instead of rounding. A value that lands a trace too low therefore shows the second
    // before.
    void roundTripKeepsTheSecondOrTheOneBefore()
    {
        QCOMPARE(stampForJulianDate(MoonCalc::julianDateForDate(local(2024, 2, 29, 18, 30, 15))),
                 QStringLiteral("2024-02-29 18:30:15"));

        // Every second of one day comes back as itself or one second early,
        // never later, and the hour never reaches 24.
        const QDateTime start = local(2024, 2, 29);
        // Since each loss is 0 or 1, the sum is the number of seconds that came back early.
        int early = 0;
        for (int s = 0; s < 86400; ++s) {
            const QDateTime date = start.addSecs(s);
            const QDateTime back = MoonCalc::calendarDateForJulianDate(MoonCalc::julianDateForDate(date));
            // Positive when the returned date is earlier than the one put in; a date that came
            // back late would give a negative number and fail the check below.
            const qint64 lost = back.secsTo(date);
            QVERIFY2(lost == 0 || lost == 1, qPrintable(stamp(date) + " -> " + stamp(back)));
            early += int(lost);
        }
        // The two bounds pin down the mixed behaviour. If the conversion began to round, no second
        // would come back early; if it had a constant shift, all 86400 would.
        QVERIFY(early > 0);
        QVERIFY(early < 86400);
    }

    // Each date is converted with the offset in force at its own instant,
    // whatever the present moment's offset is.
    void gmtShifts_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<int>("offset");

        // In this POSIX notation the sign counts hours west of Greenwich, so CET-1 is one hour
        // east. Summer time runs from the last Sunday of March to the last Sunday of October.
        const QByteArray paris("CET-1CEST,M3.5.0,M10.5.0/3");
        QTest::newRow("one hour east") << QByteArray("XXX-1") << local(2024, 6, 15, 12) << local(2024, 1, 10, 12)
                                       << 3600;
        QTest::newRow("Greenwich") << QByteArray("UTC") << local(2024, 6, 15, 12) << local(2024, 1, 10, 12) << 0;
        // Date and present moment lie in different seasons here and in the next row, so using the
        // present offset would give 7200 instead of 3600, and in the next row 3600 instead of
        // 7200.
        QTest::newRow("winter date in summer") << paris << local(2024, 7, 1, 12) << local(2024, 1, 10, 12) << 3600;
        QTest::newRow("summer date in winter") << paris << local(2024, 1, 15, 12) << local(2024, 7, 10, 12) << 7200;
    }

    void gmtShifts()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, date);
        QFETCH(int, offset);

        TimeZoneScope scope(zone.constData());
        _clock.setNow(QDateTime(now.date(), now.time(), Qt::LocalTime));
        // Built again from its parts after the scope has begun, so that the reading belongs to the
        // row's zone and not to the zone in which the table was filled.
        const QDateTime chosen(date.date(), date.time(), Qt::LocalTime);
        QCOMPARE(MoonCalc::timeZoneOffsetSeconds(chosen), offset);

        // The Greenwich wall clock of the same instant, and back.
        const QDateTime atGMT = MoonCalc::dateAtGMT(chosen);
        // For the summer row, 12:00 minus 7200 seconds is 10:00. QTime wraps at midnight, so this
        // checks the clock reading only; the next line checks the instant.
        QCOMPARE(atGMT.time(), chosen.time().addSecs(-offset));
        QCOMPARE(atGMT.toMSecsSinceEpoch(), chosen.toMSecsSinceEpoch());
        const QDateTime back = MoonCalc::dateFromGMT(atGMT);
        // Comparing two QDateTime values compares instants, which would also pass for a result
        // still in Universal Time. The wall clock and the spec are therefore checked as well.
        QCOMPARE(back, chosen);
        QCOMPARE(back.time(), chosen.time());
        QCOMPARE(back.timeSpec(), Qt::LocalTime);

        MoonCalc calc(_clock.now());
        calc.setDate(chosen);
        QCOMPARE(calc.julianDate(), MoonCalc::julianDateForDate(chosen));
        // The local and the Universal Julian date differ by the zone's offset as a fraction of a
        // day, for example 7200 / 86400 = 0.08333 for the summer row.
        QVERIFY(std::fabs(calc.julianDate() - calc.julianDateGMT() - offset / 86400.0) < 1e-9);
    }

    // A table of zones, with dates in both halves of the year, most of them
    // within a day of a principal phase. The Universal Julian date is that of
    // the instant; the phases show their local times, and the "last" and
    // "next" ones lie on either side of the instant, however close.
    void zones_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<double>("julianDateGMT");
        QTest::addColumn<QStringList>("phases"); // last new, last full, next new, next full

        // 20:21 in summer time is 18:21 UT, or .7645833 of a day past 2460408.5. The coming new
        // Moon is little more than two minutes away. The March phases read in winter time and the
        // April ones in summer time, each by the offset of its own date.
        QTest::newRow("Paris, summer time, on the new Moon")
            << QByteArray("Europe/Paris") << local(2024, 4, 8, 20, 21) << 2460409.2645833333
            << QStringList{"2024-03-10 10:02:45", "2024-03-25 08:01:37", "2024-04-08 20:23:21", "2024-04-24 01:51:09"};
        QTest::newRow("Paris, winter") << QByteArray("Europe/Paris") << local(2024, 1, 15, 12) << 2460324.9583333333
                                       << QStringList{"2024-01-11 12:58:05", "2023-12-27 01:33:43",
                                                      "2024-02-10 00:00:44", "2024-01-25 18:54:43"};
        // 22:00 on the 10th is 03:00 UT on the 11th. The Universal date is already that of the new
        // Moon, which must still count as the next one.
        QTest::newRow("New York, winter, the evening before the new Moon")
            << QByteArray("America/New_York") << local(2024, 1, 10, 22) << 2460320.625
            << QStringList{"2023-12-12 18:32:07", "2023-12-26 19:33:43", "2024-01-11 06:58:05", "2024-01-25 12:54:43"};
        // The new Moon at 18:59 the same evening is the last one.
        QTest::newRow("New York, summer, the new Moon's evening")
            << QByteArray("America/New_York") << local(2024, 7, 5, 23) << 2460497.625
            << QStringList{"2024-07-05 18:59:17", "2024-06-21 21:10:32", "2024-08-04 07:14:21", "2024-07-21 06:19:50"};
        // The opposite case: 08:00 on the 11th is 21:00 UT on the 10th. The new Moon is the same
        // instant as in the New York winter row, 11:58:05 UT, shown here as 22:58:05.
        QTest::newRow("Sydney, summer time, the morning of the new Moon")
            << QByteArray("Australia/Sydney") << local(2024, 1, 11, 8) << 2460320.375
            << QStringList{"2023-12-13 10:32:07", "2023-12-27 11:33:43", "2024-01-11 22:58:05", "2024-01-26 04:54:43"};
        // 06:00 on July 6 is 20:00 UT on July 5, three hours before the new Moon at 22:59:17 UT.
        // The New York summer row stands four hours after the same new Moon, so there it is the
        // last one and here the next.
        QTest::newRow("Sydney, winter, before the new Moon")
            << QByteArray("Australia/Sydney") << local(2024, 7, 6, 6) << 2460497.3333333333
            << QStringList{"2024-06-06 22:40:02", "2024-06-22 11:10:32", "2024-07-06 08:59:17", "2024-07-21 20:19:50"};
        // The full Moon at 12:31, half an hour on, is the next one.
        QTest::newRow("Kolkata, on the full Moon's day")
            << QByteArray("Asia/Kolkata") << local(2024, 3, 25, 12) << 2460394.7708333333
            << QStringList{"2024-03-10 14:32:45", "2024-02-24 18:01:19", "2024-04-08 23:53:21", "2024-03-25 12:31:37"};
        // 08:00 at five and a half hours east is 02:30 UT. The full Moon at 08:06:43 is less than
        // seven minutes ahead, and an offset taken in whole hours would put it on the wrong side.
        QTest::newRow("Kolkata, minutes before the full Moon")
            << QByteArray("Asia/Kolkata") << local(2024, 9, 18, 8) << 2460571.6041666667
            << QStringList{"2024-09-03 07:26:45", "2024-08-19 23:58:35", "2024-10-03 00:20:32", "2024-09-18 08:06:43"};
    }

    void zones()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, date);
        QFETCH(double, julianDateGMT);
        QFETCH(QStringList, phases);

        TimeZoneScope scope(zone.constData());
        // The present moment in the other half of the year from the date.
        _clock.setNow(QDateTime(date.date().addMonths(6), QTime(12, 0), Qt::LocalTime));
        // Read anew under the zone set above, so that the row's wall clock stands for an instant
        // in that zone.
        const QDateTime chosen(date.date(), date.time(), Qt::LocalTime);
        MoonCalc calc(_clock.now());
        calc.setDate(chosen);

        QVERIFY2(std::fabs(calc.julianDateGMT() - julianDateGMT) < 1e-8,
                 qPrintable(QString::number(calc.julianDateGMT(), 'f', 9)));
        QCOMPARE(calc.julianDate(), MoonCalc::julianDateForDate(chosen));
        QCOMPARE(calc.dateAtGMT().toMSecsSinceEpoch(), chosen.toMSecsSinceEpoch());
        // The lunation holding the instant.
        QVERIFY(calc.currentPhases()[0] <= calc.julianDateGMT() && calc.julianDateGMT() < calc.currentPhases()[4]);

        // The order must match the phases column: last new, last full, next new, next full.
        const QDateTime found[] = {calc.lastNewMoon(), calc.lastFullMoon(), calc.nextNewMoon(), calc.nextFullMoon()};
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE((QStringList{stamp(found[0]), stamp(found[1]), stamp(found[2]), stamp(found[3])}), phases);
        QVERIFY(found[0] < chosen && found[1] < chosen);
        QVERIFY(found[2] > chosen && found[3] > chosen);
        for (const QDateTime &phase : found)
            QCOMPARE(phase.timeSpec(), Qt::LocalTime);
    }

    // A year in each zone, every five hours: no "last" phase after the chosen
    // moment, no "next" one at or before it, and nothing between them.
    void zonesSweep_data()
    {
        QTest::addColumn<QByteArray>("zone");
        // The zones cover summer time in the north, summer time in the opposite half of the year
        // in Sydney, and an offset with half an hour and no summer time in Kolkata.
        for (const char *zone : {"Europe/Paris", "America/New_York", "Australia/Sydney", "Asia/Kolkata"})
            QTest::newRow(zone) << QByteArray(zone);
    }

    void zonesSweep()
    {
        QFETCH(QByteArray, zone);
        TimeZoneScope scope(zone.constData());
        _clock.setNow(QDateTime(QDate(2024, 6, 15), QTime(12, 0), Qt::LocalTime));
        // One calculator serves the whole sweep, so anything setDate() left over from the date
        // before would also show up here.
        MoonCalc calc(_clock.now());
        const QDateTime start = QDate(2024, 1, 1).startOfDay();
        // 2024 has 366 days. Five hours do not divide a day evenly, so the samples move through
        // the hours of the day instead of returning to the same few. addSecs() advances real time,
        // so the steps stay equal across clock changes.
        for (QDateTime date = start; date < start.addDays(366); date = date.addSecs(5 * 3600)) {
            calc.setDate(date);
            const QString where = date.toString(Qt::ISODate);
            const QDateTime last[] = {calc.lastNewMoon(), calc.lastFirstQuarter(), calc.lastFullMoon(),
                                      calc.lastLastQuarter()};
            const QDateTime next[] = {calc.nextNewMoon(), calc.nextFirstQuarter(), calc.nextFullMoon(),
                                      calc.nextLastQuarter()};
            for (int i = 0; i < 4; ++i) {
                QVERIFY2(last[i] <= date, qPrintable(where + " last " + stamp(last[i])));
                QVERIFY2(next[i] > date, qPrintable(where + " next " + stamp(next[i])));
                // The two checks above would pass even if a phase had been skipped; only the
                // distance of one lunation shows that nothing lies between the two.
                QVERIFY2(isOneLunation(last[i], next[i]),
                         qPrintable(where + " " + stamp(last[i]) + " " + stamp(next[i])));
            }
        }
    }

    // 2024-03-31 in Paris: 02:00 CET is followed by 03:00 CEST. A second on
    // the wall clock across the gap is an hour and a second; the Universal
    // Julian dates stay one second apart.
    void daylightSavingGap()
    {
        TimeZoneScope scope("Europe/Paris");
        _clock.setNow(QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::LocalTime));
        const QDateTime before(QDate(2024, 3, 31), QTime(1, 59, 59), Qt::LocalTime);
        // addSecs() moves along real time, so one second after 01:59:59 is 03:00:00 on the wall
        // clock.
        const QDateTime after = before.addSecs(1);
        QCOMPARE(after.time(), QTime(3, 0));

        MoonCalc calc(_clock.now());
        calc.setDate(before);
        const double gmtBefore = calc.julianDateGMT();
        const double localBefore = calc.julianDate();
        // Kept as a plain value, because the same calculator is moved to the second date before
        // the two are compared.
        const double phaseBefore = calc.moonPhaseAsDouble();
        calc.setDate(after);
        QVERIFY(std::fabs(calc.julianDateGMT() - gmtBefore - 1.0 / 86400.0) < 1e-9);
        // The wall clock jumps from 01:59:59 to 03:00:00, which is 3601 seconds.
        QVERIFY(std::fabs(calc.julianDate() - localBefore - 3601.0 / 86400.0) < 1e-9);
        // One second moves the phase by about 4e-7 of a lunation, under the limit; counting the
        // skipped hour as real time would move it by about 1.4e-3.
        QVERIFY(std::fabs(calc.moonPhaseAsDouble() - phaseBefore) < 1e-6);
        QVERIFY2(std::fabs(calc.julianDateGMT() - 2460400.5416666667) < 1e-8,
                 qPrintable(QString::number(calc.julianDateGMT(), 'f', 9)));
    }

    // 2024-10-27 in Paris: 02:30 happens twice, at 00:30 and at 01:30 UT.
    // Both read the same wall clock; each keeps its own instant.
    void repeatedHour()
    {
        TimeZoneScope scope("Europe/Paris");
        _clock.setNow(QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::LocalTime));
        // The moment is made in Universal Time because the local reading 02:30 alone does not say
        // which of the two hours is meant. 00:30 UT is still summer time, two hours ahead; an hour
        // later the offset is one hour and the clock reads 02:30 again.
        const QDateTime summer = QDateTime(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC).toLocalTime();
        const QDateTime winter = summer.addSecs(3600);
        QCOMPARE(summer.time(), QTime(2, 30));
        QCOMPARE(winter.time(), QTime(2, 30));

        MoonCalc calc(_clock.now());
        calc.setDate(summer);
        const double gmtSummer = calc.julianDateGMT();
        const QString nextFull = stamp(calc.nextFullMoon());
        // 02:30 on the wall clock is 2.5/24 = .1041667 past the midnight value 2460610.5. The same
        // number is expected for the second 02:30 below, while the Universal values differ by an
        // hour.
        QVERIFY(std::fabs(calc.julianDate() - 2460610.6041666667) < 1e-8);
        QVERIFY(std::fabs(gmtSummer - 2460610.5208333333) < 1e-8);
        calc.setDate(winter);
        QVERIFY(std::fabs(calc.julianDate() - 2460610.6041666667) < 1e-8);
        QVERIFY(std::fabs(calc.julianDateGMT() - gmtSummer - 1.0 / 24.0) < 1e-9);
        // The full Moon of 2024-11-15 21:28 UT, in winter time.
        QCOMPARE(stamp(calc.nextFullMoon()), nextFull);
        // Only the hour is compared, because the calculator's phase instants may lie minutes away
        // from the true ones.
        QCOMPARE(nextFull.left(14), QStringLiteral("2024-11-15 22:"));
    }

    // --- Ephemeris ---

    void moonInfo_data()
    {
        QTest::addColumn<bool>("southern");
        QTest::addColumn<double>("phase");
        QTest::addColumn<int>("phaseInteger");
        QTest::addColumn<int>("ageOfPhase");
        QTest::addColumn<double>("ageDays");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");

        // The columns describe one moment in several ways. A phase of 0.825574 times a lunation of
        // 29.53 days is an age of 24.37969 days; .37969 of a day is 9.11 hours, and .11 of an hour
        // is 6 whole minutes. Phase 7 follows from the band between 0.775 and 0.975.
        QTest::newRow("northern") << false << 0.825574 << 7 << 49 << 24.37969 << 24 << 9 << 6;
        // The age and the place in the lunation do not depend on where one stands.
        QTest::newRow("southern") << true << 0.825574 << 7 << 49 << 24.37969 << 24 << 9 << 6;
    }

    void moonInfo()
    {
        QFETCH(bool, southern);
        QFETCH(double, phase);
        QFETCH(int, phaseInteger);
        QFETCH(int, ageOfPhase);
        QFETCH(double, ageDays);
        QFETCH(int, days);
        QFETCH(int, hours);
        QFETCH(int, minutes);

        MoonCalc calc(_clock.now());
        // Set before the date, so that this also covers figures worked out while the southern mode
        // is on; southernModeChangesNoFigure() covers switching it afterwards.
        calc.setDisplayForSouthernHemisphere(southern);
        calc.setDate(local(2000, 1, 1));
        QCOMPARE(calc.julianDateGMT(), 2451544.5);
        QVERIFY(std::fabs(calc.moonPhaseAsDouble() - phase) < 1e-6);
        QCOMPARE(calc.moonPhaseAsInteger(), phaseInteger);
        QVERIFY(std::fabs(calc.moonIllumination() - 0.271399) < 1e-6);
        QCOMPARE(calc.moonAgeOfPhase(), ageOfPhase);
        QVERIFY(std::fabs(calc.moonAgeAsDouble() - ageDays) < 1e-5);
        QCOMPARE(calc.moonAgeDays(), days);
        QCOMPARE(calc.moonAgeHours(), hours);
        QCOMPARE(calc.moonAgeMinutes(), minutes);
        QVERIFY(std::fabs(calc.moonDistanceKilometers() - 398596.29) < 0.01);
        // Miles are kilometres times 0.62, not the exact factor: 398596.29 * 0.62 = 247129.70. The
        // check on the Sun's distance below states the same factor.
        QVERIFY(std::fabs(calc.moonDistanceMiles() - 247129.70) < 0.01);
        QVERIFY(std::fabs(calc.moonAngularDiameter() - 0.499649) < 1e-6);
        QVERIFY(std::fabs(calc.solDistanceKilometers() - 147100223.0) < 1.0);
        QVERIFY(std::fabs(calc.solDistanceMiles() - 0.62 * calc.solDistanceKilometers()) < 1e-6);
        QVERIFY(std::fabs(calc.solAngularDiameter() - 0.542182) < 1e-6);
    }

    void fullMoonOf2000January()
    {
        MoonCalc calc(_clock.now());
        // 45 seconds before the calculator's own full Moon of 04:41:45, so the phase is not
        // exactly one half; 1e-4 of a lunation leaves room for about four minutes.
        calc.setDate(local(2000, 1, 21, 4, 41));
        QVERIFY(std::fabs(calc.moonPhaseAsDouble() - 0.5) < 1e-4);
        QCOMPARE(calc.moonPhaseAsInteger(), 4);
        QVERIFY(std::fabs(calc.moonIllumination() - 1.0) < 5e-8);
    }

    void ageOfPhaseAtNewMoon()
    {
        // Two hours after the true new Moon of 2000-01-06 18:14:57 UT.
        MoonCalc calc(_clock.now());
        // Two hours are under 0.003 of a lunation, which still belongs to step 0 of the 0 to 59
        // that moonAgeOfPhase() runs through.
        calc.setDate(local(2000, 1, 6, 20, 15));
        QCOMPARE(calc.moonAgeOfPhase(), 0);
        calc.setDisplayForSouthernHemisphere(true);
        QCOMPARE(calc.moonAgeOfPhase(), 0);
    }

    // Seen from the south the Moon is upside down, nothing more: every figure
    // stays, eight days after a new Moon as at any other time.
    void southernModeChangesNoFigure()
    {
        MoonCalc calc(_clock.now());
        calc.setDate(local(2024, 4, 16, 18, 21));
        const double phase = calc.moonPhaseAsDouble();
        const int integer = calc.moonPhaseAsInteger();
        const double age = calc.moonAgeAsDouble();
        const int ageOfPhase = calc.moonAgeOfPhase();
        const double illumination = calc.moonIllumination();
        const double distance = calc.moonDistanceKilometers();
        const MoonCalc::PhaseSet current = calc.currentPhases();
        const QDateTime nextFull = calc.nextFullMoon();
        const MoonDisplay northern = moonDisplay(calc);
        // Makes sure the moment is a telling one. At new or full Moon a mirrored phase, 1 minus
        // the value, would look the same; near 0.27 it would be 0.73 and every comparison below
        // would notice.
        QVERIFY2(phase > 0.25 && phase < 0.3, qPrintable(QString::number(phase)));
        QCOMPARE(calc.moonAgeDays(), 8);

        // No setDate() follows, so this also shows that switching the mode alone neither
        // recalculates nor clears anything.
        calc.setDisplayForSouthernHemisphere(true);
        QVERIFY(calc.displayForSouthernHemisphere());
        QCOMPARE(calc.moonPhaseAsDouble(), phase);
        QCOMPARE(calc.moonPhaseAsInteger(), integer);
        QCOMPARE(calc.moonAgeAsDouble(), age);
        QCOMPARE(calc.moonAgeOfPhase(), ageOfPhase);
        QCOMPARE(calc.moonIllumination(), illumination);
        QCOMPARE(calc.moonDistanceKilometers(), distance);
        QCOMPARE(calc.currentPhases(), current);
        QCOMPARE(calc.nextFullMoon(), nextFull);
        const MoonDisplay southern = moonDisplay(calc);
        QCOMPARE(southern.phasePercent, northern.phasePercent);
        QCOMPARE(southern.age, northern.age);
        QCOMPARE(southern.picture, northern.picture);
        // The hemisphere shows up in this flag alone: the picture number stays and the picture is
        // only shown turned.
        QVERIFY(!northern.turned);
        QVERIFY(southern.turned);

        calc.setDisplayForSouthernHemisphere(false);
        QVERIFY(!moonDisplay(calc).turned);
    }

    void kepler_data()
    {
        // The mean anomaly goes in as degrees, while the result is in radians: a half turn of 180
        // gives pi.
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("ecc");
        QTest::addColumn<double>("expected");

        QTest::newRow("zero") << 0.0 << 0.016718 << 0.0;
        QTest::newRow("half turn") << 180.0 << 0.016718 << M_PI;
        // 3 degrees are 0.0523599 radians; adding 0.016718 * sin(0.0532497), which is 0.0008898,
        // gives 0.0532497 again, so this value solves the equation.
        QTest::newRow("three degrees") << 3.0 << 0.016718 << 0.0532497;
        // With no eccentricity the correction term is zero and the result is just the mean anomaly
        // in radians.
        QTest::newRow("circle") << 90.0 << 0.0 << M_PI / 2;
    }

    void kepler()
    {
        QFETCH(double, m);
        QFETCH(double, ecc);
        QFETCH(double, expected);
        const double e = MoonCalc::kepler(m, ecc);
        // The tolerance allows for the seven decimals of the table; the equation check below is
        // stricter and does not depend on them.
        QVERIFY2(std::fabs(e - expected) < 1e-7, qPrintable(QString::number(e, 'g', 17)));
        // It solves Kepler's equation E - e sin E = M.
        QVERIFY(std::fabs(e - ecc * std::sin(e) - m * 0.017453292519943295) < 1e-9);
    }

    void phaseAsInteger_data()
    {
        // The fraction runs from one new Moon to the next. The eight results have bands of unequal
        // width: the four principal phases get narrow ones around 0, 0.25, 0.5 and 0.75, the
        // phases between them the wide rest.
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("expected");

        QTest::newRow("new") << 0.0 << 0;
        // New Moon has a band at both ends of the lunation: below 0.025 and from 0.975 on.
        QTest::newRow("0.99 is new") << 0.99 << 0;
        QTest::newRow("crescent") << 0.1 << 1;
        QTest::newRow("first quarter") << 0.25 << 2;
        QTest::newRow("full") << 0.5 << 4;
        // The lower edge of the last quarter is 73.5 percent, not the 72.5 that mirroring the
        // first quarter's 27.5 would give. This row and the next hold that edge in place.
        QTest::newRow("0.734 still gibbous") << 0.734 << 5;
        QTest::newRow("0.736 last quarter") << 0.736 << 6;
        QTest::newRow("last quarter") << 0.75 << 6;
        // Values outside the range below one, here and in the next row, give 0 as well.
        QTest::newRow("below zero") << -0.1 << 0;
        QTest::newRow("one") << 1.0 << 0;
        // Between the bands: each band is closed below and open above.
        QTest::newRow("gap 2.49-2.5") << 0.02495 << 0;
        QTest::newRow("just into crescent") << 0.0251 << 1;
        QTest::newRow("gap 22.49-22.5") << 0.22495 << 1;
        QTest::newRow("gap 27.49-27.5") << 0.27495 << 2;
        QTest::newRow("gap 47.49-47.5 gibbous, not new") << 0.47495 << 3;
        QTest::newRow("gap 52.49-52.5") << 0.52495 << 4;
        QTest::newRow("gap 73.49-73.5") << 0.73495 << 5;
        QTest::newRow("gap 77.49-77.5") << 0.77495 << 6;
        QTest::newRow("gap 97.49-97.5") << 0.97495 << 7;
        QTest::newRow("from 97.5 new") << 0.9751 << 0;
    }

    void phaseAsInteger()
    {
        QFETCH(double, fraction);
        QFETCH(int, expected);
        QCOMPARE(MoonCalc::getMoonPhaseAsInteger(fraction), expected);
    }

    void precisePhase_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("expected");

        // The results count twentieths of a lunation, rounded to the nearest: 0.26 * 20 = 5.2
        // gives 5 and 0.025 * 20 = 0.5 goes up to 1. Since 0.99 * 20 = 19.8 gives 20, the scale
        // has 21 values and the end does not wrap to 0.
        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("0.26") << 0.26 << 5;
        QTest::newRow("0.99") << 0.99 << 20;
        QTest::newRow("half up") << 0.025 << 1;
    }

    void precisePhase()
    {
        QFETCH(double, fraction);
        QFETCH(int, expected);
        QCOMPARE(MoonCalc::getPreciseMoonPhaseAsInteger(fraction), expected);
    }

    // --- Phase search ---

    void phaseSetOf2000January()
    {
        MoonCalc::PhaseSet set{};
        // Fills the caller's set for the lunation holding the date. Elements 0 to 3 are its new
        // Moon, first quarter, full Moon and last quarter, and element 4 is the next new Moon.
        // Element 5 lies beyond that, at the last quarter of the following lunation.
        MoonCalc::getMoonPhaseArrayForDate(local(2000, 1, 10), set);
        const QStringList expected = {"2000-01-06 18:14:57", "2000-01-14 13:34:40", "2000-01-21 04:41:45",
                                      "2000-01-28 07:58:42", "2000-02-05 13:04:52", "2000-02-27 03:56:31"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(stampForJulianDate(set[i]), expected[i]);
        // 1237 is the number of the lunation that begins on 2000-01-06. Its closing new Moon must
        // be exactly the opening one of lunation 1238, or a date between the two values would
        // belong to both or to neither.
        QCOMPARE(set[0], MoonCalc::getTruePhase(1237, 0.0));
        QCOMPARE(set[4], MoonCalc::getTruePhase(1238, 0.0));

        MoonCalc calc(_clock.now());
        calc.setDate(local(2000, 1, 10));
        QCOMPARE(calc.currentPhases(), set);
        // The next set starts at the new Moon that closes the current one, and its element 2 is
        // the full Moon of February.
        QCOMPARE(stampForJulianDate(calc.nextPhases()[0]), QStringLiteral("2000-02-05 13:04:52"));
        QCOMPARE(stampForJulianDate(calc.nextPhases()[2]), QStringLiteral("2000-02-19 16:27:35"));
        QCOMPARE(calc.nextPhases()[0], MoonCalc::getTruePhase(1238, 0.0));
    }

    void meanPhase()
    {
        // The linear part alone, 29.53058868 * 1237 + 2415020.75933, is already 2451550.0975; the
        // date passed in affects only small correction terms.
        const double mean = MoonCalc::getMeanPhase(1237, MoonCalc::julianDateForDate(local(1999, 11, 26)));
        QVERIFY2(std::fabs(mean - 2451550.0974) < 1e-4, qPrintable(QString::number(mean, 'f', 6)));
        // .0974 of a day after noon is about 2.34 hours, or 14:20. The seconds are left off
        // because the tolerance above allows for several of them.
        QCOMPARE(stampForJulianDate(mean).left(16), QStringLiteral("2000-01-06 14:20"));
    }

    void truePhaseSelector_data()
    {
        QTest::addColumn<double>("phase");
        QTest::addColumn<bool>("valid");

        // getTruePhase() picks its correction terms by the phase, and takes a value within 0.01 of
        // a principal phase as that phase.
        QTest::newRow("new Moon, within 0.01") << 0.005 << true;
        QTest::newRow("first quarter, within 0.01") << 0.255 << true;
        QTest::newRow("full Moon") << 0.5 << true;
        QTest::newRow("last quarter") << 0.75 << true;
        QTest::newRow("0.4 is no phase") << 0.4 << false;
        QTest::newRow("0.1 is no phase") << 0.1 << false;
    }

    void truePhaseSelector()
    {
        QFETCH(double, phase);
        QFETCH(bool, valid);

        const double k = 1237.0 + phase;
        // The mean time for the fraction as given, so 0.005 already shifts it by about three and a
        // half hours. The small terms that depend on the century are left out, which is why the
        // invalid case below allows 0.001 of a day.
        const double meanTime = 29.53058868 * k + 2415020.75933;
        if (valid) {
            // Turns any warning into a failure, so a valid selector has to be accepted silently.
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
            const double truePhase = MoonCalc::getTruePhase(1237, phase);
            // Corrected: the periodic terms move it by hours (a few minutes at the least).
            QVERIFY(std::fabs(truePhase - meanTime) > 0.002);
            // The corrections add up to well under a day: the limit is about 17 hours.
            QVERIFY(std::fabs(truePhase - meanTime) < 0.7);
        } else {
            // Has to be announced before the call. It also makes the test fail if the warning does
            // not appear.
            QTest::ignoreMessage(QtWarningMsg, "TRUEPHASE called with invalid phase selector!");
            const double truePhase = MoonCalc::getTruePhase(1237, phase);
            // The uncorrected mean time, apart from the tiny century terms.
            QVERIFY(std::fabs(truePhase - meanTime) < 0.001);
        }
    }

    void accessors_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QStringList>("last");    // new, first quarter, full, last quarter
        QTest::addColumn<QStringList>("current"); // the same four
        QTest::addColumn<QStringList>("next");

        // On January 10 only the new Moon of this lunation has passed. The other three last phases
        // come from the lunation before, while the same three of the current lunation are still
        // the next ones.
        QTest::newRow("2000-01-10, last phases from the lunation before")
            << local(2000, 1, 10)
            << QStringList{"2000-01-06 18:14:57", "1999-12-16 00:50:56", "1999-12-22 17:33:07", "1999-12-29 14:05:58"}
            << QStringList{"2000-01-06 18:14:57", "2000-01-14 13:34:40", "2000-01-21 04:41:45", "2000-01-28 07:58:42"}
            << QStringList{"2000-02-05 13:04:52", "2000-01-14 13:34:40", "2000-01-21 04:41:45", "2000-01-28 07:58:42"};
        // Hours after a full Moon, that full Moon is the last one.
        QTest::newRow("the morning after the full Moon")
            << local(2000, 1, 21, 8)
            << QStringList{"2000-01-06 18:14:57", "2000-01-14 13:34:40", "2000-01-21 04:41:45", "1999-12-29 14:05:58"}
            << QStringList{"2000-01-06 18:14:57", "2000-01-14 13:34:40", "2000-01-21 04:41:45", "2000-01-28 07:58:42"}
            << QStringList{"2000-02-05 13:04:52", "2000-02-12 23:21:48", "2000-02-19 16:27:35", "2000-01-28 07:58:42"};
    }

    void accessors()
    {
        QFETCH(QDateTime, date);
        QFETCH(QStringList, last);
        QFETCH(QStringList, current);
        QFETCH(QStringList, next);

        MoonCalc calc(_clock.now());
        calc.setDate(date);
        QCOMPARE((QStringList{stamp(calc.lastNewMoon()), stamp(calc.lastFirstQuarter()), stamp(calc.lastFullMoon()),
                              stamp(calc.lastLastQuarter())}),
                 last);
        // These give the four phases of the lunation holding the date, whether they have already
        // passed or not, so both rows expect the same list.
        QCOMPARE((QStringList{stamp(calc.currentNewMoon()), stamp(calc.currentFirstQuarter()),
                              stamp(calc.currentFullMoon()), stamp(calc.currentLastQuarter())}),
                 current);
        QCOMPARE((QStringList{stamp(calc.nextNewMoon()), stamp(calc.nextFirstQuarter()), stamp(calc.nextFullMoon()),
                              stamp(calc.nextLastQuarter())}),
                 next);
    }

    // Reference instants of a precise ephemeris (Universal Time, to the
    // second) on either side of moments close to a phase: the coming phase is
    // the next one even when it falls later the same day, the one just passed
    // the last one.
    void lastAndNextAgainstReference_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("date"); // the zone's wall clock
        QTest::addColumn<int>("phase");      // 0 new Moon, 1 first quarter, 2 full Moon, 3 last quarter
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<QDateTime>("next");

        const QByteArray greenwich("UTC");
        QTest::newRow("Greenwich, 18 minutes before the full Moon")
            << greenwich << local(2027, 1, 22, 12) << 2 << utc(2026, 12, 24, 1, 28, 45) << utc(2027, 1, 22, 12, 17, 50);
        QTest::newRow("Greenwich, the same moment, new Moons")
            << greenwich << local(2027, 1, 22, 12) << 0 << utc(2027, 1, 7, 20, 25, 5) << utc(2027, 2, 6, 15, 56, 47);
        QTest::newRow("Greenwich, 42 minutes after the full Moon")
            << greenwich << local(2027, 1, 22, 13) << 2 << utc(2027, 1, 22, 12, 17, 50) << utc(2027, 2, 20, 23, 24, 7);
        QTest::newRow("Greenwich, an hour before the last quarter")
            << greenwich << local(2027, 1, 29, 10) << 3 << utc(2026, 12, 30, 19, 0, 7) << utc(2027, 1, 29, 10, 56, 6);
        // 12:00 in Sydney is 01:00 UT. The full Moon at 13:47:34 UT falls after the local
        // midnight, so here the next phase belongs to the following calendar day.
        QTest::newRow("Sydney, 13 hours before the full Moon")
            << QByteArray("Australia/Sydney") << local(2027, 10, 15, 12) << 2 << utc(2027, 9, 15, 23, 4, 9)
            << utc(2027, 10, 15, 13, 47, 34);
        QTest::newRow("Sydney, the same moment, first quarters")
            << QByteArray("Australia/Sydney") << local(2027, 10, 15, 12) << 1 << utc(2027, 10, 7, 11, 48, 3)
            << utc(2027, 11, 6, 8, 0, 40);
        QTest::newRow("New York, four hours after the new Moon")
            << QByteArray("America/New_York") << local(2024, 7, 5, 23) << 0 << utc(2024, 7, 5, 22, 57, 58)
            << utc(2024, 8, 4, 11, 13, 39);
        QTest::newRow("Kolkata, half an hour before the full Moon")
            << QByteArray("Asia/Kolkata") << local(2024, 3, 25, 12) << 2 << utc(2024, 2, 24, 12, 31, 10)
            << utc(2024, 3, 25, 7, 1, 2);
        // The chosen moment is 18:21:00 UT, only 25 seconds before the reference and less than the
        // tolerance. The side still comes out right, because the calculator's own instant lies
        // later, at 18:23:21 UT.
        QTest::newRow("Paris, summer time, minutes before the new Moon")
            << QByteArray("Europe/Paris") << local(2024, 4, 8, 20, 21) << 0 << utc(2024, 3, 10, 9, 0, 57)
            << utc(2024, 4, 8, 18, 21, 25);
    }

    void lastAndNextAgainstReference()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, date);
        QFETCH(int, phase);
        QFETCH(QDateTime, last);
        QFETCH(QDateTime, next);

        TimeZoneScope scope(zone.constData());
        const QDateTime chosen(date.date(), date.time(), Qt::LocalTime);
        MoonCalc calc(_clock.now());
        calc.setDate(chosen);
        // The phase number selects the accessor to call on this calculator, so one test body
        // covers all four phases.
        const QDateTime foundLast = (calc.*kLastPhase[phase])();
        const QDateTime foundNext = (calc.*kNextPhase[phase])();
        QVERIFY2(nearReference(foundLast, last), qPrintable(stamp(foundLast.toUTC())));
        QVERIFY2(nearReference(foundNext, next), qPrintable(stamp(foundNext.toUTC())));
        // The bounds differ on purpose: a phase at the very moment counts as the last one and
        // never as the next.
        QVERIFY(foundLast <= chosen && chosen < foundNext);
    }

    // At a phase instant as handed out (cut to its second), inside that
    // second, and a second or a minute on either side. The instant is this
    // calculator's own, found near a reference instant.
    void phaseInstantEdges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("reference");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("offsetMs"); // of the chosen moment from the instant
        QTest::addColumn<bool>("reached"); // the instant is the last one, else the next one

        const struct
        {
            const char *name;
            int phase;
            QDateTime reference;
        } phases[] = {{"new Moon", 0, utc(2027, 1, 7, 20, 25, 5)},
                      {"first quarter", 1, utc(2027, 1, 15, 20, 35, 5)},
                      {"full Moon", 2, utc(2027, 1, 22, 12, 17, 50)},
                      {"last quarter", 3, utc(2027, 1, 29, 10, 56, 6)}};
        // The switch from next to last comes exactly at the instant. One millisecond before it the
        // phase is still to come; from 0 on it has been reached. The 999 milliseconds cover the
        // rest of the second that the cut has removed.
        const struct
        {
            const char *name;
            int offsetMs;
            bool reached;
        } offsets[] = {{"a minute before", -60000, false},  {"a second before", -1000, false},
                       {"a millisecond before", -1, false}, {"at the instant", 0, true},
                       {"late in its second", 999, true},   {"a minute after", 60000, true}};
        for (const auto &phase : phases) {
            // Four phases with six offsets give 24 rows, and the Sydney loop adds six more. The
            // phase and offset names together keep each row's name distinct.
            for (const auto &offset : offsets)
                QTest::addRow("Greenwich, %s, %s", phase.name, offset.name)
                    << QByteArray("UTC") << phase.reference << phase.phase << offset.offsetMs << offset.reached;
        }
        for (const auto &offset : offsets)
            QTest::addRow("Sydney, full Moon, %s", offset.name)
                << QByteArray("Australia/Sydney") << utc(2027, 10, 15, 13, 47, 34) << 2 << offset.offsetMs
                << offset.reached;
    }

    void phaseInstantEdges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, reference);
        QFETCH(int, phase);
        QFETCH(int, offsetMs);
        QFETCH(bool, reached);

        TimeZoneScope scope(zone.constData());
        MoonCalc calc(_clock.now());
        calc.setDate(reference.toLocalTime());
        const QDateTime aroundLast = (calc.*kLastPhase[phase])();
        // The calculator's instant may lie a few minutes before or after the reference, so at the
        // reference moment it can be either the last or the next phase. Whichever lies near the
        // reference is the one to examine.
        const QDateTime instant = nearReference(aroundLast, reference) ? aroundLast : (calc.*kNextPhase[phase])();
        QVERIFY2(nearReference(instant, reference), qPrintable(stamp(instant.toUTC())));
        // The offsets are measured from a whole second; with a fraction left in, 999 milliseconds
        // could run past the second that is meant.
        QCOMPARE(instant.time().msec(), 0);

        calc.setDate(instant.addMSecs(offsetMs));
        const QDateTime last = (calc.*kLastPhase[phase])();
        const QDateTime next = (calc.*kNextPhase[phase])();
        QCOMPARE(last.timeSpec(), Qt::LocalTime);
        QCOMPARE(next.timeSpec(), Qt::LocalTime);
        if (reached) {
            // Must be equal to the millisecond: moving the chosen date within the same second must
            // not change the instant handed out.
            QCOMPARE(last, instant);
            QVERIFY2(isOneLunation(instant, next), qPrintable(stamp(next)));
        } else {
            QCOMPARE(next, instant);
            QVERIFY2(isOneLunation(last, instant), qPrintable(stamp(last)));
        }
    }

    void accessorsShowLocalTime()
    {
        TimeZoneScope scope("XXX-1");
        _clock.setNow(local(2024, 6, 15, 12));
        MoonCalc calc(_clock.now());
        // 01:00 one hour east is midnight UT, the same instant as the first row of
        // accessors_data(), which lists this full Moon as 04:41:45.
        calc.setDate(local(2000, 1, 10, 1));
        // The full Moon of 04:41:45 UT is at 05:41:45 one hour east.
        QCOMPARE(stamp(calc.nextFullMoon()), QStringLiteral("2000-01-21 05:41:45"));
        QCOMPARE(calc.nextFullMoon().timeSpec(), Qt::LocalTime);
        QVERIFY(std::fabs(calc.julianDate() - calc.julianDateGMT() - 1.0 / 24.0) < 1e-9);
    }

    // The month's own lunation has its mean new Moon after 1946-03-01 19:12;
    // the set must still be the lunation holding the date, not one three
    // months ahead (new Moon 1946-05-30).
    void searchFindsLunationHoldingDateWhenMonthsMeanNewMoonIsLater()
    {
        MoonCalc::PhaseSet set{};
        // The date lies about two days before the new Moon of March 3, so the lunation holding it
        // is the one that began on February 2.
        MoonCalc::getMoonPhaseArrayForDate(local(1946, 3, 1, 19, 12), set);
        QCOMPARE(stampForJulianDate(set[0]), QStringLiteral("1946-02-02 04:43:53"));
        QCOMPARE(stampForJulianDate(set[4]), QStringLiteral("1946-03-03 18:02:48"));
    }

    // Where the mean and the true new Moon lie on either side of the date, the
    // true ones decide the lunation.
    void searchUsesTrueNewMoons_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("currentNewMoon");
        QTest::addColumn<QString>("nextNewMoon");

        // Mean new Moon 14:20, true 18:14: the date is still in the old lunation.
        QTest::newRow("after the mean, before the true new Moon") << local(2000, 1, 6, 16) << "1999-12-07 22:33:03"
                                                                  << "2000-01-06 18:14:57";
        // True new Moon 07:58, mean 21:40: the new lunation has begun.
        QTest::newRow("after the true, before the mean new Moon") << local(2000, 10, 27, 12) << "2000-10-27 07:58:52"
                                                                  << "2000-11-25 23:12:44";
    }

    void searchUsesTrueNewMoons()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, currentNewMoon);
        QFETCH(QString, nextNewMoon);

        MoonCalc calc(_clock.now());
        calc.setDate(date);
        QCOMPARE(stamp(calc.currentNewMoon()), currentNewMoon);
        // The next new Moon is checked as well, because a search that settled on the wrong
        // lunation would move both ends.
        QCOMPARE(stamp(calc.nextNewMoon()), nextNewMoon);
    }

    // The current true new Moon of 2000-01-06 falls after its mean new Moon;
    // the previous set is still the lunation of December.
    void previousSetIsTheLunationBefore()
    {
        MoonCalc calc(_clock.now());
        calc.setDate(local(2000, 1, 10));
        QCOMPARE(stampForJulianDate(calc.previousPhases()[0]), QStringLiteral("1999-12-07 22:33:03"));
        QCOMPARE(calc.previousPhases()[4], calc.currentPhases()[0]);
        // On January 10 the full Moon of the current lunation, January 21, is still ahead, so this
        // value has to come from the previous set. If that set were a lunation off, the full Moon
        // would be too.
        QCOMPARE(stamp(calc.lastFullMoon()), QStringLiteral("1999-12-22 17:33:07"));
    }

    void blueMoon_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("blue");

        // The full Moon of 1999-01-31 16:07, before and after it; the one
        // before fell on January 2.
        QTest::newRow("second full Moon of January 1999, after it") << local(1999, 1, 31, 20) << true;
        // Four hours before the full Moon the answer is already yes: the flag holds for the day of
        // the full Moon and does not wait for its hour.
        QTest::newRow("second full Moon of January 1999, before it") << local(1999, 1, 31, 12) << true;
        // The full Moon of 2000-01-21 04:41; the one before fell in December.
        QTest::newRow("only full Moon of January 2000, that morning") << local(2000, 1, 21, 8) << false;
        QTest::newRow("only full Moon of January 2000, that afternoon") << local(2000, 1, 21, 13) << false;
        QTest::newRow("only full Moon of January 2000, before it") << local(2000, 1, 20, 20) << false;
        // The next full Moon from here is the second one of the month, on January 31, yet the
        // answer is no: the flag goes by the day shown, not by its month or lunation.
        QTest::newRow("no full Moon") << local(1999, 1, 20) << false;
    }

    void blueMoon()
    {
        QFETCH(QDateTime, date);
        QFETCH(bool, blue);
        MoonCalc calc(_clock.now());
        calc.setDate(date);
        QCOMPARE(calc.isBlueMoon(), blue);
    }

    // --- The calculator object ---

    void startsAtThePresentMoment()
    {
        // A new calculator already holds the figures for the moment it is given; no setDate() is
        // needed first.
        MoonCalc fixed(_clock.now());
        QCOMPARE(fixed.date(), local(2024, 6, 15, 13, 45, 10));
        QVERIFY(fixed.moonDistanceKilometers() > 350000.0);
        QVERIFY(fixed.currentPhases()[0] > 0.0);

        // From here on the clock gives the real time instead of the fixed one.
        _clock.reset();
        MoonCalc live(_clock.now());
        // One second of difference is allowed, since the clock may tick between the two readings.
        QVERIFY(std::llabs(live.date().secsTo(QDateTime::currentDateTime())) <= 1);
        QVERIFY(live.solDistanceKilometers() > 1.4e8);
    }

    void setupZeroesTheResults()
    {
        MoonCalc calc(_clock.now());
        calc.setDisplayForSouthernHemisphere(true);
        const QDateTime date = calc.date();
        const double jd = calc.julianDate();
        // Clears the figures, the phase sets and the hemisphere flag but keeps the date and its
        // Julian date. Until the next setDate() the figures therefore do not belong to the date
        // the object shows.
        calc.setup();
        QCOMPARE(calc.moonPhaseAsDouble(), 0.0);
        QCOMPARE(calc.moonDistanceKilometers(), 0.0);
        QCOMPARE(calc.solAngularDiameter(), 0.0);
        QCOMPARE(calc.moonAgeOfPhase(), 0);
        QCOMPARE(calc.currentPhases(), MoonCalc::PhaseSet{});
        QCOMPARE(calc.nextPhases(), MoonCalc::PhaseSet{});
        QVERIFY(!calc.displayForSouthernHemisphere());
        QCOMPARE(calc.date(), date);
        QCOMPARE(calc.julianDate(), jd);
    }

    void setDateWithItsOwnDate()
    {
        MoonCalc calc(_clock.now());
        calc.setDate(local(2000, 1, 1));
        // Feeding back the date the calculator already holds must leave both the date and its
        // Julian date as they were.
        calc.setDate(calc.date());
        QCOMPARE(calc.date(), local(2000, 1, 1));
        QCOMPARE(calc.julianDate(), 2451544.5);
    }

    void setDateInAnotherZone()
    {
        // The local zone is one hour east and the date below five, so a result that used the wrong
        // one of the two offsets would be four hours off.
        TimeZoneScope scope("XXX-1");
        _clock.setNow(local(2024, 6, 15, 12));
        const QDateTime east(QDate(2000, 1, 1), QTime(12, 0), QTimeZone(5 * 3600));
        MoonCalc calc(_clock.now());
        calc.setDate(east);
        // The calculator keeps the date in the zone it came with and does not turn it into local
        // time.
        QCOMPARE(calc.date().timeZone(), east.timeZone());
        QCOMPARE(calc.date().offsetFromUtc(), 5 * 3600);
        // The same instant in Universal Time: 07:00, by the date's own five
        // hours, not the local zone's one.
        QCOMPARE(calc.dateAtGMT(), east);
        QCOMPARE(calc.dateAtGMT().time(), QTime(7, 0));
        // The local Julian date follows the date's own wall clock, noon at five hours east; the
        // Universal one on the next line is 5/24 of a day less.
        QCOMPARE(calc.julianDate(), 2451545.0);
        QVERIFY(std::fabs(calc.julianDateGMT() - (2451545.0 - 5.0 / 24.0)) < 1e-9);
    }

    // Every six hours over two centuries: the last phases lie at or before the
    // chosen date, the next ones after it, one lunation apart, and the sets
    // are consecutive lunations around it.
    void sweepLastBeforeNextAfter()
    {
        MoonCalc calc(_clock.now());
        const QDateTime end = local(2101, 1, 1);
        int checked = 0;
        for (QDateTime date = local(1900, 1, 1); date < end; date = date.addSecs(6 * 3600)) {
            calc.setDate(date);
            // The phase sets are in Universal Time, so they are compared with the Universal Julian
            // date and not with the local one.
            const double jd = calc.julianDateGMT();
            const MoonCalc::PhaseSet &previous = calc.previousPhases();
            const MoonCalc::PhaseSet &current = calc.currentPhases();
            const MoonCalc::PhaseSet &next = calc.nextPhases();
            const QString where = stamp(date);
            // The interval is closed at its start and open at its end, so a moment exactly at a
            // new Moon belongs to the lunation it begins.
            QVERIFY2(current[0] <= jd && jd < current[4], qPrintable(where));
            // Exact equality is intended: with even the smallest difference, some moment would
            // fall between two lunations or into both.
            QVERIFY2(previous[4] == current[0] && next[0] == current[4], qPrintable(where));
            QVERIFY2(calc.moonAgeOfPhase() >= 0 && calc.moonAgeOfPhase() <= 59, qPrintable(where));

            const QDateTime last[] = {calc.lastNewMoon(), calc.lastFirstQuarter(), calc.lastFullMoon(),
                                      calc.lastLastQuarter()};
            const QDateTime following[] = {calc.nextNewMoon(), calc.nextFirstQuarter(), calc.nextFullMoon(),
                                           calc.nextLastQuarter()};
            for (int i = 0; i < 4; ++i) {
                const QString which = where + " phase " + QString::number(i) + " ";
                QVERIFY2(last[i] <= date, qPrintable(which + "last " + stamp(last[i])));
                QVERIFY2(following[i] > date, qPrintable(which + "next " + stamp(following[i])));
                // Nothing skipped: the two are one occurrence and the one after.
                QVERIFY2(isOneLunation(last[i], following[i]),
                         qPrintable(which + stamp(last[i]) + " " + stamp(following[i])));
            }
            ++checked;
        }
        // Guards against a loop that ends early or never runs. 201 years are 73414 days, and four
        // samples a day make 293656.
        QVERIFY(checked > 290000);
    }

    // --- The display texts ---

    void display_data()
    {
        QTest::addColumn<bool>("southern");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("picture");

        // The hemisphere turns only the picture: both rows show the same figures.
        const QStringList figures = moonFiguresForJanuaryFirst2000();
        QTest::newRow("northern") << false << figures << 7;
        QTest::newRow("southern") << true << figures << 7;
    }

    void display()
    {
        QFETCH(bool, southern);
        QFETCH(QStringList, texts);
        QFETCH(int, picture);

        MoonCalc calc(_clock.now());
        calc.setDisplayForSouthernHemisphere(southern);
        calc.setDate(local(2000, 1, 1));
        const QStringList names = {"New",  "Waxing Crescent", "First Quarter", "Waxing Gibbous",
                                   "Full", "Waning Gibbous",  "Last Quarter",  "Waning Crescent"};
        // The names are optional and are looked up by phase number, so the list must run in the
        // order of the numbers 0 to 7; without it the name stays empty, as checked at the end.
        const MoonDisplay shown = moonDisplay(calc, names);
        // The order of the fields has to match the order of the list in
        // moonFiguresForJanuaryFirst2000().
        QCOMPARE((QStringList{shown.date, shown.phasePercent, shown.illumination, shown.distance, shown.age,
                              shown.nextFullMoon, shown.nextNewMoon}),
                 texts);
        QCOMPARE(shown.picture, picture);
        QCOMPARE(shown.turned, southern);
        QCOMPARE(shown.pictureName(), QStringLiteral("MoonPhase%1").arg(picture));
        QCOMPARE(shown.phaseName, names[picture]);
        QVERIFY(moonDisplay(calc).phaseName.isEmpty());
    }

    void ageString_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("all one") << 1 << 1 << 1 << "1 day, 1 hour, 1 minute";
        // Zero minutes are left out together with their comma.
        QTest::newRow("whole hour, no dangling comma") << 8 << 17 << 0 << "8 days, 17 hours";
        QTest::newRow("one day, one hour") << 1 << 1 << 0 << "1 day, 1 hour";
        // Zero hours are written when there is nothing else to show, so a Moon just turned new
        // still gets a text.
        QTest::newRow("all zero") << 0 << 0 << 0 << "0 hours";
        // Zero hours also stay between days and minutes, while zero days at the front are dropped,
        // as the next row shows.
        QTest::newRow("zero hours between") << 2 << 0 << 5 << "2 days, 0 hours, 5 minutes";
        QTest::newRow("no days") << 0 << 3 << 1 << "3 hours, 1 minute";
        QTest::newRow("plural") << 24 << 9 << 6 << "24 days, 9 hours, 6 minutes";
        // Negative parts are skipped one by one, and with all three negative nothing is left.
        QTest::newRow("negative left out") << -1 << -1 << -1 << "";
    }

    void ageString()
    {
        QFETCH(int, days);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(QString, expected);
        QCOMPARE(formatAgeString(days, hours, minutes), expected);
    }

    void distance_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("km");
        QTest::addColumn<QString>("expected");

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("English") << english << 398596.29455 << "398,596.29";
        QTest::newRow("German separators") << german << 398596.29455 << "398.596,29";
        // Qt's C locale normally writes numbers without group separators; distances show them all
        // the same.
        QTest::newRow("C locale still groups") << QLocale::c() << 1234567.891 << "1,234,567.89";
        QTest::newRow("zero") << english << 0.0 << "0.00";
        QTest::newRow("negative in brackets") << english << -1234.5 << "(1,234.50)";
        // A value below one has no leading zero, whereas zero itself, two rows up, is written as
        // 0.00.
        QTest::newRow("no integer digit below one") << english << 0.5 << ".50";
    }

    void distance()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, km);
        QFETCH(QString, expected);
        QCOMPARE(formatMoonDistance(km, locale), expected);
    }

    void phaseNames()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("PhaseNames.plist");
        QFile file(path);
        // The rest of the test needs this file, so a failure to create it ends the test here and
        // not with a confusing result later.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                         "<key>PhaseNames</key><dict>";
        // Keys out of order: the list follows the numbers, not the file.
        for (int i = 7; i >= 0; --i)
            xml += "<key>" + QByteArray::number(i) + "</key><string>Phase " + QByteArray::number(i) + "</string>";
        xml += "</dict></dict></plist>\n";
        file.write(xml);
        // Closing writes out what is still buffered; before that the reader might find a file that
        // is empty or cut short.
        file.close();

        const QStringList names = readPhaseNames(path);
        QCOMPARE(names.size(), 8);
        QCOMPARE(names.first(), QStringLiteral("Phase 0"));
        QCOMPARE(names.last(), QStringLiteral("Phase 7"));

        // Both messages must be announced before the call that causes them; one that never arrives
        // fails the test.
        QTest::ignoreMessage(QtWarningMsg, "phaseNamesDict failed to load");
        // The second line names the file and says what is wrong with it.
        const QString missing = QFileInfo(dir.filePath("missing.plist")).absoluteFilePath();
        QTest::ignoreMessage(QtWarningMsg, qPrintable(missing + ": No such file or directory"));
        // A file that cannot be read gives an empty list, and moonDisplay() accepts one, leaving
        // the phase name empty.
        QVERIFY(readPhaseNames(missing).isEmpty());
    }

private:
    // Held by pointer so that the scope can begin in init() and end in cleanup(), and not live as
    // long as the test object.
    std::unique_ptr<TimeZoneScope> _zone;
    // Calculators get only the moment read from it when they are built, so setting the clock later
    // does not change one that already exists.
    Clock _clock;
};

// Runs with a core application only, so no display is needed; pictures appear here just as numbers
// and names. The include below brings in the code generated for the Q_OBJECT class declared in
// this source file.
QTEST_GUILESS_MAIN(TestMoonCalc)
#include "test_mooncalc.moc"
