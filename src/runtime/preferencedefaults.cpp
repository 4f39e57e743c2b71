// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/preferencedefaults.h"

#include "platform/preferences.h"
#include "platform/settings.h"
#include "runtime/preferencekeys.h"

namespace PreferenceDefaults {

const QHash<QString, QString> &registeredDefaults()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Empty default texts are included; only null ones are left out.
    static const QHash<QString, QString> defaults = settingDefaults(PreferenceKeys::kPreferences);
    return defaults;
}

void load(Settings &settings, FixedPreferences &preferences)
{
    // Has to come before the reads: with an empty settings file, timeout would otherwise read as 0
    // instead of 60 and online as false.
    settings.registerDefaults(registeredDefaults());
    preferences.online = PreferenceKeys::IsOnline.read(settings);
    preferences.errorsOnly = PreferenceKeys::LogErrorsOnly.read(settings);
    preferences.beep = PreferenceKeys::BeepOnErrors.read(settings);
    preferences.missingData = PreferenceKeys::DownloadMissingData.read(settings);
    preferences.timeout = PreferenceKeys::TimeoutSeconds.read(settings);
}

} // namespace PreferenceDefaults
