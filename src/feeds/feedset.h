// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/conditions.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

#include <memory>
#include <vector>

class ActivityLogSink;
class DownloadQueue;
class Node;
class Services;

// The feeds' items without a view: their nodes and a queue of their own, as
// the other downloading views have, and the values read from their files.
// Each file is read when it has been written; a file that cannot be read, or
// a download that fails, keeps the last good values (see ConditionsReader).
class FeedSet : public QObject
{
    Q_OBJECT

public:
    // `services` must outlive the set; `log` is not owned and may be null.
    FeedSet(Services &services, ActivityLogSink *log, QObject *parent = nullptr);
    ~FeedSet() override;

    // Makes the nodes of the definition file; answers false (after the
    // console message) when it cannot be read.
    bool load(const QString &definitionPath, const QString &dataFolderPath);
    // The copies in the data folder of the feeds not loaded since the set
    // was made (all of them, before any download).
    void readStoredCopies();
    // The same, with the copies read on the body worker (the aurora grid and
    // a day of solar wind take tens of milliseconds); conditionsChanged is
    // emitted once they are in. A feed downloaded meanwhile keeps its own.
    void readStoredCopiesOnWorker();
    // Writes each node's last update (termination).
    void cleanup();
    // Fetches what the drawn items are drawn from: the aurora grid and the
    // Kp forecast.
    void refreshDrawnSources();
    // The cloud forecast turned on (fetched now) or off (dropped).
    void setCloudsAsked(bool asked);

    DownloadQueue *downloadQueue() const { return _queue.get(); }
    QList<Node *> nodes() const;
    const Feeds::Conditions &conditions() const { return _reader.conditions(); }

Q_SIGNALS:
    // A feed's values or status changed.
    void conditionsChanged();

private:
    bool cloudsAsked() const;
    static bool isCloudNode(const Node *node);
    void readCloudFile(const Node *node);
    void nodeLoaded(Node *node);
    void nodeFailed(Node *node, const QString &message);

    Services &_services;
    ActivityLogSink *_log;
    Feeds::ConditionsReader _reader;
    std::array<bool, Feeds::kFeedCount> _loaded{};
    // The cloud forecast was fetched or failed in this run: its stored copy
    // is not what counts any more.
    bool _cloudsTried = false;
    std::unique_ptr<DownloadQueue> _queue;
    // Last, so that the nodes go before the queue that watches them.
    std::vector<std::unique_ptr<Node>> _nodes;
};
