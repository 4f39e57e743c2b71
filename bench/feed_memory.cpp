// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program bench/feed-memory runs: the time and the peak memory of
// reading a feed's body at the largest size a feed item takes (16 MB), in
// the worst forms a reader meets: the header-row Kp form (many small rows of
// text), the same rows as objects, and the aurora grid's triples. Beside each,
// Qt's document tree of the same body, which the readers no longer build.
//
// Each measurement runs in a process of its own, so that memory one leaves
// in the heap does not hide the next one's peak. The peak is the resident
// high-water mark over the body already in memory (reset through
// /proc/self/clear_refs before the read).
//
// usage: bench_feed_memory [RUNS]

#include "feeds/feedreaders.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using namespace Feeds;

constexpr qsizetype kBodyBytes = qsizetype(16) << 20;

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

// A field of /proc/self/status in kB ("VmHWM", "VmRSS").
qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Rows from 2026-01-01 on, a minute apart (so that none lies ahead of the
// clock), until the body is 16 MB.
QByteArray headerRowKp()
{
    QByteArray body;
    body.reserve(kBodyBytes + 256);
    body += R"([["time_tag","Kp","a_running","station_count"])";
    QDateTime time(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (int row = 0; body.size() < kBodyBytes - 64; ++row, time = time.addSecs(60)) {
        body += ",[\"" + time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1() + "\",\"" +
                QByteArray::number((row % 27) / 3.0, 'f', 2) + "\",\"" + QByteArray::number(row % 48) + "\",\"8\"]";
    }
    return body + "]";
}

QByteArray objectKp()
{
    QByteArray body;
    body.reserve(kBodyBytes + 256);
    body += "[";
    QDateTime time(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (int row = 0; body.size() < kBodyBytes - 128; ++row, time = time.addSecs(60)) {
        if (row > 0)
            body += ",";
        body += R"({"time_tag":")" + time.toString(Qt::ISODate).toLatin1().chopped(1) + R"(","Kp":)" +
                QByteArray::number((row % 27) / 3.0, 'f', 2) + R"(,"a_running":)" + QByteArray::number(row % 48) +
                R"(,"station_count":8})";
    }
    return body + "]";
}

// The grid's points over and over (a real grid is 65,160 of them, 1.1 MB).
QByteArray auroraTriples()
{
    QByteArray body;
    body.reserve(kBodyBytes + 256);
    body += R"({"Observation Time":"2026-11-03T15:25:00Z","Forecast Time":"2026-11-03T16:10:00Z","coordinates":[)";
    for (int point = 0; body.size() < kBodyBytes - 64; ++point) {
        if (point > 0)
            body += ",";
        const int index = point % (360 * 181);
        body += "[" + QByteArray::number(index / 181) + "," + QByteArray::number(index % 181 - 90) + "," +
                QByteArray::number(point % 7) + "]";
    }
    return body + R"(],"type":"MultiPoint"})";
}

struct Figures
{
    double medianCpu = 0;
    qint64 peakKilobytes = 0;
    bool read = false;
};

Figures measure(const QByteArray &body, int runs, const std::function<bool(const QByteArray &)> &read)
{
    Figures figures;
    const qint64 before = statusKilobytes("VmRSS:");
    resetPeak();
    figures.read = read(body);
    figures.peakKilobytes = statusKilobytes("VmHWM:") - before;
    std::vector<double> cpu;
    for (int run = 0; run < runs; ++run) {
        const double start = cpuMilliseconds();
        read(body);
        cpu.push_back(cpuMilliseconds() - start);
    }
    std::sort(cpu.begin(), cpu.end());
    figures.medianCpu = cpu.empty() ? 0 : cpu[cpu.size() / 2];
    return figures;
}

// Runs one measurement in a child and prints its line.
void report(const char *form, const char *reader, const std::function<QByteArray()> &makeBody, Feed feed, bool withQt,
            int runs)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child != 0) {
        int status = 0;
        waitpid(child, &status, 0);
        return;
    }
    const QByteArray body = makeBody();
    const QDateTime now(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC);
    const Figures figures =
        withQt ? measure(body, runs, [](const QByteArray &bytes) { return !QJsonDocument::fromJson(bytes).isNull(); })
               : measure(body, runs, [feed, &now](const QByteArray &bytes) {
                     return readFeed(feed, bytes, now).values.has_value();
                 });
    const double bodyKilobytes = double(body.size()) / 1024.0;
    std::printf("%-24s %-22s %6.1f MB  %8.1f ms  peak %7.1f MB = %5.2f x the body%s\n", form, reader,
                double(body.size()) / 1048576.0, figures.medianCpu, double(figures.peakKilobytes) / 1024.0,
                double(figures.peakKilobytes) / bodyKilobytes, figures.read ? "" : "  (NOT READ)");
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("Reading a 16 MB feed body: median CPU of %d runs, peak memory over the body (goal: 8 x)\n", runs);
    report("header-row Kp", "the feed's reader", headerRowKp, Feed::PlanetaryK, false, runs);
    report("header-row Kp", "Qt's document tree", headerRowKp, Feed::PlanetaryK, true, runs);
    report("Kp as objects", "the feed's reader", objectKp, Feed::PlanetaryK, false, runs);
    report("Kp as objects", "Qt's document tree", objectKp, Feed::PlanetaryK, true, runs);
    report("aurora triples", "the feed's reader", auroraTriples, Feed::Aurora, false, runs);
    report("aurora triples", "Qt's document tree", auroraTriples, Feed::Aurora, true, runs);
    return 0;
}
