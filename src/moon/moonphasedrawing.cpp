// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/moonphasedrawing.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace MoonPhaseDrawing {

QPainterPath litPart(const QRectF &disc, double illumination, bool waxing)
{
    QPainterPath path;
    const double lit = std::isfinite(illumination) ? std::clamp(illumination, 0.0, 1.0) : 0.0;
    if (lit <= 0.0 || disc.isEmpty())
        return path;
    if (lit >= 1.0) {
        path.addEllipse(disc);
        return path;
    }
    const QRectF square = disc;
    const qreal radius = square.width() / 2.0;
    // Signed: positive, the terminator bulges toward the lit limb (a
    // crescent); negative, away from it (gibbous).
    const qreal halfAxis = radius * (1.0 - 2.0 * lit);
    const QRectF terminator(square.center().x() - std::abs(halfAxis), square.top(), 2.0 * std::abs(halfAxis),
                            square.height());
    // The lit limb: the right half from the top down, then the terminator from
    // the bottom back up; Qt's angles run counter-clockwise from three o'clock.
    path.moveTo(square.center().x(), square.top());
    path.arcTo(square, 90.0, -180.0);
    path.arcTo(terminator, -90.0, halfAxis >= 0.0 ? 180.0 : -180.0);
    path.closeSubpath();
    if (!waxing) {
        // Waning: the same shape, lit on the left.
        QTransform mirror;
        mirror.translate(square.center().x(), 0.0);
        mirror.scale(-1.0, 1.0);
        mirror.translate(-square.center().x(), 0.0);
        path = mirror.map(path);
    }
    return path;
}

void paint(QPainter &painter, const QRectF &disc, double illumination, bool waxing, bool turned)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (turned) {
        painter.translate(disc.center());
        painter.rotate(180.0);
        painter.translate(-disc.center());
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(unlitColour());
    painter.drawEllipse(disc);

    // A little darker toward the limb, as the real Moon is.
    QRadialGradient light(disc.center(), disc.width() / 2.0);
    light.setColorAt(0.0, litColour());
    light.setColorAt(0.85, litColour());
    light.setColorAt(1.0, litColour().darker(112));
    painter.setBrush(light);
    painter.drawPath(litPart(disc, illumination, waxing));

    // The rim keeps a new Moon visible on a dark background.
    QPen rim(litColour().darker(160));
    rim.setWidthF(std::max(1.0, disc.width() / 120.0));
    painter.setPen(rim);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = rim.widthF() / 2.0;
    painter.drawEllipse(disc.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

} // namespace MoonPhaseDrawing
