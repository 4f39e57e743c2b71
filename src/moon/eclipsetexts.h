// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/eclipses.h"

#include <QLocale>
#include <QString>

#include <optional>

// Eclipses in words, as the Moon view shows them and `corvalet moon
// --eclipses` prints them; local dates and times in the Moon texts' formats.

// "total solar eclipse", "penumbral lunar eclipse"
QString eclipseTitle(const Eclipses::Eclipse &eclipse);

// "seen here 01:27 PM–04:35 PM, 87% of the Sun covered at 03:19 PM", or "not
// seen from here".
QString seenHereText(const Eclipses::Eclipse &eclipse, const Eclipses::LocalCircumstances &local);

// "Next eclipse: partial solar eclipse on April 08, 2024, seen here …", without
// the part about the place when there is none.
// The date names the month with `dateNames` (English by default, as in the
// command line's answers).
QString nextEclipseText(const Eclipses::Eclipse &eclipse, const std::optional<Eclipses::LocalCircumstances> &local,
                        const QLocale &dateNames = QLocale::c());

// For a calendar day: "Total solar eclipse, greatest at 06:17 PM", and on a
// second line what the place sees.
QString eclipseDayText(const Eclipses::Eclipse &eclipse, const std::optional<Eclipses::LocalCircumstances> &local);
