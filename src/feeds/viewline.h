// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feedreaders.h"

#include <QList>

#include <optional>

// The view line: how far from the pole an aurora still shows low on the
// horizon, longitude by longitude, from the OVATION grid or from a Kp forecast.
namespace Feeds {

enum class Hemisphere { North, South };

// The ground distance, in degrees of latitude, from which a light at
// `heightKm` above the surface stands `elevationDegrees` above the horizon.
// In the triangle of the Earth's centre, the observer and the light, the angle
// at the observer is 90° + e, so the angle at the light is
// asin(R cos e / (R + h)) and the central angle between the two
//     theta = 90° - e - asin(R cos e / (R + h)),   R = 6371 km.
double viewReachDegrees(double heightKm, double elevationDegrees);

// The reach of an aurora's lower edge at 110 km seen 5° above the horizon:
// viewReachDegrees(110, 5) = 6.68°. Both the view line and "Aurora here" look
// this far poleward of the place.
inline constexpr double kAuroraHeightKm = 110.0;
inline constexpr double kViewElevationDegrees = 5.0;
inline constexpr double kViewLineReachDegrees = 6.68;

// A grid value of at least this many percent belongs to the oval.
inline constexpr int kOvalThresholdPercent = 10;

// One geographic latitude per degree of longitude east (index 0 to 359);
// none where the line is not known (no oval at that longitude).
struct ViewLine
{
    QList<std::optional<double>> latitude;
    // Worked out from Kp, not read from the grid.
    bool estimated = false;
    double kp = 0;
};

// The equatorward edge of the oval in one hemisphere, per longitude: the grid
// latitude nearest the equator whose value is at least kOvalThresholdPercent.
QList<std::optional<double>> ovalEdge(const AuroraGrid &grid, Hemisphere hemisphere);

// The oval's edge moved equatorward by the reach.
ViewLine viewLineFromGrid(const AuroraGrid &grid, Hemisphere hemisphere);

// The oval's equatorward edge for `kp` by the estimate "66 - 2 Kp degrees of
// geomagnetic latitude", as geographic latitudes along each meridian of the
// dipole the program uses, moved by the reach.
ViewLine viewLineFromKp(double kp, Hemisphere hemisphere);

// The geographic latitude on meridian `longitude` (degrees east) where the
// dipole latitude first reaches `geomagnetic` when going from the equator
// towards the pole of its sign.
double geographicLatitudeAt(double geomagnetic, double longitude);

} // namespace Feeds
