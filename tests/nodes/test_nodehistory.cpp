// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/definitionschedule.h"
#include "nodes/freshness.h"
#include "nodes/node.h"
#include "nodes/nodekeys.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "scriptedhttpserver.h"
#include "support/nodefixture.h"
#include "support/testenvironment.h"
#include "support/windowlanguage.h"

#include <QFile>
#include <QtTest>

#include <memory>

// What a node knows of its own past and future beyond the stored last update:
// the schedule its definition proposes, the last successful download apart
// from the last attempt, what Empty Cache leaves, and the age and staleness of
// the data it holds.
class TestNodeHistory : public QObject
{
    Q_OBJECT

private:
    // The base dictionary names its file image.gif, and the settings keys used throughout are
    // formed from that same name. Changing DestFileName here would part the node from the values
    // the tests store for it.
    static QVariantMap definition(const QVariantMap &extra = {})
    {
        QVariantMap dict{{"URL", "http://127.0.0.1:1/data/"},
                         {"SourceFileName", "latest.gif"},
                         {"DestFileName", "image.gif"},
                         {"NodeName", "Sun Spots"},
                         {"NodeTitle", "Sun Spots Today"}};
        // insert() replaces an existing key, so a value in `extra` wins over the base entry.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            dict.insert(it.key(), it.value());
        return dict;
    }

