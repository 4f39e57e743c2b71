// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filecontents.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kPieceBytes = qint64(1) << 20;

std::nullopt_t failure(QString *errorString, const QString &reason)
{
    if (errorString)
        *errorString = reason;
    return std::nullopt;
}

QString tooLarge(qint64 maximumBytes)
{
    constexpr qint64 mebibyte = qint64(1) << 20;
    if (maximumBytes % mebibyte == 0)
        return QStringLiteral("larger than %1 MiB").arg(maximumBytes / mebibyte);
    return QStringLiteral("larger than %1 bytes").arg(maximumBytes);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device, not a regular file");
    return QStringLiteral("not a regular file");
}

} // namespace

bool isRegularFile(const QString &path, QString *errorString)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        failure(errorString, systemError(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        failure(errorString, notRegular(info.st_mode));
        return false;
    }
    return true;
}

bool openRegularFile(QFile &file, QString *errorString)
{
    const QString path = file.fileName();
    // Looked at first, so that no device is ever opened; then again on what
    // was opened, as the name may have changed hands in between.
    if (!isRegularFile(path, errorString))
        return false;
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        failure(errorString, systemError(errno));
        return false;
    }
    struct stat info = {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        failure(errorString, notRegular(info.st_mode));
        ::close(descriptor);
        return false;
    }
    // Reads of a regular file never wait; clearing the flag only keeps later
    // readers from meeting EAGAIN anywhere.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0)
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        failure(errorString, file.errorString());
        ::close(descriptor);
        return false;
    }
    return true;
}

std::optional<QByteArray> readDeviceContents(QIODevice &device, qint64 maximumBytes, QString *errorString)
{
    // A plain file says how large it is: refuse it before reading any of it.
    if (!device.isSequential() && device.size() - device.pos() > maximumBytes)
        return failure(errorString, tooLarge(maximumBytes));
    QByteArray bytes;
    for (;;) {
        // One byte past the limit is enough to know the whole is too large.
        const qint64 wanted = std::min(kPieceBytes, maximumBytes + 1 - bytes.size());
        const qsizetype start = bytes.size();
        bytes.resize(start + wanted);
        const qint64 got = device.read(bytes.data() + start, wanted);
        if (got < 0)
            return failure(errorString, device.errorString());
        bytes.resize(start + got);
        if (got == 0)
            break;
        if (bytes.size() > maximumBytes)
            return failure(errorString, tooLarge(maximumBytes));
    }
    return bytes;
}

std::optional<QByteArray> readFileContents(const QString &path, qint64 maximumBytes, QString *errorString)
{
    QFile file(path);
    if (!openRegularFile(file, errorString))
        return std::nullopt;
    return readDeviceContents(file, maximumBytes, errorString);
}
