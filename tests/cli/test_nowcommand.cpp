// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feedcatalog.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "scriptedhttpserver.h"
#include "support/programrun.h"
#include "support/quietdayfeeds.h"
#include "support/testencoding.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A file that cannot be opened reads as an empty body, the same as an empty file, so a missing
// copy shows up only where its content is compared. CORVALET_FIXTURES has to be a string literal,
// since it is joined to the folder name at compile time.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(CORVALET_FIXTURES "/swpc/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray bulletinFixture(const QString &name)
{
    QFile file(QStringLiteral(CORVALET_FIXTURES "/bulletins/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bulletins `now` reads, each with the real copy it is served.
const QHash<QString, QString> kBulletins = {
    {"wwv.txt", "wwv-2026-11-03.txt"},
    {"27-day-outlook.txt", "27-day-outlook-2026-11-02.txt"},
    {"3-day-forecast.txt", "3-day-forecast-2026-11-04.txt"},
};

// Missing and empty files both give an empty array. In init() the contains() checks that follow
// the reads turn a missing definition into a failure at once.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A run of `corvalet now`, with its JSON.
struct Run : ProgramRun
{
    // Parses the output afresh on every call. Output that is not a JSON object gives an empty
    // object, so lookups then yield defaults such as 0 or an empty string instead of stopping the
    // test here.
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// A gzip body sent chunked, without a length, as the feeds' server sends it.
ScriptedHttpServer::Script gzipChunked(const QByteArray &encoded)
{
    // Every chunk is its size in hexadecimal, a line end, the bytes and another line end. A body
    // of 5000 bytes goes out as a chunk headed "1000" (4096 bytes) and one headed "388" (904
    // bytes).
    QByteArray chunked;
    for (qsizetype at = 0; at < encoded.size(); at += 4096) {
        const QByteArray piece = encoded.mid(at, 4096);
        chunked += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    // The chunk of size zero ends the body. It is added even when `encoded` was cut short, so the
    // transfer itself is complete and only the gzip stream can tell that bytes are missing.
    chunked += "0\r\n\r\n";
    return ScriptedHttpServer::Script()
        .head(200,
              {{"Content-Type", "application/json"}, {"Content-Encoding", "gzip"}, {"Transfer-Encoding", "chunked"}})
        .send(chunked);
}

// Signed: negative when `to` lies before `from`. A time that does not parse makes secsTo() return
// 0, so a caller that expects a positive span fails on it.
qint64 secondsBetween(const QJsonValue &from, const QJsonValue &to)
{
    return QDateTime::fromString(from.toString(), Qt::ISODate)
        .secsTo(QDateTime::fromString(to.toString(), Qt::ISODate));
}

} // namespace

// `corvalet now` as a status bar runs it, against the feeds on a local server.
class TestNowCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and again for every data row, so no stored
    // file, setting or request count passes from one to the next.
    void init()
    {
        _home = std::make_unique<TemporaryHome>();
        _server = std::make_unique<ScriptedHttpServer>();
        // The server has to listen before its addresses are written into the definitions below.
        QVERIFY(_server->listen());
        // The shipped feeds, every address moved to the server.
        _resources = _home->path() + "/resources";
        // QFile does not create missing folders, so this one must exist before the definitions are
        // written to it.
        QVERIFY(QDir().mkpath(_resources));
        QString definition = QString::fromUtf8(readFile(ResourceFolder().path(QStringLiteral("DataNow.plist"))));
        // A replace that finds nothing passes silently. The check makes the test stop here, before
        // the program could be sent to the public address.
        QVERIFY(definition.contains("https://services.swpc.noaa.gov/"));
        // The match takes the host and the path as far as it is lower-case letters and slashes, so
        // addresses with different folders all end up in the server's one /feeds/ folder.
        static const QRegularExpression folder(QStringLiteral("https://services\\.swpc\\.noaa\\.gov/[a-z/]*"));
        definition.replace(folder, _server->url("/feeds/").toString());
        QVERIFY(definition.contains("https://api.open-meteo.com/v1/"));
        // Clouds get a folder of their own, which lets cloudRequests() tell them from the feeds by
        // the path alone.
        definition.replace("https://api.open-meteo.com/v1/", _server->url("/clouds/").toString());
        QFile file(_resources + "/DataNow.plist");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(definition.toUtf8()) > 0);
        // Closing flushes the text to disk before the program reads it.
        file.close();
        // The bulletins' items too, moved to the same folder of the server.
        QString bulletins = QString::fromUtf8(readFile(ResourceFolder().path(QStringLiteral("DataAlerts.plist"))));
        QVERIFY(bulletins.contains("https://services.swpc.noaa.gov/text/"));
        // Feeds and bulletins share /feeds/, so a file name may occur in only one of the two
        // tables; otherwise the later route would stand for both.
        bulletins.replace("https://services.swpc.noaa.gov/text/", _server->url("/feeds/").toString());
        QFile alerts(_resources + "/DataAlerts.plist");
        QVERIFY(alerts.open(QIODevice::WriteOnly) && alerts.write(bulletins.toUtf8()) > 0);
        alerts.close();
        // The key is the name the program asks for and stores the copy under; the value is the
        // name of the fixture that answers it. The tests use both to compare the stored file with
        // what was served.
        for (auto it = kQuietDay.cbegin(); it != kQuietDay.cend(); ++it)
            serve(it.key(), fixture(it.value()));
        for (auto it = kBulletins.cbegin(); it != kBulletins.cend(); ++it)
            serveText(it.key(), bulletinFixture(it.value()));
    }

    void cleanup()
    {
        _server.reset();
        _home.reset();
    }

    void fetchesStoresAndPrintsTheScriptedValues()
    {
        // One run both downloads and prints, so the values below come from bodies that were
        // fetched, stored and read within it.
        const Run run = now({"--fetch", "--json"});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QJsonObject json = run.json();
        for (auto it = kQuietDay.cbegin(); it != kQuietDay.cend(); ++it) {
            // Exactly one request for a feed, so neither a repeat nor a skipped feed passes, and
            // the stored copy has to match the served bytes exactly.
            QCOMPARE(_server->requestCount("/feeds/" + it.key()), 1);
            QCOMPARE(readFile(_home->dataFolder() + "/" + it.key()), fixture(it.value()));
        }
        // The feeds ask for a compressed body (the bulletins, a few kilobytes, do not).
        for (const ScriptedHttpServer::Request &request : _server->requests()) {
            // Dropping the 7 characters of "/feeds/" leaves the file name: "/feeds/alerts.json"
            // becomes "alerts.json". Names not in the table, such as the bulletins, are passed
            // over.
            if (kQuietDay.contains(QString::fromUtf8(request.path.mid(int(qstrlen("/feeds/"))))))
                QCOMPARE(request.headers.value("accept-encoding"), QByteArray("gzip"));
        }

        const QJsonObject kp = json["kp"].toObject();
        QCOMPARE(kp["value"].toDouble(), 1.33);
        QCOMPARE(kp["time"].toString(), QStringLiteral("2026-11-03T15:00:00Z"));
        // NOAA's G scale begins at Kp 5, so 1.33 has none. The key must still be there: on this
        // const object a missing key reads as undefined, for which isNull() is false.
        QVERIFY(kp["scale"].isNull());
        // The age is compared with the run's own "time" and not with the test's clock, so the
        // check is exact however long the run took.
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
        // The first, good run puts the copies on disk that the second run has to fall back on.
        QCOMPARE(now({"--fetch", "--json"}).exitCode, 0);
        const QByteArray kp = fixture(kQuietDay["noaa-planetary-k-index.json"]);
        // Half of the file is no longer valid JSON, though the server sends it as a normal,
        // complete answer.
        serve("noaa-planetary-k-index.json", kp.left(kp.size() / 2));
        // Not a failure: this is an older layout that the reader still takes, so its name is
        // absent from the errors below.
        serve("noaa-planetary-k-index-forecast.json",
              fixture("noaa-planetary-k-index-forecast.old-array-format.2026-02-09.json"));
        _server->route("/feeds/rtsw_wind_1m.json", ScriptedHttpServer::Script::status(404, "Not Found"));
        // An error page with a success status and a JSON content type, so only the body can give
        // it away.
        serve("xrays-6-hour.json", "<!DOCTYPE html>\n<html><body><h1>Service Unavailable</h1></body></html>\n");
        serve("rtsw_mag_1m.json", fixture(kQuietDay["rtsw_mag_1m.json"]).replace("\"bt\":", "\"b_total\":"));
        // Valid JSON but without a single alert. It counts as a failed feed too: the 14 earlier
        // alerts stay, and "Alerts" is among the errors.
        serve("alerts.json", "[]");

        const Run run = now({"--fetch", "--json"});
        // Five failed feeds still leave the exit code at 0; the failures are told in the JSON and
        // on the error output.
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QJsonObject json = run.json();

        QCOMPARE(json["kp"].toObject()["value"].toDouble(), 1.33);
        QVERIFY(!json["kp"].toObject()["error"].toString().isEmpty());
        // `kp` is the whole fixture, not the half just served, so this shows that the broken body
        // did not replace the stored file.
        QCOMPARE(readFile(_home->dataFolder() + "/noaa-planetary-k-index.json"), kp);

        // The old form is read as well as the new.
        const QJsonArray forecast = json["kpForecast"].toArray();
        // The first run gave 26 entries. Having 17 now proves that the new body was taken and not
        // the earlier copy.
        QCOMPARE(forecast.size(), 17);
        QCOMPARE(forecast[0].toObject()["time"].toString(), QStringLiteral("2026-02-10T00:00:00Z"));
        QCOMPARE(forecast[0].toObject()["value"].toDouble(), 2.67);

        QCOMPARE(json["solarWind"].toObject()["speed"].toDouble(), 412.3);
        // The HTTP status has to reach the message, so that a user can tell a missing address from
        // an unreadable body.
        QVERIFY2(json["solarWind"].toObject()["error"].toString().contains("404"),
                 qPrintable(json["solarWind"].toObject()["error"].toString()));
        QCOMPARE(readFile(_home->dataFolder() + "/rtsw_wind_1m.json"), fixture(kQuietDay["rtsw_wind_1m.json"]));

        QCOMPARE(json["xray"].toObject()["class"].toString(), QStringLiteral("B3.7"));
        QVERIFY(!json["xray"].toObject()["error"].toString().isEmpty());
        QCOMPARE(readFile(_home->dataFolder() + "/xrays-6-hour.json"), fixture(kQuietDay["xrays-6-hour.json"]));

        // Well-formed but not of the feed's form: refused by its reader, so
        // the earlier copy and its values stay, as in the window.
        const QJsonObject field = json["magneticField"].toObject();
        QCOMPARE(field["bz"].toDouble(), 2.4);
        QVERIFY2(field["error"].toString().endsWith("no field \"bt\""), qPrintable(field["error"].toString()));
        QCOMPARE(readFile(_home->dataFolder() + "/rtsw_mag_1m.json"), fixture(kQuietDay["rtsw_mag_1m.json"]));
        QVERIFY(run.err.contains("Download of \"Magnetic field, 1 minute\" Failed: the feed could not be read: no "
                                 "field \"bt\""));
        QCOMPARE(json["alerts"].toArray().size(), 14);
        QCOMPARE(readFile(_home->dataFolder() + "/alerts.json"), fixture(kQuietDay["alerts.json"]));

        // Errors are keyed by the feeds' display names, not by file names. Comparing them as sets
        // leaves the order out and still fails on a name too many or too few.
        const QStringList failedFeeds = json["errors"].toObject().keys();
        QCOMPARE(QSet<QString>(failedFeeds.cbegin(), failedFeeds.cend()),
                 (QSet<QString>{"Kp, 3-hour", "Solar wind, 1 minute", "X-rays, 6 hours", "Magnetic field, 1 minute",
                                "Alerts"}));
        // The other feeds go on.
        QCOMPARE(json["flare"].toObject()["maxClass"].toString(), QStringLiteral("C1.1"));
    }

    // A gzip body is whole when it decodes to its end; cut short, it fails
    // as a truncated body and the earlier file stays.
    void gzipBodiesWithoutALength()
    {
        const QByteArray wind = fixture(kQuietDay["rtsw_wind_1m.json"]);
        const QByteArray encoded = TestEncoding::gzip(wind);
        // Makes sure that the body really is compressed. Only then does a stored file equal to
        // `wind` show that it was decoded on the way.
        QVERIFY(encoded.size() < wind.size() / 4);
        _server->route("/feeds/rtsw_wind_1m.json", gzipChunked(encoded));
        const Run whole = now({"--fetch", "--json"});
        QCOMPARE(whole.exitCode, 0);
        QCOMPARE(readFile(_home->dataFolder() + "/rtsw_wind_1m.json"), wind);
        QCOMPARE(whole.json()["solarWind"].toObject()["speed"].toDouble(), 412.3);
        QVERIFY(!whole.json()["solarWind"].toObject().contains("error"));

        // A gzip stream ends with 8 bytes, a checksum and the length of the data. Without them all
        // the compressed data is there, but the stream never reaches its end, which makes this the
        // hardest cut to notice.
        _server->route("/feeds/rtsw_wind_1m.json", gzipChunked(encoded.left(encoded.size() - 8)));
        const Run cut = now({"--fetch", "--json"});
        QCOMPARE(cut.exitCode, 0);
        QCOMPARE(readFile(_home->dataFolder() + "/rtsw_wind_1m.json"), wind);
        const QJsonObject solarWind = cut.json()["solarWind"].toObject();
        QCOMPARE(solarWind["speed"].toDouble(), 412.3);
        // The file and the speed are the same as after the good run, so the error is the one sign
        // here that the cut body was refused.
        QVERIFY2(!solarWind["error"].toString().isEmpty(), cut.out.constData());
    }

    // A stored row dated far ahead of the clock never wins over the real ones.
    void theCachedReadSkipsRowsDatedAhead()
    {
        // No fetch has run in this home, so the data folder may not exist yet.
        QVERIFY(QDir().mkpath(_home->dataFolder()));
        QFile file(_home->dataFolder() + "/noaa-planetary-k-index.json");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The row dated 2099 comes last and has the higher Kp, so taking either the last row or
        // the largest date would print 9 and not 3.33. The test relies on the clock standing
        // between the two dates.
        file.write(
            "[{\"time_tag\":\"2026-11-03T15:00:00\",\"Kp\":3.33},{\"time_tag\":\"2099-01-01T00:00:00\",\"Kp\":9}]");
        file.close();
        const Run run = now({"--json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.json()["kp"].toObject()["value"].toDouble(), 3.33);
        QVERIFY2(run.err.contains("Skipped 1 row of \"Kp, 3-hour\" as unreadable: 1 dated ahead of the clock"),
                 run.err.constData());
    }

    void theCachedReadMakesNoRequest()
    {
        QCOMPARE(now({"--fetch"}).exitCode, 0);
        // The server keeps every request it has received, so the count after the next run shows
        // whether that run sent one.
        const int requests = int(_server->requests().size());
        // The feeds and the three bulletins read into numbers, nothing else.
        QCOMPARE(requests, int(kQuietDay.size() + kBulletins.size()));
        for (auto it = kBulletins.cbegin(); it != kBulletins.cend(); ++it)
            QCOMPARE(_server->requestCount("/feeds/" + it.key()), 1);
        // The server is still up and would answer, so an unchanged count means that the program
        // did not ask.
        const Run run = now({"--json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(int(_server->requests().size()), requests);
        QCOMPARE(run.json()["kp"].toObject()["value"].toDouble(), 1.33);
        QCOMPARE(run.json()["xray"].toObject()["class"].toString(), QStringLiteral("B3.7"));
    }

    void withoutCopiesEveryFeedIsNull()
    {
        // Without --fetch nothing is downloaded, not even when there is no copy to read. That is
        // no error either: the exit code stays 0.
        const Run run = now({"--json"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(_server->requests().isEmpty());
        const QJsonObject json = run.json();
        // The keys have to be present with a null value. A key left out would read as undefined
        // and fail, so scripts can rely on finding all of them.
        for (const char *key : {"kp", "kpEstimate", "kpForecast", "scales", "solarWind", "magneticField", "xray",
                                "flare", "alerts", "radio", "outlook"})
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

        // The test writes the program's configuration file directly. synchronize() has to succeed
        // before the next run starts, or that run would not see the place.
        Settings stored(_home->configFile());
        stored.setString(QStringLiteral("placeName"), QStringLiteral("Troms\u00f8"));
        stored.setString(QStringLiteral("placeLatitude"), QStringLiteral("69.65"));
        stored.setString(QStringLiteral("placeLongitude"), QStringLiteral("18.96"));
        QVERIFY(stored.synchronize());
        const Run run = now({"--json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject aurora = run.json()["aurora"].toObject();
        // keys() returns the names sorted, so the expected list is in alphabetical order, and one
        // key more or less fails.
        QCOMPARE(aurora.keys(), (QStringList{"chance", "dark", "estimated", "time"}));
        QCOMPARE(aurora["estimated"].toBool(), true);
        // The newest Kp: the running estimate of the 1-minute product.
        QCOMPARE(aurora["time"].toString(), run.json()["kpEstimate"].toObject()["time"].toString());
        // The default of -1 lies outside the range, so a missing chance fails, while a true 0
        // passes.
        const double chance = aurora["chance"].toDouble(-1);
        QVERIFY(chance >= 0 && chance <= 100);
        // Whether it is dark depends on when the test runs, so only one direction can be checked:
        // without darkness the chance must be 0, in darkness it may be anything from 0 to 100.
        if (!aurora["dark"].toBool())
            QCOMPARE(chance, 0.0);
        // The other forms stay as they were.
        QVERIFY(!now({}).out.contains("Aurora"));
    }

    // Off by default: no request at all, whatever else happens.
    void noCloudRequestWhileOff()
    {
        // The place is stored but the cloud setting is left out, so the run works with the
        // program's default.
        storePlace("52.517", "13.389");
        const Run run = now({"--fetch", "--json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(cloudRequests(), QList<QByteArray>());
        QVERIFY(!QFile::exists(_home->dataFolder() + "/open-meteo-clouds.json"));
        const QJsonArray hours = run.json()["tonight"].toObject()["hours"].toArray();
        // Without this check an empty list would let the loop below pass without testing a single
        // hour.
        QVERIFY(!hours.isEmpty());
        for (const QJsonValue &hour : hours)
            QVERIFY(hour.toObject()["cloudCover"].isNull());
    }

    // The place rounded to a tenth of a degree, in the C locale, whatever the user's.
    void cloudAddressFromThePlace_data()
    {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("Berlin") << "52.517"
                                << "13.389" << QByteArray("latitude=52.5&longitude=13.4");
        // -38.55 lies halfway between two tenths and has to go away from zero, to -38.6.
        QTest::newRow("south and west") << "-13.76"
                                        << "-38.55" << QByteArray("latitude=-13.8&longitude=-38.6");
        // -0.04 rounds to zero and must be written "0.0", without the minus sign that a negative
        // zero would carry.
        QTest::newRow("next to zero") << "0.04"
                                      << "-0.04" << QByteArray("latitude=0.0&longitude=0.0");
    }
    void cloudAddressFromThePlace()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QByteArray, query);
        storePlace(latitude, longitude, true);
        _server->route("/clouds/forecast", ScriptedHttpServer::Script::ok(cloudBody(40), "application/json"));
        // German writes the decimal sign as a comma, so an address formatted by the user's locale
        // would say "latitude=52,5". LC_ALL outranks the other locale variables, whatever the
        // machine running the test has set.
        const Run run = now({"--fetch", "--json"}, true, {{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}});
        QCOMPARE(run.exitCode, 0);
        // Comparing the whole list also fixes the number of requests at one, and the order of the
        // parameters in the address.
        QCOMPARE(cloudRequests(),
                 QList<QByteArray>{"/clouds/forecast?" + query + "&hourly=cloud_cover&forecast_days=2&timezone=UTC"});
    }

    // A storm night at 54 N: the forecast scripted round the present moment.
    void stormNightAt54North()
    {
        storePlace("54.0", "10.0", true);
        // Replaces the quiet forecast that init() put on the server. The other feeds stay quiet,
        // so the storm in the hours below can only come from here.
        serve("noaa-planetary-k-index-forecast.json", stormForecast(7.33));
        _server->route("/clouds/forecast", ScriptedHttpServer::Script::ok(cloudBody(20), "application/json"));
        const Run run = now({"--fetch", "--json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject tonight = run.json()["tonight"].toObject();
        QCOMPARE(tonight.keys(), (QStringList{"from", "hours", "to", "verdict"}));
        QVERIFY(secondsBetween(tonight["from"], tonight["to"]) > 0);
        const QJsonArray hours = tonight["hours"].toArray();
        QVERIFY(!hours.isEmpty());
        // The rule for the night: likely when an hour is dark without a
        // bright Moon (the clouds are few), possible when dark at all.
        bool darkClear = false;
        bool dark = false;
        for (const QJsonValue &value : hours) {
            const QJsonObject hour = value.toObject();
            // Sorting goes by character code, which puts the capital "G" before the lower-case
            // names.
            QCOMPARE(hour.keys(),
                     (QStringList{"G", "chance", "cloudCover", "dark", "kp", "moonIllumination", "moonUp", "time"}));
            const QDateTime time = QDateTime::fromString(hour["time"].toString(), Qt::ISODate);
            QVERIFY(hour["time"].toString().endsWith('Z'));
            // The hours are full hours of local time, not of UTC. In a zone 5:30 ahead, local
            // midnight is 18:30Z, so a check on the UTC minute would fail there.
            QCOMPARE(time.toLocalTime().time().minute(), 0);
            QCOMPARE(hour["kp"].toDouble(), 7.33);
            // Kp 7 is level G3 on NOAA's scale, and 7.33 is still below 8, where G4 begins.
            QCOMPARE(hour["G"].toInt(), 3);
            QCOMPARE(hour["cloudCover"].toInt(-1), 20);
            const double lit = hour["moonIllumination"].toDouble(-1);
            QVERIFY(lit >= 0 && lit <= 1);
            // Under a G3 oval the chance at 54 N is high; it counts once dark.
            QVERIFY2(hour["chance"].toInt() >= 30, qPrintable(QString::number(hour["chance"].toInt())));
            // A full Moon below the horizon does not brighten the sky, so both conditions are
            // needed: 0.9 lit but not up leaves the hour clear, 0.9 lit and up does not.
            const bool brightMoon = hour["moonUp"].toBool() && lit >= 0.7;
            dark = dark || hour["dark"].toBool();
            darkClear = darkClear || (hour["dark"].toBool() && !brightMoon);
        }
        // The Moon and the darkness change with the date of the test run, so no fixed verdict can
        // be expected. It is worked out from the printed hours: one dark hour without a bright
        // Moon gives "likely", dark hours under a bright Moon only give "possible".
        QCOMPARE(tonight["verdict"].toString(), darkClear ? QStringLiteral("likely")
                                                : dark    ? QStringLiteral("possible")
                                                          : QStringLiteral("unlikely"));

        // A damaged answer: the verdict stands, the clouds unknown.
        _server->route("/clouds/forecast",
                       ScriptedHttpServer::Script::ok("{\"hourly\": {\"time\": [", "application/json"));
        const Run damaged = now({"--fetch", "--json"});
        QCOMPARE(damaged.exitCode, 0);
        const QJsonObject after = damaged.json()["tonight"].toObject();
        QCOMPARE(after["verdict"].toString(), tonight["verdict"].toString());
        // Clouds are not kept like the feeds' values: the 20 percent of the first run must not be
        // printed again after a failed answer.
        for (const QJsonValue &hour : after["hours"].toArray())
            QVERIFY(hour.toObject()["cloudCover"].isNull());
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
        // Kp as a share of its top value 9: 1.67 / 9 is 18.6 percent, rounded to 19. The older
        // 3-hour value of 1.33 would give 15.
        QCOMPARE(module["percentage"].toInt(), 19);
        QVERIFY(module["tooltip"].toString().contains(QStringLiteral("412 km/s")));
        // Waybar takes the JSON of a module from one line, so line breaks in the tooltip have to
        // stay escaped inside the string.
        QCOMPARE(waybar.out.count('\n'), 1);

        const Run plain = now({});
        QCOMPARE(plain.exitCode, 0);
        // Leaving out empty parts drops the one after the final line end, which would otherwise
        // count as an eighth line.
        const QStringList lines = QString::fromUtf8(plain.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 7);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Kp 1.67 (estimate) \u00b7 ")), qPrintable(lines[0]));
        QVERIFY2(lines[4].startsWith(QStringLiteral("X-ray B3.7 \u00b7 ")), qPrintable(lines[4]));
        // The radio line comes last; without a place it has the indices alone.
        QVERIFY2(lines[6].startsWith(QStringLiteral("Solar flux 100, A 5, K 1.67 \u00b7 ")), qPrintable(lines[6]));
        QVERIFY2(!lines[6].contains(QStringLiteral("HF:")), qPrintable(lines[6]));
        // The waybar tooltip keeps the feeds' lines.
        QVERIFY(!module["tooltip"].toString().contains(QStringLiteral("Solar flux")));
    }

    // HF radio now from WWV's indices, the scales and the X-rays, at the
    // stored place: the quiet day's B3.7 at 15:29 UTC stands high over
    // Brasília and under the horizon in Tokyo.
    void radioFromTheBulletinsAndTheFeeds_data()
    {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        // A QVariant gives three cases: true, false, and an invalid one for a run without a place,
        // where "sunlit" has to be null.
        QTest::addColumn<QVariant>("sunlit");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("no place") << QString() << QString() << QVariant() << 0.0 << 0.0;
        // 10 log10(3.7e-7) + 65 = 0.68 MHz overhead.
        QTest::newRow("Brasília") << "-15.78"
                                  << "-47.93" << QVariant(true) << 0.5 << 0.7;
        // 15:29 UTC is 00:29 in Japan. Equal bounds of 0 ask for no absorption at all.
        QTest::newRow("Tokyo, at night") << "35.68"
                                         << "139.69" << QVariant(false) << 0.0 << 0.0;
    }
    void radioFromTheBulletinsAndTheFeeds()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QVariant, sunlit);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QCOMPARE(now({"--fetch"}).exitCode, 0);
        // Bulletins are stored byte for byte as served, like the feeds.
        for (auto it = kBulletins.cbegin(); it != kBulletins.cend(); ++it)
            QCOMPARE(readFile(_home->dataFolder() + "/" + it.key()), bulletinFixture(it.value()));
        if (!latitude.isEmpty())
            storePlace(latitude, longitude);
        // From the copies: no request.
        const int requests = int(_server->requests().size());
        const Run run = now({"--json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(int(_server->requests().size()), requests);
        // Good copies are read without a word on the error output, which a script might otherwise
        // log on every refresh.
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QJsonObject json = run.json();
        const QJsonObject radio = json["radio"].toObject();
        QCOMPARE(radio.keys(),
                 (QStringList{"R", "aIndex", "absorptionMHz", "indicesTime", "kIndex", "solarFlux", "sunlit", "time"}));
        QCOMPARE(radio["solarFlux"].toDouble(), 100.0);
        QCOMPARE(radio["aIndex"].toDouble(), 5.0);
        QCOMPARE(radio["kIndex"].toDouble(), 1.67);
        QCOMPARE(radio["indicesTime"].toString(), QStringLiteral("2026-11-03T21:05:00Z"));
        // Tells a true level 0 from null, which toInt() alone would not show. The default of -1 on
        // the next line differs from the 0 used on the other side, so two missing values cannot
        // match.
        QVERIFY(radio["R"].isDouble());
        QCOMPARE(radio["R"].toInt(-1), json["scales"].toObject()["R"].toInt());
        // Radio conditions carry the time of the X-ray value; the bulletin's own, different time
        // is given in "indicesTime".
        QCOMPARE(radio["time"].toString(), json["xray"].toObject()["time"].toString());
        if (!sunlit.isValid()) {
            QVERIFY(radio["absorptionMHz"].isNull());
            QVERIFY(radio["sunlit"].isNull());
        } else {
            // toBool() turns null into false, which would pass for the night row, so the type is
            // checked first.
            QVERIFY(radio["sunlit"].isBool());
            QCOMPARE(radio["sunlit"].toBool(), sunlit.toBool());
            QVERIFY(radio["absorptionMHz"].isDouble());
            const double absorption = radio["absorptionMHz"].toDouble();
            QVERIFY2(absorption >= lowest && absorption <= highest, qPrintable(QString::number(absorption)));
        }

        // Every row of the outlook as issued, the days gone by among them.
        const QJsonArray outlook = json["outlook"].toArray();
        QCOMPARE(outlook.size(), 27);
        // Puts a day into one string, so that a failed comparison shows all four values together.
        // Whole numbers print without decimals: 95.0 becomes "95".
        const auto row = [&outlook](int index) {
            const QJsonObject day = outlook[index].toObject();
            return QStringLiteral("%1 %2 %3 %4")
                .arg(day["date"].toString())
                .arg(day["solarFlux"].toDouble())
                .arg(day["aIndex"].toDouble())
                .arg(day["kp"].toDouble());
        };
        QCOMPARE(outlook[0].toObject().keys(), (QStringList{"aIndex", "date", "kp", "solarFlux"}));
        // Rows 0, 7 and 26 are checked. Their dates, the 2nd, 9th and 28th, lie as many days apart
        // as their positions, so no day is missing or doubled between them.
        QCOMPARE(row(0), QStringLiteral("2026-11-02 95 10 3"));
        QCOMPARE(row(7), QStringLiteral("2026-11-09 120 15 4"));
        QCOMPARE(outlook[26].toObject()["date"].toString(), QStringLiteral("2026-11-28"));
    }

    // A bulletin its reader cannot read leaves the last good copy and values,
    // and the log tells once why; the others are renewed.
    void aDamagedBulletinKeepsTheLastGoodValues()
    {
        QCOMPARE(now({"--fetch"}).exitCode, 0);
        const QByteArray wwv = bulletinFixture(kBulletins["wwv.txt"]);
        // Only the label before the A-index changes; the rest of the bulletin stays intact. The
        // replacement works on a copy, since `wwv` is needed unchanged to compare with the stored
        // file.
        serveText("wwv.txt", QByteArray(wwv).replace("estimated planetary A-index", "mid-latitude A-index"));
        serveText("27-day-outlook.txt", "<!DOCTYPE html>\n<html><body>Service Unavailable</body></html>\n");
        const Run run = now({"--fetch", "--json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readFile(_home->dataFolder() + "/wwv.txt"), wwv);
        QCOMPARE(readFile(_home->dataFolder() + "/27-day-outlook.txt"),
                 bulletinFixture(kBulletins["27-day-outlook.txt"]));
        const QJsonObject json = run.json();
        QCOMPARE(json["radio"].toObject()["aIndex"].toDouble(), 5.0);
        QCOMPARE(json["outlook"].toArray().size(), 27);
        const QStringList said = QString::fromUtf8(run.err).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(said.filter(QStringLiteral("Geophysical Alert")).size(), 1);
        QVERIFY2(said.filter(QStringLiteral("Geophysical Alert"))[0].startsWith(
                     QStringLiteral("Download of \"Geophysical Alert\" Failed: the bulletin could not be read: ")),
                 run.err.constData());
        QCOMPARE(said.filter(QStringLiteral("27-Day Outlook")).size(), 1);
        // With one line for each of the two damaged bulletins, a total of 2 means that nothing
        // else was reported, the intact third bulletin included.
        QCOMPARE(said.size(), 2);

        // A copy damaged on disk is told when read, and is none.
        QFile stored(_home->dataFolder() + "/3-day-forecast.txt");
        // Damages the stored copy itself, leaving a header without a forecast. The next run has no
        // --fetch, so it cannot replace the copy and has to deal with it.
        QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stored.write(":Product: 3-Day Forecast\n");
        stored.close();
        const Run cached = now({"--json"});
        QCOMPARE(cached.exitCode, 0);
        QVERIFY2(cached.err.startsWith("Could not read \"3-day-forecast.txt\": "), cached.err.constData());
        QCOMPARE(cached.err.count('\n'), 1);
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("both forms") << QStringList{"--json", "--waybar"}
                                    << "corvalet now: --json and --waybar cannot be used together";
        QTest::newRow("unknown option") << QStringList{"--jsn"} << "corvalet now: Unknown option 'jsn'.";
        QTest::newRow("positional") << QStringList{"kp"} << "corvalet now: unexpected argument \"kp\"";
        // An option given with an empty value is refused like any other wrong argument, and not
        // taken as if it were absent.
        QTest::newRow("empty resource folder")
            << QStringList{"--resource-dir="} << "corvalet now: --resource-dir needs a value";
    }
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Runs without the usual --resource-dir, so the program gets exactly the arguments of the
        // row and the empty one in the last row is not mixed with a valid one.
        const Run run = now(arguments, false);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        // Only the line end is trimmed, so the message must be all that is said: no usage text
        // before or after it.
        QCOMPARE(QString::fromUtf8(run.err).trimmed(), message);
        QVERIFY(_server->requests().isEmpty());
    }

private:
    // Coordinates are stored as the text given, so a row can test how the program itself reads and
    // rounds them. A failed check here marks the test as failed but returns only from this helper;
    // the caller goes on.
    void storePlace(const QString &latitude, const QString &longitude, bool clouds = false)
    {
        Settings stored(_home->configFile());
        stored.setString(QStringLiteral("placeLatitude"), latitude);
        stored.setString(QStringLiteral("placeLongitude"), longitude);
        // Without `clouds` the key is not written at all, which leaves the default in force, not a
        // stored "0".
        if (clouds)
            stored.setString(QStringLiteral("fetchCloudForecast"), QStringLiteral("1"));
        QVERIFY(stored.synchronize());
    }

    // Paths are returned with their query and in the order they arrived, so a test can compare
    // complete addresses.
    QList<QByteArray> cloudRequests() const
    {
        QList<QByteArray> paths;
        for (const ScriptedHttpServer::Request &request : _server->requests()) {
            if (request.path.startsWith("/clouds/"))
                paths.append(request.path);
        }
        return paths;
    }

    // Every hour of three days from yesterday, at `cover` percent.
    static QByteArray cloudBody(int cover)
    {
        QJsonArray times;
        QJsonArray covers;
        // Starting at yesterday's midnight in UTC keeps the coming night inside the data at any
        // hour and in any time zone. On the 10th, the 96 hours run from the 9th at 00:00 to the
        // 12th at 23:00.
        const QDateTime start(QDateTime::currentDateTimeUtc().date().addDays(-1), QTime(0, 0), Qt::UTC);
        for (int hour = 0; hour < 96; ++hour) {
            times.append(start.addSecs(hour * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm")));
            covers.append(cover);
        }
        // Two parallel lists: the entry at one position in both belongs to the same hour, so they
        // must have the same length.
        return QJsonDocument(QJsonObject{{"hourly", QJsonObject{{"time", times}, {"cloud_cover", covers}}}}).toJson();
    }

    // Kp `kp` in every 3-hour bin from a day ago to three days ahead.
    static QByteArray stormForecast(double kp)
    {
        QJsonArray rows;
        const QDateTime start(QDateTime::currentDateTimeUtc().date().addDays(-1), QTime(0, 0), Qt::UTC);
        // 32 bins of 3 hours make 96 hours; on the 10th the last bin starts on the 12th at 21:00.
        // The scale is fixed at "G3", so it fits a `kp` from 7 to below 8; another storm level
        // needs it changed as well.
        for (int bin = 0; bin < 32; ++bin)
            rows.append(QJsonObject{{"time_tag", start.addSecs(bin * 3 * 3600).toString("yyyy-MM-ddTHH:mm:ss")},
                                    {"kp", kp},
                                    {"observed", "predicted"},
                                    {"noaa_scale", "G3"}});
        return QJsonDocument(rows).toJson();
    }

    // Serving a name again takes the place of its earlier answer, which is how a test swaps a
    // damaged body for the good one from init().
    void serveText(const QString &fileName, const QByteArray &body)
    {
        _server->route("/feeds/" + fileName, ScriptedHttpServer::Script::ok(body, "text/plain"));
    }

    // The answer is a success labelled as JSON whatever the body holds, so a test can send broken
    // content that only the feed's reader can refuse.
    void serve(const QString &fileName, const QByteArray &body)
    {
        _server->route("/feeds/" + fileName, ScriptedHttpServer::Script::ok(body, "application/json"));
    }

    // Runs the program in this test's own home and waits for its result, so consecutive calls
    // within a test share the stored copies and settings.
    Run now(const QStringList &arguments, bool withResources = true, const QHash<QString, QString> &extra = {})
    {
        // Without a display, as a status bar's script runs.
        ProgramRunOptions options;
        options.environment = environmentInHome(_home->path());
        // A value inherited from the developer's shell could point the program at other
        // definitions; with it gone, --resource-dir alone decides.
        options.environment.remove("CORVALET_RESOURCE_DIR");
        // Added last, so a caller's value wins over one already set for the home.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            options.environment.insert(it.key(), it.value());
        QStringList words{"now"};
        if (withResources)
            words << "--resource-dir" << _resources;
        // The braces fill the ProgramRun base of Run directly. This works while Run stays an
        // aggregate; giving it a constructor would break it.
        return {runProgram(words + arguments, options)};
    }

    std::unique_ptr<TemporaryHome> _home;
    std::unique_ptr<ScriptedHttpServer> _server;
    QString _resources;
};

// Creates an application object without a GUI, so the tests run on a machine without a display.
// The include below brings in the code moc makes for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestNowCommand)
#include "test_nowcommand.moc"
