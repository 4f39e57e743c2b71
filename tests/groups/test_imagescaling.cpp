// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/imagescaling.h"
#include "testimages.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

// Checks the arithmetic and the decoding behind the pictures: the size a picture is shown at, how
// many of its pixels are decoded for that, which files give no picture, and the steps of the zoom.
// The size and zoom tests call pure functions on table rows, while the decoding tests write real
// files to a temporary directory and read them back. Display size and decoded size are separate
// results: the first depends on the picture's pixels alone, the second also on the decode scale.
class TestImageScaling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void displaySize_data();
    void displaySize();
    void files_data();
    void files();
    void decodesWhatCanBeShown_data();
    void decodesWhatCanBeShown();
    void unreadableFilesGiveNone_data();
    void unreadableFilesGiveNone();
    void zoomSteps_data();
    void zoomSteps();

private:
    QString pathFor(const QString &name) const { return _dir.filePath(name); }

    // Shared by all tests and removed with the object. The prefixes "picture-" and "decode-" keep
    // the files of different tests apart.
    QTemporaryDir _dir;
};

// Sides up to 800 stay. Beyond that the longer side is brought to 800 and the other is divided by
// the same ratio and cut to whole pixels.
void TestImageScaling::displaySize_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("small stays") << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("800 is not over 800") << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("landscape") << QSize(1600, 1200) << QSize(800, 600);
    QTest::newRow("portrait") << QSize(1200, 1600) << QSize(600, 800);
    QTest::newRow("square") << QSize(1000, 1000) << QSize(800, 800);
    // 1080 / 2.4f is just below 450 in single precision.
    QTest::newRow("1920 x 1080 truncates") << QSize(1920, 1080) << QSize(800, 449);
    // Equal ratios take the height branch, and 802 / 1.0025f is just below 800.
    QTest::newRow("802 square") << QSize(802, 802) << QSize(799, 800);
    // The ratio is 801 / 800 = 1.00125, and 100 / 1.00125 = 99.9 is cut to 99.
    QTest::newRow("just over") << QSize(801, 100) << QSize(800, 99);
    QTest::newRow("thin") << QSize(3000, 10) << QSize(800, 2);
    // 1 / 125 is cut to 0. Such a size cannot be drawn, so reading a file of this shape has to
    // give no picture.
    QTest::newRow("too thin to show") << QSize(100000, 1) << QSize(800, 0);
}

void TestImageScaling::displaySize()
{
    QFETCH(QSize, pixels);
    QFETCH(QSize, expected);
    QCOMPARE(scaledImageSize(pixels), expected);
}

void TestImageScaling::files_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("jpeg 1920 x 1080") << "jpg" << QSize(1920, 1080) << 72 << QSize(800, 449);
    QTest::newRow("png stays") << "png" << QSize(640, 480) << 72 << QSize(640, 480);
    // The recorded resolution does not count: one point per pixel.
    QTest::newRow("png at twice the resolution") << "png" << QSize(1000, 500) << 144 << QSize(800, 400);
    QTest::newRow("jpeg at twice the resolution") << "jpg" << QSize(1000, 500) << 144 << QSize(800, 400);
}

// Writes a picture with a chosen resolution and checks the display size that the file comes back
// with.
void TestImageScaling::files()
{
    QFETCH(QString, format);
    QFETCH(QSize, pixels);
    QFETCH(int, dotsPerInch);
    QFETCH(QSize, expected);

    QImage image = TestImages::picture(pixels.width(), pixels.height());
    // The image stores dots per metre and an inch is 0.0254 m, so 72 becomes 2835.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    const QString path = pathFor(QStringLiteral("picture-%1.%2").arg(QTest::currentDataTag(), format));
    QVERIFY(image.save(path));
    // Makes sure that the file itself has the full size, so that any shrinking seen below comes
    // from the function under test.
    QCOMPARE(QImageReader(path).size(), pixels);

    const std::optional<ScaledImage> scaled = getScaledImageFromFileAtPath(path, 1.0);
    QVERIFY(scaled.has_value());
    QCOMPARE(scaled->size, expected);
    QVERIFY(!scaled->image.isNull());
}

