// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace {

// Only plain texts count as numbers: lists and maps stored by hand under a
// number's key are garbage for the reader.
std::optional<QString> scalarText(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool: return value.toString().trimmed();
    default: return std::nullopt;
    }
}

// Which file a path names at the moment: its device and inode, or nothing
// when there is none.
using FileIdentity = std::optional<std::pair<dev_t, ino_t>>;

FileIdentity fileIdentity(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return std::make_pair(info.st_dev, info.st_ino);
}

} // namespace

namespace SettingsConversion {

std::optional<double> toDouble(const QVariant &value)
{
    const std::optional<QString> text = scalarText(value);
    if (!text)
        return std::nullopt;
    if (text->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return 1.0;
    if (text->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return 0.0;
    bool ok = false;
    const double number = text->toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<qint64> toInteger(const QVariant &value)
{
    const std::optional<QString> text = scalarText(value);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 whole = text->toLongLong(&ok);
    if (ok)
        return whole;
    const std::optional<double> number = toDouble(value);
    if (!number || std::fabs(*number) >= 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(std::trunc(*number));
}

} // namespace SettingsConversion

Settings::Settings(const QString &filePath) : _store(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

Settings::~Settings() = default;

QString Settings::standardFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Corvalet/Corvalet.conf");
}

QString Settings::filePath() const
{
    return _store->fileName();
}

void Settings::registerDefaults(const QHash<QString, QString> &defaults)
{
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        _defaults.insert(it.key(), it.value());
}

QVariant Settings::storedValue(const QString &key) const
{
    return _store->value(key);
}

QString Settings::registeredDefault(const QString &key) const
{
    return _defaults.value(key);
}

qint64 Settings::integerForKey(const QString &key) const
{
    if (const auto stored = SettingsConversion::toInteger(storedValue(key)))
        return *stored;
    return SettingsConversion::toInteger(registeredDefault(key)).value_or(0);
}

double Settings::doubleForKey(const QString &key) const
{
    if (const auto stored = SettingsConversion::toDouble(storedValue(key)))
        return *stored;
    return SettingsConversion::toDouble(registeredDefault(key)).value_or(0.0);
}

float Settings::floatForKey(const QString &key) const
{
    const double value = doubleForKey(key);
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return SettingsConversion::toDouble(registeredDefault(key)).value_or(0.0);
    return static_cast<float>(value);
}

QString Settings::stringForKey(const QString &key) const
{
    const QVariant stored = storedValue(key);
    if (scalarText(stored))
        return stored.toString();
    return registeredDefault(key);
}

QStringList Settings::stringListForKey(const QString &key) const
{
    const QVariant stored = storedValue(key);
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList();
    if (stored.typeId() == QMetaType::QVariantList) {
        QStringList texts;
        for (const QVariant &item : stored.toList()) {
            if (!scalarText(item))
                return {};
            texts.append(item.toString());
        }
        return texts;
    }
    // The INI format writes a one-element list as a plain text.
    if (stored.typeId() == QMetaType::QString)
        return {stored.toString()};
    return {};
}

QByteArray Settings::dataForKey(const QString &key) const
{
    const QVariant stored = storedValue(key);
    if (stored.typeId() == QMetaType::QByteArray)
        return stored.toByteArray();
    return {};
}

bool Settings::hasStoredValue(const QString &key) const
{
    return _store->contains(key);
}

void Settings::setInteger(const QString &key, qint64 value)
{
    storeValue(key, QString::number(value));
}

void Settings::setFloat(const QString &key, float value)
{
    storeValue(key, QString::number(static_cast<double>(value), 'g', 9));
}

void Settings::setDouble(const QString &key, double value)
{
    storeValue(key, QString::number(value, 'g', 17));
}

void Settings::setString(const QString &key, const QString &value)
{
    storeValue(key, value);
}

void Settings::setStringList(const QString &key, const QStringList &values)
{
    storeValue(key, values);
}

void Settings::setData(const QString &key, const QByteArray &value)
{
    storeValue(key, value);
}

void Settings::removeObjectForKey(const QString &key)
{
    _store->remove(key);
    _unsavedChanges = true;
}

void Settings::storeValue(const QString &key, const QVariant &value)
{
    _store->setValue(key, value);
    _unsavedChanges = true;
}

bool Settings::synchronize()
{
    const FileIdentity before = fileIdentity(filePath());
    _store->sync();
    if (!_unsavedChanges)
        return true;
    // QSettings keeps the first problem it met for the life of the store: a
    // line it could not read (FormatError) as much as an earlier failed write.
    // Only a store without one answers for this write by itself. Otherwise:
    // the store writes a new file and renames it over the old one (its atomic
    // sync, on by default), so a file that was replaced is one that was written.
    const bool written = _store->status() == QSettings::NoError || fileIdentity(filePath()) != before;
    _unsavedChanges = !written;
    return written;
}
