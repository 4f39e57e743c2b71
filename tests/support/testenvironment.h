#pragma once

#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/settings.h"

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

// A private HOME with its own XDG folders for the life of one test object, so
// that settings and data never touch the user's, and a clean standard settings
// store opened inside it.
class TemporaryHome
{
public:
    TemporaryHome()
    {
        _saved = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_CACHE_HOME"), qgetenv("XDG_DATA_HOME")};
        qputenv("HOME", _dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (_dir.path() + "/config").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (_dir.path() + "/cache").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (_dir.path() + "/data").toLocal8Bit());
        Settings::reopenStandard();
    }

    ~TemporaryHome()
    {
        Settings::reopenStandard();
        restore("HOME", _saved[0]);
        restore("XDG_CONFIG_HOME", _saved[1]);
        restore("XDG_CACHE_HOME", _saved[2]);
        restore("XDG_DATA_HOME", _saved[3]);
    }

    QString path() const { return _dir.path(); }
    QString configFile() const { return _dir.path() + "/config/Corvalet/Corvalet.conf"; }
    QString dataFolder() const { return _dir.path() + "/cache/Corvalet Data"; }

private:
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QTemporaryDir _dir;
    QList<QByteArray> _saved;
};

// Sets TZ for the life of the object.
class TimeZoneScope
{
public:
    explicit TimeZoneScope(const char *zone) : _saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneScope()
    {
        if (_saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", _saved);
        tzset();
    }

private:
    QByteArray _saved;
};

// Fixes the application clock for the life of the object.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime &moment) { Clock::setNow(moment); }
    ~FixedClock() { Clock::reset(); }
};
