// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Conditions view with a week of 1-minute readings in each of the nine
// series (about 10,000 points each) in the record: the view's first showing
// (from its making to its first frame drawn: reading the record, working out
// the plots, drawing them) and the redraw of a crosshair move, as wall and
// GUI-thread CPU times, medians of several runs.
//   bench_conditions [RUNS]
// It also writes a record for looking at the view by hand, and draws the
// view with such a record into a PNG, in the light or a dark palette:
//   bench_conditions write-record PATH quiet|storm
//   bench_conditions draw OUT.png quiet|storm light|dark RANGE
// (a week ending now, storm or quiet).
#include "conditions/conditionskeys.h"
#include "conditions/conditionsplot.h"
#include "conditions/conditionsview.h"
#include "conditions/measurementrecord.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPalette>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace Measurements;

namespace {

// CPU time of the calling thread alone. Work that other threads do shows in the wall time but not
// here.
double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Works on its own copy, and gives 0 for an empty list instead of reading past its end. An even
// number of values gives the upper of the two middle ones.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A week of readings ending at `now`: a quiet week, or one with a storm two
// days ago, flares and a proton event.
FeedReadings week(qint64 now, bool storm)
{
    FeedReadings readings;
    const qint64 start = now - 7 * 86400;
    const qint64 shock = now - 2 * 86400;
    // A sine of the absolute time, between -1 and 1. The period is a divisor, so the curve repeats
    // after about 6.28 times that: 20000 gives some 125,664 s, or 35 hours.
    const auto wave = [](qint64 t, double period) { return std::sin(double(t) / period); };
    // The bins start on multiples of three hours since the epoch, so the first may begin before
    // the week does. At least one is always added, which constLast in the minute loop below needs.
    for (qint64 bin = start - start % 10800; bin <= now; bin += 10800) {
        // The quiet level swings between 1.3 and 2.7.
        double kp = 1.3 + 0.7 * (1 + wave(bin, 40000));
        // The storm covers the bins from three hours before the shock to a day after it. Its level
        // peaks near 8 about 20,000 s after the shock and falls off towards 5 on both sides.
        if (storm && bin >= shock - 10800 && bin < shock + 86400)
            kp = std::min(8.33, 5 + 3 * std::exp(-std::abs(double(bin - shock - 20000)) / 30000));
        // Kp comes in thirds: 1.8 times 3 is 5.4, rounded to 5, which gives 1.67.
        kp = std::round(kp * 3) / 3;
        // Just the last bin can reach beyond now, and it is the one marked as estimated.
        readings.of(Series::Kp)
            .append({bin, kp, bin + 10800 > now ? QStringLiteral("estimated") : QStringLiteral("observed")});
    }
    // Pairs of peak time and peak flux, in order of time. Both the flux curve and the list of
    // flares are made from them, so the two agree.
    const QList<QPair<qint64, double>> flares =
        storm ? QList<QPair<qint64, double>>{{now - 5 * 86400 + 7000, 3.2e-6},
                                             {shock - 30000, 2.4e-5},
                                             {shock - 3000, 1.8e-4},
                                             {now - 86400 + 20000, 6.1e-6}}
              : QList<QPair<qint64, double>>{{now - 3 * 86400 + 3000, 1.4e-6}, {now - 40000, 2.2e-6}};
    // Starting on a whole minute is what lets the test for multiples of 300 s below hit every
    // fifth row.
    for (qint64 t = start - start % 60; t <= now; t += 60) {
        const bool after = storm && t >= shock;
        // The strength of the storm: 1 at the shock, falling to 37 % after 80,000 s, about 22
        // hours. It is 0 before the shock and in a quiet week, which removes the storm terms
        // below.
        const double relax = after ? std::exp(-double(t - shock) / 80000) : 0;
        // The source changes 4000 s into the last day, so the series contain a switch of
        // spacecraft.
        const QString spacecraft = t >= now - 86400 + 4000 ? QStringLiteral("ACE") : QStringLiteral("DSCOVR");
        // A quarter hour lost each day.
        if ((t / 60) % 1440 < 1425) {
            readings.of(Series::Speed)
                .append({t, 360 + 40 * wave(t, 20000) + 450 * relax + 8 * wave(t, 97), spacecraft});
            // Squaring the strength makes the density fall back twice as fast as the speed.
            readings.of(Series::Density)
                .append({t, 4 + wave(t, 15000) + 25 * relax * relax + 0.6 * wave(t, 61), spacecraft});
        }
        readings.of(Series::Bt).append({t, 5 + wave(t, 30000) + 25 * relax, spacecraft});
        // The storm part is negative throughout: at the shock it lies between -4.4 and -22,
        // depending on the wave.
        readings.of(Series::Bz).append({t, 2 * wave(t, 9000) - 22 * relax * (0.6 + 0.4 * wave(t, 5000)), spacecraft});
        readings.of(Series::KpEstimate)
            .append({t, std::clamp(readings.of(Series::Kp).constLast().value + 0.3 * wave(t, 700), 0.0, 9.0),
                     QStringLiteral("estimated")});
        double flux = 4e-7 * (1 + 0.3 * wave(t, 25000));
        // A flare rises with a time constant of 500 s and fades with 1500 s. Where flares overlap
        // the highest counts, not their sum. A peak of 1.8e-4 is down to about 6.6e-5 after 1500
        // s.
        for (const auto &[peak, top] : flares)
            flux = std::max(flux, top * std::exp(-std::abs(double(t - peak)) / (t < peak ? 500.0 : 1500.0)));
        readings.of(Series::XrayLong).append({t, flux, QStringLiteral("GOES-19")});
        readings.of(Series::XrayShort).append({t, flux / 12, QStringLiteral("GOES-19")});
        if (t % 300 == 0) {
            // The protons jump from 0.4 to about 207 at the shock, and peak at 300.4 some 15,000 s
            // later.
            const double protons = after ? 0.4 + 300 * std::exp(-std::abs(double(t - shock - 15000)) / 40000) : 0.4;
            readings.of(Series::Protons10MeV)
                .append({t, protons * (1 + 0.05 * wave(t, 3000)), QStringLiteral("GOES-18")});
        }
    }
    // The power of ten picks the letter and the rest is the number. For 2.4e-5 the logarithm
    // rounds down to -5, index 3, which gives M2.4. The clamp keeps the index within the five
    // letters, so 2e-3 becomes X20.0.
    const auto classOf = [](double flux) {
        const char *letters = "ABCMX";
        const int decade = std::clamp(int(std::floor(std::log10(flux))) + 8, 0, 4);
        return QStringLiteral("%1%2")
            .arg(QLatin1Char(letters[decade]))
            .arg(flux / std::pow(10.0, decade - 8), 0, 'f', 1);
    };
    for (const auto &[peak, top] : flares)
        readings.flares.append({peak - 900, peak, classOf(top)});
    return readings;
}

// Answers an exit code, 0 for success. Nothing is written unless the record opened, and the record
// object is gone on return, before a caller opens the path again.
int writeRecord(const QString &path, bool storm)
{
    MeasurementRecord record(path);
    if (!record.openForWriting() || !record.write(week(QDateTime::currentSecsSinceEpoch(), storm))) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(record.error()));
        return 1;
    }
    return 0;
}

