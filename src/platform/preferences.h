// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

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

    bool online = true;
    bool errorsOnly = false;
    bool beep = false;
    bool missingData = true;
    float timeout = 60.0f;
    QString description;
};
