// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/polarprojection.h"

#include <cmath>

namespace {

// Converts between latitude and longitude and the pixels of a disc centred on a pole. toPixel()
// and toGeo() undo each other within the rim: both scale by kSpan and _radius and flip the
// vertical direction by hemisphere, so a change to one needs its counterpart in the other.
constexpr double kDegrees = M_PI / 180.0;
constexpr double kSpan = 90.0 - PolarProjection::kRimLatitude;

} // namespace

PolarProjection::PolarProjection(Feeds::Hemisphere hemisphere, QPointF centre, double radius)
    : _hemisphere(hemisphere), _centre(centre), _radius(radius)
{
}

double PolarProjection::colatitude(double latitude) const
{
    return _hemisphere == Feeds::Hemisphere::North ? 90.0 - latitude : 90.0 + latitude;
}

double PolarProjection::radiusOfLatitude(double latitude) const
{
    // Not clamped: the equator is 90 / 60 = 1.5 radii out.
    return colatitude(latitude) / kSpan * _radius;
}

QPointF PolarProjection::toPixel(double latitude, double longitude) const
{
    const double r = radiusOfLatitude(latitude);
    const double angle = longitude * kDegrees;
    // North: Greenwich down (+y), 90° E to the right. South: Greenwich up,
    // 90° E to the right, which is clockwise from the top.
    const double down = _hemisphere == Feeds::Hemisphere::North ? 1.0 : -1.0;
    return {_centre.x() + r * std::sin(angle), _centre.y() + down * r * std::cos(angle)};
}

std::optional<PolarProjection::Geo> PolarProjection::toGeo(QPointF pixel) const
{
    const double dx = pixel.x() - _centre.x();
    const double dy = pixel.y() - _centre.y();
    const double r = std::hypot(dx, dy);
    // A pixel exactly on the rim still counts as inside.
    if (r > _radius)
        return std::nullopt;
    const double fromPole = r / _radius * kSpan;
    const double down = _hemisphere == Feeds::Hemisphere::North ? 1.0 : -1.0;
    // The arguments are x before y because the angle runs from the Greenwich direction. At the
    // pole, where longitude has no meaning, 0 is given.
    const double longitude = r == 0 ? 0.0 : std::atan2(dx, down * dy) / kDegrees;
    const double latitude = _hemisphere == Feeds::Hemisphere::North ? 90.0 - fromPole : fromPole - 90.0;
    return Geo{latitude, longitude};
}
