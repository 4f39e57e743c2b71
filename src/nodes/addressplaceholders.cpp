// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/addressplaceholders.h"

#include <cmath>

namespace AddressPlaceholders {

namespace {

const QString kLatitude = QStringLiteral("{latitude}");
const QString kLongitude = QStringLiteral("{longitude}");

} // namespace

bool hasPlaceholders(const QString &address)
{
    return address.contains(kLatitude) || address.contains(kLongitude);
}

QString roundedCoordinate(double degrees)
{
    const double rounded = std::round(degrees * 10.0) / 10.0;
    // QString::number writes the C locale's digits whatever the user's; a
    // coordinate that rounds to zero is written without a sign.
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 1);
}

std::optional<QString> filled(const QString &address, const std::optional<Sky::GeoPoint> &place)
{
    if (!hasPlaceholders(address))
        return address;
    if (!place)
        return std::nullopt;
    QString result = address;
    result.replace(kLatitude, roundedCoordinate(place->latitude));
    result.replace(kLongitude, roundedCoordinate(place->longitude));
    return result;
}

QString withStandIn(const QString &address)
{
    return *filled(address, Sky::GeoPoint{0.0, 0.0});
}

} // namespace AddressPlaceholders
