// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/node.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "scriptedhttpserver.h"
#include "support/nodefixture.h"
#include "support/testenvironment.h"
#include "support/testfiles.h"

#include <QFile>
#include <QNetworkRequest>
#include <QtTest>

#include <memory>

// The node record, its status texts and download state machine driven through
// the connection handlers directly, and its schedule.
class TestNode : public QObject
{
    Q_OBJECT

private:
    // The basic definition that tests copy and alter. Those that need a download under way replace
    // the address with the local server's. There is no "FileType", so the node takes its type as
    // 0.
    static QVariantMap definition(const QString &destFileName = QStringLiteral("image.gif"))
    {
        return {{"URL", "http://127.0.0.1:1/data/"}, {"SourceFileName", "latest.gif"},
                {"DestFileName", destFileName},      {"NodeName", "Sun Spots"},
                {"NodeTitle", "Sun Spots Today"},    {"Description", "Spots on the Sun"}};
    }

    // Gives a moment in the zone set by initTestCase(). Qt Test calls that before any data slot,
    // so rows built with this helper use the same zone as the tests.
    static QDateTime local(int year, int month, int day, int hour, int minute)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
    }

    // Goes through the fixture, whose recorder then hears the node's callbacks. The fixture is
    // replaced for each row, so a node must not outlive the test that made it.
    std::unique_ptr<Node> makeNode(const QVariantMap &dict = definition(), bool overrideMismatch = false)
    {
        return _fixture->makeNode(dict, overrideMismatch);
    }

    // A download that is under way against a server that never answers, so that
    // the handlers can be driven by hand with nothing arriving in between. The
    // item is not a picture, so that any bytes are a body of its kind.
    std::unique_ptr<Node> downloadingNode(bool overrideMismatch = false)
    {
        QVariantMap dict = definition();
        // Joined with the source name "latest.gif" this gives "/stall/latest.gif", the route set
        // in init().
        dict["URL"] = _server->url("/stall/").toString();
        dict["FileType"] = 1;
        auto node = makeNode(dict, overrideMismatch);
        node->beginDownloadingData();
        // Drops the event of the start itself, so the tests see only what their own handler calls
        // cause.
        _fixture->recorder.clear();
        return node;
    }

    // Builds the reply that is passed to the response handler. A length of -1 means that the
    // server announced none.
    static HttpResponse response(qint64 length, int status = 200)
    {
        HttpResponse r;
        // A fixed address and not the stalling server's, so the expected failure messages can be
        // written out in full.
        r.url = QUrl("http://127.0.0.1:1/data/latest.gif");
        r.statusCode = status;
        r.reasonPhrase = QString::fromLatin1(ScriptedHttpServer::reasonPhrase(status));
        r.expectedContentLength = length;
        return r;
    }

    // Remade for each row by init(), which gives every test an empty data folder, empty settings
    // and an empty recorder.
    std::unique_ptr<NodeFixture> _fixture;
    std::unique_ptr<TimeZoneScope> _zone;
    std::unique_ptr<ScriptedHttpServer> _server;

