// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/conditionsview.h"
#include "conditions/daysaheadpanel.h"
#include "conditions/measurementrecord.h"
#include "conditions/radionowpanel.h"
#include "feeds/feedkeys.h"

#include "support/testenvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

namespace {

// The trailing Z in the texts makes Qt::ISODate give a UTC time. Without it the result would be
// local time and would shift with the zone a test sets.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QLatin1String(text), Qt::ISODate);
}

// The real bulletins under the names their items store them by.
struct BulletinFolder
{
    QTemporaryDir dir;

    QString path() const { return dir.path(); }
    void copy(const char *fixture, const char *storedName) const
    {
        // QFile::copy() refuses to overwrite, so a file already stored under the name is removed
        // first. A failed QVERIFY here marks the running test as failed but returns only from this
        // helper.
        const QString target = dir.filePath(QLatin1String(storedName));
        QFile::remove(target);
        QVERIFY(QFile::copy(QStringLiteral(CORVALET_FIXTURES "/bulletins/") + QLatin1String(fixture), target));
    }
    void write(const char *storedName, const QByteArray &text) const
    {
        // Truncate replaces the whole stored text, and the file closes when the function returns,
        // so a view told to read it afterwards finds the complete new text.
        QFile file(dir.filePath(QLatin1String(storedName)));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    void copyAll() const
    {
        copy("27-day-outlook-2026-11-02.txt", "27-day-outlook.txt");
        copy("3-day-forecast-2026-11-04.txt", "3-day-forecast.txt");
        copy("wwv-2026-11-03.txt", "wwv.txt");
    }
};

// A view with no record, at `now`, reading `folder`, shown offscreen.
struct ShownView
{
    // Declared before the view so that it is destroyed after it: the view is built on these
    // services and must not outlive them.
    TestServices services;
    std::unique_ptr<ConditionsView> view;

    // Tall enough that the panels under the plots are in sight without scrolling.
    ShownView(const QDateTime &now, const QString &folder)
    {
        // The clock is set before the view exists, so that even its first reading of the bulletins
        // is judged against `now` and not against the real date.
        services.clock().setNow(now);
        view = std::make_unique<ConditionsView>(*services, Measurements::MeasurementRecord::standardPath());
        view->setBulletinFolder(folder);
        view->resize(1000, 1600);
        view->show();
    }
    DaysAheadChart &chart() const { return *view->daysAheadPanel()->chart(); }
};

// Only two kinds of reading are made, split at 1e-4: from there up the class is X1.0 with radio
// level 3, below it B2.0 with level 0. The class text is not worked out from the flux, so 5e-5
// would also be called B2.0.
Feeds::Conditions withXRay(double flux, const char *time)
{
    Feeds::Conditions conditions;
    conditions.xray = Feeds::XRay{utc(time), flux, flux >= 1e-4 ? QStringLiteral("X1.0") : QStringLiteral("B2.0")};
    conditions.scales = Feeds::Scales{utc(time), 0, 0, flux >= 1e-4 ? 3 : 0, {}};
    return conditions;
}

} // namespace

