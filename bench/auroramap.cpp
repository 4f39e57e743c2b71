// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program bench/auroramap runs: how long drawing the aurora map and a
// view line takes (the worker's whole job for one picture, PNG writing
// included), for the real OVATION grid of a quiet night and for a storm made
// from it (the values tripled, the oval moved 8 degrees towards the equator).
// With OUTDIR, writes each picture there, light and dark, for looking at.
//
// usage: bench_auroramap GRID.json COASTLINES [RUNS] [OUTDIR]

#include "feeds/auroramap.h"
#include "feeds/feedreaders.h"
#include "groups/drawnpictures.h"
#include "nodes/definitionreader.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Process-wide CPU time, so threads started by the drawing count as well. A single value means
// nothing by itself; the bench subtracts two of them. 1 s and 500,000,000 ns come out as 1500 ms.
double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

Feeds::AuroraGrid stormFrom(const Feeds::AuroraGrid &quiet)
{
    // The copy is written while the values are read from the quiet grid. Reading from the copy
    // would pick up latitudes that are already shifted and tripled.
    Feeds::AuroraGrid storm = quiet;
    for (int longitude = 0; longitude < Feeds::AuroraGrid::kLongitudes; ++longitude) {
        for (int latitude = -90; latitude <= 90; ++latitude) {
            // A latitude takes the value found 8 degrees nearer its own pole: 60 reads from 68,
            // and -60 from -68. From 82 on, and from -82 on, the pole itself is read, so the index
            // stays within the grid.
            const int from = latitude >= 0 ? std::min(90, latitude + 8) : std::max(-90, latitude - 8);
            // 20 becomes 60, while 40 would become 120 and is held at 100. The cap comes before
            // the narrowing to quint8.
            const int value = std::min(100, quiet.at(longitude, from) * 3);
            // The values lie longitude by longitude, and adding 90 turns latitudes -90 to 90 into
            // offsets 0 to 180.
            storm.probability[longitude * Feeds::AuroraGrid::kLatitudes + latitude + 90] = quint8(value);
        }
    }
    return storm;
}

// Taken by value, so sorting leaves the caller's samples in order. The list must not be empty,
// which the minimum of one run in main ensures. Of an even number it takes the upper middle value:
// index 2 of 4.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Qt needs this object before text can be drawn. It also removes Qt's own options from argv,
    // so the arguments are counted after it.
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_auroramap GRID.json COASTLINES [RUNS] [OUTDIR]\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const Feeds::Reading<Feeds::AuroraGrid> reading = Feeds::readAuroraGrid(file.readAll());
    if (!Feeds::value(reading)) {
        std::fprintf(stderr, "%s\n", qPrintable(Feeds::failure(reading)));
        return 1;
    }
    // atoi gives 0 for text that is no number, which becomes one run here.
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 9;
    const QString out = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    QElapsedTimer loading;
    loading.start();
    const Feeds::Coastlines coastlines = Feeds::readCoastlines(QString::fromLocal8Bit(argv[2]));
    std::printf("coastlines: %lld polylines, read in %lld ms\n", qlonglong(coastlines.size()),
                qlonglong(loading.elapsed()));

    const Feeds::AuroraGrid quiet = *Feeds::value(reading);
    // The grid's own forecast time serves as the present, so the pictures do not depend on the day
    // the bench runs.
    const QDateTime night = quiet.forecastTime;
    QList<Feeds::KpForecastEntry> forecast;
    // Twenty steps of three hours, the first 12 hours before the forecast time and the last 45
    // hours after it.
    for (int bin = -4; bin < 16; ++bin)
        forecast.append({night.addSecs(bin * 3 * 3600), 7.33, QStringLiteral("predicted"), QStringLiteral("G3")});
    struct Case
    {
        const char *name;
        Feeds::AuroraGrid grid;
        const char *kind;
    };
    const std::vector<Case> cases{{"quiet", quiet, kDrawnAuroraMap},
                                  {"storm", stormFrom(quiet), kDrawnAuroraMap},
                                  {"viewline", quiet, kDrawnViewLineTonight}};
    std::printf("%-10s %-6s %12s %12s\n", "picture", "theme", "cpu ms", "wall ms");
    for (const Case &c : cases) {
        for (bool dark : {false, true}) {
            DrawnItems::Data data;
            data.grid = c.grid;
            data.kpForecast = forecast;
            data.place = Place{QStringLiteral("Berlin"), {52.52, 13.40}};
            data.now = night;
            data.dark = dark;
            const DrawnItems::Job job{QString::fromLatin1(c.kind), Feeds::Hemisphere::North,
                                      QStringLiteral("Aurora map, north"), QString()};
            std::vector<double> cpu;
            std::vector<double> wall;
            QImage image;
            for (int run = 0; run < runs; ++run) {
                const double cpuStart = cpuMilliseconds();
                QElapsedTimer timer;
                timer.start();
                image = DrawnItems::drawPicture(job, data, coastlines);
                QByteArray png;
                // Encoding into memory keeps the disk out of the timing. The buffer writes into
                // png, which is declared first and so outlives it.
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                image.save(&buffer, "PNG");
                wall.push_back(double(timer.nsecsElapsed()) / 1e6);
                cpu.push_back(cpuMilliseconds() - cpuStart);
            }
            std::printf("%-10s %-6s %12.1f %12.1f\n", c.name, dark ? "dark" : "light", median(cpu), median(wall));
            // This happens after the timed loop and saves the image of the last run, for instance
            // as storm-dark.png.
            if (!out.isEmpty()) {
                QDir().mkpath(out);
                image.save(QStringLiteral("%1/%2-%3.png")
                               .arg(out, QString::fromLatin1(c.name),
                                    dark ? QStringLiteral("dark") : QStringLiteral("light")));
            }
        }
    }
    return 0;
}
