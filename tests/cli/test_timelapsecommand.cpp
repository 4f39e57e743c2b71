// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/picturehistory.h"
#include "support/testenvironment.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QtTest>

#include <webp/demux.h>
#include <zlib.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>

// `corvalet timelapse`: an item's kept copies and its current picture as an
// animated WebP or a folder of PNG frames, read back here.
class TestTimelapseCommand : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        // Stays -1 after a crash or a timeout, which no test takes for an answer.
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    // What libwebp's own decoder finds in an animation.
    struct Animation
    {
        // A file that cannot be opened or decoded leaves 0 here, which none of the rows expects.
        int frames = 0;
        QSize size;
        int durationMs = 0;
        // Taken from the middle of the frame and replaced with each frame decoded, so the last one
        // stands at the end.
        QColor firstPixelOfLast;
    };

    static Animation readAnimation(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        // Only points into bytes, which therefore has to outlive the decoder.
        WebPData data{reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<size_t>(bytes.size())};
        WebPAnimDecoderOptions options;
        // Sets every option to its default, so it has to come before color_mode is chosen.
        WebPAnimDecoderOptionsInit(&options);
        // Four bytes a pixel, red first: the factor 4 and the indexes 0 to 2 below depend on it.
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
            // pixels points into a buffer the decoder owns and reuses, so the colour is copied out
            // inside the loop. A frame that fails to decode ends the loop and shows as a lower
            // count.
            while (WebPAnimDecoderHasMoreFrames(decoder) && WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
                ++animation.frames;
                animation.durationMs = timestamp;
                // The middle of the frame, away from any letterbox.
                const uint8_t *middle =
                    pixels + 4 * (size_t(info.canvas_height / 2) * info.canvas_width + info.canvas_width / 2);
                // For 64 x 48 the offset is 4 * (24 * 64 + 32) = 6272 bytes.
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

    // Three kept copies of "c2.jpg" (red, green, one unreadable) and a blue
    // current picture, all 64 x 48.
    void makeHistory()
    {
        // Worked out in the test's own process, while the program finds the folder for itself, so
        // this and the paths set in runTimelapse() must agree.
        const QString folder = PictureHistory::itemFolder("c2.jpg");
        writeFile(folder + "/2026-12-18T18:40:00Z.jpg", picture(Qt::red, 64, 48, "JPEG"));
        writeFile(folder + "/2026-12-18T18:52:00Z.jpg", picture(Qt::green, 64, 48, "JPEG"));
        // Comes between the readable copies and the current picture in time, so that --last 2
        // meets it.
        writeFile(folder + "/2026-12-18T19:04:00Z.jpg", "not a picture");
        writeFile(_home->dataFolder() + "/c2.jpg", picture(Qt::blue, 64, 48, "JPEG"));
    }

    // A PNG file that says it is `width` x `height` pixels: its header and
    // the start of its data, no more.
    static QByteArray pngHeaderOnly(quint32 width, quint32 height)
    {
        QByteArray ihdr("IHDR");
        for (quint32 value : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8)
                ihdr.append(char((value >> shift) & 0xFF));
        ihdr.append("\x08\x02\x00\x00\x00", 5);
        const auto chunk = [](const QByteArray &typeAndData) {
            QByteArray out;
            const quint32 length = quint32(typeAndData.size() - 4);
            const quint32 crc =
                quint32(crc32(0, reinterpret_cast<const Bytef *>(typeAndData.constData()), uInt(typeAndData.size())));
            for (quint32 value : {length})
                for (int shift = 24; shift >= 0; shift -= 8)
                    out.append(char((value >> shift) & 0xFF));
            out.append(typeAndData);
            for (int shift = 24; shift >= 0; shift -= 8)
                out.append(char((crc >> shift) & 0xFF));
            return out;
        };
        // A first row of pixels: the reader looks for the start of the data.
        return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk(ihdr) + chunk("IDAT" + qCompress(QByteArray(7, 0)).mid(4)) +
               chunk("IEND");
    }

    Run runTimelapse(const QStringList &arguments, const std::function<void(QProcess &)> &setUp = {})
    {
        QProcess process;
        if (setUp)
            setUp(process);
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

    // Made anew by init() before each test and data row and removed by cleanup() after it, also
    // after a failure, so no row meets another's output.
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
        // Three frames in 750 ms are 250 ms each, so four a second when --fps is not given; two a
        // second give 3 * 500 = 1500 ms.
        QTest::newRow("own size") << QStringList() << 3 << QSize(64, 48) << 750;
        QTest::newRow("width and speed") << QStringList{"--width", "32", "--fps", "2"} << 3 << QSize(32, 24) << 1500;
        // --last counts sources before they are read: the last two are the unreadable copy and the
        // current picture, which leaves one frame.
        QTest::newRow("last two") << QStringList{"--last", "2"} << 1 << QSize(64, 48) << 0;
        // A width above the picture's own enlarges it, and the height keeps the shape: 48 * 100 /
        // 64 = 75.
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
        // The note is absent in one row only, --last 1, which does not reach the unreadable copy.
        // --last 2 yields one frame as well, so the "2" among the options tells the two apart.
        QCOMPARE(run.out.contains("1 unreadable left out"), frames != 1 || options.contains("2"));
        const Animation animation = readAnimation(out);
        QCOMPARE(animation.frames, frames);
        QCOMPARE(animation.size, size);
        // The timestamp of the last frame is when it ends; a single frame
        // is written as a still picture, without one.
        QCOMPARE(animation.durationMs, durationMs);
        // Lossy compression shifts the colours a little, hence bounds instead of exact values.
        QVERIFY2(animation.firstPixelOfLast.blue() > 200 && animation.firstPixelOfLast.red() < 60,
                 qPrintable(animation.firstPixelOfLast.name()));
    }

    void pngFrames()
    {
        makeHistory();
        const QString out = _home->path() + "/frames";
        const Run run = runTimelapse({"--item", "c2.jpg", "--out", out, "--width", "16"});
        QCOMPARE(run.exitCode, 0);
        // Numbered for the most frames an item may have: 100,000 copies and the current picture.
        QCOMPARE(QDir(out).entryList(QDir::Files),
                 QStringList({"frame-000001.png", "frame-000002.png", "frame-000003.png"}));
        const QImage first(out + "/frame-000001.png");
        const QImage last(out + "/frame-000003.png");
        QCOMPARE(first.size(), QSize(16, 12));
        QVERIFY(QColor(first.pixel(8, 6)).red() > 200);
        QVERIFY(QColor(last.pixel(8, 6)).blue() > 200);
    }

    // A disk that fills up: no file the child writes may grow beyond a few
    // hundred bytes (SIGXFSZ ignored, so write(2) fails with EFBIG). Nothing
    // half written is left, no count of frames is claimed, and the exit
    // status says it failed.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("WebP") << "c2.webp";
        QTest::newRow("PNG frames") << "frames";
    }

    void fullDisk()
    {
        QFETCH(QString, name);
        makeHistory();
        const QString out = _home->path() + "/export/" + name;
        QVERIFY(QDir().mkpath(_home->path() + "/export"));
        const Run run = runTimelapse({"--item", "c2.jpg", "--out", out, "--width", "640"}, [](QProcess &process) {
            process.setChildProcessModifier([] {
                ::signal(SIGXFSZ, SIG_IGN);
                const struct rlimit limit = {600, 600};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
        });
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("File too large"), run.err.constData());
        QVERIFY2(!run.out.contains("frames"), run.out.constData());
        QCOMPARE(QDir(_home->path() + "/export").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // An export over an earlier, longer one: the earlier frames go (and it
    // says so), other files stay, and a frame name or a WebP that is a link
    // is replaced, never written through.
    void earlierExportAndLinks()
    {
        makeHistory();
        const QString victim = _home->path() + "/victim";
        writeFile(victim, "not to be written");
        const QString frames = _home->path() + "/frames";
        for (int i = 1; i <= 5; ++i)
            writeFile(frames + QStringLiteral("/frame-%1.png").arg(i, 4, 10, QLatin1Char('0')), "old frame");
        writeFile(frames + "/notes.txt", "mine");
        QVERIFY(QFile::link(victim, frames + "/frame-000002.png"));
        const QString webp = _home->path() + "/c2.webp";
        QVERIFY(QFile::link(victim, webp));

        const Run png = runTimelapse({"--item", "c2.jpg", "--out", frames});
        QCOMPARE(png.exitCode, 0);
        QVERIFY2(png.err.contains("removed 6 earlier frames from " + frames.toUtf8()), png.err.constData());
        QCOMPARE(QDir(frames).entryList(QDir::Files | QDir::System),
                 QStringList({"frame-000001.png", "frame-000002.png", "frame-000003.png", "notes.txt"}));
        QVERIFY(!QFileInfo(frames + "/frame-000002.png").isSymLink());
        QCOMPARE(QImage(frames + "/frame-000002.png").size(), QSize(64, 48));

        const Run animation = runTimelapse({"--item", "c2.jpg", "--out", webp});
        QCOMPARE(animation.exitCode, 0);
        QVERIFY(!QFileInfo(webp).isSymLink());
        QCOMPARE(readAnimation(webp).frames, 3);
        QFile kept(victim);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("not to be written"));
    }

    // The canvas stays within its bound: a wider one asked for is lowered,
    // saying so; a copy above the decode limits (here the oldest, which sets
    // the canvas) is left out as too large, not as unreadable.
    void canvasBounded_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("giant");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("wide") << QStringList{"--width", "16000"} << false << QSize(4096, 3072)
                              << QByteArray("a width of 16000 is more than the frames may take: lowered to 4096")
                              << QByteArray(": 3 frames, 1 unreadable left out\n");
        QTest::newRow("giant copy") << QStringList() << true << QSize(64, 48) << QByteArray()
                                    << QByteArray(": 3 frames, 1 unreadable left out, 1 too large left out\n");
    }

    void canvasBounded()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, giant);
        QFETCH(QSize, size);
        QFETCH(QByteArray, note);
        QFETCH(QByteArray, report);
        makeHistory();
        if (giant)
            writeFile(PictureHistory::itemFolder("c2.jpg") + "/2026-12-18T18:00:00Z.jpg", pngHeaderOnly(40000, 40000));
        const QString out = _home->path() + "/frames";
        const Run run = runTimelapse(QStringList{"--item", "c2.jpg", "--out", out} + options);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.out.endsWith(report), run.out.constData());
        QVERIFY2(note.isEmpty() ? run.err.isEmpty() : run.err.contains(note), run.err.constData());
        QImageReader first(out + "/frame-000001.png");
        QCOMPARE(first.size(), size);
    }

    // As `moon` and `now`: a report that cannot be written is a failure.
    void unwrittenReportFails()
    {
        makeHistory();
        const Run run = runTimelapse({"--item", "c2.jpg", "--out", _home->path() + "/c2.webp"},
                                     [](QProcess &process) { process.setStandardOutputFile("/dev/full"); });
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("cannot write to standard output"), run.err.constData());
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
        // With a history for c2.jpg in place, a row with a bad width or speed is refused for that
        // value and not for a missing history.
        makeHistory();
        const Run run = runTimelapse(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, error);
        QCOMPARE(run.out, QByteArray());
        // The program inherits the test's working folder, so a relative x.webp would appear here.
        QVERIFY(!QFileInfo::exists("x.webp"));
    }
};

QTEST_GUILESS_MAIN(TestTimelapseCommand)
#include "test_timelapsecommand.moc"
