// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

#include <array>

// The settings of the notifications: when the space weather is worth telling
// the user about, and when not to.
namespace NotificationKeys {

inline constexpr BoolSetting Enabled{"notifyEnabled", "1"};
// The larger of the 3-hour Kp and the 1-minute estimate, at least this.
inline constexpr FloatSetting Kp{"notifyKp", "5", {0, 9}};
inline constexpr BoolSetting KpForecast{"notifyKpForecast", "0"};
// An X-ray class ("M5").
inline constexpr StringSetting FlareClass{"notifyFlareClass", "M5"};
// The S level, 1 to 5.
inline constexpr IntegerSetting RadiationLevel{"notifyRadiationLevel", "1", {1, 5}};
// Bz at or below minus this many nT (either sign is read as south), for
// this many minutes.
inline constexpr FloatSetting BzSouth{"notifyBzSouth", "10", {-100, 100}};
inline constexpr IntegerSetting BzMinutes{"notifyBzMinutes", "15", {0, 240}};
// Solar wind speed in km/s.
inline constexpr FloatSetting WindSpeed{"notifyWindSpeed", "600", {300, 2500}};
// NOAA's messages whose scale reaches the levels above, or all of them.
inline constexpr BoolSetting NoaaScaled{"notifyNoaaScaled", "1"};
inline constexpr BoolSetting NoaaAll{"notifyNoaaAll", "0"};
// Local times "HH:mm"; the end may be earlier than the start (over midnight).
inline constexpr BoolSetting QuietHours{"notifyQuietHours", "0"};
inline constexpr StringSetting QuietStart{"notifyQuietStart", "22:00"};
inline constexpr StringSetting QuietEnd{"notifyQuietEnd", "07:00"};
inline constexpr BoolSetting AtLogin{"notifyAtLogin", "0"};
// The chance of seeing an aurora at the user's place, percent; only while dark.
inline constexpr IntegerSetting Aurora{"notifyAurora", "30", {1, 100}};
// The evening before an eclipse the user's place will see.
inline constexpr BoolSetting Eclipse{"notifyEclipse", "1"};
// The greatest moment (UTC, ISO 8601) of the last eclipse told about.
inline constexpr StringSetting EclipseNotified{"notifiedEclipse", ""};
// Tonight's verdict at the place that is told once a night: "off", "likely"
// or "possible".
inline constexpr StringSetting AuroraTonight{"notifyAuroraTonight", "likely"};
// A radio blackout at the user's place: the highest frequency the flare's
// absorption reaches there, at least this many MHz. Off until asked for.
inline constexpr BoolSetting Radio{"notifyRadio", "0"};
inline constexpr IntegerSetting RadioMHz{"notifyRadioMHz", "10", {3, 30}};

inline constexpr std::array<SettingEntry, 20> kAll = {
    Enabled,   Kp,         KpForecast,      FlareClass,    RadiationLevel, BzSouth,  BzMinutes,
    WindSpeed, NoaaScaled, NoaaAll,         QuietHours,    QuietStart,     QuietEnd, AtLogin,
    Aurora,    Eclipse,    EclipseNotified, AuroraTonight, Radio,          RadioMHz,
};

// The values a number may take, as the Notifications page offers them; a
// stored value outside reads as the key's default.
struct Range
{
    double low;
    double high;
};
inline constexpr Range kKpRange{Kp.range.minimum, Kp.range.maximum};
inline constexpr Range kRadiationLevelRange{RadiationLevel.range.minimum, RadiationLevel.range.maximum};
// A magnitude: Bz south of 1 to 100 nT, stored with either sign.
inline constexpr Range kBzSouthRange{1, BzSouth.range.maximum};
inline constexpr Range kBzMinutesRange{BzMinutes.range.minimum, BzMinutes.range.maximum};
inline constexpr Range kWindSpeedRange{WindSpeed.range.minimum, WindSpeed.range.maximum};
inline constexpr Range kAuroraRange{Aurora.range.minimum, Aurora.range.maximum};
inline constexpr Range kRadioMHzRange{RadioMHz.range.minimum, RadioMHz.range.maximum};
// "HH:mm", as the quiet hours are stored.
inline constexpr const char *kTimeFormat = "HH:mm";

// Registers the defaults above in `settings`, so that every reader of the
// store sees them.
inline void registerDefaults(Settings &settings)
{
    settings.registerDefaults(settingDefaults(kAll));
}

} // namespace NotificationKeys
