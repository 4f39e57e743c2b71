#include "app/preferencedefaults.h"

#include "platform/preferences.h"
#include "platform/settings.h"

namespace PreferenceDefaults {

const QHash<QString, QString> &registeredDefaults()
{
    static const QHash<QString, QString> defaults = {
        {QStringLiteral("lastView"), QStringLiteral("0")},
        {QStringLiteral("isOnline"), QStringLiteral("1")},
        {QStringLiteral("logErrorsOnly"), QStringLiteral("0")},
        {QStringLiteral("beepOnErrors"), QStringLiteral("0")},
        {QStringLiteral("downloadMissingData"), QStringLiteral("1")},
        {QStringLiteral("timeoutSeconds"), QStringLiteral("60")},
        {QStringLiteral("southernHemisphere"), QStringLiteral("0")},
    };
    return defaults;
}

void load(Settings &settings, FixedPreferences &preferences)
{
    settings.registerDefaults(registeredDefaults());
    preferences.online = settings.boolForKey(QStringLiteral("isOnline"));
    preferences.errorsOnly = settings.boolForKey(QStringLiteral("logErrorsOnly"));
    preferences.beep = settings.boolForKey(QStringLiteral("beepOnErrors"));
    preferences.missingData = settings.boolForKey(QStringLiteral("downloadMissingData"));
    preferences.timeout = settings.floatForKey(QStringLiteral("timeoutSeconds"));
}

} // namespace PreferenceDefaults
