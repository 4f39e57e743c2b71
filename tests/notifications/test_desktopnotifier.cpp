// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/desktopnotifier.h"
#include "notifications/notificationcenter.h"
#include "notificationserver.h"
#include "support/activitylogsink.h"
#include "support/testenvironment.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Notifications;

namespace {

// Every notice gets the same body, so the tests can check that text without passing it. fromLatin1
// makes one character of each byte, so the titles given here must stay within Latin-1. Fields not
// named here keep the defaults of Notice. A test passes a key only where it matters which notices
// belong to the same event.
Notice notice(const char *title, int urgency, const char *category, View view, const char *key = "")
{
    Notice made;
    made.key = QString::fromLatin1(key);
    made.title = QString::fromLatin1(title);
    made.body = QStringLiteral("Kp reached 6.33 at 18:00 UTC");
    made.urgency = urgency;
    made.category = QString::fromLatin1(category);
    made.view = view;
    return made;
}

// Keeps what is logged.
class RecordingLog : public ActivityLogSink
{
public:
    // Messages and errors go to separate lists in the order they came, so a test can count the
    // notices that were logged and still check at its end that no error was among them.
    void addMessageToLog(const QString &message) override { messages.append(message); }
    void addErrorToLog(const QString &message) override { errors.append(message); }
    QStringList messages;
    QStringList errors;
};

// Both readings are one minute old at `now`, which makes them fresh. The wind is fixed at 720
// km/s, above the default threshold of 600, so a call with Kp 6.33 gives two notices, the storm
// and the fast wind. The counts of two in the tests below come from this.
Feeds::Conditions stormAt(const QDateTime &now, double kp)
{
    Feeds::Conditions conditions;
    conditions.kpEstimate = Feeds::KpEstimate{now.addSecs(-60), kp};
    conditions.solarWind = Feeds::SolarWind{now.addSecs(-60), 720.0, 4.0, 2e5};
    return conditions;
}

} // namespace

