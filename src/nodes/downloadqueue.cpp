#include "nodes/downloadqueue.h"

#include "nodes/node.h"
#include "platform/preferences.h"
#include "support/activitylogsink.h"

DownloadQueue::ViewHooks DownloadQueue::groupViewHooks()
{
    return ViewHooks();
}

DownloadQueue::ViewHooks DownloadQueue::alertsViewHooks()
{
    ViewHooks hooks;
    hooks.queuedLongStatus = QStringLiteral("Queued...");
    return hooks;
}

DownloadQueue::DownloadQueue(ViewHooks hooks, ActivityLogSink *log) : _hooks(std::move(hooks)), _log(log)
{
}

DownloadQueue::~DownloadQueue() = default;

QList<Node *> DownloadQueue::viewNodes() const
{
    return _hooks.nodes ? _hooks.nodes() : QList<Node *>();
}

Node *DownloadQueue::selectedNode() const
{
    return _hooks.selectedNode ? _hooks.selectedNode() : nullptr;
}

void DownloadQueue::addNodeToDownloadQueue(Node *node)
{
    if (!node || nodeIsInDownloadQueue(node))
        return;
    // Queued before the status changes, so that the refresh the change triggers
    // already sees the node as waiting.
    _queue.append(node);
    node->setStatusMessage(_hooks.queuedShortStatus, _hooks.queuedLongStatus);
    checkDownloadQueue();
}

bool DownloadQueue::nodeIsInDownloadQueue(const Node *node) const
{
    return node && _queue.contains(node);
}

void DownloadQueue::removeNodeFromDownloadQueue(Node *node)
{
    _queue.removeOne(node);
}

void DownloadQueue::checkDownloadQueue()
{
    if (_queue.isEmpty())
        return;
    Node *head = _queue.first();
    if (head->isDownloading())
        return;
    // A start that fails comes back through nodeDidFailWithError, which takes
    // the head off and checks again before this call returns; nothing here may
    // look at the queue afterwards.
    head->beginDownloadingData();
}

void DownloadQueue::runScheduledUpdates()
{
    for (Node *node : viewNodes()) {
        if (node->checkAutoUpdate())
            addNodeToDownloadQueue(node);
    }
}

void DownloadQueue::runStartupDownloads()
{
    for (Node *node : viewNodes()) {
        if (node->downloadsAtStartup())
            addNodeToDownloadQueue(node);
    }
}

void DownloadQueue::refreshAllNodeData()
{
    refreshNodes(viewNodes());
}

void DownloadQueue::refreshSelectedNodeData()
{
    if (Node *node = selectedNode())
        addNodeToDownloadQueue(node);
}

void DownloadQueue::refreshNodes(const QList<Node *> &nodes)
{
    for (Node *node : nodes)
        addNodeToDownloadQueue(node);
}

void DownloadQueue::cancelAndRemove(Node *node)
{
    // Off the queue before the cancel, whose status change refreshes the view:
    // the refresh must see the node as no longer queued (its cancel button
    // disabled), and a start from within it must not pick the cancelled node
    // up again as an idle head.
    removeNodeFromDownloadQueue(node);
    node->cancelDownloading();
}

void DownloadQueue::cancelSelectedNodeDownload()
{
    Node *node = selectedNode();
    if (node && nodeIsInDownloadQueue(node))
        cancelAndRemove(node);
    checkDownloadQueue();
}

void DownloadQueue::cancelAllDownloads()
{
    for (Node *node : viewNodes()) {
        if (nodeIsInDownloadQueue(node))
            cancelAndRemove(node);
    }
}

void DownloadQueue::emptyGroupCache()
{
    for (Node *node : viewNodes()) {
        if (nodeIsInDownloadQueue(node))
            cancelAndRemove(node);
        node->emptyCache();
    }
}

void DownloadQueue::clear()
{
    _queue.clear();
}

bool DownloadQueue::fetchMissingData(Node *node)
{
    if (!node)
        return false;
    if (nodeIsInDownloadQueue(node))
        return true;
    const Preferences *preferences = Preferences::current();
    if (preferences->downloadMissingData() && preferences->isOnline()) {
        addNodeToDownloadQueue(node);
        return true;
    }
    return false;
}

void DownloadQueue::nodeHasMessage(Node *node)
{
    if (_hooks.redrawNode)
        _hooks.redrawNode(node);
    if (node == selectedNode() && _hooks.updateInterfaceForSelection)
        _hooks.updateInterfaceForSelection();
}

void DownloadQueue::nodeFileDidLoad(Node *node)
{
    removeNodeFromDownloadQueue(node);
    checkDownloadQueue();
    if (_log && !Preferences::current()->logErrorsOnly())
        _log->addMessageToLog(QStringLiteral("Download of \"%1\" Successful").arg(node->itemName()));
    if (node == selectedNode() && _hooks.showSelectedNode)
        _hooks.showSelectedNode(node);
}

void DownloadQueue::nodeDidFailWithError(Node *node, const QString &message)
{
    removeNodeFromDownloadQueue(node);
    checkDownloadQueue();
    if (_log)
        _log->addErrorToLog(message);
    // The node showed its failed status while it was still queued; the view on
    // show catches up now that it has ended without a file.
    if (node == selectedNode() && _hooks.updateInterfaceForSelection)
        _hooks.updateInterfaceForSelection();
}

void DownloadQueue::nodeDidChangeUpdateSettings(Node *node)
{
    if (node == selectedNode() && _hooks.updateInterfaceForSelection)
        _hooks.updateInterfaceForSelection();
}
