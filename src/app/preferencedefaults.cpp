/*
 * Builds one table of default values from the preference keys, registers it with the settings,
 * then reads five of the settings into the fields of a FixedPreferences.
 */
#include "app/preferencedefaults.h"

#include "app/preferencekeys.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace PreferenceDefaults {

const QHash<QString, QString> &registeredDefaults()
{
    // Built on the first call and shared by later ones, so the returned reference outlives the
    // caller.
    static const QHash<QString, QString> defaults = settingDefaults(PreferenceKeys::kPreferences);
    return defaults;
}

void load(Settings &settings, FixedPreferences &preferences)
{
    settings.registerDefaults(registeredDefaults());
    preferences.online = readSetting(settings, PreferenceKeys::IsOnline);
    preferences.errorsOnly = readSetting(settings, PreferenceKeys::LogErrorsOnly);
    preferences.beep = readSetting(settings, PreferenceKeys::BeepOnErrors);
    preferences.missingData = readSetting(settings, PreferenceKeys::DownloadMissingData);
    preferences.timeout = readSetting(settings, PreferenceKeys::TimeoutSeconds);
}

} // namespace PreferenceDefaults
