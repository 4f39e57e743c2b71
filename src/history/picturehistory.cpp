// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/picturehistory.h"

#include "history/historykeys.h"
#include "platform/atomicfile.h"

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
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

bool sameContent(const QString &first, const QString &second)
{
    if (QFileInfo(first).size() != QFileInfo(second).size())
        return false;
    const auto a = fileHash(first);
    const auto b = fileHash(second);
    return a && b && *a == *b;
}

// Copied in pieces through a temporary file beside the target, so that a
// large picture never sits whole in memory and a reader never sees a part.
bool copyAtomically(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    AtomicFileWriter writer(to);
    QByteArray piece;
    while (!(piece = source.read(1 << 20)).isEmpty()) {
        if (!writer.write(piece))
            return false;
    }
    return source.error() == QFileDevice::NoError && writer.commit();
}

QList<Copy> copiesIn(const QString &folder)
{
    QList<Copy> copies;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QDateTime time = timeFromFileName(entry.fileName());
        if (time.isValid())
            copies.append({entry.filePath(), time, entry.size()});
    }
    std::stable_sort(copies.begin(), copies.end(), [](const Copy &a, const Copy &b) { return a.time < b.time; });
    return copies;
}

QList<Copy> allCopies()
{
    QList<Copy> copies;
    const QFileInfoList folders = QDir(rootPath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders)
        copies.append(copiesIn(folder.filePath()));
    std::stable_sort(copies.begin(), copies.end(), [](const Copy &a, const Copy &b) { return a.time < b.time; });
    return copies;
}

void removeOldest(QList<Copy> &copies, qsizetype count)
{
    for (qsizetype i = 0; i < count && !copies.isEmpty(); ++i)
        QFile::remove(copies.takeFirst().path);
}

} // namespace

Limits Limits::stored(const Settings &settings)
{
    Limits limits;
    const qint64 count = HistoryKeys::copiesPerItem.read(settings);
    if (count >= 0)
        limits.copiesPerItem = count;
    const qint64 megabytes = HistoryKeys::budgetMegabytes.read(settings);
    if (megabytes >= 0 && megabytes < (std::numeric_limits<qint64>::max() >> 20))
        limits.budgetBytes = megabytes << 20;
    return limits;
}

QString rootPath()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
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
    const QString stamp = time.toUTC().toString(kTimeFormat);
    return suffix.isEmpty() ? stamp : stamp + QLatin1Char('.') + suffix;
}

QDateTime timeFromFileName(const QString &fileName)
{
    // "yyyy-MM-ddTHH:mm:ssZ", then the suffix if any. Read in parts, so that
    // no local-time rule can shift or refuse the moment.
    const qsizetype stampLength = 20;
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
    if (destFileName.isEmpty())
        return {};
    return copiesIn(itemFolder(destFileName));
}

bool hasHistory(const QString &destFileName)
{
    return !copiesOf(destFileName).isEmpty();
}

bool keepEarlierCopy(const QString &destFileName, const QString &currentPath, const QString &newBodyPath,
                     const QDateTime &fetchedAt, const Limits &limits)
{
    if (destFileName.isEmpty() || !QFileInfo(currentPath).isFile())
        return false;
    if (limits.copiesPerItem == 0 || sameContent(currentPath, newBodyPath)) {
        trim(destFileName, limits);
        return false;
    }
    const QDateTime time = fetchedAt.isValid() ? fetchedAt : QFileInfo(currentPath).lastModified();
    const QString folder = itemFolder(destFileName);
    const bool kept = QDir().mkpath(folder) &&
                      copyAtomically(currentPath, folder + QLatin1Char('/') + copyFileName(time, destFileName));
    trim(destFileName, limits);
    return kept;
}

void trim(const QString &destFileName, const Limits &limits)
{
    QList<Copy> own = copiesOf(destFileName);
    removeOldest(own, own.size() - limits.copiesPerItem);

    QList<Copy> all = allCopies();
    qint64 total = 0;
    for (const Copy &copy : all)
        total += copy.size;
    while (total > limits.budgetBytes && !all.isEmpty()) {
        total -= all.first().size;
        removeOldest(all, 1);
    }
}

bool clearAll()
{
    QDir root(rootPath());
    return !root.exists() || root.removeRecursively();
}

} // namespace PictureHistory
