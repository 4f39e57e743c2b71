// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// Calendar-date texts in the style of strftime in the POSIX locale: English
// names whatever the user's locale is, wall-clock fields in the date's own zone.
//
// Conversions: %a %A %b %B %d %e %H %I %j %m %M %p %S %y %Y %%, and %-d %-m
// %-H %-I without the leading zero. Anything else is copied as it stands.
QString formatCalendarDate(const QDateTime &date, const QString &format);

// The same, with the names of days and months (%a %A %b %B) in `names`'s
// language: for texts shown in the windows, never for texts stored or read back.
QString formatCalendarDate(const QDateTime &date, const QString &format, const QLocale &names);

// The form the application writes its last-update texts in.
inline constexpr const char *kLongDateFormat = "%A, %b %d %Y at %I:%M %p";

// Reads a text in kLongDateFormat back as a local moment; answers no date for
// any text that is not exactly of that form or names no real date.
std::optional<QDateTime> parseLongCalendarDate(const QString &text);
