// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/svgicon.h"

#include "support/drawnsvg.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace {

// An SVG picture as an icon, drawn at exactly the pixels each request asks for:
// sharp at every scale, fractional ones included, where one picture drawn for
// the next whole ratio and resampled would be soft. The file is read when the
// icon is first laid out, and each size and look is drawn once.
class SvgPictureEngine : public QIconEngine
{
public:
    explicit SvgPictureEngine(const QString &path) : _picture(std::make_shared<Picture>(path)) {}

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QSize picture = _picture->svg.defaultSize();
        return picture.isEmpty() ? size : picture.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize pixels = actualSize(size, mode, state);
        if (pixels.isEmpty())
            return QPixmap();
        const QString key = QStringLiteral("%1x%2/%3").arg(pixels.width()).arg(pixels.height()).arg(int(mode));
        auto found = _picture->drawn.constFind(key);
        if (found != _picture->drawn.constEnd())
            return *found;
        QPixmap drawn;
        if (mode == QIcon::Normal) {
            QImage image = _picture->svg.image(pixels);
            if (image.isNull()) {
                // A file that is no SVG draws as nothing, at the size asked for.
                image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
            }
            drawn = QPixmap::fromImage(std::move(image));
        } else {
            // The disabled and selected looks come from the drawn picture, as
            // the style derives them for any other icon.
            drawn = QIcon(pixmap(pixels, QIcon::Normal, state)).pixmap(pixels, 1.0, mode, state);
        }
        _picture->drawn.insert(key, drawn);
        return drawn;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        const QSizeF shown = drawn.deviceIndependentSize();
        painter->drawPixmap(
            QPointF(rect.x() + (rect.width() - shown.width()) / 2.0, rect.y() + (rect.height() - shown.height()) / 2.0),
            drawn);
    }

    QIconEngine *clone() const override { return new SvgPictureEngine(*this); }
    QString key() const override { return QStringLiteral("CorvaletSvgPicture"); }

private:
    struct Picture
    {
        explicit Picture(const QString &path) : svg(path) {}
        DrawnSvg svg;
        QHash<QString, QPixmap> drawn;
    };

    // Shared by the copies of one icon.
    std::shared_ptr<Picture> _picture;
};

} // namespace

namespace SvgIcon {

QIcon fromFile(const QString &path)
{
    if (!path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return QIcon(path);
    return QIcon(new SvgPictureEngine(path));
}

} // namespace SvgIcon
