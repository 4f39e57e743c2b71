// What selecting a costly picture does to the window: a group view under the
// offscreen platform selects a node whose file is a large SVG drawing under a
// picture's name, and the program prints the longest stretch the GUI thread
// went without turning its event loop, and the process's peak memory before
// and after, until the pane shows its final picture.
//   bench_picture_select [file]   (default: a generated drawing of about 510 KB)
#include "groups/groupview.h"
#include "groups/imagepane.h"
#include "groups/picturedecoder.h"
#include "nodes/domain.h"
#include "nodes/node.h"
#include "platform/services.h"
#include "support/activitylogsink.h"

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    QApplication application(argc, argv);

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
    std::printf("shown: %s\n", qPrintable(pane(view)->imageName().isEmpty() ? QStringLiteral("the file")
                                                                                   : pane(view)->imageName()));
    std::printf("select to final picture: %lld ms\n", static_cast<long long>(total));
    std::printf("longest GUI thread block: %lld ms\n", static_cast<long long>(longestGap));
    std::printf("peak memory: %ld MB before selecting, %ld MB after\n", before / 1024, after / 1024);
    return 0;
}
