// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>

// Sets an environment variable (or unsets it, for a null value) for the life
// of the object, and puts back what was there before.
class EnvironmentScope
{
public:
    EnvironmentScope(const char *name, const QByteArray &value) : _name(name), _saved(qgetenv(name))
    {
        set(_name, value);
    }
    ~EnvironmentScope() { set(_name, _saved); }

    EnvironmentScope(const EnvironmentScope &) = delete;
    EnvironmentScope &operator=(const EnvironmentScope &) = delete;

private:
    static void set(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    const char *_name;
    QByteArray _saved;
};

// A private HOME with its own XDG folders for the life of one test object, so
// that the data folder, and the settings of a program the test starts, never
// touch the user's.
class TemporaryHome
{
public:
    TemporaryHome()
        : _home("HOME", _dir.path().toLocal8Bit()), _config("XDG_CONFIG_HOME", (_dir.path() + "/config").toLocal8Bit()),
          _cache("XDG_CACHE_HOME", (_dir.path() + "/cache").toLocal8Bit()),
          _data("XDG_DATA_HOME", (_dir.path() + "/data").toLocal8Bit())
    {
    }

    QString path() const { return _dir.path(); }
    QString configFile() const { return _dir.path() + "/config/Corvalet/Corvalet.conf"; }
    QString dataFolder() const { return _dir.path() + "/cache/Corvalet Data"; }

private:
    QTemporaryDir _dir;
    EnvironmentScope _home;
    EnvironmentScope _config;
    EnvironmentScope _cache;
    EnvironmentScope _data;
};

// A folder of the test's own with an empty data folder in it, for the tests
// of parts that are handed their data folder and need no HOME.
class TemporaryDataFolder
{
public:
    TemporaryDataFolder() { QDir().mkpath(dataFolder()); }

    QString path() const { return _dir.path(); }
    QString dataFolder() const { return _dir.path() + "/data"; }

private:
    QTemporaryDir _dir;
};

// The services of one test: a settings store on a file of its own (a fresh
// one unless a file is named), the system clock until the test fixes it, and
// the resource folder found as the program finds it (or the one named).
class TestServices
{
public:
    explicit TestServices(const QString &settingsFile = QString(), const QString &resourceFolder = QString())
        : _services(std::make_unique<Settings>(settingsFile.isEmpty() ? _dir.filePath("Corvalet.conf") : settingsFile),
                    ResourceFolder(resourceFolder))
    {
    }

    Services &operator*() { return _services; }
    Services *operator->() { return &_services; }
    Services &services() { return _services; }
    Settings &settings() { return _services.settings(); }
    Clock &clock() { return _services.clock(); }
    QString settingsFile() const { return _services.settings().filePath(); }

private:
    QTemporaryDir _dir;
    Services _services;
};

// Sets TZ for the life of the object.
class TimeZoneScope
{
public:
    explicit TimeZoneScope(const char *zone) : _zone(std::make_unique<EnvironmentScope>("TZ", zone)) { tzset(); }
    ~TimeZoneScope()
    {
        // TZ goes back first, so that the C library reads the old zone again.
        _zone.reset();
        tzset();
    }

private:
    std::unique_ptr<EnvironmentScope> _zone;
};
