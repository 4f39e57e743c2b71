// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/resources.h"

#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <memory>

class DrawnSvg;

// The picture of a group's browser: a downloaded image, or one of the group's
// own pictures (splash, no data, downloading) named among the resources.
//
// A picture is shown at its display size, centred, and scaled down (never up)
// to fit a smaller pane. It is decoded once when it is set; painting draws a
// copy made for the pane's current size and the screen's pixel ratio, so a
// resize rescales once and a repaint costs a blit.
class ImagePane : public QWidget
{
    Q_OBJECT

public:
    // Named pictures come from `resources`.
    explicit ImagePane(const ResourceFolder &resources, QWidget *parent = nullptr);
    ~ImagePane() override;

    // A decoded picture and the size, in points, it is to be shown at.
    void setImage(const QImage &image, const QSizeF &displaySize);
    // The resource picture `name` (images/name.svg or .png); an empty or unknown
    // name shows nothing.
    void setNamedImage(const QString &name);
    void clear();

    // What is on show: the resource name, or empty for a downloaded picture.
    QString imageName() const { return _imageName; }
    bool hasImage() const;
    // The downloaded picture on show, as decoded; null for a named one.
    QImage image() const { return _imageName.isEmpty() ? _image : QImage(); }
    QSizeF displaySize() const { return _displaySize; }
    // The rectangle the picture takes in the pane (points).
    QRectF pictureRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void dropScaledCopy();
    QPixmap scaledCopy(const QSize &devicePixels, qreal ratio);

    ResourceFolder _resources;
    QString _imageName;
    QImage _image;
    std::shared_ptr<DrawnSvg> _vector;
    QSizeF _displaySize;
    QPixmap _scaled;
};
