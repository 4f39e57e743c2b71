// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program bench/bulletin builds and runs: reading a bulletin file and the
// three reformattings on about 10 MB made of the real bulletins.
//
// usage: bulletin_bench FIXTURES_FOLDER WORK_FOLDER [RUNS]

#include "bulletins/bulletinfile.h"
#include "bulletins/reformatting.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// A lower bound, not an exact size: the text grows by whole rounds of the fixtures and may end
// above 10,485,760 bytes.
constexpr qsizetype kTargetBytes = 10 * 1024 * 1024;

// CPU time of the whole process in seconds, all threads together. The table multiplies the
// differences by 1000 to show milliseconds.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Sample
{
    double cpu;
    double wall;
};

// Sorts its own copy and takes the element at half the size, so the list needs at least one entry.
// Of four values it gives the third smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One row of the table: the work to time and the samples gathered for it, one per run in both
// lists. The size is overwritten in each run, so the last result is what gets printed.
struct Measure
{
    const char *label;
    std::function<qsizetype()> work; // answers a size, so nothing is optimised away
    std::vector<double> cpu;
    std::vector<double> wall;
    qsizetype size = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FIXTURES_FOLDER WORK_FOLDER [RUNS]\n", argv[0]);
        return 2;
    }
    const QDir fixtures(QString::fromLocal8Bit(argv[1]));
    const QString path = QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("bulletins-10MB.txt"));
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 9;

    // Every fixture once, over and over, until the text reaches 10 MiB.
    QByteArray pieces;
    // Sorting by name gives the same text for the same folder. A file that cannot be opened is
    // left out.
    for (const QString &name : fixtures.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(fixtures.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            pieces += file.readAll();
    }
    // Without this check the loop below would not end, since adding nothing never reaches the
    // target.
    if (pieces.isEmpty()) {
        std::fprintf(stderr, "no bulletins in %s\n", argv[1]);
        return 2;
    }
    QByteArray bytes;
    // With 3 MiB of fixtures this stops after four rounds, at 12 MiB, so no bulletin is cut in the
    // middle.
    while (bytes.size() < kTargetBytes)
        bytes += pieces;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 2;
    }
    // Closing writes out what QFile still buffers; the reads below open the same path anew.
    out.close();

    const QString text = readBulletinFile(path).value_or(QString());
    // The lambdas refer to path and text, which must outlive the list. Both are const, so each run
    // starts from the same input.
    std::vector<Measure> measures = {
        {"read the file (bytes to text)", [&] { return readBulletinFile(path).value_or(QString()).size(); }, {}, {}},
        {"RSGA.txt  daily report", [&] { return munchDailySpaceWeatherReportFromString(text).size(); }, {}, {}},
        {"WKHF.txt  weekly highlights", [&] { return munchSolarActivityHighlightsFromString(text).size(); }, {}, {}},
        {"other     plain", [&] { return munchOtherReportsFromString(text).size(); }, {}, {}},
        {"(WKHF.txt steps by QString::replace)",
         [&] {
             // This shares the data with text until the first change copies it, so the cost of
             // that copy is part of the measure.
             QString t = text;
             t.replace(QStringLiteral(":Product: "), QString()).replace(QStringLiteral(":Issued:"), "Issued:");
             // The longer pattern goes first; the other way round, the space after the mark would
             // be left behind the tab.
             t.replace(QStringLiteral("\n# "), "\t").replace(QStringLiteral("\n#"), "\t");
             t.replace(QStringLiteral("\n: "), "\t").replace(QStringLiteral("\n:"), "\t");
             // Paragraph breaks wait as carriage returns while the single newlines become spaces,
             // and then return as two newlines. The tabs turn into newlines last, or they would
             // become spaces too. So "a, newline, b, blank line, c" ends as "a b, blank line, c".
             t.replace(QChar(0x00F1), QLatin1Char('-')).replace(QStringLiteral("\n\n"), "\r");
             t.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QStringLiteral("\r"), "\n\n");
             t.replace(QLatin1Char('\t'), QLatin1Char('\n'));
             return t.size();
         },
         {},
         {}},
    };

    // Interleaved, so that every measure sees the same machine state.
    for (int run = 0; run < runs; ++run) {
        for (Measure &measure : measures) {
            QElapsedTimer wall;
            const double cpuStart = cpuSeconds();
            wall.start();
            measure.size = measure.work();
            measure.wall.push_back(double(wall.nsecsElapsed()) * 1e-9);
            measure.cpu.push_back(cpuSeconds() - cpuStart);
        }
    }

    std::printf("input: %lld bytes, %lld characters (%d runs, medians)\n\n", static_cast<long long>(bytes.size()),
                static_cast<long long>(text.size()), runs);
    std::printf("%-40s %10s %10s %14s\n", "", "CPU ms", "wall ms", "result chars");
    for (const Measure &measure : measures) {
        std::printf("%-40s %10.1f %10.1f %14lld\n", measure.label, median(measure.cpu) * 1e3,
                    median(measure.wall) * 1e3, static_cast<long long>(measure.size));
    }
    return 0;
}
