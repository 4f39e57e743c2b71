// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "platform/preferences.h"
#include "scriptedhttpserver.h"
#include "support/activitylogsink.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Records log entries into the same event list as the queue's signals, so that the
// order of starts, redraws and log lines can be checked together.
class RecordingLog : public ActivityLogSink
{
public:
    // The list belongs to the caller and is held by reference, so it must outlive the log.
    // TestView meets this by declaring `events` ahead of `log`.
    explicit RecordingLog(QStringList &events) : _events(events) {}
    // The "log " and "error " prefixes are what the tests filter on to pick log lines out of the
    // mixed event list, so changing them here empties those filters.
    void addMessageToLog(const QString &message) override { _events.append(QStringLiteral("log ") + message); }
    void addErrorToLog(const QString &message) override { _events.append(QStringLiteral("error ") + message); }

private:
    // A reference rather than a copy: appending here and in the signal handlers of TestView must
    // land in one list, or the relative order of log lines and redraws is lost.
    QStringList &_events;
};

// A view without widgets: its nodes, its selection and what a real view
// connects to its queue's signals, each leaving a line in `events`.
class TestView
{
public:
    // Sets up a complete environment in dependency order: the data folder exists and the server
    // listens before any node is made, since addNode() asks the server for its address. `alerts`
    // chooses which queued status text the queue gives its waiting nodes.
    explicit TestView(bool alerts = false)
    {
        QDir().mkpath(folder.dataFolder());
        preferences.timeout = 0.0f; // stalled test connections must not time out
        // The services keep a pointer to this object, so a test can change a preference after
        // construction and the queue works with the new value.
        services->setPreferences(&preferences);
        QVERIFY(server.listen());
        // This is the path that addNode() arrives at by joining the server's "/" with the source
        // file name "stall".
        server.route(QStringLiteral("/stall"), ScriptedHttpServer::Script().stall());

        // The queue gets two callbacks in place of a fixed list and selection. Tests add nodes and
        // change `selected` long after this point, and the queue has to work with what is current
        // then.
        queue = std::make_unique<DownloadQueue>(
            *services, alerts ? DownloadQueue::bulletinQueuedStatus() : DownloadQueue::groupQueuedStatus(),
            [this] {
                QList<Node *> list;
                // Plain pointers are handed out and ownership stays with `nodes`, so the queue
                // must never delete what it gets here.
                for (const std::unique_ptr<Node> &node : nodes)
                    list.append(node.get());
                return list;
            },
            [this] { return selected; }, &log);
        // The status is read while the signal is being delivered, so each "row" line holds the
        // text of that moment: queuing and then starting a node gives "row first -" followed by
        // "row first .". The queue is also the context object, which ends the connection with it.
        QObject::connect(queue.get(), &DownloadQueue::nodeChanged, queue.get(), [this](Node *node) {
            events.append(QStringLiteral("row %1 %2").arg(node->itemName(), node->itemStatus()));
        });
        QObject::connect(queue.get(), &DownloadQueue::selectedNodeLoaded, queue.get(),
                         [this](Node *node) { events.append(QStringLiteral("show ") + node->itemName()); });
        // The line is recorded before the hook runs. The hook may call back into the queue, and
        // whatever that causes is then listed after the refresh that led to it.
        QObject::connect(queue.get(), &DownloadQueue::selectedNodeChanged, queue.get(), [this] {
            events.append(QStringLiteral("interface"));
            if (onInterfaceUpdate)
                onInterfaceUpdate();
        });
        // The queue's size is taken inside the signal, because a later look could not tell whether
        // the last node had already been removed when the signal was sent.
        QObject::connect(queue.get(), &DownloadQueue::emptied, queue.get(), [this] {
            ++emptiedCount;
            queueSizeWhenEmptied = queue->count();
        });
    }

    // A node whose download connects to a server that never answers, so that the
    // test decides when and how it ends; an "invalid" node cannot connect at all.
    Node *addNode(const QString &name, bool invalid = false)
    {
        // The destination name is derived from the node's name, which gives each node its own file
        // and its own settings keys, such as "autoUpdateNodea.dat" for the node "a".
        QVariantMap definition{
            {QStringLiteral("NodeName"), name},
            {QStringLiteral("URL"), invalid ? QStringLiteral("nowhere:") : server.url(QStringLiteral("/")).toString()},
            {QStringLiteral("SourceFileName"), invalid ? name : QStringLiteral("stall")},
            {QStringLiteral("DestFileName"), name + QStringLiteral(".dat")},
            // Not a picture: any bytes are a body of its kind.
            {QStringLiteral("FileType"), 1},
        };
        return watched(std::make_unique<Node>(*services, definition, folder.dataFolder(), false));
    }

