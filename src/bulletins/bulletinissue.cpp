// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bulletins/bulletinissue.h"

#include <QStringList>

namespace {

// The issue line is in the header, a few lines from the top.
constexpr int kHeaderLines = 12;

// The English month abbreviations SWPC uses, whatever the user's language.
int monthNumber(const QString &name)
{
    static const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The match is case-sensitive. An unknown name gives -1 + 1 = 0, a month QDate holds invalid,
    // so moment() returns nothing.
    return int(months.indexOf(name, 0)) + 1;
}

// Answers -1 unless the text has exactly `digits` characters and converts, so "030" is no time of
// day.
int number(const QString &text, int digits)
{
    if (text.size() != digits)
        return -1;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

std::optional<QDateTime> moment(int year, const QString &month, const QString &day, const QString &hhmm)
{
    const int hourMinute = number(hhmm, 4);
    const QDate date(year, monthNumber(month), day.size() <= 2 ? day.toInt() : 0);
    // "0030" gives 30, hence hour 0 and minute 30; "2400" gives hour 24, which QTime holds
    // invalid.
    const QTime time(hourMinute / 100, hourMinute % 100);
    if (year < 0 || hourMinute < 0 || !date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

std::optional<QDateTime> bulletinIssueTime(QStringView text)
{
    int line = 0;
    for (QStringView rest = text; !rest.isEmpty() && line < kHeaderLines; ++line) {
        const qsizetype end = rest.indexOf(QLatin1Char('\n'));
        const QStringView current = end < 0 ? rest : rest.left(end);
        // A last line without a line feed leaves `rest` empty, which ends the loop.
        rest = end < 0 ? QStringView() : rest.mid(end + 1);
        if (!current.startsWith(QLatin1String(":Issued:")))
            continue;
        // Skips the 8 characters of ":Issued:". Only spaces separate words, so a carriage return
        // stays on the last one, which is why words[4] is trimmed below.
        const QStringList words = current.mid(8).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() != 5)
            return std::nullopt;
        // 2026 Nov 04 0030 UTC
        if (words[4].trimmed() == QLatin1String("UTC"))
            return moment(number(words[0], 4), words[1], words[2], words[3]);
        // 1230 UT 04 Nov 2026
        if (words[1] == QLatin1String("UT"))
            return moment(number(words[4].trimmed(), 4), words[3], words[2], words[0]);
        // The first issue line decides: one in neither form ends the search.
        return std::nullopt;
    }
    return std::nullopt;
}