class TestDaysAhead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // bulletins left by another.
    void init()
    {
        // Berlin is one hour ahead of UTC in November, so the local times expected below are the
        // UTC ones plus an hour.
        _zone = std::make_unique<TimeZoneScope>("Europe/Berlin");
        _folder = std::make_unique<BulletinFolder>();
    }
    void cleanup()
    {
        // Released in the reverse order of init(). Views are locals of the test functions and are
        // gone by now, so none still reads the folder.
        _folder.reset();
        _zone.reset();
    }

    // The outlook's rows are UTC days: today is the UTC day of now,
    // whatever the local date is.
    void todayIsMarkedOnItsUtcDay_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("today");
        // Row 0 is 2 November, so the expected index is the UTC day of the month minus 2.
        QTest::newRow("issue day") << "Europe/Berlin"
                                   << "2026-11-02T03:00:00Z" << 0;
        QTest::newRow("two days on") << "Europe/Berlin"
                                     << "2026-11-04T12:30:00Z" << 2;
        // Auckland is at UTC+13 here, so its clock already shows 01:30 on 5 November. Counting by
        // the local date would give 3.
        QTest::newRow("local tomorrow") << "Pacific/Auckland"
                                        << "2026-11-04T12:30:00Z" << 2;
        // Los Angeles is at UTC-8 here, so it is still 19:00 on 8 November there. Counting by the
        // local date would give 6.
        QTest::newRow("local yesterday") << "America/Los_Angeles"
                                         << "2026-11-09T03:00:00Z" << 7;
        // The last minute of the last row, 28 November. In Berlin it is already the 29th, which by
        // the local date would be past the end of the outlook.
        QTest::newRow("last day") << "Europe/Berlin"
                                  << "2026-11-28T23:59:00Z" << 26;
    }
    void todayIsMarkedOnItsUtcDay()
    {
        QFETCH(QString, zone);
        QFETCH(QString, now);
        QFETCH(int, today);
        // Takes the place of the zone set in init() for this row. It comes before the view so that
        // the view is built, and later destroyed, with this zone in force.
        TimeZoneScope local(zone.toLatin1().constData());
        _folder->copyAll();
        ShownView shown(utc(now.toLatin1().constData()), _folder->path());
        QCOMPARE(shown.chart().days().size(), 27);
        QCOMPARE(shown.chart().days().first().date, QDate(2026, 11, 2));
        QCOMPARE(shown.chart().days().last().date, QDate(2026, 11, 28));
        QCOMPARE(shown.chart().todayIndex(), std::optional<int>(today));
        QVERIFY(!shown.view->daysAheadPanel()->problems().contains(QStringLiteral("27-day")));
        // Unhovered, the readout tells of today.
        QVERIFY(shown.view->daysAheadPanel()->readoutField()->text().startsWith(QStringLiteral("Today, ")));
    }

    void aDayUnderThePointerTellsItsValues_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("utcDay");
        // Days are given by index from 2 November: 7 is the 9th, 25 the 27th. The row for index 2
        // is the day of the clock, whose readout gains "Today, " before the date.
        QTest::newRow("Nov 9") << 7 << "Mon 9 Nov: radio flux 120, A index 15, largest Kp 4"
                               << "2026-11-09";
        QTest::newRow("Nov 27") << 25 << "Fri 27 Nov: radio flux 95, A index 24, largest Kp 5"
                                << "2026-11-27";
        QTest::newRow("today") << 2 << "Today, Wed 4 Nov: radio flux 100, A index 5, largest Kp 2"
                               << "2026-11-04";
    }
    void aDayUnderThePointerTellsItsValues()
    {
        QFETCH(int, day);
        QFETCH(QString, readout);
        QFETCH(QString, utcDay);
        _folder->copyAll();
        ShownView shown(utc("2026-11-04T12:30:00Z"), _folder->path());
        // Cell rectangles depend on the chart's final size, so the window has to be up and laid
        // out before they are asked for.
        QVERIFY(QTest::qWaitForWindowExposed(shown.view.get()));
        DaysAheadChart &chart = shown.chart();
        const QRectF cell = chart.dayRect(day);
        // A cell squeezed to almost nothing would make the hover below meaningless, since rounding
        // its centre to a pixel could land in a neighbour.
        QVERIFY(cell.width() > 8);
        QVERIFY(chart.rect().contains(cell.toRect()));
        // Parks the pointer in the view's corner first, so that the next move really arrives on
        // the cell, wherever an earlier row left it.
        QTest::mouseMove(shown.view.get(), QPoint(2, 2));
        QTest::mouseMove(&chart, cell.center().toPoint());
        QCOMPARE(shown.view->daysAheadPanel()->readoutField()->text(), readout);
        QCOMPARE(chart.dayAt(cell.center()), day);
        // The tooltip event is sent by hand instead of waiting for the hover delay. sendEvent()
        // returns after it is handled, so QToolTip::text() can be read at once.
        QHelpEvent help(QEvent::ToolTip, cell.center().toPoint(), chart.mapToGlobal(cell.center().toPoint()));
        QApplication::sendEvent(&chart, &help);
        const QString tip = QToolTip::text();
        QVERIFY2(tip.startsWith(readout) && tip.contains(utcDay), qPrintable(tip));
        // Leaving the cell must bring back today's readout and not keep the last hovered day.
        QTest::mouseMove(shown.view.get(), QPoint(2, 2));
        QVERIFY(shown.view->daysAheadPanel()->readoutField()->text().startsWith(QStringLiteral("Today, ")));
    }

    // The 3-day forecast's 24 bins beside the days, their times local
    // unless the view's UTC is on.
    void theForecastsBinsBesideTheDays_data()
    {
        QTest::addColumn<bool>("utc");
        QTest::addColumn<QString>("readout");
        QTest::newRow("local") << false << "Thu 5 Nov 07:00–10:00: Kp 3.67 forecast";
        QTest::newRow("utc") << true << "Thu 5 Nov 06:00–09:00 UTC: Kp 3.67 forecast";
    }
    void theForecastsBinsBesideTheDays()
    {
        QFETCH(bool, utc);
        QFETCH(QString, readout);
        _folder->copyAll();
        // The `utc` fetched above hides the function of the same name, hence the leading colons.
        ShownView shown(::utc("2026-11-04T12:30:00Z"), _folder->path());
        shown.view->utcButton()->setChecked(utc);
        QVERIFY(QTest::qWaitForWindowExposed(shown.view.get()));
        DaysAheadChart &chart = shown.chart();
        // Three days of eight three-hour bins, counted from 00:00 UTC on the first day.
        QCOMPARE(chart.bins().size(), 24);
        QCOMPARE(chart.bins().first().start, ::utc("2026-11-04T00:00:00Z"));
        // Beside the days, not over them, and within the chart.
        const QRectF lastDay = chart.dayRect(26);
        for (int bin = 0; bin < 24; ++bin) {
            QVERIFY(chart.binRect(bin).left() >= lastDay.right());
            // toRect() rounds to whole pixels, so the chart's rectangle is widened by one to the
            // right and below to let a bin end exactly on the edge.
            QVERIFY(chart.rect().adjusted(0, 0, 1, 1).contains(chart.binRect(bin).toRect()));
        }
        // Nov 05 06-09UT, the forecast's largest.
        QCOMPARE(chart.bins().at(10).kp, 3.67);
        // Bin 10 starts 10 × 3 = 30 hours after 00:00 on 4 November, which is 06:00 on the 5th. It
        // must stand taller than the bin before it.
        QVERIFY(chart.binRect(10).height() > chart.binRect(9).height());
        QTest::mouseMove(shown.view.get(), QPoint(2, 2));
        QTest::mouseMove(&chart, chart.binRect(10).center().toPoint());
        QCOMPARE(shown.view->daysAheadPanel()->readoutField()->text(), readout);
        // The tooltip names the UTC times in both rows, also while the readout is in local time.
        QVERIFY(chart.binToolTip(10).contains(QStringLiteral("06:00–09:00 UTC")));
    }

    // Without a usable outlook the panel says why and draws no days; the
    // forecast's bins still show.
    void noUsableOutlook_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("message");
        // The null array means that no outlook file is written at all, which has to read
        // differently from a file that is there but unreadable.
        QTest::newRow("missing") << QByteArray() << "2026-11-04T12:30:00Z"
                                 << "No 27-day outlook yet";
        // The header is whole but the text breaks off inside the first day's row.
        QTest::newRow("damaged") << QByteArray(":Product: 27-day Space Weather Outlook Table 27DO.txt\n"
                                               ":Issued: 2026 Nov 02 0218 UTC\n2026 Nov 02   9")
                                 << "2026-11-04T12:30:00Z"
                                 << "The 27-day outlook cannot be read";
        QTest::newRow("an HTML page") << QByteArray("<html><body>Service unavailable</body></html>")
                                      << "2026-11-04T12:30:00Z"
                                      << "The 27-day outlook cannot be read";
        // The word "fixture" stands for the real outlook. Half an hour into 29 November its last
        // day, the 28th, is over, and so are the three days of the forecast from the 4th.
        QTest::newRow("past") << QByteArray("fixture") << "2026-11-29T00:30:00Z"
                              << "The last 27-day outlook (issued Mon 2 Nov) ends before today.";
    }
    void noUsableOutlook()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, now);
        QFETCH(QString, message);
        _folder->copy("3-day-forecast-2026-11-04.txt", "3-day-forecast.txt");
        if (text == "fixture")
            _folder->copy("27-day-outlook-2026-11-02.txt", "27-day-outlook.txt");
        else if (!text.isNull())
            _folder->write("27-day-outlook.txt", text);
        ShownView shown(utc(now.toLatin1().constData()), _folder->path());
        DaysAheadPanel &panel = *shown.view->daysAheadPanel();
        QVERIFY(panel.chart()->days().isEmpty());
        QVERIFY(!panel.chart()->todayIndex());
        QVERIFY2(panel.problems().startsWith(message), qPrintable(panel.problems()));
        // True for the rows on 4 November, where the forecast still covers now. On the 29th there
        // are neither days nor bins, and the whole chart is expected to be hidden.
        const bool forecastCurrent = now.startsWith(QLatin1String("2026-11-04"));
        QCOMPARE(panel.chart()->bins().size(), forecastCurrent ? 24 : 0);
        QCOMPARE(panel.chart()->isVisible(), forecastCurrent);
        // Said in sight: in the days' room beside the bins, else under the panel's title.
        const QString said = forecastCurrent ? panel.chart()->daysMessage() : panel.messageField()->text();
        QVERIFY2(said.startsWith(message), qPrintable(said));
        // The message field shows only when the chart is hidden, so the reason is not said twice.
        // isVisible() can tell this because ShownView has already shown the view.
        QCOMPARE(panel.messageField()->isVisible(), !forecastCurrent);
    }

    // A bulletin stored anew is read again; another file is no reason to.
    void aStoredBulletinIsReadAgain()
    {
        // The view starts on an empty folder. Files copied in later are not noticed until
        // bulletinStored() names one of them.
        ShownView shown(utc("2026-11-04T12:30:00Z"), _folder->path());
        QVERIFY(shown.chart().days().isEmpty());
        QVERIFY(shown.chart().bins().isEmpty());
        _folder->copyAll();
        // By now all bulletins lie in the folder, so days appearing here would mean that an
        // unrelated name had set off a reading.
        shown.view->bulletinStored(QStringLiteral("sgarf.txt"));
        QVERIFY(shown.chart().days().isEmpty());
        shown.view->bulletinStored(QStringLiteral("27-day-outlook.txt"));
        QCOMPARE(shown.chart().days().size(), 27);
        // Only the outlook was named, yet the forecast's bins are there too: one notice reads both
        // bulletins of the panel.
        QCOMPARE(shown.chart().bins().size(), 24);
        _folder->write("27-day-outlook.txt", "garbage");
        shown.view->bulletinStored(QStringLiteral("27-day-outlook.txt"));
        // An unreadable replacement clears the days instead of leaving the former ones in place.
        QVERIFY(shown.chart().days().isEmpty());
    }

    void radioNowTellsTheIndicesWithTheirTimes_data()
    {
        QTest::addColumn<bool>("utc");
        QTest::addColumn<QString>("kIndex");
        QTest::newRow("local") << false << "1.67 at Tue 3 Nov 22:00";
        QTest::newRow("utc") << true << "1.67 at Tue 3 Nov 21:00 UTC";
    }
    void radioNowTellsTheIndicesWithTheirTimes()
    {
        QFETCH(bool, utc);
        QFETCH(QString, kIndex);
        _folder->copyAll();
        ShownView shown(::utc("2026-11-04T12:30:00Z"), _folder->path());
        shown.view->setUtc(utc);
        RadioNowPanel &radio = *shown.view->radioNowPanel();
        // The day of the flux and A index is the same in both rows: it is a UTC day and is not
        // shifted to local time.
        QCOMPARE(radio.indicesField()->text(), QStringLiteral("Solar flux 100, A index 5, for Tue 3 Nov"));
        QCOMPARE(radio.kIndexField()->text(), kIndex);
        // The tooltip gives the UTC time only where the label is local. With UTC on, the label
        // already says it and the tooltip is empty.
        QCOMPARE(radio.kIndexField()->toolTip(), utc ? QString() : QStringLiteral("2026-11-03 21:00 UTC"));
    }

    // The absorption at the place, from the feeds' X-ray reading: X1 near
    // the sub-solar point reaches 25 MHz; the night side has none.
    void radioNowAtThePlace_data()
    {
        QTest::addColumn<bool>("placeSet");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("flux");
        QTest::addColumn<QString>("absorption");
        QTest::addColumn<QString>("level");
        // At 12:30 UTC in early November the Sun stands overhead close to 15.4° south, 11.6° west,
        // so absorption is near its greatest for the flux.
        QTest::newRow("X1 under the Sun") << true << -15.4 << -11.6 << 1e-4 << "up to 25 MHz"
                                          << "R3 (strong)";
        // At 157.9° west it is about two in the morning by the Sun. The level stays R3, since it
        // belongs to the flare and not to the place.
        QTest::newRow("X1 at night") << true << 21.3 << -157.9 << 1e-4 << "night side, no flare absorption"
                                     << "R3 (strong)";
        QTest::newRow("B2 under the Sun") << true << -15.4 << -11.6 << 2e-7 << "none"
                                          << "R0 (none)";
        // The zeros are never handed to the view. They are a real point on the globe, so a
        // separate flag has to say that no place is set.
        QTest::newRow("no place") << false << 0.0 << 0.0 << 1e-4 << "Set your place"
                                  << "R3 (strong)";
    }
    void radioNowAtThePlace()
    {
        QFETCH(bool, placeSet);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(double, flux);
        QFETCH(QString, absorption);
        QFETCH(QString, level);
        _folder->copyAll();
        ShownView shown(utc("2026-11-04T12:30:00Z"), _folder->path());
        if (placeSet)
            shown.view->setPlace(Sky::GeoPoint{latitude, longitude});
        shown.view->showConditions(withXRay(flux, "2026-11-04T12:29:00Z"));
        const RadioNowPanel &radio = *shown.view->radioNowPanel();
        QVERIFY2(radio.absorptionField()->text().contains(absorption), qPrintable(radio.absorptionField()->text()));
        QCOMPARE(radio.levelField()->text(), level);
        // The reading's time in local time, its UTC in the tooltip.
        QCOMPARE(radio.xrayField()->text(), (flux >= 1e-4 ? QStringLiteral("X1.0") : QStringLiteral("B2.0")) +
                                                QStringLiteral(" at Wed 4 Nov 13:29"));
        QCOMPARE(radio.xrayField()->toolTip(), QStringLiteral("2026-11-04 12:29 UTC"));
    }

    void radioNowWithoutTheAlertMessage()
    {
        // A real bulletin of the wrong kind under the alert message's name: the file opens, but
        // its text is not the one expected.
        _folder->copy("27-day-outlook-2026-11-02.txt", "wwv.txt");
        ShownView shown(utc("2026-11-04T12:30:00Z"), _folder->path());
        const QString text = shown.view->radioNowPanel()->indicesField()->text();
        QVERIFY2(text.startsWith(QStringLiteral("The geophysical alert message cannot be read")), qPrintable(text));
        QFile::remove(_folder->dir.filePath(QStringLiteral("wwv.txt")));
        // With the file gone, the same notice must turn "cannot be read" into the message for a
        // missing bulletin.
        shown.view->bulletinStored(QStringLiteral("wwv.txt"));
        QVERIFY(shown.view->radioNowPanel()->indicesField()->text().startsWith(QStringLiteral("No geophysical")));
    }

    // The radio part follows the setting, whoever writes it.
    void radioNowFollowsItsSetting()
    {
        _folder->copyAll();
        ShownView shown(utc("2026-11-04T12:30:00Z"), _folder->path());
        QVERIFY(QTest::qWaitForWindowExposed(shown.view.get()));
        QVERIFY(shown.view->radioNowPanel()->isVisible());
        // The write goes to the settings and not to the view. No event loop runs before the check,
        // so the view has to react within the write.
        FeedKeys::ShowRadioConditions.write(shown.services.settings(), false);
        QVERIFY(!shown.view->radioNowPanel()->isVisible());
        QVERIFY(shown.view->daysAheadPanel()->isVisible());
        FeedKeys::ShowRadioConditions.write(shown.services.settings(), true);
        QVERIFY(shown.view->radioNowPanel()->isVisible());

        // A view made while the setting is off starts without it.
        FeedKeys::ShowRadioConditions.write(shown.services.settings(), false);
        // Shares the services of the first view and is declared after it, so it is destroyed
        // first, while they still exist.
        ConditionsView later(*shown.services, Measurements::MeasurementRecord::standardPath());
        later.show();
        QVERIFY(!later.radioNowPanel()->isVisible());
    }

private:
    std::unique_ptr<TimeZoneScope> _zone;
    std::unique_ptr<BulletinFolder> _folder;
};

// Widgets need a QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestDaysAhead)
#include "test_daysahead.moc"
