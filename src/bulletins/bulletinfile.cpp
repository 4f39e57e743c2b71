// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bulletins/bulletinfile.h"

#include "platform/filecontents.h"

#include <QStringConverter>
#include <QStringDecoder>

namespace {

// Mac OS Roman, bytes 0x80 to 0xFF (0xDB is the euro sign, 0xF0 the Apple logo
// in the private use area, as the encoding has had them since Mac OS 8.5).
constexpr char16_t kMacRomanHigh[128] = {
    // 0x80
    u'\u00C4',
    u'\u00C5',
    u'\u00C7',
    u'\u00C9',
    u'\u00D1',
    u'\u00D6',
    u'\u00DC',
    u'\u00E1',
    u'\u00E0',
    u'\u00E2',
    u'\u00E4',
    u'\u00E3',
    u'\u00E5',
    u'\u00E7',
    u'\u00E9',
    u'\u00E8',
    // 0x90
    u'\u00EA',
    u'\u00EB',
    u'\u00ED',
    u'\u00EC',
    u'\u00EE',
    u'\u00EF',
    u'\u00F1',
    u'\u00F3',
    u'\u00F2',
    u'\u00F4',
    u'\u00F6',
    u'\u00F5',
    u'\u00FA',
    u'\u00F9',
    u'\u00FB',
    u'\u00FC',
    // 0xA0
    u'\u2020',
    u'\u00B0',
    u'\u00A2',
    u'\u00A3',
    u'\u00A7',
    u'\u2022',
    u'\u00B6',
    u'\u00DF',
    u'\u00AE',
    u'\u00A9',
    u'\u2122',
    u'\u00B4',
    u'\u00A8',
    u'\u2260',
    u'\u00C6',
    u'\u00D8',
    // 0xB0
    u'\u221E',
    u'\u00B1',
    u'\u2264',
    u'\u2265',
    u'\u00A5',
    u'\u00B5',
    u'\u2202',
    u'\u2211',
    u'\u220F',
    u'\u03C0',
    u'\u222B',
    u'\u00AA',
    u'\u00BA',
    u'\u03A9',
    u'\u00E6',
    u'\u00F8',
    // 0xC0
    u'\u00BF',
    u'\u00A1',
    u'\u00AC',
    u'\u221A',
    u'\u0192',
    u'\u2248',
    u'\u2206',
    u'\u00AB',
    u'\u00BB',
    u'\u2026',
    u'\u00A0',
    u'\u00C0',
    u'\u00C3',
    u'\u00D5',
    u'\u0152',
    u'\u0153',
    // 0xD0
    u'\u2013',
    u'\u2014',
    u'\u201C',
    u'\u201D',
    u'\u2018',
    u'\u2019',
    u'\u00F7',
    u'\u25CA',
    u'\u00FF',
    u'\u0178',
    u'\u2044',
    u'\u20AC',
    u'\u2039',
    u'\u203A',
    u'\uFB01',
    u'\uFB02',
    // 0xE0
    u'\u2021',
    u'\u00B7',
    u'\u201A',
    u'\u201E',
    u'\u2030',
    u'\u00C2',
    u'\u00CA',
    u'\u00C1',
    u'\u00CB',
    u'\u00C8',
    u'\u00CD',
    u'\u00CE',
    u'\u00CF',
    u'\u00CC',
    u'\u00D3',
    u'\u00D4',
    // 0xF0
    u'\uF8FF',
    u'\u00D2',
    u'\u00DA',
    u'\u00DB',
    u'\u00D9',
    u'\u0131',
    u'\u02C6',
    u'\u02DC',
    u'\u00AF',
    u'\u02D8',
    u'\u02D9',
    u'\u02DA',
    u'\u00B8',
    u'\u02DD',
    u'\u02DB',
    u'\u02C7',
};

} // namespace

QString macRomanToString(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code < 0x80 ? char16_t(code) : kMacRomanHigh[code - 0x80]);
    }
    return text;
}

QString bulletinTextFromBytes(const QByteArray &bytes)
{
    // With a mark, the form it names; the decoder drops the mark. A malformed
    // sequence in such a file reads as U+FFFD rather than losing the file.
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked, QStringConverter::Flag::Stateless);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return macRomanToString(bytes);
}

std::optional<QString> readBulletinFile(const QString &path, QString *errorString)
{
    const std::optional<QByteArray> bytes = readFileContents(path, kMaximumBulletinBytes, errorString);
    if (!bytes)
        return std::nullopt;
    return bulletinTextFromBytes(*bytes);
}
