// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What selecting a costly picture, and opening it in an image window, does to
// the window: a group view under the offscreen platform selects a node whose
// file is the picture, then opens its image window, and the program prints for
// each step the longest stretch the GUI thread went without turning its event
// loop and the time until the final picture was on show, and the process's
// peak memory before and after.
//   bench_picture_select [svg|jpeg|drawing|FILE]
//     svg      a generated drawing of about 3.2 MB under a .jpg name
//     jpeg     a generated 4096 x 4096 JPEG
//     drawing  a generated drawing of about 510 KB under a .jpg name (default)
//     FILE     the bytes of FILE under a .jpg name
#include "groups/groupview.h"
#include "groups/imagecontroller.h"
#include "groups/imagepane.h"
#include "groups/imagewindow.h"
#include "groups/picturedecoder.h"
#include "nodes/domain.h"
#include "nodes/node.h"
#include "platform/services.h"
#include "support/activitylogsink.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

class QuietLog : public ActivityLogSink
{
public:
    void addMessageToLog(const QString &) override {}
    void addErrorToLog(const QString &) override {}
};

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Thousands of large, translucent, stroked polygons on a canvas within the
// decode limits: about `bytes` to send, seconds of work to render.
QByteArray costlyDrawing(qsizetype bytes)
{
    QByteArray svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5000\" "
                     "height=\"5000\">\n";
    quint32 seed = 1;
    const auto next = [&seed](quint32 range) {
        seed = seed * 1664525u + 1013904223u;
        return QByteArray::number((seed >> 8) % range);
    };
    while (svg.size() < bytes) {
        svg += "<polygon points=\"";
        for (int corner = 0; corner < 8; ++corner)
            svg += next(7000) + ',' + next(7000) + ' ';
        svg += "\" fill=\"#" + QByteArray::number(0x100000 + next(0xEFFFFF).toInt(), 16) +
               "\" fill-opacity=\"0.4\" stroke=\"#000\" stroke-width=\"30\"/>\n";
    }
    return svg + "</svg>\n";
}

// A photograph-like 4096 x 4096 JPEG: gradients and noise, so that it
// compresses as a real one does.
QByteArray largeJpeg()
{
    QImage image(4096, 4096, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4096, 4096);
    gradient.setColorAt(0, QColor(250, 180, 40));
    gradient.setColorAt(1, QColor(60, 10, 0));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 28) - 8;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + noise, 255), qBound(0, qGreen(pixel) + noise, 255),
                           qBound(0, qBlue(pixel) + noise, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// The event loop's pulse: the longest gap between two ticks is the longest
// the GUI thread was held.
class Pulse
{
public:
    Pulse()
    {
        _clock.start();
        QObject::connect(&_timer, &QTimer::timeout, [this] {
            const qint64 now = _clock.elapsed();
            _longestGap = std::max(_longestGap, now - _lastTick);
            _lastTick = now;
        });
        _timer.start(1);
    }
    qint64 now() const { return _clock.elapsed(); }
    // Starts a new measure from now.
    void restart()
    {
        _longestGap = 0;
        _lastTick = _clock.elapsed();
    }
    qint64 longestGap() const { return _longestGap; }

private:
    QElapsedTimer _clock;
    QTimer _timer;
    qint64 _lastTick = 0;
    qint64 _longestGap = 0;
};

// Turns the event loop until `done`, and once more; answers the time since
// `start`.
template <typename Done> qint64 runUntil(QApplication &application, const Pulse &pulse, qint64 start, Done done)
{
    while (!done())
        application.processEvents(QEventLoop::WaitForMoreEvents, 10);
    application.processEvents();
    return pulse.now() - start;
}

ImagePane *pane(GroupView &view)
{
    return view.findChild<ImagePane *>(QStringLiteral("imageView"));
}

bool settled(GroupView &view)
{
    if (view.findChild<PictureDecoder *>(QStringLiteral("pictureDecoder"))->isBusy())
        return false;
    return pane(view)->imageName() != view.images().downloading;
}

// Whether every image window has its final picture: none is decoding.
bool windowsSettled()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (const PictureDecoder *decoder : window->findChildren<PictureDecoder *>()) {
            if (decoder->isBusy())
                return false;
        }
    }
    return true;
}

QString windowShows(GroupView &view)
{
    if (view.imageWindows().isEmpty())
        return QStringLiteral("no window");
    const ScaledImageView *shown = view.imageWindows().first()->window()->imageView();
    if (!shown->image().isNull())
        return QStringLiteral("the file, decoded at %1 x %2").arg(shown->image().width()).arg(shown->image().height());
    return QStringLiteral("no picture");
}

