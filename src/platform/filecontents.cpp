// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filecontents.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>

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
    // A limit of 3145728 reads as "3 MiB", one of 1500 as "1500 bytes".
    if (maximumBytes % mebibyte == 0)
        return QStringLiteral("larger than %1 MiB").arg(maximumBytes / mebibyte);
    return QStringLiteral("larger than %1 bytes").arg(maximumBytes);
}

} // namespace

std::optional<QByteArray> readDeviceContents(QIODevice &device, qint64 maximumBytes, QString *errorString)
{
    // A plain file says how large it is: refuse it before reading any of it.
    if (!device.isSequential() && device.size() - device.pos() > maximumBytes)
        return failure(errorString, tooLarge(maximumBytes));
    QByteArray bytes;
    // With a limit of 10, the first round asks for 11 bytes. If 10 arrive, the next asks for 1,
    // and a read of 0 ends the loop with all 10 accepted.
    for (;;) {
        // One byte past the limit is enough to know the whole is too large.
        const qint64 wanted = std::min(kPieceBytes, maximumBytes + 1 - bytes.size());
        const qsizetype start = bytes.size();
        bytes.resize(start + wanted);
        const qint64 got = device.read(bytes.data() + start, wanted);
        if (got < 0)
            return failure(errorString, device.errorString());
        // Cuts off the unfilled tail, since a read may bring less than was asked for.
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
    if (!file.open(QIODevice::ReadOnly))
        return failure(errorString, file.errorString());
    return readDeviceContents(file, maximumBytes, errorString);
}
