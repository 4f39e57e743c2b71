// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class DrawnSvg;

// One of the program's own pictures (images/X.svg or .png among the
// resources): the group views' splash, no-data and downloading pictures. They
// never change while the program runs, so each file is read once, when it is
// first shown, and shared by every view that shows it; the drawings are kept
// (see DrawnSvg).
class NamedPicture
{
public:
    // The picture at `path`; a null picture for an empty path or a file that
    // does not load.
    static NamedPicture atPath(const QString &path);

    bool isNull() const { return !_vector && _raster.isNull(); }
    // The size it is drawn at, in points.
    QSizeF size() const;
    // Draws it into `target` (points of the painter's device).
    void render(QPainter &painter, const QRectF &target) const;

    // Either the drawing or the raster picture is set.
    std::shared_ptr<DrawnSvg> vector() const { return _vector; }
    QImage raster() const { return _raster; }

private:
    std::shared_ptr<DrawnSvg> _vector;
    QImage _raster;
};
