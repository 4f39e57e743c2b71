#pragma once

#include "nodes/nodedelegate.h"

#include <QList>
#include <QString>

#include <functional>

class ActivityLogSink;
class Node;

// The download queue of one downloading view, and the view's node callbacks.
//
// One node of the view downloads at a time; the others wait in the order in
// which they were asked for. The head of the queue is the node that is
// downloading or is to start next. The queue refers to nodes without owning
// them: they belong to the view (through its domains, or its node list).
//
// The queue is the delegate of the view's nodes (hand it to each Node as its
// NodeDelegate). What differs between views comes in through ViewHooks.
//
// Everything runs on the main thread and re-enters synchronously: a node's
// status change calls back into nodeHasMessage, a start that fails calls back
// into nodeDidFailWithError from within checkDownloadQueue. Every operation
// leaves the queue consistent before it calls a node, and none walks the queue
// while it calls one.
class DownloadQueue : public NodeDelegate
{
public:
    struct ViewHooks
    {
        // Texts a node shows while it waits in this view's queue.
        QString queuedShortStatus = QStringLiteral("-");
        QString queuedLongStatus = QStringLiteral("-");
        // Every node of the view in list order. Required.
        std::function<QList<Node *>()> nodes;
        // The node on show, or nullptr. Optional (no selection).
        std::function<Node *()> selectedNode;
        // Redraws the node's row, selected or not. Optional.
        std::function<void(Node *)> redrawNode;
        // Loads the selected node again after its file arrived. Optional.
        std::function<void(Node *)> showSelectedNode;
        // Brings fields and buttons up to date for the selection. Optional.
        std::function<void()> updateInterfaceForSelection;
    };

    // The queued texts of an image group and of the bulletin view.
    static ViewHooks groupViewHooks();
    static ViewHooks alertsViewHooks();

    // `log` is not owned and may be null (nothing is logged).
    DownloadQueue(ViewHooks hooks, ActivityLogSink *log);
    ~DownloadQueue() override;

    DownloadQueue(const DownloadQueue &) = delete;
    DownloadQueue &operator=(const DownloadQueue &) = delete;

    void setLog(ActivityLogSink *log) { _log = log; }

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
    // Forgets every queued node without calling any (teardown).
    void clear();

    // The display rule for a node on show that has no file: answers whether the
    // view shows it as downloading (queued already, or queued now because
    // missing data is fetched while online) rather than as without data.
    bool fetchMissingData(Node *node);

    QList<Node *> queuedNodes() const { return _queue; }
    qsizetype count() const { return _queue.size(); }
    bool isEmpty() const { return _queue.isEmpty(); }

    // NodeDelegate
    void nodeHasMessage(Node *node) override;
    void nodeFileDidLoad(Node *node) override;
    void nodeDidFailWithError(Node *node, const QString &message) override;
    void nodeDidChangeUpdateSettings(Node *node) override;

private:
    QList<Node *> viewNodes() const;
    Node *selectedNode() const;
    void cancelAndRemove(Node *node);

    ViewHooks _hooks;
    ActivityLogSink *_log;
    QList<Node *> _queue;
};
