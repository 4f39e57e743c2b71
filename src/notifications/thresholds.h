// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notifications/notificationkeys.h"

#include <QDateTime>
#include <QString>
#include <QTime>

class Settings;

namespace Notifications {

// The one reader of the notifications' settings, for the engine and the page
// alike: the stored value when it reads as the key's type (and within
// `range`), else the key's default. Nothing else falls back.
bool readSetting(const Settings &settings, const BoolSetting &key);
double readSetting(const Settings &settings, const FloatSetting &key, NotificationKeys::Range range);
int readSetting(const Settings &settings, const IntegerSetting &key, NotificationKeys::Range range);
// A number whose sign does not matter (Bz "south" of 15 nT, stored as 15 or
// -15), as its size.
double readMagnitudeSetting(const Settings &settings, const FloatSetting &key, NotificationKeys::Range range);
// A time "HH:mm".
QTime readTimeSetting(const Settings &settings, const StringSetting &key);
// An X-ray class ("M5"), upper case.
QString readFlareClassSetting(const Settings &settings, const StringSetting &key);

// The user's thresholds: when the space weather is worth a notification and
// when it is not to be shown. Each default is its key's.
struct Thresholds
{
    bool enabled = NotificationKeys::Enabled.defaultValue();
    double kp = NotificationKeys::Kp.defaultValue();
    bool kpForecast = NotificationKeys::KpForecast.defaultValue();
    QString flareClass = NotificationKeys::FlareClass.defaultValue();
    int radiationLevel = int(NotificationKeys::RadiationLevel.defaultValue());
    // nT south, for minutes.
    double bzSouth = NotificationKeys::BzSouth.defaultValue();
    int bzMinutes = int(NotificationKeys::BzMinutes.defaultValue());
    double windSpeed = NotificationKeys::WindSpeed.defaultValue();
    bool noaaScaled = NotificationKeys::NoaaScaled.defaultValue();
    bool noaaAll = NotificationKeys::NoaaAll.defaultValue();
    bool quietHours = NotificationKeys::QuietHours.defaultValue();
    QTime quietStart =
        QTime::fromString(NotificationKeys::QuietStart.defaultValue(), QLatin1String(NotificationKeys::kTimeFormat));
    QTime quietEnd =
        QTime::fromString(NotificationKeys::QuietEnd.defaultValue(), QLatin1String(NotificationKeys::kTimeFormat));
    // Percent, at the user's place, while it is dark there.
    int auroraChance = int(NotificationKeys::Aurora.defaultValue());
    // "off", "likely" or "possible": see tonightnotice.h.
    QString auroraTonight = NotificationKeys::AuroraTonight.defaultValue();
    // A radio blackout at the user's place, from this many MHz up.
    bool radio = NotificationKeys::Radio.defaultValue();
    int radioMHz = int(NotificationKeys::RadioMHz.defaultValue());

    // W/m2 of the flare class (M5: 5e-5).
    double flareFlux() const;
    // The lowest level of NOAA's scales that the Kp and flare thresholds
    // reach, at least 1: what a scale or a message must show to count.
    int geomagneticLevel() const;
    int radioBlackoutLevel() const;

    static Thresholds read(const Settings &settings);
    // Whether `moment` (in local time) falls in the quiet hours, when they are on.
    bool isQuiet(const QDateTime &moment) const;
};

} // namespace Notifications
