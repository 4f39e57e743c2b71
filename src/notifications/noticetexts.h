// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/aurorahere.h"
#include "feeds/feedreaders.h"
#include "notifications/event.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The notifications' texts in the user's language, around NOAA's codes.
namespace Notifications {

// "19:00": the time of day in the user's time zone.
QString hourText(const QDateTime &time);
// "2026-11-04 19:00" in the user's time zone.
QString localDateTimeText(const QDateTime &time);
// "Kp 6.33", or "estimated Kp 6.33" for the 1-minute estimate.
QString kpText(double kp, bool estimated);
// "G2 on 2026-11-04".
QString forecastDayText(int level, const QDate &date);
// "−15.4", with a real minus sign as the conditions strip writes it.
QString signedText(double value, int decimals);
// "−15.4 nT".
QString bzText(double bz);
// "720 km/s".
QString speedText(double speed);
// "14 MHz": the highest frequency a flare's absorption reaches, whole.
QString megahertzText(double megahertz);
// "45%", or "45% (estimate)".
QString chanceText(int percent, bool estimated);
QString auroraBody(const Feeds::AuroraHere &here);

// The event's title: "Geomagnetic storm G2 (Kp 6.33)", "Aurora likely at Tromsø: 45%",
// "Radio blackout at Paris: up to 14 MHz".
QString eventTitle(const Event &event);
QString eventBody(const Event &event);
// "NOAA ALTK06, serial 9, issued 2026-11-03 18:00 UTC".
QString messageBody(const Feeds::NoaaMessage &message);
// "2 notifications during the quiet hours".
QString quietSummaryTitle(int count);

} // namespace Notifications