// A group file of one section with one item, whose file is `fileName`.
QByteArray groupDefinition(const QString &fileName)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>Domain0</key><dict>"
           "<key>DomainName</key><string>Bench</string><key>Node0</key><dict>"
           "<key>NodeName</key><string>AIA 335</string><key>URL</key><string>http://127.0.0.1:9/</string>"
           "<key>SourceFileName</key><string>" +
           fileName.toUtf8() + "</string><key>DestFileName</key><string>" + fileName.toUtf8() +
           "</string><key>FileType</key><integer>0</integer></dict></dict></dict></plist>\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--write-jpeg") == 0) {
        QFile out(QString::fromLocal8Bit(argv[2]));
        const QByteArray jpeg = largeJpeg();
        return out.open(QIODevice::WriteOnly) && out.write(jpeg) == jpeg.size() ? 0 : 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    QApplication application(argc, argv);

    const QString dataFolder = home.path() + "/data";
    QDir().mkpath(dataFolder);
    const QString kind = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("drawing");
    QByteArray picture;
    if (kind == QLatin1String("svg")) {
        picture = costlyDrawing(3200 * 1024);
    } else if (kind == QLatin1String("jpeg")) {
        // Made by a process of its own, so that its pixels are not in this
        // one's peak memory.
        const QString made = home.path() + "/large.jpg";
        if (QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-jpeg"), made}) != 0)
            return 2;
        QFile madeFile(made);
        if (!madeFile.open(QIODevice::ReadOnly))
            return 2;
        picture = madeFile.readAll();
    } else if (kind == QLatin1String("drawing")) {
        picture = costlyDrawing(510 * 1024);
    } else {
        QFile given(kind);
        if (!given.open(QIODevice::ReadOnly))
            return 2;
        picture = given.readAll();
    }
    QFile file(dataFolder + "/aia335.jpg");
    if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size())
        return 2;
    file.close();

    // The program's own group pictures, beside a group file of one item.
    const QString resources = home.path() + "/resources";
    QDir().mkpath(resources + "/images");
    const ResourceFolder shipped;
    for (const QString &picture : QDir(shipped.path(QStringLiteral("images"))).entryList(QDir::Files))
        QFile::copy(shipped.path(QStringLiteral("images/") + picture), resources + "/images/" + picture);
    QFile definition(resources + "/DataBench.plist");
    if (!definition.open(QIODevice::WriteOnly) || definition.write(groupDefinition("aia335.jpg")) < 0)
        return 2;
    definition.close();
    Services services(std::make_unique<Settings>(home.path() + "/config/Corvalet/Corvalet.conf"),
                      ResourceFolder(resources));
    FixedPreferences preferences;
    services.setPreferences(&preferences);

    QuietLog log;
    GroupView view(services, &log);
    view.loadDomainDataForGroup(QStringLiteral("Sun"), 0, QStringLiteral("DataBench.plist"), dataFolder);
    view.applicationDidFinishLaunching();
    Domain *domain = view.domains().value(0);
    if (!domain)
        return 2;
    view.resize(900, 700);
    view.show();
    application.processEvents();
    Node *node = domain->nodes().value(0);

    Pulse pulse;
    while (pulse.now() < 200)
        application.processEvents(QEventLoop::WaitForMoreEvents, 10);

    const long before = peakKilobytes();
    pulse.restart();
    const qint64 selected = pulse.now();
    view.selectItem(node);
    const qint64 selectTime = runUntil(application, pulse, selected, [&view] { return settled(view); });
    const qint64 selectBlock = pulse.longestGap();
    const long afterSelect = peakKilobytes();

    pulse.restart();
    const qint64 opened = pulse.now();
    view.zoomSelectedNodeData();
    const qint64 openTime = runUntil(application, pulse, opened, [] { return windowsSettled(); });
    const qint64 openBlock = pulse.longestGap();
    const long afterOpen = peakKilobytes();

    std::printf("picture: %s, %lld bytes\n", qPrintable(kind), static_cast<long long>(picture.size()));
    std::printf("pane shows: %s\n",
                qPrintable(pane(view)->imageName().isEmpty() ? QStringLiteral("the file") : pane(view)->imageName()));
    std::printf("select to final picture: %lld ms\n", static_cast<long long>(selectTime));
    std::printf("longest GUI thread block while selecting: %lld ms\n", static_cast<long long>(selectBlock));
    std::printf("window shows: %s\n", qPrintable(windowShows(view)));
    std::printf("open window to final picture: %lld ms\n", static_cast<long long>(openTime));
    std::printf("longest GUI thread block while opening the window: %lld ms\n", static_cast<long long>(openBlock));
    std::printf("peak memory: %ld MB before selecting, %ld MB after, %ld MB with the window\n", before / 1024,
                afterSelect / 1024, afterOpen / 1024);
    return 0;
}
