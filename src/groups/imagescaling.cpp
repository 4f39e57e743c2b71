// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/imagescaling.h"

#include "platform/picturefile.h"

#include <QFile>
#include <QImageReader>
#include <QtMath>

QSize scaledImageSize(QSize pixelSize)
{
    const float w = float(pixelSize.width());
    const float h = float(pixelSize.height());
    if (!(w > float(MaximumImageSide)) && !(h > float(MaximumImageSide)))
        return QSize(int(w), int(h));

    // Single precision on purpose: 1080 / 2.4f is just below 450.
    const float rw = w / float(MaximumImageSide);
    const float rh = h / float(MaximumImageSide);
    if (rw > rh)
        return QSize(MaximumImageSide, int(h / rw));
    return QSize(int(w / rh), MaximumImageSide);
}

namespace {

// libjpeg pads a truncated file with grey and reports success; a complete file
// ends with the end-of-image marker (possibly followed by a little padding).
bool jpegHasEndMarker(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 tailLength = qMin<qint64>(file.size(), 4096);
    if (!file.seek(file.size() - tailLength))
        return false;
    return file.read(tailLength).contains("\xFF\xD9");
}

// The pixels worth decoding for a display size: at least the display size
// times the scale, at most the file's own.
QSize wantedPixels(QSize pixelSize, QSize displaySize, qreal decodeScale)
{
    const QSize wanted(qMax(1, qCeil(displaySize.width() * decodeScale)),
                       qMax(1, qCeil(displaySize.height() * decodeScale)));
    return wanted.boundedTo(pixelSize);
}

// The JPEG decoder shrinks by a half, a quarter or an eighth almost for free
// while decoding; any other size costs a full-size pass of scaling on top. So
// a JPEG is decoded at the smallest of those sizes that still has the pixels
// wanted, and shown scaled from there. The sizes are rounded down: Qt picks
// the decoder's reduction from the whole ratio of the file's size to the one
// asked for, and a size rounded up would fall back to a full decode.
QSize jpegDecodeSize(QSize pixelSize, QSize wanted)
{
    for (const int denominator : {8, 4, 2}) {
        const QSize reduced(pixelSize.width() / denominator, pixelSize.height() / denominator);
        if (reduced.width() >= wanted.width() && reduced.height() >= wanted.height())
            return reduced;
    }
    return pixelSize;
}

} // namespace

std::optional<ScaledImage> getScaledImageFromFileAtPath(const QString &path, qreal decodeScale)
{
    QImageReader reader(path);
    // Servers and users rename files freely: trust the bytes, not the name.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return std::nullopt;
    // Asked before the size: measuring a vector drawing already renders it.
    if (!PictureFile::isShownFormat(reader.format()))
        return std::nullopt;

    const QSize pixelSize = reader.size();
    if (!pixelSize.isValid() || pixelSize.isEmpty())
        return std::nullopt;
    if (!PictureFile::withinDecodeLimits(pixelSize))
        return std::nullopt;
    const QSize displaySize = scaledImageSize(pixelSize);
    if (displaySize.isEmpty())
        return std::nullopt;
    if (reader.format() == "jpeg" && !jpegHasEndMarker(path))
        return std::nullopt;

    const QSize wanted = wantedPixels(pixelSize, displaySize, qMax<qreal>(decodeScale, 0.0));
    const QSize pixels = reader.format() == "jpeg" ? jpegDecodeSize(pixelSize, wanted) : wanted;
    if (pixels != pixelSize)
        reader.setScaledSize(pixels);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return ScaledImage{std::move(image), displaySize};
}

QSizeF zoomedOutSize(QSizeF contentSize, QSizeF maximumSize)
{
    const float width = float(double(float(contentSize.width())) * 1.1);
    const float height = float(double(float(contentSize.height())) * 1.1);
    if (width <= float(maximumSize.width()) && height <= float(maximumSize.height()))
        return QSizeF(width, height);
    return maximumSize;
}

QSizeF zoomedInSize(QSizeF contentSize, QSizeF minimumSize)
{
    const float width = float(double(float(contentSize.width())) / 1.1);
    const float height = float(double(float(contentSize.height())) / 1.1);
    if (width >= float(minimumSize.width()) && height >= float(minimumSize.height()))
        return QSizeF(width, height);
    return minimumSize;
}