    // Local time is read in the zone that initTestCase() sets, so this must not be called before
    // it.
    static QDateTime local(int year, int month, int day, int hour, int minute)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
    }

    QString dataFile() const { return _fixture->dataFolder() + "/image.gif"; }

    // QVERIFY returns from this helper alone: if the open fails the test is marked as failed, but
    // the caller still runs on.
    void writeDataFile(const QByteArray &bytes)
    {
        QFile file(dataFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    std::unique_ptr<Node> makeNode(const QVariantMap &dict = definition())
    {
        auto node = _fixture->makeNode(dict, false);
        return node;
    }

    // A download under way against a server that never answers, so that the
    // handlers can be driven by hand. The item is not a picture unless `extra`
    // says so, so that any bytes are a body of its kind.
    std::unique_ptr<Node> downloadingNode(const QVariantMap &extra = {})
    {
        QVariantMap dict = definition(extra);
        dict["URL"] = _server->url("/stall/").toString();
        if (!extra.contains("FileType"))
            dict["FileType"] = 1;
        auto node = makeNode(dict);
        node->beginDownloadingData();
        _fixture->recorder.clear();
        return node;
    }

    static void succeed(Node &node)
    {
        HttpResponse response;
        response.url = QUrl("http://127.0.0.1:1/data/latest.gif");
        response.statusCode = 200;
        response.expectedContentLength = 4;
        node.connectionDidReceiveResponse(response);
        node.connectionDidReceiveData(QByteArrayLiteral("GIF8"));
        node.connectionDidFinishLoading();
        // The body is checked on a worker; the download ends once it is back.
        QTRY_VERIFY(!node.isDownloading());
    }

    // Like succeed(), this stands for the end of a download that has begun, so a test that wants a
    // second outcome calls beginDownloadingData() again first.
    static void fail(Node &node)
    {
        node.connectionDidFailWithError({"Connection refused", "http://127.0.0.1:1/data/latest.gif"});
    }

    std::unique_ptr<NodeFixture> _fixture;
    std::unique_ptr<TimeZoneScope> _zone;
    std::unique_ptr<ScriptedHttpServer> _server;

private Q_SLOTS:
    void initTestCase() { _zone = std::make_unique<TimeZoneScope>("EST5EDT,M3.2.0,M11.1.0"); }

    void cleanupTestCase() { _zone.reset(); }

    void init()
    {
        _fixture = std::make_unique<NodeFixture>();
        _fixture->preferences.timeout = 0;
        _fixture->services.clock().setNow(local(2009, 1, 5, 15, 4));
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        _server->route("/stall/latest.gif", ScriptedHttpServer::Script().stall());
    }

    void cleanup()
    {
        _server.reset();
        _fixture.reset();
    }

    // --- The schedule a definition proposes -------------------------------------

    void rateCodeForMinutes_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<int>("code");
        // A code is the position of its rate in this ascending list, so 5 minutes is 0 and 1440 is
        // 7. Stored rate codes have the same meaning, so a reordering would change what users'
        // settings say.
        const QList<int> rates = {5, 10, 30, 60, 120, 360, 720, 1440};
        for (int code = 0; code < rates.size(); ++code)
            QTest::addRow("%d exactly", rates[code]) << qint64(rates[code]) << code;
        // A value between two rates goes up to the longer one: 6 becomes 10, code 1, and 45
        // becomes 60, code 3. Values below or above the list take its first or last entry.
        QTest::newRow("1, below the shortest") << qint64(1) << 0;
        QTest::newRow("6, between 5 and 10") << qint64(6) << 1;
        QTest::newRow("45, between 30 and 60") << qint64(45) << 3;
        QTest::newRow("1439") << qint64(1439) << 7;
        QTest::newRow("1441, above the longest") << qint64(1441) << 7;
        QTest::newRow("a year") << qint64(525600) << 7;
        // Zero and negative minutes are no interval at all and give -1, rather than being raised
        // to the shortest rate.
        QTest::newRow("0") << qint64(0) << -1;
        QTest::newRow("negative") << qint64(-30) << -1;
    }

    void rateCodeForMinutes()
    {
        QFETCH(qint64, minutes);
        QFETCH(int, code);
        // The leading :: is needed because this test slot has the same name as the free function
        // and would hide it.
        QCOMPARE(::rateCodeForMinutes(minutes), code);
    }

    void definitionSchedule_data()
    {
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<bool>("startup");
        QTest::addColumn<bool>("autoUpdates");
        QTest::addColumn<int>("rateCode");

        // Without a usable interval the schedule reports code 0 and no automatic updates, not the
        // -1 of rateCodeForMinutes(). The code therefore means something only together with
        // autoUpdates.
        QTest::newRow("neither key") << QVariantMap() << false << false << 0;
        QTest::newRow("both, as a property list gives them")
            << QVariantMap{{"DownloadAtStartup", qint64(1)}, {"UpdateMinutes", qint64(360)}} << true << true << 5;
        QTest::newRow("start-up 0") << QVariantMap{{"DownloadAtStartup", qint64(0)}} << false << false << 0;
        QTest::newRow("start-up true") << QVariantMap{{"DownloadAtStartup", true}} << true << false << 0;
        // Start-up is asked for by 1 or true alone; other numbers are not taken as true, and text
        // is not converted.
        QTest::newRow("start-up 2") << QVariantMap{{"DownloadAtStartup", qint64(2)}} << false << false << 0;
        QTest::newRow("start-up as text") << QVariantMap{{"DownloadAtStartup", "1"}} << false << false << 0;
        // A plain int is accepted as well as a qint64. 20 lies between 10 and 30 and goes up to
        // 30, code 2.
        QTest::newRow("minutes between rates") << QVariantMap{{"UpdateMinutes", 20}} << false << true << 2;
        QTest::newRow("minutes above a day") << QVariantMap{{"UpdateMinutes", qint64(10000)}} << false << true << 7;
        QTest::newRow("minutes 0") << QVariantMap{{"UpdateMinutes", qint64(0)}} << false << false << 0;
        QTest::newRow("minutes negative") << QVariantMap{{"UpdateMinutes", qint64(-5)}} << false << false << 0;
        QTest::newRow("minutes as text") << QVariantMap{{"UpdateMinutes", "30"}} << false << false << 0;
        // The type is checked, not just the value: 30.0 is refused although it is a whole number.
        QTest::newRow("minutes as a real number") << QVariantMap{{"UpdateMinutes", 30.0}} << false << false << 0;
        QTest::newRow("minutes as a dictionary")
            << QVariantMap{{"UpdateMinutes", QVariantMap{{"a", 1}}}} << false << false << 0;
    }

    void definitionSchedule()
    {
        QFETCH(QVariantMap, keys);
        QFETCH(bool, startup);
        QFETCH(bool, autoUpdates);
        QFETCH(int, rateCode);
        const DefinitionSchedule schedule = ::definitionSchedule(definition(keys));
        QCOMPARE(schedule.downloadsAtStartup, startup);
        QCOMPARE(schedule.autoUpdates, autoUpdates);
        QCOMPARE(schedule.rateCode, rateCode);

        // The node takes it as its own while nothing is stored.
        auto node = makeNode(definition(keys));
        QCOMPARE(node->downloadsAtStartup(), startup);
        QCOMPARE(node->autoUpdates(), autoUpdates);
        QCOMPARE(node->autoUpdateRate(), rateCode);
        // Nothing is stored for a choice the user never made.
        QVERIFY(!_fixture->services.settings().hasStoredValue(NodeKeys::autoUpdate.name("image.gif")));
    }

    void proposedScheduleFallsDueByItself()
    {
        auto node = makeNode(definition({{"UpdateMinutes", qint64(30)}}));
        QCOMPARE(node->nextUpdate(), QStringLiteral("01/05 at 03:34 PM"));
        QVERIFY(!node->checkAutoUpdate());
        _fixture->services.clock().advanceSeconds(30 * 60);
        QVERIFY(node->checkAutoUpdate());
    }

    // Each stored setting wins over the definition on its own.
    void storedChoiceWinsKeyByKey_data()
    {
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QString>("storedValue");
        QTest::addColumn<bool>("startup");
        QTest::addColumn<bool>("autoUpdates");
        QTest::addColumn<int>("rateCode");

        // The definition proposes start-up and 120 minutes, code 4. Each row stores one key and
        // expects the other two values to stay as proposed.
        QTest::newRow("start-up off") << NodeKeys::downloadAtStartup.name("image.gif") << "0" << false << true << 4;
        QTest::newRow("updates off") << NodeKeys::autoUpdate.name("image.gif") << "0" << true << false << 4;
        // The stored text is a rate code and not a number of minutes: "1" stands for ten minutes.
        QTest::newRow("another rate") << NodeKeys::autoUpdateRate.name("image.gif") << "1" << true << true << 1;
    }

    void storedChoiceWinsKeyByKey()
    {
        QFETCH(QString, storedKey);
        QFETCH(QString, storedValue);
        QFETCH(bool, startup);
        QFETCH(bool, autoUpdates);
        QFETCH(int, rateCode);
        _fixture->services.settings().setString(storedKey, storedValue);
        auto node = makeNode(definition({{"DownloadAtStartup", qint64(1)}, {"UpdateMinutes", qint64(120)}}));
        QCOMPARE(node->downloadsAtStartup(), startup);
        QCOMPARE(node->autoUpdates(), autoUpdates);
        QCOMPARE(node->autoUpdateRate(), rateCode);
    }

    void sheetChoiceSurvivesARestart()
    {
        const QVariantMap proposing = definition({{"DownloadAtStartup", qint64(1)}, {"UpdateMinutes", qint64(30)}});
        {
            // The first node is gone at the end of this block, without a call to cleanup(), so
            // both choices must be in the settings by then for the second node to see them.
            auto node = makeNode(proposing);
            node->setDownloadsAtStartup(false);
            node->setAutoUpdates(false);
        }
        auto again = makeNode(proposing);
        QVERIFY(!again->downloadsAtStartup());
        QVERIFY(!again->autoUpdates());
        // The rate was not changed by hand, so it still comes from the definition: 30 minutes,
        // code 2.
        QCOMPARE(again->autoUpdateRate(), 2);
    }

    // --- The last successful download ------------------------------------------

    void neverFetched()
    {
        auto node = makeNode();
        // A node without a success says so in two ways, which callers must expect together: the
        // text "Unknown" and an invalid date.
        QCOMPARE(node->lastSuccess(), QStringLiteral("Unknown"));
        QVERIFY(!node->lastSuccessDate().isValid());
        QVERIFY(!node->lastDownloadFailed());
    }

    // Failure and cancel pace the schedule, as the last update, but leave the
    // last success where it was.
    void outcomes_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("hadFile");
        QTest::addColumn<QString>("lastSuccess");
        QTest::addColumn<bool>("failed");

        // The clock moves from 15:04 to 15:14 before the outcome. Success takes the new time; a
        // failure or cancel keeps 15:04 if there was a file, or "Unknown" if not. A cancel does
        // not count as a failure.
        QTest::newRow("success") << "success" << false << "Monday, Jan 05 2009 at 03:14 PM" << false;
        QTest::newRow("failure, never fetched") << "failure" << false << "Unknown" << true;
        QTest::newRow("failure over a file") << "failure" << true << "Monday, Jan 05 2009 at 03:04 PM" << true;
        QTest::newRow("cancel, never fetched") << "cancel" << false << "Unknown" << false;
        QTest::newRow("cancel over a file") << "cancel" << true << "Monday, Jan 05 2009 at 03:04 PM" << false;
    }

    void outcomes()
    {
        QFETCH(QString, outcome);
        QFETCH(bool, hadFile);
        QFETCH(QString, lastSuccess);
        QFETCH(bool, failed);
        if (hadFile)
            _fixture->services.settings().setString(NodeKeys::lastSuccess.name("image.gif"),
                                                    "Monday, Jan 05 2009 at 03:04 PM");
        if (hadFile)
            writeDataFile("old");
        auto node = downloadingNode();
        _fixture->services.clock().advanceSeconds(10 * 60);
        if (outcome == "success")
            succeed(*node);
        else if (outcome == "failure")
            fail(*node);
        else
            node->cancelDownloading();
        QCOMPARE(node->lastUpdate(), QStringLiteral("Monday, Jan 05 2009 at 03:14 PM"));
        QCOMPARE(node->lastSuccess(), lastSuccess);
        QCOMPARE(node->lastDownloadFailed(), failed);
    }

    void successClearsAnEarlierFailure()
    {
        auto node = downloadingNode();
        fail(*node);
        QVERIFY(node->lastDownloadFailed());
        // The failure ended the first download, so a new one is begun before success can be
        // reported.
        node->beginDownloadingData();
        succeed(*node);
        QVERIFY(!node->lastDownloadFailed());
        QCOMPARE(node->lastSuccessDate(), local(2009, 1, 5, 15, 4));
    }

    void failureIsKnownWhenTheOwnerHears()
    {
        // The queue hears of the failure, and the view redraws on the failed
        // status: by then the node says it failed.
        auto node = downloadingNode();
        QList<bool> failedWhenTold;
        // Connected after the download has begun, so messages from its start are not counted. Both
        // signals add to one list, so two entries mean that each was sent once, or one of them
        // twice.
        connect(node.get(), &Node::downloadFailed, this,
                [&failedWhenTold](Node *sender) { failedWhenTold << sender->lastDownloadFailed(); });
        connect(node.get(), &Node::messageChanged, this,
                [&failedWhenTold](Node *sender) { failedWhenTold << sender->lastDownloadFailed(); });
        fail(*node);
        // The extra parentheses keep the preprocessor from splitting the braces at their comma
        // into another macro argument.
        QCOMPARE(failedWhenTold, (QList<bool>{true, true}));
    }

    void lastSuccessKeptAcrossARestart()
    {
        {
            auto node = downloadingNode();
            _fixture->services.clock().advanceSeconds(60);
            succeed(*node);
            _fixture->services.clock().advanceSeconds(60);
            node->beginDownloadingData();
            fail(*node);
            node->cleanup();
        }
        QCOMPARE(_fixture->services.settings().stringForKey(NodeKeys::lastSuccess.name("image.gif")),
                 QStringLiteral("Monday, Jan 05 2009 at 03:05 PM"));
        QCOMPARE(_fixture->services.settings().stringForKey(NodeKeys::lastUpdate.name("image.gif")),
                 QStringLiteral("Monday, Jan 05 2009 at 03:06 PM"));
        auto again = makeNode();
        QCOMPARE(again->lastSuccessDate(), local(2009, 1, 5, 15, 5));
        QCOMPARE(again->lastUpdateDate(), local(2009, 1, 5, 15, 6));
        // A failure is of its run only.
        QVERIFY(!again->lastDownloadFailed());
    }

    void fileFromBeforeTellsItsOwnTime_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("nothing stored") << QString();
        QTest::newRow("empty") << QStringLiteral("");
        QTest::newRow("unreadable") << QStringLiteral("yesterday");
    }

    void fileFromBeforeTellsItsOwnTime()
    {
        QFETCH(QString, stored);
        if (!stored.isNull())
            _fixture->services.settings().setString(NodeKeys::lastSuccess.name("image.gif"), stored);
        writeDataFile("old");
        const QDateTime modified = local(2008, 12, 24, 18, 30);
        {
            QFile file(dataFile());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        auto node = makeNode();
        QCOMPARE(node->lastSuccessDate(), modified);
        QCOMPARE(node->lastSuccess(), QStringLiteral("Wednesday, Dec 24 2008 at 06:30 PM"));
    }

    void storedSuccessWithoutItsFileIsForgotten()
    {
        _fixture->services.settings().setString(NodeKeys::lastSuccess.name("image.gif"),
                                                "Monday, Jan 05 2009 at 03:04 PM");
        auto node = makeNode();
        QCOMPARE(node->lastSuccess(), QStringLiteral("Unknown"));
        node->cleanup();
        QCOMPARE(_fixture->services.settings().stringForKey(NodeKeys::lastSuccess.name("image.gif")), QString());
    }

    // --- Empty Cache ---------------------------------------------------------------

    void emptyCacheShowsWhatIsLeft()
    {
        writeDataFile("old");
        auto node = downloadingNode();
        succeed(*node);
        node->beginDownloadingData();
        fail(*node);
        node->cancelDownloading();
        _fixture->recorder.clear();

        node->emptyCache();
        QVERIFY(!QFile::exists(dataFile()));
        QCOMPARE(node->itemStatus(), QStringLiteral("!"));
        QCOMPARE(node->longStatus(), QStringLiteral("Press \"Reload\" to begin"));
        QCOMPARE(_fixture->recorder.events, QStringList{"message !|Press \"Reload\" to begin"});
        QCOMPARE(node->lastSuccess(), QStringLiteral("Unknown"));
        QVERIFY(!node->lastDownloadFailed());
        // The schedule keeps its pace.
        QCOMPARE(node->lastUpdate(), QStringLiteral("Monday, Jan 05 2009 at 03:04 PM"));
    }

    void emptyCacheLeavesADownloadUnderWay()
    {
        writeDataFile("old");
        auto node = downloadingNode();
        node->emptyCache();
        QVERIFY(!QFile::exists(dataFile()));
        QCOMPARE(node->itemStatus(), QStringLiteral("."));
        QVERIFY(_fixture->recorder.events.isEmpty());
        succeed(*node);
        QVERIFY(node->fileDownloaded());
        QCOMPARE(node->lastSuccessDate(), local(2009, 1, 5, 15, 4));
    }

    // --- Age and staleness -----------------------------------------------------------

    void formatAge_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // Ages are cut down to whole units, never rounded up: 299 seconds is "4 min" and 10799 is
        // "2 h". The unit changes at exactly 3600 seconds and at 24 hours.
        QTest::newRow("just now") << qint64(0) << "0 min";
        QTest::newRow("59 s") << qint64(59) << "0 min";
        QTest::newRow("4 min") << qint64(4 * 60 + 59) << "4 min";
        QTest::newRow("59 min") << qint64(59 * 60 + 59) << "59 min";
        QTest::newRow("1 h") << qint64(3600) << "1 h";
        QTest::newRow("2 h") << qint64(2 * 3600 + 3599) << "2 h";
        QTest::newRow("23 h") << qint64(24 * 3600 - 1) << "23 h";
        QTest::newRow("1 d") << qint64(24 * 3600) << "1 d";
        QTest::newRow("3 d") << qint64(3 * 24 * 3600 + 5) << "3 d";
        // A negative age, from a clock moved back after the download, is shown as zero.
        QTest::newRow("clock set back") << qint64(-600) << "0 min";
    }

    void formatAge()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(::formatAge(seconds), text);
    }

    void freshness_data()
    {
        QTest::addColumn<bool>("autoUpdates");
        QTest::addColumn<qint64>("ageMinutes");
        QTest::addColumn<bool>("stale");

        // Rate code 2: every 30 minutes, stale beyond an hour.
        QTest::newRow("fresh") << true << qint64(10) << false;
        // The limit itself is still fresh: 60 minutes is twice the interval of 30, and staleness
        // starts beyond it.
        QTest::newRow("twice the interval") << true << qint64(60) << false;
        QTest::newRow("just beyond") << true << qint64(61) << true;
        // Without automatic updates there is no interval to miss, so ten hours do not make the
        // data stale.
        QTest::newRow("old, but updated by hand") << false << qint64(600) << false;
    }

    void freshness()
    {
        QFETCH(bool, autoUpdates);
        QFETCH(qint64, ageMinutes);
        QFETCH(bool, stale);
        auto node = downloadingNode({{"UpdateMinutes", qint64(30)}});
        // The 30 minutes in the definition turn updates on by themselves, so the row that wants
        // them off has to say so here.
        node->setAutoUpdates(autoUpdates);
        succeed(*node);
        // The time is passed in, so the clock stays at 15:04, the time of the success, and the age
        // is exactly the row's minutes.
        const QDateTime now = local(2009, 1, 5, 15, 4).addSecs(ageMinutes * 60);
        const Freshness freshness = nodeFreshness(*node, now);
        QCOMPARE(freshness.ageSeconds, std::optional<qint64>(ageMinutes * 60));
        QCOMPARE(freshness.stale, stale);
        // A reason is given when the data is stale and not otherwise. The tooltip follows it: one
        // line with the age, and a further line for stale data.
        QCOMPARE(freshness.reason.isEmpty(), !stale);
        if (stale)
            QVERIFY2(freshness.reason.contains(QStringLiteral("30 min")), qPrintable(freshness.reason));
        const QString tip = updateLineToolTip(*node, now);
        QVERIFY2(tip.startsWith("Age: " + ::formatAge(ageMinutes * 60)), qPrintable(tip));
        QCOMPARE(tip.contains(QLatin1Char('\n')), stale);
    }

    // Fetched in one zone, read back after a restart in another: the stored
    // instants give the same moments, so the data is two minutes old and
    // fresh, and the texts are those of the zone in force.
    void instantsSurviveAnotherTimeZone_data()
    {
        QTest::addColumn<QByteArray>("fetchedIn");
        QTest::addColumn<QByteArray>("readIn");
        QTest::addColumn<QString>("lastUpdated");
        QTest::newRow("New York, then Tokyo")
            << QByteArray("America/New_York") << QByteArray("Asia/Tokyo") << "Monday, Jan 04 2027 at 03:41 PM";
        QTest::newRow("Tokyo, then Los Angeles")
            << QByteArray("Asia/Tokyo") << QByteArray("America/Los_Angeles") << "Sunday, Jan 03 2027 at 10:41 PM";
        QTest::newRow("Berlin, then UTC")
            << QByteArray("Europe/Berlin") << QByteArray("UTC") << "Monday, Jan 04 2027 at 06:41 AM";
    }

    void instantsSurviveAnotherTimeZone()
    {
        QFETCH(QByteArray, fetchedIn);
        QFETCH(QByteArray, readIn);
        QFETCH(QString, lastUpdated);
        const QDateTime fetched(QDate(2027, 1, 4), QTime(6, 41, 12), Qt::UTC);
        {
            TimeZoneScope zone(fetchedIn.constData());
            _fixture->services.clock().setNow(fetched);
            auto node = downloadingNode({{"UpdateMinutes", qint64(5)}});
            node->setAutoUpdates(true);
            succeed(*node);
            node->cleanup();
        }
        QCOMPARE(_fixture->services.settings().stringForKey(NodeKeys::lastSuccessUTC.name("image.gif")),
                 QStringLiteral("2027-01-04T06:41:12Z"));
        QCOMPARE(_fixture->services.settings().stringForKey(NodeKeys::lastUpdateUTC.name("image.gif")),
                 QStringLiteral("2027-01-04T06:41:12Z"));
        // The text stays, in the zone it was written in.
        QVERIFY(!_fixture->services.settings().stringForKey(NodeKeys::lastSuccess.name("image.gif")).isEmpty());

        TimeZoneScope zone(readIn.constData());
        _fixture->services.clock().setNow(fetched.addSecs(120));
        auto again = makeNode(definition({{"FileType", 1}}));
        QCOMPARE(again->lastSuccessDate().toUTC(), fetched);
        QCOMPARE(again->lastUpdateDate().toUTC(), fetched);
        QCOMPARE(again->lastSuccess(), lastUpdated);
        QCOMPARE(again->lastUpdate(), lastUpdated);
        QCOMPARE(again->nextUpdateDate().toUTC(), fetched.addSecs(5 * 60));
        const Freshness freshness = nodeFreshness(*again, _fixture->services.clock().now());
        QCOMPARE(freshness.ageSeconds, std::optional<qint64>(120));
        QVERIFY2(!freshness.stale, qPrintable(freshness.reason));
    }

    // Stored before the instants were, the text is read as local time; an
    // instant that cannot be read counts as none.
    void textReadWhereNoInstantIsStored_data()
    {
        QTest::addColumn<QString>("instant");
        QTest::newRow("no instant") << QString();
        QTest::newRow("unreadable instant") << QStringLiteral("2027-01-04 06:41");
        QTest::newRow("impossible instant") << QStringLiteral("2027-02-30T06:41:12Z");
    }

    void textReadWhereNoInstantIsStored()
    {
        QFETCH(QString, instant);
        _fixture->services.settings().setString(NodeKeys::lastSuccess.name("image.gif"),
                                                "Monday, Jan 05 2009 at 03:04 PM");
        _fixture->services.settings().setString(NodeKeys::lastUpdate.name("image.gif"),
                                                "Monday, Jan 05 2009 at 03:06 PM");
        if (!instant.isNull()) {
            _fixture->services.settings().setString(NodeKeys::lastSuccessUTC.name("image.gif"), instant);
            _fixture->services.settings().setString(NodeKeys::lastUpdateUTC.name("image.gif"), instant);
        }
        writeDataFile("old");
        auto node = makeNode();
        QCOMPARE(node->lastSuccessDate(), local(2009, 1, 5, 15, 4));
        QCOMPARE(node->lastUpdateDate(), local(2009, 1, 5, 15, 6));
    }

    void failureIsStaleAndSaysWhen()
    {
        auto node = downloadingNode();
        succeed(*node);
        _fixture->services.clock().advanceSeconds(90);
        node->beginDownloadingData();
        fail(*node);
        const Freshness freshness = nodeFreshness(*node, _fixture->services.clock().now());
        QCOMPARE(freshness.ageSeconds, std::optional<qint64>(90));
        QVERIFY(freshness.stale);
        QVERIFY2(freshness.reason.contains(QStringLiteral("Monday, Jan 05 2009 at 03:05 PM")),
                 qPrintable(freshness.reason));
        QCOMPARE(failedAttemptText(*node), QStringLiteral("Last attempt: Monday, Jan 05 2009 at 03:05 PM"));
    }

    void noDataHasNoAge()
    {
        auto node = makeNode(definition({{"UpdateMinutes", qint64(5)}}));
        _fixture->services.clock().advanceSeconds(24 * 3600);
        const Freshness freshness = nodeFreshness(*node, _fixture->services.clock().now());
        QVERIFY(!freshness.ageSeconds);
        QVERIFY(!freshness.stale);
        QCOMPARE(updateLineToolTip(*node, _fixture->services.clock().now()), QStringLiteral("No data held"));
    }

    void updateLine_data()
    {
        QTest::addColumn<bool>("autoUpdates");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("text");
        QTest::newRow("scheduled") << true << true
                                   << "Last Updated: Monday, Jan 05 2009 at 03:04 PM, Next Update: 01/05 at 03:19 PM";
        QTest::newRow("by hand") << false << true << "Last Updated: Monday, Jan 05 2009 at 03:04 PM";
        // Offline nothing is fetched by itself, so no time is promised.
        QTest::newRow("scheduled, offline")
            << true << false << "Last Updated: Monday, Jan 05 2009 at 03:04 PM, Next Update: offline";
        QTest::newRow("by hand, offline") << false << false << "Last Updated: Monday, Jan 05 2009 at 03:04 PM";
    }

    // The line shows the last success, though the schedule counts from the later failure.
    void updateLine()
    {
        QFETCH(bool, autoUpdates);
        QFETCH(bool, online);
        QFETCH(QString, text);
        auto node = downloadingNode();
        succeed(*node);
        _fixture->services.clock().advanceSeconds(10 * 60);
        node->beginDownloadingData();
        fail(*node);
        node->setAutoUpdates(autoUpdates);
        QCOMPARE(updateLineText(*node, online), text);
    }

    // A German window writes the moments the German way; an English one keeps
    // its fixed forms in any locale.
    void updateLineInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("attempt");
        QTest::newRow("German") << "de"
                                << "Zuletzt aktualisiert: Montag, 5. Januar 2009 15:04, nächste Aktualisierung: "
                                   "05.01.09 15:19"
                                << "Letzter Versuch: Montag, 5. Januar 2009 15:14";
        QTest::newRow("English in a German locale")
            << QString() << "Last Updated: Monday, Jan 05 2009 at 03:04 PM, Next Update: 01/05 at 03:19 PM"
            << "Last attempt: Monday, Jan 05 2009 at 03:14 PM";
    }
    void updateLineInTheWindowsLanguage()
    {
        QFETCH(QString, translation);
        QFETCH(QString, line);
        QFETCH(QString, attempt);
        const WindowLanguage language(translation, QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(language.ready(translation));
        auto node = downloadingNode();
        succeed(*node);
        _fixture->services.clock().advanceSeconds(10 * 60);
        node->beginDownloadingData();
        fail(*node);
        node->setAutoUpdates(true);
        QCOMPARE(updateLineText(*node), line);
        QCOMPARE(failedAttemptText(*node), attempt);
    }
};

// Runs with a core application and no GUI, so no display is needed. The .moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestNodeHistory)
#include "test_nodehistory.moc"
