// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/picturehistory.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtTest>

#include <webp/demux.h>

// `corvalet timelapse`: an item's kept copies and its current picture as an
// animated WebP or a folder of PNG frames, read back here.
class TestTimelapseCommand : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    // What libwebp's own decoder finds in an animation.
    struct Animation
    {
        int frames = 0;
        QSize size;
        int durationMs = 0;
        QColor firstPixelOfLast;
    };

    static Animation readAnimation(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        WebPData data{reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<size_t>(bytes.size())};
        WebPAnimDecoderOptions options;
        WebPAnimDecoderOptionsInit(&options);
        options.color_mode = MODE_RGBA;
        WebPAnimDecoder *decoder = WebPAnimDecoderNew(&data, &options);
        if (!decoder)
            return {};
        WebPAnimInfo info;
        Animation animation;
        if (WebPAnimDecoderGetInfo(decoder, &info)) {
            animation.size = QSize(int(info.canvas_width), int(info.canvas_height));
            uint8_t *pixels = nullptr;
            int timestamp = 0;
            while (WebPAnimDecoderHasMoreFrames(decoder) && WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
                ++animation.frames;
                animation.durationMs = timestamp;
                // The middle of the frame, away from any letterbox.
                const uint8_t *middle =
                    pixels + 4 * (size_t(info.canvas_height / 2) * info.canvas_width + info.canvas_width / 2);
                animation.firstPixelOfLast = QColor(middle[0], middle[1], middle[2]);
            }
        }
        WebPAnimDecoderDelete(decoder);
        return animation;
    }

    static QByteArray picture(const QColor &colour, int width, int height, const char *format)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Three kept copies of "c2.jpg" (red, green, one unreadable) and a blue
    // current picture, all 64 x 48.
    void makeHistory()
    {
        const QString folder = PictureHistory::itemFolder("c2.jpg");
        writeFile(folder + "/2026-12-18T18:40:00Z.jpg", picture(Qt::red, 64, 48, "JPEG"));
        writeFile(folder + "/2026-12-18T18:52:00Z.jpg", picture(Qt::green, 64, 48, "JPEG"));
        writeFile(folder + "/2026-12-18T19:04:00Z.jpg", "not a picture");
        writeFile(_home->dataFolder() + "/c2.jpg", picture(Qt::blue, 64, 48, "JPEG"));
    }

    Run runTimelapse(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", _home->path());
        environment.insert("XDG_CONFIG_HOME", _home->path() + "/config");
        environment.insert("XDG_CACHE_HOME", _home->path() + "/cache");
        environment.insert("XDG_DATA_HOME", _home->path() + "/data");
        // No display at all.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(CORVALET_BINARY), QStringList{"timelapse"} + arguments);
        Run run;
        if (!process.waitForFinished(60000))
            return run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    std::unique_ptr<TemporaryHome> _home;

private Q_SLOTS:
    void init() { _home = std::make_unique<TemporaryHome>(); }
    void cleanup() { _home.reset(); }

    void webp_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("durationMs");
        QTest::newRow("own size") << QStringList() << 3 << QSize(64, 48) << 750;
        QTest::newRow("width and speed") << QStringList{"--width", "32", "--fps", "2"} << 3 << QSize(32, 24) << 1500;
        QTest::newRow("last two") << QStringList{"--last", "2"} << 1 << QSize(64, 48) << 0;
        QTest::newRow("last one") << QStringList{"--last", "1", "--width", "100"} << 1 << QSize(100, 75) << 0;
    }

    // The unreadable copy is left out and said so; the current picture is
    // the last frame.
    void webp()
    {
        QFETCH(QStringList, options);
        QFETCH(int, frames);
        QFETCH(QSize, size);
        QFETCH(int, durationMs);
        makeHistory();
        const QString out = _home->path() + "/c2.webp";
        const Run run = runTimelapse(QStringList{"--item", "c2.jpg", "--out", out} + options);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QVERIFY2(run.out.startsWith((out + ": " + QString::number(frames) + " frames").toUtf8()), run.out.constData());
        QCOMPARE(run.out.contains("1 unreadable left out"), frames != 1 || options.contains("2"));
        const Animation animation = readAnimation(out);
        QCOMPARE(animation.frames, frames);
        QCOMPARE(animation.size, size);
        // The timestamp of the last frame is when it ends; a single frame
        // is written as a still picture, without one.
        QCOMPARE(animation.durationMs, durationMs);
        QVERIFY2(animation.firstPixelOfLast.blue() > 200 && animation.firstPixelOfLast.red() < 60,
                 qPrintable(animation.firstPixelOfLast.name()));
    }

    void pngFrames()
    {
        makeHistory();
        const QString out = _home->path() + "/frames";
        const Run run = runTimelapse({"--item", "c2.jpg", "--out", out, "--width", "16"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList({"frame-0001.png", "frame-0002.png", "frame-0003.png"}));
        const QImage first(out + "/frame-0001.png");
        const QImage last(out + "/frame-0003.png");
        QCOMPARE(first.size(), QSize(16, 12));
        QVERIFY(QColor(first.pixel(8, 6)).red() > 200);
        QVERIFY(QColor(last.pixel(8, 6)).blue() > 200);
    }

    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("no history") << QStringList{"--item", "lasco.jpg", "--out", "x.webp"}
                                    << QByteArray("corvalet timelapse: \"lasco.jpg\" has no history\n");
        QTest::newRow("no item") << QStringList{"--out", "x.webp"}
                                 << QByteArray("corvalet timelapse: --item and --out are needed\n");
        QTest::newRow("no out") << QStringList{"--item", "c2.jpg"}
                                << QByteArray("corvalet timelapse: --item and --out are needed\n");
        QTest::newRow("a path") << QStringList{"--item", "../c2.jpg", "--out", "x.webp"}
                                << QByteArray("corvalet timelapse: --item takes a file name, not \"../c2.jpg\"\n");
        QTest::newRow("bad width")
            << QStringList{"--item", "c2.jpg", "--out", "x.webp", "--width", "0"}
            << QByteArray("corvalet timelapse: --width needs a whole number of at least 1, not \"0\"\n");
        QTest::newRow("bad fps") << QStringList{"--item", "c2.jpg", "--out", "x.webp", "--fps", "fast"}
                                 << QByteArray("corvalet timelapse: --fps needs a whole number of at least 1, not "
                                               "\"fast\"\n");
    }

    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);
        makeHistory();
        const Run run = runTimelapse(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, error);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(!QFileInfo::exists("x.webp"));
    }
};

QTEST_GUILESS_MAIN(TestTimelapseCommand)
#include "test_timelapsecommand.moc"
