// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures that bench/stalls serves: a bright disc on black with
// blotches and a fine grain, so that they decode and compress about as the
// real ones do.
//
// usage: bench_stalls_pictures SEED PATH:SIZE...   (a JPEG for ".jpg", else PNG)

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cstdio>

namespace {

QImage drawPicture(int size, QRandomGenerator &random, bool grain)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor hue = QColor::fromHsv(random.bounded(360), 200, 255);
    QRadialGradient disc(size / 2.0, size / 2.0, size * 0.42);
    disc.setColorAt(0, hue.lighter(150));
    disc.setColorAt(0.85, hue);
    disc.setColorAt(1, hue.darker(300));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(size / 2.0, size / 2.0), size * 0.42, size * 0.42);
    for (int i = 0; i < 300; ++i) {
        const double x = random.bounded(double(size));
        const double y = random.bounded(double(size));
        const double radius = 2 + random.bounded(size / 24.0);
        painter.setBrush(
            QColor(random.bounded(256), random.bounded(256), random.bounded(256), 40 + random.bounded(120)));
        painter.drawEllipse(QPointF(x, y), radius, radius * (0.4 + random.bounded(1.2)));
    }
    painter.end();
    if (!grain)
        return image;
    // A grain of a few levels, as a camera's noise: what makes a JPEG as
    // large as the real ones.
    quint32 state = random.generate();
    for (int y = 0; y < size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            state = state * 1664525u + 1013904223u;
            const int delta = int(state >> 29) - 4;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + delta, 255), qBound(0, qGreen(pixel) + delta, 255),
                           qBound(0, qBlue(pixel) + delta, 255));
        }
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: bench_stalls_pictures SEED PATH:SIZE...\n");
        return 2;
    }
    QRandomGenerator random(arguments.at(1).toUInt());
    for (const QString &argument : arguments.mid(2)) {
        const qsizetype colon = argument.lastIndexOf(QLatin1Char(':'));
        const QString path = argument.left(colon);
        const int size = argument.mid(colon + 1).toInt();
        const bool jpeg = path.endsWith(QLatin1String(".jpg"));
        const QImage image = drawPicture(size, random, jpeg);
        if (!image.save(path, jpeg ? "JPEG" : "PNG", jpeg ? 85 : -1)) {
            std::fprintf(stderr, "bench_stalls_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
