// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/conditionsplot.h"
#include "conditions/conditionsview.h"
#include "feeds/aurorahere.h"
#include "feeds/feedcatalog.h"
#include "feeds/feedset.h"
#include "groups/groupview.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "notifications/notificationkeys.h"
#include "notificationserver.h"
#include "platform/settings.h"
#include "runtime/preferencekeys.h"
#include "runtime/preferencestore.h"
#include "scriptedhttpserver.h"
#include "support/activitylog.h"
#include "support/quietdayfeeds.h"
#include "support/startedcontroller.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {

// Category strings that callsOf() filters by. They have to equal what the program sends with its
// notifications, since a mismatch would look like a notification that never came.
const QString kGeomagnetic = QStringLiteral("x-corvalet.geomagnetic");
const QString kFlare = QStringLiteral("x-corvalet.flare");
const QString kRadiation = QStringLiteral("x-corvalet.radiation");
const QString kSolarWind = QStringLiteral("x-corvalet.solarwind");
const QString kAurora = QStringLiteral("x-corvalet.aurora");
const QString kNoaa = QStringLiteral("x-corvalet.noaa");

// A few minutes after the newest values of the quiet day's copies.
const QDateTime kAfterTheQuietDay = QDateTime::fromString(QStringLiteral("2026-11-03T15:31:00Z"), Qt::ISODate);

// Fairbanks, before dawn at that moment.
const Sky::GeoPoint kFairbanks{64.84, -147.72};

// Gives an empty array when the file can't be opened, the same as for an empty file, so a caller
// that needs the content has to check for emptiness, as makeResources() does.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the whole array was accepted; a short write counts as a failure. An existing file
// is overwritten, because WriteOnly truncates it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fixture(const QString &name)
{
    // A wrong name isn't reported here: the body is then empty, and the test that waits for that
    // feed's value is where it shows.
    return readFile(QStringLiteral(CORVALET_FIXTURES "/swpc/") + name);
}

