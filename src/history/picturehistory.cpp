// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/picturehistory.h"

#include "history/historykeys.h"
#include "platform/atomicfile.h"
#include "platform/filecontents.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>

namespace PictureHistory {

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'");

std::optional<QByteArray> fileHash(const QString &path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

bool sameContent(const QString &first, const QString &second)
{
    // Different sizes settle the matter without reading either file. A file that cannot be hashed
    // counts as different, so keepEarlierCopy() then tries to make a copy.
    if (QFileInfo(first).size() != QFileInfo(second).size())
        return false;
    const auto a = fileHash(first);
    const auto b = fileHash(second);
    return a && b && *a == *b;
}

// Copied in pieces through a temporary file beside the target, so that a
// large picture never sits whole in memory and a reader never sees a part.
bool copyAtomically(const QString &from, const QString &to, const std::atomic_bool *abandon)
{
    QFile source(from);
    if (!openRegularFile(source))
        return false;
    AtomicFileWriter writer(to);
    QByteArray piece;
    while (!(piece = source.read(1 << 20)).isEmpty()) {
        if ((abandon && abandon->load()) || !writer.write(piece))
            return false;
    }
    return source.error() == QFileDevice::NoError && writer.commit();
}

// The name of a copy made at `time`, or, where a copy already holds that
// second, the first free second after it: a kept copy is never replaced, and a
// name stays one the name reader reads back.
std::optional<QString> freeCopyName(const QString &folder, const QDateTime &time, const QString &destFileName)
{
    // Seconds, not milliseconds: two moments within one second are one name.
    const QDateTime second = QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch(), Qt::UTC);
    constexpr int kMostTries = 3600;
    for (int step = 0; step < kMostTries; ++step) {
        const QString name = copyFileName(second.addSecs(step), destFileName);
        const QFileInfo entry(folder + QLatin1Char('/') + name);
        if (!entry.exists() && !entry.isSymLink())
            return name;
    }
    return std::nullopt;
}

bool earlierCopy(const Copy &a, const Copy &b)
{
    return a.time < b.time;
}

QList<Copy> copiesIn(const QString &folder)
{
    QList<Copy> copies;
    // Regular files only: a link named like a copy may point anywhere, and
    // what is counted here is what trimming deletes.
    if (QFileInfo(folder).isSymLink())
        return copies;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QDateTime time = timeFromFileName(entry.fileName());
        if (time.isValid())
            copies.append({entry.filePath(), time, entry.size()});
    }
    std::stable_sort(copies.begin(), copies.end(), earlierCopy);
    return copies;
}

QList<Copy> allCopies()
{
    QList<Copy> copies;
    // Real folders only: one that is a link leads out of the history.
    const QFileInfoList folders = QDir(rootPath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders)
        copies.append(copiesIn(folder.filePath()));
    std::stable_sort(copies.begin(), copies.end(), earlierCopy);
    return copies;
}

// A hidden file in an item's folder is what AtomicFileWriter writes a copy
// into before it is renamed into place.
bool isLeftoverTemporary(const QFileInfo &entry)
{
    return entry.fileName().startsWith(QLatin1Char('.')) && entry.isFile() && !entry.isSymLink();
}

} // namespace

Limits Limits::stored(const Settings &settings)
{
    Limits limits;
    const qint64 count = HistoryKeys::copiesPerItem.read(settings);
    if (count >= 0)
        limits.copiesPerItem = std::min(count, kMostCopiesPerItem);
    const qint64 megabytes = HistoryKeys::budgetMegabytes.read(settings);
    if (megabytes >= 0 && megabytes < (std::numeric_limits<qint64>::max() >> 20))
        limits.budgetBytes = megabytes << 20;
    return limits;
}

QString rootPath()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG base directory rules have relative paths ignored.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Corvalet/History");
}

QString itemFolder(const QString &destFileName)
{
    return rootPath() + QLatin1Char('/') + destFileName;
}

QString copyFileName(const QDateTime &time, const QString &destFileName)
{
    const QString suffix = QFileInfo(destFileName).suffix();
    // The Z in the format is a literal and converts nothing, so the time must be turned to UTC
    // first.
    const QString stamp = time.toUTC().toString(kTimeFormat);
    return suffix.isEmpty() ? stamp : stamp + QLatin1Char('.') + suffix;
}

