// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/measurementrecord.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <limits>

namespace Measurements {

namespace {

// Keeps measured readings in an SQLite file reached through one named Qt connection, which
// openConnection registers and closeConnection takes away again. openForWriting and openForReading
// both go through openConnection; the writing path then checks the file and makes its tables, and
// may rename a damaged file and start once more. Each later method fetches the connection by its
// name, so a record must be opened before it is read or written. Failures leave their text in
// _error, while _damaged, set only through failWith, decides whether openForWriting may give up
// the old file.
QString newConnectionName()
{
    // Qt holds connections in a process-wide table by name, and adding a name already there
    // replaces the older connection. The counter is atomic because records may be made on several
    // threads; relaxed order is enough, as only the numbers must differ.
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("measurement-record-%1").arg(counter.fetchAndAddRelaxed(1));
}

const QString kFlares = QStringLiteral("flares");

} // namespace

QString MeasurementRecord::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Corvalet/measurements.sqlite");
}

MeasurementRecord::MeasurementRecord(const QString &path) : _path(path), _connectionName(newConnectionName())
{
}

// Qt's table of connections outlives this object, so the entry has to be taken out here.
MeasurementRecord::~MeasurementRecord()
{
    closeConnection();
}

// contains() comes first because database() warns about a name it does not know. The false keeps
// database() from opening a closed connection, which would make the question change its own
// answer.
bool MeasurementRecord::isOpen() const
{
    return QSqlDatabase::contains(_connectionName) && QSqlDatabase::database(_connectionName, false).isOpen();
}

// Returns false in every case, so that callers can end with "return failWith(...)". Each call also
// sets _damaged anew: without the second argument an earlier verdict of damage is cleared.
bool MeasurementRecord::failWith(const QString &reason, bool damaged)
{
    _error = reason;
    _damaged = damaged;
    return false;
}

bool MeasurementRecord::failWith(const QSqlError &error)
{
    // SQLite's SQLITE_CORRUPT, SQLITE_CANTOPEN and SQLITE_NOTADB: the file is
    // of no use. A busy or locked record is not, and is left as it is.
    const QString code = error.nativeErrorCode();
    return failWith(error.text(),
                    code == QLatin1String("11") || code == QLatin1String("14") || code == QLatin1String("26"));
}

bool MeasurementRecord::openConnection(bool readOnly)
{
    // Reopening starts from nothing: the retry in openForWriting comes through here and must not
    // meet the connection of the first attempt.
    closeConnection();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _connectionName);
    if (!database.isValid())
        return failWith(QStringLiteral("Qt's SQLite driver (QSQLITE) is not installed"));
    database.setDatabaseName(_path);
    // A writer holds its lock only for a transaction's length: wait for it
    // rather than fail.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
    // Connect options are read when the connection opens, so they have to be complete before
    // open() below.
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    database.setConnectOptions(options);
    if (!database.open())
        return failWith(database.lastError());
    // A file that is no database opens; the first read of it fails.
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return failWith(query.lastError());
    return true;
}

// Closing twice, or before any opening, does nothing. The handle in the close() statement is a
// temporary that is gone by the next line; removeDatabase warns and leaves queries unusable if a
// handle or query still uses the connection, so callers keep none alive across this call.
void MeasurementRecord::closeConnection()
{
    if (!QSqlDatabase::contains(_connectionName))
        return;
    QSqlDatabase::database(_connectionName, false).close();
    QSqlDatabase::removeDatabase(_connectionName);
}

// For statements whose rows nobody needs. The query is local and ends with the call, so it holds
// no read open for the statement that follows.
bool MeasurementRecord::exec(const QString &statement)
{
    QSqlQuery query(QSqlDatabase::database(_connectionName, false));
    if (!query.exec(statement))
        return failWith(query.lastError());
    return true;
}

// The order matters: the file is checked before anything is written to it, then the journal mode
// is set, then missing tables are made. Running it on a sound existing record changes no stored
// reading.
bool MeasurementRecord::prepareForWriting()
{
    {
        QSqlQuery check(QSqlDatabase::database(_connectionName, false));
        // quick_check reads every page once: a record of 90 days takes a
        // fraction of a second, on the writer's thread, once a run.
        if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next())
            return failWith(check.lastError());
        // A sound file answers the single row "ok"; otherwise the first row describes a problem
        // and becomes the reason. The check itself ran without an SQL error, so damage has to be
        // passed to failWith by hand.
        if (check.value(0).toString() != QLatin1String("ok"))
            return failWith(check.value(0).toString(), true);
        // Done with, so that no read is left open when the journal changes.
        check.finish();
    }
    // WAL mode is stored in the file and stays for later connections, while synchronous holds for
    // this connection alone and is set at each opening. With WAL, NORMAL may lose the latest
    // commits in a power cut but keeps the database consistent.
    if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return false;
    // An INTEGER PRIMARY KEY is SQLite's own row id, so each time exists once per table and a time
    // range is read in key order without a further index.
    for (Series series : allSeries()) {
        if (!exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (time INTEGER PRIMARY KEY, value REAL NOT NULL, "
                                 "source TEXT NOT NULL)")
                      .arg(seriesTable(series))))
            return false;
    }
    return exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (begin_time INTEGER PRIMARY KEY, peak_time INTEGER NOT "
                               "NULL, peak_class TEXT NOT NULL)")
                    .arg(kFlares));
}

