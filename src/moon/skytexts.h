// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/place.h"
#include "sky/riseset.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The place's sky in words, as the Moon view shows it and `corvalet moon`
// prints it: local times written "%I:%M %p" like the rest of the Moon texts.
struct SkyTexts
{
    QString place;    // "Sky over Paris (48.85° N, 2.35° E)"
    QString moonrise; // "Moonrise: 07:12 AM", "Moonrise: none this day"
    QString moonset;  // "Moonset: 06:40 PM"
    // Both on one line: "Moonrise: 07:12 AM · Moonset: 06:40 PM", or
    // "No moonrise or moonset: the Moon is up all day".
    QString moonRiseSet;
    QString moonPosition; // "Moon at 09:41 PM: 23.4° above the horizon, azimuth 135° (SE)"
    QString sun;          // "Sunrise: 07:40 AM · Sunset: 05:10 PM"
    QString darkness;     // "Dark (Sun below -12°) until 06:05 AM and from 06:45 PM"

    QStringList lines() const { return {place, moonrise, moonset, moonPosition, sun, darkness}; }
};

// The texts for the local day of `moment` at `place`, the Moon's position at
// `moment` itself. Figures are written as `numbers` writes them (the command
// line's C locale by default); the coordinates keep their point, the form
// in which they are also typed.
SkyTexts skyTexts(const Place &place, const DaySky &sky, const QDateTime &moment,
                  const QLocale &numbers = QLocale::c());

// "NE": the nearest of the sixteen compass points to an azimuth in degrees.
QString compassPoint(double azimuth);

// The local time of an event, "07:12 AM".
QString eventTimeText(const QDateTime &event);
