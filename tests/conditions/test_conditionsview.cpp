// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/conditionskeys.h"
#include "conditions/conditionsplot.h"
#include "conditions/conditionsview.h"
#include "conditions/measurementrecord.h"
#include "conditions/plotdata.h"

#include "scriptedstorm.h"
#include "support/testenvironment.h"
#include "support/workerhold.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include <memory>

using namespace Measurements;
using ScriptedStorm::utc;

namespace {

// Checks the plots, the data behind them and the whole view against the scripted storm, whose
// values are known to the minute. Tests of the plot turn the storm into PlotData, hand it to a
// ConditionsPlot, paint it and ask what was drawn. Tests of the view set the test clock to the
// storm's moment and, but for the one without a record, write the storm to a record file that the
// view then reads. The last tests also cover the order in which reads on the worker and reads in
// this thread take effect.
PlotData stormData(Range range)
{
    return makePlotData(ScriptedStorm::snapshot(), ScriptedStorm::conditions(), range, ScriptedStorm::kNow);
}

// The plot drawn offscreen at a size of its own.
void drawOffscreen(ConditionsPlot &plot)
{
    // A fixed size, since the tests compare positions in pixels.
    plot.resize(1000, 640);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    // Paints at once, where update() would only queue it, so the drawn bars, lines and flares can
    // be asked for on return.
    plot.repaint();
}

// The storm written to the record, as the recorder would have.
void writeStormRecord(const QString &path)
{
    // Only the series and flares are handed on; the snapshot's first times are not part of the
    // readings.
    const RecordSnapshot storm = ScriptedStorm::snapshot();
    FeedReadings readings;
    readings.series = storm.series;
    readings.flares = storm.flares;
    // Local, so it is gone before the caller opens a view on the same path.
    MeasurementRecord record(path);
    QVERIFY(record.openForWriting());
    QVERIFY(record.write(readings));
}

} // namespace

