// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feedreaders.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QList>

#include <optional>

// The integral proton flux of GOES (json/goes/primary/integral-protons-1-day.json):
// an array of {time_tag, satellite, flux, energy}, one row per energy band
// (">=1 MeV" to ">=500 MeV") every five minutes. The radiation storm scale
// follows the >=10 MeV band.
namespace Feeds {

// ProtonFlux, the reading, is with the other feeds' values in feedreaders.h.

// Every row of the >=10 MeV band with a time and a flux an instrument can
// give, ascending by time; the reason when the body holds none.
Reading<QList<ProtonFlux>> readProtonFluxRows(const QByteArray &body);
// The newest of them.
Reading<ProtonFlux> readProtonFlux(const QByteArray &body);
// The S level of a >=10 MeV flux: S1 from 10 pfu, each level ten times more.
int radiationStormLevel(double flux);
// {"flux", "time"} for `corvalet now --json`, null without a reading.
QJsonValue protonsJson(const std::optional<ProtonFlux> &protons);

} // namespace Feeds
