// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feedcatalog.h"
#include "feeds/feedset.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "nodes/nodekeys.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "scriptedhttpserver.h"
#include "support/activitylogsink.h"
#include "support/quietdayfeeds.h"
#include "support/testencoding.h"
#include "support/testenvironment.h"
#include "swpcfixtures.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace Feeds;
using Script = ScriptedHttpServer::Script;

namespace {

// Runs a FeedSet against a scripted local HTTP server and checks the outcome in the stored files,
// the parsed conditions, the error log and, for scheduled refetches, the server's request count.
// Before each test, init builds a fresh folder, services and server, and loads a set that already
// holds stored copies. A test gives the server a route, queues a download and waits for the queue
// to empty, so its checks see a finished result. RecordingLog drops ordinary messages and keeps
// errors in order, so that a test can compare both their number and their wording.
class RecordingLog : public ActivityLogSink
{
public:
    void addMessageToLog(const QString &) override {}
    void addErrorToLog(const QString &message) override { errors.append(message); }
    QStringList errors;
};

// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates what was there; a short write counts as a failure because the byte count is compared.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The text needs its zone, such as the trailing Z: without one, Qt::ISODate reads it as local time
// and the result shifts with the machine.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

Script json(const QByteArray &body)
{
    return Script()
        .head(200, {{"Content-Type", "application/json"}, {"Content-Length", QByteArray::number(body.size())}})
        .send(body)
        .close();
}

} // namespace

