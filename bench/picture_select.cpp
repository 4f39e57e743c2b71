// What selecting a costly picture does to the window: a group view under the
// offscreen platform selects a node whose file is a large SVG drawing under a
// picture's name, and the program prints the longest stretch the GUI thread
// went without turning its event loop, and the process's peak memory before
// and after, until the pane shows its final picture.
//   bench_picture_select [file]   (default: a generated drawing of about 510 KB)
// Built in a tree without the picture decoder, it measures the decode on the
// GUI thread that the pane did before.
#include "groups/groupview.h"
#include "groups/imagepane.h"
#include "nodes/domain.h"
#include "nodes/node.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "support/activitylogsink.h"

#if __has_include("groups/picturedecoder.h")
#include "groups/picturedecoder.h"
#define HAS_PICTURE_DECODER 1
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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
// decode limits: about 510 KB to send, seconds of work to render.
QByteArray costlyDrawing()
{
    QByteArray svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5000\" "
                     "height=\"5000\">\n";
    quint32 seed = 1;
    const auto next = [&seed](quint32 range) {
        seed = seed * 1664525u + 1013904223u;
        return QByteArray::number((seed >> 8) % range);
    };
    while (svg.size() < 510 * 1024) {
        svg += "<polygon points=\"";
        for (int corner = 0; corner < 8; ++corner)
            svg += next(7000) + ',' + next(7000) + ' ';
        svg += "\" fill=\"#" + QByteArray::number(0x100000 + next(0xEFFFFF).toInt(), 16) +
               "\" fill-opacity=\"0.4\" stroke=\"#000\" stroke-width=\"30\"/>\n";
    }
    return svg + "</svg>\n";
}

bool settled(GroupView &view)
{
#ifdef HAS_PICTURE_DECODER
    if (view.pictureDecoder()->isBusy())
        return false;
#endif
    return view.imageView()->imageName() != view.images().downloading;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    QApplication application(argc, argv);
    Settings::reopenStandard();
    FixedPreferences preferences;
    Preferences::setCurrent(&preferences);

    const QString dataFolder = home.path() + "/data";
    QDir().mkpath(dataFolder);
    QByteArray drawing = costlyDrawing();
    if (argc > 1) {
        QFile given(QString::fromLocal8Bit(argv[1]));
        if (!given.open(QIODevice::ReadOnly))
            return 2;
        drawing = given.readAll();
    }
    QFile file(dataFolder + "/aia335.jpg");
    if (!file.open(QIODevice::WriteOnly) || file.write(drawing) != drawing.size())
        return 2;
    file.close();

    QuietLog log;
    GroupView view(&log);
    view.loadDomainDataForGroup(QStringLiteral("Sun"), 0, QStringLiteral("DataSun.plist"), dataFolder);
    Domain *domain = view.createNewDomain(QStringLiteral("Bench"));
    view.addNodeToDomain(domain, {{"NodeName", "AIA 335"},
                                  {"URL", "http://127.0.0.1:9/"},
                                  {"SourceFileName", "aia335.jpg"},
                                  {"DestFileName", "aia335.jpg"},
                                  {"FileType", 0}});
    view.applicationDidFinishLaunching();
    view.resize(900, 700);
    view.show();
    application.processEvents();
    Node *node = domain->nodes().value(0);

    // The event loop's pulse: the longest gap between two ticks is the
    // longest the GUI thread was held.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer pulse;
    QObject::connect(&pulse, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });
    pulse.start(1);
    while (clock.elapsed() < 200)
        application.processEvents(QEventLoop::WaitForMoreEvents, 10);

    const long before = peakKilobytes();
    longestGap = 0;
    const qint64 start = clock.elapsed();
    lastTick = start;
    view.selectItem(node);
    while (!settled(view))
        application.processEvents(QEventLoop::WaitForMoreEvents, 10);
    application.processEvents();
    const qint64 total = clock.elapsed() - start;
    const long after = peakKilobytes();

    std::printf("drawing: %lld bytes\n", static_cast<long long>(drawing.size()));
    std::printf("shown: %s\n", qPrintable(view.imageView()->imageName().isEmpty() ? QStringLiteral("the file")
                                                                                   : view.imageView()->imageName()));
    std::printf("select to final picture: %lld ms\n", static_cast<long long>(total));
    std::printf("longest GUI thread block: %lld ms\n", static_cast<long long>(longestGap));
    std::printf("peak memory: %ld MB before selecting, %ld MB after\n", before / 1024, after / 1024);
    Preferences::setCurrent(nullptr);
    return 0;
}
