// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/calendardate.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <array>

namespace {

// Writes dates by patterns in the manner of strftime and reads one fixed English form back. Both
// public formatters run the same loop, which passes each conversion on to be appended; a null
// locale selects the English names of these tables. The tables serve both directions, as the first
// three letters of a name are its short form in writing and in reading. Formatting takes date and
// time as the QDateTime holds them, without changing the zone, while parsing gives local time.
constexpr std::array<const char *, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                   "Friday", "Saturday", "Sunday"};
constexpr std::array<const char *, 12> kMonths = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

QString weekdayName(const QDate &date)
{
    // The date must be valid: days count from 1 (Monday) to 7, and the 0 of an invalid date has no
    // entry.
    return QString::fromLatin1(kWeekdays[date.dayOfWeek() - 1]);
}

QString monthName(const QDate &date)
{
    return QString::fromLatin1(kMonths[date.month() - 1]);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

int twelveHour(int hour)
{
    // Midnight and noon both leave 0 and are shown as 12, while 13 becomes 1.
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

// The names of days and months: English, or a locale's own.
QString nameOf(QChar conversion, const QDate &date, const QLocale *names)
{
    switch (conversion.unicode()) {
    case 'A': return names ? names->dayName(date.dayOfWeek()) : weekdayName(date);
    case 'a': return names ? names->dayName(date.dayOfWeek(), QLocale::ShortFormat) : weekdayName(date).left(3);
    case 'B': return names ? names->monthName(date.month()) : monthName(date);
    case 'b': return names ? names->monthName(date.month(), QLocale::ShortFormat) : monthName(date).left(3);
    }
    return QString();
}

void appendConversion(QString &out, QChar conversion, const QDate &date, const QTime &time, const QLocale *names)
{
    switch (conversion.unicode()) {
    case 'A':
    case 'a':
    case 'B':
    case 'b': out += nameOf(conversion, date, names); break;
    case 'd': out += twoDigits(date.day()); break;
    // Padded with a space, not a zero: the fifth is " 5".
    case 'e': out += QStringLiteral("%1").arg(date.day(), 2); break;
    case 'm': out += twoDigits(date.month()); break;
    case 'Y': out += QString::number(date.year()); break;
    case 'y': out += twoDigits(date.year() % 100); break;
    case 'H': out += twoDigits(time.hour()); break;
    case 'I': out += twoDigits(twelveHour(time.hour())); break;
    case 'M': out += twoDigits(time.minute()); break;
    case 'S': out += twoDigits(time.second()); break;
    case 'p': out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"); break;
    case 'j': out += QStringLiteral("%1").arg(date.dayOfYear(), 3, 10, QLatin1Char('0')); break;
    case '%': out += QLatin1Char('%'); break;
    // An unknown conversion is kept with its percent sign, so "%Q" comes out as "%Q".
    default:
        out += QLatin1Char('%');
        out += conversion;
        break;
    }
}

QString formatWithNames(const QDateTime &date, const QString &format, const QLocale *names)
{
    const QDate day = date.date();
    const QTime time = date.time();
    QString out;
    out.reserve(format.size() + 16);
    for (qsizetype i = 0; i < format.size(); ++i) {
        // Only these four letters take the dash. In "%-j" the dash itself is read as an unknown
        // conversion, so "%-j" comes out unchanged. A percent sign at the very end is copied as it
        // is.
        if (format[i] == QLatin1Char('%') && i + 2 < format.size() && format[i + 1] == QLatin1Char('-') &&
            QStringView(u"dmHI").contains(format[i + 2])) {
            // "%-d": the number without its leading zero, as glibc has it.
            QString padded;
            appendConversion(padded, format[i + 2], day, time, names);
            // One zero at most is dropped: "05" becomes "5", and "00" becomes "0", not an empty
            // text.
            out += padded.startsWith(QLatin1Char('0')) ? padded.mid(1) : padded;
            i += 2;
        } else if (format[i] == QLatin1Char('%') && i + 1 < format.size()) {
            // Stepping past the letter here keeps the loop from reading it again: "%%d" gives a
            // plain "%d", not a percent sign and the day.
            appendConversion(out, format[++i], day, time, names);
        } else {
            out += format[i];
        }
    }
    return out;
}

} // namespace

QString formatCalendarDate(const QDateTime &date, const QString &format)
{
    return formatWithNames(date, format, nullptr);
}

QString formatCalendarDate(const QDateTime &date, const QString &format, const QLocale &names)
{
    return formatWithNames(date, format, &names);
}

std::optional<QDateTime> parseLongCalendarDate(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^(Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday), "
                       "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) (\\d{2}) (\\d{4}) "
                       "at (\\d{2}):(\\d{2}) (AM|PM)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    int month = 0;
    // The pattern has let through only the twelve short names, so one of them matches and the
    // month ends up between 1 and 12.
    for (int m = 0; m < 12; ++m) {
        if (match.capturedView(2) == QLatin1String(kMonths[m], 3))
            month = m + 1;
    }
    const int day = match.capturedView(3).toInt();
    const int year = match.capturedView(4).toInt();
    const int hour12 = match.capturedView(5).toInt();
    const int minute = match.capturedView(6).toInt();
    // The pattern asks only for two digits, so 00 or 13 as the hour and 75 as the minute are
    // turned away here.
    if (hour12 < 1 || hour12 > 12 || minute > 59)
        return std::nullopt;
    const bool pm = match.capturedView(7) == QLatin1String("PM");
    // The remainder makes 12 count as 0 before the half day is added: 12 AM is 0, 12 PM is 12 and
    // 01 PM is 13.
    const int hour = (hour12 % 12) + (pm ? 12 : 0);

    const QDate date(year, month, day);
    // Turns away days that their month does not have, such as February 30.
    if (!date.isValid())
        return std::nullopt;
    const QDateTime moment(date, QTime(hour, minute), Qt::LocalTime);
    // A real date and a real time can still make no valid local time, for example within an hour
    // skipped when the clocks go forward.
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}
