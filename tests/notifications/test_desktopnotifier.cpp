#include "notifications/alertcenter.h"
#include "notifications/desktopnotifier.h"
#include "support/activitylogsink.h"
#include "support/testenvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace Notifications;

namespace {

// One Notify call as the server received it.
struct NotifyCall
{
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout = 0;
};

// A stand-in notification server that records each Notify. It lives on a
// thread of its own, so that the notifier's blocking call gets its answer.
class StandInServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QList<NotifyCall> calls() const
    {
        QMutexLocker lock(&_mutex);
        return _calls;
    }

public Q_SLOTS:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        QMutexLocker lock(&_mutex);
        _calls.append({appName, replacesId, appIcon, summary, body, actions, hints, timeout});
        return replacesId ? replacesId : uint(_calls.size() + 100);
    }

private:
    mutable QMutex _mutex;
    QList<NotifyCall> _calls;
};

Notice notice(const char *title, int urgency, const char *category, View view)
{
    Notice made;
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
    void addMessageToLog(const QString &message) override { messages.append(message); }
    void addErrorToLog(const QString &message) override { errors.append(message); }
    QStringList messages;
    QStringList errors;
};

// The stand-in server on a connection and a thread of its own.
class RunningServer
{
public:
    explicit RunningServer(const QString &address)
        : bus(QDBusConnection::connectToBus(address, QStringLiteral("server")))
    {
        server->moveToThread(&thread);
        thread.start();
        bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), server.get(),
                           QDBusConnection::ExportAllSlots);
        bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~RunningServer()
    {
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        thread.quit();
        thread.wait();
    }

    std::unique_ptr<StandInServer> server = std::make_unique<StandInServer>();
    QThread thread;
    QDBusConnection bus;
};

Feeds::Conditions stormAt(const QDateTime &now, double kp)
{
    Feeds::Conditions conditions;
    conditions.kpEstimate = Feeds::KpEstimate{now.addSecs(-60), kp};
    conditions.solarWind = Feeds::SolarWind{now.addSecs(-60), 720.0, 4.0, 2e5};
    return conditions;
}

} // namespace

