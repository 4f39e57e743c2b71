// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The three reformattings that make a bulletin readable. Each is a fixed list of
// literal, case-sensitive replacements applied to the whole text in order; a
// step replaces every occurrence of its target, found from start to end without
// overlapping, and never looks at what it has just put in. Each step is one
// pass over the text (the daily report's headings share one), so the cost
// grows linearly with its size. In all three every ñ becomes a hyphen-minus,
// whether written as one character (U+00F1) or as n and a combining tilde.

// The daily report ("RSGA.txt"): its Roman section headings renumbered, each
// after an empty line, then the plain reformatting.
QString munchDailySpaceWeatherReportFromString(const QString &text);
// The weekly highlights ("WKHF.txt"): header tags and comment marks stripped,
// wrapped lines joined into paragraphs, every marked line on a line of its own.
QString munchSolarActivityHighlightsFromString(const QString &text);
// Every other bulletin: header tags and comment marks stripped.
QString munchOtherReportsFromString(const QString &text);

// The weekly highlights as the bulletin view lays them out: the reformatting
// above puts the issue line on the title's line ("… Forecasts Issued: …");
// the view gives it a line of its own. The command line keeps the joined form.
QString separateIssueLineFromTitle(const QString &highlights);

// The reformatting chosen by the bulletin's file name, compared exactly.
QString reformatBulletin(const QString &fileName, const QString &text);

// Every occurrence of `target` (not empty) replaced by `replacement`, left to
// right, without overlapping and without rescanning what was put in.
QString replaceAllLiteral(const QString &text, QStringView target, QStringView replacement);