// The feeds' items as the window and `corvalet now --fetch` run them: what a
// body must be to replace a feed's copy, and when a feed is fetched again.
class TestFeedSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so no row sees the files,
    // routes or errors of another.
    void init()
    {
        _folder = std::make_unique<TemporaryDataFolder>();
        _services = std::make_unique<TestServices>();
        // The services are given a pointer to a member of the test object, which outlives them:
        // cleanup destroys the services first.
        _services->services().setPreferences(&_preferences);
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        // The shipped definitions with every address moved to the server.
        QString definition = QString::fromUtf8(readFile(ResourceFolder().path(QStringLiteral("DataNow.plist"))));
        static const QRegularExpression folder(QStringLiteral("https://services\\.swpc\\.noaa\\.gov/[a-z/]*"));
        definition.replace(folder, _server->url("/feeds/").toString());
        _definition = _folder->path() + "/DataNow.plist";
        QVERIFY(writeFile(_definition, definition.toUtf8()));
        // Every feed holds its copy of a quiet afternoon.
        for (auto it = kQuietDay.cbegin(); it != kQuietDay.cend(); ++it)
            QVERIFY(writeFile(_folder->dataFolder() + "/" + it.key(), swpcFile(it.value())));
        // The test object is shared by all rows, so errors from an earlier row would otherwise be
        // counted again. Assigning in place keeps the address that the set is given below.
        _log = RecordingLog();
        _feeds = std::make_unique<FeedSet>(**_services, &_log);
        QVERIFY(_feeds->load(_definition, _folder->dataFolder()));
        // Fills the conditions from disk, so that a refused download has earlier values to leave
        // untouched.
        _feeds->readStoredCopies();
    }

    void cleanup()
    {
        // Taken down in the reverse order of init: the set was built on the services and loaded
        // from the folder, so it goes first.
        _feeds.reset();
        _server.reset();
        _services.reset();
        _folder.reset();
    }

    // Well-formed JSON of the wrong shape is refused by the feed's own
    // reader: the earlier copy and its values stay, and the log says why.
    void aBodyItsReaderRefusesKeepsTheEarlierCopy_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("body");
        for (const FeedInfo &info : allFeeds()) {
            // Both bodies parse as JSON, so it is the feed's reader that has to refuse them: one
            // is an object without the expected content, the other an empty list.
            for (const QByteArray &body : {QByteArray(R"({"foo":1})"), QByteArray("[]")})
                QTest::addRow("%s %s", info.fileName, body.constData()) << QString::fromLatin1(info.fileName) << body;
        }
    }
    void aBodyItsReaderRefusesKeepsTheEarlierCopy()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, body);
        const Feed feed = *feedForFileName(fileName);
        const QString path = _folder->dataFolder() + "/" + fileName;
        const QByteArray earlier = readFile(path);
        // Checked before the download too: without an earlier value and a clear status, the checks
        // after it would prove nothing.
        QVERIFY(_feeds->conditions().hasValue(feed));
        QVERIFY(_feeds->conditions().statusOf(feed).error().isEmpty());

        _server->route("/feeds/" + fileName, json(body));
        fetch(node(fileName));

        QCOMPARE(readFile(path), earlier);
        QVERIFY(_feeds->conditions().hasValue(feed));
        const QString said =
            QStringLiteral("Download of \"%1\" Failed: the feed could not be read: ").arg(feedName(feed));
        // The count comes first because constFirst needs a non-empty list; a failed comparison
        // returns before it is reached.
        QCOMPARE(_log.errors.size(), 1);
        // Only the start is compared, since the reason that follows comes from each feed's own
        // reader.
        QVERIFY2(_log.errors.constFirst().startsWith(said), qPrintable(_log.errors.constFirst()));
        // The status carries the same text as the log, word for word.
        QCOMPARE(_feeds->conditions().statusOf(feed).error(), _log.errors.constFirst());
    }

    // Read on the body worker, the stored copies give what reading them
    // here gives, once conditionsChanged says they are in.
    void storedCopiesReadOnTheWorker()
    {
        // A second set over the same definition and folder; _feeds, read directly in init, is the
        // reference.
        FeedSet feeds(**_services, &_log);
        QVERIFY(feeds.load(_definition, _folder->dataFolder()));
        // The spy has to be connected before the reading starts, or the signal could go uncounted.
        QSignalSpy changed(&feeds, &FeedSet::conditionsChanged);
        feeds.readStoredCopiesOnWorker();
        QVERIFY(!feeds.conditions().hasValue(Feed::PlanetaryK));
        // Runs the event loop until the signal arrives. One signal covers all the feeds, not one
        // for each.
        QTRY_COMPARE(changed.count(), 1);
        // Counts the feeds that have a value, because two sets that had both read nothing would
        // also agree in the loop below.
        int read = 0;
        for (const FeedInfo &info : allFeeds()) {
            QCOMPARE(feeds.conditions().hasValue(info.feed), _feeds->conditions().hasValue(info.feed));
            read += feeds.conditions().hasValue(info.feed) ? 1 : 0;
        }
        QVERIFY(read > 0);
        QCOMPARE(feeds.conditions().planetaryK->size(), _feeds->conditions().planetaryK->size());
    }

    // A good body's values are those its check read: the file is not read
    // again (here it changes on disk after the download, unseen).
    void theCheckedValuesAreTaken()
    {
        const QByteArray storm = R"([{"time_tag":"2026-11-03T15:00:00","Kp":6.33,"a_running":80,"station_count":8}])";
        _server->route("/feeds/noaa-planetary-k-index.json", json(storm));
        Node *kp = node("noaa-planetary-k-index.json");
        fetch(kp);
        QVERIFY2(_log.errors.isEmpty(), qPrintable(_log.errors.join('\n')));
        QCOMPARE(readFile(kp->filePath()), storm);
        QCOMPARE(_feeds->conditions().planetaryK->size(), 1);
        QCOMPARE(_feeds->conditions().planetaryK->constLast().kp, 6.33);
        // The values checked during the download have already been taken from the node, so none
        // are left here.
        QVERIFY(!kp->takeCheckedValues().has_value());
    }

    // A whole document followed by the tail of the older file is refused,
    // and fetched once more a minute later (once per scheduled fetch).
    void aBodyServedWhileBeingRewrittenIsFetchedAgainInAMinute_data()
    {
        QTest::addColumn<bool>("secondWhole");
        QTest::newRow("the second is whole") << true;
        QTest::newRow("the second is rewritten too") << false;
    }
    void aBodyServedWhileBeingRewrittenIsFetchedAgainInAMinute()
    {
        QFETCH(bool, secondWhole);
        const QDateTime start = utc("2026-11-03T15:31:00Z");
        // The same instant in local time; the comparison with refetchDate below still holds, as
        // QDateTime compares instants and not zones.
        _services->clock().setNow(start.toLocalTime());
        const QString path = "/feeds/noaa-planetary-k-index.json";
        const QByteArray earlier = swpcFile(kQuietDay["noaa-planetary-k-index.json"]);
        const QByteArray newer = R"([{"time_tag":"2026-11-03T15:00:00","Kp":4.67}])";
        // A complete array, then a line that starts in the middle of an older entry: a reader that
        // stopped at the first closing bracket would accept it.
        const QByteArray rewritten = newer + "\n:\"2026-11-03T12:00:00\",\"Kp\":1.33}]\n";
        Node *kp = node("noaa-planetary-k-index.json");

        _server->route(path, json(rewritten));
        fetch(kp);
        QCOMPARE(readFile(kp->filePath()), earlier);
        QCOMPARE(_log.errors, QStringList{"Download of \"Kp, 3-hour\" Failed: served while being rewritten; fetched "
                                          "again in 60 s"});
        QCOMPARE(kp->refetchDate(), start.addSecs(60));

        _server->route(path, json(secondWhole ? newer : rewritten));
        // One second short of the refetch: nothing may be queued, and the server has still seen
        // one request.
        _services->clock().advanceSeconds(59);
        _feeds->downloadQueue()->runScheduledUpdates();
        QVERIFY(_feeds->downloadQueue()->isEmpty());
        QCOMPARE(_server->requestCount(path), 1);

        _services->clock().advanceSeconds(1);
        _feeds->downloadQueue()->runScheduledUpdates();
        // Checked before waiting, because the wait returns at once on an empty queue and would
        // hide a refetch that never started.
        QVERIFY(!_feeds->downloadQueue()->isEmpty());
        waitForTheQueue();
        QCOMPARE(_server->requestCount(path), 2);
        if (secondWhole) {
            QCOMPARE(readFile(kp->filePath()), newer);
            QCOMPARE(_feeds->conditions().planetaryK->constLast().kp, 4.67);
            // The one error is still that of the first try; the second added none.
            QCOMPARE(_log.errors.size(), 1);
        } else {
            QCOMPARE(readFile(kp->filePath()), earlier);
            QCOMPARE(_log.errors.size(), 2);
            // The second refusal gives the parser's reason and promises no further try.
            QVERIFY2(_log.errors.last().contains("garbage at the end of the document"), qPrintable(_log.errors.last()));
            QVERIFY(!_log.errors.last().contains("fetched again"));
        }
        // Whole or not, the second answer uses up the refetch.
        QVERIFY(!kp->refetchDate().isValid());
        // Nothing more until the schedule's own time.
        _services->clock().advanceSeconds(120);
        // Twice the refetch delay has passed, so another refetch, had one been set, would be due
        // by now.
        _feeds->downloadQueue()->runScheduledUpdates();
        QVERIFY(_feeds->downloadQueue()->isEmpty());
        QCOMPARE(_server->requestCount(path), 2);
    }

    // Each feed's body is capped at its own "MaxBytes" (16 MB unless the
    // definition says otherwise), once decoded.
    void aFeedBodyIsCappedAtItsOwnSize_data()
    {
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<qint64>("globalMegabytes");
        QTest::addColumn<qint64>("bodyBytes");
        // An empty refusal means that the body is accepted.
        QTest::addColumn<QString>("refusal");
        // The body is exactly 16 << 20 = 16777216 bytes and is accepted, so the cap itself is
        // still allowed; the next row adds one byte and is refused.
        QTest::newRow("the default, 16 MB: just below") << qint64(0) << qint64(256) << (qint64(16) << 20) << QString();
        QTest::newRow("the default, 16 MB: above")
            << qint64(0) << qint64(256) << (qint64(16) << 20) + 1 << "data exceeds 16 MB";
        QTest::newRow("its own, smaller")
            << qint64(100000) << qint64(256) << qint64(100001) << "data exceeds 100000 bytes";
        // The feed allows 64 MB but the global setting 1 MB, so 1048577 bytes are refused: the
        // smaller limit wins.
        QTest::newRow("the global limit, smaller")
            << (qint64(64) << 20) << qint64(1) << (qint64(1) << 20) + 1 << "data exceeds 1 MB";
    }
    void aFeedBodyIsCappedAtItsOwnSize()
    {
        QFETCH(qint64, maxBytes);
        QFETCH(qint64, globalMegabytes);
        QFETCH(qint64, bodyBytes);
        QFETCH(QString, refusal);
        NodeKeys::maximumDownloadMegabytes.write(_services->settings(), globalMegabytes);
        // The shipped items' own caps give way to the row's (none: the default).
        QString definition = QString::fromUtf8(readFile(_definition));
        static const QRegularExpression shipped(QStringLiteral("<key>MaxBytes</key>\\s*<integer>[0-9]+</integer>"));
        // If the shipped text stopped matching the pattern, remove would silently do nothing and
        // the default rows would run with the shipped caps.
        QVERIFY(definition.contains(shipped));
        definition.remove(shipped);
        // Zero leaves the key out, which selects the default. Otherwise the key goes in front of
        // every DestFileName, so each item gets the same cap.
        if (maxBytes > 0)
            definition.replace(
                QStringLiteral("<key>DestFileName</key>"),
                QStringLiteral("<key>MaxBytes</key><integer>%1</integer><key>DestFileName</key>").arg(maxBytes));
        QVERIFY(writeFile(_definition, definition.toUtf8()));
        // The set from init was loaded from the unedited definition, so a new one has to load the
        // file again. Its stored copies aren't read, as this test looks only at the file and the
        // log.
        _feeds = std::make_unique<FeedSet>(**_services, &_log);
        QVERIFY(_feeds->load(_definition, _folder->dataFolder()));
        // A readable body padded with white space, sent compressed as the
        // feeds are: the cap holds for what it decodes to.
        QByteArray body = R"([{"time_tag":"2026-11-03T15:00:00","Kp":2.33}])";
        // White space after the array is valid JSON, so the body reaches the exact size and stays
        // readable.
        body += QByteArray(bodyBytes - body.size(), ' ');
        const QByteArray encoded = TestEncoding::gzip(body);
        _server->route(
            "/feeds/noaa-planetary-k-index.json",
            Script()
                .head(200, {{"Content-Encoding", "gzip"}, {"Content-Length", QByteArray::number(encoded.size())}})
                .send(encoded)
                .close());
        Node *kp = node("noaa-planetary-k-index.json");
        fetch(kp);
        if (refusal.isEmpty()) {
            QVERIFY2(_log.errors.isEmpty(), qPrintable(_log.errors.join('\n')));
            // The stored file has the decoded size, not the size that was sent.
            QCOMPARE(QFileInfo(kp->filePath()).size(), bodyBytes);
        } else {
            QCOMPARE(_log.errors, QStringList{QStringLiteral("Download of \"Kp, 3-hour\" Failed: ") + refusal});
            QCOMPARE(readFile(kp->filePath()), swpcFile(kQuietDay["noaa-planetary-k-index.json"]));
        }
    }