    // Registers a node with the queue and takes ownership of it. The returned pointer stays valid
    // until the view is destroyed, since growth of the vector moves the owning pointers and not
    // the nodes.
    Node *watched(std::unique_ptr<Node> node)
    {
        // The queue must know the node before anything happens to it, or its first status changes
        // would leave no events.
        queue->watchNode(node.get());
        nodes.push_back(std::move(node));
        return nodes.back().get();
    }

    // Plays a complete successful download by calling the handlers in the order a connection
    // would: response, data, end. The node must already be downloading, which for a queued node
    // means being the head.
    static void finish(Node *node, const QByteArray &body = QByteArray("data"))
    {
        HttpResponse response;
        response.statusCode = 200;
        response.reasonPhrase = QStringLiteral("OK");
        // The announced length has to equal the body's length, because a node treats a difference
        // as a failed download.
        response.expectedContentLength = body.size();
        node->connectionDidReceiveResponse(response);
        node->connectionDidReceiveData(body);
        node->connectionDidFinishLoading();
        // The body is checked on a worker; the download ends once it is back.
        QTRY_VERIFY(!node->isDownloading());
    }

    // Ends the node's download with an error. Unlike finish() it does not wait, as the failure is
    // dealt with completely within the call, including the start of the next queued node.
    static void failConnection(Node *node)
    {
        // The two texts are joined in the logged message, which therefore ends in "Connection
        // refused x".
        node->connectionDidFailWithError(HttpError{QStringLiteral("Connection refused"), QStringLiteral("x")});
    }

    QStringList names(const QList<Node *> &list) const
    {
        QStringList out;
        for (const Node *node : list)
            out.append(node->itemName());
        return out;
    }
    QStringList queued() const { return names(queue->queuedNodes()); }
    // Asks the nodes themselves and not the queue, in order of creation. A node that runs without
    // being the head, or two that run together, would show up here.
    QStringList downloading() const
    {
        QStringList out;
        for (const std::unique_ptr<Node> &node : nodes) {
            if (node->isDownloading())
                out.append(node->itemName());
        }
        return out;
    }

    TemporaryDataFolder folder;
    TestServices services;
    FixedPreferences preferences;
    ScriptedHttpServer server;
    // Declared ahead of `log` and `queue`, which both write to it. Members are destroyed in
    // reverse order, so the list is still there while those two go.
    QStringList events;
    RecordingLog log{events};
    // Null stands for no selection.
    Node *selected = nullptr;
    // Left empty unless a test sets it. It runs inside selectedNodeChanged, so it sees the queue
    // in the middle of an operation.
    std::function<void()> onInterfaceUpdate;
    int emptiedCount = 0;
    // Stays at -1 until the first `emptied` signal, so that a signal that never came cannot pass
    // for one that found a size of 0.
    qsizetype queueSizeWhenEmptied = -1;
    std::unique_ptr<DownloadQueue> queue;
    // Last: nodes go before the queue that watches them.
    std::vector<std::unique_ptr<Node>> nodes;
};

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name with
// "_data" supplies rows. Each test builds its own TestView, so no queue, file or setting is
// carried from one to the next.
class TestDownloadQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addingStartsOnlyAnIdleHead_data();
    void addingStartsOnlyAnIdleHead();
    void addingAQueuedNodeChangesNothing();
    void refreshAllStartsTheNextBeforeLogging();
    void cancelSelected_data();
    void cancelSelected();
    void cancelSelectedAlwaysChecksTheQueue();
    void cancelRefreshSeesTheNodeUnqueued_data();
    void cancelRefreshSeesTheNodeUnqueued();
    void refreshCommandsQueueWhatTheyName_data();
    void refreshCommandsQueueWhatTheyName();
    void cancelAllEmptiesTheQueue();
    void emptyGroupCacheDeletesEveryFile();
    void logErrorsOnly_data();
    void logErrorsOnly();
    void selectionDecidesWhatIsRefreshed();
    void failedStartsReenterTheQueue();
    void statusChangeSeesTheNodeQueued();
    void failureOnShowIsSeenUnqueued_data();
    void failureOnShowIsSeenUnqueued();
    void missingData_data();
    void missingData();
    void scheduledAndStartupCommandsPickTheirNodes();
    void emptiedWhenTheLastNodeLeaves_data();
    void emptiedWhenTheLastNodeLeaves();
    void realDownloadsRunOneAtATime();
};

void TestDownloadQueue::addingStartsOnlyAnIdleHead_data()
{
    QTest::addColumn<bool>("alerts");
    QTest::addColumn<QString>("queuedLong");

    // Both kinds of view show "-" as the short status of a waiting node; just the long status
    // differs.
    QTest::newRow("group view") << false << "-";
    QTest::newRow("bulletin view") << true << "Queued...";
}

