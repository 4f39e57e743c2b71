// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// How a bulletin file's bytes become text. A file that begins with a byte-order
// mark is read in the Unicode form the mark names (the mark itself dropped);
// any other is read as UTF-8 when it is valid UTF-8, and otherwise as Mac OS
// Roman, which gives every byte a character. NUL bytes are kept as U+0000.
QString bulletinTextFromBytes(const QByteArray &bytes);

// Bytes in Mac OS Roman: ASCII below 0x80, the Roman table above.
QString macRomanToString(QByteArrayView bytes);

// Bulletins are kilobytes; anything beyond this (as large as a download may be)
// is not one, and is refused rather than read without end.
inline constexpr qint64 kMaximumBulletinBytes = qint64(256) << 20;

// The whole file as text by the rule above; nothing (with the reason in
// `errorString` when given) when it cannot be opened or read, or is larger
// than kMaximumBulletinBytes.
std::optional<QString> readBulletinFile(const QString &path, QString *errorString = nullptr);