private Q_SLOTS:
    // The rule spells out its own daylight saving dates, so the expected local times do not depend
    // on the zone of the machine. It is held for the whole run because data slots use local times
    // as well.
    void initTestCase() { _zone = std::make_unique<TimeZoneScope>("EST5EDT,M3.2.0,M11.1.0"); }

    void cleanupTestCase() { _zone.reset(); }

    // Qt Test calls this before each data row, not just once per test.
    void init()
    {
        _fixture = std::make_unique<NodeFixture>();
        _fixture->preferences.timeout = 0; // nothing may time out while a test drives the handlers
        // Monday, 5 January 2009, 15:04. The expected texts throughout are counted from this
        // moment: "03:09 PM", for instance, is the default five minutes later.
        _fixture->services.clock().setNow(local(2009, 1, 5, 15, 4));
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        // Requests to this path stay unanswered, so nothing arrives by itself while a test calls
        // the handlers.
        _server->route("/stall/latest.gif", ScriptedHttpServer::Script().stall());
    }

    void cleanup()
    {
        _server.reset();
        _fixture.reset();
    }

    // --- Record ---------------------------------------------------------------

    void fileType_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("absent") << QVariant() << 0;
        QTest::newRow("integer") << QVariant(1) << 1;
        QTest::newRow("text 2") << QVariant("2") << 2;
        // The number is read from the start of the text, past leading spaces and up to the first
        // character that is no digit. A plain conversion of the whole text would give 0.
        QTest::newRow("text beginning with an integer") << QVariant(" 3 images") << 3;
        QTest::newRow("text without one") << QVariant("image") << 0;
        QTest::newRow("negative text") << QVariant("-4") << -4;
    }

    void fileType()
    {
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        QVariantMap dict = definition();
        // An invalid value stands for a definition without the key, which differs from a key with
        // an empty value.
        if (value.isValid())
            dict["FileType"] = value;
        QCOMPARE(makeNode(dict)->fileType(), expected);
    }

    void recordFields()
    {
        QVariantMap dict = definition();
        dict["Extra"] = "kept";
        auto node = makeNode(dict);
        // Changed after the node was made. The node must go on showing "Sun Spots", as it keeps
        // its own copy of the definition.
        dict["NodeName"] = "changed later";

        QCOMPARE(node->itemName(), QStringLiteral("Sun Spots"));
        QCOMPARE(node->nodeTitle(), QStringLiteral("Sun Spots Today"));
        QCOMPARE(node->itemDescription(), QStringLiteral("Spots on the Sun"));
        QCOMPARE(node->URL(), QStringLiteral("http://127.0.0.1:1/data/"));
        QCOMPARE(node->sourceURL(), QStringLiteral("http://127.0.0.1:1/data/latest.gif"));
        QCOMPARE(node->fileName(), QStringLiteral("image.gif"));
        QCOMPARE(node->filePath(), _fixture->dataFolder() + "/image.gif");
        // A key missing from the definition gives a null string.
        QVERIFY(node->dataSource().isNull());
        // Keys that the node has no use for are kept in its dictionary.
        QCOMPARE(node->dictionary().value("Extra").toString(), QStringLiteral("kept"));
        QCOMPARE(node->dictionary().value("NodeName").toString(), QStringLiteral("Sun Spots"));
        QVERIFY(node->isNode());
        QVERIFY(!node->expandable());
        QCOMPARE(node->childAtIndex(0), nullptr);
        QVERIFY(!node->isDownloading());
    }

    void sourceAddressJoinsAsItStands()
    {
        QVariantMap dict = definition();
        // There is no slash at the end, and none is added: "data" and "latest.gif" run together
        // into "datalatest.gif". A definition has to bring its own separator.
        dict["URL"] = "http://example.org/data";
        dict["DataSource"] = "http://example.org/about";
        // Made directly so that the folder can be given with a trailing slash. The file path must
        // still have a single one between folder and name.
        auto node = std::make_unique<Node>(*_fixture->services, dict, _fixture->dataFolder() + "/", false);
        QCOMPARE(node->sourceURL(), QStringLiteral("http://example.org/datalatest.gif"));
        QCOMPARE(node->dataSource(), QStringLiteral("http://example.org/about"));
        QCOMPARE(node->filePath(), _fixture->dataFolder() + "/image.gif");
    }

    void storedLastUpdate_data()
    {
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<QString>("lastUpdate");
        QTest::addColumn<QString>("shortLastUpdate");
        QTest::addColumn<QDateTime>("date");
        // The same moment as the clock in init(). Without a usable stored text the node counts
        // from the present, so the expected date in those rows is the current time.
        const QDateTime now = local(2009, 1, 5, 15, 4);
        QTest::newRow("nothing stored") << QString() << "Unknown"
                                        << "Unknown" << now;
        QTest::newRow("empty text") << ""
                                    << "Unknown"
                                    << "Unknown" << now;
        // The long format is the one kept in the settings. The node reads it back into a date and
        // derives the short text from that.
        QTest::newRow("stored moment") << "Monday, Jan 05 2009 at 03:04 PM"
                                       << "Monday, Jan 05 2009 at 03:04 PM"
                                       << "01/05 @ 03:04PM" << local(2009, 1, 5, 15, 4);
        // The hour after midnight is written as 12 AM, so "12:05 AM" has to come back as 00:05 and
        // not as 12:05.
        QTest::newRow("stored morning") << "Saturday, Mar 07 2009 at 12:05 AM"
                                        << "Saturday, Mar 07 2009 at 12:05 AM"
                                        << "03/07 @ 12:05AM" << local(2009, 3, 7, 0, 5);
        // Text that cannot be read back counts as never updated.
        QTest::newRow("unreadable") << "yesterday at noon"
                                    << "Unknown"
                                    << "Unknown" << now;
        // Well formed, but February has no 30th day. It must be refused and not moved on to 2
        // March.
        QTest::newRow("impossible date") << "Monday, Feb 30 2009 at 03:04 PM"
                                         << "Unknown"
                                         << "Unknown" << now;
    }

    void storedLastUpdate()
    {
        QFETCH(QString, stored);
        QFETCH(QString, lastUpdate);
        QFETCH(QString, shortLastUpdate);
        QFETCH(QDateTime, date);
        if (!stored.isNull())
            _fixture->services.settings().setString("lastUpdateForNodeimage.gif", stored);
        // Made after the setting is stored, because the last update is read at construction.
        auto node = makeNode();
        QCOMPARE(node->lastUpdate(), lastUpdate);
        QCOMPARE(node->shortLastUpdate(), shortLastUpdate);
        QCOMPARE(node->lastUpdateDate(), date);
        // With no rate stored, code 0 applies and the interval is five minutes, whether or not a
        // last update is known.
        QCOMPARE(node->nextUpdateDate(), date.addSecs(5 * 60));
    }

    void initialStatus_data()
    {
        QTest::addColumn<bool>("filePresent");
        QTest::addColumn<QString>("shortStatus");
        QTest::addColumn<QString>("longStatus");
        // A file left by an earlier run counts as loaded: the node shows the success sign and no
        // long text.
        QTest::newRow("file present") << true << QString(QChar(0x221A)) << "";
        QTest::newRow("no file") << false << "!"
                                 << "Press \"Reload\" to begin";
    }

    void initialStatus()
    {
        QFETCH(bool, filePresent);
        QFETCH(QString, shortStatus);
        QFETCH(QString, longStatus);
        if (filePresent)
            writeFile(_fixture->dataFolder() + "/image.gif", "GIF89a");
        auto node = makeNode();
        QCOMPARE(node->itemStatus(), shortStatus);
        QCOMPARE(node->longStatus(), longStatus);
        QCOMPARE(node->fileDownloaded(), filePresent);
        // Setting the first status calls nobody, so an owner has to read it after making the node.
        QVERIFY(_fixture->recorder.events.isEmpty());
    }

    void storedSchedule()
    {
        _fixture->services.settings().setInteger("autoUpdateNodeimage.gif", 1);
        _fixture->services.settings().setInteger("autoUpdateRateNodeimage.gif", 3);
        _fixture->services.settings().setInteger("downloadAtStartupNodeimage.gif", 1);
        auto node = makeNode();
        QVERIFY(node->autoUpdates());
        QCOMPARE(node->autoUpdateRate(), 3);
        QVERIFY(node->downloadsAtStartup());
        // Rate code 3 is 60 minutes, so 15:04 becomes 16:04. The text appears only because
        // scheduled updates are on.
        QCOMPARE(node->nextUpdate(), QStringLiteral("01/05 at 04:04 PM"));

        // The settings keys end in the destination file name, so a node with another file finds
        // none of the values stored above and has everything off.
        auto other = makeNode(definition("other.gif"));
        QVERIFY(!other->autoUpdates());
        QCOMPARE(other->autoUpdateRate(), 0);
        QVERIFY(!other->downloadsAtStartup());
    }

    void cleanupStoresLastUpdate()
    {
        {
            auto node = makeNode();
            // No update has happened yet, so an empty text is written. The key then exists with an
            // empty value, which is why hasStoredValue() is checked as well as the text.
            node->cleanup();
            QVERIFY(_fixture->services.settings().hasStoredValue("lastUpdateForNodeimage.gif"));
            QCOMPARE(_fixture->services.settings().stringForKey("lastUpdateForNodeimage.gif"), QString());
        }
        // A new node takes the stored empty text as no update at all.
        QCOMPARE(makeNode()->lastUpdate(), QStringLiteral("Unknown"));

        {
            auto node = makeNode();
            node->cancelDownloading(); // the last update becomes this moment
            node->cleanup();
        }
        QCOMPARE(_fixture->services.settings().stringForKey("lastUpdateForNodeimage.gif"),
                 QStringLiteral("Monday, Jan 05 2009 at 03:04 PM"));
        // The clock moves on an hour, so the 15:04 below can only have come from the settings.
        _fixture->services.clock().advanceSeconds(3600);
        auto again = makeNode();
        QCOMPARE(again->lastUpdateDate(), local(2009, 1, 5, 15, 4));
        QCOMPARE(again->shortLastUpdate(), QStringLiteral("01/05 @ 03:04PM"));
    }

    void removeDataFileAndSharedFile()
    {
        const QString path = _fixture->dataFolder() + "/image.gif";
        writeFile(path, "GIF89a");
        // Both nodes have the same destination name and therefore the same file.
        auto first = makeNode();
        auto second = makeNode();
        QVERIFY(second->fileDownloaded());
        first->removeDataFile();
        QVERIFY(!QFile::exists(path));
        QVERIFY(!first->fileDownloaded());
        // The second node was not told of the removal, so its answer has to come from the disk and
        // not from a remembered state.
        QVERIFY(!second->fileDownloaded());
        // The status texts still show what they showed.
        QCOMPARE(first->itemStatus(), QString(QChar(0x221A)));
        first->removeDataFile(); // nothing there: nothing happens
        QVERIFY(_fixture->recorder.events.isEmpty());
    }

    // Two definitions with one "DestFileName", as in two views: one file, one set of settings.
    void sharedFileName()
    {
        QVariantMap otherDefinition = definition();
        otherDefinition["NodeName"] = "Sun Spots Elsewhere";
        otherDefinition["URL"] = "http://127.0.0.1:1/elsewhere/";
        auto other = makeNode(otherDefinition);
        QVERIFY(!other->fileDownloaded());

        // Downloads from another address than `other` but to the same "image.gif".
        auto node = downloadingNode();
        // Three bytes are announced to match the body "GIF"; another length would make the
        // download fail.
        node->connectionDidReceiveResponse(response(3));
        node->connectionDidReceiveData("GIF");
        node->connectionDidFinishLoading();
        QTRY_VERIFY(!node->isDownloading());
        QVERIFY(other->fileDownloaded());

        node->setAutoUpdates(true);
        node->setAutoUpdateRate(4);
        node->setDownloadsAtStartup(true);
        // The other node's own fields stay as they were until the next start...
        QVERIFY(!other->autoUpdates());
        QCOMPARE(other->autoUpdateRate(), 0);
        // ...which reads what this one stored.
        auto nextStart = makeNode(otherDefinition);
        // Settings are read only at construction, so a node made now takes over values that the
        // earlier one with the same definition never saw.
        QVERIFY(nextStart->autoUpdates());
        QCOMPARE(nextStart->autoUpdateRate(), 4);
        QVERIFY(nextStart->downloadsAtStartup());
        QCOMPARE(nextStart->itemName(), QStringLiteral("Sun Spots Elsewhere"));
    }

    void notAPlainFileName_data()
    {
        QTest::addColumn<QString>("destFileName");
        QTest::newRow("empty") << "";
        // None of these names is a plain file inside the data folder: they are empty, name a
        // folder or lead somewhere else. The node answers each with an empty file path.
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("parent path") << "../outside.gif";
        QTest::newRow("absolute") << "/tmp/outside.gif";
    }

    void notAPlainFileName()
    {
        QFETCH(QString, destFileName);
        auto node = makeNode(definition(destFileName));
        QVERIFY(node->filePath().isEmpty());
        QVERIFY(!node->fileDownloaded());
        // With an empty path there is nothing to remove, and the call must return without effect.
        node->removeDataFile();
        node->beginDownloadingData();
        // A download without a destination ends before it begins, with the failure reported first
        // and the status changed after it.
        QCOMPARE(_fixture->recorder.kinds(), QStringList({"failed", "message"}));
        QCOMPARE(_fixture->recorder.failures.value(0),
                 QStringLiteral("Unable to allocate enough memory to download data for \"Sun Spots\""));
        QVERIFY(!node->isDownloading());
        QCOMPARE(_server->requests().size(), 0);
    }

    // --- Download through the handlers ------------------------------------------

    void connectionCannotBeMade_data()
    {
        QTest::addColumn<QString>("url");
        // Each of these is refused before a connection exists: the text is no address, the scheme
        // is not HTTP, or there is no host to connect to.
        QTest::newRow("not an address") << "not an address ";
        QTest::newRow("other scheme") << "ftp://127.0.0.1/data/";
        QTest::newRow("no host") << "http:///data/";
        QTest::newRow("empty") << "";
    }

    void connectionCannotBeMade()
    {
        QFETCH(QString, url);
        QVariantMap dict = definition();
        dict["URL"] = url;
        // A last update is stored and the clock then moved ten minutes on. A start that never got
        // a connection must leave the old time in place, unlike a cancel or a connection that
        // fails later.
        _fixture->services.settings().setString("lastUpdateForNodeimage.gif", "Monday, Jan 05 2009 at 03:04 PM");
        auto node = makeNode(dict);
        _fixture->services.clock().advanceSeconds(600);
        node->beginDownloadingData();
        QCOMPARE(_fixture->recorder.events,
                 QStringList({"failed", "message Err|Error, please see Activity Window for details"}));
        QCOMPARE(_fixture->recorder.failures.value(0),
                 QStringLiteral("Unable to allocate enough memory to download data for \"Sun Spots\""));
        QVERIFY(!_fixture->recorder.downloadingDuringCallback);
        // The owner hears of the failure while the node still shows its initial "!", and the error
        // status follows.
        QCOMPARE(_fixture->recorder.statusDuringFailure, QStringLiteral("!"));
        QVERIFY(!node->isDownloading());
        QCOMPARE(node->lastUpdate(), QStringLiteral("Monday, Jan 05 2009 at 03:04 PM"));
    }

    void beginTwiceDoesNothing()
    {
        QVariantMap dict = definition();
        dict["URL"] = _server->url("/stall/").toString();
        auto node = makeNode(dict);
        node->beginDownloadingData();
        // A start sets its status within the call, before the server has been reached.
        QCOMPARE(_fixture->recorder.events, QStringList({"message .|Connecting..."}));
        QVERIFY(node->isDownloading());
        _fixture->recorder.clear();
        // A node that is already downloading ignores another start: no status, no second
        // connection, no failure.
        node->beginDownloadingData();
        QVERIFY(_fixture->recorder.events.isEmpty());
        QVERIFY(node->isDownloading());
        QCOMPARE(node->itemStatus(), QStringLiteral("."));
        // The request only goes out once the event loop runs, hence the wait.
        QTRY_COMPARE(_server->requestCount("/stall/latest.gif"), 1);
    }

    void pieces_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<QList<int>>("pieces");
        QTest::addColumn<QStringList>("statuses");
        // The first status is that of the response, the last that of the finished file; between
        // them comes one percentage per piece.
        QTest::newRow("four quarters") << qint64(1000) << QList<int>{250, 250, 250, 250}
                                       << QStringList{"...", "25%", "50%", "75%", "100%", QString(QChar(0x221A))};
        // One of three bytes is 33.3 percent and two are 66.7, shown as "33%" and "66%". Rounding
        // to the nearest number would give "67%".
        QTest::newRow("truncated toward zero")
            << qint64(3) << QList<int>{1, 1, 1} << QStringList{"...", "33%", "66%", "100%", QString(QChar(0x221A))};
        // Without an announced length there is nothing to compute a percentage from, so the status
        // stays at "..." until the end, and the body then fails the length check.
        QTest::newRow("no length announced") << qint64(-1) << QList<int>{10, 20} << QStringList{"...", "Err"};
    }

    void pieces()
    {
        QFETCH(qint64, announced);
        QFETCH(QList<int>, pieces);
        QFETCH(QStringList, statuses);
        auto node = downloadingNode();
        node->connectionDidReceiveResponse(response(announced));
        QCOMPARE(node->longStatus(), QStringLiteral("Connected..."));
        for (int size : pieces) {
            node->connectionDidReceiveData(QByteArray(size, 'p'));
            // The long status repeats the short one, as in "25% Complete...", so it is checked
            // against the node's own text.
            if (announced > 0)
                QCOMPARE(node->longStatus(), QStringLiteral("%1 Complete...").arg(node->itemStatus()));
        }
        node->connectionDidFinishLoading();
        QTRY_VERIFY(!node->isDownloading());
        QCOMPARE(_fixture->recorder.shortStatuses(), statuses);
        QVERIFY(!node->isDownloading());
        // True of the failed row as well, because the clock stands still throughout this test.
        QCOMPARE(node->lastUpdate(), QStringLiteral("Monday, Jan 05 2009 at 03:04 PM"));
    }

    void thirdOfTheBody()
    {
        auto node = downloadingNode();
        node->connectionDidReceiveResponse(response(1000));
        // 333 of 1000 bytes are 33.3 percent, which is cut to 33, while bytesReceived() keeps the
        // exact count.
        node->connectionDidReceiveData(QByteArray(333, 'p'));
        QCOMPARE(node->itemStatus(), QStringLiteral("33%"));
        QCOMPARE(node->longStatus(), QStringLiteral("33% Complete..."));
        QCOMPARE(node->bytesReceived(), qint64(333));
    }

    void successfulDownload()
    {
        const QString path = _fixture->dataFolder() + "/image.gif";
        // An earlier file is in place, so the test also shows that a new body replaces it
        // completely.
        writeFile(path, "old content");
        auto node = downloadingNode();
        // One minute passes between the start and the end. The expected last update of 15:05 shows
        // that the time is taken when the download ends.
        _fixture->services.clock().advanceSeconds(60);
        node->connectionDidReceiveResponse(response(1000));
        node->connectionDidReceiveData(QByteArray(1000, 'n'));
        node->connectionDidFinishLoading();
        QTRY_VERIFY(!node->isDownloading());
        // The success status is set before the owner is told of the loaded file, so a handler of
        // "loaded" can already read the final texts.
        QCOMPARE(_fixture->recorder.events, QStringList({"message ...|Connected...", "message 100%|100% Complete...",
                                                         "message " + QString(QChar(0x221A)) + "|", "loaded"}));
        // During "loaded" the node still counts as downloading; it becomes idle only after the
        // owner has been told.
        QVERIFY(_fixture->recorder.downloadingDuringCallback);
        QVERIFY(!node->isDownloading());
        QCOMPARE(readFile(path), QByteArray(1000, 'n'));
        QCOMPARE(node->lastUpdate(), QStringLiteral("Monday, Jan 05 2009 at 03:05 PM"));
        QCOMPARE(node->nextUpdateDate(), local(2009, 1, 5, 15, 10));
        // The counters go back to zero, so a later download starts its percentages afresh.
        QCOMPARE(node->bytesReceived(), qint64(0));
        QCOMPARE(node->expectedContentLength(), qint64(0));
        // No temporary or partial file may be left beside the finished one.
        QCOMPARE(QDir(_fixture->dataFolder()).entryList(QDir::Files), QStringList({"image.gif"}));
    }

    void failedBody_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<int>("sent");
        QTest::addColumn<bool>("overrideMismatch");
        QTest::addColumn<QString>("message"); // empty: success
        const QString mismatch = "Download of \"Sun Spots\" Failed: data length does not match expected size (the "
                                 "file may not be available at this time)";
        const QString zero = "Download of \"Sun Spots\" Failed: data length is zero (the file may not be available "
                             "at this time)";
        QTest::newRow("one byte short") << qint64(1000) << 999 << false << mismatch;
        // One byte too many is as wrong as one too few: the lengths have to be equal.
        QTest::newRow("one byte over") << qint64(1000) << 1001 << false << mismatch;
        // An unknown length cannot match the 500 bytes received, so without the override such a
        // body is refused.
        QTest::newRow("no length") << qint64(-1) << 500 << false << mismatch;
        QTest::newRow("empty, zero announced") << qint64(0) << 0 << false << zero;
        // The empty body is reported as such, although its length does not match either: the check
        // for zero has priority.
        QTest::newRow("empty, none announced") << qint64(-1) << 0 << false << zero;
        // The override lifts the comparison of lengths but not the rule that a body must have
        // content.
        QTest::newRow("empty even with the override") << qint64(0) << 0 << true << zero;
        QTest::newRow("no length with the override") << qint64(-1) << 500 << true << QString();
        QTest::newRow("short with the override") << qint64(1000) << 999 << true << QString();
    }

    void failedBody()
    {
        QFETCH(qint64, announced);
        QFETCH(int, sent);
        QFETCH(bool, overrideMismatch);
        QFETCH(QString, message);
        const QString path = _fixture->dataFolder() + "/image.gif";
        writeFile(path, "old content");
        auto node = downloadingNode(overrideMismatch);
        node->connectionDidReceiveResponse(response(announced));
        // An empty body means that the data handler is never called, not that it is called with no
        // bytes.
        if (sent > 0)
            node->connectionDidReceiveData(QByteArray(sent, 'n'));
        // Leaves only the events of the final check, which are the ones in question.
        _fixture->recorder.clear();
        node->connectionDidFinishLoading();
        QTRY_VERIFY(!node->isDownloading());
        if (message.isEmpty()) {
            QCOMPARE(_fixture->recorder.kinds(), QStringList({"message", "loaded"}));
            QCOMPARE(readFile(path), QByteArray(sent, 'n'));
        } else {
            // The status changes before the owner hears of the failure.
            QCOMPARE(_fixture->recorder.events,
                     QStringList({"message Err|Error, please see Activity Window for details", "failed"}));
            QCOMPARE(_fixture->recorder.failures, QStringList({message}));
            QCOMPARE(_fixture->recorder.statusDuringFailure, QStringLiteral("Err"));
            // The failure comes at the end of a download that has not yet been closed, so the node
            // still counts as downloading when the owner hears of it.
            QVERIFY(_fixture->recorder.downloadingDuringCallback);
            // A refused body must not touch the file of an earlier download.
            QCOMPARE(readFile(path), QByteArrayLiteral("old content"));
        }
        QVERIFY(!node->isDownloading());
        QCOMPARE(node->lastUpdateDate(), local(2009, 1, 5, 15, 4));
        QCOMPARE(QDir(_fixture->dataFolder()).entryList(QDir::Files), QStringList({"image.gif"}));
    }

    void unwritableFolder()
    {
        // A data folder path that is a plain file cannot hold anything, even for root.
        const QString blocker = _fixture->folder.path() + "/not-a-folder";
        writeFile(blocker, "x");
        QVariantMap dict = definition();
        dict["URL"] = _server->url("/stall/").toString();
        // The third argument replaces the data folder, so the destination lies "inside" a plain
        // file.
        auto node = _fixture->makeNode(dict, false, blocker);
        node->beginDownloadingData();
        node->connectionDidReceiveResponse(response(4));
        node->connectionDidReceiveData("data");
        _fixture->recorder.clear();
        // The body itself is complete and correct. The download fails only when it is to be
        // written, and the reason given by the system ends up in the message.
        node->connectionDidFinishLoading();
        QTRY_VERIFY(!node->isDownloading());
        QCOMPARE(_fixture->recorder.failures,
                 QStringList({"Download of \"Sun Spots\" Failed: unable to write file (Not a directory)"}));
        QCOMPARE(node->itemStatus(), QStringLiteral("Err"));
        QCOMPARE(readFile(blocker), QByteArrayLiteral("x"));
    }

    void connectionFailure()
    {
        const QString path = _fixture->dataFolder() + "/image.gif";
        writeFile(path, "old content");
        auto node = downloadingNode();
        node->connectionDidReceiveResponse(response(1000));
        node->connectionDidReceiveData(QByteArray(500, 'n'));
        _fixture->recorder.clear();
        // Two minutes pass before the failure, which moves the last update from 15:04 to 15:06.
        _fixture->services.clock().advanceSeconds(120);
        node->connectionDidFailWithError({"Connection closed", "http://127.0.0.1:1/data/latest.gif"});
        // The owner hears first, while the node still downloads.
        QCOMPARE(_fixture->recorder.events,
                 QStringList({"failed", "message Err|Error, please see Activity Window for details"}));
        QCOMPARE(
            _fixture->recorder.failures.value(0),
            QStringLiteral("Download of \"Sun Spots\" Failed: Connection closed http://127.0.0.1:1/data/latest.gif"));
        QVERIFY(_fixture->recorder.downloadingDuringCallback);
        // 500 of 1000 bytes had arrived, and the owner still sees "50%": here the error status
        // comes after the callback, the reverse of a body that is refused at the end.
        QCOMPARE(_fixture->recorder.statusDuringFailure, QStringLiteral("50%"));
        QVERIFY(!node->isDownloading());
        QCOMPARE(node->lastUpdateDate(), local(2009, 1, 5, 15, 6));
        // The next update is counted from the failure, 15:06 plus five minutes, so a failing item
        // is tried again after a full interval and not at once.
        QCOMPARE(node->nextUpdateDate(), local(2009, 1, 5, 15, 11));
        QCOMPARE(readFile(path), QByteArrayLiteral("old content"));
    }

    void failureWithoutAddressNamesTheSource()
    {
        auto node = downloadingNode();
        // With no address in the error, the message ends in the node's own source address, so that
        // the log line still tells what was being fetched.
        node->connectionDidFailWithError({"Host not found", QString()});
        QCOMPARE(_fixture->recorder.failures.value(0),
                 "Download of \"Sun Spots\" Failed: Host not found " + node->sourceURL());
    }

    void httpStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::newRow("404") << 404
                             << "Download of \"Sun Spots\" Failed: HTTP status 404 Not Found "
                                "http://127.0.0.1:1/data/latest.gif";
        QTest::newRow("500") << 500
                             << "Download of \"Sun Spots\" Failed: HTTP status 500 Internal Server Error "
                                "http://127.0.0.1:1/data/latest.gif";
        // A redirect that gets as far as the handler was not followed, so it counts as a failure
        // like any other status that brings no file.
        QTest::newRow("302 as final") << 302
                                      << "Download of \"Sun Spots\" Failed: HTTP status 302 Found "
                                         "http://127.0.0.1:1/data/latest.gif";
        QTest::newRow("200") << 200 << QString();
        // Success is not limited to 200.
        QTest::newRow("203") << 203 << QString();
    }

    void httpStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        auto node = downloadingNode();
        // The status is judged as soon as the response arrives: a refused one ends the download in
        // this call, before any data.
        node->connectionDidReceiveResponse(response(12, status));
        if (message.isEmpty()) {
            QCOMPARE(_fixture->recorder.events, QStringList({"message ...|Connected..."}));
            QVERIFY(node->isDownloading());
            // The accepted node is left in the middle of its download, so it is destroyed while
            // still running.
            return;
        }
        QCOMPARE(_fixture->recorder.events,
                 QStringList({"failed", "message Err|Error, please see Activity Window for details"}));
        QCOMPARE(_fixture->recorder.failures, QStringList({message}));
        QVERIFY(!node->isDownloading());
        QCOMPARE(node->lastUpdateDate(), local(2009, 1, 5, 15, 4));
    }

    void sizeLimit_data()
    {
        QTest::addColumn<QString>("setting"); // null: not set
        QTest::addColumn<int>("megabytes");
        QTest::newRow("default") << QString() << 256;
        QTest::newRow("one") << "1" << 1;
        // Text that is no number, and a limit of zero, fall back to the default instead of
        // blocking downloads or lifting the limit.
        QTest::newRow("nonsense") << "lots" << 256;
        QTest::newRow("zero") << "0" << 256;
    }

    void sizeLimit()
    {
        QFETCH(QString, setting);
        QFETCH(int, megabytes);
        if (!setting.isNull())
            _fixture->services.settings().setString("maximumDownloadMegabytes", setting);
        auto node = downloadingNode();
        QCOMPARE(node->maximumDownloadMegabytes(), qint64(megabytes));
        // No length is announced, so the limit has to be enforced by counting the bytes that
        // arrive.
        node->connectionDidReceiveResponse(response(-1));
        // Exactly one megabyte of 1,048,576 bytes. With the default of 256 the loop delivers
        // 268,435,456 bytes, which is just allowed.
        const QByteArray piece(1 << 20, 'x');
        for (int i = 0; i < megabytes; ++i)
            node->connectionDidReceiveData(piece);
        QVERIFY(node->isDownloading());
        QVERIFY(_fixture->recorder.failures.isEmpty());
        // One byte beyond the limit ends the download in the same call, without waiting for the
        // rest of the body.
        node->connectionDidReceiveData("y");
        QCOMPARE(_fixture->recorder.failures,
                 QStringList({QStringLiteral("Download of \"Sun Spots\" Failed: data exceeds %1 MB").arg(megabytes)}));
        QCOMPARE(node->itemStatus(), QStringLiteral("Err"));
        QVERIFY(!node->isDownloading());
        QVERIFY(!node->fileDownloaded());
    }

    void cancel_data()
    {
        QTest::addColumn<int>("stage"); // 0 idle, 1 connecting, 2 receiving
        // Cancelling an idle node has the same effects as stopping a running one.
        QTest::newRow("idle") << 0;
        QTest::newRow("connecting") << 1;
        QTest::newRow("receiving") << 2;
    }

    void cancel()
    {
        QFETCH(int, stage);
        std::unique_ptr<Node> node = stage == 0 ? makeNode() : downloadingNode();
        if (stage == 2) {
            node->connectionDidReceiveResponse(response(1000));
            node->connectionDidReceiveData(QByteArray(100, 'x'));
        }
        _fixture->recorder.clear();
        _fixture->services.clock().advanceSeconds(30 * 60);
        node->cancelDownloading();
        // Both status texts become empty, and the owner is told of this once; there is neither a
        // failure nor a load.
        QCOMPARE(_fixture->recorder.events, QStringList({"message |"}));
        QVERIFY(!node->isDownloading());
        QCOMPARE(node->itemStatus(), QString());
        QCOMPARE(node->longStatus(), QString());
        // A cancel counts as an update. Half an hour after 15:04 this gives 15:34 and a next
        // update at 15:39, so a scheduled item is not started again straight away.
        QCOMPARE(node->lastUpdate(), QStringLiteral("Monday, Jan 05 2009 at 03:34 PM"));
        QCOMPARE(node->nextUpdateDate(), local(2009, 1, 5, 15, 39));
        // Nothing of the stopped connection arrives afterwards.
        _fixture->recorder.clear();
        // Runs the event loop for a moment, which gives a leftover signal of the old connection
        // the chance to be delivered.
        QTest::qWait(50);
        QVERIFY(_fixture->recorder.events.isEmpty());
        QVERIFY(!node->fileDownloaded());
    }

    void beginOrCancel()
    {
        QVariantMap dict = definition();
        dict["URL"] = _server->url("/stall/").toString();
        auto node = makeNode(dict);
        node->beginOrCancelDownload();
        QVERIFY(node->isDownloading());
        node->beginOrCancelDownload();
        QVERIFY(!node->isDownloading());
        // The start sets "." and the cancel an empty text, so one command works as a switch
        // between the two states.
        QCOMPARE(_fixture->recorder.shortStatuses(), QStringList({".", ""}));
    }

    void neverCaches()
    {
        // Only builds the request; nothing is sent.
        const QNetworkRequest request = HttpConnection::request(QUrl("http://a/b"));
        QCOMPARE(request.url(), QUrl("http://a/b"));
        QCOMPARE(request.attribute(QNetworkRequest::CacheLoadControlAttribute).toInt(),
                 int(QNetworkRequest::AlwaysNetwork));
        // An attribute that was never set also reads as false, so its presence is checked before
        // its value.
        QVERIFY(request.attribute(QNetworkRequest::CacheSaveControlAttribute).isValid());
        QVERIFY(!request.attribute(QNetworkRequest::CacheSaveControlAttribute).toBool());
        // Unencoded, so that the announced length is the body's.
        QCOMPARE(request.rawHeader("Accept-Encoding"), QByteArray("identity"));
        // Unless the item's definition asks for a compressed body.
        QCOMPARE(HttpConnection::request(QUrl("http://a/b"), "gzip").rawHeader("Accept-Encoding"), QByteArray("gzip"));
        // Redirects are followed unless they lead from HTTPS to plain HTTP.
        QCOMPARE(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
                 int(QNetworkRequest::NoLessSafeRedirectPolicy));
        QCOMPARE(request.header(QNetworkRequest::UserAgentHeader).toByteArray(), HttpConnection::userAgent());
    }

    // --- Schedule -------------------------------------------------------------

    void rateTable_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("minutes");
        // The rate code is an index into this table: code 3 is 60 minutes and code 7 a whole day.
        const int minutes[] = {5, 10, 30, 60, 120, 360, 720, 1440};
        for (int rate = 0; rate < 8; ++rate)
            QTest::addRow("code %d", rate) << rate << minutes[rate];
        // Codes outside 0 to 7, negative ones included, are treated like code 0 and give five
        // minutes.
        QTest::newRow("code 8") << 8 << 5;
        QTest::newRow("code -1") << -1 << 5;
        QTest::newRow("code 1000") << 1000 << 5;
    }

    void rateTable()
    {
        QFETCH(int, rate);
        QFETCH(int, minutes);
        auto node = makeNode();
        node->setAutoUpdateRate(rate);
        QCOMPARE(node->nextUpdateInMinutes(), minutes);
        QCOMPARE(Node::intervalMinutesForRate(rate), minutes);
        // The code is stored as given, even when it is out of range: 1000 is kept as 1000 while
        // the interval in use is five minutes.
        QCOMPARE(_fixture->services.settings().integerForKey("autoUpdateRateNodeimage.gif"), qint64(rate));
        QCOMPARE(node->nextUpdateDate(), node->lastUpdateDate().addSecs(minutes * 60));
    }

    void nextUpdateTexts_data()
    {
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("nextUpdate");
        QTest::addColumn<QString>("shortNextUpdate");
        QTest::newRow("five minutes") << local(2009, 1, 5, 15, 4) << 0 << "01/05 at 03:09 PM"
                                      << "01/05 @ 03:09PM";
        // Code 4 is two hours, so 23:00 on the 5th becomes 01:00 on the 6th and the date has to
        // change with it.
        QTest::newRow("past midnight") << local(2009, 1, 5, 23, 0) << 4 << "01/06 at 01:00 AM"
                                       << "01/06 @ 01:00AM";
        QTest::newRow("noon") << local(2009, 7, 31, 11, 0) << 3 << "07/31 at 12:00 PM"
                              << "07/31 @ 12:00PM";
        // Code 7 adds 24 hours and crosses the year; half past midnight reads "12:30 AM".
        QTest::newRow("a day, year end") << local(2009, 12, 31, 0, 30) << 7 << "01/01 at 12:30 AM"
                                         << "01/01 @ 12:30AM";
    }

    void nextUpdateTexts()
    {
        QFETCH(QDateTime, last);
        QFETCH(int, rate);
        QFETCH(QString, nextUpdate);
        QFETCH(QString, shortNextUpdate);
        _fixture->services.clock().setNow(last);
        auto node = makeNode();
        // Takes the time from the clock set above, and the interval is then counted from it.
        node->setLastUpdateNow();
        node->setAutoUpdateRate(rate);
        QCOMPARE(node->nextUpdate(), QString()); // hidden while scheduled updates are off
        QCOMPARE(node->shortNextUpdate(), QStringLiteral("Not Scheduled"));
        node->setAutoUpdates(true);
        QCOMPARE(node->nextUpdate(), nextUpdate);
        QCOMPARE(node->shortNextUpdate(), shortNextUpdate);
    }

    void checkAutoUpdate_data()
    {
        QTest::addColumn<bool>("autoUpdates");
        // Counted from the node's own next update, so the rows do not depend on the rate in use.
        QTest::addColumn<int>("secondsAfterNext");
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<bool>("due");
        QTest::newRow("off, long after") << false << 86400 << false << false;
        QTest::newRow("one second early") << true << -1 << false << false;
        // The limit is inclusive: an item is due in the very second of its next update.
        QTest::newRow("exactly due") << true << 0 << false << true;
        QTest::newRow("later") << true << 3600 << false << true;
        // An hour overdue, but a running download must not be started a second time by the
        // schedule.
        QTest::newRow("downloading") << true << 3600 << true << false;
    }

    void checkAutoUpdate()
    {
        QFETCH(bool, autoUpdates);
        QFETCH(int, secondsAfterNext);
        QFETCH(bool, downloading);
        QFETCH(bool, due);
        _fixture->services.settings().setInteger("autoUpdateNodeimage.gif", autoUpdates ? 1 : 0);
        std::unique_ptr<Node> node = downloading ? downloadingNode() : makeNode();
        // Can only be set after the node exists, since the target time comes from the node.
        _fixture->services.clock().setNow(node->nextUpdateDate().addSecs(secondsAfterNext));
        QCOMPARE(node->checkAutoUpdate(), due);
    }

    void settingsCallbacks()
    {
        auto node = makeNode();
        node->setDownloadsAtStartup(true);
        // Downloading at startup does not change the next update, so the setting is stored without
        // telling the owner.
        QVERIFY(_fixture->recorder.events.isEmpty());
        QCOMPARE(_fixture->services.settings().integerForKey("downloadAtStartupNodeimage.gif"), qint64(1));
        QVERIFY(node->downloadsAtStartup());

        // Code 2 is 30 minutes, which puts the next update at 15:34. The text stays "Not
        // Scheduled" until updates are switched on below.
        node->setAutoUpdateRate(2);
        // Sent once, after the next update was recomputed (seen while off as hidden).
        QCOMPARE(_fixture->recorder.events, QStringList({"settings Not Scheduled"}));
        node->setAutoUpdates(true);
        QCOMPARE(_fixture->recorder.events, QStringList({"settings Not Scheduled", "settings 01/05 @ 03:34PM"}));
        QCOMPARE(_fixture->services.settings().integerForKey("autoUpdateNodeimage.gif"), qint64(1));

        // Off and on again: the next update stays where it was.
        const QDateTime next = node->nextUpdateDate();
        // Two hours later the next update of 15:34 lies in the past. Switching the schedule off
        // and on must not move it forward, so the item is due as soon as updates are on again.
        _fixture->services.clock().advanceSeconds(7200);
        node->setAutoUpdates(false);
        node->setAutoUpdates(true);
        QCOMPARE(node->nextUpdateDate(), next);
        QCOMPARE(_fixture->services.settings().integerForKey("autoUpdateNodeimage.gif"), qint64(1));
        node->setAutoUpdates(false);
        // Switching off stores an explicit 0 and does not leave the earlier 1 behind for the next
        // start.
        QCOMPARE(_fixture->services.settings().integerForKey("autoUpdateNodeimage.gif"), qint64(0));
    }
};

// Runs without a graphical application, but with the event loop that the server, the connections
// and the waiting macros depend on.
QTEST_GUILESS_MAIN(TestNode)
#include "test_node.moc"