void TestDownloadQueue::addingStartsOnlyAnIdleHead()
{
    QFETCH(bool, alerts);
    QFETCH(QString, queuedLong);

    TestView view(alerts);
    Node *first = view.addNode("first");
    Node *second = view.addNode("second");

    // Adding to an empty queue both queues and starts the node before the call returns, which is
    // why two row events are expected from one call.
    view.queue->addNodeToDownloadQueue(first);
    QCOMPARE(view.downloading(), QStringList{"first"});
    QCOMPARE(first->itemStatus(), QStringLiteral("."));
    QCOMPARE(first->longStatus(), QStringLiteral("Connecting..."));
    // Queued texts first, then the start's texts.
    QCOMPARE(view.events, (QStringList{"row first -", "row first ."}));

    view.events.clear();
    // With a head already running, the second node gets its queued texts and nothing more, hence a
    // single event.
    view.queue->addNodeToDownloadQueue(second);
    QCOMPARE(view.queued(), (QStringList{"first", "second"}));
    QCOMPARE(view.downloading(), QStringList{"first"});
    QCOMPARE(second->itemStatus(), QStringLiteral("-"));
    QCOMPARE(second->longStatus(), queuedLong);
    QCOMPARE(view.events, QStringList{"row second -"});
}

void TestDownloadQueue::addingAQueuedNodeChangesNothing()
{
    TestView view;
    Node *head = view.addNode("head");
    Node *waiting = view.addNode("waiting");
    // Queues both nodes and starts the first, so the calls below cover a running head as well as a
    // waiting node.
    view.queue->refreshAllNodeData();
    view.events.clear();

    view.queue->addNodeToDownloadQueue(head);
    view.queue->addNodeToDownloadQueue(waiting);
    view.queue->refreshAllNodeData();
    QCOMPARE(view.queued(), (QStringList{"head", "waiting"}));
    QCOMPARE(view.downloading(), QStringList{"head"});
    // Not even a redraw is allowed. Queuing the head a second time would set its "." back to "-"
    // although its download is still running.
    QCOMPARE(view.events, QStringList());
    QCOMPARE(head->itemStatus(), QStringLiteral("."));
    QCOMPARE(waiting->itemStatus(), QStringLiteral("-"));
}

void TestDownloadQueue::refreshAllStartsTheNextBeforeLogging()
{
    TestView view;
    Node *one = view.addNode("one");
    view.addNode("two");
    view.addNode("three");

    view.queue->refreshAllNodeData();
    QCOMPARE(view.queued(), (QStringList{"one", "two", "three"}));
    QCOMPARE(view.downloading(), QStringList{"one"});

    view.events.clear();
    // When this returns, "one" has left the queue and "two" has been started, because the queue
    // moves on from within the end of the download.
    TestView::finish(one);
    QCOMPARE(view.queued(), (QStringList{"two", "three"}));
    QCOMPARE(view.downloading(), QStringList{"two"});
    QVERIFY(QFile::exists(one->filePath()));
    // The positions in the event list give the order. indexOf() returns -1 for a missing line, so
    // `started` needs its own check: with -1 there, a logged line at any position would satisfy
    // the comparison.
    const qsizetype started = view.events.indexOf("row two .");
    const qsizetype logged = view.events.indexOf("log Download of \"one\" Successful");
    QVERIFY2(started >= 0 && logged > started, qPrintable(view.events.join(" | ")));
    // Not selected: only rows are redrawn.
    QVERIFY(!view.events.contains("interface"));
    QVERIFY(!view.events.contains("show one"));
}

void TestDownloadQueue::cancelSelected_data()
{
    QTest::addColumn<int>("cancelled");
    QTest::addColumn<QStringList>("queuedAfter");
    QTest::addColumn<QStringList>("downloadingAfter");

    // The number is the node's index in `view.nodes`, with "a" at 0. Taking out the waiting "b"
    // leaves "a" running, while taking out the head "a" moves "b" up and starts it.
    QTest::newRow("waiting node") << 1 << QStringList{"a", "c"} << QStringList{"a"};
    QTest::newRow("head") << 0 << QStringList{"b", "c"} << QStringList{"b"};
}

void TestDownloadQueue::cancelSelected()
{
    QFETCH(int, cancelled);
    QFETCH(QStringList, queuedAfter);
    QFETCH(QStringList, downloadingAfter);

    TestView view;
    view.addNode("a");
    view.addNode("b");
    view.addNode("c");
    view.queue->refreshAllNodeData();

    Node *node = view.nodes[static_cast<size_t>(cancelled)].get();
    // Selected only now, since the command takes no node and acts on whatever the selection
    // callback returns.
    view.selected = node;
    view.queue->cancelSelectedNodeDownload();
    QCOMPARE(view.queued(), queuedAfter);
    QCOMPARE(view.downloading(), downloadingAfter);
    // A cancelled node shows no text at all, neither the "-" of a waiting node nor an error.
    QCOMPARE(node->itemStatus(), QString());
    QCOMPARE(node->longStatus(), QString());
    QVERIFY(!view.queue->nodeIsInDownloadQueue(node));
}

