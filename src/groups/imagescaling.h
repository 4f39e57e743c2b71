// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

// The longest side, in points, at which a downloaded picture is first shown.
inline constexpr int MaximumImageSide = 800;

// The display size of a picture of `pixelSize` pixels: one point per pixel,
// then shrunk in proportion so that neither side exceeds 800 points. The
// arithmetic is single precision and every conversion truncates, so 1920 x 1080
// gives 800 x 449 and 802 x 802 gives 799 x 800.
QSize scaledImageSize(QSize pixelSize);

struct ScaledImage
{
    // At least `size` x decodeScale pixels where the file has them, never more
    // than the file's own; a JPEG at the next size its decoder makes directly
    // (a half, a quarter or an eighth of the file's), anything else at exactly
    // `size` x decodeScale. Draw it scaled to `size`.
    QImage image;
    // The display size in points (scaledImageSize of the file's pixels).
    QSize size;
};

// Loads the picture at `path` for showing at its display size. The decoder is
// asked for no more pixels than the picture can be shown with (the display size
// times `decodeScale`), which for JPEG is much cheaper than a full decode.
// None for a missing file, a file that is not a raster picture the program
// shows (whatever its name says; an SVG drawing among them), a truncated JPEG, a picture with an empty display size, or
// one whose full decode would pass Qt's image allocation limit.
std::optional<ScaledImage> getScaledImageFromFileAtPath(const QString &path, qreal decodeScale = 1.5);

// The size the image windows' larger and smaller steps ask for: the content
// size times (or divided by) 1.1, computed in double precision and rounded to
// single precision; when either side would pass its limit, the whole limit.
QSizeF zoomedOutSize(QSizeF contentSize, QSizeF maximumSize);
QSizeF zoomedInSize(QSizeF contentSize, QSizeF minimumSize);