private:
    // Searches the current _feeds, so a test that replaces the set must call this afterwards. An
    // unknown name ends the whole run through qFatal, which is why no return follows.
    Node *node(const QString &fileName) const
    {
        for (Node *node : _feeds->nodes()) {
            if (node->fileName() == fileName)
                return node;
        }
        qFatal("no item %s", qPrintable(fileName));
    }

    // Queues the node directly, whatever its schedule says, and returns once the queue is empty or
    // the wait has run out.
    void fetch(Node *node)
    {
        _feeds->downloadQueue()->refreshNodes({node});
        waitForTheQueue();
    }

    // Processes events while it waits, for up to 30 seconds, so that the downloads can progress on
    // this thread.
    void waitForTheQueue()
    {
        QVERIFY(QTest::qWaitFor([this] { return _feeds->downloadQueue()->isEmpty(); }, 30000));
    }

    std::unique_ptr<TemporaryDataFolder> _folder;
    std::unique_ptr<TestServices> _services;
    std::unique_ptr<ScriptedHttpServer> _server;
    FixedPreferences _preferences;
    RecordingLog _log;
    // The path of the edited definition in the temporary folder; the cap test rewrites that file
    // and loads it again.
    QString _definition;
    // Declared last, so that it is also destroyed first if cleanup hasn't already reset it.
    std::unique_ptr<FeedSet> _feeds;
};

// Needs no display: the tests run on a QCoreApplication. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFeedSet)
#include "test_feedset.moc"
