// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program bench/feeds runs: reading every feed, and what the feeds add
// to start-up: making their items before the window is shown, and reading
// their stored copies on the first turn of the event loop after it.
//
// The copies are the tests' (tests/data/swpc) with the two large feeds made
// full size in their real layout: the OVATION grid with all 65,160 points and
// the 1-minute solar wind with 24 hours of rows from two spacecraft (about
// 1.3 MB here, 2.8 MB as served with more fields).
//
// usage: bench_feeds FIXTURES_FOLDER RESOURCE_FOLDER [RUNS]

#include "feeds/conditions.h"
#include "feeds/feedcatalog.h"
#include "feeds/feedset.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using namespace Feeds;

// CPU time of the whole process in milliseconds, including threads the feeds may use. The
// difference of two calls is what counts.
double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

// The list must hold at least one value, which main ensures by raising the number of runs to 1 or
// more. It is passed by value, so the caller's order survives the sorting.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Both figures are medians in milliseconds, found separately, so they may come from different
// runs.
struct Timing
{
    double cpu;
    double wall;
};

// Calls the work once per run with no warm-up, so whatever it changes outside itself carries over
// to the next run.
Timing measure(int runs, const std::function<void()> &work)
{
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        const double start = cpuMilliseconds();
        timer.start();
        work();
        wall.push_back(double(timer.nsecsElapsed()) * 1e-6);
        cpu.push_back(cpuMilliseconds() - start);
    }
    return {median(cpu), median(wall)};
}

// A file that cannot be opened gives the same empty array as an empty file; callers cannot tell
// the two apart here.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds 360 longitudes of 181 latitudes each, which makes the 65,160 points.
QByteArray fullAuroraGrid()
{
    QByteArray body = R"({"Observation Time": "2026-11-03T15:25:00Z", "Forecast Time": "2026-11-03T16:30:00Z", )"
                      R"("Data Format": "[Longitude, Latitude, Aurora]", "coordinates": [)";
    for (int longitude = 0; longitude < 360; ++longitude) {
        for (int latitude = -90; latitude <= 90; ++latitude) {
            // Values appear just beyond 55 degrees on both sides and stay between 0 and 59.
            // Longitude 10 at latitude 60 gives 70 + 180 = 250, and 250 % 60 = 10. Being computed,
            // the grid is the same each time.
            const int aurora = std::abs(latitude) > 55 ? (longitude * 7 + std::abs(latitude) * 3) % 60 : 0;
            body += '[' + QByteArray::number(longitude) + ", " + QByteArray::number(latitude) + ", " +
                    QByteArray::number(aurora) + "], ";
        }
    }
    // Takes off the comma and space after the last point, since JSON allows no trailing comma.
    body.chop(2);
    return body + R"(], "type": "MultiPoint"})";
}

QByteArray fullSolarWind()
{
    QByteArray body = "[";
    QDateTime time(QDate(2026, 11, 3), QTime(15, 30), Qt::UTC);
    // The rows run backwards from 15:30, newest first, with two per minute: 2880 in all.
    for (int minute = 0; minute < 1440; ++minute, time = time.addSecs(-60)) {
        for (const char *source : {"DSCOVR", "ACE"}) {
            // The first letter decides, so in each minute an inactive DSCOVR row comes before an
            // active ACE row.
            const bool active = source[0] == 'A';
            // Qt ends a UTC time in this format with a Z. Chopping it leaves 2026-11-03T15:30:00,
            // without a zone.
            body += R"({"time_tag":")" + time.toString(Qt::ISODate).chopped(1).toLatin1() + R"(","active":)" +
                    (active ? "true" : "false") + R"(,"source":")" + source +
                    R"(","range":null,"scale":null,"sat_x_gse":1507012.0,"sat_y_gse":-207391.0,"sat_z_gse":)"
                    R"(98712.0,"proton_vx_gse":-412.3,"proton_vy_gse":12.1,"proton_vz_gse":-3.4,)"
                    R"("proton_vx_gsm":-412.3,"proton_vy_gsm":9.8,"proton_vz_gsm":-7.9,"proton_speed":412.3,)"
                    R"("proton_temperature":61000,"proton_density":4.1,"alpha_speed":null,"alpha_temperature":null,)"
                    R"("alpha_density":null,"proton_quality":0,"alpha_quality":null,"overall_quality":0},)";
        }
    }
    body.chop(1);
    return body + "]";
}

