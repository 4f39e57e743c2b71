// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/preferencestore.h"

#include "runtime/preferencekeys.h"
#include "platform/settings.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Holds the value at the nearest bound of int. A bare cast would keep only the low bits and turn a
// stored 4294967296 into 0; here it becomes 2147483647.
int clampedInt(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Degrees as the shortest text that reads back to the same value.
QString storedDegrees(double degrees)
{
    // QString::number writes a decimal point whatever the user's locale, which is the form
    // degreesFrom reads back.
    return QString::number(degrees, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> degreesFrom(const QString &text, double limit)
{
    bool read = false;
    const double degrees = text.trimmed().toDouble(&read);
    if (!read || !std::isfinite(degrees) || std::abs(degrees) > limit)
        return std::nullopt;
    return degrees;
}

} // namespace

PreferenceStore::PreferenceStore(QObject *parent) : QObject(parent)
{
}

void PreferenceStore::load(Settings &settings)
{
    using namespace PreferenceKeys;
    settings.registerDefaults(settingDefaults(kPreferences));
    _lastView = clampedInt(LastView.read(settings));
    _isOnline = IsOnline.read(settings);
    _logErrorsOnly = LogErrorsOnly.read(settings);
    _beepOnErrors = BeepOnErrors.read(settings);
    _downloadMissingData = DownloadMissingData.read(settings);
    _timeoutSeconds = TimeoutSeconds.read(settings);
    _southernHemisphere = SouthernHemisphere.read(settings);
    _place = readPlace(settings);
}

void PreferenceStore::save(Settings &settings) const
{
    using namespace PreferenceKeys;
    LastView.write(settings, _lastView);
    IsOnline.write(settings, _isOnline);
    LogErrorsOnly.write(settings, _logErrorsOnly);
    BeepOnErrors.write(settings, _beepOnErrors);
    DownloadMissingData.write(settings, _downloadMissingData);
    TimeoutSeconds.write(settings, _timeoutSeconds);
    SouthernHemisphere.write(settings, _southernHemisphere);
    // A user who never gave a place finds no place lines in the file.
    if (!_place && !settings.hasStoredValue(PlaceLatitude.key()))
        return;
    // Without a place, but with a latitude stored earlier, all three texts are overwritten with
    // empty ones. readPlace then finds no coordinates, so a place the user cleared does not come
    // back at the next load.
    PlaceName.write(settings, _place ? _place->name : QString());
    PlaceLatitude.write(settings, _place ? storedDegrees(_place->point.latitude) : QString());
    PlaceLongitude.write(settings, _place ? storedDegrees(_place->point.longitude) : QString());
}

void PreferenceStore::readDefaultDescription(const QString &path)
{
    // An unreadable file leaves the description empty; start-up goes on.
    _defaultDescription.clear();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        _defaultDescription = QString::fromUtf8(file.readAll());
}

int PreferenceStore::timeoutWholeSeconds() const
{
    // A stored 1e20 is a valid float: held within int before the conversion.
    const double whole = std::trunc(static_cast<double>(_timeoutSeconds));
    // Tested before the clamp, which would hand a NaN through unchanged; converting that to int is
    // undefined.
    if (std::isnan(whole))
        return 0;
    // The bounds are compared as double, which holds both exactly; as float the upper one would
    // round to 2147483648, outside int. So 59.9 gives 59 and 1e20 gives 2147483647.
    return static_cast<int>(std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void PreferenceStore::setSouthernHemisphere(bool on)
{
    _southernHemisphere = on;
    // Sent after the field is set, so a slot that asks southernHemisphere() gets the new value,
    // and sent even when the value is the same as before.
    Q_EMIT southernHemisphereChanged(on);
}

void PreferenceStore::setPlace(const std::optional<Place> &place)
{
    _place = place;
    // The signal carries no place: slots have to fetch it through place(), so the assignment must
    // come first.
    Q_EMIT placeChanged();
}

std::optional<Place> PreferenceStore::readPlace(const Settings &settings)
{
    using namespace PreferenceKeys;
    const std::optional<double> latitude = degreesFrom(PlaceLatitude.read(settings), 90.0);
    const std::optional<double> longitude = degreesFrom(PlaceLongitude.read(settings), 180.0);
    // Tests whether a coordinate was read, not its value: 0 degrees is a valid latitude or
    // longitude. The name plays no part, so a place may have an empty one.
    if (!latitude || !longitude)
        return std::nullopt;
    return Place{PlaceName.read(settings), {*latitude, *longitude}};
}
