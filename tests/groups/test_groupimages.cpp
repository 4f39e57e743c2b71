// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resources.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

// The pictures each image group shows when nothing is selected, when the
// selected item has no data, and while it downloads.
class TestGroupImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shippedAndDrawable_data();
    void shippedAndDrawable();
};

void TestGroupImages::shippedAndDrawable_data()
{
    QTest::addColumn<QString>("name");
    for (const char *group : {"Solar", "Aurora", "Earth"})
        for (const char *state : {"Splash", "DataNotLoaded", "DownloadingData"})
            QTest::newRow(qPrintable(QString::fromLatin1(state) + group)) << QString::fromLatin1(state) + group;
}

void TestGroupImages::shippedAndDrawable()
{
    QFETCH(QString, name);
    const QString path = ResourceFolder().imagePath(name);
    QVERIFY2(!path.isEmpty(), qPrintable(name));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(640, 480));

    QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // Opaque all over, with a light line of text on the dark scene.
    QCOMPARE(image.pixelColor(2, 2).alpha(), 255);
    int light = 0;
    for (int x = 100; x < 540; ++x)
        light += image.pixelColor(x, 382).lightness() > 200 ? 1 : 0;
    QVERIFY2(light > 20, qPrintable(QString::number(light)));
}

QTEST_MAIN(TestGroupImages)
#include "test_groupimages.moc"
