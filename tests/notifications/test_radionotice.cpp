// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/eventengine.h"
#include "notifications/notificationkeys.h"
#include "platform/settings.h"
#include "support/testenvironment.h"

#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace Notifications;

namespace {

// On 2026-06-21 at 12:00 UTC the Sun stands nearly overhead at 23.4 N 0.3 E
// and far below the horizon at 23.4 S 180 E.
const QDateTime kNoon(QDate(2026, 6, 21), QTime(12, 0), Qt::UTC);
const Place kUnderTheSun{QStringLiteral("Tropic"), {23.4, 0.3}};
const Place kNightSide{QStringLiteral("Antipode"), {-23.4, 180.0}};

// An X-ray feed whose 1-minute rows hold `flux` for the last `minutes`
// minutes up to `newest`, and a C1 flux before them.
Feeds::Conditions xrays(const QDateTime &newest, double flux, int minutes = 5)
{
    Feeds::XRay xray{newest, flux, Feeds::flareClassForFlux(flux)};
    for (int minute = 30; minute >= 0; --minute)
        xray.fluxRows.append({newest.addSecs(-60 * minute), minute < minutes ? flux : 1e-6});
    Feeds::Conditions conditions;
    conditions.xray = xray;
    return conditions;
}

Thresholds radioOn(int megahertz = 10)
{
    Thresholds thresholds;
    thresholds.radio = true;
    thresholds.radioMHz = megahertz;
    // The night's aurora notice has tests of its own.
    thresholds.auroraTonight = QStringLiteral("off");
    return thresholds;
}

// The radio blackout's notices among them: a flare's own come too.
QList<Notice> radioNotices(const QList<Notice> &notices)
{
    QList<Notice> radio;
    for (const Notice &notice : notices) {
        if (notice.kind == EventKind::Radio)
            radio.append(notice);
    }
    return radio;
}

QStringList titles(const QList<Notice> &notices)
{
    QStringList result;
    for (const Notice &notice : radioNotices(notices))
        result.append(notice.title);
    return result;
}

// The events of the radio blackout.
QList<Event> radioEvents(const EventEngine &engine)
{
    QList<Event> events;
    for (const Event &event : engine.recentEvents()) {
        if (event.kind == EventKind::Radio)
            events.append(event);
    }
    return events;
}

} // namespace

Q_DECLARE_METATYPE(Place)

