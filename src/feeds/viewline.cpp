// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/viewline.h"

#include "feeds/aurorahere.h"

#include <cmath>

namespace Feeds {

namespace {

// Finds the lowest latitude at which an aurora still shows above the horizon, for each degree of
// longitude. viewLineFromGrid reads the oval's edge from the grid, while viewLineFromKp estimates
// it in geomagnetic latitude and has geographicLatitudeAt turn it into a geographic one. Both then
// move the edge equatorward by the same reach.
constexpr double kDegrees = M_PI / 180.0;
constexpr double kEarthRadiusKm = 6371.0;

// Steps of the search along a meridian, degrees; bisection does the rest.
constexpr double kSearchStep = 0.5;
constexpr int kBisections = 30;

double towardsEquator(Hemisphere hemisphere)
{
    return hemisphere == Hemisphere::North ? -1.0 : 1.0;
}

} // namespace

double viewReachDegrees(double heightKm, double elevationDegrees)
{
    const double elevation = elevationDegrees * kDegrees;
    // For 110 km and 5° the angle at the light is about 78.32°, which leaves 90 - 5 - 78.32 =
    // 6.68°. At height 0 the result is 0.
    const double atLight = std::asin(kEarthRadiusKm * std::cos(elevation) / (kEarthRadiusKm + heightKm));
    return 90.0 - elevationDegrees - atLight / kDegrees;
}

QList<std::optional<double>> ovalEdge(const AuroraGrid &grid, Hemisphere hemisphere)
{
    QList<std::optional<double>> edge(AuroraGrid::kLongitudes);
    const int poleward = hemisphere == Hemisphere::North ? 1 : -1;
    for (int longitude = 0; longitude < AuroraGrid::kLongitudes; ++longitude) {
        // Going poleward from the equator makes the first hit the equatorward edge; without a hit
        // the entry stays empty.
        for (int step = 0; step <= 90; ++step) {
            const int latitude = poleward * step;
            if (grid.at(longitude, latitude) >= kOvalThresholdPercent) {
                edge[longitude] = double(latitude);
                break;
            }
        }
    }
    return edge;
}

ViewLine viewLineFromGrid(const AuroraGrid &grid, Hemisphere hemisphere)
{
    ViewLine line;
    line.latitude = ovalEdge(grid, hemisphere);
    const double shift = towardsEquator(hemisphere) * kViewLineReachDegrees;
    for (std::optional<double> &latitude : line.latitude) {
        if (latitude)
            *latitude += shift;
    }
    return line;
}

double geographicLatitudeAt(double geomagnetic, double longitude)
{
    const double sign = geomagnetic < 0 ? -1.0 : 1.0;
    const auto reached = [&](double latitude) {
        // Multiplying both sides by the sign lets one comparison serve both hemispheres.
        return sign * geomagneticLatitude({latitude, longitude}) >= sign * geomagnetic;
    };
    double before = 0.0;
    if (reached(before))
        return before;
    // Dipole latitude need not rise all the way to the geographic pole, so small steps find the
    // first crossing before bisection narrows it.
    for (double step = kSearchStep; step <= 90.0; step += kSearchStep) {
        const double after = sign * step;
        if (!reached(after)) {
            before = after;
            continue;
        }
        // `low` stays short of the goal and `high` at or past it.
        double low = before;
        double high = after;
        for (int i = 0; i < kBisections; ++i) {
            const double middle = (low + high) / 2;
            (reached(middle) ? high : low) = middle;
        }
        return (low + high) / 2;
    }
    return sign * 90.0;
}

ViewLine viewLineFromKp(double kp, Hemisphere hemisphere)
{
    ViewLine line;
    line.estimated = true;
    line.kp = kp;
    line.latitude.resize(AuroraGrid::kLongitudes);
    // Kp 5 gives 56° north or -56° south.
    const double edge = (hemisphere == Hemisphere::North ? 1.0 : -1.0) * (66.0 - 2.0 * kp);
    const double shift = towardsEquator(hemisphere) * kViewLineReachDegrees;
    for (int longitude = 0; longitude < AuroraGrid::kLongitudes; ++longitude) {
        const double east = longitude > 180 ? longitude - 360.0 : double(longitude);
        line.latitude[longitude] = geographicLatitudeAt(edge, east) + shift;
    }
    return line;
}

} // namespace Feeds