void TestDownloadQueue::cancelSelectedAlwaysChecksTheQueue()
{
    TestView view;
    Node *head = view.addNode("head");
    Node *idle = view.addNode("idle");
    view.queue->addNodeToDownloadQueue(head);
    // The head stops behind the queue's back and is left queued but idle.
    head->cancelDownloading();
    // Stopping a node directly neither removes it from the queue nor starts it again; the queue
    // stands still until something checks it.
    QCOMPARE(view.downloading(), QStringList());

    view.selected = nullptr;
    // There is nothing to cancel, yet the command must still get the idle head going again.
    view.queue->cancelSelectedNodeDownload();
    QCOMPARE(view.downloading(), QStringList{"head"});

    head->cancelDownloading();
    view.selected = idle; // selected but not queued
    view.queue->cancelSelectedNodeDownload();
    QCOMPARE(view.downloading(), QStringList{"head"});
    // The idle node was neither added nor allowed to push out the head: cancelling a node that
    // isn't queued leaves the queue's contents alone.
    QCOMPARE(view.queued(), QStringList{"head"});
}

void TestDownloadQueue::cancelRefreshSeesTheNodeUnqueued_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("queuedAfter");
    QTest::addColumn<QStringList>("downloadingAfter");
    QTest::addColumn<QList<bool>>("refreshesSeeQueued");

    // The list holds one answer for each display refresh, so its length matters too. A single
    // false means one refresh, at which the cancelled node was already off the queue.
    QTest::newRow("cancel selected") << "selected" << QStringList{"b", "c"} << QStringList{"b"} << QList<bool>{false};
    QTest::newRow("cancel all") << "all" << QStringList() << QStringList() << QList<bool>{false};
    // The cancel's refresh, then the one of the node shown as never fetched.
    QTest::newRow("empty cache") << "cache" << QStringList() << QStringList() << QList<bool>{false, false};
}

void TestDownloadQueue::cancelRefreshSeesTheNodeUnqueued()
{
    QFETCH(QString, command);
    QFETCH(QStringList, queuedAfter);
    QFETCH(QStringList, downloadingAfter);
    QFETCH(QList<bool>, refreshesSeeQueued);

    TestView view;
    Node *head = view.addNode("a");
    view.addNode("b");
    view.addNode("c");
    view.queue->refreshAllNodeData();
    // Selected after the nodes were queued, so the refreshes recorded below come from the command
    // under test.
    view.selected = head;

    // The cancel's status change refreshes the display of the node on show; that
    // refresh enables the cancel button by queue membership, and may itself get
    // the queue going again.
    QList<bool> seenQueued;
    // Checking the queue from in here is the hard case. If the cancelled node were still its head
    // at this moment, the check would find it idle and start it again, and the cancel would be
    // undone.
    view.onInterfaceUpdate = [&] {
        seenQueued.append(view.queue->nodeIsInDownloadQueue(head));
        view.queue->checkDownloadQueue();
    };
    if (command == "selected")
        view.queue->cancelSelectedNodeDownload();
    else if (command == "all")
        view.queue->cancelAllDownloads();
    else
        view.queue->emptyGroupCache();

    QCOMPARE(seenQueued, refreshesSeeQueued);
    QCOMPARE(view.queued(), queuedAfter);
    // For the commands that clear everything this also proves that the check made from the hook
    // did not start "b" or "c" halfway through.
    QCOMPARE(view.downloading(), downloadingAfter);
    QVERIFY(!head->isDownloading());
}

void TestDownloadQueue::refreshCommandsQueueWhatTheyName_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("queuedAfter");

    QTest::newRow("selected node") << "selected" << 1 << QStringList{"b"};
    // An index of -1 is turned into a null selection, with which the command must do nothing.
    QTest::newRow("no selection") << "selected" << -1 << QStringList();
    // A domain's refresh: its nodes in the order given, each once.
    QTest::newRow("listed nodes") << "nodes" << -1 << QStringList{"c", "a"};
}

