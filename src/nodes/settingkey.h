#pragma once

#include "platform/settings.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <type_traits>

// One entry of a settings table: the stored name, the type its value is read
// and written as, and what it reads as while nothing is stored. The name may
// hold "%1", where the part that varies (a file, group or domain name) goes.
//
// Going through an entry, a key cannot be mistyped at one of its uses, nor
// read as another type than it was written as. Booleans are stored as 0 and
// 1, whole numbers as integers, as they always have been.
template <typename T> class SettingKey
{
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, qint64> ||
                      std::is_same_v<T, QString> || std::is_same_v<T, QStringList>,
                  "a settings value is a bool, an int, a qint64, a QString or a QStringList");

public:
    SettingKey(const char *pattern, T defaultValue)
        : _pattern(QLatin1String(pattern)), _default(std::move(defaultValue))
    {
    }

    // The stored name, with `part` in place of "%1".
    QString name(const QString &part = QString()) const
    {
        const qsizetype at = _pattern.indexOf(QLatin1String("%1"));
        if (at < 0)
            return _pattern;
        return _pattern.left(at) + part + _pattern.mid(at + 2);
    }

    const T &defaultValue() const { return _default; }

    // The stored value, or the default when there is none. A stored whole
    // number beyond int reads as -1 for an int key: no rate, index or state.
    T read(const QString &part = QString(), const Settings &settings = Settings::standard()) const
    {
        const QString key = name(part);
        if (!settings.hasStoredValue(key))
            return _default;
        if constexpr (std::is_same_v<T, bool>) {
            return settings.integerForKey(key) != 0;
        } else if constexpr (std::is_same_v<T, int>) {
            const qint64 value = settings.integerForKey(key);
            return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
                       ? static_cast<int>(value)
                       : -1;
        } else if constexpr (std::is_same_v<T, qint64>) {
            return settings.integerForKey(key);
        } else if constexpr (std::is_same_v<T, QString>) {
            return settings.stringForKey(key);
        } else {
            return settings.stringListForKey(key);
        }
    }

    void write(const QString &part, const T &value, Settings &settings = Settings::standard()) const
    {
        const QString key = name(part);
        if constexpr (std::is_same_v<T, bool>)
            settings.setInteger(key, value ? 1 : 0);
        else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
            settings.setInteger(key, value);
        else if constexpr (std::is_same_v<T, QString>)
            settings.setString(key, value);
        else
            settings.setStringList(key, value);
    }

    // For a key without "%1".
    void write(const T &value) const { write(QString(), value); }

private:
    QString _pattern;
    T _default;
};
