// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings.h"

#include <QByteArray>
#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <limits>
#include <span>
#include <type_traits>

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

namespace SettingKeyDetail {
template <typename T> constexpr SettingType typeOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return SettingType::Bool;
    else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
        return SettingType::Integer;
    else if constexpr (std::is_same_v<T, float>)
        return SettingType::Float;
    else if constexpr (std::is_same_v<T, QString>)
        return SettingType::String;
    else if constexpr (std::is_same_v<T, QStringList>)
        return SettingType::StringList;
    else
        return SettingType::Data;
}
} // namespace SettingKeyDetail

// A setting's stored name bound to the type its value is read and written as,
// and what it reads as while nothing is stored (a text, as the store's
// registered defaults are; nullptr: the type's zero). The name may hold "%1",
// where the part that varies (a file, group or domain name) goes.
//
// Each area declares its settings once, as constants of this type, and reads
// and writes them only through them, in the store it was handed: a misspelt
// setting does not compile and a value of the wrong type cannot be stored
// under it. Booleans are stored as 0 and 1, whole numbers as integers.
template <typename T> struct SettingKey
{
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, qint64> ||
                      std::is_same_v<T, float> || std::is_same_v<T, QString> || std::is_same_v<T, QStringList> ||
                      std::is_same_v<T, QByteArray>,
                  "a settings value is a bool, an int, a qint64, a float, a QString, a QStringList or a QByteArray");

    const char *pattern;
    const char *defaultText = nullptr;

    // The stored name, with `part` in place of "%1".
    QString name(const QString &part = QString()) const
    {
        const QString text = QLatin1String(pattern);
        const qsizetype at = text.indexOf(QLatin1String("%1"));
        if (at < 0)
            return text;
        return text.left(at) + part + text.mid(at + 2);
    }
    // The name of a key without "%1".
    QString key() const { return name(); }

    constexpr operator SettingEntry() const { return {pattern, SettingKeyDetail::typeOf<T>(), defaultText}; }

    // The default text read as this key's type.
    T defaultValue() const
    {
        const QString text = defaultText ? QString::fromLatin1(defaultText) : QString();
        if constexpr (std::is_same_v<T, bool>)
            return SettingsConversion::toInteger(text).value_or(0) != 0;
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
            return static_cast<T>(SettingsConversion::toInteger(text).value_or(0));
        else if constexpr (std::is_same_v<T, float>)
            return static_cast<float>(SettingsConversion::toDouble(text).value_or(0.0));
        else if constexpr (std::is_same_v<T, QString>)
            return text;
        else
            return T();
    }

    // The stored value, or the default when there is none. A stored whole
    // number beyond int reads as -1 for an int key: no rate, index or state.
    T read(const Settings &settings, const QString &part = QString()) const
    {
        const QString key = name(part);
        if (!settings.hasStoredValue(key))
            return defaultValue();
        if constexpr (std::is_same_v<T, bool>) {
            return settings.boolForKey(key);
        } else if constexpr (std::is_same_v<T, int>) {
            const qint64 value = settings.integerForKey(key);
            return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
                       ? static_cast<int>(value)
                       : -1;
        } else if constexpr (std::is_same_v<T, qint64>) {
            return settings.integerForKey(key);
        } else if constexpr (std::is_same_v<T, float>) {
            return settings.floatForKey(key);
        } else if constexpr (std::is_same_v<T, QString>) {
            return settings.stringForKey(key);
        } else if constexpr (std::is_same_v<T, QStringList>) {
            return settings.stringListForKey(key);
        } else {
            return settings.dataForKey(key);
        }
    }

    void write(Settings &settings, const QString &part, const T &value) const
    {
        const QString key = name(part);
        if constexpr (std::is_same_v<T, bool>)
            settings.setInteger(key, value ? 1 : 0);
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
            settings.setInteger(key, value);
        else if constexpr (std::is_same_v<T, float>)
            settings.setFloat(key, value);
        else if constexpr (std::is_same_v<T, QString>)
            settings.setString(key, value);
        else if constexpr (std::is_same_v<T, QStringList>)
            settings.setStringList(key, value);
        else
            settings.setData(key, value);
    }

    // For a key without "%1".
    void write(Settings &settings, const T &value) const { write(settings, QString(), value); }
};

using BoolSetting = SettingKey<bool>;
using IntegerSetting = SettingKey<qint64>;
using FloatSetting = SettingKey<float>;
using StringSetting = SettingKey<QString>;
using StringListSetting = SettingKey<QStringList>;
using DataSetting = SettingKey<QByteArray>;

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