// Each row of a feed's array of objects, changed by `change`.
QByteArray changedRows(const QByteArray &body, const std::function<void(QJsonObject &)> &change)
{
    // A body that isn't a JSON array parses to an empty one, so the result is then "[]" and
    // `change` is never called.
    QJsonArray rows = QJsonDocument::fromJson(body).array();
    for (qsizetype index = 0; index < rows.size(); ++index) {
        QJsonObject row = rows[index].toObject();
        change(row);
        // toObject() gives a copy, so without this assignment the changes made by `change` would
        // be lost.
        rows[index] = row;
    }
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

QByteArray kpEstimateAt(double kp)
{
    return changedRows(fixture(kQuietDay["planetary_k_index_1m.json"]), [kp](QJsonObject &row) {
        // Every minute's row gets the same value, so it doesn't matter which of them is taken as
        // the newest. The index is the estimate cut to a whole number: 7.33 gives 7.
        row["estimated_kp"] = kp;
        row["kp_index"] = int(kp);
    });
}

// An oval over Alaska, observed a few minutes before the clock's moment.
QByteArray auroraOverFairbanks(int percent)
{
    QJsonArray points;
    // Longitudes here run east from 0 to 359, so Fairbanks at -147.72 is 360 - 147.72 = 212.28.
    // The 15 by 15 block of points from 205 to 219 and from 58 to 72 degrees north therefore has
    // it near the middle, with the same percentage all around, whichever neighbouring points are
    // read.
    for (int longitude = 205; longitude <= 219; ++longitude) {
        for (int latitude = 58; latitude <= 72; ++latitude)
            points.append(QJsonArray{longitude, latitude, percent});
    }
    return QJsonDocument(QJsonObject{{"Observation Time", "2026-11-03T15:25:00Z"},
                                     {"Forecast Time", "2026-11-03T15:55:00Z"},
                                     {"Data Format", "[Longitude, Latitude, Aurora]"},
                                     {"coordinates", points}})
        .toJson(QJsonDocument::Compact);
}

// The quiet day turned stormy: Kp 6.33 (G2), X1.2 flare, S2, Bz -15 nT,
// 720 km/s and an aurora of 45% over Fairbanks; NOAA's messages unchanged.
QHash<QString, QByteArray> stormyDay()
{
    QHash<QString, QByteArray> bodies;
    // Starts from all the quiet bodies, so that feeds not changed below, such as the alerts, are
    // still served with values.
    for (auto it = kQuietDay.cbegin(); it != kQuietDay.cend(); ++it)
        bodies.insert(it.key(), fixture(it.value()));
    QJsonArray kp = QJsonDocument::fromJson(bodies["noaa-planetary-k-index.json"]).array();
    QJsonObject newest = kp.last().toObject();
    newest["Kp"] = 6.33;
    // Only the last row is changed, and last() gave a copy, so it has to be put back. The rows
    // before it stay quiet.
    kp[kp.size() - 1] = newest;
    bodies["noaa-planetary-k-index.json"] = QJsonDocument(kp).toJson(QJsonDocument::Compact);
    // Kept below the 6.33 of the other Kp feed but still at G2, so the two feeds agree on the
    // storm's level and the expected title carries 6.33.
    bodies["planetary_k_index_1m.json"] = kpEstimateAt(6.0);
    QJsonObject scales = QJsonDocument::fromJson(bodies["noaa-scales.json"]).object();
    QJsonObject today = scales["0"].toObject();
    today["G"] = QJsonObject{{"Scale", "2"}, {"Text", "moderate"}};
    today["S"] = QJsonObject{{"Scale", "2"}, {"Text", "moderate"}, {"Prob", QJsonValue()}};
    // R3 is the scale's level for an X1 flare, which matches the 1.2e-4 flux set below. The flare
    // can thus be learned from either feed, and both have to lead to one notification.
    today["R"] =
        QJsonObject{{"Scale", "3"}, {"Text", "strong"}, {"MinorProb", QJsonValue()}, {"MajorProb", QJsonValue()}};
    scales["0"] = today;
    bodies["noaa-scales.json"] = QJsonDocument(scales).toJson(QJsonDocument::Compact);
    bodies["rtsw_wind_1m.json"] =
        changedRows(bodies["rtsw_wind_1m.json"], [](QJsonObject &row) { row["proton_speed"] = 720.0; });
    bodies["rtsw_mag_1m.json"] = changedRows(bodies["rtsw_mag_1m.json"], [](QJsonObject &row) {
        row["bz_gsm"] = -15.0;
        row["bz_gse"] = -15.0;
    });
    bodies["xrays-6-hour.json"] = changedRows(bodies["xrays-6-hour.json"], [](QJsonObject &row) {
        // The feed has rows for two wavelength bands, and flare classes are defined on the long
        // one, 0.1 to 0.8 nm. X begins at 1e-4 W/m², so 1.2e-4 is X1.2. The short band's rows are
        // left as they were.
        if (row["energy"] == QLatin1String("0.1-0.8nm"))
            row["flux"] = row["observed_flux"] = 1.2e-4;
    });
    bodies["ovation_aurora_latest.json"] = auroraOverFairbanks(45);
    return bodies;
}

// The quiet day's messages with a new watch of a G1 storm, issued at 15:10.
QByteArray alertsWithNewWatch()
{
    QJsonArray alerts = QJsonDocument::fromJson(fixture(kQuietDay["alerts.json"])).array();
    // Put first in the list, ahead of the quiet day's messages. Its issue time, 15:10:12, is some
    // 21 minutes before the test clock's 15:31, so it is recent and not in the future.
    alerts.prepend(QJsonObject{
        {"product_id", "A20F"},
        {"issue_datetime", "2026-11-03 15:10:12.000"},
        {"message", "Space Weather Message Code: WATA20\r\nSerial Number: 1140\r\nIssue Time: 2026 Nov 03 1510 "
                    "UTC\r\n\r\nWATCH: Geomagnetic Storm Category G1 Predicted\r\n\r\nHighest Storm Level Predicted "
                    "by Day:\r\nNov 04:  G1 (Minor)   Nov 05:  None (Below G1)   Nov 06:  None (Below G1)\r\n"}});
    return QJsonDocument(alerts).toJson(QJsonDocument::Compact);
}

} // namespace

