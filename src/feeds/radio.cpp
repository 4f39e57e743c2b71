// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/radio.h"

#include <QCoreApplication>

#include <cmath>

namespace Feeds {

// Gathers the HF radio conditions from optional inputs and words them as one line. radioNow()
// fills its result in stages and returns at the first thing missing, so the indices and R level
// stand without an X-ray reading, and the time without a place. radioLine() then needs both sunlit
// and absorptionMHz, and is empty otherwise.
RadioNow radioNow(const std::optional<WwvIndices> &indices, const std::optional<Scales> &scales,
                  const std::optional<XRay> &xray, const std::optional<Sky::GeoPoint> &place)
{
    RadioNow radio;
    radio.indices = indices;
    radio.r = scales ? scales->r : 0;
    // Rows without a positive flux (a satellite switch) say nothing of the bands.
    if (!xray || !xray->hasReading() || !xray->time.isValid())
        return radio;
    radio.time = xray->time.toUTC();
    if (!place)
        return radio;
    const double jd = Sky::julianDateFromMsecs(xray->time.toMSecsSinceEpoch());
    // The angle from overhead: a Sun 30° up gives 60 and counts as sunlit, one exactly on the
    // horizon gives 90 and does not.
    const double zenith = 90.0 - Sky::horizontalPosition(Sky::Body::Sun, jd, *place).altitude;
    radio.sunlit = zenith < 90.0;
    radio.absorptionMHz = flareAbsorptionMHz(xray->flux, zenith);
    return radio;
}

QString radioLine(const RadioNow &radio)
{
    if (!radio.sunlit || !radio.absorptionMHz)
        return {};
    if (!*radio.sunlit)
        return QCoreApplication::translate("Radio", "HF: night side, no flare absorption");
    // Reached only by day, so that little absorption at night is worded as night instead.
    if (*radio.absorptionMHz < 1.0)
        return QCoreApplication::translate("Radio", "HF: no flare absorption here");
    const QString level = radio.r > 0 ? QStringLiteral(" (R%1)").arg(radio.r) : QString();
    return QCoreApplication::translate("Radio", "HF: absorption up to %1 MHz here%2")
        .arg(std::lround(*radio.absorptionMHz))
        .arg(level);
}

} // namespace Feeds
