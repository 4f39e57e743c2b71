// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feedset.h"

#include "nodes/definitionreader.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "support/activitylogsink.h"

using namespace Feeds;

namespace {

// A node is a feed by its file name.
std::optional<Feed> feedOf(const Node *node)
{
    return feedForFileName(node->fileName());
}

} // namespace

FeedSet::FeedSet(Services &services, ActivityLogSink *log, QObject *parent)
    : QObject(parent), _services(services), _log(log), _reader([this](const QString &message) {
          if (_log)
              _log->addErrorToLog(message);
      })
{
    _queue = std::make_unique<DownloadQueue>(
        services, DownloadQueue::bulletinQueuedStatus(), [this] { return nodes(); }, nullptr, log);
}

FeedSet::~FeedSet()
{
    _queue->clear();
}

bool FeedSet::load(const QString &definitionPath, const QString &dataFolderPath)
{
    const std::optional<QList<QVariantMap>> definitions = readBulletinDefinition(definitionPath);
    if (!definitions)
        return false;
    for (const QVariantMap &definition : *definitions) {
        _nodes.push_back(std::make_unique<Node>(_services, definition, dataFolderPath, false));
        Node *node = _nodes.back().get();
        _queue->watchNode(node);
        connect(node, &Node::fileLoaded, this, &FeedSet::nodeLoaded);
        connect(node, &Node::downloadFailed, this, &FeedSet::nodeFailed);
    }
    return true;
}

void FeedSet::readStoredCopies()
{
    for (const std::unique_ptr<Node> &node : _nodes) {
        const std::optional<Feed> feed = feedOf(node.get());
        if (feed && !_loaded[size_t(*feed)])
            _reader.readFile(*feed, node->filePath());
    }
    Q_EMIT conditionsChanged();
}

void FeedSet::cleanup()
{
    _queue->clear();
    for (const std::unique_ptr<Node> &node : _nodes)
        node->cleanup();
}

QList<Node *> FeedSet::nodes() const
{
    QList<Node *> list;
    for (const std::unique_ptr<Node> &node : _nodes)
        list.append(node.get());
    return list;
}

void FeedSet::nodeLoaded(Node *node)
{
    const std::optional<Feed> feed = feedOf(node);
    if (!feed)
        return;
    _loaded[size_t(*feed)] = true;
    _reader.noteDownloaded(*feed);
    _reader.readFile(*feed, node->filePath());
    Q_EMIT conditionsChanged();
}

void FeedSet::nodeFailed(Node *node, const QString &message)
{
    const std::optional<Feed> feed = feedOf(node);
    if (!feed)
        return;
    _reader.noteDownloadFailed(*feed, message);
    Q_EMIT conditionsChanged();
}
