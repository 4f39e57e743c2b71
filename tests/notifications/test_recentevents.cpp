// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "feeds/conditionsstrip.h"
#include "notifications/desktopnotifier.h"
#include "notifications/notificationcenter.h"
#include "notifications/recenteventswindow.h"
#include "support/activitylogsink.h"
#include "support/startedcontroller.h"
#include "support/testenvironment.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace Notifications;

namespace {

// Drives feed readings through the alert centre and checks what the recent events window then
// shows, when the state file is written and what becomes of a damaged one. Two helpers build the
// feeds from a clock time, so a test steps the clock first and then hands over conditions for the
// new moment. Other tests skip the centre and pass hand-made events to the window's text
// functions. Expected texts depend on the process's time zone and default locale, which scope
// objects pin where a text is spelled out.
const QDateTime kEvening = QDateTime::fromString(QStringLiteral("2026-11-03T18:00:00Z"), Qt::ISODate);

// The reading is dated a minute before `now`, so an event it starts begins then: 17:59 UTC for a
// `now` of 18:00. Two calls with the same `now` and Kp give equal readings, which the state file
// test relies on.
Feeds::Conditions geomagneticStorm(const QDateTime &now, double kp)
{
    Feeds::Conditions conditions;
    conditions.kpEstimate = Feeds::KpEstimate{now.addSecs(-60), kp};
    return conditions;
}

// Both readings share one timestamp, so a storm and a wind event can end at the same minute. The
// wind's last two values are fixed; just its speed varies between calls.
Feeds::Conditions stormAndFastWind(const QDateTime &now, double kp, double speed)
{
    Feeds::Conditions conditions = geomagneticStorm(now, kp);
    conditions.solarWind = Feeds::SolarWind{now.addSecs(-60), speed, 4.0, 2e5};
    return conditions;
}

// The locale's short date and time, to the minute.
QString localText(const QDateTime &time)
{
    // The C locale's short form carries seconds, which the removal of ":ss" drops: 17:59 UTC in
    // Oslo becomes "3 Nov 2026 18:59". Zone and locale are read at the call, so a caller must have
    // its scopes in place by then.
    return QLocale().toString(time.toLocalTime(), QLocale().dateTimeFormat(QLocale::ShortFormat).remove(":ss"));
}

// Sets the default locale for the life of the object.
// Keeps what is logged.
class RecordingLog : public ActivityLogSink
{
public:
    void addMessageToLog(const QString &message) override { messages.append(message); }
    void addErrorToLog(const QString &message) override { errors.append(message); }
    QStringList messages;
    QStringList errors;
};

// Pins the default locale for a block and puts the former one back in the destructor, which also
// runs when a failed QCOMPARE returns early.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(_saved); }

private:
    // A default-constructed QLocale copies the current default. Members are initialised before the
    // constructor's body runs, so this holds the old locale by the time setDefault() replaces it.
    QLocale _saved;
};

// Texts come in column order: kind, level, beginning, peak, end. The row must exist, as
// topLevelItem() gives null past the end, so callers check the row count first.
QStringList rowTexts(const QTreeWidget *list, int row)
{
    QStringList texts;
    for (int column = 0; column < RecentEventsWindow::ColumnCount; ++column)
        texts.append(list->topLevelItem(row)->text(column));
    return texts;
}

// Matches the raw action texts, so a caller passes the mnemonic's ampersand and the ellipsis
// character too. Gives null when nothing fits, which the caller has to check before it triggers
// the item.
QAction *menuItem(MainWindow *window, const QString &menu, const QString &item)
{
    for (QAction *top : window->menuBar()->actions()) {
        if (top->text() != menu || !top->menu())
            continue;
        for (QAction *action : top->menu()->actions()) {
            if (action->text() == item)
                return action;
        }
    }
    return nullptr;
}

} // namespace

