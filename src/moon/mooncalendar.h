// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/eclipses.h"
#include "sky/riseset.h"
#include "sky/skyposition.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The Moon through one calendar month of local days: each day's phase at
// local noon, and the principal phases (new Moon, first quarter, full Moon,
// last quarter) that fall on the month's local days, at their local times,
// the Moon's perigees and apogees, and, for a place, each day's rising and
// setting of the Moon and the Sun.
//
// A month costs one ephemeris per day and the few phase sets that cover it;
// a place adds a rise and set search per day.

// One day of the month, as at local noon.
struct MoonCalendarDay
{
    QDate day;
    QDateTime noon;            // local noon of the day
    double phase = 0.0;        // phase fraction at noon
    int picture = 0;           // phase integer at noon, 0 to 7
    double illumination = 0.0; // lit fraction at noon
    std::optional<DaySky> sky; // the place's sky through the day, with a place
};

// One principal phase that falls on a day of the month.
struct MoonCalendarPhase
{
    enum Kind { NewMoon = 0, FirstQuarter = 1, FullMoon = 2, LastQuarter = 3 };

    Kind kind = NewMoon;
    QDateTime date;             // local date of the event, cut to its second
    double julianDateGMT = 0.0; // the event in Universal Time
    // The second full Moon of the month's local days.
    bool blueMoon = false;
    // A full Moon close to perigee (RiseSet::kNearPerigeeKm), the largest of
    // the year; the Moon's distance at the phase, for every phase.
    bool nearPerigee = false;
    double distanceKm = 0.0;

    // "New Moon", "First Quarter", "Full Moon" or "Last Quarter".
    QString name() const;
};

// An eclipse whose greatest moment falls on a day of the month, and with a
// place, what the place sees of it.
struct MoonCalendarEclipse
{
    QDate day; // the local day of the greatest eclipse
    Eclipses::Eclipse eclipse;
    std::optional<Eclipses::LocalCircumstances> local;
};

struct MoonMonth
{
    int year = 0;
    int month = 0;
    QList<MoonCalendarDay> days;         // the 1st to the last day
    QList<MoonCalendarPhase> phases;     // in their order in time
    QList<LunarApsis> apsides;           // on the month's local days, dates local
    QList<MoonCalendarEclipse> eclipses; // in their order in time

    QDate firstDay() const { return QDate(year, month, 1); }
    // The principal phases on one local day (none, one, or rarely two).
    QList<MoonCalendarPhase> phasesOn(const QDate &day) const;
    // The day's entry; nullptr for a day outside the month.
    const MoonCalendarDay *dayEntry(const QDate &day) const;
    bool hasBlueMoon() const;
    // The perigee or apogee on one local day, if any.
    std::optional<LunarApsis> apsisOn(const QDate &day) const;
    // The eclipses on one local day (none, or rarely more than one).
    QList<MoonCalendarEclipse> eclipsesOn(const QDate &day) const;
};

// The month `month` (1 to 12) of `year`, in the local time zone; with a
// place, each day's sky there.
MoonMonth moonMonth(int year, int month, const std::optional<Sky::GeoPoint> &place = std::nullopt);
