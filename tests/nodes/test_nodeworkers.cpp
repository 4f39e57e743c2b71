// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/picturehistory.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "nodes/nodeworkers.h"
#include "scriptedhttpserver.h"
#include "support/nodefixture.h"
#include "support/testencoding.h"
#include "support/testenvironment.h"
#include "support/testfiles.h"
#include "support/workerhold.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

// A body that has arrived is checked on the body worker, and a picture's
// earlier file kept on the history worker, while the item still shows as
// downloading; a cancel, Empty Cache or a stop of the workers drops what they
// still have, and of two bodies of one file the newer stays.
class TestNodeWorkers : public QObject
{
    Q_OBJECT

private:
    QVariantMap definition(const QString &name, int fileType) const
    {
        return {{"URL", _server->url("/stall/").toString()},
                {"SourceFileName", "latest"},
                {"DestFileName", "shared.png"},
                {"NodeName", name},
                {"FileType", fileType}};
    }

    // A download under way against a server that never answers, driven by hand.
    std::unique_ptr<Node> downloadingNode(const QString &name = QStringLiteral("Corona"), int fileType = 1)
    {
        auto node = _fixture->makeNode(definition(name, fileType));
        node->beginDownloadingData();
        return node;
    }

    static void arrive(Node *node, const QByteArray &body)
    {
        HttpResponse response;
        response.url = QUrl("http://127.0.0.1:1/stall/latest");
        response.statusCode = 200;
        response.expectedContentLength = body.size();
        node->connectionDidReceiveResponse(response);
        node->connectionDidReceiveData(body);
        node->connectionDidFinishLoading();
    }

    QString dataFile() const { return _fixture->dataFolder() + "/shared.png"; }

    // What the data folder holds, hidden temporaries too.
    QStringList dataFolderFiles() const { return QDir(_fixture->dataFolder()).entryList(QDir::Files | QDir::Hidden); }

    std::unique_ptr<TemporaryHome> _home;
    std::unique_ptr<NodeFixture> _fixture;
    std::unique_ptr<ScriptedHttpServer> _server;

private Q_SLOTS:
    void init()
    {
        _home = std::make_unique<TemporaryHome>();
        _fixture = std::make_unique<NodeFixture>();
        _fixture->preferences.timeout = 0;
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        _server->route("/stall/latest", ScriptedHttpServer::Script().stall());
        writeFile(dataFile(), "earlier");
    }

    void cleanup()
    {
        _server.reset();
        _fixture.reset();
        _home.reset();
    }

    void downloadingUntilTheCheckIsBack()
    {
        auto node = downloadingNode();
        WorkerHold hold(Worker::Bodies);
        arrive(node.get(), "newer");
        // The body waits on the worker: nothing has ended, nothing replaced.
        QVERIFY(node->isDownloading());
        QCOMPARE(node->itemStatus(), QStringLiteral("100%"));
        QVERIFY(!_fixture->recorder.kinds().contains("loaded"));
        QCOMPARE(readFile(dataFile()), QByteArrayLiteral("earlier"));
        hold.release();
        QTRY_VERIFY(!node->isDownloading());
        QCOMPARE(_fixture->recorder.kinds().count("loaded"), 1);
        QCOMPARE(readFile(dataFile()), QByteArrayLiteral("newer"));
        QCOMPARE(dataFolderFiles(), QStringList({"shared.png"}));
    }

    // Of two bodies for one item, the first is cancelled while its check
    // waits; its verdict, back after the second body arrived, is dropped.
    void cancelDropsThePendingBody()
    {
        auto node = downloadingNode();
        WorkerHold hold(Worker::Bodies);
        arrive(node.get(), "cancelled");
        node->cancelDownloading();
        QVERIFY(!node->isDownloading());
        node->beginDownloadingData();
        arrive(node.get(), "newest");
        hold.release();
        QTRY_VERIFY(!node->isDownloading());
        QVERIFY(drainWorker(Worker::Bodies));
        QCOMPARE(_fixture->recorder.kinds().count("loaded"), 1);
        QCOMPARE(readFile(dataFile()), QByteArrayLiteral("newest"));
        QCOMPARE(dataFolderFiles(), QStringList({"shared.png"}));
    }

    void cancelKeepsTheEarlierFile()
    {
        auto node = downloadingNode();
        WorkerHold hold(Worker::Bodies);
        arrive(node.get(), "cancelled");
        node->cancelDownloading();
        hold.release();
        QVERIFY(drainWorker(Worker::Bodies));
        QVERIFY(!_fixture->recorder.kinds().contains("loaded"));
        QVERIFY(!_fixture->recorder.kinds().contains("failed"));
        QCOMPARE(readFile(dataFile()), QByteArrayLiteral("earlier"));
        QCOMPARE(dataFolderFiles(), QStringList({"shared.png"}));
    }

    void emptyCacheDropsThePendingBody()
    {
        std::unique_ptr<Node> node = _fixture->makeNode(definition(QStringLiteral("Corona"), 1));
        DownloadQueue queue(
            *_fixture->services, DownloadQueue::groupQueuedStatus(), [&] { return QList<Node *>{node.get()}; }, nullptr,
            nullptr);
        queue.watchNode(node.get());
        queue.addNodeToDownloadQueue(node.get());
        QVERIFY(node->isDownloading());
        WorkerHold hold(Worker::Bodies);
        arrive(node.get(), "newer");
        queue.emptyGroupCache();
        hold.release();
        QVERIFY(drainWorker(Worker::Bodies));
        QVERIFY(!_fixture->recorder.kinds().contains("loaded"));
        QVERIFY(queue.isEmpty());
        QVERIFY(!node->isDownloading());
        QVERIFY(!node->fileDownloaded());
        QCOMPARE(dataFolderFiles(), QStringList());
    }

