// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/riseset.h"
#include "sky/skyposition.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QtTest>

#include <array>
#include <cmath>
#include <optional>

namespace {

// One day of the reference table: a place, a day of 24 hours starting at its
// local midnight (the zone of its longitude), the first of each event in the
// day, and the Moon's place in the sky at one instant of it. The figures were
// computed once by an independent ephemeris (astronomy-engine, see
// make-riseset-reference.js beside the table).
struct ReferenceDay
{
    Sky::GeoPoint place;
    QDateTime start;
    std::array<std::optional<QDateTime>, 6> events; // in the order of kEventNames
    QDateTime instant;
    double moonAltitude = 0.0;
    double moonAzimuth = 0.0;
};

const char *const kEventNames[] = {"moonrise", "moonset", "sunrise", "sunset", "darkUntil", "darkFrom"};

std::optional<QDateTime> readInstant(const QString &text)
{
    if (text == QLatin1String("-"))
        return std::nullopt;
    QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    return date;
}

QList<ReferenceDay> readReferenceDays()
{
    QFile file(QStringLiteral(CORVALET_TEST_DATA "/data/riseset-reference.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<ReferenceDay> days;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 12)
            return {};
        ReferenceDay day;
        day.place = {fields[0].toDouble(), fields[1].toDouble()};
        day.start = QDateTime::fromString(fields[2], Qt::ISODate);
        for (int i = 0; i < 6; ++i)
            day.events[i] = readInstant(fields[3 + i]);
        day.instant = QDateTime::fromString(fields[9], Qt::ISODate);
        day.moonAltitude = fields[10].toDouble();
        day.moonAzimuth = fields[11].toDouble();
        days.append(day);
    }
    return days;
}

std::array<std::optional<QDateTime>, 6> eventsOf(const DaySky &sky)
{
    return {sky.moon.rise, sky.moon.set, sky.sun.rise, sky.sun.set, sky.twilight.rise, sky.twilight.set};
}

// An event this close to either end of the day may fall just inside for one
// ephemeris and just outside for the other.
bool nearDayEnds(const std::optional<QDateTime> &event, const QDateTime &start, qint64 margin)
{
    if (!event)
        return false;
    const qint64 fromStart = start.secsTo(*event);
    return fromStart < margin || fromStart > 86400 - margin;
}

double angleBetween(double a, double b)
{
    const double difference = std::fmod(std::abs(a - b), 360.0);
    return std::min(difference, 360.0 - difference);
}

} // namespace

class TestRiseSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        _days = readReferenceDays();
        QVERIFY2(_days.size() >= 500, "the reference table could not be read");
        for (const ReferenceDay &day : _days)
            _computed.append(eventsOf(RiseSet::daySky(day.place, day.start, day.start.addSecs(86400))));
    }

    // Over random days and places up to 60 degrees of latitude, each event
    // agrees with the reference within the tolerance on the share of days
    // asked for, and a day without the event is one without it in both.
    void agreesWithReference_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("toleranceSeconds");
        QTest::addColumn<double>("share");

        // The Moon's position is known to about ten arc seconds: the time
        // of its rising to a few seconds, more where it skims the horizon.
        QTest::newRow("moonrise within 2 minutes") << 0 << 120 << 0.95;
        QTest::newRow("moonset within 2 minutes") << 1 << 120 << 0.95;
        QTest::newRow("moonrise within 30 seconds") << 0 << 30 << 0.90;
        QTest::newRow("moonset within 30 seconds") << 1 << 30 << 0.90;
        QTest::newRow("sunrise within 1 minute") << 2 << 60 << 0.99;
        QTest::newRow("sunset within 1 minute") << 3 << 60 << 0.99;
        QTest::newRow("darkness ends within 1 minute") << 4 << 60 << 0.99;
        QTest::newRow("darkness begins within 1 minute") << 5 << 60 << 0.99;
        // With the fuller theories of the Sun and the Moon every event is
        // within a few seconds of the reference.
        QTest::newRow("moonrise within 5 seconds") << 0 << 5 << 0.99;
        QTest::newRow("moonset within 5 seconds") << 1 << 5 << 0.99;
        QTest::newRow("sunrise within 5 seconds") << 2 << 5 << 0.99;
        QTest::newRow("sunset within 5 seconds") << 3 << 5 << 0.99;
        QTest::newRow("darkness ends within 5 seconds") << 4 << 5 << 0.99;
        QTest::newRow("darkness begins within 5 seconds") << 5 << 5 << 0.99;
    }

    void agreesWithReference()
    {
        QFETCH(int, event);
        QFETCH(int, toleranceSeconds);
        QFETCH(double, share);

        int within = 0;
        int withEvent = 0;
        QStringList disagreements;
        for (qsizetype i = 0; i < _days.size(); ++i) {
            const ReferenceDay &day = _days.at(i);
            const std::optional<QDateTime> &expected = day.events[event];
            const std::optional<QDateTime> &computed = _computed.at(i)[event];
            if (expected.has_value() != computed.has_value()) {
                if (!nearDayEnds(expected, day.start, 120) && !nearDayEnds(computed, day.start, 120)) {
                    disagreements.append(QStringLiteral("%1 %2 from %3: %4 against %5")
                                             .arg(day.place.latitude)
                                             .arg(day.place.longitude)
                                             .arg(day.start.toString(Qt::ISODate),
                                                  computed ? computed->toString(Qt::ISODate) : QStringLiteral("none"),
                                                  expected ? expected->toString(Qt::ISODate) : QStringLiteral("none")));
                }
                continue;
            }
            if (!expected)
                continue;
            ++withEvent;
            if (std::abs(computed->secsTo(*expected)) <= toleranceSeconds)
                ++within;
        }
        QVERIFY2(disagreements.isEmpty(), qPrintable(QStringLiteral("%1 on a day without it in one of the two: %2")
                                                         .arg(QLatin1String(kEventNames[event]))
                                                         .arg(disagreements.join(QStringLiteral("; ")))));
        QVERIFY(withEvent > _days.size() / 2);
        QVERIFY2(within >= share * withEvent, qPrintable(QStringLiteral("%1: %2 of %3 days within %4 s")
                                                             .arg(QLatin1String(kEventNames[event]))
                                                             .arg(within)
                                                             .arg(withEvent)
                                                             .arg(toleranceSeconds)));
    }

    // The table has days without each Moon event and days without darkness
    // (the summer nights of the higher latitudes): the null days are tested.
    void referenceHoldsDaysWithoutEvents()
    {
        for (int event : {0, 1, 4, 5}) {
            int without = 0;
            for (const ReferenceDay &day : _days)
                without += day.events[event] ? 0 : 1;
            QVERIFY2(without >= 5, kEventNames[event]);
        }
    }

    // The Moon's altitude (without refraction) and azimuth at one instant of
    // each day.
    void moonInTheSky()
    {
        double worstAltitude = 0.0;
        double worstAzimuth = 0.0;
        for (const ReferenceDay &day : _days) {
            const Sky::HorizontalPosition seen = Sky::horizontalPosition(
                Sky::Body::Moon, Sky::julianDateFromMsecs(day.instant.toMSecsSinceEpoch()), day.place);
            worstAltitude = std::max(worstAltitude, std::abs(seen.altitude - day.moonAltitude));
            // Near the zenith the azimuth swings fast; it is compared elsewhere.
            if (std::abs(day.moonAltitude) < 80.0)
                worstAzimuth = std::max(worstAzimuth, angleBetween(seen.azimuth, day.moonAzimuth));
        }
        QVERIFY2(worstAltitude < 0.01, qPrintable(QString::number(worstAltitude)));
        QVERIFY2(worstAzimuth < 0.03, qPrintable(QString::number(worstAzimuth)));
    }

    // The perigees and apogees from 2020 to 2030 against the reference: the
    // same ones, in the same order, within an hour and 20 kilometres (the
    // distance is flat around its extremes).
    void apsides()
    {
        QFile file(QStringLiteral(CORVALET_TEST_DATA "/data/apsides-reference.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<LunarApsis> expected;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char('\t'));
            QCOMPARE(fields.size(), 3);
            expected.append({fields[0] == QLatin1String("perigee") ? LunarApsis::Perigee : LunarApsis::Apogee,
                             QDateTime::fromString(fields[1], Qt::ISODate), fields[2].toDouble()});
        }
        QVERIFY(expected.size() > 250);

        const QList<LunarApsis> found =
            RiseSet::lunarApsides(expected.constFirst().date.addSecs(-43200), expected.constLast().date.addSecs(43200));
        QCOMPARE(found.size(), expected.size());
        qint64 worstSeconds = 0;
        double worstKm = 0.0;
        for (qsizetype i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i].kind, expected[i].kind);
            worstSeconds = std::max(worstSeconds, std::abs(found[i].date.secsTo(expected[i].date)));
            worstKm = std::max(worstKm, std::abs(found[i].distanceKm - expected[i].distanceKm));
        }
        QVERIFY2(worstSeconds < 3600, qPrintable(QString::number(worstSeconds)));
        QVERIFY2(worstKm < 20.0, qPrintable(QString::number(worstKm)));
    }

    // Beyond the polar circles the Sun can stay up or down all day; the day
    // then says which.
    void daysWithoutCrossings_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("sunAbove");
        QTest::addColumn<bool>("sunBelow");
        QTest::addColumn<bool>("darkAllDay");
        QTest::addColumn<bool>("lightAllDay");

        QTest::newRow("Longyearbyen at midsummer") << 78.22 << QDate(2024, 6, 21) << true << false << false << true;
        QTest::newRow("80 degrees north at midwinter") << 80.0 << QDate(2024, 12, 21) << false << true << true << false;
        QTest::newRow("Helsinki at midsummer: never dark, but the Sun sets")
            << 60.17 << QDate(2024, 6, 21) << false << false << false << true;
        QTest::newRow("Quito: an ordinary day") << -0.18 << QDate(2024, 6, 21) << false << false << false << false;
    }

    void daysWithoutCrossings()
    {
        QFETCH(double, latitude);
        QFETCH(QDate, day);
        QFETCH(bool, sunAbove);
        QFETCH(bool, sunBelow);
        QFETCH(bool, darkAllDay);
        QFETCH(bool, lightAllDay);

        const QDateTime start(day, QTime(0, 0), Qt::UTC);
        const DaySky sky = RiseSet::daySky({latitude, 15.0}, start, start.addDays(1));
        QCOMPARE(sky.sun.staysAbove(), sunAbove);
        QCOMPARE(sky.sun.staysBelow(), sunBelow);
        QCOMPARE(sky.twilight.staysBelow(), darkAllDay);
        QCOMPARE(sky.twilight.staysAbove(), lightAllDay);
        if (!sunAbove && !sunBelow)
            QVERIFY(sky.sun.rise && sky.sun.set);
    }

    // A local day is the machine's calendar day: 23 hours on the day the
    // clocks go forward, and an event in its last hour belongs to it.
    void localDayFollowsTheZone()
    {
        const TimeZoneScope zone("Europe/Paris");
        const Sky::GeoPoint paris{48.85, 2.35};
        const QDate day(2024, 3, 31);
        const DaySky local = RiseSet::localDaySky(paris, day);
        const DaySky spanned = RiseSet::daySky(paris, day.startOfDay(), day.startOfDay().addSecs(23 * 3600));
        QCOMPARE(eventsOf(local), eventsOf(spanned));
        QVERIFY(local.sun.rise && local.sun.set);
        QCOMPARE(local.sun.rise->toLocalTime().date(), day);
        QCOMPARE(local.sun.set->toLocalTime().date(), day);
    }

    // The full Moon of 2016-11-14, the closest in decades, was near perigee;
    // the full Moon of 2016-04-22, near apogee, was not.
    void fullMoonsNearPerigee()
    {
        QVERIFY(RiseSet::moonDistanceKm(QDateTime(QDate(2016, 11, 14), QTime(13, 52), Qt::UTC)) <
                RiseSet::kNearPerigeeKm);
        QVERIFY(RiseSet::moonDistanceKm(QDateTime(QDate(2016, 4, 22), QTime(5, 24), Qt::UTC)) >
                RiseSet::kNearPerigeeKm);
    }

private:
    QList<ReferenceDay> _days;
    QList<std::array<std::optional<QDateTime>, 6>> _computed;
};

QTEST_GUILESS_MAIN(TestRiseSet)
#include "test_riseset.moc"