// The notifier against a private bus of the test's own.
class TestDesktopNotifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        _bus.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!_bus.waitForStarted())
            QSKIP("no dbus-daemon to run a private bus");
        QVERIFY(_bus.waitForReadyRead());
        _address = QString::fromLatin1(_bus.readLine().trimmed());
        QVERIFY(!_address.isEmpty());
    }

    void cleanupTestCase()
    {
        _bus.terminate();
        _bus.waitForFinished();
    }

    void withoutServerOneConsoleLine()
    {
        QDBusConnection client = QDBusConnection::connectToBus(_address, QStringLiteral("lonely"));
        QVERIFY(client.isConnected());
        DesktopNotifier notifier(client);
        QSignalSpy unavailable(&notifier, &DesktopNotifier::serverUnavailable);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Desktop notifications cannot be shown")));
        QCOMPARE(notifier.show(notice("Geomagnetic storm G2 (Kp 6.33)", 1, "x-corvalet.geomagnetic", View::KpGraph)),
                 0u);
        QCOMPARE(notifier.show(notice("Solar flare X1.0 (R3)", 1, "x-corvalet.flare", View::GraphsOverview)), 0u);
        QVERIFY(notifier.hasFailed());
        QCOMPARE(unavailable.size(), 1);
        QDBusConnection::disconnectFromBus(QStringLiteral("lonely"));
    }

    void notifyCarriesEverything_data()
    {
        QTest::addColumn<int>("urgency");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("view");
        QTest::newRow("storm") << 1 << "x-corvalet.geomagnetic" << int(View::KpGraph);
        QTest::newRow("severe") << 2 << "x-corvalet.radiation" << int(View::GraphsOverview);
        QTest::newRow("message") << 1 << "x-corvalet.noaa" << int(View::Bulletins);
    }

    void notifyCarriesEverything()
    {
        QFETCH(int, urgency);
        QFETCH(QString, category);
        QFETCH(int, view);
        QThread serverThread;
        auto server = std::make_unique<StandInServer>();
        server->moveToThread(&serverThread);
        serverThread.start();
        QDBusConnection serverBus = QDBusConnection::connectToBus(_address, QStringLiteral("server"));
        QVERIFY(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), server.get(),
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        QDBusConnection client = QDBusConnection::connectToBus(_address, QStringLiteral("client"));
        {
            DesktopNotifier notifier(client);
            Notice shown = notice("Geomagnetic storm G2 (Kp 6.33)", urgency, "", View(view));
            shown.category = category;
            const uint id = notifier.show(shown);
            QCOMPARE(id, 101u);
            shown.title = QStringLiteral("Geomagnetic storm G3 (Kp 7.00)");
            QCOMPARE(notifier.show(shown, id), id);
            QVERIFY(!notifier.hasFailed());

            const QList<NotifyCall> calls = server->calls();
            QCOMPARE(calls.size(), 2);
            const NotifyCall &first = calls[0];
            QCOMPARE(first.appName, QStringLiteral("Corvalet"));
            QCOMPARE(first.appIcon, QStringLiteral("io.github.corvalet.Corvalet"));
            QCOMPARE(first.replacesId, 0u);
            QCOMPARE(first.summary, QStringLiteral("Geomagnetic storm G2 (Kp 6.33)"));
            QCOMPARE(first.body, QStringLiteral("Kp reached 6.33 at 18:00 UTC"));
            QCOMPARE(first.actions, (QStringList{"default", "Show"}));
            QCOMPARE(first.hints.value(QStringLiteral("urgency")).metaType(), QMetaType::fromType<uchar>());
            QCOMPARE(first.hints.value(QStringLiteral("urgency")).toInt(), urgency);
            QCOMPARE(first.hints.value(QStringLiteral("category")).toString(), category);
            QCOMPARE(first.hints.value(QStringLiteral("desktop-entry")).toString(),
                     QStringLiteral("io.github.corvalet.Corvalet"));
            QCOMPARE(calls[1].replacesId, id);
            QCOMPARE(calls[1].summary, QStringLiteral("Geomagnetic storm G3 (Kp 7.00)"));

            // Clicking the notification asks for its view; another id, or
            // another action, asks for nothing.
            QSignalSpy activated(&notifier, &DesktopNotifier::activated);
            const auto invoke = [&](uint invokedId, const char *action) {
                QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                                 QStringLiteral("org.freedesktop.Notifications"),
                                                                 QStringLiteral("ActionInvoked"));
                signal << invokedId << QString::fromLatin1(action);
                QVERIFY(serverBus.send(signal));
            };
            invoke(999, "default");
            invoke(id, "other");
            invoke(id, "default");
            QTRY_COMPARE(activated.size(), 1);
            QCOMPARE(activated[0][0].value<View>(), View(view));
        }
        serverBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        serverBus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        serverThread.quit();
        serverThread.wait();
    }

    // One run after another against the same config folder: each notice once,
    // a rise in place, all of it in the activity log.
    void alertCenterAcrossRuns()
    {
        RunningServer running(_address);
        QDBusConnection client = QDBusConnection::connectToBus(_address, QStringLiteral("client"));
        TestServices services;
        const QDateTime evening = QDateTime::fromString(QStringLiteral("2026-11-03T18:00:00Z"), Qt::ISODate);
        services.clock().setNow(evening);
        RecordingLog log;
        {
            DesktopNotifier notifier(client);
            AlertCenter first(*services, &log, &notifier);
            first.showConditions(Feeds::Conditions());
            QCOMPARE(running.server->calls().size(), 0);
            first.showConditions(stormAt(evening, 6.33));
            first.showConditions(stormAt(evening, 6.33));
            QVERIFY(QFile::exists(first.stateFilePath()));
        }
        QList<NotifyCall> calls = running.server->calls();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[0].summary, QStringLiteral("Geomagnetic storm G2 (Kp 6.33)"));
        QCOMPARE(calls[0].hints.value(QStringLiteral("category")).toString(), QStringLiteral("x-corvalet.geomagnetic"));
        QCOMPARE(calls[1].hints.value(QStringLiteral("category")).toString(), QStringLiteral("x-corvalet.solarwind"));
        QCOMPARE(log.messages.size(), 2);
        QVERIFY(log.messages[0].startsWith(
            QStringLiteral("Notification: Geomagnetic storm G2 (Kp 6.33). Kp reached 6.33")));

        services.clock().advanceSeconds(600);
        const QDateTime later = services.clock().now();
        {
            DesktopNotifier notifier(client);
            AlertCenter second(*services, &log, &notifier);
            second.showConditions(stormAt(later, 6.33));
            QCOMPARE(running.server->calls().size(), 2);
            second.showConditions(stormAt(later, 7.33));
        }
        calls = running.server->calls();
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls[2].summary, QStringLiteral("Geomagnetic storm G3 (Kp 7.33)"));
        QCOMPARE(calls[2].replacesId, 101u);
        QCOMPARE(log.messages.size(), 3);
        QVERIFY(log.errors.isEmpty());
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    void alertCenterWithoutServer()
    {
        QDBusConnection client = QDBusConnection::connectToBus(_address, QStringLiteral("lonely"));
        TestServices services;
        const QDateTime evening = QDateTime::fromString(QStringLiteral("2026-11-03T18:00:00Z"), Qt::ISODate);
        services.clock().setNow(evening);
        RecordingLog log;
        DesktopNotifier notifier(client);
        AlertCenter center(*services, &log, &notifier);
        QSignalSpy status(&center, &AlertCenter::statusMessage);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Desktop notifications cannot be shown")));
        center.showConditions(stormAt(evening, 6.33));
        QCOMPARE(log.messages.size(), 2);
        // The console line once, then each notice's title for the status bar.
        QCOMPARE(status.size(), 3);
        QCOMPARE(status[1][0].toString(), QStringLiteral("Geomagnetic storm G2 (Kp 6.33)"));
        QDBusConnection::disconnectFromBus(QStringLiteral("lonely"));
    }

private:
    QProcess _bus;
    QString _address;
};

QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "test_desktopnotifier.moc"
