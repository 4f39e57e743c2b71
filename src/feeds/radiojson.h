// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/bulletinreaders.h"
#include "feeds/conditions.h"
#include "sky/skyposition.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>

#include <optional>

// The HF radio conditions and the 27-day outlook as `corvalet now` prints
// them.
namespace Feeds {

// {"solarFlux", "aIndex", "kIndex", "indicesTime", "R", "absorptionMHz",
// "sunlit", "time"}: WWV's indices and their issue time, NOAA's R level now,
// and at `place` the highest frequency the flare's absorption reaches and
// whether the Sun is up there, at the time of the X-ray reading. What is not
// known is null (the absorption and the Sun without a place); null as a whole
// when nothing is.
QJsonValue radioJson(const Conditions &conditions, const std::optional<WwvIndices> &wwv,
                     const std::optional<Sky::GeoPoint> &place);

// [{"date", "solarFlux", "aIndex", "kp"}]: every row of the outlook as
// issued, past days among them; null without one.
QJsonValue outlookJson(const std::optional<Outlook> &outlook);

// The plain form's line: "Solar flux 100, A 5, K 1.67 · 2 h", then, for a
// fresh X-ray reading, the X-ray tooltip's radio line at the place; empty when
// nothing is known.
QString radioPlainLine(const Conditions &conditions, const std::optional<WwvIndices> &wwv,
                       const std::optional<Sky::GeoPoint> &place, const QDateTime &now);

} // namespace Feeds