// The notifier against a private bus of the test's own. The stand-in server
// answers on the test's own thread, so a notifier that waited for its answer
// would never get one.
class TestDesktopNotifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before all tests of the class, and a QSKIP here skips them all. A machine
    // without dbus-daemon thus reports a skip and no failures, though it also leaves out
    // withoutBusOneConsoleLine, which needs no bus.
    void initTestCase()
    {
        if (!_bus.start())
            QSKIP("no dbus-daemon to run a private bus");
    }

    // The bus runs, but this test puts no notification server on it, so the calls can only come
    // back as errors. Two notices go out before the event loop has run, so both fail: each must be
    // reported on its own, the missing server only once.
    void withoutServerOneConsoleLine()
    {
        // Qt keeps connections by name, and connectToBus with a name still in use hands back the
        // old connection. Each test therefore disconnects its name at the end, and "lonely" and
        // "client" can be used again.
        QDBusConnection client = QDBusConnection::connectToBus(_bus.address(), QStringLiteral("lonely"));
        QVERIFY(client.isConnected());
        {
            // The inner block ends the notifier and its spies before the connection is dropped by
            // name below. The other tests that connect to the bus keep the same order.
            DesktopNotifier notifier(client);
            QSignalSpy unavailable(&notifier, &DesktopNotifier::serverUnavailable);
            QSignalSpy notShown(&notifier, &DesktopNotifier::notShown);
            QSignalSpy shown(&notifier, &DesktopNotifier::shown);
            // This has to stand before the calls that cause the warning. It takes up one matching
            // message, and the test fails if none comes. That the trouble is reported no more than
            // once is checked by the count of serverUnavailable.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("Desktop notifications cannot be shown")));
            notifier.show(notice("Geomagnetic storm G2 (Kp 6.33)", 1, "x-corvalet.geomagnetic", View::KpGraph));
            notifier.show(notice("Solar flare X1.0 (R3)", 1, "x-corvalet.flare", View::GraphsOverview));
            // The error replies arrive through the event loop, which QTRY_COMPARE keeps running
            // while it waits; a plain QCOMPARE would still see 0 here. Once both reports are in,
            // the other counts can be compared directly.
            QTRY_COMPARE(notShown.size(), 2);
            QCOMPARE(notShown[1][0].value<Notice>().title, QStringLiteral("Solar flare X1.0 (R3)"));
            QVERIFY(notifier.hasFailed());
            QCOMPARE(unavailable.size(), 1);
            QCOMPARE(shown.size(), 0);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("lonely"));
    }

    // The view travels as an int and is cast back in the test. Only the "severe" row has urgency
    // 2, so a notifier that sent the same urgency each time would fail there.
    void notifyCarriesEverything_data()
    {
        QTest::addColumn<int>("urgency");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("view");
        QTest::newRow("storm") << 1 << "x-corvalet.geomagnetic" << int(View::KpGraph);
        QTest::newRow("severe") << 2 << "x-corvalet.radiation" << int(View::GraphsOverview);
        QTest::newRow("message") << 1 << "x-corvalet.noaa" << int(View::Bulletins);
        QTest::newRow("aurora") << 1 << "x-corvalet.aurora" << int(View::AuroraGroup);
    }

    // Shows a notice, shows it again under the id it got, then compares what the server recorded
    // with what was sent. The clicks at the end go the other way, from the server's signal to the
    // notifier's `activated`.
    void notifyCarriesEverything()
    {
        QFETCH(int, urgency);
        QFETCH(QString, category);
        QFETCH(int, view);
        // The server is local to the test, so each data row has one of its own and can expect the
        // same first id, 101.
        StandInNotificationServer server(_bus.address());
        QVERIFY(server.isRegistered());
        QDBusConnection client = QDBusConnection::connectToBus(_bus.address(), QStringLiteral("client"));
        {
            DesktopNotifier notifier(client);
            QSignalSpy shown(&notifier, &DesktopNotifier::shown);
            // The helper takes the category as a C string while the row holds a QString, so it is
            // filled in on the next line.
            Notice sent = notice("Geomagnetic storm G2 (Kp 6.33)", urgency, "", View(view), "geomagnetic:1");
            sent.category = category;
            notifier.show(sent);
            // Sent, not waited for: the server has not run yet.
            QVERIFY(server.calls().isEmpty());
            QTRY_COMPARE(shown.size(), 1);
            QCOMPARE(shown[0][0].toString(), QStringLiteral("geomagnetic:1"));
            const uint id = shown[0][1].toUInt();
            QCOMPARE(id, 101u);
            sent.title = QStringLiteral("Geomagnetic storm G3 (Kp 7.00)");
            // Passing the id asks for a replacement: this call must carry replacesId 101, where
            // the first one carried 0, which means a new notification. The server answers a
            // replacement with the same id, so `shown` reports 101 twice.
            notifier.show(sent, id);
            QTRY_COMPARE(shown.size(), 2);
            QCOMPARE(shown[1][1].toUInt(), id);
            QVERIFY(!notifier.hasFailed());

            const QList<NotifyCall> calls = server.calls();
            QCOMPARE(calls.size(), 2);
            const NotifyCall &first = calls[0];
            QCOMPARE(first.appName, QStringLiteral("Corvalet"));
            QCOMPARE(first.appIcon, QStringLiteral("io.github.corvalet.Corvalet"));
            QCOMPARE(first.replacesId, 0u);
            QCOMPARE(first.summary, QStringLiteral("Geomagnetic storm G2 (Kp 6.33)"));
            QCOMPARE(first.body, QStringLiteral("Kp reached 6.33 at 18:00 UTC"));
            // In the desktop notification standard, actions are a flat list of pairs, key first
            // and then label. "default" is the key for a click on the notification itself, and
            // "Show" is its label.
            QCOMPARE(first.actions, (QStringList{"default", "Show"}));
            // The standard wants the urgency as a byte. The type needs a check of its own, because
            // toInt() on the next line would be just as content with an int.
            QCOMPARE(first.hints.value(QStringLiteral("urgency")).metaType(), QMetaType::fromType<uchar>());
            QCOMPARE(first.hints.value(QStringLiteral("urgency")).toInt(), urgency);
            QCOMPARE(first.category(), category);
            QCOMPARE(first.hints.value(QStringLiteral("desktop-entry")).toString(),
                     QStringLiteral("io.github.corvalet.Corvalet"));
            // A timeout of -1 leaves it to the server how long the notification stays; 0 would
            // mean that it never expires.
            QCOMPARE(first.timeout, -1);
            QCOMPARE(calls[1].replacesId, id);
            QCOMPARE(calls[1].summary, QStringLiteral("Geomagnetic storm G3 (Kp 7.00)"));

            // Clicking the notification asks for its view; another id, or
            // another action, asks for nothing.
            QSignalSpy activated(&notifier, &DesktopNotifier::activated);
            // The right click comes last on purpose of order: signals from one connection arrive
            // in the order they were sent, so when the one activation is there, the wrong id and
            // the wrong action have already been handled and have added nothing.
            QVERIFY(server.invokeAction(999, QStringLiteral("default")));
            QVERIFY(server.invokeAction(id, QStringLiteral("other")));
            QVERIFY(server.invokeAction(id, QStringLiteral("default")));
            QTRY_COMPARE(activated.size(), 1);
            QCOMPARE(activated[0][0].value<View>(), View(view));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    // A rise that comes before the server has answered the first Notify
    // waits for its id, and only the newest of the waiting ones goes out.
    void riseBeforeTheFirstAnswerReplacesIt()
    {
        StandInNotificationServer server(_bus.address());
        QVERIFY(server.isRegistered());
        QDBusConnection client = QDBusConnection::connectToBus(_bus.address(), QStringLiteral("client"));
        {
            DesktopNotifier notifier(client);
            QSignalSpy shown(&notifier, &DesktopNotifier::shown);
            // From here the server records calls but keeps its answers back, so the notifier knows
            // no id yet for "g:1". It has to be set before the first show.
            server.holdAnswers();
            notifier.show(notice("Geomagnetic storm G2 (Kp 6.33)", 1, "x-corvalet.geomagnetic", View::KpGraph, "g:1"));
            notifier.show(notice("Geomagnetic storm G3 (Kp 7.00)", 1, "x-corvalet.geomagnetic", View::KpGraph, "g:1"));
            notifier.show(notice("Geomagnetic storm G4 (Kp 8.00)", 2, "x-corvalet.geomagnetic", View::KpGraph, "g:1"));
            notifier.show(notice("Fast solar wind (720 km/s)", 1, "x-corvalet.solarwind", View::GraphsOverview, "w:1"));
            // The wind's call went after the storm's waiting ones would have:
            // once it is there, none of them was sent.
            QTRY_COMPARE(server.calls().size(), 2);
            // The two recorded calls are the G2 storm and the wind. The wind has another key, so
            // it does not wait behind the storm.
            QCOMPARE(server.calls()[1].summary, QStringLiteral("Fast solar wind (720 km/s)"));
            QCOMPARE(shown.size(), 0);

            // The answer to G2 brings the id that the waiting rise needs. Of G3 and G4 only the
            // newest, G4, is then sent, as the third call and with the id of the first as its
            // replacesId.
            server.releaseAnswers();
            QTRY_COMPARE(server.calls().size(), 3);
            const NotifyCall rise = server.calls()[2];
            QCOMPARE(rise.summary, QStringLiteral("Geomagnetic storm G4 (Kp 8.00)"));
            QCOMPARE(rise.replacesId, server.calls()[0].id);
            QCOMPARE(rise.hints.value(QStringLiteral("urgency")).toInt(), 2);
            // Four notices were given but three are reported as shown: G2, the wind and G4. G3 was
            // overtaken while it waited and never reached the server.
            QTRY_COMPARE(shown.size(), 3);
            QCOMPARE(shown.last()[0].toString(), QStringLiteral("g:1"));
            QCOMPARE(shown.last()[1].toUInt(), server.calls()[0].id);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    // One run after another against the same config folder: each notice once,
    // a rise in place, all of it in the activity log.
    void notificationCenterAcrossRuns()
    {
        StandInNotificationServer server(_bus.address());
        QVERIFY(server.isRegistered());
        QDBusConnection client = QDBusConnection::connectToBus(_bus.address(), QStringLiteral("client"));
        // Declared outside both inner blocks, so the two centers work on the same config folder
        // and the same clock. That is what makes the second one a later run of the first.
        TestServices services;
        const QDateTime evening = QDateTime::fromString(QStringLiteral("2026-11-03T18:00:00Z"), Qt::ISODate);
        services.clock().setNow(evening);
        RecordingLog log;
        {
            DesktopNotifier notifier(client);
            NotificationCenter first(*services, &log, &notifier);
            // Conditions without any reading give no notice, and the repeated storm after them
            // gives nothing new. The two calls counted below both come from the first storm.
            first.showConditions(Feeds::Conditions());
            first.showConditions(stormAt(evening, 6.33));
            first.showConditions(stormAt(evening, 6.33));
            // The state file is there while the first center still lives, so the state does not
            // wait for the end of the run to be written.
            QVERIFY(QFile::exists(first.stateFilePath()));
            QTRY_COMPARE(server.calls().size(), 2);
            // The ids are noted as they come, for the next run.
            QTRY_COMPARE(first.engine().shownId(first.engine().recentEvents().last().noticeKey()), 101u);
        }
        QList<NotifyCall> calls = server.calls();
        QCOMPARE(calls[0].summary, QStringLiteral("Geomagnetic storm G2 (estimated Kp 6.33)"));
        QCOMPARE(calls[0].category(), QStringLiteral("x-corvalet.geomagnetic"));
        QCOMPARE(calls[1].category(), QStringLiteral("x-corvalet.solarwind"));
        QCOMPARE(log.messages.size(), 2);
        QVERIFY(log.messages[0].startsWith(
            QStringLiteral("Notification: Geomagnetic storm G2 (estimated Kp 6.33). Estimated Kp reached 6.33")));

        // Ten minutes on, stormAt() again makes readings one minute old, and the storm is far from
        // the three quiet hours that would end it. The second run therefore meets the same event.
        services.clock().advanceSeconds(600);
        const QDateTime later = services.clock().now();
        {
            DesktopNotifier notifier(client);
            NotificationCenter second(*services, &log, &notifier);
            QSignalSpy shown(&notifier, &DesktopNotifier::shown);
            // Kp 6.33 is known from the state file and stays silent. 7.33 lifts the storm from G2
            // to G3 and gives the one new notice, and the wind, still at 720, gives none. That
            // makes three calls in all, the last one replacing 101.
            second.showConditions(stormAt(later, 6.33));
            second.showConditions(stormAt(later, 7.33));
            QTRY_COMPARE(shown.size(), 1);
        }
        calls = server.calls();
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls[2].summary, QStringLiteral("Geomagnetic storm G3 (estimated Kp 7.33)"));
        QCOMPARE(calls[2].replacesId, 101u);
        QCOMPARE(log.messages.size(), 3);
        QVERIFY(log.errors.isEmpty());
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    // No session bus at all (none running, or none reachable): the same
    // single line, and every notice reported as not shown.
    void withoutBusOneConsoleLine()
    {
        // No connection was ever made under this name, so Qt gives a QDBusConnection that is not
        // connected. The notifier must take it without failing and report each notice all the
        // same.
        DesktopNotifier notifier(QDBusConnection(QStringLiteral("never connected")));
        QSignalSpy unavailable(&notifier, &DesktopNotifier::serverUnavailable);
        QSignalSpy notShown(&notifier, &DesktopNotifier::notShown);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Desktop notifications cannot be shown")));
        notifier.show(notice("Geomagnetic storm G2 (Kp 6.33)", 1, "x-corvalet.geomagnetic", View::KpGraph));
        notifier.show(notice("Solar flare X1.0 (R3)", 1, "x-corvalet.flare", View::GraphsOverview));
        QTRY_COMPARE(notShown.size(), 2);
        QCOMPARE(unavailable.size(), 1);
        QVERIFY(notifier.hasFailed());
    }

    // Follows the failure one step further than the notifier's own tests: the center logs the
    // notices as usual and passes the titles of those not shown on as status messages.
    void notificationCenterWithoutServer()
    {
        QDBusConnection client = QDBusConnection::connectToBus(_bus.address(), QStringLiteral("lonely"));
        TestServices services;
        const QDateTime evening = QDateTime::fromString(QStringLiteral("2026-11-03T18:00:00Z"), Qt::ISODate);
        services.clock().setNow(evening);
        RecordingLog log;
        {
            DesktopNotifier notifier(client);
            NotificationCenter center(*services, &log, &notifier);
            QSignalSpy status(&center, &NotificationCenter::statusMessage);
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("Desktop notifications cannot be shown")));
            center.showConditions(stormAt(evening, 6.33));
            // Logged at once; the answers come later.
            QCOMPARE(log.messages.size(), 2);
            // The console line once, then each notice's title for the status bar.
            QTRY_COMPARE(status.size(), 3);
            QVERIFY(status[0][0].toString().startsWith(QStringLiteral("Desktop notifications cannot be shown")));
            QCOMPARE(status[1][0].toString(), QStringLiteral("Geomagnetic storm G2 (estimated Kp 6.33)"));
            QCOMPARE(status[2][0].toString(), QStringLiteral("Fast solar wind (720 km/s)"));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("lonely"));
    }

private:
    // Started once and shared by all tests. Each test has to take its server and its connection
    // down again, or the next one would find them still on the bus.
    PrivateBus _bus;
};

QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "test_desktopnotifier.moc"
