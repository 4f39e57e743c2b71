// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/downloadqueue.h"

#include "nodes/node.h"
#include "platform/services.h"
#include "support/activitylogsink.h"

DownloadQueue::QueuedStatus DownloadQueue::groupQueuedStatus()
{
    return QueuedStatus();
}

DownloadQueue::QueuedStatus DownloadQueue::bulletinQueuedStatus()
{
    QueuedStatus status;
    status.longStatus = tr("Queued...");
    return status;
}

DownloadQueue::DownloadQueue(const Services &services, QueuedStatus queuedStatus,
                             std::function<QList<Node *>()> viewNodes, std::function<Node *()> selectedNode,
                             ActivityLogSink *log, QObject *parent)
    : QObject(parent), _queuedStatus(std::move(queuedStatus)), _viewNodes(std::move(viewNodes)),
      _selectedNode(std::move(selectedNode)), _services(services), _log(log)
{
}

DownloadQueue::~DownloadQueue() = default;

Node *DownloadQueue::selectedNode() const
{
    return _selectedNode ? _selectedNode() : nullptr;
}

void DownloadQueue::watchNode(Node *node)
{
    connect(node, &Node::messageChanged, this, &DownloadQueue::nodeHasMessage, Qt::DirectConnection);
    connect(node, &Node::fileLoaded, this, &DownloadQueue::nodeFileDidLoad, Qt::DirectConnection);
    connect(node, &Node::downloadFailed, this, &DownloadQueue::nodeDidFailWithError, Qt::DirectConnection);
    connect(node, &Node::updateSettingsChanged, this, &DownloadQueue::nodeDidChangeUpdateSettings,
            Qt::DirectConnection);
}

void DownloadQueue::addNodeToDownloadQueue(Node *node)
{
    if (!node || nodeIsInDownloadQueue(node))
        return;
    // Queued before the status changes, so that the refresh the change triggers
    // already sees the node as waiting.
    _queue.append(node);
    node->setStatusMessage(_queuedStatus.shortStatus, _queuedStatus.longStatus);
    checkDownloadQueue();
}

bool DownloadQueue::nodeIsInDownloadQueue(const Node *node) const
{
    return node && _queue.contains(node);
}

void DownloadQueue::removeNodeFromDownloadQueue(Node *node)
{
    if (_queue.removeOne(node) && _queue.isEmpty())
        Q_EMIT emptied();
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
    for (Node *node : _viewNodes()) {
        if (node->checkAutoUpdate())
            addNodeToDownloadQueue(node);
    }
}

void DownloadQueue::runStartupDownloads()
{
    for (Node *node : _viewNodes()) {
        if (node->downloadsAtStartup())
            addNodeToDownloadQueue(node);
    }
}

void DownloadQueue::refreshAllNodeData()
{
    refreshNodes(_viewNodes());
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
    for (Node *node : _viewNodes()) {
        if (nodeIsInDownloadQueue(node))
            cancelAndRemove(node);
    }
}

void DownloadQueue::emptyGroupCache()
{
    for (Node *node : _viewNodes()) {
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
    const Preferences &preferences = _services.preferences();
    if (preferences.downloadMissingData() && preferences.isOnline()) {
        addNodeToDownloadQueue(node);
        return true;
    }
    return false;
}

void DownloadQueue::nodeHasMessage(Node *node)
{
    Q_EMIT nodeChanged(node);
    if (node == selectedNode())
        Q_EMIT selectedNodeChanged();
}

void DownloadQueue::nodeFileDidLoad(Node *node)
{
    removeNodeFromDownloadQueue(node);
    checkDownloadQueue();
    if (_log && !_services.preferences().logErrorsOnly())
        _log->addMessageToLog(QStringLiteral("Download of \"%1\" Successful").arg(node->itemName()));
    if (node == selectedNode())
        Q_EMIT selectedNodeLoaded(node);
}

void DownloadQueue::nodeDidFailWithError(Node *node, const QString &message)
{
    removeNodeFromDownloadQueue(node);
    checkDownloadQueue();
    if (_log)
        _log->addErrorToLog(message);
    // The node showed its failed status while it was still queued; the view on
    // show catches up now that it has ended without a file.
    if (node == selectedNode())
        Q_EMIT selectedNodeChanged();
}

void DownloadQueue::nodeDidChangeUpdateSettings(Node *node)
{
    if (node == selectedNode())
        Q_EMIT selectedNodeChanged();
}
