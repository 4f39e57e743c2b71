// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// The whole of a file or device, read without trusting a size it may not have
// (a pipe, /dev/zero, a file still growing): more than `maximumBytes` is refused
// as soon as it is seen, so nothing is read without end. Nothing, with the
// reason in `errorString` when given, when it cannot be opened or read or is
// larger than that.
std::optional<QByteArray> readFileContents(const QString &path, qint64 maximumBytes, QString *errorString = nullptr);
// The same for a device already open for reading, from where it stands.
std::optional<QByteArray> readDeviceContents(QIODevice &device, qint64 maximumBytes, QString *errorString = nullptr);