// The whole program on a private session bus, with a stand-in notification
// server, against a local copy of the feeds, under a fixed clock.
class TestNotifiedProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase() skips all the tests of the class, so a machine without the
        // daemon reports a skip and not a row of failures.
        if (!_bus.start())
            QSKIP("no dbus-daemon to run a private bus");
        // Before anything in the process connects to a session bus.
        _busAddress = std::make_unique<EnvironmentScope>("DBUS_SESSION_BUS_ADDRESS", _bus.address().toUtf8());
        // Expected texts such as "dark until 15:50" and the quiet hours from 15:00 to 16:00 are
        // local times. Under another zone they would no longer fit the clock's 15:31 UTC.
        _zone = std::make_unique<TimeZoneScope>("UTC");
    }

    void init()
    {
        // The order matters: makeResources() writes into the temporary home and puts the HTTP
        // server's address into the definitions, so both must be there, and the server listening,
        // before it runs.
        _home = std::make_unique<TemporaryHome>();
        _http = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_http->listen());
        _notifications = std::make_unique<StandInNotificationServer>(_bus.address());
        QVERIFY(_notifications->isRegistered());
        makeResources();
        for (auto it = kQuietDay.cbegin(); it != kQuietDay.cend(); ++it)
            serve(it.key(), fixture(it.value()));
        // Bz south counts from its first reading: one download shows only the newest.
        Settings settings(Settings::standardFilePath());
        NotificationKeys::BzMinutes.write(settings, 0);
        settings.synchronize();
    }

    void cleanup()
    {
        // The program ends first, while the servers it talks to and the home it keeps its files in
        // still exist. A test that has already stopped it does no harm, since stop() copes with
        // nothing running.
        stop();
        _notifications.reset();
        _http.reset();
        _home.reset();
    }

    // Without a place, no aurora either.
    void quietFeedsGiveNone()
    {
        start();
        // A count of zero means something only once the feeds have been read; checked earlier, it
        // would pass whatever the program did.
        waitForFeeds(1);
        QCOMPARE(notificationLines(), 0);
        QCOMPARE(_notifications->calls().size(), 0);
    }

    // One notification per event, each to the view that shows it; a restart
    // on the same storm shows none of them again.
    void stormOncePerKindAndNotAgainAfterRestart()
    {
        QVERIFY(Feeds::isDark(kFairbanks, kAfterTheQuietDay));
        setPlace(kFairbanks);
        serveAll(stormyDay());
        start();
        waitForFeeds(1);
        // Begun by whichever of the scales and the X-ray flux came first; a
        // flare begun by the scales gets its class in place when the X-rays come.
        const int shown = flareLines() + 5;
        QTRY_COMPARE(_notifications->calls().size(), shown);
        QCOMPARE(notificationLines(), shown);
        QCOMPARE(_notifications->callsOf(kGeomagnetic).size(), 1);
        QCOMPARE(_notifications->callsOf(kGeomagnetic)[0].summary, QStringLiteral("Geomagnetic storm G2 (Kp 6.33)"));
        const QList<NotifyCall> flares = _notifications->callsOf(kFlare);
        QVERIFY(flares.size() == 1 || flares.size() == 2);
        QCOMPARE(flares.last().summary, QStringLiteral("Solar flare X1.2 (R3)"));
        if (flares.size() == 2) {
            QCOMPARE(flares[0].summary, QStringLiteral("Solar flare: radio blackout R3"));
            QCOMPARE(flares[1].replacesId, flares[0].id);
        }
        QCOMPARE(_notifications->callsOf(kRadiation).size(), 1);
        QCOMPARE(_notifications->callsOf(kRadiation)[0].summary, QStringLiteral("Solar radiation storm S2"));
        // Bz south and the fast wind are two events of the one kind.
        QCOMPARE(_notifications->callsOf(kSolarWind).size(), 2);
        QCOMPARE(_notifications->callsOf(kAurora).size(), 1);
        const NotifyCall aurora = _notifications->callsOf(kAurora)[0];
        QCOMPARE(aurora.summary, QStringLiteral("Aurora likely at Fairbanks: 45%"));
        QVERIFY2(aurora.body.contains(QStringLiteral("(OVATION forecast for 15:55); dark until 15:50")),
                 qPrintable(aurora.body));
        QVERIFY(_notifications->callsOf(kNoaa).isEmpty());
        QVERIFY(activityLog().contains(QStringLiteral("Notification: Aurora likely at Fairbanks: 45%.")));

        // The default action of each raises the window on its view, the
        // measurements' at their plot.
        const struct
        {
            QString category;
            int view;
            std::optional<Measurements::Plot> plot;
        } clicks[] = {{kGeomagnetic, MainWindow::ConditionsViewIndex, Measurements::Plot::Kp},
                      {kFlare, MainWindow::ConditionsViewIndex, Measurements::Plot::XRays},
                      {kAurora, MainWindow::AuroraView, std::nullopt}};
        for (const auto &click : clicks) {
            _started->mainWindow()->setGroupView(MainWindow::MoonViewIndex);
            _started->mainWindow()->hide();
            QVERIFY(
                _notifications->invokeAction(_notifications->callsOf(click.category)[0].id, QStringLiteral("default")));
            QTRY_COMPARE(_started->preferences().lastView(), click.view);
            QVERIFY(_started->mainWindow()->isVisible());
            if (click.plot)
                QCOMPARE(_started->mainWindow()->conditionsView()->plot()->highlightedPlot(), click.plot);
        }

        stop();
        start();
        waitForFeeds(2);
        QCOMPARE(notificationLines(), 0);
        QCOMPARE(_notifications->calls().size(), shown);
    }

    // NOAA's scales show R2 a minute before the X-ray copy is renewed: the
    // flare is titled by its level, not by the quiet copy's class, and named
    // in place, under the same notification, when the flux arrives.
    void flareNamedWhenTheXRaysCatchUp()
    {
        QHash<QString, QByteArray> bodies;
        for (auto it = kQuietDay.cbegin(); it != kQuietDay.cend(); ++it)
            bodies.insert(it.key(), fixture(it.value()));
        QJsonObject scales = QJsonDocument::fromJson(bodies["noaa-scales.json"]).object();
        QJsonObject today = scales["0"].toObject();
        today["TimeStamp"] = "15:30:00";
        today["R"] =
            QJsonObject{{"Scale", "2"}, {"Text", "moderate"}, {"MinorProb", QJsonValue()}, {"MajorProb", QJsonValue()}};
        scales["0"] = today;
        bodies["noaa-scales.json"] = QJsonDocument(scales).toJson(QJsonDocument::Compact);
        serveAll(bodies);
        start();
        waitForFeeds(1);
        QTRY_COMPARE(_notifications->callsOf(kFlare).size(), 1);
        const NotifyCall begun = _notifications->callsOf(kFlare)[0];
        QCOMPARE(begun.summary, QStringLiteral("Solar flare: radio blackout R2"));
        QVERIFY2(!begun.body.contains(QStringLiteral("B3.7")), qPrintable(begun.body));

        QJsonArray rows = QJsonDocument::fromJson(bodies["xrays-6-hour.json"]).array();
        for (const char *time : {"2026-11-03T15:30:00Z", "2026-11-03T15:31:00Z"}) {
            rows.append(QJsonObject{{"time_tag", time},
                                    {"satellite", 19},
                                    {"flux", 5.2e-5},
                                    {"observed_flux", 5.2e-5},
                                    {"electron_correction", 0.0},
                                    {"electron_contaminaton", false},
                                    {"energy", "0.1-0.8nm"}});
        }
        serve("xrays-6-hour.json", QJsonDocument(rows).toJson(QJsonDocument::Compact));
        refreshFeeds(2);
        QTRY_COMPARE(_notifications->callsOf(kFlare).size(), 2);
        const NotifyCall named = _notifications->callsOf(kFlare)[1];
        QCOMPARE(named.summary, QStringLiteral("Solar flare M5.2 (R2)"));
        QCOMPARE(named.replacesId, begun.id);
        QVERIFY2(named.body.startsWith(QStringLiteral("X-ray flux reached M5.2 at 15:30")), qPrintable(named.body));
    }

    // A watch issued since the last download: one notification, once, that
    // opens the bulletin view.
    void newWatchOnce()
    {
        start();
        waitForFeeds(1);
        QCOMPARE(_notifications->calls().size(), 0);
        serve("alerts.json", alertsWithNewWatch());
        refreshFeeds(2);
        QTRY_COMPARE(_notifications->calls().size(), 1);
        const NotifyCall watch = _notifications->calls()[0];
        QCOMPARE(watch.category(), kNoaa);
        QCOMPARE(watch.summary, QStringLiteral("WATCH: Geomagnetic Storm Category G1 Predicted"));
        refreshFeeds(3);
        QCOMPARE(notificationLines(), 1);
        QCOMPARE(_notifications->calls().size(), 1);

        _started->mainWindow()->hide();
        QVERIFY(_notifications->invokeAction(watch.id, QStringLiteral("default")));
        QTRY_COMPARE(_started->preferences().lastView(), int(MainWindow::BulletinViewIndex));
        QVERIFY(_started->mainWindow()->isVisible());
    }

    // G2, then G3 before the server has answered for G2: the G3 notification
    // replaces the G2 one.
    void risingStormUpdatesInPlace()
    {
        serveAll(stormyDay());
        _notifications->holdAnswers();
        start();
        waitForFeeds(1);
        QTRY_COMPARE(_notifications->callsOf(kGeomagnetic).size(), 1);
        serve("planetary_k_index_1m.json", kpEstimateAt(7.33));
        refreshFeeds(2);
        // Bz, wind, flare (and its class, when the scales came first),
        // radiation and the storm, then its rise.
        const int shown = flareLines() + 5;
        QCOMPARE(notificationLines(), shown);
        // Still waiting for the first id.
        QCOMPARE(_notifications->callsOf(kGeomagnetic).size(), 1);
        _notifications->releaseAnswers();
        QTRY_COMPARE(_notifications->callsOf(kGeomagnetic).size(), 2);
        const QList<NotifyCall> storm = _notifications->callsOf(kGeomagnetic);
        QCOMPARE(storm[1].summary, QStringLiteral("Geomagnetic storm G3 (estimated Kp 7.33)"));
        QCOMPARE(storm[1].replacesId, storm[0].id);
        QTRY_COMPARE(_notifications->calls().size(), shown);
    }

    // A storm in the quiet hours is held; the first values after them bring
    // one summary of it.
    void quietHoursHoldAndSummarise()
    {
        setPlace(kFairbanks);
        {
            Settings settings(Settings::standardFilePath());
            NotificationKeys::QuietHours.write(settings, true);
            NotificationKeys::QuietStart.write(settings, QStringLiteral("15:00"));
            NotificationKeys::QuietEnd.write(settings, QStringLiteral("16:00"));
            settings.synchronize();
        }
        serveAll(stormyDay());
        start();
        waitForFeeds(1);
        QCOMPARE(_notifications->calls().size(), 0);
        QCOMPARE(notificationLines(), 0);

        // 15:31 lies inside the quiet hours; 40 minutes later it is 16:11, past their end at
        // 16:00. Moving the clock is followed by a refresh because the summary comes with new
        // values.
        _started.services->clock().setNow(kAfterTheQuietDay.addSecs(40 * 60));
        refreshFeeds(2);
        QTRY_COMPARE(_notifications->calls().size(), 1);
        const NotifyCall summary = _notifications->calls()[0];
        QCOMPARE(summary.summary, QStringLiteral("6 notifications during the quiet hours"));
        const QStringList lines = summary.body.split(QLatin1Char('\n'));
        // One line for each event held back, the same six as in the storm test, since a place is
        // set here too.
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines.contains(QStringLiteral("Geomagnetic storm G2 (Kp 6.33)")));
        QVERIFY(lines.contains(QStringLiteral("Aurora likely at Fairbanks: 45%")));
        // The storm is still being served after the quiet hours. What the summary has named must
        // not follow as single notifications.
        refreshFeeds(3);
        QCOMPARE(notificationLines(), 1);
        QCOMPARE(_notifications->calls().size(), 1);
    }

