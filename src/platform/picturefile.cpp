// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picturefile.h"

#include <QImageReader>

namespace {

// Judges pictures by format name and by pixel count before they are decoded. Whether WebP counts
// as shown depends on the formats Qt's plugins report, asked on first use and kept for the rest of
// the run.
bool webpReadable()
{
    static const bool readable = QImageReader::supportedImageFormats().contains("webp");
    return readable;
}

} // namespace

bool PictureFile::isShownFormat(const QByteArray &format)
{
    const QByteArray name = format.toLower();
    if (name == "jpeg" || name == "jpg" || name == "png" || name == "gif")
        return true;
    return name == "webp" && webpReadable();
}

QByteArray PictureFile::shownFormatsText()
{
    return webpReadable() ? QByteArrayLiteral("JPEG, PNG, GIF or WebP") : QByteArrayLiteral("JPEG, PNG or GIF");
}

bool PictureFile::withinDecodeLimits(QSize pixelSize)
{
    const int limitMegabytes = QImageReader::allocationLimit();
    if (limitMegabytes <= 0)
        return true;
    // Widened to 64 bits before multiplying: 40000 by 40000 pixels take 6,400,000,000 bytes, more
    // than an int holds.
    const qint64 bytes = qint64(pixelSize.width()) * qint64(pixelSize.height()) * 4;
    return bytes <= qint64(limitMegabytes) * 1024 * 1024;
}
