// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stalltracer.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <ctime>

// The stall trace that bench/stalls reads: the work done in a timer's slot
// lies within one traced stretch, which ends before the loop waits again.
class TestStallTracer : public QObject
{
    Q_OBJECT

private:
    static qint64 monotonicNs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

private Q_SLOTS:
    void stretchHoldsTheSlotsWork()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("trace"));
        qputenv("CORVALET_STALL_TRACE", QFile::encodeName(path));
        StallTracer::installFromEnvironment();

        QWidget window;
        window.resize(200, 100);
        window.show();
        qint64 workBegan = 0;
        qint64 workEnded = 0;
        // Once the loop has waited a while, some real work in a slot, then
        // quit on a later turn (so that the loop waits in between).
        QTimer::singleShot(50, &window, [&] {
            workBegan = monotonicNs();
            QImage image(1500, 1500, QImage::Format_ARGB32);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            for (int i = 0; i < 200; ++i)
                painter.drawEllipse(QPointF(750, 750), i * 3.0, i * 2.0);
            painter.end();
            workEnded = monotonicNs();
            QTimer::singleShot(50, qApp, &QCoreApplication::quit);
        });
        QCoreApplication::exec();

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.size() > 4);
        QVERIFY(lines[0].startsWith("firstWait "));
        QVERIFY(lines[1].startsWith("firstFrame "));
        QVERIFY(lines[2].startsWith("origin "));
        const qint64 firstWait = lines[0].split(' ').at(1).toLongLong();
        const qint64 firstFrame = lines[1].split(' ').at(1).toLongLong();
        const qint64 origin = lines[2].split(' ').at(1).toLongLong();
        QVERIFY(firstWait >= 0);
        QVERIFY(firstFrame >= 0);

        qint64 previousEnd = -1;
        bool holds = false;
        for (const QByteArray &line : lines.mid(3)) {
            if (line.isEmpty())
                continue;
            const QList<QByteArray> fields = line.split(' ');
            QCOMPARE(fields.size(), 3);
            const qint64 began = fields[0].toLongLong();
            const qint64 wall = fields[1].toLongLong();
            // Stretches follow one another and never overlap.
            QVERIFY(began >= previousEnd);
            QVERIFY(wall >= 0);
            previousEnd = began + wall;
            holds = holds || (origin + began <= workBegan && origin + began + wall >= workEnded);
        }
        QVERIFY(holds);
    }
};

QTEST_MAIN(TestStallTracer)
#include "test_stalltracer.moc"
