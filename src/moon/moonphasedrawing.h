// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The Moon's face drawn from its lit fraction, so that every day of a month
// looks as it is (12% and 36% lit are two different crescents), rather than
// one of eight pictures.
namespace MoonPhaseDrawing {

// The lit part of the disc inscribed in `disc`, as seen from the northern
// hemisphere: a waxing Moon is lit on the right, a waning one on the left.
// The terminator is the half-ellipse whose horizontal half-axis is the
// radius times (1 - 2 x illumination): the right edge at new Moon, the
// vertical diameter at the quarters, the left edge at full Moon.
QPainterPath litPart(const QRectF &disc, double illumination, bool waxing);

// Whether a phase fraction (0 new, 0.5 full, below 1) is of a waxing Moon.
inline bool isWaxing(double phase)
{
    return phase < 0.5;
}

// The colours of the face: the sunlit part, and the unlit part, which is
// drawn too (dim, as earthshine shows it) so that the disc keeps its shape.
inline QColor litColour()
{
    return QColor(0xEE, 0xEA, 0xDE);
}
inline QColor unlitColour()
{
    return QColor(0x3C, 0x40, 0x4A);
}

// Paints the Moon in `disc`; `turned` for the southern hemisphere, where the
// face is seen upside down.
void paint(QPainter &painter, const QRectF &disc, double illumination, bool waxing, bool turned);

} // namespace MoonPhaseDrawing
