// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/thresholds.h"

#include "feeds/feedreaders.h"
#include "platform/settings.h"

#include <algorithm>
#include <cmath>

namespace Notifications {

namespace {

// The stored number of `key`, when there is one that reads as a number
// within `range`.
std::optional<double> storedNumber(const Settings &settings, const QString &key, NotificationKeys::Range range)
{
    // Without a stored value the answer is none, which leaves the choice of the default to the
    // caller.
    if (!settings.hasStoredValue(key))
        return std::nullopt;
    const std::optional<double> stored = SettingsConversion::toDouble(settings.stringForKey(key));
    // NaN compares false with both bounds and would pass them, hence the test for a finite number.
    // Both ends of the range are allowed, and a number outside is dropped, not clamped.
    if (!stored || !std::isfinite(*stored) || *stored < range.low || *stored > range.high)
        return std::nullopt;
    return stored;
}

} // namespace

bool readSetting(const Settings &settings, const BoolSetting &key)
{
    // A switch is stored as 0 or 1; what reads as no number is no answer.
    if (!settings.hasStoredValue(key.key()) || !SettingsConversion::toInteger(settings.stringForKey(key.key())))
        return key.defaultValue();
    return key.read(settings);
}

double readSetting(const Settings &settings, const FloatSetting &key, NotificationKeys::Range range)
{
    // Read as a double, not through the key's float: a stored 6.67 must not
    // become 6.670000076 and so miss a Kp of 6.67.
    return storedNumber(settings, key.key(), range).value_or(double(key.defaultValue()));
}

int readSetting(const Settings &settings, const IntegerSetting &key, NotificationKeys::Range range)
{
    const std::optional<double> stored = storedNumber(settings, key.key(), range);
    // The range is checked before the fraction is cut off: with a highest value of 5, a stored 4.9
    // becomes 4, but 5.5 gives the default.
    return stored ? int(std::trunc(*stored)) : int(key.defaultValue());
}

double readMagnitudeSetting(const Settings &settings, const FloatSetting &key, NotificationKeys::Range range)
{
    // The range is mirrored so that either sign gets through, and the lower bound is then checked
    // on the size. With a range of 5 to 50, say, -15 reads as 15, while 3 and -3 both give the
    // default.
    const std::optional<double> stored = storedNumber(settings, key.key(), {-range.high, range.high});
    if (!stored || std::abs(*stored) < range.low)
        return key.defaultValue();
    return std::abs(*stored);
}

QTime readTimeSetting(const Settings &settings, const StringSetting &key)
{
    const QString format = QLatin1String(NotificationKeys::kTimeFormat);
    const QTime stored = QTime::fromString(key.read(settings).trimmed(), format);
    return stored.isValid() ? stored : QTime::fromString(key.defaultValue(), format);
}

QString readFlareClassSetting(const Settings &settings, const StringSetting &key)
{
    const QString stored = key.read(settings).trimmed().toUpper();
    // A flux above zero is the test for a readable class. The text is returned trimmed and in
    // upper case, so " m5 " becomes "M5".
    return Feeds::fluxForFlareClass(stored) > 0 ? stored : key.defaultValue();
}

double Thresholds::flareFlux() const
{
    return Feeds::fluxForFlareClass(flareClass);
}

int Thresholds::geomagneticLevel() const
{
    // A threshold below the scale's first step still counts as level 1, so that a scale standing
    // at 0 does not meet it.
    return std::max(1, Feeds::geomagneticLevel(kp));
}

int Thresholds::radioBlackoutLevel() const
{
    return std::max(1, Feeds::radioBlackoutLevel(flareFlux()));
}

Thresholds Thresholds::read(const Settings &settings)
{
    using namespace NotificationKeys;
    Thresholds thresholds;
    thresholds.enabled = readSetting(settings, Enabled);
    thresholds.kp = readSetting(settings, Kp, kKpRange);
    thresholds.kpForecast = readSetting(settings, KpForecast);
    thresholds.flareClass = readFlareClassSetting(settings, FlareClass);
    thresholds.radiationLevel = readSetting(settings, RadiationLevel, kRadiationLevelRange);
    thresholds.bzSouth = readMagnitudeSetting(settings, BzSouth, kBzSouthRange);
    thresholds.bzMinutes = readSetting(settings, BzMinutes, kBzMinutesRange);
    thresholds.windSpeed = readSetting(settings, WindSpeed, kWindSpeedRange);
    thresholds.noaaScaled = readSetting(settings, NoaaScaled);
    thresholds.noaaAll = readSetting(settings, NoaaAll);
    thresholds.quietHours = readSetting(settings, QuietHours);
    thresholds.quietStart = readTimeSetting(settings, QuietStart);
    thresholds.quietEnd = readTimeSetting(settings, QuietEnd);
    thresholds.auroraChance = readSetting(settings, Aurora, kAuroraRange);
    // Taken as stored, without a check here: tonightLevelFromText() turns any unknown text into
    // Likely.
    thresholds.auroraTonight = AuroraTonight.read(settings);
    thresholds.radio = readSetting(settings, Radio);
    thresholds.radioMHz = readSetting(settings, RadioMHz, kRadioMHzRange);
    return thresholds;
}

bool Thresholds::isQuiet(const QDateTime &moment) const
{
    // Equal times mean no quiet hours at all, not a whole day of them. Without this test the last
    // line would be true for every moment.
    if (!quietHours || quietStart == quietEnd)
        return false;
    const QTime time = moment.toLocalTime().time();
    // The start belongs to the quiet hours, the end does not. When the start is the later time,
    // the span runs over midnight: from 22:00 to 07:00, 23:30 passes by the first half of the last
    // test and 06:59 by the second, while 07:00 passes neither.
    if (quietStart < quietEnd)
        return time >= quietStart && time < quietEnd;
    return time >= quietStart || time < quietEnd;
}

} // namespace Notifications