private:
    // The program's resources with every address moved to the local server:
    // the feeds under /feeds/, everything else to where nothing is found.
    // The groups with pictures to download at start-up have no items.
    void makeResources()
    {
        const ResourceFolder shipped;
        _resources = _home->path() + QStringLiteral("/resources");
        QVERIFY(QDir().mkpath(_resources + QStringLiteral("/images")));
        static const QRegularExpression feeds(QStringLiteral("https://services\\.swpc\\.noaa\\.gov/[a-z0-9_/]*"));
        static const QRegularExpression anyAddress(QStringLiteral("https://[A-Za-z0-9.-]+/"));
        for (const char *name : {"DataNow.plist", "DataGraphs.plist"}) {
            QString definition = QString::fromUtf8(readFile(shipped.path(QString::fromLatin1(name))));
            QVERIFY(!definition.isEmpty());
            // The feeds have to be moved first: the general pattern matches their addresses as
            // well and would send them to /elsewhere/, where no route answers.
            if (QLatin1String(name) == QLatin1String("DataNow.plist"))
                definition.replace(feeds, _http->url(QStringLiteral("/feeds/")).toString());
            definition.replace(anyAddress, _http->url(QStringLiteral("/elsewhere/")).toString());
            QVERIFY(writeFile(_resources + QLatin1Char('/') + QLatin1String(name), definition.toUtf8()));
        }
        for (const char *name : {"DataSun.plist", "DataAurora.plist", "DataEarth.plist", "DataAlerts.plist"})
            QVERIFY(writeFile(_resources + QLatin1Char('/') + QLatin1String(name),
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict/></plist>\n"));
        for (const char *name : {"DefaultDescription.txt", "PhaseNames.plist", "Cities.tsv"})
            QVERIFY(QFile::copy(shipped.path(QString::fromLatin1(name)),
                                _resources + QLatin1Char('/') + QLatin1String(name)));
        const QDir images(shipped.path(QStringLiteral("images")));
        for (const QString &image : images.entryList(QDir::Files))
            QVERIFY(QFile::copy(images.filePath(image), _resources + QStringLiteral("/images/") + image));
    }

    // Serving a name again replaces its earlier body. Tests rely on this to turn the quiet day
    // from init() stormy, or to change one feed between two downloads.
    void serve(const QString &fileName, const QByteArray &body)
    {
        _http->route(QStringLiteral("/feeds/") + fileName, ScriptedHttpServer::Script::ok(body, "application/json"));
    }

    void serveAll(const QHash<QString, QByteArray> &bodies)
    {
        for (auto it = bodies.cbegin(); it != bodies.cend(); ++it)
            serve(it.key(), it.value());
    }

    void setPlace(const Sky::GeoPoint &point)
    {
        Settings settings(Settings::standardFilePath());
        PreferenceKeys::PlaceName.write(settings, QStringLiteral("Fairbanks"));
        PreferenceKeys::PlaceLatitude.write(settings, QString::number(point.latitude));
        PreferenceKeys::PlaceLongitude.write(settings, QString::number(point.longitude));
        // The night's notice is counted on its own (test_tonightnotice).
        NotificationKeys::AuroraTonight.write(settings, QStringLiteral("off"));
        settings.synchronize();
    }

    void start()
    {
        _started = StartedController::start(_resources, kAfterTheQuietDay);
        QVERIFY(_started.get());
    }

    void stop()
    {
        if (_started.get())
            _started->shutDown();
        // The controller goes before its services.
        _started.controller.reset();
        _started.services.reset();
    }

    // Every feed downloaded `times` times in all and read.
    void waitForFeeds(int times)
    {
        // Counts are totals since init(), not since the last refresh: after start() and one
        // refresh the number to pass is 2. A request counted isn't yet a value read, so the empty
        // queue and the values themselves are awaited as well.
        for (auto it = kQuietDay.cbegin(); it != kQuietDay.cend(); ++it)
            QTRY_VERIFY2(_http->requestCount(QStringLiteral("/feeds/") + it.key()) >= times, qPrintable(it.key()));
        QTRY_VERIFY(_started->feeds()->downloadQueue()->isEmpty());
        for (int feed = 0; feed < Feeds::kFeedCount; ++feed)
            QTRY_VERIFY2(_started->feeds()->conditions().hasValue(Feeds::Feed(feed)),
                         Feeds::feedInfo(Feeds::Feed(feed)).name);
    }

    // Downloads the feeds again, as Update All does.
    void refreshFeeds(int times)
    {
        // Refreshes once; `times` is the total that waitForFeeds() should then find, so a test's
        // successive calls pass 2, then 3.
        _started->feeds()->downloadQueue()->refreshAllNodeData();
        waitForFeeds(times);
    }

    QString activityLog() const { return _started->activityLog()->plainText(); }
    // Every notice shown goes to the activity log before it goes out.
    int notificationLines() const { return int(activityLog().count(QStringLiteral("Notification: "))); }
    int flareLines() const { return int(activityLog().count(QStringLiteral("Notification: Solar flare"))); }

    // Members are destroyed in reverse order, so the program would go before the servers, and the
    // environment is restored before the bus itself ends.
    PrivateBus _bus;
    std::unique_ptr<EnvironmentScope> _busAddress;
    std::unique_ptr<TimeZoneScope> _zone;
    std::unique_ptr<TemporaryHome> _home;
    std::unique_ptr<ScriptedHttpServer> _http;
    std::unique_ptr<StandInNotificationServer> _notifications;
    QString _resources;
    StartedController _started;
};

// The class is declared in a .cpp file, so the code that moc generates for its Q_OBJECT has to be
// included here, after the class.
QTEST_MAIN(TestNotifiedProgram)
#include "test_notifiedprogram.moc"
