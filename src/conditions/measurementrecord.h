// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conditions/series.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QSqlError;

// The program's own record of the measurements, kept because the 1-minute
// feeds hold only a day: an SQLite database (Qt SQL's QSQLITE driver) with a
// table per series, keyed on the time in UTC seconds, and a table of flares
// keyed on their beginning. A reading read again replaces the stored one (an
// estimate later observed), so nothing is there twice.
//
// One object is one connection, used only on the thread that made it. The
// writer keeps the database in WAL mode, so that readers on other
// connections go on while it writes and each sees a transaction whole or not
// at all.
namespace Measurements {

// Every series and the flares between two moments, read from one snapshot.
struct RecordSnapshot
{
    std::array<QList<Measurement>, kSeriesCount> series;
    QList<FlareMark> flares;
    // The first time the record holds a reading of each series.
    std::array<std::optional<qint64>, kSeriesCount> firstTime;

    const QList<Measurement> &of(Series s) const { return series[size_t(s)]; }
};

class MeasurementRecord
{
public:
    using Log = std::function<void(const QString &message)>;

    // `$XDG_DATA_HOME/Corvalet/measurements.sqlite`.
    static QString standardPath();

    explicit MeasurementRecord(const QString &path = standardPath());
    ~MeasurementRecord();
    MeasurementRecord(const MeasurementRecord &) = delete;
    MeasurementRecord &operator=(const MeasurementRecord &) = delete;

    // Opens the record for writing, making it if there is none. A file that
    // cannot be opened or is damaged is renamed aside (".damaged-<time>") and
    // a new one begun; `log` hears of that. False only when no record can be
    // had at all (the reason in error()).
    bool openForWriting(const Log &log = {});
    enum class ReadState { Open, Missing, Failed };
    // Opens an existing record read-only; Missing (and no file made) when
    // there is none, Failed with the reason in error() when it cannot be read.
    ReadState openForReading();
    bool isOpen() const;
    QString error() const { return _error; }
    QString path() const { return _path; }

    // Every reading in one transaction.
    bool write(const FeedReadings &readings);
    // The readings of `from` <= time <= `to`, ascending; without their
    // sources when skipped (a third of the time it takes).
    enum class Sources { Read, Skipped };
    QList<Measurement> read(Series series, qint64 from, qint64 to, Sources sources = Sources::Read);
    QList<FlareMark> flares(qint64 from, qint64 to);
    std::optional<qint64> firstTime(Series series);
    // The sources of the series the plots name only (Kp, speed, the long
    // X-rays, protons).
    RecordSnapshot snapshot(qint64 from, qint64 to);
    qsizetype count(Series series);
    // Readings (and flares peaking) before `time` go.
    bool removeOlderThan(qint64 time);
    // Every reading goes; the file stays.
    bool clear();

private:
    bool openConnection(bool readOnly);
    bool prepareForWriting();
    void closeConnection();
    // Renames the damaged file (and its WAL and shared-memory files) aside.
    QString setAside();
    bool exec(const QString &statement);
    bool failWith(const QString &reason, bool damaged = false);
    bool failWith(const QSqlError &error);

    QString _path;
    QString _connectionName;
    QString _error;
    // The last failure came of a file that is no usable database.
    bool _damaged = false;
};

} // namespace Measurements
