// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feedcatalog.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "scriptedhttpserver.h"
#include "support/testencoding.h"
#include "support/testenvironment.h"
#include "support/quietdayfeeds.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(CORVALET_FIXTURES "/swpc/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// A gzip body sent chunked, without a length, as the feeds' server sends it.
ScriptedHttpServer::Script gzipChunked(const QByteArray &encoded)
{
    QByteArray chunked;
    for (qsizetype at = 0; at < encoded.size(); at += 4096) {
        const QByteArray piece = encoded.mid(at, 4096);
        chunked += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    chunked += "0\r\n\r\n";
    return ScriptedHttpServer::Script()
        .head(200, {{"Content-Type", "application/json"}, {"Content-Encoding", "gzip"}, {"Transfer-Encoding", "chunked"}})
        .send(chunked);
}

qint64 secondsBetween(const QJsonValue &from, const QJsonValue &to)
{
    return QDateTime::fromString(from.toString(), Qt::ISODate).secsTo(QDateTime::fromString(to.toString(), Qt::ISODate));
}

} // namespace

// `corvalet now` as a status bar runs it, against the feeds on a local server.
class TestNowCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        _home = std::make_unique<TemporaryHome>();
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        // The shipped feeds, every address moved to the server.
        _resources = _home->path() + "/resources";
        QVERIFY(QDir().mkpath(_resources));
        QString definition = QString::fromUtf8(readFile(ResourceFolder().path(QStringLiteral("DataNow.plist"))));
        QVERIFY(definition.contains("https://services.swpc.noaa.gov/"));
        static const QRegularExpression folder(QStringLiteral("https://services\\.swpc\\.noaa\\.gov/[a-z/]*"));
        definition.replace(folder, _server->url("/feeds/").toString());
        QFile file(_resources + "/DataNow.plist");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(definition.toUtf8()) > 0);
        file.close();
        for (auto it = kQuietDay.cbegin(); it != kQuietDay.cend(); ++it)
            serve(it.key(), fixture(it.value()));
    }

    void cleanup()
    {
        _server.reset();
        _home.reset();
    }

    void fetchesStoresAndPrintsTheScriptedValues()
    {
        const Run run = now({"--fetch", "--json"});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QJsonObject json = run.json();
        for (auto it = kQuietDay.cbegin(); it != kQuietDay.cend(); ++it) {
            QCOMPARE(_server->requestCount("/feeds/" + it.key()), 1);
            QCOMPARE(readFile(_home->dataFolder() + "/" + it.key()), fixture(it.value()));
        }
        // The feeds ask for a compressed body.
        for (const ScriptedHttpServer::Request &request : _server->requests())
            QCOMPARE(request.headers.value("accept-encoding"), QByteArray("gzip"));

        const QJsonObject kp = json["kp"].toObject();
        QCOMPARE(kp["value"].toDouble(), 1.33);
        QCOMPARE(kp["time"].toString(), QStringLiteral("2026-11-03T15:00:00Z"));
        QVERIFY(kp["scale"].isNull());
        QCOMPARE(kp["ageSeconds"].toInteger(), secondsBetween(kp["time"], json["time"]));
        QCOMPARE(json["kpEstimate"].toObject()["value"].toDouble(), 1.67);
        QCOMPARE(json["kpForecast"].toArray().size(), 26);
        QCOMPARE(json["scales"].toObject()["forecast"].toArray().size(), 3);
        QCOMPARE(json["solarWind"].toObject()["speed"].toDouble(), 412.3);
        QCOMPARE(json["solarWind"].toObject()["time"].toString(), QStringLiteral("2026-11-03T15:29:00Z"));
        QCOMPARE(json["magneticField"].toObject()["bz"].toDouble(), 2.4);
        QCOMPARE(json["xray"].toObject()["class"].toString(), QStringLiteral("B3.7"));
        QCOMPARE(json["flare"].toObject()["maxClass"].toString(), QStringLiteral("C1.1"));
        QCOMPARE(json["alerts"].toArray().size(), 14);
        QCOMPARE(json["errors"].toObject(), QJsonObject());
        for (const char *key : {"kp", "kpEstimate", "scales", "solarWind", "magneticField", "xray", "flare"})
            QVERIFY2(!json[key].toObject().contains("error"), key);
    }

    // Each broken feed keeps its last good values and file and is named in its
    // "error"; the others go on.
    void brokenFeedsKeepTheLastGoodValues()
    {
        QCOMPARE(now({"--fetch", "--json"}).exitCode, 0);
        const QByteArray kp = fixture(kQuietDay["noaa-planetary-k-index.json"]);
        serve("noaa-planetary-k-index.json", kp.left(kp.size() / 2));
        serve("noaa-planetary-k-index-forecast.json",
              fixture("noaa-planetary-k-index-forecast.old-array-format.2026-02-09.json"));
        _server->route("/feeds/rtsw_wind_1m.json", ScriptedHttpServer::Script::status(404, "Not Found"));
        serve("xrays-6-hour.json", "<!DOCTYPE html>\n<html><body><h1>Service Unavailable</h1></body></html>\n");
        serve("rtsw_mag_1m.json", fixture(kQuietDay["rtsw_mag_1m.json"]).replace("\"bt\":", "\"b_total\":"));

        const Run run = now({"--fetch", "--json"});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QJsonObject json = run.json();

        QCOMPARE(json["kp"].toObject()["value"].toDouble(), 1.33);
        QVERIFY(!json["kp"].toObject()["error"].toString().isEmpty());
        QCOMPARE(readFile(_home->dataFolder() + "/noaa-planetary-k-index.json"), kp);

        // The old form is read as well as the new.
        const QJsonArray forecast = json["kpForecast"].toArray();
        QCOMPARE(forecast.size(), 17);
        QCOMPARE(forecast[0].toObject()["time"].toString(), QStringLiteral("2026-02-10T00:00:00Z"));
        QCOMPARE(forecast[0].toObject()["value"].toDouble(), 2.67);

        QCOMPARE(json["solarWind"].toObject()["speed"].toDouble(), 412.3);
        QVERIFY2(json["solarWind"].toObject()["error"].toString().contains("404"),
                 qPrintable(json["solarWind"].toObject()["error"].toString()));
        QCOMPARE(readFile(_home->dataFolder() + "/rtsw_wind_1m.json"), fixture(kQuietDay["rtsw_wind_1m.json"]));

        QCOMPARE(json["xray"].toObject()["class"].toString(), QStringLiteral("B3.7"));
        QVERIFY(!json["xray"].toObject()["error"].toString().isEmpty());
        QCOMPARE(readFile(_home->dataFolder() + "/xrays-6-hour.json"), fixture(kQuietDay["xrays-6-hour.json"]));

        // Well-formed but renamed: stored, and refused by its reader.
        QCOMPARE(json["magneticField"].toObject(), (QJsonObject{{"error", "no field \"bt\""}}));
        QVERIFY(run.err.contains("Could not read \"Magnetic field, 1 minute\": no field \"bt\""));

        const QStringList failedFeeds = json["errors"].toObject().keys();
        QCOMPARE(QSet<QString>(failedFeeds.cbegin(), failedFeeds.cend()),
                 (QSet<QString>{"Kp, 3-hour", "Solar wind, 1 minute", "X-rays, 6 hours", "Magnetic field, 1 minute"}));
        // The other feeds go on.
        QCOMPARE(json["flare"].toObject()["maxClass"].toString(), QStringLiteral("C1.1"));
    }

    // A gzip body is whole when it decodes to its end; cut short, it fails
    // as a truncated body and the earlier file stays.
    void gzipBodiesWithoutALength()
    {
        const QByteArray wind = fixture(kQuietDay["rtsw_wind_1m.json"]);
        const QByteArray encoded = TestEncoding::gzip(wind);
        QVERIFY(encoded.size() < wind.size() / 4);
        _server->route("/feeds/rtsw_wind_1m.json", gzipChunked(encoded));
        const Run whole = now({"--fetch", "--json"});
        QCOMPARE(whole.exitCode, 0);
        QCOMPARE(readFile(_home->dataFolder() + "/rtsw_wind_1m.json"), wind);
        QCOMPARE(whole.json()["solarWind"].toObject()["speed"].toDouble(), 412.3);
        QVERIFY(!whole.json()["solarWind"].toObject().contains("error"));

        _server->route("/feeds/rtsw_wind_1m.json", gzipChunked(encoded.left(encoded.size() - 8)));
        const Run cut = now({"--fetch", "--json"});
        QCOMPARE(cut.exitCode, 0);
        QCOMPARE(readFile(_home->dataFolder() + "/rtsw_wind_1m.json"), wind);
        const QJsonObject solarWind = cut.json()["solarWind"].toObject();
        QCOMPARE(solarWind["speed"].toDouble(), 412.3);
        QVERIFY2(!solarWind["error"].toString().isEmpty(), cut.out.constData());
    }

    void theCachedReadMakesNoRequest()
    {
        QCOMPARE(now({"--fetch"}).exitCode, 0);
        const int requests = int(_server->requests().size());
        QCOMPARE(requests, int(kQuietDay.size()));
        const Run run = now({"--json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(int(_server->requests().size()), requests);
        QCOMPARE(run.json()["kp"].toObject()["value"].toDouble(), 1.33);
        QCOMPARE(run.json()["xray"].toObject()["class"].toString(), QStringLiteral("B3.7"));
    }

    void withoutCopiesEveryFeedIsNull()
    {
        const Run run = now({"--json"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(_server->requests().isEmpty());
        const QJsonObject json = run.json();
        for (const char *key : {"kp", "kpEstimate", "kpForecast", "scales", "solarWind", "magneticField", "xray", "flare",
                                "alerts"})
            QVERIFY2(json[key].isNull(), key);
        QVERIFY(json["time"].toString().endsWith('Z'));
    }

    // The aurora at the stored place: null until there is one. The copies are
    // old (a grid of 2025, a Kp of November 2026), so the chance is the estimate
    // from that Kp.
    void auroraAtTheStoredPlace()
    {
        QCOMPARE(now({"--fetch"}).exitCode, 0);
        const QJsonObject without = now({"--json"}).json();
        QVERIFY(without.contains("aurora"));
        QVERIFY(without["aurora"].isNull());

        Settings stored(_home->configFile());
        stored.setString(QStringLiteral("placeName"), QStringLiteral("Troms\u00f8"));
        stored.setString(QStringLiteral("placeLatitude"), QStringLiteral("69.65"));
        stored.setString(QStringLiteral("placeLongitude"), QStringLiteral("18.96"));
        QVERIFY(stored.synchronize());
        const Run run = now({"--json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject aurora = run.json()["aurora"].toObject();
        QCOMPARE(aurora.keys(), (QStringList{"chance", "dark", "estimated", "time"}));
        QCOMPARE(aurora["estimated"].toBool(), true);
        // The newest Kp: the running estimate of the 1-minute product.
        QCOMPARE(aurora["time"].toString(), run.json()["kpEstimate"].toObject()["time"].toString());
        const double chance = aurora["chance"].toDouble(-1);
        QVERIFY(chance >= 0 && chance <= 100);
        if (!aurora["dark"].toBool())
            QCOMPARE(chance, 0.0);
        // The other forms stay as they were.
        QVERIFY(!now({}).out.contains("Aurora"));
    }

    void waybarAndPlainForms()
    {
        QCOMPARE(now({"--fetch"}).exitCode, 0);
        const Run waybar = now({"--waybar"});
        QCOMPARE(waybar.exitCode, 0);
        const QJsonObject module = waybar.json();
        // The 1-minute estimate is newer than the 3-hour value.
        QCOMPARE(module["text"].toString(), QStringLiteral("Kp 1.7"));
        QCOMPARE(module["class"].toString(), QStringLiteral("quiet"));
        QCOMPARE(module["percentage"].toInt(), 19);
        QVERIFY(module["tooltip"].toString().contains(QStringLiteral("412 km/s")));
        QCOMPARE(waybar.out.count('\n'), 1);

        const Run plain = now({});
        QCOMPARE(plain.exitCode, 0);
        const QStringList lines = QString::fromUtf8(plain.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 6);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Kp 1.67 (estimate) \u00b7 ")), qPrintable(lines[0]));
        QVERIFY2(lines[4].startsWith(QStringLiteral("X-ray B3.7 \u00b7 ")), qPrintable(lines[4]));
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("both forms") << QStringList{"--json", "--waybar"}
                                    << "corvalet now: --json and --waybar cannot be used together";
        QTest::newRow("unknown option") << QStringList{"--jsn"} << "corvalet now: Unknown option 'jsn'.";
        QTest::newRow("positional") << QStringList{"kp"} << "corvalet now: unexpected argument \"kp\"";
        QTest::newRow("empty resource folder") << QStringList{"--resource-dir="}
                                               << "corvalet now: --resource-dir needs a value";
    }
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = now(arguments, false);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(QString::fromUtf8(run.err).trimmed(), message);
        QVERIFY(_server->requests().isEmpty());
    }

private:
    void serve(const QString &fileName, const QByteArray &body)
    {
        _server->route("/feeds/" + fileName, ScriptedHttpServer::Script::ok(body, "application/json"));
    }

    Run now(const QStringList &arguments, bool withResources = true)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", _home->path());
        environment.insert("XDG_CONFIG_HOME", _home->path() + "/config");
        environment.insert("XDG_CACHE_HOME", _home->path() + "/cache");
        environment.remove("CORVALET_RESOURCE_DIR");
        // Without a display, as a status bar's script runs.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(environment);
        QStringList words{"now"};
        if (withResources)
            words << "--resource-dir" << _resources;
        QSignalSpy finished(&process, &QProcess::finished);
        process.start(QStringLiteral(CORVALET_BINARY), words + arguments);
        Run run;
        if (!process.waitForStarted() || !finished.wait(60000))
            return run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    std::unique_ptr<TemporaryHome> _home;
    std::unique_ptr<ScriptedHttpServer> _server;
    QString _resources;
};

QTEST_GUILESS_MAIN(TestNowCommand)
#include "test_nowcommand.moc"
