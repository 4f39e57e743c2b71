// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settingkey.h"

#include <QString>

// The stored names of the preferences below, each with its one default and
// range; the rest of the shell's settings are in runtime/preferencekeys.h.
namespace PreferenceKeys {
inline constexpr BoolSetting IsOnline{"isOnline", "1"};
inline constexpr BoolSetting LogErrorsOnly{"logErrorsOnly", "0"};
inline constexpr BoolSetting BeepOnErrors{"beepOnErrors", "0"};
inline constexpr BoolSetting DownloadMissingData{"downloadMissingData", "1"};
// Any number is kept as it is: the panel shows it in whole seconds.
inline constexpr FloatSetting TimeoutSeconds{"timeoutSeconds", "60"};
} // namespace PreferenceKeys

// The preferences as the rest of the application sees them. The preference
// store answers them while the desktop program runs; the command line and
// tests put their own in force in the services they hand round.
class Preferences
{
public:
    virtual ~Preferences();

    virtual bool isOnline() const = 0;
    virtual bool logErrorsOnly() const = 0;
    virtual bool beepOnErrors() const = 0;
    virtual bool downloadMissingData() const = 0;
    virtual float timeoutSeconds() const = 0;
    virtual const QString &defaultDescription() const = 0;
};

// Preferences held as plain values, starting from the application's defaults.
class FixedPreferences : public Preferences
{
public:
    bool isOnline() const override { return online; }
    bool logErrorsOnly() const override { return errorsOnly; }
    bool beepOnErrors() const override { return beep; }
    bool downloadMissingData() const override { return missingData; }
    float timeoutSeconds() const override { return timeout; }
    const QString &defaultDescription() const override { return description; }

    bool online = PreferenceKeys::IsOnline.defaultValue();
    bool errorsOnly = PreferenceKeys::LogErrorsOnly.defaultValue();
    bool beep = PreferenceKeys::BeepOnErrors.defaultValue();
    bool missingData = PreferenceKeys::DownloadMissingData.defaultValue();
    float timeout = PreferenceKeys::TimeoutSeconds.defaultValue();
    QString description;
};
