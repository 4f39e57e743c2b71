#include "app/preferencestore.h"

#include "app/preferencekeys.h"
#include "platform/settings.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int clampedInt(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Degrees as the shortest text that reads back to the same value.
QString storedDegrees(double degrees)
{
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
    _lastView = clampedInt(readSetting(settings, LastView));
    _isOnline = readSetting(settings, IsOnline);
    _logErrorsOnly = readSetting(settings, LogErrorsOnly);
    _beepOnErrors = readSetting(settings, BeepOnErrors);
    _downloadMissingData = readSetting(settings, DownloadMissingData);
    _timeoutSeconds = readSetting(settings, TimeoutSeconds);
    _southernHemisphere = readSetting(settings, SouthernHemisphere);
    _place = readPlace(settings);
}

void PreferenceStore::save(Settings &settings) const
{
    using namespace PreferenceKeys;
    writeSetting(settings, LastView, _lastView);
    writeSetting(settings, IsOnline, _isOnline);
    writeSetting(settings, LogErrorsOnly, _logErrorsOnly);
    writeSetting(settings, BeepOnErrors, _beepOnErrors);
    writeSetting(settings, DownloadMissingData, _downloadMissingData);
    writeSetting(settings, TimeoutSeconds, _timeoutSeconds);
    writeSetting(settings, SouthernHemisphere, _southernHemisphere);
    // A user who never gave a place finds no place lines in the file.
    if (!_place && !settings.hasStoredValue(PlaceLatitude.key()))
        return;
    writeSetting(settings, PlaceName, _place ? _place->name : QString());
    writeSetting(settings, PlaceLatitude, _place ? storedDegrees(_place->point.latitude) : QString());
    writeSetting(settings, PlaceLongitude, _place ? storedDegrees(_place->point.longitude) : QString());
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
    if (std::isnan(whole))
        return 0;
    return static_cast<int>(std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void PreferenceStore::setSouthernHemisphere(bool on)
{
    _southernHemisphere = on;
    Q_EMIT southernHemisphereChanged(on);
}

void PreferenceStore::setPlace(const std::optional<Place> &place)
{
    _place = place;
    Q_EMIT placeChanged();
}

std::optional<Place> PreferenceStore::readPlace(const Settings &settings)
{
    using namespace PreferenceKeys;
    const std::optional<double> latitude = degreesFrom(readSetting(settings, PlaceLatitude), 90.0);
    const std::optional<double> longitude = degreesFrom(readSetting(settings, PlaceLongitude), 180.0);
    if (!latitude || !longitude)
        return std::nullopt;
    return Place{readSetting(settings, PlaceName), {*latitude, *longitude}};
}