QString MeasurementRecord::setAside()
{
    // The connection must let go of the file before it is renamed.
    closeConnection();
    const QString aside = _path + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmssZ"));
    QFile::rename(_path, aside);
    // A write-ahead log belongs to the database whose name it carries. It moves with the same
    // suffix, so the old pair still fits together, and is deleted if it cannot be moved, because a
    // new database at _path must not find it.
    for (const char *companion : {"-wal", "-shm"}) {
        const QString file = _path + QLatin1String(companion);
        if (QFile::exists(file) && !QFile::rename(file, aside + QLatin1String(companion)))
            QFile::remove(file);
    }
    return aside;
}

// Tries at most twice. The second attempt happens only after a failure marked as damage with a
// file present; a locked record or a folder that cannot be made returns false and leaves the file
// where it is.
bool MeasurementRecord::openForWriting(const Log &log)
{
    if (!QDir().mkpath(QFileInfo(_path).absolutePath()))
        return failWith(QStringLiteral("cannot make the folder %1").arg(QFileInfo(_path).absolutePath()));
    if (openConnection(false) && prepareForWriting())
        return true;
    // Kept for the log message, since a later failure would overwrite _error.
    const QString reason = _error;
    closeConnection();
    if (!_damaged || !QFile::exists(_path))
        return false;
    const QString aside = setAside();
    if (log)
        log(QStringLiteral(
                "The measurement record %1 could not be used (%2); it was set aside as %3 and a new one begun")
                .arg(_path, reason, QFileInfo(aside).fileName()));
    return openConnection(false) && prepareForWriting();
}

MeasurementRecord::ReadState MeasurementRecord::openForReading()
{
    // Looked at first so that a record not yet begun is told apart from one that cannot be read.
    if (!QFileInfo(_path).isFile())
        return ReadState::Missing;
    if (!openConnection(true)) {
        // Leaves isOpen() false after a failure; _error keeps its reason, as closing does not
        // touch it.
        closeConnection();
        return ReadState::Failed;
    }
    return ReadState::Open;
}

// All or nothing: the first row that fails rolls back every series and flare of this call. Empty
// readings still make and commit a transaction.
bool MeasurementRecord::write(const FeedReadings &readings)
{
    QSqlDatabase database = QSqlDatabase::database(_connectionName, false);
    if (!database.isOpen())
        return failWith(QStringLiteral("the record is not open"));
    if (!database.transaction())
        return failWith(database.lastError());
    for (Series series : allSeries()) {
        const QList<Measurement> &rows = readings.of(series);
        if (rows.isEmpty())
            continue;
        QSqlQuery insert(database);
        // A table name cannot be a bound parameter, so it is put into the text, while the values
        // are bound. The statement is prepared once per series and run for each row; of two rows
        // with the same time, the later in the list stays.
        insert.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (time, value, source) VALUES (?, ?, ?)")
                           .arg(seriesTable(series)));
        for (const Measurement &row : rows) {
            insert.bindValue(0, row.time);
            insert.bindValue(1, row.value);
            insert.bindValue(2, row.source);
            if (!insert.exec()) {
                // The text is taken before the rollback, and _damaged is left as it was: a failed
                // insert does not condemn the file.
                _error = insert.lastError().text();
                database.rollback();
                return false;
            }
        }
    }
    QSqlQuery flare(database);
    flare.prepare(
        QStringLiteral("INSERT OR REPLACE INTO %1 (begin_time, peak_time, peak_class) VALUES (?, ?, ?)").arg(kFlares));
    for (const FlareMark &mark : readings.flares) {
        flare.bindValue(0, mark.beginTime);
        flare.bindValue(1, mark.peakTime);
        flare.bindValue(2, mark.peakClass);
        if (!flare.exec()) {
            _error = flare.lastError().text();
            database.rollback();
            return false;
        }
    }
    if (!database.commit())
        return failWith(database.lastError().text());
    return true;
}

