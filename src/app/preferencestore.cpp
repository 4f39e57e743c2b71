/*
 * Holds the preferences in members between a load from the settings and a save back to them.
 * load() fills the members, and save() writes the same seven values under the same keys. A change
 * made through setSouthernHemisphere() stays in the member until save() runs. The default
 * description stands apart: it comes from a text file, and neither load() nor save() touches it.
 */
#include "app/preferencestore.h"

#include "app/preferencekeys.h"
#include "platform/settings.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Holds a 64-bit number within int: 3000000000 becomes 2147483647 instead of wrapping to a
// negative value.
int clampedInt(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

PreferenceStore::PreferenceStore(QObject *parent) : QObject(parent)
{
}

void PreferenceStore::load(Settings &settings)
{
    using namespace PreferenceKeys;
    // Comes before the reads below, which may ask for a preference that was never stored.
    settings.registerDefaults(settingDefaults(kPreferences));
    _lastView = clampedInt(LastView.read(settings));
    _isOnline = IsOnline.read(settings);
    _logErrorsOnly = LogErrorsOnly.read(settings);
    _beepOnErrors = BeepOnErrors.read(settings);
    _downloadMissingData = DownloadMissingData.read(settings);
    _timeoutSeconds = TimeoutSeconds.read(settings);
    _southernHemisphere = SouthernHemisphere.read(settings);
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
    // The clamp below would let NaN through, since it fails every comparison, and converting it to
    // int is undefined.
    if (std::isnan(whole))
        return 0;
    // So 45.9 gives 45, -2.5 gives -2 and 1e20 gives 2147483647.
    return static_cast<int>(std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void PreferenceStore::setSouthernHemisphere(bool on)
{
    // Set before the signal, so that a slot reading the store finds the new value. The signal goes
    // out even when the value is the same as before.
    _southernHemisphere = on;
    Q_EMIT southernHemisphereChanged(on);
}
