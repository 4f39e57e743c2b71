// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/skyposition.h"

#include <QString>

#include <optional>

// A definition's address ("URL" and "SourceFileName") may hold "{latitude}"
// and "{longitude}": they are filled from the user's stored place, rounded to
// a tenth of a degree and written in the C locale ("52.5", "-13.8"), before
// the address is checked and fetched. The item is not fetched while there is
// no place to fill them with.
namespace AddressPlaceholders {

bool hasPlaceholders(const QString &address);
// The coordinate rounded to 0.1°, as "52.5", "-13.8", "0.0".
QString roundedCoordinate(double degrees);
// The address with the place filled in; none when it holds placeholders and
// there is no place.
std::optional<QString> filled(const QString &address, const std::optional<Sky::GeoPoint> &place);
// The address with a stand-in place, for checking its form at load time.
QString withStandIn(const QString &address);

} // namespace AddressPlaceholders