// The pixels wanted are the display size times the decode scale. A PNG is brought to just that
// size, while a JPEG only shrinks in halvings, so it takes the smallest one that still has enough.
void TestImageScaling::decodesWhatCanBeShown_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("decodeScale");
    QTest::addColumn<QSize>("decoded");
    // Display 800 x 400, wanted 1200 x 600: the JPEG decoder's half size has them.
    QTest::newRow("jpeg at half size") << "jpg" << QSize(4096, 2048) << 1.5 << QSize(2048, 1024);
    // Wanted are 800 x 400. A quarter gives 1200 x 600, but an eighth would give only 600 x 300.
    QTest::newRow("jpeg at a quarter") << "jpg" << QSize(4800, 2400) << 1.0 << QSize(1200, 600);
    // 2001 / 2 rounds down, so that the decoder still halves.
    QTest::newRow("jpeg of odd size at half") << "jpg" << QSize(4001, 2001) << 1.5 << QSize(2000, 1000);
    // Half of 2048 is less than the 1200 wanted: every pixel.
    QTest::newRow("jpeg that cannot shrink") << "jpg" << QSize(2048, 2048) << 1.5 << QSize(2048, 2048);
    // Wanted are 2400 x 1200, more than the 2048 x 1024 of the half size, so nothing is shrunk.
    QTest::newRow("jpeg at twice the pixel ratio") << "jpg" << QSize(4096, 2048) << 3.0 << QSize(4096, 2048);
    QTest::newRow("png at the largest zoom") << "png" << QSize(2048, 1024) << 1.5 << QSize(1200, 600);
    // The display size is 800 x 449, and 449 * 1.5 = 673.5 goes up to 674.
    QTest::newRow("png size rounds up") << "png" << QSize(1920, 1080) << 1.5 << QSize(1200, 674);
    // Never more pixels than the file holds.
    QTest::newRow("small file at full size") << "png" << QSize(640, 480) << 3.0 << QSize(640, 480);
    // Shown at 800 x 400, it would want 1200 x 600, which the file does not have.
    QTest::newRow("just over the display size") << "jpg" << QSize(1000, 500) << 1.5 << QSize(1000, 500);
}

void TestImageScaling::decodesWhatCanBeShown()
{
    QFETCH(QString, format);
    QFETCH(QSize, pixels);
    QFETCH(qreal, decodeScale);
    QFETCH(QSize, decoded);

    const QString path = pathFor(QStringLiteral("decode-%1.%2").arg(QTest::currentDataTag(), format));
    QVERIFY(TestImages::picture(pixels.width(), pixels.height()).save(path));
    const std::optional<ScaledImage> scaled = getScaledImageFromFileAtPath(path, decodeScale);
    QVERIFY(scaled.has_value());
    QCOMPARE(scaled->image.size(), decoded);
    // The decode scale changes the number of pixels only, never the size on screen.
    QCOMPARE(scaled->size, scaledImageSize(pixels));
    // The scaled decode still shows the picture: the frame's colour in the middle.
    const QColor middle = scaled->image.pixelColor(decoded.width() / 2, decoded.height() / 2);
    const QColor expected =
        TestImages::picture(pixels.width(), pixels.height()).pixelColor(pixels.width() / 2, pixels.height() / 2);
    // The margin of 12 leaves room for JPEG loss and for smoothing. Blue is not compared.
    QVERIFY2(qAbs(middle.red() - expected.red()) < 12 && qAbs(middle.green() - expected.green()) < 12,
             qPrintable(middle.name() + " " + expected.name()));
}