    // A quit stops the workers: a check under way may end, but its verdict
    // is not handed over, and the earlier file stays. Work asked for later
    // starts them again.
    void stopDropsThePendingBody()
    {
        auto node = downloadingNode();
        {
            WorkerHold hold(Worker::Bodies);
            arrive(node.get(), "after the quit");
            // Held up, the worker cannot end by a deadline already past.
            QVERIFY(hold.holding());
            QVERIFY(!NodeWorkers::instance().stop(QDeadlineTimer(0)));
            hold.release();
            QVERIFY(NodeWorkers::instance().stop(QDeadlineTimer(20000)));
        }
        QVERIFY(drainWorker(Worker::Bodies));
        QVERIFY(node->isDownloading());
        QVERIFY(!_fixture->recorder.kinds().contains("loaded"));
        QCOMPARE(readFile(dataFile()), QByteArrayLiteral("earlier"));

        node->cancelDownloading();
        node->beginDownloadingData();
        arrive(node.get(), "a later run");
        QTRY_VERIFY(!node->isDownloading());
        QCOMPARE(readFile(dataFile()), QByteArrayLiteral("a later run"));
    }

    // Two items of one file: the picture's body arrives first but waits for
    // its earlier copy to be kept; the other's arrives later and is moved in
    // first. The picture's, the older, must not replace it.
    void newerBodyOfAFileStays()
    {
        const QByteArray earlier = TestEncoding::picture("PNG", 8, 6);
        const QByteArray older = TestEncoding::picture("PNG", 9, 6);
        const QByteArray newer = TestEncoding::picture("PNG", 10, 6);
        writeFile(dataFile(), earlier);
        auto picture = downloadingNode(QStringLiteral("Corona picture"), 0);
        auto other = downloadingNode(QStringLiteral("Corona elsewhere"), 1);
        NodeRecorder pictureEvents;
        pictureEvents.watch(picture.get());
        {
            WorkerHold hold(Worker::History);
            arrive(picture.get(), older);
            QVERIFY(drainWorker(Worker::Bodies));
            QVERIFY(picture->isDownloading());
            arrive(other.get(), newer);
            QTRY_VERIFY(!other->isDownloading());
            QCOMPARE(readFile(dataFile()), newer);
        }
        QTRY_VERIFY(!picture->isDownloading());
        QCOMPARE(pictureEvents.kinds().count("loaded"), 1);
        QCOMPARE(readFile(dataFile()), newer);
        QCOMPARE(dataFolderFiles(), QStringList({"shared.png"}));
    }

    // The same two bodies without the wait: the later one, moved in last, stays.
    void laterBodyMovedInLastStays()
    {
        const QByteArray older = TestEncoding::picture("PNG", 9, 6);
        const QByteArray newer = TestEncoding::picture("PNG", 10, 6);
        auto picture = downloadingNode(QStringLiteral("Corona picture"), 0);
        auto other = downloadingNode(QStringLiteral("Corona elsewhere"), 1);
        arrive(picture.get(), older);
        QTRY_VERIFY(!picture->isDownloading());
        QCOMPARE(readFile(dataFile()), older);
        arrive(other.get(), newer);
        QTRY_VERIFY(!other->isDownloading());
        QCOMPARE(readFile(dataFile()), newer);
    }

    // A copy into the history runs on its worker while the item waits.
    void pictureWaitsForItsEarlierCopy()
    {
        const QByteArray earlier = TestEncoding::picture("PNG", 8, 6);
        const QByteArray newer = TestEncoding::picture("PNG", 10, 6);
        writeFile(dataFile(), earlier);
        auto picture = downloadingNode(QStringLiteral("Corona picture"), 0);
        {
            WorkerHold hold(Worker::History);
            arrive(picture.get(), newer);
            QVERIFY(drainWorker(Worker::Bodies));
            QVERIFY(picture->isDownloading());
            QVERIFY(PictureHistory::copiesOf("shared.png").isEmpty());
            QCOMPARE(readFile(dataFile()), earlier);
        }
        QTRY_VERIFY(!picture->isDownloading());
        const QList<PictureHistory::Copy> copies = PictureHistory::copiesOf("shared.png");
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readFile(copies.first().path), earlier);
        QCOMPARE(readFile(dataFile()), newer);
    }

    // A node gone before its verdict is back hears nothing, and nothing is
    // written for it.
    void nodeGoneBeforeTheVerdict()
    {
        auto node = downloadingNode();
        WorkerHold hold(Worker::Bodies);
        arrive(node.get(), "never");
        node.reset();
        hold.release();
        QVERIFY(drainWorker(Worker::Bodies));
        QCOMPARE(readFile(dataFile()), QByteArrayLiteral("earlier"));
        QCOMPARE(dataFolderFiles(), QStringList({"shared.png"}));
    }
};

QTEST_GUILESS_MAIN(TestNodeWorkers)
#include "test_nodeworkers.moc"
