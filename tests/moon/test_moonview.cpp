// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/mooncalendarview.h"
#include "moon/moonview.h"
#include "moonfigures.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "support/testenvironment.h"
#include "support/windowlanguage.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Builds the time in the process's local zone. init() makes that UTC, but
// steppingOverASkippedDay() swaps the zone first, and the same call then means a time in Apia.
QDateTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// A present moment that shares its day of the year with none of the dates the
// tests pick, unless a test means it to.
QDateTime defaultNow()
{
    // This is day 167 of a leap year. The view goes back to the present when a step lands on
    // today's day of the year, so a picked date that shared this day could turn live unexpectedly.
    return local(2024, 6, 15, 13, 45, 10);
}

} // namespace

// Every test runs under TZ=UTC and an English locale, with the clock fixed and
// a private settings store.
class TestMoonView : public QObject
{
    Q_OBJECT

private:
    // The rows of the picture tests: which side is lit from either hemisphere.
    static void addHemisphereRows()
    {
        QTest::addColumn<int>("southern");
        QTest::addColumn<bool>("litOnTheLeft");
        QTest::newRow("northern") << 0 << true;
        QTest::newRow("southern") << 1 << false;
    }

    // The lit side is clearly brighter than the dark one on row `y`.
    static void verifyLitSide(const QImage &image, int leftX, int rightX, int y, bool litOnTheLeft)
    {
        // Works on grey levels from 0 to 255. The margin of 60 keeps slight shading or smoothing
        // at the edge from passing as a lit side.
        const int left = qGray(image.pixel(leftX, y));
        const int right = qGray(image.pixel(rightX, y));
        QVERIFY2(litOnTheLeft ? left > right + 60 : right > left + 60,
                 qPrintable(QStringLiteral("left %1 right %2").arg(left).arg(right)));
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Qt Test calls this before each data row too, so no row inherits settings, clock or zone from
    // the one before. The zone is set first, so the services are built under UTC.
    void init()
    {
        _zone = std::make_unique<TimeZoneScope>("UTC");
        _services = std::make_unique<TestServices>();
    }

    // Undoes init() in reverse order: the services go while the test's zone is still in force, and
    // only then is the zone scope released.
    void cleanup()
    {
        _services.reset();
        _zone.reset();
    }

    void display_data()
    {
        QTest::addColumn<int>("southern");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("picture");

        // The hemisphere turns only the picture: both rows show the same figures.
        const QStringList figures = moonFiguresForJanuaryFirst2000();
        QTest::newRow("northern") << 0 << figures << "MoonPhase7";
        QTest::newRow("southern shows the same figures") << 1 << figures << "MoonPhase7";
    }

    // Sets the hemisphere after the display has been filled, so the row shows that turning the
    // picture leaves the finished texts and the picture's name alone. Only the turned flag may
    // differ between the two rows.
    void display()
    {
        QFETCH(int, southern);
        QFETCH(QStringList, texts);
        QFETCH(QString, picture);

        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        view.checkSetDateToToday(local(2000, 1, 1));
        view.updateDisplay();
        view.setHemisphere(southern);

        QCOMPARE(view.isSouthernHemisphere(), southern != 0);
        QCOMPARE(view.displayTexts(), texts);
        QCOMPARE(view.pictureName(), picture);
        QCOMPARE(view.isPictureTurned(), southern != 0);
        // The labels themselves carry the texts, in the layout's fields.
        QCOMPARE(view.findChild<QLabel *>("dateField")->text(), texts[0]);
        // The date line is text 0 and the days until the new Moon are text 6, the last of the
        // seven that displayTexts() gives. Reordering that list breaks these indexes and the ones
        // in the language test.
        QCOMPARE(view.findChild<QLabel *>("daysUntilNewField")->text(), texts[6]);
    }

    // Numbers and dates in the window's language: German writes them all
    // the German way; an English window keeps its fixed forms in any locale.
    void figuresInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German") << "de"
                                << QStringList{"Phase: 82,56\u00a0%", "Beleuchtung: 27,14\u00a0%",
                                               "Entfernung: 398.596,29 km"};
        QTest::newRow("English in a German locale")
            << QString() << QStringList{"Phase Percent: 82.56%", "Illumination: 27.14%", "Distance: 398,596.29 km"};
    }
    void figuresInTheWindowsLanguage()
    {
        QFETCH(QString, translation);
        QFETCH(QStringList, texts);
        // The language must be in place before the view is built and stay until the row ends,
        // because the view makes its texts while it exists. Hence a named object rather than a
        // temporary.
        const WindowLanguage language(translation, QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(language.ready(translation));
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        view.checkSetDateToToday(local(2000, 1, 1));
        view.updateDisplay();
        // Texts 1 to 3 are the phase percentage, the illumination and the distance. They cover the
        // decimal sign, the space before the percent sign and the grouping of thousands, the
        // points where the two languages differ.
        QCOMPARE(view.displayTexts().mid(1, 3), texts);
    }

    // Goes north, south and north again on one view. The date and its picked state must survive
    // the switch, so setHemisphere() may not recompute from the clock or reset the date.
    void hemisphereSwitchesBack()
    {
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        view.checkSetDateToToday(local(2000, 1, 1));
        view.updateDisplay();
        const QStringList northern = view.displayTexts();

        view.setHemisphere(1);
        QCOMPARE(view.displayTexts(), northern);
        QVERIFY(view.isPictureTurned());
        QCOMPARE(view.moonCalc().date(), local(2000, 1, 1));
        QVERIFY(view.isShowingCustomDate());

        view.setHemisphere(0);
        QCOMPARE(view.displayTexts(), northern);
        QCOMPARE(view.pictureName(), QStringLiteral("MoonPhase7"));
        QVERIFY(!view.isPictureTurned());
    }

    // The waning crescent of 2000-01-01 is lit on the left from the north; from
    // the south the same picture is drawn turned, lit on the right.
    void pictureTurnedInTheSouth_data() { addHemisphereRows(); }

    void pictureTurnedInTheSouth()
    {
        QFETCH(int, southern);
        QFETCH(bool, litOnTheLeft);

        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        view.resize(900, 560);
        view.checkSetDateToToday(local(2000, 1, 1));
        view.setHemisphere(southern);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *picture = view.findChild<QWidget *>("imageView");
        QVERIFY(picture);
        // Grabs the picture's widget alone, without the texts around it. The sample points are
        // derived from the size of the grabbed image, so they fit whatever size the layout gave
        // the widget.
        const QImage image = picture->grab().toImage();
        const int side = qMin(image.width(), image.height());
        const QPoint centre = image.rect().center();
        // The points lie 40% of the shorter side to either side of the centre. With a side of 300
        // that is 120 pixels left and right, within the disc but far enough out that a crescent
        // reaches one of them.
        verifyLitSide(image, centre.x() - side * 40 / 100, centre.x() + side * 40 / 100, centre.y(), litOnTheLeft);
    }

    // Nothing is called on the view after its construction, so the constructor itself must read
    // the clock and fill the texts. The phase names stay empty until loadStringsFromNib() is
    // called.
    void startsLiveAtThePresentMoment()
    {
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        QVERIFY(!view.isShowingCustomDate());
        QCOMPARE(view.moonCalc().date(), defaultNow());
        QCOMPARE(view.displayTexts().first(), QStringLiteral("Moon Phase for June 15, 2024 01:45 PM"));
        QVERIFY(view.phaseNames().isEmpty());
    }

    void stepping_data()
    {
        // Each row gives a start, a step of one day either way, and the date and state expected
        // after it. A step drops the time of day and lands on midnight, except where it reaches
        // today: then the view takes the clock's full time and is no longer picked.
        QTest::addColumn<QDateTime>("start"); // invalid: start live at the present moment
        QTest::addColumn<int>("days");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<bool>("picked");

        QTest::newRow("forward from live gives tomorrow's midnight") << QDateTime() << 1 << local(2024, 6, 16) << true;
        QTest::newRow("back from live gives yesterday's midnight") << QDateTime() << -1 << local(2024, 6, 14) << true;
        QTest::newRow("back from tomorrow returns to the live present")
            << local(2024, 6, 16) << -1 << defaultNow() << false;
        // The start has a time of its own, 22:30, yet the result is 13:45:10. The present moment
        // comes from the clock, not from adding 24 hours to the picked date.
        QTest::newRow("forward from yesterday returns to the live present")
            << local(2024, 6, 14, 22, 30) << 1 << defaultNow() << false;
        QTest::newRow("January 31 to February 1") << local(2001, 1, 31, 12) << 1 << local(2001, 2, 1) << true;
        QTest::newRow("March 1 back to February 28") << local(2001, 3, 1, 9) << -1 << local(2001, 2, 28) << true;
        QTest::newRow("leap year: March 1 back to February 29")
            << local(2000, 3, 1) << -1 << local(2000, 2, 29) << true;
        // Starting at 23:59, adding 24 hours would give 23:59 on January 1. The expected midnight
        // shows that the step works on the calendar date.
        QTest::newRow("December 31 into the new year") << local(1999, 12, 31, 23, 59) << 1 << local(2000, 1, 1) << true;
        QTest::newRow("January 1 back into the old year") << local(2000, 1, 1) << -1 << local(1999, 12, 31) << true;
    }

    void stepping()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, days);
        QFETCH(QDateTime, expected);
        QFETCH(bool, picked);

        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        // A live row must not call checkSetDateToToday() at all, since it has to start from the
        // state the constructor leaves.
        if (start.isValid()) {
            view.checkSetDateToToday(start);
            QVERIFY(view.isShowingCustomDate());
        }
        if (days > 0)
            view.setDateAddOneDay();
        else
            view.setDateSubtractOneDay();