// Covers files that are absent, broken, too large or without area. An empty name stands for a file
// that is not written.
void TestImageScaling::unreadableFilesGiveNone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(TestImages::picture(600, 400).save(&buffer, "JPEG"));
    }
    QByteArray thin;
    {
        QBuffer buffer(&thin);
        buffer.open(QIODevice::WriteOnly);
        // Only the shape counts here, so the pixels are never filled in.
        QVERIFY(QImage(100000, 1, QImage::Format_Grayscale8).save(&buffer, "PNG"));
    }

    QTest::newRow("no file") << "" << QByteArray();
    QTest::newRow("empty file") << "empty.jpg" << QByteArray();
    QTest::newRow("error page named .jpg")
        << "error.jpg"
        << QByteArray("<!DOCTYPE html><html><head><title>404 Not Found</title></head>"
                      "<body><h1>Not Found</h1></body></html>\n");
    // Half of the bytes still hold a valid header, so the size can be read but the picture is
    // incomplete; a partly decoded picture must not be returned.
    QTest::newRow("truncated jpeg") << "truncated.jpg" << jpeg.left(jpeg.size() / 2);
    QTest::newRow("jpeg header only") << "header.jpg" << jpeg.left(200);
    // At four bytes a pixel this would take 3.6 billion bytes, although the file is tiny.
    QTest::newRow("png past the allocation limit") << "huge.png" << TestImages::pngHeaderOnly(30000, 30000);
    QTest::newRow("png of no pixels") << "nothing.png" << TestImages::pngHeaderOnly(0, 0);
    QTest::newRow("pgm of 0 x 0") << "nothing.pgm" << QByteArray("P5\n0 0\n255\n");
    // A sound PNG, refused because its display size is 800 x 0.
    QTest::newRow("png of 100000 x 1") << "thin.png" << thin;
}

void TestImageScaling::unreadableFilesGiveNone()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    const QString path = pathFor(name.isEmpty() ? QStringLiteral("missing.jpg") : name);
    if (!name.isEmpty())
        QVERIFY(TestImages::write(path, bytes));
    if (name == QLatin1String("huge.png")) // refused for its size, not for a broken header
        QCOMPARE(QImageReader(path).size(), QSize(30000, 30000));
    QVERIFY(!getScaledImageFromFileAtPath(path).has_value());
}

// One step multiplies or divides both sides by 1.1. The limit is the maximum for larger and the
// minimum for smaller.
void TestImageScaling::zoomSteps_data()
{
    QTest::addColumn<QSizeF>("content");
    QTest::addColumn<bool>("larger");
    QTest::addColumn<QSizeF>("limit");
    QTest::addColumn<QSizeF>("expected");
    QTest::newRow("larger") << QSizeF(400, 300) << true << QSizeF(600, 450) << QSizeF(440, 330);
    QTest::newRow("smaller") << QSizeF(400, 300) << false << QSizeF(100, 75)
                             << QSizeF(float(400 / 1.1), float(300 / 1.1));
    // 580 * 1.1 = 638 is over 600, so the step ends at the limit.
    QTest::newRow("larger past the maximum") << QSizeF(580, 435) << true << QSizeF(600, 450) << QSizeF(600, 450);
    // One side over its limit asks for the whole limit, not that side clamped.
    QTest::newRow("one side past the maximum") << QSizeF(590, 300) << true << QSizeF(600, 450) << QSizeF(600, 450);
    // 105 / 1.1 = 95.5 is under 100 while 90 / 1.1 = 81.8 is not under 75; one side is enough to
    // get the whole minimum.
    QTest::newRow("smaller past the minimum") << QSizeF(105, 90) << false << QSizeF(100, 75) << QSizeF(100, 75);
    QTest::newRow("smaller onto the minimum") << QSizeF(110, 82.5) << false << QSizeF(100, 75) << QSizeF(100, 75);
    QTest::newRow("larger at the maximum") << QSizeF(600, 450) << true << QSizeF(600, 450) << QSizeF(600, 450);
}

void TestImageScaling::zoomSteps()
{
    QFETCH(QSizeF, content);
    QFETCH(bool, larger);
    QFETCH(QSizeF, limit);
    QFETCH(QSizeF, expected);

    // Mind the names: zoomedOutSize() makes the content larger and zoomedInSize() makes it
    // smaller.
    const QSizeF requested = larger ? zoomedOutSize(content, limit) : zoomedInSize(content, limit);
    // Single-precision results, compared exactly.
    QCOMPARE(float(requested.width()), float(expected.width()));
    QCOMPARE(float(requested.height()), float(expected.height()));
}

// QImage and its readers work without a QGuiApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestImageScaling)
#include "test_imagescaling.moc"
