// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

// The longest name a folder entry may have (NAME_MAX), in encoded bytes.
constexpr qsizetype kLongestName = 255;

// The temporary file's name pattern: the target's name, hidden, with a unique
// ending; shortened when needed, so that a target whose own name is near the
// longest allowed can still be written.
QString temporaryPattern(const QFileInfo &target)
{
    const QString ending = QStringLiteral(".XXXXXX");
    QString stem = target.fileName();
    while (!stem.isEmpty() && QFile::encodeName(QLatin1Char('.') + stem + ending).size() > kLongestName)
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    return target.absolutePath() + QStringLiteral("/.") + stem + ending;
}

// What temporaryPattern() makes of a name: hidden, with six more characters.
bool isWritersTemporary(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}$"));
    return pattern.match(fileName).hasMatch();
}

// The system's words for an errno value.
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &path) : _path(path)
{
    _temporary = std::make_unique<QTemporaryFile>(temporaryPattern(QFileInfo(path)));
    if (!_temporary->open())
        fail(_temporary->errorString());
}

// The temporary file removes itself unless the commit handed it on.
AtomicFileWriter::~AtomicFileWriter() = default;

bool AtomicFileWriter::write(QByteArrayView data)
{
    if (_failed)
        return false;
    // Straight to the descriptor, past QFile's buffer: after a short write
    // QFile reports "Unknown error", while the next write(2) tells why
    // ("No space left on device").
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(_temporary->handle(), next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            fail(systemReason(written < 0 ? errno : EIO));
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

bool AtomicFileWriter::flush()
{
    if (!_failed && !_temporary->flush())
        fail(_temporary->errorString());
    return !_failed;
}

QString AtomicFileWriter::temporaryPath() const
{
    return _temporary->fileName();
}

bool AtomicFileWriter::commit()
{
    if (_failed)
        return false;
    _temporary->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::ReadOther);
    const QByteArray from = QFile::encodeName(_temporary->fileName());
    const QByteArray to = QFile::encodeName(QFileInfo(_path).absoluteFilePath());
    _temporary->close();
    // rename(2) replaces the earlier file in one step, which QFile::rename does not.
    if (std::rename(from.constData(), to.constData()) != 0) {
        fail(systemReason(errno));
        return false;
    }
    _temporary->setAutoRemove(false);
    return true;
}

void AtomicFileWriter::fail(const QString &reason)
{
    if (!_failed)
        _errorString = reason;
    _failed = true;
}

bool writeFileAtomically(const QString &path, QByteArrayView data)
{
    AtomicFileWriter writer(path);
    writer.write(data);
    return writer.commit();
}

int removeAbandonedTemporaries(const QString &folder, const QDateTime &before)
{
    int removed = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !isWritersTemporary(entry.fileName()) || entry.lastModified() >= before)
            continue;
        if (QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}
