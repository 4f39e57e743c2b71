// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class MoonCalc;

// The seven texts of the Moon display and its picture, as the Moon view shows
// them and `corvalet moon` prints them.
struct MoonDisplay
{
    QString date;         // "Moon Phase for January 01, 2000 12:00 AM"
    QString phasePercent; // "Phase Percent: 82.56%"
    QString illumination; // "Illumination: 27.14%"
    QString distance;     // "Distance: 398,596.29 km"
    QString age;          // "Age: 24 days, 9 hours, 6 minutes"
    QString nextFullMoon; // "Next Full Moon: January 21, 2000 04:41 AM"
    QString nextNewMoon;  // "Next New Moon: January 06, 2000 06:14 PM"
    int picture = 0;      // the phase integer, 0 to 7
    // Seen from the southern hemisphere the Moon is upside down: the same
    // phase picture, drawn turned by 180 degrees.
    bool turned = false;
    // Name of the phase from the names handed in; empty when there are none.
    QString phaseName;

    // The image name of the picture, "MoonPhase%d".
    QString pictureName() const;
};

// The display for the calculator's present state. The distance uses `locale`'s
// separators (the user's locale by default); dates are written in their own
// zone, in the date form of the language in force with the names of
// `dateNames` (English by default, as in the command line's answers).
MoonDisplay moonDisplay(const MoonCalc &calc, const QStringList &phaseNames = {}, const QLocale &locale = QLocale(),
                        const QLocale &dateNames = QLocale::c());

// A date as the display writes it: "December 18, 2026 10:37 PM" in English,
// in each language's own order, with the month named by `names`.
QString displayDate(const QDateTime &date, const QLocale &names = QLocale::c());

// "82.56%" in English and the C locale; "82,56 %" in German.
QString formatPercent(double percent, const QLocale &locale = QLocale::c());
// "Phase Percent: 82.56%" for a phase fraction.
QString formatPhasePercent(double phase, const QLocale &locale = QLocale::c());

// "1 day, 9 hours, 6 minutes": each piece that applies, in this order, joined
// by ", "; zero hours are written, zero days and zero minutes left out.
QString formatAgeString(int days, int hours, int minutes);

// The distance pattern "#,###.00;0.00;(#,##0.00)" with `locale`'s group and
// decimal separators.
QString formatMoonDistance(double kilometres, const QLocale &locale = QLocale());

// The eight phase names, indexed by phase integer, from the "PhaseNames"
// dictionary (keys "0" to "7") of the property list at `path`. When the file
// or the entry is missing, logs "phaseNamesDict failed to load" to the console
// and answers an empty list.
QStringList readPhaseNames(const QString &path);
