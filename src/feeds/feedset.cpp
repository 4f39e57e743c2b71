// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feedset.h"

#include "feeds/feedkeys.h"
#include "nodes/definitionreader.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "nodes/nodeworkers.h"
#include "platform/clock.h"
#include "platform/filecontents.h"
#include "platform/services.h"
#include "support/activitylogsink.h"

using namespace Feeds;

namespace {

// Compared with a node's fileType() in load(). Only a feed node of this type gets a body check;
// for the others nodeLoaded() reads the written file itself.
constexpr int kJsonFileType = 2;

// A node is a feed by its file name.
std::optional<Feed> feedOf(const Node *node)
{
    // Empty for a node whose file name belongs to no feed; callers test that before they use the
    // value as an index into _loaded.
    return feedForFileName(node->fileName());
}

// A feed's body is of its kind when its own reader can read it; what the
// reader found goes back with the verdict, so the body is read once.
BodyKind::Check readerCheck(Feed feed)
{
    // The feed is captured by value because the check is kept by the node and called long after
    // readerCheck() has returned.
    return [feed](QByteArrayView body, const QDateTime &now) {
        FeedReading reading = readFeed(feed, body, now);
        BodyKind::Verdict verdict;
        if (!reading.values)
            verdict.problem = QStringLiteral("the feed could not be read: %1").arg(reading.problem);
        verdict.moreAfterDocument = reading.notes.moreAfterDocument;
        // The move comes after the lines that still read from the reading. It is stored even when
        // it holds no values, and nodeLoaded() gets it back by casting to exactly FeedReading, so
        // the type here and there must change together.
        verdict.values = std::move(reading);
        return verdict;
    };
}

} // namespace

// The two callbacks given to _reader capture this and use _log and _services, which are declared,
// and so initialized, before it. The log is tested at each call because it may be null.
FeedSet::FeedSet(Services &services, ActivityLogSink *log, QObject *parent)
    : QObject(parent), _services(services), _log(log), _reader(
                                                           [this](const QString &message) {
                                                               if (_log)
                                                                   _log->addErrorToLog(message);
                                                           },
                                                           [this] { return _services.clock().now(); })
{
    // No nodes exist yet. The queue gets a callback rather than a list, so a later call sees the
    // nodes that load() has added.
    _queue = std::make_unique<DownloadQueue>(
        services, DownloadQueue::bulletinQueuedStatus(), [this] { return nodes(); }, nullptr, log);
}

FeedSet::~FeedSet()
{
    // Empties the queue while every node still exists: the members are destroyed after this body,
    // the nodes first and then the queue.
    _queue->clear();
}

// Each definition becomes one node, checked, watched and connected before the next is made. A
// definition file that cannot be read adds no node.
bool FeedSet::load(const QString &definitionPath, const QString &dataFolderPath)
{
    const std::optional<QList<QVariantMap>> definitions = readBulletinDefinition(definitionPath);
    if (!definitions)
        return false;
    // Taken by value, so that the default limit can be inserted without touching the list that was
    // read.
    for (QVariantMap definition : *definitions) {
        if (!definition.contains(QStringLiteral("MaxBytes")))
            definition.insert(QStringLiteral("MaxBytes"), kDefaultMaximumBytes);
        _nodes.push_back(std::make_unique<Node>(_services, definition, dataFolderPath, false));
        Node *node = _nodes.back().get();
        // The first test asks whether a feed was recognized at all, not which one it is.
        if (const std::optional<Feed> feed = feedOf(node); feed && node->fileType() == kJsonFileType)
            node->setBodyCheck(readerCheck(*feed));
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
        // A feed downloaded in this run already has newer values than its stored copy, so it is
        // passed over.
        if (feed && !_loaded[size_t(*feed)])
            _reader.readFile(*feed, node->filePath(), node->maximumBodyBytes());
        else if (isCloudNode(node.get()) && cloudsAsked() && !_cloudsTried)
            readCloudFile(node.get());
    }
    Q_EMIT conditionsChanged();
}

void FeedSet::readStoredCopiesOnWorker()
{
    struct StoredCopy
    {
        Feed feed;
        QString path;
        qint64 maximumBytes;
    };
    // Gathers plain values on the calling thread, so that the worker's function touches neither
    // the nodes nor this set. The cloud file is not among them: it is read here at once.
    QList<StoredCopy> copies;
    for (const std::unique_ptr<Node> &node : _nodes) {
        const std::optional<Feed> feed = feedOf(node.get());
        if (feed && !_loaded[size_t(*feed)])
            copies.append({*feed, node->filePath(), node->maximumBodyBytes()});
        else if (isCloudNode(node.get()) && cloudsAsked() && !_cloudsTried)
            readCloudFile(node.get());
    }
    // One moment is taken before the work is handed over, so all copies are judged by the same
    // time and the worker needs no clock.
    const QDateTime now = _services.clock().now();
    NodeWorkers::instance().readOnBodyWorker<QList<FeedReading>>(
        this,
        [copies, now] {
            QList<FeedReading> readings;
            for (const StoredCopy &copy : copies) {
                // A copy that gives no reading is left out, and its feed then stays as it was.
                if (std::optional<FeedReading> reading = readStoredCopy(copy.feed, copy.path, copy.maximumBytes, now))
                    readings.append(std::move(*reading));
            }
            return readings;
        },
        [this](QList<FeedReading> readings) {
            for (const FeedReading &reading : std::as_const(readings)) {
                // Tested a second time because a download may have finished while the worker was
                // reading; without it the older stored copy would replace the new values.
                if (!_loaded[size_t(reading.feed)])
                    _reader.take(reading);
            }
            Q_EMIT conditionsChanged();
        });
}

