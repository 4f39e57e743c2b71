// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding cost of the pictures the image groups show: the scaled decode of
// getScaledImageFromFileAtPath against a full-resolution decode of the same
// file, interleaved in one run, median CPU time of each.
#include "groups/imagescaling.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Counts the CPU time of the whole process, so work a decoder hands to other threads is included
// and time spent waiting is not. Callers use differences between two readings; 2 s and 500,000,000
// ns read as 2500 ms.
double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Takes a copy, so sorting leaves the caller's list in run order. The list must not be empty. With
// 9 values this is the fifth smallest; with an even count it is the upper of the middle two, not
// their mean.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Something like a solar picture: a bright disc with structure and noise, so
// that the encoder has real detail to keep.
QImage sunlike(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disc(side / 2.0, side / 2.0, side * 0.42);
    disc.setColorAt(0, QColor(255, 220, 120));
    disc.setColorAt(0.9, QColor(220, 90, 20));
    disc.setColorAt(1, QColor(60, 10, 0));
    painter.setBrush(disc);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(side / 2.0, side / 2.0), side * 0.42, side * 0.42);
    // The fixed seed makes the picture the same on every run for a given side, so timings of
    // separate runs can be compared.
    QRandomGenerator random(42);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor(255, 255, 200, random.bounded(40, 160)));
        const double r = side * (0.002 + random.bounded(0.018));
        painter.drawEllipse(QPointF(random.bounded(double(side)), random.bounded(double(side))), r, r);
    }
    // Painting ends before the pixels are written directly through the scan lines.
    painter.end();
    // Every second row and every third column gets noise, so about one pixel in six.
    for (int y = 0; y < side; y += 2) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; x += 3) {
            const int n = random.bounded(24);
            // The noise adds 0 to 23. qRgb keeps the low eight bits of each channel, so without
            // the limit 250 + 20 would wrap to 14 instead of staying at 255.
            line[x] = qRgb(qMin(255, qRed(line[x]) + n), qMin(255, qGreen(line[x]) + n), qBlue(line[x]));
        }
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // RUNS unset, zero or not a number gives 9; anything below 3, negative values included, is
    // raised to 3, which also keeps median() from an empty list.
    const int runs = qMax(3, qEnvironmentVariableIntValue("RUNS") ? qEnvironmentVariableIntValue("RUNS") : 9);

    QTemporaryDir folder;
    struct Input
    {
        QString label;
        QString path;
    };
    std::vector<Input> inputs;
    for (const int side : {1024, 2048, 4096}) {
        const QString path = folder.filePath(QStringLiteral("sun-%1.jpg").arg(side));
        sunlike(side).save(path, "JPEG", 90);
        inputs.push_back({QStringLiteral("JPEG %1 x %1").arg(side), path});
    }
    // The same drawing as the 4096 JPEG, since size and seed agree, so the two rows differ by
    // format.
    const QString png = folder.filePath(QStringLiteral("sun-4096.png"));
    sunlike(4096).save(png, "PNG");
    inputs.push_back({QStringLiteral("PNG  4096 x 4096"), png});

    std::printf("CPU time, median of %d interleaved runs; scaled = display size x device pixel ratio for the\n"
                "group's pane (it never enlarges), x 1.5 more for an image window (its largest zoom)\n\n",
                runs);
    std::printf("%-18s %-7s %-8s %14s %12s %12s %8s\n", "file", "shown", "ratio", "decoded", "scaled ms", "full ms",
                "full/sc");
    struct Use
    {
        const char *name;
        qreal zoom;
    };
    for (const Input &input : inputs) {
        // Zoom and pixel ratio multiply: the window at ratio 2 asks for a scale of 3.0.
        for (const auto &[useName, zoom] : {Use{"pane", 1.0}, Use{"window", 1.5}})
            for (const qreal pixelRatio : {1.0, 2.0}) {
                std::vector<double> scaledTimes;
                std::vector<double> fullTimes;
                QSize decoded;
                for (int run = 0; run < runs; ++run) {
                    double start = cpuMilliseconds();
                    const std::optional<ScaledImage> scaled =
                        getScaledImageFromFileAtPath(input.path, zoom * pixelRatio);
                    scaledTimes.push_back(cpuMilliseconds() - start);
                    // Checked after the clock has stopped, and before the result is dereferenced.
                    if (!scaled)
                        return 1;
                    decoded = scaled->image.size();

                    start = cpuMilliseconds();
                    // The reader is created inside the timed span, so opening the file counts
                    // towards the full decode.
                    const QImage full = QImageReader(input.path).read();
                    fullTimes.push_back(cpuMilliseconds() - start);
                    if (full.isNull())
                        return 1;
                }
                const double scaled = median(scaledTimes);
                const double full = median(fullTimes);
                // The last column is full over scaled: 300 ms against 60 ms prints 5.0x, and a
                // value below 1 means the scaled decode cost more.
                std::printf("%-18s %-7s x%-7.0f %14s %12.1f %12.1f %7.1fx\n", qPrintable(input.label), useName,
                            pixelRatio,
                            qPrintable(QStringLiteral("%1 x %2").arg(decoded.width()).arg(decoded.height())), scaled,
                            full, full / scaled);
            }
    }

    // What no scaled decode can avoid: reading the compressed data. The decoder's
    // smallest size (an eighth) costs little more than that.
    std::printf("\nfloor: the JPEG decoder at an eighth of the size (entropy decoding dominates)\n");
    for (const Input &input : inputs) {
        if (!input.path.endsWith(QLatin1String(".jpg")))
            continue;
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            QImageReader reader(input.path);
            // Has to be set before read(). Asking for the size reads the header, which therefore
            // falls outside the time measured here; 4096 becomes 512.
            reader.setScaledSize(reader.size() / 8);
            const double start = cpuMilliseconds();
            if (reader.read().isNull())
                return 1;
            times.push_back(cpuMilliseconds() - start);
        }
        // The width of 31 spans the shown, ratio and decoded columns with their spaces (7 + 1 + 8
        // + 1 + 14), so the time lands under "scaled ms".
        std::printf("%-18s %31s %12.1f\n", qPrintable(input.label), "1/8", median(times));
    }
    return 0;
}
