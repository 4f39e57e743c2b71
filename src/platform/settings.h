// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

// The per-user settings store: an INI file at
// $XDG_CONFIG_HOME/Corvalet/Corvalet.conf.
//
// Defaults are registered as texts and read back with the typed readers. A key
// that is absent, or whose stored value cannot be read as the type asked for,
// reads as its registered default, and as 0 or nothing without one.
class Settings
{
public:
    explicit Settings(const QString &filePath);
    ~Settings();

    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    // $XDG_CONFIG_HOME (default ~/.config) + "Corvalet/Corvalet.conf".
    static QString standardFilePath();

    QString filePath() const;

    void registerDefaults(const QHash<QString, QString> &defaults);

    qint64 integerForKey(const QString &key) const;
    float floatForKey(const QString &key) const;
    double doubleForKey(const QString &key) const;
    bool boolForKey(const QString &key) const { return integerForKey(key) != 0; }
    QString stringForKey(const QString &key) const;
    QStringList stringListForKey(const QString &key) const;
    QByteArray dataForKey(const QString &key) const;
    bool hasStoredValue(const QString &key) const;

    void setInteger(const QString &key, qint64 value);
    void setFloat(const QString &key, float value);
    void setDouble(const QString &key, double value);
    void setString(const QString &key, const QString &value);
    void setStringList(const QString &key, const QStringList &values);
    void setData(const QString &key, const QByteArray &value);
    void removeObjectForKey(const QString &key);

    // Writes the changes to disk; answers false only when there were changes
    // and writing them failed. A line of the file that could not be read is
    // no failure of the write.
    bool synchronize();

private:
    void storeValue(const QString &key, const QVariant &value);
    QVariant storedValue(const QString &key) const;
    QString registeredDefault(const QString &key) const;

    std::unique_ptr<QSettings> _store;
    QHash<QString, QString> _defaults;
    // Set by every change, cleared once the store is written.
    bool _unsavedChanges = false;
};

// The number readers' conversions, shared by stored values and registered defaults.
namespace SettingsConversion {
// A whole number, or a decimal truncated toward zero; "true"/"false" as 1/0.
std::optional<qint64> toInteger(const QVariant &value);
std::optional<double> toDouble(const QVariant &value);
} // namespace SettingsConversion