// The recent events window shows the engine's events as the alert centre
// works them out, and the window's menu and conditions strip open it.
class TestRecentEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptySaysSo()
    {
        RecentEventsWindow window;
        QVERIFY(window.isEmptyShown());
        QVERIFY(window.findChild<QLabel *>("noEventsText")->text().contains(QStringLiteral("No events yet")));
        window.showEvents({});
        QVERIFY(window.isEmptyShown());
        QCOMPARE(window.list()->topLevelItemCount(), 0);
    }

    // The state file is written when the engine's state changes, not at
    // every update of the feeds.
    void stateWrittenOnlyWhenItChanges()
    {
        TestServices services;
        services.clock().setNow(kEvening);
        // No connection of this name has been opened, so Qt hands back a disconnected one and no
        // notice reaches a real desktop.
        DesktopNotifier notifier(QDBusConnection(QStringLiteral("no bus")));
        NotificationCenter center(*services, nullptr, &notifier);
        // Has to precede the update that raises the warning. It is a check as well: QtTest fails
        // the function if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Desktop notifications cannot be shown")));
        center.showConditions(geomagneticStorm(kEvening, 6.33));
        QVERIFY(QFile::exists(center.stateFilePath()));
        QVERIFY(QFile::remove(center.stateFilePath()));
        // The same storm a minute on: its last moment at the level moves.
        services.clock().advanceSeconds(60);
        center.showConditions(geomagneticStorm(services.clock().now(), 6.33));
        QVERIFY(QFile::exists(center.stateFilePath()));
        QVERIFY(QFile::remove(center.stateFilePath()));
        // Nothing new: nothing written.
        center.showConditions(geomagneticStorm(services.clock().now(), 6.33));
        center.showConditions(geomagneticStorm(services.clock().now(), 6.33));
        QVERIFY(!QFile::exists(center.stateFilePath()));
        // A later run that read the file writes nothing for an update that
        // changes nothing.
        services.clock().advanceSeconds(60);
        center.showConditions(geomagneticStorm(services.clock().now(), 6.33));
        NotificationCenter reading(*services, nullptr, &notifier);
        const QDateTime written = QFileInfo(center.stateFilePath()).lastModified();
        // A missing file would give an invalid time before and after, and the two would compare
        // equal.
        QVERIFY(written.isValid());
        // Gives the file's clock time to move, so that a rewrite would show as a later
        // modification time.
        QTest::qWait(20);
        reading.showConditions(geomagneticStorm(services.clock().now(), 6.33));
        QCOMPARE(QFileInfo(center.stateFilePath()).lastModified(), written);
    }

    // A state file that cannot be read is set aside beside it, kept for a
    // look, and said once in the activity log; the notifications start afresh
    // and the next change writes a good file.
    void damagedStateIsSetAsideAndToldOnce_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::newRow("cut short") << QByteArray("{\"events\": [{\"kind\": \"geo");
        QTest::newRow("not an object") << QByteArray("[1, 2, 3]");
        // The explicit length is needed: without it QByteArray would stop at the leading zero byte
        // and hold no bytes.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
    }

    void damagedStateIsSetAsideAndToldOnce()
    {
        QFETCH(QByteArray, damaged);
        TestServices services;
        services.clock().setNow(kEvening);
        const QString path = EventEngine::stateFilePath(services->settings());
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        DesktopNotifier notifier(QDBusConnection(QStringLiteral("no bus")));
        RecordingLog log;
        {
            NotificationCenter center(*services, &log, &notifier);
            // No update has been made yet, so it is the constructor that reads the state and
            // reports the damage.
            QCOMPARE(log.errors.size(), 1);
            QVERIFY2(log.errors[0].contains(QStringLiteral("is damaged; it is set aside as \"%1.damaged\"").arg(path)),
                     qPrintable(log.errors[0]));
            QFile aside(path + QStringLiteral(".damaged"));
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), damaged);
            center.showConditions(geomagneticStorm(kEvening, 6.33));
            QCOMPARE(center.engine().recentEvents().size(), 1);
            QCOMPARE(log.errors.size(), 1);
        }
        // The first centre is gone by the end of the block, as at a restart. The log is shared, so
        // a count still at one means the rewritten file was read without complaint, and the one
        // event shows it was really restored.
        NotificationCenter again(*services, &log, &notifier);
        QCOMPARE(log.errors.size(), 1);
        QCOMPARE(again.engine().recentEvents().size(), 1);
    }

    // Driven through the alert centre: a storm, fast wind ten minutes later,
    // the storm rising, then both ending after three quiet hours.
    void listShowsTheEnginesEvents()
    {
        const TimeZoneScope zone("Europe/Oslo");
        const LocaleScope locale(QLocale::c());
        TestServices services;
        services.clock().setNow(kEvening);
        // No bus: the notices go nowhere.
        DesktopNotifier notifier(QDBusConnection(QStringLiteral("no bus")));
        NotificationCenter center(*services, nullptr, &notifier);
        RecentEventsWindow window;
        // The window is the connection's context, so the link goes when the window does. Both live
        // in one thread, so the slot runs as soon as the signal is emitted and the list can be
        // checked right after showConditions().
        connect(&center, &NotificationCenter::eventsUpdated, &window,
                [&] { window.showEvents(center.engine().recentEvents()); });

        center.showConditions(Feeds::Conditions());
        QVERIFY(window.isEmptyShown());

        center.showConditions(geomagneticStorm(kEvening, 6.33));
        QVERIFY(!window.isEmptyShown());
        QCOMPARE(window.list()->topLevelItemCount(), 1);
        const QDateTime stormBegan = kEvening.addSecs(-60);
        QCOMPARE(rowTexts(window.list(), 0),
                 (QStringList{"Geomagnetic storm", "G2", "3 Nov 2026 18:59", "estimated Kp 6.33 at 18:59", "ongoing"}));

        services.clock().advanceSeconds(600);
        const QDateTime windTime = services.clock().now();
        center.showConditions(stormAndFastWind(windTime, 7.33, 720));
        QCOMPARE(window.list()->topLevelItemCount(), 2);
        // Newest first; the storm's peak and level rose.
        QCOMPARE(rowTexts(window.list(), 0), (QStringList{"Fast solar wind", "\u2013", localText(windTime.addSecs(-60)),
                                                          "720 km/s at 19:09", "ongoing"}));
        QCOMPARE(rowTexts(window.list(), 1), (QStringList{"Geomagnetic storm", "G3", localText(stormBegan),
                                                          "estimated Kp 7.33 at 19:09", "ongoing"}));
        QCOMPARE(window.list()->topLevelItem(1)->toolTip(RecentEventsWindow::KindColumn),
                 QStringLiteral("Geomagnetic storm G3 (estimated Kp 7.33)"));

        // The next readings are dated three hours and one minute after the last ones at the
        // threshold: 18:09 UTC to 21:10 UTC. That is past the three hours an event stays open in
        // quiet.
        services.clock().advanceSeconds(3 * 3600 + 60);
        const QDateTime quiet = services.clock().now();
        center.showConditions(stormAndFastWind(quiet, 2.0, 380));
        QCOMPARE(window.list()->topLevelItemCount(), 2);
        // Each ended with its last reading at its threshold.
        QCOMPARE(window.list()->topLevelItem(0)->text(RecentEventsWindow::EndedColumn),
                 localText(windTime.addSecs(-60)));
        QCOMPARE(window.list()->topLevelItem(1)->text(RecentEventsWindow::EndedColumn),
                 localText(windTime.addSecs(-60)));
    }

    void timesInTheUsersLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("began");
        QTest::addColumn<QString>("peak");
        QTest::newRow("C") << "C"
                           << "3 Nov 2026 18:59"
                           << "Kp 6.33 at 19:29";
        QTest::newRow("German") << "de_DE"
                                << "03.11.26 18:59"
                                << "Kp 6.33 at 19:29";
        QTest::newRow("US English") << "en_US"
                                    << "11/3/26 6:59 PM"
                                    << "Kp 6.33 at 7:29 PM";
    }

    // Local time (Oslo: UTC+1 in November), the locale's short form to the minute.
    void timesInTheUsersLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, began);
        QFETCH(QString, peak);
        const TimeZoneScope zone("Europe/Oslo");
        // The braces matter: with parentheses this line would declare a function named `scope`
        // taking a QLocale, and the default locale would stay as it was.
        const LocaleScope scope{QLocale(locale)};
        Event event;
        event.began = kEvening.addSecs(-60);
        // This is 18:29:15 UTC, 19:29:15 in Oslo. The odd 15 seconds show that the text is cut to
        // the minute.
        event.peakTime = kEvening.addSecs(29 * 60 + 15);
        event.peakText = QStringLiteral("Kp 6.33");
        QCOMPARE(RecentEventsWindow::timeText(event.began), began);
        QCOMPARE(RecentEventsWindow::peakText(event), peak);
    }

    // A flare begun by NOAA's scales shows its level and no class yet.
    void flareWithoutItsClass()
    {
        const LocaleScope scope{QLocale::c()};
        Event flare;
        flare.kind = EventKind::Flare;
        flare.level = 2;
        flare.began = kEvening;
        flare.peakTime = kEvening;
        // No peak text was set, so an en dash stands in for the whole text, with no time after it
        // although the peak time is known.
        QCOMPARE(RecentEventsWindow::peakText(flare), QStringLiteral("\u2013"));
        QCOMPARE(RecentEventsWindow::levelText(flare), QStringLiteral("R2"));
        QCOMPARE(eventTitle(flare), QStringLiteral("Solar flare: radio blackout R2"));
    }

    // The kind travels as an int and is cast back in the test, so the enum needs no metatype for
    // the table. The kind decides whether a level is shown: level 1 gives "S1" for radiation but a
    // dash for Bz.
    void levelsOfEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("storm") << int(EventKind::Geomagnetic) << 4 << "Geomagnetic storm"
                               << "G4";
        QTest::newRow("activity below G1") << int(EventKind::Geomagnetic) << 0 << "Geomagnetic storm"
                                           << "\u2013";
        QTest::newRow("forecast") << int(EventKind::Forecast) << 2 << "Storm forecast"
                                  << "G2";
        QTest::newRow("flare") << int(EventKind::Flare) << 3 << "Solar flare"
                               << "R3";
        QTest::newRow("radiation") << int(EventKind::Radiation) << 1 << "Radiation storm"
                                   << "S1";
        QTest::newRow("Bz") << int(EventKind::BzSouth) << 1 << "Bz south"
                            << "\u2013";
        // Its level is a tenth of its chance, no scale of NOAA's.
        QTest::newRow("aurora") << int(EventKind::Aurora) << 4 << "Aurora at your place"
                                << "\u2013";
        // Its level counts the amateur bands it reaches; its peak says the MHz.
        QTest::newRow("radio blackout") << int(EventKind::Radio) << 5 << "Radio blackout at your place"
                                        << "\u2013";
    }

    void levelsOfEachKind()
    {
        QFETCH(int, kind);
        QFETCH(int, level);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        Event event;
        event.kind = EventKind(kind);
        event.level = level;
        QCOMPARE(RecentEventsWindow::kindName(event.kind), name);
        QCOMPARE(RecentEventsWindow::levelText(event), shown);
    }

    // A peak on a later day than the beginning says its day.
    void peakOnAnotherDay()
    {
        const TimeZoneScope zone("UTC");
        Event event;
        event.began = kEvening;
        event.peakTime = kEvening.addDays(1);
        event.peakText = QStringLiteral("X1.2");
        // The expected date comes from localText(), so the test holds in whichever default locale
        // it runs.
        QCOMPARE(RecentEventsWindow::peakText(event), QStringLiteral("X1.2 at ") + localText(kEvening.addDays(1)));
    }

    void menuAndStripOpenIt()
    {
        TemporaryHome home;
        QTemporaryDir resources;
        auto controller = StartedController::start(resources.path());
        MainWindow *window = controller->mainWindow();
        QAction *item = menuItem(window, QStringLiteral("&Data"), QStringLiteral("Recent E&vents…"));
        QVERIFY(item);
        item->trigger();
        RecentEventsWindow *events = window->recentEventsWindow();
        QVERIFY(events->isVisible());
        QCOMPARE(events->windowTitle(), QStringLiteral("Recent Events"));
        QVERIFY(events->isEmptyShown());
        // Closing must hide the window and not delete it, as the same pointer is used again below.
        events->close();
        QVERIFY(!events->isVisible());

        auto *button = window->conditionsStrip()->findChild<QToolButton *>("recentEventsButton");
        QVERIFY(button);
        button->click();
        QVERIFY(events->isVisible());

        // What the alert centre hands the window is shown at once.
        Event storm;
        storm.kind = EventKind::Geomagnetic;
        storm.began = kEvening;
        storm.level = 2;
        storm.peakText = QStringLiteral("Kp 6.33");
        // The window is already open here, so the hand-over itself must refill the list, not just
        // the next opening.
        window->showRecentEvents({storm});
        QVERIFY(!events->isEmptyShown());
        QCOMPARE(events->list()->topLevelItem(0)->text(RecentEventsWindow::LevelColumn), QStringLiteral("G2"));
        controller->shutDown();
    }
};

// Widgets need a QApplication, which this macro makes when Qt Widgets is in use; the guiless main
// makes just a QCoreApplication.
QTEST_MAIN(TestRecentEvents)
#include "test_recentevents.moc"