void TestDownloadQueue::refreshCommandsQueueWhatTheyName()
{
    QFETCH(QString, command);
    QFETCH(int, selected);
    QFETCH(QStringList, queuedAfter);

    TestView view;
    Node *a = view.addNode("a");
    view.addNode("b");
    Node *c = view.addNode("c");
    view.selected = selected < 0 ? nullptr : view.nodes[static_cast<size_t>(selected)].get();

    if (command == "selected")
        view.queue->refreshSelectedNodeData();
    else
        view.queue->refreshNodes({c, a, c});
    QCOMPARE(view.queued(), queuedAfter);
    // mid(0, 1) is the first expected name, or an empty list where nothing is queued, so one line
    // covers both: the first node queued is the one that runs.
    QCOMPARE(view.downloading(), queuedAfter.mid(0, 1));
}

void TestDownloadQueue::cancelAllEmptiesTheQueue()
{
    TestView view;
    view.addNode("a");
    view.addNode("b");
    view.addNode("c");
    view.queue->refreshAllNodeData();

    // Removing the running head must not promote "b" on the way, or a download would be left
    // running after the command.
    view.queue->cancelAllDownloads();
    QVERIFY(view.queue->isEmpty());
    QCOMPARE(view.downloading(), QStringList());
    for (const std::unique_ptr<Node> &node : view.nodes)
        QCOMPARE(node->itemStatus(), QString());
    // No callback of a cancelled download reaches the log.
    QTRY_COMPARE_WITH_TIMEOUT(view.server.openConnections(), 0, 5000);
    // Looked at only after the server has seen the connections close, so that a late callback has
    // had its chance to write a line.
    QVERIFY(!view.events.join("\n").contains("log "));
    QVERIFY(!view.events.join("\n").contains("error "));
}

