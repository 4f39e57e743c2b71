// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/namedpicture.h"

#include "support/drawnsvg.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Looks pictures up by path in a map that lives as long as the program, and draws them as vector
// or raster. Failed loads are kept as null pictures too, so they are not tried again. The map has
// no lock, so calls must stay on one thread.
NamedPicture NamedPicture::atPath(const QString &path)
{
    static QHash<QString, NamedPicture> cache;
    auto found = cache.constFind(path);
    if (found != cache.constEnd())
        return found.value();
    NamedPicture picture;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        auto drawn = std::make_shared<DrawnSvg>(path);
        // A drawing without a usable size is dropped, leaving the picture null.
        if (!drawn->defaultSize().isEmpty())
            picture._vector = std::move(drawn);
    } else if (!path.isEmpty()) {
        QImageReader reader(path);
        picture._raster = reader.read();
    }
    return cache.insert(path, picture).value();
}

QSizeF NamedPicture::size() const
{
    if (_vector)
        return _vector->defaultSize();
    return _raster.deviceIndependentSize();
}

void NamedPicture::render(QPainter &painter, const QRectF &target) const
{
    if (_vector) {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        // Rendered at device resolution, 100x50 points at ratio 1.5 as 150x75 pixels, and never
        // below one pixel a side.
        const QSize pixels(std::max(1, int(std::lround(target.width() * ratio))),
                           std::max(1, int(std::lround(target.height() * ratio))));
        painter.drawImage(target, _vector->image(pixels));
    } else if (!_raster.isNull())
        painter.drawImage(target, _raster);
}
