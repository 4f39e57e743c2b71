#pragma once

#include "platform/settings.h"

#include <QHash>
#include <QLatin1String>
#include <QString>

#include <span>

// What a setting holds, and so which reader and writer of the settings store
// it goes through.
enum class SettingType { Bool, Integer, Float, String, StringList, Data };

// One setting as an entry of an area's table: its stored name, its type and
// its registered default as text (nullptr: none, the reader's own zero).
struct SettingEntry
{
    const char *name;
    SettingType type;
    const char *defaultText;
};

// A setting's name bound to its type. Each area declares its settings once,
// as constants of these types; they are read and written only through
// readSetting and writeSetting, so a misspelt setting does not compile and a
// value of the wrong type cannot be stored under it.
template <SettingType Type> struct TypedSetting
{
    const char *name;
    const char *defaultText = nullptr;

    QString key() const { return QLatin1String(name); }
    constexpr operator SettingEntry() const { return {name, Type, defaultText}; }
};

using BoolSetting = TypedSetting<SettingType::Bool>;
using IntegerSetting = TypedSetting<SettingType::Integer>;
using FloatSetting = TypedSetting<SettingType::Float>;
using StringSetting = TypedSetting<SettingType::String>;
using StringListSetting = TypedSetting<SettingType::StringList>;
using DataSetting = TypedSetting<SettingType::Data>;

// Booleans are stored as the integers 1 and 0.
inline bool readSetting(const Settings &settings, BoolSetting key)
{
    return settings.boolForKey(key.key());
}
inline qint64 readSetting(const Settings &settings, IntegerSetting key)
{
    return settings.integerForKey(key.key());
}
inline float readSetting(const Settings &settings, FloatSetting key)
{
    return settings.floatForKey(key.key());
}
inline QString readSetting(const Settings &settings, StringSetting key)
{
    return settings.stringForKey(key.key());
}
inline QStringList readSetting(const Settings &settings, StringListSetting key)
{
    return settings.stringListForKey(key.key());
}
inline QByteArray readSetting(const Settings &settings, DataSetting key)
{
    return settings.dataForKey(key.key());
}

inline void writeSetting(Settings &settings, BoolSetting key, bool value)
{
    settings.setInteger(key.key(), value ? 1 : 0);
}
inline void writeSetting(Settings &settings, IntegerSetting key, qint64 value)
{
    settings.setInteger(key.key(), value);
}
inline void writeSetting(Settings &settings, FloatSetting key, float value)
{
    settings.setFloat(key.key(), value);
}
inline void writeSetting(Settings &settings, StringSetting key, const QString &value)
{
    settings.setString(key.key(), value);
}
inline void writeSetting(Settings &settings, StringListSetting key, const QStringList &value)
{
    settings.setStringList(key.key(), value);
}
inline void writeSetting(Settings &settings, DataSetting key, const QByteArray &value)
{
    settings.setData(key.key(), value);
}

// The registered defaults of a table's entries that have one.
inline QHash<QString, QString> settingDefaults(std::span<const SettingEntry> entries)
{
    QHash<QString, QString> defaults;
    for (const SettingEntry &entry : entries) {
        if (entry.defaultText)
            defaults.insert(QLatin1String(entry.name), QLatin1String(entry.defaultText));
    }
    return defaults;
}
