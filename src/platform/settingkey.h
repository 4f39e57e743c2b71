// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/settings.h"

#include <QVariant>

#include <QByteArray>
#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>

// What a setting holds, and so which reader and writer of the settings store
// it goes through.
enum class SettingType { Bool, Integer, Float, String, StringList, Data };

// The values a number may be stored as. One outside them was not written by
// the program (or no longer makes sense to it) and reads as the default.
struct SettingRange
{
    double minimum = -std::numeric_limits<double>::infinity();
    double maximum = std::numeric_limits<double>::infinity();

    constexpr bool contains(double value) const { return value >= minimum && value <= maximum; }
    constexpr bool isBounded() const
    {
        return minimum != -std::numeric_limits<double>::infinity() ||
               maximum != std::numeric_limits<double>::infinity();
    }
};

// One setting as an entry of an area's table: its stored name, its type, its
// registered default as text (nullptr: none, the reader's own zero) and, for
// a number, its range.
struct SettingEntry
{
    const char *name;
    SettingType type;
    const char *defaultText;
    SettingRange range = {};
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
// what it reads as while nothing is stored (a text, as the store's registered
// defaults are; nullptr: the type's zero) and, for a number, the range it may
// hold. The name may hold "%1", where the part that varies (a file, group or
// domain name) goes.
//
// Each area declares its settings once, as constants of this type, and reads
// and writes them only through them, in the store it was handed: a misspelt
// setting does not compile and a value of the wrong type cannot be stored
// under it. Booleans are stored as 0 and 1, whole numbers as integers.
//
// The key is its own fallback: a stored value that is damaged (a text where a
// number belongs, an empty line, a number outside the range, a list where a
// text belongs) reads as the key's default, whether or not the store has the
// defaults registered, so that every reader of a key reads the same value.
template <typename T> struct SettingKey
{
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, qint64> ||
                      std::is_same_v<T, float> || std::is_same_v<T, QString> || std::is_same_v<T, QStringList> ||
                      std::is_same_v<T, QByteArray>,
                  "a settings value is a bool, an int, a qint64, a float, a QString, a QStringList or a QByteArray");

    const char *pattern;
    const char *defaultText = nullptr;
    SettingRange range = {};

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
    // Whether `storedName` (as Settings::changed gives it) is this key's, with
    // any part in place of "%1".
    bool names(const QString &storedName) const
    {
        const QString text = QLatin1String(pattern);
        const qsizetype at = text.indexOf(QLatin1String("%1"));
        if (at < 0)
            return storedName == text;
        const QString head = text.left(at);
        const QString tail = text.mid(at + 2);
        return storedName.size() >= head.size() + tail.size() && storedName.startsWith(head) &&
               storedName.endsWith(tail);
    }

    constexpr operator SettingEntry() const { return {pattern, SettingKeyDetail::typeOf<T>(), defaultText, range}; }

    static constexpr bool isNumber = std::is_same_v<T, int> || std::is_same_v<T, qint64> || std::is_same_v<T, float>;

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

    // The stored value; the default when there is none or it is damaged.
    T read(const Settings &settings, const QString &part = QString()) const
    {
        const QString key = name(part);
        if (!settings.hasStoredValue(key))
            return defaultValue();
        return readStored(settings.storedValue(key)).value_or(defaultValue());
    }

    // What a stored value reads as; nothing when it is damaged. A whole number
    // beyond int, for an int key without a range, reads as -1: no rate, index
    // or state.
    std::optional<T> readStored(const QVariant &stored) const
    {
        if constexpr (std::is_same_v<T, bool>) {
            const std::optional<qint64> number = SettingsConversion::toInteger(stored);
            if (!number)
                return std::nullopt;
            return *number != 0;
        } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>) {
            const std::optional<qint64> number = SettingsConversion::toInteger(stored);
            if (!number || !range.contains(static_cast<double>(*number)))
                return std::nullopt;
            if constexpr (std::is_same_v<T, int>) {
                if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
                    return -1;
            }
            return static_cast<T>(*number);
        } else if constexpr (std::is_same_v<T, float>) {
            const std::optional<double> number = SettingsConversion::toDouble(stored);
            if (!number || std::fabs(*number) > std::numeric_limits<float>::max() || !range.contains(*number))
                return std::nullopt;
            return static_cast<float>(*number);
        } else if constexpr (std::is_same_v<T, QString>) {
            return SettingsConversion::toText(stored);
        } else if constexpr (std::is_same_v<T, QStringList>) {
            return SettingsConversion::toTextList(stored);
        } else {
            if (stored.typeId() != QMetaType::QByteArray)
                return std::nullopt;
            return stored.toByteArray();
        }
    }

    // `value` held within the range: what a field that offers the range shows.
    T bounded(T value) const requires isNumber
    {
        const double within = std::clamp(static_cast<double>(value), range.minimum, range.maximum);
        return static_cast<T>(within);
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
