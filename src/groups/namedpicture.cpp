#include "groups/namedpicture.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

NamedPicture NamedPicture::atPath(const QString &path)
{
    static QHash<QString, NamedPicture> cache;
    auto found = cache.constFind(path);
    if (found != cache.constEnd())
        return found.value();
    NamedPicture picture;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        auto renderer = std::make_shared<QSvgRenderer>(path);
        if (renderer->isValid() && !renderer->defaultSize().isEmpty())
            picture._vector = std::move(renderer);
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
    if (_vector)
        _vector->render(&painter, target);
    else if (!_raster.isNull())
        painter.drawImage(target, _raster);
}
