#include "platform/calendardate.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <array>

namespace {

constexpr std::array<const char *, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                   "Friday", "Saturday", "Sunday"};
constexpr std::array<const char *, 12> kMonths = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

QString weekdayName(const QDate &date)
{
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
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

void appendConversion(QString &out, QChar conversion, const QDate &date, const QTime &time)
{
    switch (conversion.unicode()) {
    case 'A': out += weekdayName(date); break;
    case 'a': out += weekdayName(date).left(3); break;
    case 'B': out += monthName(date); break;
    case 'b': out += monthName(date).left(3); break;
    case 'd': out += twoDigits(date.day()); break;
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
    default:
        out += QLatin1Char('%');
        out += conversion;
        break;
    }
}

} // namespace

QString formatCalendarDate(const QDateTime &date, const QString &format)
{
    const QDate day = date.date();
    const QTime time = date.time();
    QString out;
    out.reserve(format.size() + 16);
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == QLatin1Char('%') && i + 1 < format.size()) {
            appendConversion(out, format[++i], day, time);
        } else {
            out += format[i];
        }
    }
    return out;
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
    for (int m = 0; m < 12; ++m) {
        if (match.capturedView(2) == QLatin1String(kMonths[m], 3))
            month = m + 1;
    }
    const int day = match.capturedView(3).toInt();
    const int year = match.capturedView(4).toInt();
    const int hour12 = match.capturedView(5).toInt();
    const int minute = match.capturedView(6).toInt();
    if (hour12 < 1 || hour12 > 12 || minute > 59)
        return std::nullopt;
    const bool pm = match.capturedView(7) == QLatin1String("PM");
    const int hour = (hour12 % 12) + (pm ? 12 : 0);

    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    const QDateTime moment(date, QTime(hour, minute), Qt::LocalTime);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}