void FeedSet::cleanup()
{
    _queue->clear();
    for (const std::unique_ptr<Node> &node : _nodes)
        node->cleanup();
}

void FeedSet::refreshDrawnSources()
{
    for (const std::unique_ptr<Node> &node : _nodes) {
        // Comparing an empty optional with a feed is false, so nodes that are no feed drop out
        // without a test of their own.
        const std::optional<Feeds::Feed> feed = Feeds::feedForFileName(node->fileName());
        if (feed == Feeds::Feed::Aurora || feed == Feeds::Feed::KpForecast)
            _queue->addNodeToDownloadQueue(node.get());
    }
}

// The pointers are borrowed: the set keeps ownership, and they are valid only as long as it lives.
// The order is that of the definitions.
QList<Node *> FeedSet::nodes() const
{
    QList<Node *> list;
    for (const std::unique_ptr<Node> &node : _nodes)
        list.append(node.get());
    return list;
}

// Read from the settings at each call and not remembered. setCloudsAsked() does not write this
// setting, so it must be stored separately, or nodeLoaded() will pass over the fetched cloud file.
bool FeedSet::cloudsAsked() const
{
    return FeedKeys::FetchCloudForecast.read(_services.settings());
}

bool FeedSet::isCloudNode(const Node *node)
{
    return node->fileName() == QLatin1String(Feeds::kCloudFileName);
}

void FeedSet::readCloudFile(const Node *node)
{
    // The size limit is the clouds' own, not the node's. When the file cannot be read, the clouds
    // held by the reader stay as they are.
    if (const std::optional<QByteArray> body = readFileContents(node->filePath(), Feeds::kMaximumCloudBytes))
        _reader.readClouds(*body);
}

void FeedSet::setCloudsAsked(bool asked)
{
    // Dropped in both cases. When turned on, the clouds stay unknown until a stored copy or the
    // fetch gives them.
    _reader.dropClouds();
    for (const std::unique_ptr<Node> &node : _nodes) {
        if (!isCloudNode(node.get()))
            continue;
        if (asked) {
            readCloudFile(node.get());
            _queue->addNodeToDownloadQueue(node.get());
        } else if (_queue->nodeIsInDownloadQueue(node.get())) {
            // Only a node still in the queue is taken out and cancelled; one that is not queued is
            // left alone.
            _queue->removeNodeFromDownloadQueue(node.get());
            node->cancelDownloading();
        }
    }
    Q_EMIT conditionsChanged();
}

void FeedSet::nodeLoaded(Node *node)
{
    if (isCloudNode(node)) {
        // Set even when the clouds are not asked for, so that a later reading of the stored copies
        // passes over the cloud file.
        _cloudsTried = true;
        if (cloudsAsked())
            readCloudFile(node);
        Q_EMIT conditionsChanged();
        return;
    }
    const std::optional<Feed> feed = feedOf(node);
    if (!feed)
        return;
    // Set before the values are taken and never reset, so neither reading of stored copies can
    // overwrite this feed again, even if its new body proves unreadable.
    _loaded[size_t(*feed)] = true;
    _reader.noteDownloaded(*feed);
    // Kept in a named variable because the pointer form of any_cast below points into it. That
    // form gives null when no FeedReading is held, as for a node without a body check, and the
    // file is read instead.
    const std::any checked = node->takeCheckedValues();
    if (const FeedReading *reading = std::any_cast<FeedReading>(&checked))
        _reader.take(*reading);
    else
        _reader.readFile(*feed, node->filePath(), node->maximumBodyBytes());
    Q_EMIT conditionsChanged();
}

void FeedSet::nodeFailed(Node *node, const QString &message)
{
    // Clouds that could not be renewed are unknown, not the old ones.
    if (isCloudNode(node)) {
        _cloudsTried = true;
        _reader.dropClouds();
        Q_EMIT conditionsChanged();
        return;
    }
    const std::optional<Feed> feed = feedOf(node);
    if (!feed)
        return;
    // _loaded is left alone, so a feed that has only failed can still be filled from its stored
    // copy.
    _reader.noteDownloadFailed(*feed, message);
    Q_EMIT conditionsChanged();
}
