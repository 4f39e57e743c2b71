// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/bulletinreaders.h"
#include "feeds/feedreaders.h"
#include "sky/skyposition.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The HF radio conditions now: WWV's indices, NOAA's R level, and how far up
// the bands the flare's absorption reaches at the user's place.
namespace Feeds {

struct RadioNow
{
    std::optional<WwvIndices> indices;
    int r = 0; // NOAA's R level today
    // With a place and an X-ray reading: the highest frequency affected
    // there, and whether the Sun is up there at the reading's time.
    std::optional<double> absorptionMHz;
    std::optional<bool> sunlit;
    QDateTime time; // the X-ray reading's, UTC; invalid without a usable one
};

RadioNow radioNow(const std::optional<WwvIndices> &indices, const std::optional<Scales> &scales,
                  const std::optional<XRay> &xray, const std::optional<Sky::GeoPoint> &place);

// The line for the X-ray value's tooltip: "HF: absorption up to 14 MHz here
// (R2)", "HF: night side, no flare absorption"; empty without a place or a
// reading.
QString radioLine(const RadioNow &radio);

} // namespace Feeds