// Each test builds its own plot, view and home, so they do not rely on each other's order. What
// they share is the time zone set in initTestCase.
class TestConditionsView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Berlin is an hour ahead of UTC in November, so a local time slipping in where UTC is
        // expected shows up as a wrong hour. tzset() makes the C library take up the changed
        // variable.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    // One day to now, six hours of forecast: the bins from 11-03 12:00 on.
    void theStormsKpBars()
    {
        ConditionsPlot plot;
        plot.setData(stormData(Range::OneDay));
        drawOffscreen(plot);
        const QList<ConditionsPlot::DrawnBar> &bars = plot.drawnKpBars();
        QList<int> levels;
        QList<KpBar::Kind> kinds;
        for (const ConditionsPlot::DrawnBar &drawn : bars) {
            levels.append(drawn.bar.colourLevel());
            kinds.append(drawn.bar.kind);
            // One pixel of slack on each side for bars that touch the edge.
            QVERIFY(plot.plotArea(Plot::Kp).adjusted(-1, -1, 1, 1).contains(drawn.rect));
        }
        // The range runs from 11-03 12:30 to 11-04 18:30. The bin holding its start began at 12:00
        // and the last begins at 18:00, 30 hours later: 30 / 3 + 1 = 11 bars. The levels below fit
        // Kp rounded to a whole number, less 4: 4.67 counts as 5 and gives 1, 4.33 counts as 4 and
        // gives -1, below the first level.
        QCOMPARE(bars.size(), 11);
        QCOMPARE(bars.first().bar.start, utc("2026-11-03T12:00:00Z"));
        // Kp 4.67 5.33 6 6.67 7.33 8 7.67 6.33 observed, 5 estimated, 5.67 4.33 predicted.
        QCOMPARE(levels, (QList<int>{1, 1, 2, 3, 3, 4, 4, 2, 1, 2, -1}));
        QCOMPARE(kinds.count(KpBar::Kind::Observed), 8);
        // The 12:00 bin is in both the record and the forecast, yet must appear once.
        QCOMPARE(kinds.at(8), KpBar::Kind::Estimated);
        QCOMPARE(kinds.at(9), KpBar::Kind::Predicted);
        QCOMPARE(kinds.at(10), KpBar::Kind::Predicted);
        // Higher Kp, taller bar.
        QVERIFY(bars.at(5).rect.height() > bars.at(0).rect.height());
        // The forecast is to the right of now.
        QVERIFY(bars.at(10).rect.left() >= plot.xOfTime(ScriptedStorm::kNow));
    }

    void theFlaresAreMarkedAtTheirPeaks()
    {
        ConditionsPlot plot;
        plot.setData(stormData(Range::ThreeDays));
        drawOffscreen(plot);
        QCOMPARE(plot.drawnFlares().size(), 2);
        QCOMPARE(plot.drawnFlares().at(0).flare.peakClass, QStringLiteral("M2.4"));
        QCOMPARE(plot.drawnFlares().at(1).flare.peakClass, QStringLiteral("X1.3"));
        const QRectF xrays = plot.plotArea(Plot::XRays);
        for (const ConditionsPlot::DrawnFlare &flare : plot.drawnFlares())
            QVERIFY(xrays.contains(flare.peak));
        // X1.3 stands above M2.4 on the log scale.
        QVERIFY(plot.drawnFlares().at(1).peak.y() < plot.drawnFlares().at(0).peak.y());
        // The mark must sit at the time of the peak, not at the flare's start half an hour
        // earlier.
        QCOMPARE(plot.drawnFlares().at(1).peak.x(), plot.xOfTime(utc("2026-11-04T06:00:00Z")));
        // A six-hour range holds none of them.
        plot.setData(stormData(Range::SixHours));
        // The list of drawn flares belongs to a paint, so new data needs a new one before it is
        // read.
        plot.repaint();
        // The range starts at 06:30, half an hour after the later peak.
        QVERIFY(plot.drawnFlares().isEmpty());
    }

    void missingDataAreGaps()
    {
        ConditionsPlot plot;
        plot.setData(stormData(Range::OneDay));
        drawOffscreen(plot);
        // Broken once, at the half hour lost; the field was measured throughout.
        QCOMPARE(plot.drawnLineCount(Series::Speed), 2);
        // Bz changes spacecraft at 08:00 too and is still one line, so a new source does not break
        // a line; missing samples do.
        QCOMPARE(plot.drawnLineCount(Series::Bz), 1);
        QVERIFY(!plot.data().valueAt(Series::Speed, ScriptedStorm::kGapStart + 15 * 60));
        // Lists the change alone: the source the range starts with is not an entry.
        QCOMPARE(plot.data().sourceChanges(Series::Speed),
                 (QList<QPair<qint64, QString>>{{ScriptedStorm::kSpacecraftChange, QStringLiteral("ACE")}}));
    }

    void theCrosshairsValuesAtAKnownInstant()
    {
        ConditionsPlot plot;
        plot.setData(stormData(Range::OneDay));
        drawOffscreen(plot);
        // Ten minutes after the second flare's peak and inside the 06:00 Kp bin, whose value is
        // 7.67. The time is also a whole five minutes, so there is a proton sample.
        plot.setCrosshairTime(utc("2026-11-04T06:10:00Z"));
        QCOMPARE(plot.readout(Plot::Kp), QStringLiteral("Kp 7.67 (observed) G4 · 1-minute estimate 7.67"));
        QCOMPARE(plot.readout(Plot::SolarWind), QStringLiteral("780 km/s · 22.0 p/cm³"));
        QCOMPARE(plot.readout(Plot::MagneticField), QStringLiteral("Bt 28.0 nT · Bz -24.0 nT"));
        // The flux is 1.3e-4 * exp(-600 / 1200), about 7.9e-5, which is class M7.9. Only the start
        // of the text is compared.
        QVERIFY2(plot.readout(Plot::XRays).startsWith(QStringLiteral("M7.9 (7.9e-05)")),
                 qPrintable(plot.readout(Plot::XRays)));
        QCOMPARE(plot.readout(Plot::Protons), QStringLiteral("250 pfu S2"));
        // Inside the gap there is no speed.
        plot.setCrosshairTime(ScriptedStorm::kGapStart + 10 * 60);
        QCOMPARE(plot.readout(Plot::SolarWind), QStringLiteral("– km/s · – p/cm³"));
    }

    void theKeysMoveTheCrosshair()
    {
        ConditionsPlot plot;
        plot.setData(stormData(Range::OneDay));
        drawOffscreen(plot);
        QTest::keyClick(&plot, Qt::Key_Home);
        QCOMPARE(plot.crosshairTime(), std::optional<qint64>(plot.data().from));
        QTest::keyClick(&plot, Qt::Key_Right);
        QVERIFY(*plot.crosshairTime() > plot.data().from);
        QTest::keyClick(&plot, Qt::Key_End);
        // The end of the range lies six hours after now, as the forecast is part of it.
        QCOMPARE(plot.crosshairTime(), std::optional<qint64>(plot.data().to));
        QTest::keyClick(&plot, Qt::Key_Right);
        // A step past the end leaves the crosshair where it is.
        QCOMPARE(plot.crosshairTime(), std::optional<qint64>(plot.data().to));
        QTest::keyClick(&plot, Qt::Key_Left);
        QVERIFY(*plot.crosshairTime() < plot.data().to);
        // The pointer puts it where it is.
        const QPoint at(int(plot.xOfTime(ScriptedStorm::kNow - 3600)),
                        int(plot.plotArea(Plot::MagneticField).center().y()));
        QTest::mouseMove(&plot, at);
        // The pointer stands on a whole pixel. 30 hours across at most 1000 pixels is 108 seconds
        // or more to each, so the time cannot be expected to match exactly.
        QVERIFY(std::abs(*plot.crosshairTime() - (ScriptedStorm::kNow - 3600)) <= 120);
    }

    void staleFeedsGreyTheirPlots()
    {
        Feeds::Conditions old = ScriptedStorm::conditions();
        // An hour old instead of a minute, which is enough to make the plot stale.
        old.solarWind->time = QDateTime::fromSecsSinceEpoch(ScriptedStorm::kNow - 3600, QTimeZone::utc());
        // A failed download greys the plot even though the proton value itself is fresh.
        old.status[size_t(Feeds::Feed::Protons)].downloadError = QStringLiteral("Error 503");
        const PlotData data = makePlotData(ScriptedStorm::snapshot(), old, Range::OneDay, ScriptedStorm::kNow);
        QVERIFY(data.stale[size_t(Plot::SolarWind)]);
        QVERIFY(data.stale[size_t(Plot::Protons)]);
        QVERIFY(!data.stale[size_t(Plot::MagneticField)]);
        QVERIFY(!data.stale[size_t(Plot::Kp)]);
    }

    void columnsHoldTheLeastAndGreatestValue()
    {
        QList<Measurement> rows;
        // The values repeat 0 to 6 every seven minutes. A column holds 60 of them, so each must
        // find both 0 and 6, which keeping one sample per column would miss.
        for (int minute = 0; minute < 600; ++minute)
            rows.append({minute * 60, double(minute % 7), QString()});
        const QVector<ColumnSpan> spans = reduceToColumns(rows, 0, 600 * 60, 10);
        QCOMPARE(spans.size(), 10);
        for (const ColumnSpan &span : spans) {
            QVERIFY(span.hasData);
            QCOMPARE(span.min, 0.0);
            QCOMPARE(span.max, 6.0);
        }
        // Column 3 takes the minutes 180 to 239; the sample at 240 belongs to the next column.
        QCOMPARE(spans.at(3).first.time, 3 * 3600);
        QCOMPARE(spans.at(3).last.time, 4 * 3600 - 60);
    }

    void theStripsValuesOpenTheirPlots_data()
    {
        QTest::addColumn<QString>("key");
        // An int, so that -1 can stand for a key that opens no plot.
        QTest::addColumn<int>("plot");
        QTest::newRow("kp") << "kp" << int(Plot::Kp);
        QTest::newRow("scales") << "scales" << int(Plot::Kp);
        QTest::newRow("wind") << "wind" << int(Plot::SolarWind);
        QTest::newRow("bz") << "bz" << int(Plot::MagneticField);
        QTest::newRow("xray") << "xray" << int(Plot::XRays);
        QTest::newRow("flare") << "flare" << int(Plot::XRays);
        QTest::newRow("aurora") << "aurora" << -1;
    }
    void theStripsValuesOpenTheirPlots()
    {
        QFETCH(QString, key);
        QFETCH(int, plot);
        const std::optional<Plot> found = plotForStripKey(key);
        QCOMPARE(found ? int(*found) : -1, plot);
    }

    void theCsvHasARowPerMinute()
    {
        const PlotData data = stormData(Range::SixHours);
        const QByteArray csv = conditionsCsv(data, data.from, data.now);
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(lines.first(),
                 QByteArray("time,kp,kp-estimate,speed,density,bt,bz,xray-long,xray-short,protons-10mev"));
        // Six hours of minutes, both ends included, and the final newline.
        QCOMPARE(lines.size(), 1 + 6 * 60 + 1 + 1);
        // split() leaves an empty piece after the final newline, so this proves that the last row
        // is ended.
        QCOMPARE(lines.last(), QByteArray());
        // Each 3-hour Kp on every minute of its bin, in UTC whatever the zone.
        QVERIFY(lines.contains("2026-11-04T09:00:00Z,6.33,7.67,780,22,28,-24,2e-07,2e-08,250"));
        // No proton sample falls on 11:59, so the last field is empty and not filled from the
        // sample before.
        QVERIFY(lines.contains("2026-11-04T11:59:00Z,6.33,7.67,780,22,28,-24,2e-07,2e-08,"));
        QVERIFY(lines.contains("2026-11-04T12:00:00Z,5,7.67,780,22,28,-24,2e-07,2e-08,250"));
        // The first row is 06:30, 1800 seconds after the flare's peak. The flux is worked out by
        // the script's own formula and printed with 12 digits, as the rows must have it.
        const double flux = 1.3e-4 * std::exp(-1800.0 / 1200.0);
        QCOMPARE(lines.at(1), QByteArray("2026-11-04T06:30:00Z,7.67,7.67,780,22,28,-24,") +
                                  QByteArray::number(flux, 'g', 12) + "," + QByteArray::number(flux / 10, 'g', 12) +
                                  ",250");
    }

    void theViewKeepsItsSettingsAndReadsTheRecord()
    {
        TemporaryHome home;
        TestServices services;
        // Set before the view is built, because its ranges are counted back from the clock; with
        // the real time the storm could lie outside them.
        services.clock().setNow(QDateTime::fromSecsSinceEpoch(ScriptedStorm::kNow, QTimeZone::utc()));
        const QString path = MeasurementRecord::standardPath();
        writeStormRecord(path);
        {
            // The inner scope destroys this view before the settings are read back, so the second
            // view below can know the range and UTC choice from the settings alone.
            ConditionsView view(*services, path);
            QCOMPARE(view.range(), Range::OneDay);
            view.showConditions(ScriptedStorm::conditions());
            view.resize(1000, 700);
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            // One sample a minute with both ends included: 1441.
            QCOMPARE(view.plot()->data().of(Series::Bz).size(), 24 * 60 + 1);
            QCOMPARE(view.plot()->data().flares.size(), 2);
            view.rangeButton(Range::SevenDays)->click();
            QCOMPARE(view.range(), Range::SevenDays);
            QCOMPARE(view.plot()->data().from, ScriptedStorm::kNow - 7 * 86400);
            view.utcButton()->click();
            QVERIFY(view.plot()->isUtc());
            view.showPlot(Plot::XRays);
            QCOMPARE(view.plot()->highlightedPlot(), std::optional<Plot>(Plot::XRays));

            const QString png = home.path() + "/plots.png";
            const QString svg = home.path() + "/plots.svg";
            QVERIFY(view.saveImageTo(png));
            QVERIFY(view.saveImageTo(svg));
            const QImage image(png);
            // The picture is in device pixels: on a screen with a ratio of 2 it is twice the
            // widget's width and height.
            QCOMPARE(image.size(), view.plot()->size() * view.plot()->devicePixelRatioF());
            QFile svgFile(svg);
            QVERIFY(svgFile.open(QIODevice::ReadOnly));
            QVERIFY(svgFile.readAll().contains("<svg"));
            const QString csv = home.path() + "/plots.csv";
            QVERIFY(view.exportCsvTo(csv));
            QFile csvFile(csv);
            QVERIFY(csvFile.open(QIODevice::ReadOnly));
            // A header and 10081 minutes, each ended by a newline. The record holds just three
            // days, so minutes without data get a row as well.
            QCOMPARE(csvFile.readAll().count('\n'), 1 + 7 * 24 * 60 + 1);
        }
        QCOMPARE(ConditionsKeys::Range.read(services.settings()), QStringLiteral("7d"));
        QVERIFY(ConditionsKeys::Utc.read(services.settings()));
        ConditionsView again(*services, path);
        QCOMPARE(again.range(), Range::SevenDays);
        QVERIFY(again.utcButton()->isChecked());
    }

    // New readings while the view is shown are read on the body worker; a
    // read here that came after one still there is what stays.
    void aShownViewReadsTheRecordOnTheWorker()
    {
        TemporaryHome home;
        TestServices services;
        services.clock().setNow(QDateTime::fromSecsSinceEpoch(ScriptedStorm::kNow, QTimeZone::utc()));
        const QString path = MeasurementRecord::standardPath();
        const QString aside = path + ".aside";
        writeStormRecord(path);
        ConditionsView view(*services, path);
        view.showConditions(ScriptedStorm::conditions());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.plot()->data().of(Series::Bz).size(), 24 * 60 + 1);

        // Gone, the record is found missing by the worker's read, not here.
        QVERIFY(QFile::rename(path, aside));
        // Asks for a read on the worker and returns. The status is still empty on the next line,
        // which shows that nothing was read in this thread.
        view.recordChanged();
        QVERIFY(view.recordStatusField()->text().isEmpty());
        // Runs the event loop until the worker's answer has arrived.
        QTRY_COMPARE(view.recordStatusField()->text(), QStringLiteral("No measurements recorded yet"));
        QVERIFY(view.plot()->data().of(Series::Bz).isEmpty());

        // Held up, the worker's read of the missing record comes back after
        // the record is back and read here for a new range.
        WorkerHold hold(Worker::Bodies);
        // This read waits behind the hold, so its answer is bound to come after the one from the
        // click below.
        view.recordChanged();
        QVERIFY(QFile::rename(aside, path));
        // The new range makes the view read the record in this thread, after the file is back in
        // place.
        view.rangeButton(Range::SevenDays)->click();
        QVERIFY(view.recordStatusField()->text().isEmpty());
        hold.release();
        // Waits until the late answer has been handled. Without it the checks below could pass
        // before that answer had any chance to overwrite the newer data.
        QVERIFY(drainWorker(Worker::Bodies));
        QVERIFY(view.recordStatusField()->text().isEmpty());
        QCOMPARE(view.plot()->data().from, ScriptedStorm::kNow - 7 * 86400);
        // An old answer taken up by mistake would have emptied the plot and set the status text
        // again.
        QVERIFY(!view.plot()->data().of(Series::Bz).isEmpty());
    }

    void withoutARecordKpStillComesFromTheFeed()
    {
        TemporaryHome home;
        TestServices services;
        services.clock().setNow(QDateTime::fromSecsSinceEpoch(ScriptedStorm::kNow, QTimeZone::utc()));
        ConditionsView view(*services, MeasurementRecord::standardPath());
        view.showConditions(ScriptedStorm::conditions());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The forecast bins of 12:00, 15:00 and 18:00; that of 21:00 starts after the range ends
        // at 18:30.
        QCOMPARE(view.plot()->data().kpBars.size(), 3);
        QCOMPARE(view.recordStatusField()->text(), QStringLiteral("No measurements recorded yet"));
        // Looking at the view must not create the record.
        QVERIFY(!QFileInfo::exists(MeasurementRecord::standardPath()));
    }
};

// Widgets need a QApplication, which this macro sets up; the guiless one would not do.
QTEST_MAIN(TestConditionsView)
#include "test_conditionsview.moc"
