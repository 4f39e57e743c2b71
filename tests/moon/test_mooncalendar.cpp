// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/mooncalc.h"
#include "moon/mooncalendar.h"
#include "support/testenvironment.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// "Full Moon 2023-08-31 01:37:05 blue" for each principal phase of the month.
QStringList phaseTexts(const MoonMonth &month)
{
    QStringList texts;
    for (const MoonCalendarPhase &phase : month.phases) {
        texts.append(phase.name() + QLatin1Char(' ') + phase.date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                     (phase.blueMoon ? QStringLiteral(" blue") : QString()));
    }
    return texts;
}

} // namespace

class TestMoonCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { _zone.reset(); }

    // The principal phases on the month's local days, at their local times;
    // the second full Moon of a month is its Blue Moon.
    void phases_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QStringList>("phases");

        QTest::newRow("August 2023, a Blue Moon")
            << QByteArray("UTC") << 2023 << 8
            << QStringList{"Full Moon 2023-08-01 18:33:26", "Last Quarter 2023-08-08 10:29:56",
                           "New Moon 2023-08-16 09:38:49", "First Quarter 2023-08-24 09:58:21",
                           "Full Moon 2023-08-31 01:37:05 blue"};
        QTest::newRow("August 2023 in New York: the Blue Moon on the 30th")
            << QByteArray("America/New_York") << 2023 << 8
            << QStringList{"Full Moon 2023-08-01 14:33:26", "Last Quarter 2023-08-08 06:29:56",
                           "New Moon 2023-08-16 05:38:49", "First Quarter 2023-08-24 05:58:21",
                           "Full Moon 2023-08-30 21:37:05 blue"};
        QTest::newRow("January 2014 in Paris, two new Moons")
            << QByteArray("Europe/Paris") << 2014 << 1
            << QStringList{"New Moon 2014-01-01 12:15:02", "First Quarter 2014-01-08 04:40:20",
                           "Full Moon 2014-01-16 05:53:35", "Last Quarter 2014-01-24 06:21:01",
                           "New Moon 2014-01-30 22:40:35"};
        // The full Moon of 2020-10-31 14:51 UT falls on November 1 in Sydney,
        // after the clocks went forward: October has one full Moon there and
        // November two.
        QTest::newRow("October 2020 in Sydney, no Blue Moon")
            << QByteArray("Australia/Sydney") << 2020 << 10
            << QStringList{"Full Moon 2020-10-02 07:06:55", "Last Quarter 2020-10-10 11:41:24",
                           "New Moon 2020-10-17 06:32:14", "First Quarter 2020-10-24 00:24:17"};
        QTest::newRow("November 2020 in Sydney, a Blue Moon")
            << QByteArray("Australia/Sydney") << 2020 << 11
            << QStringList{"Full Moon 2020-11-01 01:51:29", "Last Quarter 2020-11-09 00:47:38",
                           "New Moon 2020-11-15 16:08:54", "First Quarter 2020-11-22 15:45:54",
                           "Full Moon 2020-11-30 20:32:04 blue"};
    }

    void phases()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QStringList, phases);

        _zone = std::make_unique<TimeZoneScope>(zone.constData());
        const MoonMonth calendar = moonMonth(year, month);
        QCOMPARE(phaseTexts(calendar), phases);
        QCOMPARE(calendar.hasBlueMoon(), phases.last().endsWith(QLatin1String(" blue")));
        for (const MoonCalendarPhase &phase : calendar.phases) {
            QCOMPARE(phase.date.timeSpec(), Qt::LocalTime);
            QCOMPARE(calendar.phasesOn(phase.date.date()).size(), 1);
            // The same instant as the calculator's phase search gives.
            QCOMPARE(phase.date, MoonCalc::localDateForPhase(phase.julianDateGMT));
        }
    }

    // Each day is the calculator's Moon at local noon of that day.
    void days_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("length");

        QTest::newRow("August 2023") << QByteArray("UTC") << 2023 << 8 << 31;
        QTest::newRow("leap February in Kolkata") << QByteArray("Asia/Kolkata") << 2024 << 2 << 29;
        QTest::newRow("Paris, clocks forward") << QByteArray("Europe/Paris") << 2024 << 3 << 31;
        QTest::newRow("Sydney, clocks back") << QByteArray("Australia/Sydney") << 2024 << 4 << 30;
    }

    void days()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, length);

        _zone = std::make_unique<TimeZoneScope>(zone.constData());
        const MoonMonth calendar = moonMonth(year, month);
        QCOMPARE(calendar.days.size(), length);
        MoonCalc calc(QDateTime(QDate(2024, 6, 15), QTime(12, 0), Qt::LocalTime));
        for (const MoonCalendarDay &day : calendar.days) {
            QCOMPARE(day.noon.date(), day.day);
            QCOMPARE(day.noon.time(), QTime(12, 0));
            calc.setDate(day.noon);
            QCOMPARE(day.phase, calc.moonPhaseAsDouble());
            QCOMPARE(day.picture, calc.moonPhaseAsInteger());
            QCOMPARE(day.illumination, calc.moonIllumination());
            QCOMPARE(calendar.dayEntry(day.day), &day);
        }
        QCOMPARE(calendar.days.first().day, QDate(year, month, 1));
        QVERIFY(!calendar.dayEntry(QDate(year, month, 1).addMonths(1)));
        QVERIFY(!calendar.dayEntry(QDate(year, month, 1).addDays(-1)));
    }

    // Every month of a few years in a zone: each principal phase once per
    // lunation, in order, on the month's days, and a Blue Moon only in a month
    // with two full Moons.
    void monthsTileTheYears()
    {
        _zone = std::make_unique<TimeZoneScope>("America/New_York");
        QList<double> all;
        int blueMoons = 0;
        for (int year = 2020; year <= 2025; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const MoonMonth calendar = moonMonth(year, month);
                int fullMoons = 0;
                for (const MoonCalendarPhase &phase : calendar.phases) {
                    QCOMPARE(phase.date.date().month(), month);
                    if (!all.isEmpty()) {
                        QVERIFY(phase.julianDateGMT > all.last());
                        // Consecutive principal phases are about a week apart.
                        QVERIFY(phase.julianDateGMT - all.last() > 5.5 && phase.julianDateGMT - all.last() < 8.5);
                    }
                    all.append(phase.julianDateGMT);
                    if (phase.kind == MoonCalendarPhase::FullMoon)
                        ++fullMoons;
                }
                QCOMPARE(calendar.hasBlueMoon(), fullMoons == 2);
                blueMoons += fullMoons == 2 ? 1 : 0;
            }
        }
        // 2020 October, 2023 August: the Blue Moons of those six years.
        QCOMPARE(blueMoons, 2);
        QVERIFY(all.size() > 290);
    }

    // The month's perigees and apogees on their local days, and its full
    // Moons near perigee: August 2023 had one of each at both ends.
    void apsidesAndFullMoonsNearPerigee()
    {
        _zone = std::make_unique<TimeZoneScope>("UTC");
        const MoonMonth august = moonMonth(2023, 8);
        QStringList apsides;
        for (const LunarApsis &apsis : august.apsides) {
            apsides.append(
                (apsis.kind == LunarApsis::Perigee ? QStringLiteral("perigee ") : QStringLiteral("apogee ")) +
                apsis.date.toString(QStringLiteral("yyyy-MM-dd HH")));
        }
        // Within the hour of the independent ephemeris (05:52, 11:54, 15:54 UT).
        QCOMPARE(apsides, QStringList({"perigee 2023-08-02 05", "apogee 2023-08-16 11", "perigee 2023-08-30 15"}));
        QVERIFY(august.apsisOn(QDate(2023, 8, 16)));
        QVERIFY(!august.apsisOn(QDate(2023, 8, 17)));
        QStringList nearPerigee;
        for (const MoonCalendarPhase &phase : august.phases) {
            QVERIFY(phase.distanceKm > 355000.0 && phase.distanceKm < 407000.0);
            if (phase.nearPerigee) {
                QCOMPARE(phase.kind, MoonCalendarPhase::FullMoon);
                nearPerigee.append(phase.date.date().toString(Qt::ISODate));
            }
        }
        QCOMPARE(nearPerigee, QStringList({"2023-08-01", "2023-08-31"}));

        // In New York the perigee of the 2nd falls on the 2nd still, and the
        // month's days are New York's.
        _zone.reset();
        _zone = std::make_unique<TimeZoneScope>("America/New_York");
        const MoonMonth local = moonMonth(2023, 8);
        QCOMPARE(local.apsides.size(), 3);
        QCOMPARE(local.apsides.first().date.date(), QDate(2023, 8, 2));
        QCOMPARE(local.apsides.first().date.time().hour(), 1);
    }

    // With a place, each day carries its sky; without, none.
    void daysCarryThePlacesSky()
    {
        _zone = std::make_unique<TimeZoneScope>("Europe/Paris");
        const Sky::GeoPoint paris{48.85, 2.35};
        const MoonMonth withPlace = moonMonth(2024, 3, paris);
        const MoonMonth without = moonMonth(2024, 3);
        QCOMPARE(withPlace.days.size(), 31);
        for (qsizetype i = 0; i < withPlace.days.size(); ++i) {
            const MoonCalendarDay &day = withPlace.days.at(i);
            QVERIFY(!without.days.at(i).sky);
            QVERIFY(day.sky);
            const DaySky expected = RiseSet::localDaySky(paris, day.day);
            QCOMPARE(day.sky->moon.rise, expected.moon.rise);
            QCOMPARE(day.sky->moon.set, expected.moon.set);
            QCOMPARE(day.sky->sun.rise, expected.sun.rise);
            // Every sunrise on its own local day, the 31st's after the clocks
            // went forward.
            QVERIFY(day.sky->sun.rise);
            QCOMPARE(day.sky->sun.rise->toLocalTime().date(), day.day);
        }
        QCOMPARE(withPlace.days.last().sky->sun.rise->toLocalTime().time().hour(), 7);
        QCOMPARE(withPlace.phases.size(), without.phases.size());
    }

private:
    std::unique_ptr<TimeZoneScope> _zone;
};

QTEST_GUILESS_MAIN(TestMoonCalendar)
#include "test_mooncalendar.moc"