QDateTime timeFromFileName(const QString &fileName)
{
    // "yyyy-MM-ddTHH:mm:ssZ", then the suffix if any. Read in parts, so that
    // no local-time rule can shift or refuse the moment.
    const qsizetype stampLength = 20;
    // The length is tested first, which makes the indexes valid. "2026-12-18T18:40:00Z" has its T
    // at 10 and its Z at 19; anything longer must go on with a dot.
    if (fileName.size() < stampLength || fileName[10] != QLatin1Char('T') || fileName[19] != QLatin1Char('Z') ||
        (fileName.size() > stampLength && fileName[stampLength] != QLatin1Char('.')))
        return {};
    const QDate date = QDate::fromString(fileName.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(fileName.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

QList<Copy> copiesOf(const QString &destFileName)
{
    // An empty name would make itemFolder() point at the history's root.
    if (destFileName.isEmpty())
        return {};
    return copiesIn(itemFolder(destFileName));
}

bool hasHistory(const QString &destFileName)
{
    return !copiesOf(destFileName).isEmpty();
}

bool Keeper::keepEarlierCopy(const QString &destFileName, const QString &currentPath, const QString &newBodyPath,
                             const QDateTime &fetchedAt, const Limits &limits, const std::atomic_bool *abandon)
{
    if (destFileName.isEmpty() || !QFileInfo(currentPath).isFile())
        return false;
    if (limits.copiesPerItem == 0 || sameContent(currentPath, newBodyPath)) {
        trim(destFileName, limits);
        return false;
    }
    const QDateTime time = fetchedAt.isValid() ? fetchedAt : QFileInfo(currentPath).lastModified();
    const QString folder = itemFolder(destFileName);
    bool kept = false;
    // Nothing goes through a link: what it leads to is neither counted nor trimmed.
    if (!QFileInfo(folder).isSymLink() && QDir().mkpath(folder)) {
        if (const std::optional<QString> name = freeCopyName(folder, time, destFileName)) {
            const QString path = folder + QLatin1Char('/') + *name;
            kept = copyAtomically(currentPath, path, abandon);
            if (kept)
                addCopy({path, timeFromFileName(*name), QFileInfo(path).size()});
        }
    }
    trim(destFileName, limits);
    return kept;
}

void Keeper::trim(const QString &destFileName, const Limits &limits)
{
    // The item's own folder is listed each time (it holds a few dozen
    // copies); the whole history only once.
    QList<Copy> own = copiesOf(destFileName);
    for (qsizetype i = 0; i < own.size() - limits.copiesPerItem; ++i) {
        QFile::remove(own[i].path);
        forget(own[i].path);
    }
    if (!_all) {
        _all = allCopies();
        _total = 0;
        for (const Copy &copy : std::as_const(*_all))
            _total += copy.size;
    }
    while (_total > limits.budgetBytes && !_all->isEmpty()) {
        const Copy oldest = _all->takeFirst();
        _total -= oldest.size;
        QFile::remove(oldest.path);
    }
}

bool Keeper::clearAll()
{
    _all.reset();
    return PictureHistory::clearAll();
}

void Keeper::addCopy(const Copy &copy)
{
    // Before the first trim nothing is remembered: that trim lists it all.
    if (!_all)
        return;
    _all->insert(std::upper_bound(_all->begin(), _all->end(), copy, earlierCopy), copy);
    _total += copy.size;
}

void Keeper::forget(const QString &path)
{
    if (!_all)
        return;
    const auto found = std::find_if(_all->begin(), _all->end(), [&](const Copy &copy) { return copy.path == path; });
    if (found == _all->end())
        return;
    _total -= found->size;
    _all->erase(found);
}

bool keepEarlierCopy(const QString &destFileName, const QString &currentPath, const QString &newBodyPath,
                     const QDateTime &fetchedAt, const Limits &limits)
{
    return Keeper().keepEarlierCopy(destFileName, currentPath, newBodyPath, fetchedAt, limits);
}

void trim(const QString &destFileName, const Limits &limits)
{
    Keeper().trim(destFileName, limits);
}

int removeLeftoverTemporaries()
{
    int removed = 0;
    const QFileInfoList folders = QDir(rootPath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders) {
        const QFileInfoList entries =
            QDir(folder.filePath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo &entry : entries) {
            if (isLeftoverTemporary(entry) && QFile::remove(entry.filePath()))
                ++removed;
        }
    }
    return removed;
}

bool clearAll()
{
    QDir root(rootPath());
    // A history that was never made counts as cleared.
    return !root.exists() || root.removeRecursively();
}

} // namespace PictureHistory