void TestDownloadQueue::emptyGroupCacheDeletesEveryFile()
{
    TestView view;
    Node *a = view.addNode("a");
    Node *b = view.addNode("b");
    Node *c = view.addNode("c");
    // The files are written by hand, so each node has one although nothing was downloaded. Below,
    // "a" is running, "b" is waiting and "c" was never queued, and all three files have to go.
    for (Node *node : {a, b, c}) {
        QFile file(node->filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    view.queue->addNodeToDownloadQueue(a);
    view.queue->addNodeToDownloadQueue(b);

    view.queue->emptyGroupCache();
    QVERIFY(view.queue->isEmpty());
    QCOMPARE(view.downloading(), QStringList());
    for (Node *node : {a, b, c})
        QVERIFY2(!QFile::exists(node->filePath()), qPrintable(node->itemName()));
}

void TestDownloadQueue::logErrorsOnly_data()
{
    QTest::addColumn<bool>("errorsOnly");
    QTest::newRow("everything") << false;
    QTest::newRow("errors only") << true;
}

void TestDownloadQueue::logErrorsOnly()
{
    QFETCH(bool, errorsOnly);

    TestView view;
    // Changed after the queue was made, so the queue has to consult the preference when it logs.
    view.preferences.errorsOnly = errorsOnly;
    Node *good = view.addNode("good");
    Node *bad = view.addNode("bad");
    view.queue->refreshAllNodeData();
    // "good" is the head and must end first; its end starts "bad", which can then fail as a
    // running download.
    TestView::finish(good);
    TestView::failConnection(bad);

    QStringList logged;
    for (const QString &event : view.events) {
        if (event.startsWith("log ") || event.startsWith("error "))
            logged.append(event);
    }
    QStringList expected;
    if (!errorsOnly)
        expected.append("log Download of \"good\" Successful");
    // Expected in both rows, since the preference holds back successes and never failures.
    expected.append("error Download of \"bad\" Failed: Connection refused x");
    QCOMPARE(logged, expected);
    QVERIFY(view.queue->isEmpty());
}

void TestDownloadQueue::selectionDecidesWhatIsRefreshed()
{
    TestView view;
    Node *shown = view.addNode("shown");
    Node *other = view.addNode("other");
    Node *failing = view.addNode("failing");
    // Set before the refresh, so that queuing and starting "shown" already cause display
    // refreshes.
    view.selected = shown;

    view.queue->refreshAllNodeData();
    QVERIFY(view.events.contains("interface"));

    view.events.clear();
    TestView::finish(shown);
    QVERIFY(view.events.contains("show shown"));
    QVERIFY(view.events.contains("interface"));

    view.events.clear();
    // Its end starts "failing", so the events checked below cover a success, a start and a failure
    // of nodes that are not on show.
    TestView::finish(other);
    TestView::failConnection(failing);
    QVERIFY(!view.events.contains("interface"));
    QVERIFY(!view.events.join("\n").contains("show "));
    // The square root sign serves as the short status of a loaded node.
    QVERIFY(view.events.contains("row other \u221a"));
    QVERIFY(view.events.contains("row failing Err"));

    // A schedule change refreshes only the node on show.
    view.events.clear();
    // No event at all, not even a row: a row shows the name and status, and neither depends on the
    // schedule.
    other->setAutoUpdates(true);
    QCOMPARE(view.events, QStringList());
    shown->setAutoUpdateRate(3);
    QCOMPARE(view.events, QStringList{"interface"});
}

void TestDownloadQueue::failedStartsReenterTheQueue()
{
    TestView view;
    Node *head = view.addNode("head");
    Node *bad1 = view.addNode("bad1", true);
    Node *bad2 = view.addNode("bad2", true);
    view.addNode("good");
    // "head" connects and holds up the rest, so the two nodes that cannot connect are not tried
    // until it ends.
    view.queue->refreshAllNodeData();
    QCOMPARE(view.queued(), (QStringList{"head", "bad1", "bad2", "good"}));

    view.events.clear();
    // One call sets off the whole chain: the head leaves, "bad1" starts and fails, which starts
    // "bad2", which fails and starts "good". The queue must keep its list consistent while these
    // calls are nested.
    TestView::finish(head);
    // Each failed start took itself off and started the node after it, inside
    // the call that started it.
    QCOMPARE(view.queued(), QStringList{"good"});
    QCOMPARE(view.downloading(), QStringList{"good"});
    QCOMPARE(bad1->itemStatus(), QStringLiteral("Err"));
    QCOMPARE(bad2->itemStatus(), QStringLiteral("Err"));

    QStringList logged;
    for (const QString &event : view.events) {
        if (event.startsWith("log ") || event.startsWith("error "))
            logged.append(event);
    }
    // The innermost failure is logged first, the success of the head last.
    QCOMPARE(logged, (QStringList{"error Unable to allocate enough memory to download data for \"bad2\"",
                                  "error Unable to allocate enough memory to download data for \"bad1\"",
                                  "log Download of \"head\" Successful"}));
}

void TestDownloadQueue::statusChangeSeesTheNodeQueued()
{
    TestView view;
    Node *head = view.addNode("head");
    Node *shown = view.addNode("shown");
    view.queue->addNodeToDownloadQueue(head);
    // Selected after "head" was added, so the first refresh seen by the hook is the one for
    // "shown".
    view.selected = shown;

    // The display asks about the node on show, and applies the missing-data rule,
    // from within the status change that queuing it causes.
    QList<bool> seenQueued;
    // fetchMissingData() would itself queue a node that is missing and not yet queued. It finds
    // "shown" in the queue already, so it adds no second entry; were the status changed before the
    // node was entered, the node could be queued twice.
    view.onInterfaceUpdate = [&] {
        seenQueued.append(view.queue->nodeIsInDownloadQueue(shown));
        view.queue->fetchMissingData(shown);
    };
    view.queue->addNodeToDownloadQueue(shown);
    // Exactly one refresh: the node waits behind "head", so it gets its queued status and no
    // start.
    QCOMPARE(seenQueued, QList<bool>{true});
    QCOMPARE(view.queued(), (QStringList{"head", "shown"}));
    QCOMPARE(view.downloading(), QStringList{"head"});
}

void TestDownloadQueue::failureOnShowIsSeenUnqueued_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("start fails") << "start";
    QTest::newRow("connection fails") << "connection";
    // The finished body is checked, and found short, after it arrived.
    QTest::newRow("body too short") << "short body";
}

// The node on show shows its failed status while it is still queued; the last
// display refresh must come once it is off the queue, so that its buttons and
// picture no longer wait for a download.
void TestDownloadQueue::failureOnShowIsSeenUnqueued()
{
    QFETCH(QString, failure);
    TestView view;
    // Only the "start" row uses a node that cannot connect. It fails inside
    // addNodeToDownloadQueue(), so that row needs no further step.
    Node *shown = view.addNode("shown", failure == "start");
    view.selected = shown;
    QList<bool> seenQueued;
    view.onInterfaceUpdate = [&] { seenQueued.append(view.queue->nodeIsInDownloadQueue(shown)); };

    view.queue->addNodeToDownloadQueue(shown);
    if (failure == "connection") {
        TestView::failConnection(shown);
    } else if (failure == "short body") {
        HttpResponse response;
        response.statusCode = 200;
        response.reasonPhrase = QStringLiteral("OK");
        // Ten bytes are announced and four delivered. There is no wait after the last handler, as
        // there is in finish(): the failure must be complete when that handler returns.
        response.expectedContentLength = 10;
        shown->connectionDidReceiveResponse(response);
        shown->connectionDidReceiveData(QByteArray("data"));
        shown->connectionDidFinishLoading();
    }

    QCOMPARE(shown->itemStatus(), QStringLiteral("Err"));
    // Checked first because last() may not be called on an empty list.
    QVERIFY(!seenQueued.isEmpty());
    // Earlier refreshes may well have seen the node queued; the final one decides what stays on
    // display.
    QCOMPARE(seenQueued.last(), false);
    QVERIFY(view.queued().isEmpty());
}

void TestDownloadQueue::missingData_data()
{
    QTest::addColumn<bool>("fetchMissing");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("downloading");

    // Both preferences have to be on for a missing file to be fetched.
    QTest::newRow("on, online") << true << true << true;
    QTest::newRow("off, online") << false << true << false;
    QTest::newRow("on, offline") << true << false << false;
}

void TestDownloadQueue::missingData()
{
    QFETCH(bool, fetchMissing);
    QFETCH(bool, online);
    QFETCH(bool, downloading);

    TestView view;
    view.preferences.missingData = fetchMissing;
    view.preferences.online = online;
    Node *head = view.addNode("head");
    Node *shown = view.addNode("shown");
    // Occupies the head, so that "shown" can only wait and its place in the queue is not disturbed
    // by a start.
    view.queue->addNodeToDownloadQueue(head);

    QCOMPARE(view.queue->fetchMissingData(shown), downloading);
    // Asking again gives the same answer and adds nothing: the count stays at 2 when the node was
    // queued and at 1 when it was not.
    QCOMPARE(view.queue->fetchMissingData(shown), downloading);
    QCOMPARE(view.queue->count(), downloading ? 2 : 1);
    QCOMPARE(view.queue->nodeIsInDownloadQueue(shown), downloading);

    // A node already waiting shows as downloading whatever the preferences say.
    view.preferences.missingData = false;
    view.preferences.online = false;
    QVERIFY(view.queue->fetchMissingData(head));
    QCOMPARE(view.queue->count(), downloading ? 2 : 1);
}

void TestDownloadQueue::scheduledAndStartupCommandsPickTheirNodes()
{
    TimeZoneScope zone("UTC");
    TestView view;
    view.services.clock().setNow(QDateTime(QDate(2009, 1, 5), QTime(15, 4), Qt::UTC));
    Settings &settings = view.services.settings();
    // The keys end in the node's destination file name. They have to be stored before the nodes
    // are made, because a node reads its schedule when it is constructed.
    settings.setInteger(QStringLiteral("autoUpdateNodea.dat"), 1);
    settings.setInteger(QStringLiteral("autoUpdateNodec.dat"), 1);
    settings.setInteger(QStringLiteral("downloadAtStartupNodeb.dat"), 1);
    settings.setInteger(QStringLiteral("downloadAtStartupNodec.dat"), 1);
    for (const char *name : {"a", "b", "c"})
        view.addNode(name);

    // Nothing is due five minutes after the nodes were made ...
    view.services.clock().advanceSeconds(4 * 60);
    // With no rate stored a node is due five minutes after its last update, which for a new node
    // is the time it was made. Four minutes have passed here and six at the next call.
    view.queue->runScheduledUpdates();
    QVERIFY(view.queue->isEmpty());
    // ... and the nodes with a schedule are, once it has passed.
    view.services.clock().advanceSeconds(2 * 60);
    view.queue->runScheduledUpdates();
    // "b" is left out, since it has a startup download but no schedule.
    QCOMPARE(view.queued(), (QStringList{"a", "c"}));

    view.queue->cancelAllDownloads();
    // Picks by the startup setting alone. "c" has both settings and turns up in both lists.
    view.queue->runStartupDownloads();
    QCOMPARE(view.queued(), (QStringList{"b", "c"}));
    QCOMPARE(view.downloading(), QStringList{"b"});
}

void TestDownloadQueue::emptiedWhenTheLastNodeLeaves_data()
{
    QTest::addColumn<QString>("how"); // how the two queued nodes leave
    QTest::addColumn<int>("emptied");
    // The number is how often `emptied` is sent for the two nodes together.
    QTest::newRow("both load") << "load" << 1;
    QTest::newRow("both fail") << "fail" << 1;
    QTest::newRow("both cancelled") << "cancel" << 1;
    // Each start fails before the next node is queued: the queue empties twice.
    QTest::newRow("both fail to start") << "invalid" << 2;
}

// The queue says once that it has emptied, when its last node leaves, and
// not while a node still waits; forgetting its nodes at teardown says nothing.
void TestDownloadQueue::emptiedWhenTheLastNodeLeaves()
{
    QFETCH(QString, how);
    QFETCH(int, emptied);
    TestView view;
    Node *first = view.addNode("first", how == "invalid");
    Node *second = view.addNode("second", how == "invalid");
    // With valid nodes this queues both and starts the first. With invalid ones each start fails
    // inside the call: "first" enters and leaves, then "second" does, and the queue is empty after
    // each.
    view.queue->refreshAllNodeData();
    if (how == "invalid") {
        // Each start failed from within the refresh: the queue emptied there.
        QVERIFY(view.queue->isEmpty());
    } else {
        QCOMPARE(view.queued(), (QStringList{"first", "second"}));
        QCOMPARE(view.emptiedCount, 0);
        // Queue order matters, since only the head has a download to finish or fail; ending
        // "first" is what starts "second". In the cancel row the second pass meets an empty queue,
        // which must not announce itself again.
        for (Node *node : {first, second}) {
            if (how == "load")
                TestView::finish(node);
            else if (how == "fail")
                TestView::failConnection(node);
            else
                view.queue->cancelAllDownloads();
            // One node is still waiting here, so the signal would be too early. Cancelling is left
            // out because its first call already removes both.
            if (node == first && how != "cancel")
                QCOMPARE(view.emptiedCount, 0);
        }
    }
    QCOMPARE(view.emptiedCount, emptied);
    QCOMPARE(view.queueSizeWhenEmptied, 0);

    view.emptiedCount = 0;
    view.queue->addNodeToDownloadQueue(first);
    // Drops the waiting or running node without a signal, unlike a cancel. In the invalid row the
    // node had already left by itself and sent the one signal counted.
    view.queue->clear();
    // A start that failed emptied the queue by itself; teardown says nothing.
    QCOMPARE(view.emptiedCount, how == "invalid" ? 1 : 0);
}

void TestDownloadQueue::realDownloadsRunOneAtATime()
{
    TestView view;
    const QByteArray body(1000, 'x');
    for (const char *name : {"one", "two", "three"}) {
        // The body comes in two halves with a pause between them, which keeps each download open
        // long enough for a second one running beside it to be noticed.
        view.server.route(QStringLiteral("/") + name, ScriptedHttpServer::Script()
                                                          .head(200, {{"Content-Length", "1000"}})
                                                          .send(body.left(500))
                                                          .pause(30)
                                                          .send(body.mid(500))
                                                          .close());
    }
    // Takes the place of the route set for "/two" in the loop, so the middle download fails and
    // the queue has to carry on past it.
    view.server.route("/two", ScriptedHttpServer::Script::status(404, "not here"));
    std::vector<Node *> made;
    for (const char *name : {"one", "two", "three"}) {
        // Built by hand, because addNode() would point each node at the stalling route; here the
        // source file name selects a route of its own.
        QVariantMap definition{{"NodeName", name},
                               {"URL", view.server.url("/").toString()},
                               {"SourceFileName", name},
                               {"DestFileName", QString::fromLatin1(name) + ".dat"},
                               {"FileType", 1}};
        made.push_back(
            view.watched(std::make_unique<Node>(*view.services, definition, view.folder.dataFolder(), false)));
    }

    int mostAtOnce = 0;
    view.onInterfaceUpdate = nullptr;
    view.queue->refreshAllNodeData();
    // The macro evaluates its condition again at each poll. The comma expression uses that to
    // update the highest number of simultaneous downloads, then yields isEmpty() as the value that
    // ends the wait.
    QTRY_VERIFY_WITH_TIMEOUT(
        (mostAtOnce = std::max<int>(mostAtOnce, int(view.downloading().size())), view.queue->isEmpty()), 10000);
    QCOMPARE(mostAtOnce, 1);
    QCOMPARE(view.emptiedCount, 1);

    QStringList paths;
    for (const ScriptedHttpServer::Request &request : view.server.requests())
        paths.append(QString::fromLatin1(request.path));
    // The server's own record shows that each file was asked for once and in queue order.
    QCOMPARE(paths, (QStringList{"/one", "/two", "/three"}));
    QVERIFY(QFile::exists(made[0]->filePath()));
    // The body of an error reply must not be saved as the node's data.
    QVERIFY(!QFile::exists(made[1]->filePath()));
    QVERIFY(QFile::exists(made[2]->filePath()));

    QStringList logged;
    for (const QString &event : view.events) {
        if (event.startsWith("log ") || event.startsWith("error "))
            logged.append(event);
    }
    // Ends the test if a line is missing, before the entries are accessed by index.
    QCOMPARE(logged.size(), 3);
    QCOMPARE(logged[0], QStringLiteral("log Download of \"one\" Successful"));
    // Compared by its beginning only, because the rest of the line is not of interest here.
    QVERIFY2(logged[1].startsWith("error Download of \"two\" Failed: HTTP status 404"), qPrintable(logged[1]));
    QCOMPARE(logged[2], QStringLiteral("log Download of \"three\" Successful"));
}

// No widget is needed, so a core application is enough. An event loop still is, as network replies
// and the worker's results arrive through it.
QTEST_GUILESS_MAIN(TestDownloadQueue)
#include "test_downloadqueue.moc"
