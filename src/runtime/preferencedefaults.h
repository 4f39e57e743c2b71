// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

class FixedPreferences;
class Settings;

namespace PreferenceDefaults {
// The seven preferences with their registered defaults, as texts.
const QHash<QString, QString> &registeredDefaults();
// Registers the defaults and reads the preferences the core asks for.
void load(Settings &settings, FixedPreferences &preferences);
} // namespace PreferenceDefaults
