// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/viewline.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

// The azimuthal equidistant projection about a geographic pole, down to 30°
// latitude: the distance from the centre of the picture grows evenly with the
// distance from the pole. The northern map has Greenwich at the bottom and
// east counter-clockwise, as seen from above the North Pole; the southern one
// Greenwich at the top and east clockwise, as seen from above the South Pole.
class PolarProjection
{
public:
    // The latitude at the rim of the disc, degrees from the equator.
    static constexpr double kRimLatitude = 30.0;

    // A disc of `radius` pixels about `centre`.
    PolarProjection(Feeds::Hemisphere hemisphere, QPointF centre, double radius);

    // Latitude and longitude in degrees (east positive) to a pixel. A point
    // of the other hemisphere lands outside the rim.
    QPointF toPixel(double latitude, double longitude) const;
    // A pixel to latitude and longitude (-180 to 180); none outside the rim.
    struct Geo
    {
        double latitude;
        double longitude;
    };
    std::optional<Geo> toGeo(QPointF pixel) const;
    // The radius of a latitude circle, pixels.
    double radiusOfLatitude(double latitude) const;

    Feeds::Hemisphere hemisphere() const { return _hemisphere; }
    QPointF centre() const { return _centre; }
    double radius() const { return _radius; }

private:
    // Degrees from the pole of this hemisphere.
    double colatitude(double latitude) const;

    Feeds::Hemisphere _hemisphere;
    QPointF _centre;
    double _radius;
};