// A dark palette of the kind dark desktop themes give.
QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2b, 0x2d, 0x30));
    palette.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1f, 0x22));
    palette.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Button, QColor(0x35, 0x37, 0x3b));
    palette.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0x8e, 0xe6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

int draw(const QString &out, bool storm, bool dark, const QString &range)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("measurements.sqlite"));
    if (writeRecord(path, storm) != 0)
        return 1;
    // Set before the view is made, so that the view starts out with these colours. For a light
    // picture the application's palette stays as it is.
    if (dark)
        QApplication::setPalette(darkPalette());
    Services services(std::make_unique<Settings>(folder.filePath(QStringLiteral("Corvalet.conf"))), ResourceFolder());
    // The range must be in the settings before the view is made, as nothing sets it on the view
    // afterwards.
    ConditionsKeys::Range.write(services.settings(), range);
    ConditionsView view(services, path);
    view.resize(1000, 700);
    view.show();
    // The window handle is null until a native window exists, hence the first test. Exposure
    // arrives as an event, so events have to be processed while waiting.
    while (!view.windowHandle() || !view.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ConditionsPlot *plot = view.plot();
    // A third of the range back from now: 201,600 s for a range of 604,800 s.
    plot->setCrosshairTime(QDateTime::currentSecsSinceEpoch() - rangeSeconds(view.range()) / 3);
    QCoreApplication::processEvents();
    return view.grab().save(out) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Handled before the QApplication is made, as writing a record needs no display. Any last word
    // other than "storm" gives a quiet week.
    if (argc == 4 && QByteArray(argv[1]) == "write-record") {
        QCoreApplication application(argc, argv);
        return writeRecord(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]) == "storm");
    }
    QApplication application(argc, argv);
    if (argc == 6 && QByteArray(argv[1]) == "draw")
        return draw(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]) == "storm", QByteArray(argv[4]) == "dark",
                    QString::fromLocal8Bit(argv[5]));
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("measurements.sqlite"));
    // Taken once, so that the record and the span asked of it below rest on the same moment.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    {
        // The block ends the writing record before another one opens the file for reading.
        MeasurementRecord record(path);
        if (!record.openForWriting() || !record.write(week(now, true)))
            return 1;
        std::printf("record: %lld readings of speed, %lld of protons, %lld Kp bins\n",
                    qlonglong(record.count(Series::Speed)), qlonglong(record.count(Series::Protons10MeV)),
                    qlonglong(record.count(Series::Kp)));
    }
    {
        MeasurementRecord record(path);
        record.openForReading();
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer wall;
            wall.start();
            // The span is a day wider than the data at both ends, so it includes a first Kp bin
            // that begins before the week.
            const RecordSnapshot snapshot = record.snapshot(now - 8 * 86400, now + 86400);
            times.push_back(wall.nsecsElapsed() / 1e6);
        }
        std::printf("the record's snapshot of 7 days alone: %.1f ms\n", median(times));
    }
    Services services(std::make_unique<Settings>(folder.filePath(QStringLiteral("Corvalet.conf"))), ResourceFolder());
    ConditionsKeys::Range.write(services.settings(), QStringLiteral("7d"));

    std::vector<double> firstWall, firstCpu, readWall, moveWall, moveCpu, fullWall;
    // A new view is made in each run and destroyed at its end, so no run profits from what an
    // earlier view had kept.
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer wall;
        wall.start();
        const double cpu = threadCpuMilliseconds();
        ConditionsView view(services, path);
        view.resize(1000, 700);
        view.show();
        // Until the window can be drawn on, then its first frame.
        while (!view.windowHandle() || !view.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // repaint draws before it returns, while update would only queue the drawing and leave it
        // out of the time.
        view.repaint();
        firstWall.push_back(wall.nsecsElapsed() / 1e6);
        firstCpu.push_back(threadCpuMilliseconds() - cpu);

        wall.restart();
        view.reload();
        readWall.push_back(wall.nsecsElapsed() / 1e6);

        ConditionsPlot *plot = view.plot();
        // Drawn once untimed, so that the first crosshair move does not pay for what the reload
        // left to draw.
        plot->repaint();
        const QRectF area = plot->plotArea(Plot::Kp);
        for (int move = 0; move < 100; ++move) {
            // The crosshair goes to the middle of each of 100 equal slices, from 0.5 % to 99.5 %
            // of the width. Placing it happens before the clock restarts, so the redraw alone is
            // timed.
            plot->setCrosshairTime(plot->timeAtX(area.left() + area.width() * (move + 0.5) / 100));
            wall.restart();
            const double before = threadCpuMilliseconds();
            plot->repaint();
            moveWall.push_back(wall.nsecsElapsed() / 1e6);
            moveCpu.push_back(threadCpuMilliseconds() - before);
        }
        // A drawing from scratch (a new size or look): what the kept picture saves.
        for (int redraw = 0; redraw < 5; ++redraw) {
            // The width goes one pixel down and up in turn, as a resize to the same size would
            // change nothing. The resize itself is not timed.
            plot->resize(plot->width() + (redraw % 2 ? 1 : -1), plot->height());
            wall.restart();
            plot->repaint();
            fullWall.push_back(wall.nsecsElapsed() / 1e6);
        }
    }
    std::printf("first showing of the view, 7 days (read, work out, draw): %.1f ms wall, %.1f ms CPU (median of %d)\n",
                median(firstWall), median(firstCpu), runs);
    std::printf("reading the record and working out the plots again: %.1f ms\n", median(readWall));
    // The slowest move needs a list that is not empty; even a single run gives 100 moves.
    std::printf("crosshair move, redraw: median %.2f ms wall, %.2f ms CPU; slowest %.2f ms\n", median(moveWall),
                median(moveCpu), *std::max_element(moveWall.begin(), moveWall.end()));
    std::printf("every plot drawn anew (a resize): %.1f ms\n", median(fullWall));
    return 0;
}
