// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/measurementrecorder.h"

#include "conditions/conditionskeys.h"
#include "conditions/feedseries.h"
#include "conditions/measurementrecord.h"
#include "nodes/node.h"
#include "platform/clock.h"
#include "platform/filecontents.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

namespace Measurements {

namespace {

// Larger than any feed the record reads (the 1-minute solar wind is about
// 3 MB uncompressed).
constexpr qint64 kLargestFeedFile = 64 * 1024 * 1024;

// The measured readings of a feed's file, or why there are none.
std::variant<FeedReadings, QString> readingsOfFile(Feeds::Feed feed, const QString &filePath)
{
    QString why;
    const std::optional<QByteArray> body = readFileContents(filePath, kLargestFeedFile, &why);
    if (!body)
        return why;
    return readingsOfFeed(feed, *body);
}

} // namespace

RecordWriter::RecordWriter(const QString &path) : _path(path)
{
}

RecordWriter::~RecordWriter() = default;

bool RecordWriter::ensureOpen()
{
    if (_record && _record->isOpen())
        return true;
    _record = std::make_unique<MeasurementRecord>(_path);
    if (_record->openForWriting([this](const QString &message) { Q_EMIT problem(message); }))
        return true;
    if (!_unavailableTold) {
        _unavailableTold = true;
        Q_EMIT problem(QStringLiteral("No measurement record can be kept at %1: %2").arg(_path, _record->error()));
    }
    return false;
}

void RecordWriter::open()
{
    ensureOpen();
}

void RecordWriter::writeFeedFile(int feed, const QString &filePath)
{
    // A file the feed's reader refuses is told by that reader already.
    const auto readings = readingsOfFile(Feeds::Feed(feed), filePath);
    const FeedReadings *read = std::get_if<FeedReadings>(&readings);
    if (!read || read->isEmpty() || !ensureOpen())
        return;
    if (_record->write(*read))
        Q_EMIT written();
}

void RecordWriter::removeOlderThan(qint64 time)
{
    if (ensureOpen() && _record->removeOlderThan(time))
        Q_EMIT written();
}

void RecordWriter::clear()
{
    if (ensureOpen() && _record->clear())
        Q_EMIT written();
}

MeasurementRecorder::MeasurementRecorder(Services &services, const QString &path, QObject *parent)
    : QObject(parent), _services(services), _path(path), _writer(new RecordWriter(path))
{
    _thread.setObjectName(QStringLiteral("measurement record"));
    _writer->moveToThread(&_thread);
    connect(&_thread, &QThread::finished, _writer, &QObject::deleteLater);
    connect(_writer, &RecordWriter::written, this, &MeasurementRecorder::recordChanged, Qt::QueuedConnection);
    connect(_writer, &RecordWriter::problem, this, &MeasurementRecorder::problem, Qt::QueuedConnection);
    _thread.start(QThread::LowPriority);
    // Opened at once, so that a damaged record is set aside and told at
    // start-up rather than at the first download.
    QMetaObject::invokeMethod(_writer, [writer = _writer] { writer->open(); });
    // Checked every hour, so that a machine that slept still prunes once a day.
    _pruneTimer.setInterval(60 * 60 * 1000);
    connect(&_pruneTimer, &QTimer::timeout, this, &MeasurementRecorder::pruneWhenDue);
    _pruneTimer.start();
}

MeasurementRecorder::~MeasurementRecorder()
{
    // What was asked for is written before the thread's loop ends.
    waitForWrites();
    _thread.quit();
    _thread.wait();
}

void MeasurementRecorder::watchNodes(const QList<Node *> &nodes)
{
    for (Node *node : nodes) {
        connect(node, &Node::fileLoaded, this, [this](Node *loaded) {
            if (const std::optional<Feeds::Feed> feed = Feeds::feedForFileName(loaded->fileName()))
                recordFeedFile(*feed, loaded->filePath());
        });
    }
}

void MeasurementRecorder::recordFeedFile(Feeds::Feed feed, const QString &filePath)
{
    // The aurora grid alone is a megabyte, and not kept: not read at all.
    if (!feedIsRecorded(feed))
        return;
    pruneWhenDue();
    QMetaObject::invokeMethod(_writer,
                              [writer = _writer, feed, filePath] { writer->writeFeedFile(int(feed), filePath); });
}

void MeasurementRecorder::pruneWhenDue()
{
    const QDateTime now = _services.clock().now();
    if (_lastPrune && _lastPrune->secsTo(now) < 24 * 60 * 60)
        return;
    prune();
}

void MeasurementRecorder::prune()
{
    const QDateTime now = _services.clock().now();
    _lastPrune = now;
    const qint64 cutoff =
        now.toSecsSinceEpoch() - qint64(ConditionsKeys::measurementDays(_services.settings())) * 86400;
    QMetaObject::invokeMethod(_writer, [writer = _writer, cutoff] { writer->removeOlderThan(cutoff); });
}

void MeasurementRecorder::clearRecord()
{
    QMetaObject::invokeMethod(_writer, [writer = _writer] { writer->clear(); });
}

void MeasurementRecorder::waitForWrites()
{
    QMetaObject::invokeMethod(
        _writer, [] {}, Qt::BlockingQueuedConnection);
}

bool recordStoredCopies(const QString &recordPath, const QString &dataFolder,
                        const std::function<void(const QString &)> &log)
{
    MeasurementRecord record(recordPath);
    if (!record.openForWriting(log)) {
        if (log)
            log(QStringLiteral("No measurement record can be kept at %1: %2").arg(recordPath, record.error()));
        return false;
    }
    FeedReadings all;
    for (const Feeds::FeedInfo &info : Feeds::allFeeds()) {
        const QString file = QDir(dataFolder).filePath(QString::fromUtf8(info.fileName));
        if (!feedIsRecorded(info.feed) || !QFileInfo(file).isFile())
            continue;
        const auto readings = readingsOfFile(info.feed, file);
        if (const FeedReadings *read = std::get_if<FeedReadings>(&readings)) {
            for (Series series : allSeries())
                all.of(series) += read->of(series);
            all.flares += read->flares;
        }
    }
    return all.isEmpty() || record.write(all);
}

} // namespace Measurements