// A failed query returns an empty list with the reason in _error; a span without readings returns
// an empty list too, but leaves _error alone.
QList<Measurement> MeasurementRecord::read(Series series, qint64 from, qint64 to, Sources sources)
{
    QList<Measurement> rows;
    QSqlQuery query(QSqlDatabase::database(_connectionName, false));
    query.setForwardOnly(true);
    const bool withSource = sources == Sources::Read;
    // Column 2 exists only when sources are asked for, so the loop below tests withSource before
    // reading it.
    query.prepare(QStringLiteral("SELECT time, value%1 FROM %2 WHERE time BETWEEN ? AND ? ORDER BY time")
                      .arg(withSource ? QStringLiteral(", source") : QString(), seriesTable(series)));
    query.bindValue(0, from);
    query.bindValue(1, to);
    if (!query.exec()) {
        _error = query.lastError().text();
        return rows;
    }
    while (query.next()) {
        rows.append({query.value(0).toLongLong(), query.value(1).toDouble(),
                     withSource ? query.value(2).toString() : QString()});
    }
    return rows;
}

// Chosen by peak, not by beginning: a flare that begins at 990 and peaks at 1010 belongs to the
// span 1000 to 1100.
QList<FlareMark> MeasurementRecord::flares(qint64 from, qint64 to)
{
    QList<FlareMark> marks;
    QSqlQuery query(QSqlDatabase::database(_connectionName, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT begin_time, peak_time, peak_class FROM %1 WHERE peak_time BETWEEN ? AND ? "
                                 "ORDER BY peak_time")
                      .arg(kFlares));
    query.bindValue(0, from);
    query.bindValue(1, to);
    if (!query.exec()) {
        _error = query.lastError().text();
        return marks;
    }
    while (query.next())
        marks.append({query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toString()});
    return marks;
}

std::optional<qint64> MeasurementRecord::firstTime(Series series)
{
    QSqlQuery query(QSqlDatabase::database(_connectionName, false));
    // min() over an empty table still yields one row, holding NULL. Without the isNull test that
    // would be read as time 0 instead of no reading.
    if (!query.exec(QStringLiteral("SELECT min(time) FROM %1").arg(seriesTable(series))) || !query.next() ||
        query.value(0).isNull())
        return std::nullopt;
    return query.value(0).toLongLong();
}

// An empty table counts 0; -1 means the query failed.
qsizetype MeasurementRecord::count(Series series)
{
    QSqlQuery query(QSqlDatabase::database(_connectionName, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(seriesTable(series))) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

RecordSnapshot MeasurementRecord::snapshot(qint64 from, qint64 to)
{
    RecordSnapshot snapshot;
    QSqlDatabase database = QSqlDatabase::database(_connectionName, false);
    // One read transaction: a write committed meanwhile is seen in every
    // series or in none.
    const bool inTransaction = database.transaction();
    for (Series series : allSeries()) {
        // The plots name the spacecraft and satellites of these, and tell Kp's kinds apart.
        const bool named = series == Series::Kp || series == Series::Speed || series == Series::XrayLong ||
                           series == Series::Protons10MeV;
        // Series that are not named come back with empty source texts, so source changes cannot be
        // found in them.
        snapshot.series[size_t(series)] = read(series, from, to, named ? Sources::Read : Sources::Skipped);
        // Taken from the whole table, so it may lie well before `from`.
        snapshot.firstTime[size_t(series)] = firstTime(series);
    }
    snapshot.flares = flares(from, to);
    // If no transaction could be begun, the reads above still ran, each on its own. Otherwise the
    // commit only ends the read, since nothing was written.
    if (inTransaction)
        database.commit();
    return snapshot;
}

// The limit itself stays: with time 1000, a reading at 999 goes and one at 1000 is kept. Readings
// and flares go in one transaction, so a failure on the way removes none.
bool MeasurementRecord::removeOlderThan(qint64 time)
{
    QSqlDatabase database = QSqlDatabase::database(_connectionName, false);
    if (!database.transaction())
        return failWith(database.lastError().text());
    QSqlQuery remove(database);
    for (Series series : allSeries()) {
        remove.prepare(QStringLiteral("DELETE FROM %1 WHERE time < ?").arg(seriesTable(series)));
        remove.bindValue(0, time);
        if (!remove.exec()) {
            _error = remove.lastError().text();
            database.rollback();
            return false;
        }
    }
    // Flares are judged by their peak, as in flares(), so one that began before the limit but
    // peaked after it stays.
    remove.prepare(QStringLiteral("DELETE FROM %1 WHERE peak_time < ?").arg(kFlares));
    remove.bindValue(0, time);
    if (!remove.exec()) {
        _error = remove.lastError().text();
        database.rollback();
        return false;
    }
    return database.commit() || failWith(database.lastError().text());
}

bool MeasurementRecord::clear()
{
    // Uses the pruning path with the largest possible limit; the tables themselves remain, ready
    // for the next write.
    return removeOlderThan(std::numeric_limits<qint64>::max());
}

} // namespace Measurements
