// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/imagepane.h"

#include "groups/namedpicture.h"
#include "support/drawnsvg.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

// Two setters fill the same state: the pixels come from _image or _vector, and an empty
// _displaySize means there is nothing to draw. Both setters end by discarding _scaled and
// scheduling a repaint. paintEvent then places the picture with pictureRect and has scaledCopy
// refill _scaled when its pixel size no longer matches.
ImagePane::ImagePane(const ResourceFolder &resources, QWidget *parent) : QWidget(parent), _resources(resources)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ImagePane::~ImagePane() = default;

void ImagePane::setImage(const QImage &image, const QSizeF &displaySize)
{
    _imageName.clear();
    _vector.reset();
    _image = image;
    // A null image forces an empty size whatever the caller passed, which is how clear() makes
    // hasImage() false.
    _displaySize = image.isNull() ? QSizeF() : displaySize;
    dropScaledCopy();
}

void ImagePane::setNamedImage(const QString &name)
{
    _imageName = name;
    _image = QImage();
    _vector.reset();
    _displaySize = QSizeF();
    if (!name.isEmpty()) {
        const NamedPicture picture = NamedPicture::atPath(_resources.imagePathInTextLanguage(name));
        _vector = picture.vector();
        _image = picture.raster();
        _displaySize = picture.size();
    }
    dropScaledCopy();
}

void ImagePane::clear()
{
    setImage(QImage(), QSizeF());
}

bool ImagePane::hasImage() const
{
    return !_displaySize.isEmpty();
}

QRectF ImagePane::pictureRect() const
{
    if (!hasImage() || width() <= 0 || height() <= 0)
        return QRectF();
    QSizeF shown = _displaySize;
    // An 800 x 400 picture in a 400 x 400 pane becomes 400 x 200, drawn from (0, 100).
    if (shown.width() > width() || shown.height() > height())
        shown = _displaySize.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QPointF origin((width() - shown.width()) / 2.0, (height() - shown.height()) / 2.0);
    return QRectF(origin, shown);
}

QSize ImagePane::sizeHint() const
{
    return QSize(400, 400);
}

QSize ImagePane::minimumSizeHint() const
{
    return QSize(120, 120);
}

void ImagePane::dropScaledCopy()
{
    _scaled = QPixmap();
    update();
}

void ImagePane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No update() here, as Qt sends a paint event after a resize.
    _scaled = QPixmap();
}

QPixmap ImagePane::scaledCopy(const QSize &devicePixels, qreal ratio)
{
    QPixmap pixmap;
    if (_vector) {
        pixmap = QPixmap::fromImage(_vector->image(devicePixels));
    } else if (_image.size() == devicePixels) {
        pixmap = QPixmap::fromImage(_image);
    } else {
        // The proportions are already in devicePixels; keeping them again could come out a pixel
        // short, and paintEvent would then rescale on every repaint.
        pixmap = QPixmap::fromImage(_image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void ImagePane::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    const QRectF target = pictureRect();
    if (target.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    // At least one pixel a side, since a very thin picture could round to zero and scale to a null
    // image.
    const QSize devicePixels(std::max(1, int(std::lround(target.width() * ratio))),
                             std::max(1, int(std::lround(target.height() * ratio))));
    if (_scaled.isNull() || _scaled.size() != devicePixels)
        _scaled = scaledCopy(devicePixels, ratio);
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), _scaled);
}
