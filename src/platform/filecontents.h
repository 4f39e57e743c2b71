// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;
class QIODevice;

// Opens `file` (its name set, not yet open) for reading, but only when the
// path names a regular file, a link followed to what it names. A FIFO, a
// device or a socket is refused without waiting: a FIFO with no writer would
// block the open, /dev/zero never ends. False, with the reason in
// `errorString` when given, for anything else or what cannot be opened.
bool openRegularFile(QFile &file, QString *errorString = nullptr);
// Whether `path` names a regular file now (links followed), found without
// opening it; the reason it does not in `errorString` when given.
bool isRegularFile(const QString &path, QString *errorString = nullptr);

// The whole of a regular file, read without trusting a size it may not have
// (a file still growing): more than `maximumBytes` is refused as soon as it is
// seen, so nothing is read without end. Nothing, with the reason in
// `errorString` when given, when it is no regular file, cannot be opened or
// read, or is larger than that.
std::optional<QByteArray> readFileContents(const QString &path, qint64 maximumBytes, QString *errorString = nullptr);
// The same for a device already open for reading, from where it stands.
std::optional<QByteArray> readDeviceContents(QIODevice &device, qint64 maximumBytes, QString *errorString = nullptr);
