// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/calendardate.h"
#include "support/testenvironment.h"

#include <QLocale>
#include <QtTest>

#include <clocale>

// Dates are turned into text by strftime-like patterns with formatCalendarDate(), and text in
// kLongDateFormat is read back with parseLongCalendarDate(). The tests pin both directions: the
// conversions one by one, the language of the names, the round trip in several time zones, and the
// texts that must give no date. Two of them change the process's locale or time zone and put it
// back when they end, because later tests share that state.
class TestCalendarDate : public QObject
{
    Q_OBJECT

private:
    // Builds a wall-clock time in whatever zone is in force at the moment of the call. The tables
    // are built before the test body runs, so a zone set there does not apply to these values.
    static QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
    }

private Q_SLOTS:
    void formats_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");

        // A Monday with a one-digit day and month and an afternoon hour, so that padding, names
        // and the 12-hour clock all show: 15:04 becomes 03:04 PM.
        const QDateTime example = local(2009, 1, 5, 15, 4);
        QTest::newRow("short update") << example << "%m/%d @ %I:%M%p"
                                      << "01/05 @ 03:04PM";
        QTest::newRow("next update") << example << "%m/%d at %I:%M %p"
                                     << "01/05 at 03:04 PM";
        QTest::newRow("long form") << example << kLongDateFormat << "Monday, Jan 05 2009 at 03:04 PM";
        QTest::newRow("log stamp") << local(2006, 3, 7, 21, 5) << "%Y/%m/%d %I:%M%p"
                                   << "2006/03/07 09:05PM";
        QTest::newRow("log stamp afternoon") << local(2006, 3, 7, 13, 5) << "%Y/%m/%d %I:%M%p"
                                             << "2006/03/07 01:05PM";
        // The 12-hour clock has no hour 0: hours 0 and 12 are both written as 12, and only AM or
        // PM tells them apart.
        QTest::newRow("midnight is 12 AM") << local(2010, 12, 31, 0, 0) << "%I:%M %p"
                                           << "12:00 AM";
        QTest::newRow("noon is 12 PM") << local(2010, 12, 31, 12, 30) << "%I:%M %p"
                                       << "12:30 PM";
        QTest::newRow("full names") << local(2024, 9, 1, 8, 0) << "%A %B"
                                    << "Sunday September";
        // Day of the year has three digits: 31 days of January and 29 of February make 060.
        QTest::newRow("24-hour, seconds, day of year") << local(2024, 2, 29, 23, 59, 58) << "%H:%M:%S %j"
                                                       << "23:59:58 060";
        // What is not understood stays in the text as it stands, percent sign included, rather
        // than vanishing. The doubled percent gives a single one.
        QTest::newRow("percent and unknown conversion kept") << example << "100%% %Q"
                                                             << "100% %Q";
        QTest::newRow("trailing percent kept") << example << "%d%"
                                               << "05%";
        QTest::newRow("numbers without their zero") << example << "%-d.%-m. %-H:%M %-I"
                                                    << "5.1. 15:04 3";
        QTest::newRow("a dash before anything else kept") << example << "%-Y"
                                                          << "%-Y";
    }

    void formats()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(formatCalendarDate(date, format), expected);
    }

    // For the windows: the names in a locale's language, the rest as ever.
    void namesOfALocale_data()
    {
        // Abbreviations carry the locale's own dots, as in "Mo." and "janv.", while order, digits
        // and PM come from the pattern and stay the same in each row.
        QTest::addColumn<QLocale>("names");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << "Montag, 5. Januar 2009 (Mo., Jan.) 03:04 PM";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                                << "lundi, 5. janvier 2009 (lun., janv.) 03:04 PM";
        QTest::newRow("C") << QLocale::c() << "Monday, 5. January 2009 (Mon, Jan) 03:04 PM";
    }

    void namesOfALocale()
    {
        QFETCH(QLocale, names);
        QFETCH(QString, expected);
        QCOMPARE(
            formatCalendarDate(local(2009, 1, 5, 15, 4), QStringLiteral("%A, %-d. %B %Y (%a, %b) %I:%M %p"), names),
            expected);
    }

    // The names are the POSIX ones whatever language the user reads.
    void ignoresUserLocale()
    {
        // Must be set before the next line, as setlocale() with an empty name takes the locale
        // from the environment. It is also declared ahead of the guard below, since locals are
        // destroyed in reverse order.
        const EnvironmentScope language("LC_ALL", "de_DE.UTF-8");
        std::setlocale(LC_ALL, "");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Back to the C locale however the test ends, before LC_ALL is restored.
        const auto restoreLocale = qScopeGuard([] {
            QLocale::setDefault(QLocale::c());
            std::setlocale(LC_ALL, "C");
        });

        const QDateTime example = local(2009, 1, 5, 15, 4);
        QCOMPARE(formatCalendarDate(example, kLongDateFormat), QStringLiteral("Monday, Jan 05 2009 at 03:04 PM"));
        // Reading must ignore the user's language as well: text written under one locale has to be
        // readable under another.
        QCOMPARE(parseLongCalendarDate(QStringLiteral("Monday, Jan 05 2009 at 03:04 PM")), example);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("date");
        QTest::newRow("UTC") << "UTC" << local(2009, 1, 5, 15, 4);
        QTest::newRow("New York, summer") << "America/New_York" << local(2021, 7, 4, 0, 59);
        QTest::newRow("Sydney, leap day") << "Australia/Sydney" << local(2024, 2, 29, 12, 0);
    }

    void roundTrip()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, date);
        // The zone has to be in force before `moment` is built and until the last comparison, as
        // local times are worked out from it.
        TimeZoneScope scope(zone.toLatin1().constData());
        // Only the date and the time of day are taken from the row, so the same clock reading is
        // now placed in the row's zone. The pattern has no seconds, and the rows leave them at 0;
        // others would be lost on the way back.
        const QDateTime moment(date.date(), date.time(), Qt::LocalTime);
        const std::optional<QDateTime> back = parseLongCalendarDate(formatCalendarDate(moment, kLongDateFormat));
        QVERIFY(back.has_value());
        QCOMPARE(*back, moment);
        // Two QDateTime values are equal when they name the same instant, whatever their time
        // spec, so this is checked on its own.
        QCOMPARE(back->timeSpec(), Qt::LocalTime);
    }

    void unreadableIsNoDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "yesterday at noon";
        QTest::newRow("other form") << "01/05 at 03:04 PM";
        // Each part is well formed here, but together they name no day. The date is refused, not
        // moved on into March.
        QTest::newRow("day 31 of February") << "Monday, Feb 31 2009 at 03:04 PM";
        // With AM or PM the hour runs from 1 to 12, so 13 and, in the next row, 00 are both
        // refused.
        QTest::newRow("hour 13") << "Monday, Jan 05 2009 at 13:04 PM";
        QTest::newRow("hour 00") << "Monday, Jan 05 2009 at 00:04 AM";
        QTest::newRow("minute 60") << "Monday, Jan 05 2009 at 03:60 PM";
        // "Jan" is the same in English, so the weekday alone is wrong: it is read and checked too,
        // not skipped.
        QTest::newRow("German names") << "Montag, Jan 05 2009 at 03:04 PM";
        QTest::newRow("trailing text") << "Monday, Jan 05 2009 at 03:04 PM!";
    }

    void unreadableIsNoDate()
    {
        QFETCH(QString, text);
        QVERIFY(!parseLongCalendarDate(text).has_value());
    }
};

QTEST_GUILESS_MAIN(TestCalendarDate)
#include "test_calendardate.moc"
