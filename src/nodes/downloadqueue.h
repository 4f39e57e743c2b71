// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class ActivityLogSink;
class Node;
class Services;

// The download queue of one downloading view.
//
// One node of the view downloads at a time; the others wait in the order in
// which they were asked for. The head of the queue is the node that is
// downloading or is to start next. The queue refers to nodes without owning
// them: they belong to the view (through its domains, or its node list).
//
// The queue handles the signals of every node it watches (watchNode) and
// tells its view what to redraw through its own signals. It still has two
// questions for the view: its nodes in list order and the node on show. They
// are asked at the moment of need, with an answer, so they come in as
// functions rather than as signals.
//
// Everything runs on the main thread and re-enters synchronously: a node's
// status change comes back into the queue, a start that fails comes back as a
// failure from within checkDownloadQueue. The connections are direct, so that
// this order holds whatever the receivers' threads. Every operation leaves the
// queue consistent before it calls a node, and none walks the queue while it
// calls one.
class DownloadQueue : public QObject
{
    Q_OBJECT

public:
    // Texts a node shows while it waits in the queue.
    struct QueuedStatus
    {
        QString shortStatus = QStringLiteral("-");
        QString longStatus = QStringLiteral("-");
    };
    // Those of an image group and of the bulletin view.
    static QueuedStatus groupQueuedStatus();
    static QueuedStatus bulletinQueuedStatus();

    // `viewNodes` answers every node of the view in list order (required);
    // `selectedNode` the node on show, or nullptr (may be empty: no selection).
    // `log` is not owned and may be null (nothing is logged). The queue follows
    // the preferences in force in `services`, which must outlive it.
    DownloadQueue(const Services &services, QueuedStatus queuedStatus, std::function<QList<Node *>()> viewNodes,
                  std::function<Node *()> selectedNode, ActivityLogSink *log, QObject *parent = nullptr);
    ~DownloadQueue() override;

    void setLog(ActivityLogSink *log) { _log = log; }

    // Connects the node's signals to the queue, directly.
    void watchNode(Node *node);

    // Appends the node unless it is already queued, shows the queued texts and
    // starts the head if it is idle.
    void addNodeToDownloadQueue(Node *node);
    bool nodeIsInDownloadQueue(const Node *node) const;
    // Takes the node off without starting another.
    void removeNodeFromDownloadQueue(Node *node);
    // Starts the head unless it is already downloading.
    void checkDownloadQueue();

    // Commands that fill the queue, walking the view's nodes in list order.
    void runScheduledUpdates();
    void runStartupDownloads();
    void refreshAllNodeData();
    void refreshSelectedNodeData();
    // Queues `nodes` in order (a domain's refresh).
    void refreshNodes(const QList<Node *> &nodes);

    // Commands that empty it.
    void cancelSelectedNodeDownload();
    void cancelAllDownloads();
    // Cancels and unqueues every queued node, and deletes every node's file;
    // each node then shows itself as never fetched.
    void emptyGroupCache();
    // Forgets every queued node without calling any (teardown); emits nothing.
    void clear();

    // The display rule for a node on show that has no file: answers whether the
    // view shows it as downloading (queued already, or queued now because
    // missing data is fetched while online) rather than as without data.
    bool fetchMissingData(Node *node);

    QList<Node *> queuedNodes() const { return _queue; }
    qsizetype count() const { return _queue.size(); }
    bool isEmpty() const { return _queue.isEmpty(); }

Q_SIGNALS:
    // A node's status texts changed: its row is to be redrawn.
    void nodeChanged(Node *node);
    // The node on show changed its status, its schedule or ended a download
    // without a file: the fields and buttons are to be brought up to date.
    void selectedNodeChanged();
    // The node on show has a new file, to be loaded again.
    void selectedNodeLoaded(Node *node);
    // The last node has left the queue. Emitted from within the call that
    // took it off, which may go on to log the end of its download.
    void emptied();

private:
    // The node's signals.
    void nodeHasMessage(Node *node);
    void nodeFileDidLoad(Node *node);
    void nodeDidFailWithError(Node *node, const QString &message);
    void nodeDidChangeUpdateSettings(Node *node);

    Node *selectedNode() const;
    void cancelAndRemove(Node *node);

    QueuedStatus _queuedStatus;
    std::function<QList<Node *>()> _viewNodes;
    std::function<Node *()> _selectedNode;
    const Services &_services;
    ActivityLogSink *_log;
    QList<Node *> _queue;
};
