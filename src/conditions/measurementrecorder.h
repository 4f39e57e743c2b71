// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feedcatalog.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class Node;
class Services;

namespace Measurements {

class MeasurementRecord;

// Lives on the recorder's worker thread and owns the writing connection.
class RecordWriter : public QObject
{
    Q_OBJECT

public:
    explicit RecordWriter(const QString &path);
    ~RecordWriter() override;

    // Opens the record (or sets a damaged one aside and begins anew).
    void open();
    // Reads the feed's file and writes what it measured in one transaction.
    void writeFeedFile(int feed, const QString &filePath);
    void removeOlderThan(qint64 time);
    void clear();

Q_SIGNALS:
    // A transaction was committed.
    void written();
    // Said once for each thing gone wrong (a damaged record set aside, or no
    // record to be had).
    void problem(const QString &message);

private:
    bool ensureOpen();

    QString _path;
    std::unique_ptr<MeasurementRecord> _record;
    bool _unavailableTold = false;
};

// Keeps the record as the feeds arrive: every feed file a node writes is
// read and written on a worker thread, one transaction per update; readings
// older than the kept number of days go once a day. The program works on
// without a record: its problems only reach the log.
class MeasurementRecorder : public QObject
{
    Q_OBJECT

public:
    // `services` (its settings and clock) must outlive the recorder.
    explicit MeasurementRecorder(Services &services, const QString &path, QObject *parent = nullptr);
    // Waits for the writes under way.
    ~MeasurementRecorder() override;

    QString path() const { return _path; }
    // Each feed file these nodes write goes into the record.
    void watchNodes(const QList<Node *> &nodes);
    void recordFeedFile(Feeds::Feed feed, const QString &filePath);
    // Removes the readings older than the kept days, now.
    void prune();
    // Preferences > "Clear the record…".
    void clearRecord();
    // Waits until every write asked for so far has been done (tests, and
    // the command line).
    void waitForWrites();

Q_SIGNALS:
    void recordChanged();
    void problem(const QString &message);

private:
    void pruneWhenDue();

    Services &_services;
    QString _path;
    QThread _thread;
    // Made here, moved to the thread, deleted there when it ends.
    RecordWriter *_writer;
    QTimer _pruneTimer;
    std::optional<QDateTime> _lastPrune;
};

// Writes the stored copy of every feed in `dataFolder` into the record at
// `recordPath`, here and now (`corvalet now --fetch`). `log` hears of problems.
bool recordStoredCopies(const QString &recordPath, const QString &dataFolder,
                        const std::function<void(const QString &)> &log);

} // namespace Measurements
