// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/networkaccess.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/settings.h"

#include <memory>

// What the views, nodes, queues and commands of one run share: the settings
// store, the preferences in force, the clock, the network access and the
// resource folder. Whoever brings a run up (the desktop application, a
// command, a test) makes one and hands it to what it makes; it outlives them.
class Services
{
public:
    Services(std::unique_ptr<Settings> settings, ResourceFolder resources);
    ~Services();

    Services(const Services &) = delete;
    Services &operator=(const Services &) = delete;

    Settings &settings() const { return *_settings; }
    // Never null: the built-in defaults until others are put in force.
    const Preferences &preferences() const { return _preferences ? *_preferences : _defaultPreferences; }
    // Puts `preferences` in force (not owned); nullptr goes back to the defaults.
    void setPreferences(const Preferences *preferences) { _preferences = preferences; }
    Clock &clock() { return _clock; }
    const Clock &clock() const { return _clock; }
    NetworkAccess &network() const { return _network; }
    const ResourceFolder &resources() const { return _resources; }

private:
    std::unique_ptr<Settings> _settings;
    FixedPreferences _defaultPreferences;
    const Preferences *_preferences = nullptr;
    Clock _clock;
    // Its manager is made on first use, by whichever part downloads first.
    mutable NetworkAccess _network;
    ResourceFolder _resources;
};
