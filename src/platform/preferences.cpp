#include "platform/preferences.h"

namespace {
Preferences *&currentPreferences()
{
    static Preferences *preferences = nullptr;
    return preferences;
}
} // namespace

Preferences::~Preferences()
{
    if (currentPreferences() == this)
        currentPreferences() = nullptr;
}

Preferences *Preferences::current()
{
    static FixedPreferences defaults;
    Preferences *preferences = currentPreferences();
    return preferences ? preferences : &defaults;
}

void Preferences::setCurrent(Preferences *preferences)
{
    currentPreferences() = preferences;
}