// From a feed's file name to the fixture that stands in for it. The keys must be names that
// feedForFileName knows, as main dereferences its answer unchecked. The aurora grid and the solar
// wind are absent because main generates them.
const QHash<QString, QString> kCopies = {
    {"noaa-planetary-k-index.json", "noaa-planetary-k-index.new-object-format.2026-11-03.json"},
    {"noaa-planetary-k-index-forecast.json", "noaa-planetary-k-index-forecast.2026-11-03.crafted.json"},
    {"planetary_k_index_1m.json", "planetary_k_index_1m.2026-11-03.crafted.json"},
    {"noaa-scales.json", "noaa-scales.2026-11-03.crafted.json"},
    {"alerts.json", "alerts.2022-09-27.json"},
    {"rtsw_mag_1m.json", "rtsw_mag_1m.2026-11-03.crafted.json"},
    {"xrays-6-hour.json", "xrays-6-hour.2026-11-03.crafted.json"},
    {"xray-flares-latest.json", "xray-flares-latest.2026-11-03.crafted.json"},
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_feeds FIXTURES_FOLDER RESOURCE_FOLDER [RUNS]\n");
        return 2;
    }
    const QDir fixtures(QString::fromLocal8Bit(argv[1]));
    const QString definition = QDir(QString::fromLocal8Bit(argv[2])).filePath(QLatin1String(kDefinitionFile));
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;

    QTemporaryDir data;
    QHash<Feed, QByteArray> bodies;
    for (auto it = kCopies.cbegin(); it != kCopies.cend(); ++it)
        bodies.insert(*feedForFileName(it.key()), readFile(fixtures.filePath(it.value())));
    bodies.insert(Feed::Aurora, fullAuroraGrid());
    bodies.insert(Feed::SolarWind, fullSolarWind());
    // Each body is stored under the file name its feed's entry gives, in the folder later passed
    // to FeedSet as the place of the stored copies. A short write ends the bench, as a cut copy
    // would falsify the times.
    for (auto it = bodies.cbegin(); it != bodies.cend(); ++it) {
        QFile file(data.filePath(QLatin1String(feedInfo(it.key()).fileName)));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return 1;
    }

    std::printf("Reading each feed (median of %d runs):\n", runs);
    double totalCpu = 0;
    for (const FeedInfo &info : allFeeds()) {
        const QByteArray body = bodies.value(info.feed);
        // One reader per feed, used again for all its runs, so the status checked afterwards is
        // that of the last run.
        ConditionsReader reader;
        const Timing timing = measure(runs, [&] { reader.readBody(info.feed, body); });
        // A body that fails to read would give the time of the failure, not of the reading, so the
        // bench stops here.
        if (!reader.conditions().statusOf(info.feed).error().isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", info.name, qPrintable(reader.conditions().statusOf(info.feed).error()));
            return 1;
        }
        // The total is a sum of the feeds' medians, not the median of complete passes.
        totalCpu += timing.cpu;
        std::printf("  %-26s %9.1f KB   CPU %7.2f ms   wall %7.2f ms\n", info.name, double(body.size()) / 1024.0,
                    timing.cpu, timing.wall);
    }
    std::printf("  %-26s %12s   CPU %7.2f ms\n", "all feeds", "", totalCpu);

    std::printf("\nAdded to start-up (median of %d runs):\n", runs);
    // The settings file lies in the temporary folder, so the user's own settings play no part and
    // nothing remains afterwards.
    Services services(std::make_unique<Settings>(data.filePath(QStringLiteral("bench.conf"))), ResourceFolder());
    // The set is made and destroyed within the work, so both are part of the time.
    const Timing items = measure(runs, [&] {
        FeedSet feeds(services, nullptr);
        feeds.load(definition, data.path());
    });
    // Loading has to come before the copies are read, so this work repeats the whole of the one
    // above and adds the reading.
    const Timing copies = measure(runs, [&] {
        FeedSet feeds(services, nullptr);
        feeds.load(definition, data.path());
        feeds.readStoredCopies();
    });
    std::printf("  before the window: the items            CPU %7.2f ms   wall %7.2f ms\n", items.cpu, items.wall);
    // Subtracting the first measure leaves the reading alone: 12 ms for both and 2 ms for the
    // items give 10 ms. As a difference of two medians it carries the noise of both.
    std::printf("  after it: the stored copies read        CPU %7.2f ms   wall %7.2f ms\n", copies.cpu - items.cpu,
                copies.wall - items.wall);
    return 0;
}