        QCOMPARE(view.moonCalc().date(), expected);
        QCOMPARE(view.isShowingCustomDate(), picked);
        // The expected text is built with the C locale, so the month's name and AM or PM come out
        // in English whatever the default locale is.
        QCOMPARE(view.displayTexts().first(),
                 QStringLiteral("Moon Phase for ") + QLocale::c().toString(expected, "MMMM dd, yyyy hh:mm AP"));
    }

    // Samoa skipped 2011-12-30: a step goes over the missing day, both ways,
    // to a real midnight.
    void steppingOverASkippedDay()
    {
        _zone.reset(); // UTC goes back first, so that it cannot undo Apia
        // init() has already built the services under UTC; the view and the dates below are made
        // after the change, so they are read in Apia's time.
        _zone = std::make_unique<TimeZoneScope>("Pacific/Apia");
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        view.checkSetDateToToday(local(2011, 12, 29, 15));
        view.setDateAddOneDay();
        QCOMPARE(view.moonCalc().date(), local(2011, 12, 31));
        // The local date alone could hide a wrong offset, so the instant is checked too. After the
        // skipped day Apia was 14 hours ahead of UTC in that season, which puts midnight of the
        // 31st at 10:00 UTC on the 30th.
        QCOMPARE(view.moonCalc().date().toUTC(), QDateTime(QDate(2011, 12, 30), QTime(10, 0), Qt::UTC));
        view.setDateSubtractOneDay();
        // From the 31st the day before by number is the 30th, which did not exist there, so the
        // step must arrive at the 29th rather than stay or land on an invalid date.
        QCOMPARE(view.moonCalc().date(), local(2011, 12, 29));
    }

    // Shows that today is recognised by the day of the year, whatever the year. Stepping on from
    // 2023 stops at day 69 of 2024, and the view then jumps to the present in 2025.
    void steppingAYearReturnsLiveOnTodaysDayOfYear()
    {
        // 2025-03-10 is day 69; in leap 2024 day 69 is March 9.
        _services->clock().setNow(local(2025, 3, 10, 8, 15));
        MoonView view(**_services);
        view.checkSetDateToToday(local(2023, 3, 11));
        int steps = 0;
        // The limit of 400 steps ends the loop if the view never turns live, so such a failure
        // shows up in the count below instead of hanging the test.
        while (view.isShowingCustomDate() && steps < 400) {
            view.setDateAddOneDay();
            ++steps;
            if (view.isShowingCustomDate())
                QCOMPARE(view.moonCalc().date().time(), QTime(0, 0));
        }
        // From 2023-03-11 to 2024-03-11 is 366 days, because February 29 lies between. Day 69 of
        // 2024 is March 9, two days earlier, which leaves 364 steps.
        QCOMPARE(steps, 364);
        QCOMPARE(view.moonCalc().date(), local(2025, 3, 10, 8, 15));
    }

    void phaseCommands_data()
    {
        // The commands pick the instant of the phase, unless it falls on today's date. In that
        // case the view goes to the present moment, not to the phase: at 08:00 on 2000-02-19 it
        // shows 08:00, though the full Moon comes at 16:27.
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("picked");

        // The full Moon of 2000-02-19 16:27 UT is the next one, on today's date.
        QTest::newRow("full Moon later today leaves the live present")
            << local(2000, 2, 19, 8) << "setDateToNextFullMoon" << false;
        QTest::newRow("new Moon on another day is picked") << local(2000, 2, 19, 8) << "setDateToNextNewMoon" << true;
        QTest::newRow("full Moon on another day is picked") << local(2000, 1, 10) << "setDateToNextFullMoon" << true;
    }

    void phaseCommands()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, command);
        QFETCH(bool, picked);

        _services->clock().setNow(now);
        MoonView view(**_services);
        // The target is read before the command runs. The command moves the date that moonCalc()
        // works from, and asking afterwards could give the phase after the one just reached.
        const QDateTime target = command == QLatin1String("setDateToNextFullMoon") ? view.moonCalc().nextFullMoon()
                                                                                   : view.moonCalc().nextNewMoon();
        // Calling by name needs the command to stay a slot or an invokable method with exactly
        // this name. If it is renamed, invokeMethod() returns false and the row fails here.
        QVERIFY(QMetaObject::invokeMethod(&view, command.toLatin1().constData()));

        QCOMPARE(view.isShowingCustomDate(), picked);
        QCOMPARE(view.moonCalc().date(), picked ? target : now);
    }

    // The search starts from the picked date, not from the clock, which stands in 2024 for all
    // rows. The rows place the start well before a full Moon, minutes before one and right at one.
    void nextFullMoonFromAPickedDate_data()
    {
        QTest::addColumn<QDateTime>("picked");
        QTest::addColumn<QString>("shown");

        QTest::newRow("eleven days before") << local(2000, 1, 10) << "Moon Phase for January 21, 2000 04:41 AM";
        // The full Moon of 12:18 the same day, not next month's.
        QTest::newRow("18 minutes before") << local(2027, 1, 22, 12) << "Moon Phase for January 22, 2027 12:18 PM";
        // Shown at a full Moon, the command moves on to the one after.
        QTest::newRow("at the full Moon")
            << local(2000, 1, 21, 4, 41, 45) << "Moon Phase for February 19, 2000 04:27 PM";
    }

    void nextFullMoonFromAPickedDate()
    {
        QFETCH(QDateTime, picked);
        QFETCH(QString, shown);

        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        view.checkSetDateToToday(picked);
        view.setDateToNextFullMoon();
        QVERIFY(view.isShowingCustomDate());
        QCOMPARE(view.displayTexts().first(), shown);
        // Picture 4 is the full one, so the date reached is also judged full by the choice of
        // picture, not just by the text.
        QCOMPARE(view.pictureName(), QStringLiteral("MoonPhase4"));
    }

    // Starts from a picked date in 2000 while the clock stands in 2024. A button that worked from
    // the clock instead of the shown date would miss its expected value by decades; only the today
    // button is meant to use the clock.
    void controls_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<bool>("picked");

        QTest::newRow("next day") << "nextDayButton" << local(2000, 1, 2) << true;
        QTest::newRow("previous day") << "previousDayButton" << local(1999, 12, 31) << true;
        QTest::newRow("today") << "todayButton" << defaultNow() << false;
        QTest::newRow("next full Moon") << "nextFullMoonButton" << local(2000, 1, 21, 4, 41, 45) << true;
        QTest::newRow("next new Moon") << "nextNewMoonButton" << local(2000, 1, 6, 18, 14, 57) << true;
    }

    void controls()
    {
        QFETCH(QString, button);
        QFETCH(QDateTime, expected);
        QFETCH(bool, picked);

        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        view.checkSetDateToToday(local(2000, 1, 1));
        auto *control = view.findChild<QPushButton *>(button);
        QVERIFY(control);
        // click() runs the connected slots before it returns, so the result can be checked at once
        // without an event loop.
        control->click();

        QCOMPARE(view.isShowingCustomDate(), picked);
        // Phase instants are cut to whole seconds, so allow the second before.
        QVERIFY2(qAbs(view.moonCalc().date().secsTo(expected)) <= 1,
                 qPrintable(view.moonCalc().date().toString(Qt::ISODate)));
    }

    // The running timer is only inspected, not waited for. updateMoonDate() is called directly in
    // its place, after the test clock has been moved.
    void timer_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::newRow("live follows the clock") << false;
        QTest::newRow("picked date stays") << true;
    }

    void timer()
    {
        QFETCH(bool, picked);

        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        QVERIFY(view.timer()->isActive());
        QVERIFY(!view.timer()->isSingleShot());
        // The interval is in milliseconds, so a live view catches up with the clock every ten
        // seconds.
        QCOMPARE(view.timer()->interval(), 10000);

        if (picked)
            view.checkSetDateToToday(local(2000, 1, 1));
        // Taken before the clock moves, for the picked row to compare with. A picked date must
        // keep not only its date but its texts through an update.
        const QStringList before = view.displayTexts();
        _services->clock().advanceSeconds(3600);
        view.updateMoonDate();

        QCOMPARE(view.isShowingCustomDate(), picked);
        // An hour on, the live view goes from 01:45 PM to 02:45 PM, while the picked one stays at
        // midnight of 2000-01-01.
        QCOMPARE(view.moonCalc().date(), picked ? local(2000, 1, 1) : defaultNow().addSecs(3600));
        if (picked)
            QCOMPARE(view.displayTexts(), before);
        else
            QCOMPARE(view.displayTexts().first(), QStringLiteral("Moon Phase for June 15, 2024 02:45 PM"));
    }

    // --- The calendar ---

    void calendarFollowsTheShownDay()
    {
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        MoonCalendarView *calendar = view.calendar();
        QVERIFY(calendar);
        QCOMPARE(calendar->title(), QStringLiteral("June 2024"));
        QCOMPARE(calendar->shownDay(), QDate(2024, 6, 15));
        QCOMPARE(calendar->today(), QDate(2024, 6, 15));

        // August 2023 has full Moons on the 1st and the 31st, so its caption names the second. The
        // caption belongs to the month, and shows although the picked day is the 30th.
        view.checkSetDateToToday(local(2023, 8, 30, 22));
        view.updateDisplay();
        QCOMPARE(calendar->title(), QStringLiteral("August 2023"));
        QCOMPARE(calendar->shownDay(), QDate(2023, 8, 30));
        QCOMPARE(calendar->caption(), QStringLiteral("Blue Moon on August 31: the month's second full Moon"));
        // Two steps lead from August 30 over the 31st to September 1. The calendar must change its
        // month by itself and drop the caption, without a call to updateDisplay().
        view.setDateAddOneDay();
        view.setDateAddOneDay();
        QCOMPARE(calendar->title(), QStringLiteral("September 2023"));
        QVERIFY(calendar->caption().isEmpty());
        QCOMPARE(calendar->month().days.size(), 30);
    }

    // Each day's Moon is drawn as lit as it is: the share of bright pixels in
    // its disc follows the day's illumination, so no two faces far apart in
    // illumination look alike (eight pictures for thirty days made 12% and
    // 36% the same crescent).
    void calendarDrawsEachDaysFace()
    {
        _services->clock().setNow(local(2026, 12, 18, 15, 16));
        MoonView view(**_services);
        view.resize(1400, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        MoonCalendarView *calendar = view.calendar();
        QCOMPARE(calendar->title(), QStringLiteral("December 2026"));
        // pictureRect() gives places within the calendar, so the whole calendar is grabbed and its
        // pixels are read at the same coordinates. This relies on one image pixel for each unit of
        // the widget.
        const QImage image = calendar->grab().toImage();
        for (const MoonCalendarDay &day : calendar->month().days) {
            const QRect rect = calendar->pictureRect(day.day);
            // Below this width the disc would hold too few pixels for its lit share to be measured
            // within the tolerance used further down.
            QVERIFY(rect.width() >= 24);
            const QPointF centre = QRectF(rect).center();
            // Inside the rim, which is drawn in a colour of its own.
            const qreal radius = rect.width() / 2.0 - 2.0;
            int inDisc = 0;
            int lit = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    // Adding half a pixel measures from the pixel's middle. Without it the counted
                    // area would sit slightly off the disc's centre and favour one side.
                    if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() > radius)
                        continue;
                    ++inDisc;
                    // Grey 140 divides lit from night. Smoothed pixels along the edge of the lit
                    // part fall on either side of it, which is part of why the share is only
                    // compared loosely.
                    if (qGray(image.pixel(x, y)) > 140)
                        ++lit;
                }
            }
            const double share = double(lit) / inDisc;
            // One face can pass for two days only if their illuminations are less than 0.12 apart.
            // A shared picture for 12% and 36%, which differ by 0.24, would fail on at least one
            // of them.
            QVERIFY2(qAbs(share - day.illumination) < 0.06, qPrintable(QStringLiteral("%1: %2 lit, illumination %3")
                                                                           .arg(day.day.toString(Qt::ISODate))
                                                                           .arg(share)
                                                                           .arg(day.illumination)));
        }
    }

    // December 2026 has all four principal phases: at the view's smallest size
    // every mark is still drawn whole, in a font no smaller than needed, under
    // a picture no smaller than a line of it; with a large desktop font too.
    void calendarMarksStayWhole_data()
    {
        QTest::addColumn<bool>("smallest");
        // Zero points means that the view keeps the font it starts with.
        QTest::addColumn<qreal>("points");
        QTest::newRow("smallest view") << true << 0.0;
        QTest::newRow("roomy view") << false << 0.0;
        QTest::newRow("smallest view, 16 pt") << true << 16.0;
        QTest::newRow("roomy view, 16 pt") << false << 16.0;
    }

    void calendarMarksStayWhole()
    {
        QFETCH(bool, smallest);
        QFETCH(qreal, points);
        _services->clock().setNow(local(2026, 12, 18, 15, 16));
        MoonView view(**_services);
        // The font is set before the view is shown and before its minimum size is asked for,
        // because that size has to grow with the font for the marks to fit.
        if (points > 0) {
            QFont large = view.font();
            large.setPointSizeF(points);
            view.setFont(large);
        }
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // With a large font the minimum may exceed 1400 by 900. expandedTo() raises the requested
        // size then, so that the exact comparison below can come true.
        const QSize size = smallest ? view.minimumSizeHint() : QSize(1400, 900).expandedTo(view.minimumSizeHint());
        view.resize(size);
        // The window system may apply a new size later, so this waits for it. The cells measured
        // below would otherwise belong to the old size.
        QTRY_COMPARE(view.size(), size);
        MoonCalendarView *calendar = view.calendar();
        QCOMPARE(calendar->title(), QStringLiteral("December 2026"));

        // December 2 carries no phase mark, so nothing asks for a smaller font there. Its font
        // serves as the full size against which the marked days are measured.
        const QFont usual = calendar->markFont(QDate(2026, 12, 2));
        int marked = 0;
        for (const MoonCalendarDay &day : calendar->month().days) {
            const QStringList lines = calendar->markLines(day.day);
            if (lines.isEmpty())
                continue;
            ++marked;
            const QFont font = calendar->markFont(day.day);
            const QFontMetrics metrics(font);
            // Inside the cell, clear of its border and a little margin.
            const QRect cell = calendar->cellRect(day.day);
            // Leaves 3 pixels on either side: a cell 60 wide offers 54 to each line of the mark.
            const int room = cell.width() - 6;
            for (const QString &line : lines)
                QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
            QVERIFY(font.pointSizeF() <= usual.pointSizeF());
            // A mark may shrink to three quarters of the usual size and no further, so 12 points
            // may become 9. The 0.01 allows for rounding of the point size.
            QVERIFY(font.pointSizeF() >= usual.pointSizeF() * 0.75 - 0.01);
            if (!smallest)
                QCOMPARE(font.pointSizeF(), usual.pointSizeF());
            // Picture and mark lines, one under the other, end inside the cell.
            const QRect picture = calendar->pictureRect(day.day);
            QVERIFY(picture.height() >= QFontMetrics(usual).height());
            // Adds up what is drawn below the picture: a gap of 2 and one font height for each
            // line. Two lines of 15 end 32 below the picture's bottom, and that must still lie
            // within the cell.
            const int marksEnd = picture.bottom() + 2 + int(lines.size()) * metrics.height();
            QVERIFY2(marksEnd <= cell.bottom(), qPrintable(day.day.toString()));
        }
        // There are five marks for four phases because a cycle of about 29.5 days is shorter than
        // the month, so one phase comes twice. The count also keeps the loop from passing with no
        // marks at all.
        QCOMPARE(marked, 5);
        QCOMPARE(calendar->markLines(QDate(2026, 12, 24)).first(), QStringLiteral("Full Moon"));
    }

    // Each button has an Alt key of its own, none of those of the main
    // window's menus (File, Edit, View, Data, Help), which would then stop
    // opening.
    void buttonMnemonicsAreFree()
    {
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        QStringList letters;
        for (const char *name : {"previousDayButton", "todayButton", "nextDayButton", "nextFullMoonButton",
                                 "nextNewMoonButton", "setPlaceButton"}) {
            auto *button = view.findChild<QPushButton *>(QLatin1String(name));
            QVERIFY2(button, name);
            const QString text = button->text();
            // The letter after the ampersand is the Alt key, so "&Next" would give N. A text
            // without an ampersand, or with one at its very end, has no key and fails below.
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            QVERIFY2(mark >= 0 && mark + 1 < text.size(), name);
            letters.append(text.mid(mark + 1, 1).toUpper());
        }
        for (const char *menu : {"F", "E", "V", "D", "H"})
            QVERIFY2(!letters.contains(QLatin1String(menu)), qPrintable(letters.join(QLatin1Char(' '))));
        // Removing duplicates last turns the count into a test of uniqueness: six buttons leave
        // six letters only if no two share one.
        letters.removeDuplicates();
        QCOMPARE(letters.size(), 6);
    }

    // The Blue Moon's mark takes the desktop's link colour, light or dark.
    void blueMoonCaptionFollowsThePalette()
    {
        // The date lies in a month with a Blue Moon, as the caption would otherwise be empty and
        // there would be no colour to check.
        _services->clock().setNow(local(2023, 8, 20));
        MoonView view(**_services);
        QPalette dark = view.palette();
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::Link, QColor(120, 170, 255));
        view.setPalette(dark);
        auto *caption = view.calendar()->findChild<QLabel *>(QStringLiteral("blueMoonCaption"));
        QVERIFY(caption);
        QVERIFY(!caption->text().isEmpty());
        // Asks for the colour through the label's own foreground role, so the check holds whether
        // the label uses the link role or has the colour set under another one.
        QCOMPARE(caption->palette().color(caption->foregroundRole()), QColor(120, 170, 255));
    }

    void clickingADayShowsIt_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<bool>("picked");

        QTest::newRow("another day: its midnight, picked") << QDate(2024, 6, 3) << local(2024, 6, 3) << true;
        QTest::newRow("today: the live present") << QDate(2024, 6, 15) << defaultNow() << false;
    }

    void clickingADayShowsIt()
    {
        QFETCH(QDate, day);
        QFETCH(QDateTime, expected);
        QFETCH(bool, picked);

        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        view.resize(900, 560);
        // Starts on a picked day of the same month that is neither of the days clicked. Both rows
        // thus have to change the date, and the today row also has to leave the picked state.
        view.checkSetDateToToday(local(2024, 6, 20, 9, 30));
        view.updateDisplay();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        MoonCalendarView *calendar = view.calendar();
        const QRect cell = calendar->cellRect(day);
        QVERIFY(!cell.isEmpty());
        // cellRect() is in the calendar's coordinates, but a click has to be sent to the child
        // that receives it. childAt() finds that child, the name check makes sure nothing covers
        // the grid, and mapFrom() below converts the point to the grid's own coordinates.
        QWidget *grid = calendar->childAt(cell.center());
        QVERIFY(grid);
        QCOMPARE(grid->objectName(), QStringLiteral("monthGrid"));
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->mapFrom(calendar, cell.center()));

        QCOMPARE(view.moonCalc().date(), expected);
        QCOMPARE(view.isShowingCustomDate(), picked);
        QCOMPARE(calendar->shownDay(), day);
        // A day outside the shown month has no cell and gives an empty rectangle. It also shows
        // that the click left the calendar on June.
        QVERIFY(calendar->cellRect(QDate(2024, 7, 1)).isEmpty());
    }

    // The month on show and the view's date are separate states. Here the arrows move only the
    // first, and the view's today button brings the two together again.
    void monthStepping()
    {
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        MoonCalendarView *calendar = view.calendar();
        auto *next = calendar->findChild<QToolButton *>("nextMonthButton");
        auto *previous = calendar->findChild<QToolButton *>("previousMonthButton");
        QVERIFY(next && previous);

        next->click();
        next->click();
        QCOMPARE(calendar->title(), QStringLiteral("August 2024"));
        // Stepping months shows other months; the view keeps its date.
        QCOMPARE(view.moonCalc().date(), defaultNow());
        QVERIFY(!view.isShowingCustomDate());
        // Nor does the live timer take the calendar back.
        _services->clock().advanceSeconds(10);
        // A live update changes the view's time but not its day, so it must not pull the calendar
        // back to June while someone is looking at another month.
        view.updateMoonDate();
        QCOMPARE(calendar->title(), QStringLiteral("August 2024"));
        for (int i = 0; i < 8; ++i)
            previous->click();
        // Eight months back from August 2024 crosses the turn of the year, so the year in the
        // title has to change along with the month.
        QCOMPARE(calendar->title(), QStringLiteral("December 2023"));
        // The view is already live on today's date, so this button has to bring the calendar back
        // even though the date itself hardly changes.
        view.findChild<QPushButton *>("todayButton")->click();
        QCOMPARE(calendar->title(), QStringLiteral("June 2024"));
    }

    // The last quarter of 2023-08-08 is lit on the left from the north and on
    // the right from the south, in the calendar as in the big picture.
    void calendarPicturesTurnInTheSouth_data() { addHemisphereRows(); }

    void calendarPicturesTurnInTheSouth()
    {
        QFETCH(int, southern);
        QFETCH(bool, litOnTheLeft);

        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        view.resize(900, 560);
        // The hemisphere is set before the date, so the calendar has to keep its turn when it
        // moves to another month.
        view.setHemisphere(southern);
        view.checkSetDateToToday(local(2023, 8, 1));
        view.updateDisplay();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        MoonCalendarView *calendar = view.calendar();
        QCOMPARE(calendar->isTurned(), southern != 0);

        const QRect picture = calendar->pictureRect(QDate(2023, 8, 8));
        QVERIFY(picture.width() >= 12);
        // Grabs just the one day's picture, so the sample points can be given as fractions of the
        // image. With a width of 30 they are at x = 6 and x = 24, on the middle row.
        const QImage image = calendar->grab(picture).toImage();
        verifyLitSide(image, image.width() / 5, image.width() * 4 / 5, image.height() / 2, litOnTheLeft);
    }

    void loadsFrameSize_data()
    {
        QTest::addColumn<QString>("stored"); // null: no setting at all
        QTest::addColumn<QSize>("expected"); // empty: the layout's size stays

        QTest::newRow("missing") << QString() << QSize();
        QTest::newRow("empty") << QString("") << QSize();
        QTest::newRow("400 by 300") << QString("{400, 300}") << QSize(400, 300);
    }

    void loadsFrameSize()
    {
        QFETCH(QString, stored);
        QFETCH(QSize, expected);

        _services->clock().setNow(defaultNow());
        // Measured on a temporary view before any size is stored. Built after the setting was
        // written, that view could take the stored size, and the comparison would prove nothing.
        const QSize layoutSize = MoonView(**_services).size();
        // A null string leaves the key out of the store altogether, which is a different case from
        // a key without a usable size.
        if (!stored.isNull())
            _services->settings().setString("MoonViewSize", stored);
        MoonView view(**_services);
        QCOMPARE(view.size(), expected.isEmpty() ? layoutSize : expected);
    }

    void cleanupStoresFrameSize()
    {
        _services->clock().setNow(defaultNow());
        {
            // The inner block ends the view before the store is read, as at the end of a run. The
            // size is written by the explicit cleanup() call, which is the view's method and not
            // the test's function of the same name.
            MoonView view(**_services);
            view.resize(512, 384);
            view.cleanup();
        }
        QCOMPARE(_services->settings().stringForKey("MoonViewSize"), QStringLiteral("{512, 384}"));
        // The second set of services reads the file, not this object's memory, so the value has to
        // be written out before they are created.
        QVERIFY(_services->settings().synchronize());
        // The next run opens the store again from its file.
        TestServices nextRun(_services->settingsFile());
        nextRun.clock().setNow(defaultNow());
        MoonView again(*nextRun);
        QCOMPARE(again.size(), QSize(512, 384));
    }

    // The names are ordered by phase number, the same 0 to 7 that the MoonPhase pictures carry: 0
    // is new, 2 the first quarter, 4 full and 7 the waning crescent. Changing one order means
    // changing the other.
    void loadStringsFromNib()
    {
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        view.loadStringsFromNib();
        const QStringList names = view.phaseNames();
        QCOMPARE(names.size(), 8);
        QCOMPARE(names[0], QStringLiteral("New Moon"));
        QCOMPARE(names[2], QStringLiteral("First Quarter"));
        QCOMPARE(names[4], QStringLiteral("Full Moon"));
        QCOMPARE(names[7], QStringLiteral("Waning Crescent"));
    }

    void loadStringsFromNibWithoutResource()
    {
        QTemporaryDir empty;
        // Replaces the services from init() with ones whose resource folder has nothing in it.
        // This must happen before the view is built, because the view is given the services at
        // construction.
        _services = std::make_unique<TestServices>(QString(), empty.path());
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        // Expected warnings have to be announced before the call that causes them. Qt Test also
        // fails the test if one of them does not come, so both messages are required, not just
        // tolerated.
        QTest::ignoreMessage(QtWarningMsg, "phaseNamesDict failed to load");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QFileInfo(empty.path()).absoluteFilePath() +
                                                      "/PhaseNames.plist: No such file or directory"));
        view.loadStringsFromNib();
        // A failed load leaves the list empty, with no placeholder names, and the view carries on.
        QVERIFY(view.phaseNames().isEmpty());
    }

    // Checks the picture files themselves, without a view. They are drawn as seen from the north,
    // with the waxing phases lit on the right, and the view relies on this when it turns them for
    // the south.
    void phasePictures_data()
    {
        QTest::addColumn<int>("phase");
        // Lit (#) or night (.) at four points across the middle, left to right.
        QTest::addColumn<QString>("pattern");

        QTest::newRow("new") << 0 << "....";
        QTest::newRow("waxing crescent") << 1 << "...#";
        QTest::newRow("first quarter") << 2 << "..##";
        QTest::newRow("waxing gibbous") << 3 << ".###";
        QTest::newRow("full") << 4 << "####";
        QTest::newRow("waning gibbous") << 5 << "###.";
        QTest::newRow("last quarter") << 6 << "##..";
        QTest::newRow("waning crescent") << 7 << "#...";
    }

    void phasePictures()
    {
        QFETCH(int, phase);
        QFETCH(QString, pattern);

        const QString path = ResourceFolder().imagePath(QStringLiteral("MoonPhase%1").arg(phase));
        QVERIFY(path.endsWith(".svg"));
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());

        QImage image(100, 100, QImage::Format_ARGB32);
        // The black ground shows up places the picture leaves undrawn: they stay at grey 0 and
        // fail the lower bound of 40 for night.
        image.fill(Qt::black);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, 100, 100));
        // Painting has to be finished before the pixels are read from the image.
        painter.end();

        // The points mirror each other around x = 50. The outer pair, 8 and 92, catches a thin
        // crescent, and the inner pair, 35 and 65, tells a crescent from a quarter and a quarter
        // from a gibbous Moon.
        const int xs[] = {8, 35, 65, 92};
        for (int i = 0; i < 4; ++i) {
            const int grey = qGray(image.pixel(xs[i], 50));
            if (pattern[i] == QLatin1Char('#')) {
                // Lit must be above 150 and night below 110. A grey between the two counts as
                // neither and fails, so the two shades stay well apart.
                QVERIFY2(grey > 150, qPrintable(QStringLiteral("x=%1 grey=%2").arg(xs[i]).arg(grey)));
            } else {
                // Night, yet never black: it must stand apart from a dark background.
                QVERIFY2(grey < 110 && grey > 40, qPrintable(QStringLiteral("x=%1 grey=%2").arg(xs[i]).arg(grey)));
            }
        }
    }

    // --- The place's sky ---

    // Without a place the view says so and offers to set one.
    void withoutAPlace()
    {
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        QVERIFY(!view.place());
        QVERIFY(view.skyTexts().isEmpty());
        QVERIFY(!view.daySky());
        auto *note = view.findChild<QWidget *>(QStringLiteral("noPlaceNote"));
        auto *button = view.findChild<QPushButton *>(QStringLiteral("setPlaceButton"));
        QVERIFY(note && button);
        // The view is not shown in this test, so isVisible() would be false for every child.
        // isVisibleTo() tells whether the child would appear once the view does.
        QVERIFY(note->isVisibleTo(&view));
        QVERIFY(!view.findChild<QLabel *>(QStringLiteral("moonRiseSetField"))->isVisibleTo(&view));
        // The spy has to be connected before the click, or it would miss the signal.
        QSignalSpy requests(&view, &MoonView::placeRequested);
        button->click();
        QCOMPARE(requests.count(), 1);
        // Without a place no rise or set can be worked out, so the calendar has no such lines even
        // for today.
        QVERIFY(view.calendar()->skyLines(QDate(2024, 6, 15)).isEmpty());
    }

    // Paris on the present day, the Moon where it stands now; each time as
    // the independent ephemeris has it, by the minute.
    void skyOfThePlace()
    {
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        // The coordinates are latitude, then longitude, in degrees, with north and east positive.
        // Swapping them would still give a valid place, only a different one.
        view.setPlace(Place{QStringLiteral("Paris"), {48.85, 2.35}});
        // The times are in the process's zone, UTC here, not in Paris time. Each line covers the
        // local day from midnight to midnight, which is why the moonset at 12:25 AM comes before
        // the moonrise at 01:04 PM.
        QCOMPARE(view.skyTexts(),
                 QStringList({"Sky over Paris (48.85° N, 2.35° E)", "Moonrise: 01:04 PM · Moonset: 12:25 AM",
                              "Moon at 01:45 PM: 5.6° above the horizon, azimuth 103° (ESE)",
                              "Sunrise: 03:46 AM · Sunset: 07:56 PM",
                              "Dark (Sun below -12°) until 02:03 AM and from 09:39 PM"}));
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("noPlaceNote"))->isVisibleTo(&view));
        QVERIFY(view.findChild<QLabel *>(QStringLiteral("moonRiseSetField"))->isVisibleTo(&view));
        // The seven texts of the display are as they were.
        QCOMPARE(view.displayTexts().size(), 7);
        QCOMPARE(view.displayTexts().first(), QStringLiteral("Moon Phase for June 15, 2024 01:45 PM"));

        // The day after: its own events, the Moon at that midnight.
        view.setDateAddOneDay();
        QVERIFY(view.daySky());
        // The expected events are computed directly from the coordinates and the date, which shows
        // that the view asks for the new day rather than keeping the sky of the day before.
        const DaySky tomorrow = RiseSet::localDaySky({48.85, 2.35}, QDate(2024, 6, 16));
        QCOMPARE(view.daySky()->moon.rise, tomorrow.moon.rise);
        QCOMPARE(view.daySky()->moon.set, tomorrow.moon.set);
        // Stepping gives a picked midnight, so the Moon's position is for 12:00 AM. On the live
        // day it was for the present time.
        QVERIFY(view.skyTexts().at(2).startsWith(QStringLiteral("Moon at 12:00 AM: ")));

        // Sydney, the other side of the world: another sky for the same day.
        view.setDateToToday();
        // The view is live again, so the position is for 01:45 PM once more. Without a name the
        // heading gives the coordinates alone, and the negative latitude appears as 33.87° S,
        // without a minus sign.
        view.setPlace(Place{QString(), {-33.87, 151.21}});
        QCOMPARE(view.skyTexts().first(), QStringLiteral("Sky at 33.87° S, 151.21° E"));
        QCOMPARE(view.skyTexts().at(1), QStringLiteral("Moonrise: 02:33 AM · Moonset: 03:05 PM"));
        QCOMPARE(view.skyTexts().at(2), QStringLiteral("Moon at 01:45 PM: 15.3° above the horizon, azimuth 277° (W)"));

        // Taking the place away must clear the texts and bring back the note, so the view can go
        // both ways between having a place and having none.
        view.setPlace(std::nullopt);
        QVERIFY(view.skyTexts().isEmpty());
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("noPlaceNote"))->isVisibleTo(&view));
    }

    // In a roomy view the calendar's cells carry the day's moonrise and
    // moonset under the picture, whole inside the cell; the tooltip always.
    void calendarShowsRiseAndSet()
    {
        _services->clock().setNow(defaultNow());
        MoonView view(**_services);
        view.setPlace(Place{QStringLiteral("Paris"), {48.85, 2.35}});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QSize size = QSize(1400, 900).expandedTo(view.minimumSizeHint());
        view.resize(size);
        QTRY_COMPARE(view.size(), size);
        MoonCalendarView *calendar = view.calendar();
        QCOMPARE(calendar->skyLines(QDate(2024, 6, 15)), QStringList({"↑ 01:04 PM", "↓ 12:25 AM"}));
        QVERIFY(
            calendar->toolTipText(QDate(2024, 6, 15)).contains(QStringLiteral("Moonrise 01:04 PM, moonset 12:25 AM")));
        int shown = 0;
        for (const MoonCalendarDay &day : calendar->month().days) {
            // Each day has its sky once a place is set, even where the cell does not show it. The
            // lines depend on the cell, the data does not.
            QVERIFY(day.sky);
            const QStringList lines = calendar->skyLines(day.day);
            if (lines.isEmpty())
                continue;
            ++shown;
            const QRect cell = calendar->cellRect(day.day);
            const QFontMetrics marks(calendar->markFont(day.day));
            // Stacks the gap of 2, the phase mark's lines and the rise and set lines, all at the
            // height of the day's mark font. A day with a two-line mark and two times needs four
            // heights under its picture.
            const int end = calendar->pictureRect(day.day).bottom() + 2 +
                            int(calendar->markLines(day.day).size()) * marks.height() +
                            int(lines.size()) * marks.height();
            // QRect::bottom() is the last row inside the rectangle, while the sum gives the first
            // row after the text, so one more is still within the cell.
            QVERIFY2(end <= cell.bottom() + 1, qPrintable(day.day.toString()));
        }
        // June has 30 days, so up to ten may go without the lines. The count also fails a calendar
        // that fits its cells by showing none.
        QVERIFY2(shown >= 20, qPrintable(QString::number(shown)));
    }

    // Perigee and apogee flagged on their days, the full Moon near perigee
    // ringed and named under the grid.
    void calendarMarksPerigeeAndApogee()
    {
        _services->clock().setNow(local(2026, 12, 18, 15, 16));
        MoonView view(**_services);
        MoonCalendarView *calendar = view.calendar();
        QCOMPARE(calendar->title(), QStringLiteral("December 2026"));
        // The badge is a single letter on the day of the event and empty on other days. Apogee and
        // perigee can share a day with a phase, as on the 24th, and neither may push the other
        // out.
        QCOMPARE(calendar->apsisBadge(QDate(2026, 12, 11)), QStringLiteral("A"));
        QCOMPARE(calendar->apsisBadge(QDate(2026, 12, 24)), QStringLiteral("P"));
        QVERIFY(calendar->apsisBadge(QDate(2026, 12, 18)).isEmpty());
        // The line lists the apsides in order of date and adds the full Moon only when it is near
        // perigee. It names the 24th twice because both events fall on that day.
        QCOMPARE(calendar->apsidesCaption(),
                 QStringLiteral("Apogee Dec 11 · Perigee Dec 24 · Full Moon near perigee Dec 24"));
        // The searched text breaks off after the distance's first two digits, so a small change in
        // the computed distance does not fail the test.
        QVERIFY2(calendar->toolTipText(QDate(2026, 12, 24))
                     .contains(QStringLiteral("Full Moon at 01:29 AM (near perigee, 35")),
                 qPrintable(calendar->toolTipText(QDate(2026, 12, 24))));
        QVERIFY(calendar->toolTipText(QDate(2026, 12, 24)).contains(QStringLiteral("Perigee at ")));
        // The phase mark itself stays the full Moon's.
        QCOMPARE(calendar->markLines(QDate(2026, 12, 24)).first(), QStringLiteral("Full Moon"));
        // The full Moon of June 2026 is near apogee.
        calendar->showMonthOf(QDate(2026, 6, 1));
        // Perigee and apogee are still named in a month whose full Moon is not near perigee; only
        // the extra note is left out.
        QVERIFY(!calendar->apsidesCaption().contains(QStringLiteral("near perigee")));
        QVERIFY(calendar->apsidesCaption().contains(QStringLiteral("Perigee")));
        QVERIFY(calendar->apsidesCaption().contains(QStringLiteral("Apogee")));
    }

    // A calendar too narrow for the apsides' line wraps it onto more lines,
    // whole; wide again, one line.
    void apsidesLineWrapsWhole()
    {
        _services->clock().setNow(local(2026, 12, 18, 15, 16));
        MoonView view(**_services);
        MoonCalendarView *calendar = view.calendar();
        const auto *line = calendar->findChild<QLabel *>(QStringLiteral("apsidesCaption"));
        QVERIFY(line);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int oneLine = line->fontMetrics().height();
        view.resize(view.minimumSizeHint());
        // Makes sure the case is real: the calendar must be narrower than the whole text on one
        // line, or the wrapping below would not be needed. It waits, since the layout follows the
        // resize with a delay.
        QTRY_VERIFY(calendar->width() < line->fontMetrics().horizontalAdvance(calendar->apsidesCaption()));
        QTRY_VERIFY(line->height() >= 2 * oneLine);
        // The label still holds the full caption, so the text was wrapped and not shortened to
        // fit.
        QCOMPARE(line->text(), calendar->apsidesCaption());
        // Every line it wraps to has room: the label is as tall as its text.
        QVERIFY(line->height() >= line->fontMetrics()
                                      .boundingRect(QRect(0, 0, line->width(), 10000), Qt::TextWordWrap, line->text())
                                      .height());
        view.resize(1600, 900);
        // The label has to give the height back when there is room again, not keep the tallest it
        // once needed.
        QTRY_VERIFY(line->height() < 2 * oneLine);
        QCOMPARE(line->text(), calendar->apsidesCaption());
    }

private:
    // Declared before the services and so destroyed after them, the same order that cleanup()
    // follows.
    std::unique_ptr<TimeZoneScope> _zone;
    std::unique_ptr<TestServices> _services;
};

// The views are widgets, so this needs the full application object that QTEST_MAIN sets up, and a
// platform on which windows can be exposed.
QTEST_MAIN(TestMoonView)
#include "test_moonview.moc"
