// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The time-lapse's costs on a history of large pictures: 48 kept JPEG copies
// of 4096 x 4096 pixels in a temporary data home. Prints the time to step
// one frame in a window of 1024 x 1024 pixels, both for a frame decoded
// ahead (a neighbour) and for one that was not (a jump), and the time to
// export the 48 frames as an animated WebP 1024 pixels wide.
//   bench_timelapse [frames]   (default 48)
#include "history/timelapse.h"
#include "history/framecache.h"
#include "history/picturehistory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A picture with detail all over, as solar pictures have, so that the JPEG
// is of a realistic size and cost.
QImage sunlike(int seed)
{
    QImage image(4096, 4096, QImage::Format_RGB32);
    quint32 state = 2463534242u + quint32(seed);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int glow = 255 - std::min(255, (std::abs(x - 2048) + std::abs(y - 2048)) / 12);
            line[x] = qRgb(glow, (glow * 3) / 4 + int(state & 31), int(state >> 27));
        }
    }
    return image;
}

// Waits, turning the event loop, until the cache reports frame `index`.
double millisecondsToShow(FrameCache &cache, int index)
{
    bool shown = false;
    const auto connection = QObject::connect(&cache, &FrameCache::frameReady, [&](int ready, const QImage &) {
        if (ready == index)
            shown = true;
    });
    QElapsedTimer timer;
    timer.start();
    cache.request(index);
    while (!shown)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(connection);
    return double(timer.nsecsElapsed()) / 1e6;
}

// Turns the event loop until the frames around `index` are decoded ahead.
void waitForNeighbours(const FrameCache &cache, int index)
{
    for (int i = index - FrameCache::kNeighbours; i <= index + FrameCache::kNeighbours; ++i) {
        while (i >= 0 && i < cache.frames().size() && !cache.isDecoded(i))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int count = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 48;
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());

    // A few distinct pictures, copied to make the history: decoding costs
    // the same whichever it is.
    const QString folder = PictureHistory::itemFolder("lasco.jpg");
    QDir().mkpath(folder);
    const QDateTime first(QDate(2026, 12, 18), QTime(0, 0), Qt::UTC);
    QStringList distinct;
    for (int i = 0; i < 4; ++i) {
        const QString path = home.filePath(QStringLiteral("picture-%1.jpg").arg(i));
        sunlike(i).save(path, "JPEG", 90);
        distinct << path;
    }
    for (int i = 0; i < count; ++i)
        QFile::copy(distinct[i % distinct.size()],
                    folder + QLatin1Char('/') + PictureHistory::copyFileName(first.addSecs(720 * i), "lasco.jpg"));
    const QList<Timelapse::Frame> frames = Timelapse::framesOf("lasco.jpg", QString(), {});
    std::printf("history: %d JPEG copies of 4096 x 4096, %lld KB each\n", int(frames.size()),
                QFileInfo(distinct[0]).size() / 1024);

    FrameCache cache;
    cache.setFrames(frames);
    cache.setTargetSize(QSize(1024, 1024));
    // Each step waits for the neighbours to be decoded ahead, as a user
    // stepping at a human pace finds them.
    millisecondsToShow(cache, 0);
    double ahead = 0;
    const int steps = std::min(10, int(frames.size()) - 1);
    for (int i = 1; i <= steps; ++i) {
        waitForNeighbours(cache, i - 1);
        ahead += millisecondsToShow(cache, i);
    }
    double jumps = 0;
    int jumpCount = 0;
    int last = steps;
    for (int i = steps + 6; i + 3 < frames.size(); i += 6, ++jumpCount) {
        waitForNeighbours(cache, last);
        jumps += millisecondsToShow(cache, i);
        last = i;
    }
    std::printf("step to a frame decoded ahead: %.2f ms\n", ahead / steps);
    if (jumpCount > 0)
        std::printf("step to a frame not decoded (decode at 1024 x 1024): %.1f ms\n", jumps / jumpCount);

    QElapsedTimer timer;
    timer.start();
    Timelapse::Options options;
    options.width = 1024;
    const Timelapse::Result result = Timelapse::exportFrames(frames, home.filePath("lasco.webp"), options);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("export %d frames at 1024 px as WebP: %.2f s (%.0f ms a frame), %lld KB%s\n", result.framesWritten,
                seconds, seconds * 1000 / std::max(1, result.framesWritten),
                QFileInfo(home.filePath("lasco.webp")).size() / 1024, result.ok() ? "" : " FAILED");
    return result.ok() ? 0 : 1;
}
