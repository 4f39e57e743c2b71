// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>

// The rules a picture file must meet before the program decodes it, shared by
// the download checks and the views.
namespace PictureFile {
// The raster formats the program shows: JPEG, PNG and GIF, and WebP where
// Qt's image formats plugin reads it. Vector drawings (SVG) are not among
// them: rendering one costs what its author chose, not what its size says.
bool isShownFormat(const QByteArray &format);
// "JPEG, PNG or GIF", with WebP where it is shown: for messages.
QByteArray shownFormatsText();
// Whether decoding `pixelSize` pixels stays within Qt's image allocation
// limit (four bytes a pixel is what the decoders allocate for these formats).
bool withinDecodeLimits(QSize pixelSize);
} // namespace PictureFile
