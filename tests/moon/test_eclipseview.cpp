// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/mooncalendar.h"
#include "moon/mooncalendarview.h"
#include "moon/moonview.h"
#include "support/testenvironment.h"

#include <QLabel>
#include <QLocale>
#include <QtTest>

#include <memory>

namespace {

// Dallas, under the path of totality of 2024-04-08, and Tokyo, on the night
// side of it.
const Place kDallas{QStringLiteral("Dallas"), {32.78, -96.80}};
const Place kTokyo{QStringLiteral("Tokyo"), {35.68, 139.69}};

} // namespace

// The eclipses in the Moon view and its calendar, under the zone of Dallas,
// an English locale and a fixed clock.
class TestEclipseView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        _zone = std::make_unique<TimeZoneScope>("America/Chicago");
        _services = std::make_unique<TestServices>();
        _services->clock().setNow(QDateTime(QDate(2024, 4, 1), QTime(12, 0)));
    }

    void cleanup()
    {
        _services.reset();
        _zone.reset();
    }

    void nextEclipseLine_data()
    {
        QTest::addColumn<std::optional<Place>>("place");
        QTest::addColumn<QString>("text");

        QTest::newRow("no place") << std::optional<Place>() << "Next eclipse: total solar eclipse on April 08, 2024";
        QTest::newRow("under the path")
            << std::optional<Place>(kDallas)
            << "Next eclipse: total solar eclipse on April 08, 2024, seen here 12:23 PM–03:02 PM, 100% of the Sun "
               "covered at 01:42 PM";
        QTest::newRow("at night") << std::optional<Place>(kTokyo)
                                  << "Next eclipse: total solar eclipse on April 08, 2024, not seen from here";
    }

    // The line names the next eclipse from the shown moment and what the
    // place sees of it; on screen it breaks after the date.
    void nextEclipseLine()
    {
        QFETCH(std::optional<Place>, place);
        QFETCH(QString, text);
        MoonView view(**_services);
        view.setPlace(place);
        QCOMPARE(view.eclipseText(), text);
        const QString shown = view.findChild<QLabel *>(QStringLiteral("eclipseField"))->text();
        QCOMPARE(QString(shown).replace(QStringLiteral(",\n"), QStringLiteral(", ")), text);
    }

    // While an eclipse is on, it stays the one named; once it is over, the
    // next one is; stepping back brings the earlier one again.
    void lineFollowsTheShownMoment()
    {
        MoonView view(**_services);
        view.setPlace(kDallas);
        _services->clock().setNow(QDateTime(QDate(2024, 4, 8), QTime(14, 0)));
        view.updateMoonDate();
        QVERIFY2(view.eclipseText().startsWith(QLatin1String("Next eclipse: total solar eclipse on April 08, 2024")),
                 qPrintable(view.eclipseText()));
        view.showDay(QDate(2024, 5, 1));
        QVERIFY2(view.eclipseText().startsWith(
                     QLatin1String("Next eclipse: partial lunar eclipse on September 17, 2024, seen here")),
                 qPrintable(view.eclipseText()));
        view.showDay(QDate(2024, 3, 20));
        QVERIFY2(
            view.eclipseText().startsWith(QLatin1String("Next eclipse: penumbral lunar eclipse on March 25, 2024")),
            qPrintable(view.eclipseText()));
    }

    void calendarMarks_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("tooltipLine");

        QTest::newRow("the total solar eclipse")
            << 2024 << 4 << QDate(2024, 4, 8) << QStringList{"sun"} << "Total solar eclipse, greatest at 01:17 PM";
        // The penumbral eclipse's greatest moment was at 02:12 AM local time.
        QTest::newRow("a lunar eclipse after midnight") << 2024 << 3 << QDate(2024, 3, 25) << QStringList{"moon"}
                                                        << "Penumbral lunar eclipse, greatest at 02:12 AM";
        QTest::newRow("two weeks apart") << 2024 << 9 << QDate(2024, 9, 17) << QStringList{"moon"}
                                         << "Partial lunar eclipse, greatest at 09:44 PM";
        QTest::newRow("its solar twin") << 2024 << 10 << QDate(2024, 10, 2) << QStringList{"sun"}
                                        << "Annular solar eclipse, greatest at 01:44 PM";
    }

    // Each eclipse marked on the day of its greatest moment, and only there,
    // with the place's view of it in the day's tooltip.
    void calendarMarks()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QDate, day);
        QFETCH(QStringList, marks);
        QFETCH(QString, tooltipLine);

        MoonCalendarView calendar(_services->services().resources());
        calendar.setPlace(kDallas.point);
        calendar.resize(700, 600);
        calendar.showMonthOf(QDate(year, month, 1));
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));

        for (const MoonCalendarDay &entry : calendar.month().days) {
            if (entry.day == day)
                continue;
            QVERIFY2(calendar.eclipseMarks(entry.day).isEmpty(), qPrintable(entry.day.toString(Qt::ISODate)));
            QVERIFY(!calendar.toolTipText(entry.day).contains(QLatin1String("eclipse")));
        }
        QCOMPARE(calendar.eclipseMarks(day), marks);
        const QStringList tooltip = calendar.toolTipText(day).split(QLatin1Char('\n'));
        const qsizetype line = tooltip.indexOf(tooltipLine);
        QVERIFY2(line >= 0, qPrintable(tooltip.join(QLatin1String(" | "))));
        QVERIFY(tooltip.value(line + 1).startsWith(QLatin1String("Seen here ")) ||
                tooltip.value(line + 1) == QLatin1String("Not seen from here"));

        // Drawn inside the day's cell, clear of the day's number and picture.
        const QRect mark = calendar.eclipseMarkRect(day);
        const QRect cell = calendar.cellRect(day);
        QVERIFY(!mark.isEmpty());
        QVERIFY(cell.contains(mark));
        QVERIFY(!mark.intersects(calendar.pictureRect(day)));
        QVERIFY(mark.left() > cell.left() + calendar.fontMetrics().horizontalAdvance(QStringLiteral("30")) + 4);
    }

private:
    std::unique_ptr<TimeZoneScope> _zone;
    std::unique_ptr<TestServices> _services;
};

QTEST_MAIN(TestEclipseView)
#include "test_eclipseview.moc"