// The radio blackout at the user's place: the highest frequency the flare's
// absorption reaches there, under a clock and a time zone of the test's own.
class TestRadioNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The texts' hours are the user's: Paris is two hours ahead in June.
    void initTestCase() { _zone = std::make_unique<TimeZoneScope>("Europe/Paris"); }
    void cleanupTestCase() { _zone.reset(); }

    void blackout_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("hasPlace");
        QTest::addColumn<Place>("place");
        QTest::addColumn<double>("flux");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("ageMinutes");
        QTest::addColumn<QStringList>("expectedTitles");

        const QStringList none;
        const QStringList m5{QStringLiteral("Radio blackout at Tropic: up to 22 MHz")};
        QTest::newRow("M5 under the Sun") << true << true << kUnderTheSun << 5e-5 << 10 << 1 << m5;
        QTest::newRow("M5, a threshold of 22 MHz") << true << true << kUnderTheSun << 5e-5 << 22 << 1 << none;
        QTest::newRow("M5, a threshold of 21 MHz") << true << true << kUnderTheSun << 5e-5 << 21 << 1 << m5;
        // C5: 12 MHz overhead.
        QTest::newRow("C5 below the threshold") << true << true << kUnderTheSun << 5e-6 << 15 << 1 << none;
        QTest::newRow("X10 on the night side") << true << true << kNightSide << 1e-3 << 3 << 1 << none;
        QTest::newRow("X10 without a place") << true << false << kUnderTheSun << 1e-3 << 3 << 1 << none;
        QTest::newRow("X10, off") << false << true << kUnderTheSun << 1e-3 << 3 << 1 << none;
        // The X-rays come every minute: an hour-old reading says nothing of now.
        QTest::newRow("X10, an hour old") << true << true << kUnderTheSun << 1e-3 << 3 << 60 << none;
    }
    void blackout()
    {
        QFETCH(bool, on);
        QFETCH(bool, hasPlace);
        QFETCH(Place, place);
        QFETCH(double, flux);
        QFETCH(int, threshold);
        QFETCH(int, ageMinutes);
        QFETCH(QStringList, expectedTitles);
        Thresholds thresholds = radioOn(threshold);
        thresholds.radio = on;
        EventEngine engine(thresholds);
        const QDateTime now = kNoon.addSecs(60 * ageMinutes);
        const std::optional<Place> at = hasPlace ? std::optional<Place>(place) : std::nullopt;
        const QList<Notice> notices = radioNotices(engine.update(xrays(kNoon, flux), now, at));
        QCOMPARE(titles(notices), expectedTitles);
        if (notices.isEmpty()) {
            QVERIFY(radioEvents(engine).isEmpty());
            return;
        }
        const Notice &notice = notices[0];
        QCOMPARE(notice.kind, EventKind::Radio);
        QCOMPARE(notice.category, QStringLiteral("x-corvalet.radio"));
        QCOMPARE(notice.urgency, 1);
        QVERIFY(!notice.isUpdate);
        QVERIFY(notice.key.startsWith(QStringLiteral("radio:2026-06-21T11:56:00Z")));
        // Local hours: the run at the threshold began at 11:56 UTC and peaks
        // with the Sun highest, by 12:00.
        const QRegularExpression body(QStringLiteral("^The flare's absorption blacks out HF radio up to 22 MHz on the "
                                                     "sunlit side, at its highest at (13:5[6-9]|14:00) \\(since "
                                                     "13:56\\)$"));
        QVERIFY2(body.match(notice.body).hasMatch(), qPrintable(notice.body));
        // Told once.
        QVERIFY(radioNotices(engine.update(xrays(kNoon.addSecs(60), flux), now.addSecs(60), at)).isEmpty());
    }

    // Rising into another amateur band replaces the notice; a rise within a
    // band does not; three hours below the threshold end it.
    void risesInPlaceAndEnds()
    {
        EventEngine engine(radioOn(10));
        QDateTime now = kNoon;
        // C9: about 15.5 MHz overhead, in the 20 m band.
        const QList<Notice> begun = radioNotices(engine.update(xrays(now, 9e-6), now, kUnderTheSun));
        QCOMPARE(titles(begun), QStringList{"Radio blackout at Tropic: up to 15 MHz"});
        now = now.addSecs(60);
        // M1.5: 16.8 MHz, still below 18 MHz.
        QVERIFY(radioNotices(engine.update(xrays(now, 1.5e-5), now, kUnderTheSun)).isEmpty());
        now = now.addSecs(60);
        // M2.2: 18.4 MHz, the 17 m band.
        const QList<Notice> risen = radioNotices(engine.update(xrays(now, 2.2e-5), now, kUnderTheSun));
        QCOMPARE(titles(risen), QStringList{"Radio blackout at Tropic: up to 18 MHz"});
        QVERIFY(risen[0].isUpdate);
        QCOMPARE(risen[0].key, begun[0].key);
        QCOMPARE(risen[0].category, QStringLiteral("x-corvalet.radio"));
        QCOMPARE(radioEvents(engine).size(), 1);

        // Kept across a restart: the same level is not told again.
        EventEngine restarted(radioOn(10));
        const std::optional<EngineState> state = StateFile::fromBytes(engine.stateBytes(), now);
        QVERIFY(state);
        restarted.restore(*state);
        QCOMPARE(eventTitle(radioEvents(restarted).value(0)), QStringLiteral("Radio blackout at Tropic: up to 18 MHz"));
        QVERIFY(
            radioNotices(restarted.update(xrays(now.addSecs(60), 2.2e-5), now.addSecs(60), kUnderTheSun)).isEmpty());

        // Quiet again: the event goes on for three hours below, then ends
        // with its last minute at the threshold.
        const QDateTime lastReached = now;
        now = now.addSecs(3600);
        QVERIFY(engine.update(xrays(now, 1e-7), now, kUnderTheSun).isEmpty());
        QVERIFY(radioEvents(engine)[0].isOngoing());
        now = lastReached.addSecs(3 * 3600);
        QVERIFY(engine.update(xrays(now, 1e-7), now, kUnderTheSun).isEmpty());
        QVERIFY(!radioEvents(engine)[0].isOngoing());
        QCOMPARE(radioEvents(engine)[0].ended, lastReached);
        QCOMPARE(eventTitle(radioEvents(engine)[0]), QStringLiteral("Radio blackout at Tropic: up to 18 MHz"));
    }

    // Off until asked for, at 10 MHz; the threshold is read within 3 to 30.
    void thresholdsFromSettings_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("not stored") << QString() << 10;
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("30") << "30" << 30;
        QTest::newRow("2: below the range") << "2" << 10;
        QTest::newRow("31: above the range") << "31" << 10;
        QTest::newRow("no number") << "high" << 10;
    }
    void thresholdsFromSettings()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QTemporaryDir folder;
        Settings settings(folder.filePath(QStringLiteral("Corvalet.conf")));
        QCOMPARE(Thresholds::read(settings).radio, false);
        QCOMPARE(Thresholds().radio, false);
        if (!stored.isNull())
            settings.setString(QStringLiteral("notifyRadioMHz"), stored);
        QCOMPARE(Thresholds::read(settings).radioMHz, expected);
        NotificationKeys::Radio.write(settings, true);
        QCOMPARE(Thresholds::read(settings).radio, true);
    }

private:
    std::unique_ptr<TimeZoneScope> _zone;
};

QTEST_GUILESS_MAIN(TestRadioNotice)
#include "test_radionotice.moc"
