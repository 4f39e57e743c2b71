// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/eclipsereminder.h"
#include "notifications/notificationkeys.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "support/testenvironment.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Dallas saw the total solar eclipse of 2024-04-08 from 12:23 PM local time.
const Place kDallas{QStringLiteral("Dallas"), {32.78, -96.80}};

// The result is in local time, so the instant it stands for depends on the zone in force. init()
// sets Chicago's zone, which the clock times in the expected texts rely on.
QDateTime local(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2024, month, day), QTime(hour, minute));
}

} // namespace

// Two layers are tested. eclipseNoticeDue() gets the moment and the place as arguments and returns
// a notice or nothing. EclipseReminder takes the moment from the clock of the services, obeys the
// settings and remembers which eclipse it has told.
class TestEclipseReminder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The date and times in the notice follow the locale. Without a fixed one, "April 08" and
    // "12:23 PM" would differ from machine to machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Runs before each test and each data row, so a setting or a told eclipse left by one of them
    // is not there for the next.
    void init()
    {
        _zone = std::make_unique<TimeZoneScope>("America/Chicago");
        _services = std::make_unique<TestServices>();
    }

    void cleanup()
    {
        _services.reset();
        _zone.reset();
    }

    // The rows close in on both ends of the span: 17:59 is too early and 18:00 is due, 12:22 is
    // still due and 12:30 is over, as the eclipse is seen from 12:23.
    void dueFromTheEveningBefore_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("due");

        QTest::newRow("two days before") << local(4, 6, 18, 0) << false;
        QTest::newRow("a minute before 18:00 the day before") << local(4, 7, 17, 59) << false;
        QTest::newRow("18:00 the day before") << local(4, 7, 18, 0) << true;
        QTest::newRow("late that night") << local(4, 7, 23, 30) << true;
        QTest::newRow("a start on the morning itself") << local(4, 8, 11, 0) << true;
        QTest::newRow("a minute before it is seen") << local(4, 8, 12, 22) << true;
        QTest::newRow("once it has begun") << local(4, 8, 12, 30) << false;
    }

    void dueFromTheEveningBefore()
    {
        QFETCH(QDateTime, now);
        QFETCH(bool, due);
        const std::optional<Notifications::EclipseNotice> notice = Notifications::eclipseNoticeDue(now, kDallas, {});
        QCOMPARE(notice.has_value(), due);
        // Rows that expect no notice end here, after the comparison above has confirmed it. The
        // text checks below need one.
        if (!notice)
            return;
        QCOMPARE(notice->notice.title, QStringLiteral("Total solar eclipse on April 08"));
        QCOMPARE(notice->notice.body,
                 QStringLiteral("Seen here 12:23 PM–03:02 PM, 100% of the Sun covered at 01:42 PM (Dallas)"));
        QCOMPARE(notice->notice.category, QStringLiteral("x-corvalet.eclipse"));
        QCOMPARE(notice->notice.view, Notifications::View::Moon);
        QVERIFY(notice->eclipseKey.startsWith(QLatin1String("2024-04-08T18:17:")));
    }

    // An eclipse the place does not see gives no notice: Tokyo was in the
    // night of 2024-04-08 (and saw no other eclipse for months).
    void noneForAnEclipseNotSeen()
    {
        const Place tokyo{QStringLiteral("Tokyo"), {35.68, 139.69}};
        // Both moments give a notice for Dallas in the table above, so here only the place can be
        // the reason for none.
        QVERIFY(!Notifications::eclipseNoticeDue(local(4, 7, 18, 0), tokyo, {}));
        QVERIFY(!Notifications::eclipseNoticeDue(local(4, 8, 11, 0), tokyo, {}));
    }

    // Told once: not again at the next look, nor after a restart.
    void onceEachEclipse()
    {
        _services->clock().setNow(local(4, 7, 18, 0));
        {
            // The reminder gets the place through a function, not as a value. The inner block ends
            // this reminder before the settings are read again.
            EclipseReminder reminder(_services->services(), [] { return std::optional<Place>(kDallas); });
            QSignalSpy told(&reminder, &EclipseReminder::noticeDue);
            reminder.check();
            QCOMPARE(told.size(), 1);
            QCOMPARE(told.first().first().value<Notifications::Notice>().category,
                     QStringLiteral("x-corvalet.eclipse"));
            _services->clock().setNow(local(4, 7, 18, 1));
            reminder.check();
            QCOMPARE(told.size(), 1);
        }
        // A second Settings on the same file shows that the key has reached the disk and is not
        // only held in memory.
        Settings reread(_services->settingsFile());
        QVERIFY(NotificationKeys::EclipseNotified.read(reread).startsWith(QLatin1String("2024-04-08T18:17:")));

        // 9:00 on the day itself lies within the due span, so only the stored key can keep the new
        // reminder silent.
        _services->clock().setNow(local(4, 8, 9, 0));
        EclipseReminder restarted(_services->services(), [] { return std::optional<Place>(kDallas); });
        QSignalSpy told(&restarted, &EclipseReminder::noticeDue);
        restarted.check();
        QCOMPARE(told.size(), 0);
    }

    void settingsAndPlace_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("withPlace");
        QTest::addColumn<bool>("due");

        QTest::newRow("on by default") << QString() << QString() << true << true;
        QTest::newRow("eclipses turned off") << "notifyEclipse"
                                             << "0" << true << false;
        QTest::newRow("notifications turned off") << "notifyEnabled"
                                                  << "0" << true << false;
        QTest::newRow("no place") << QString() << QString() << false << false;
    }

    void settingsAndPlace()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, withPlace);
        QFETCH(bool, due);
        if (!key.isEmpty())
            _services->settings().setString(key, value);
        // 20:00 on the evening before is a moment when the notice is due, so each row's outcome
        // hangs on its setting or its place alone.
        _services->clock().setNow(local(4, 7, 20, 0));
        EclipseReminder reminder(_services->services(),
                                 [withPlace] { return withPlace ? std::optional<Place>(kDallas) : std::nullopt; });
        QSignalSpy told(&reminder, &EclipseReminder::noticeDue);
        reminder.check();
        QCOMPARE(told.size(), due ? 1 : 0);
    }

    // In the quiet hours the notice waits for their end, if the eclipse has
    // not begun by then.
    void heldThroughQuietHours()
    {
        using namespace NotificationKeys;
        QuietHours.write(_services->settings(), true);
        QuietStart.write(_services->settings(), QStringLiteral("17:00"));
        QuietEnd.write(_services->settings(), QStringLiteral("19:00"));
        EclipseReminder reminder(_services->services(), [] { return std::optional<Place>(kDallas); });
        QSignalSpy told(&reminder, &EclipseReminder::noticeDue);
        _services->clock().setNow(local(4, 7, 18, 0));
        reminder.check();
        QCOMPARE(told.size(), 0);
        // The end of the quiet hours is no longer quiet. The check at 18:00 must not have marked
        // the eclipse as told, or nothing would come now.
        _services->clock().setNow(local(4, 7, 19, 0));
        reminder.check();
        QCOMPARE(told.size(), 1);
    }

private:
    // Declared before the services so that it is destroyed after them, the same order as in
    // cleanup().
    std::unique_ptr<TimeZoneScope> _zone;
    std::unique_ptr<TestServices> _services;
};

QTEST_GUILESS_MAIN(TestEclipseReminder)
#include "test_eclipsereminder.moc"
