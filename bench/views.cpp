// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The views and the memory, with every item downloaded from a local server:
// each view's first showing (the GUI thread's CPU time from the request to
// the view drawn), the longest the GUI thread goes without turning its event
// loop while an item with a 4096 x 4096 JPEG is selected, the resident memory
// once every item of every view has been shown, and the resident memory over
// many update cycles. bench/views runs it with the server and the files.
//   bench_views RESOURCE_DIR CYCLES [alerts]
// The settings' last view is the one on show at start-up, which cannot be
// shown for the first time later: with "alerts" the run only times the
// Alerts view's first showing (bench/views starts on it otherwise).
#include "app/appcontroller.h"
#include "app/mainwindow.h"
#include "bulletins/bulletinview.h"
#include "groups/groupview.h"
#include "groups/picturedecoder.h"
#include "nodes/domain.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "support/activitylog.h"
#include "platform/heapuse.h"
#include "platform/services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Turns the event loop until nothing is left to do now.
void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitFor(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

bool downloadsDone(AppController &app)
{
    for (GroupView *group : app.mainWindow()->groupViews()) {
        if (!group->downloadQueue()->isEmpty())
            return false;
    }
    return app.bulletinView()->downloadQueue()->isEmpty();
}

bool pictureSettled(GroupView *view)
{
    const auto *decoder = view->findChild<PictureDecoder *>(QStringLiteral("pictureDecoder"));
    return !decoder || !decoder->isBusy();
}

// Each group item selected in turn, until its picture is shown.
void showEveryItem(GroupView *view)
{
    for (Domain *domain : view->domains()) {
        for (Node *node : domain->nodes()) {
            view->selectItem(node);
            waitFor([view] { return pictureSettled(view); }, 10000);
            settle();
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does.
    HeapUse::returnLargeBlocksToTheSystem();
    QApplication application(argc, argv);
    if (argc < 3)
        return 2;
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const int cycles = QByteArray(argv[2]).toInt();
    const bool alertsOnly = argc > 3 && QByteArray(argv[3]) == "alerts";

    Services services(std::make_unique<Settings>(Settings::standardFilePath()), ResourceFolder(resources));
    std::unique_ptr<AppController> app = AppController::create(services);
    MainWindow *window = app->mainWindow();
    app->awakeFromNib();
    app->applicationDidFinishLaunching();
    settle();
    const long residentAtStart = residentKilobytes();

    // Every item downloaded first.
    app->updateAllNodes();
    waitFor([&] { return downloadsDone(*app); }, 120000);
    settle();
    int items = 0;
    int downloaded = 0;
    for (GroupView *group : window->groupViews()) {
        for (Domain *domain : group->domains()) {
            for (Node *node : domain->nodes()) {
                ++items;
                downloaded += node->fileDownloaded() ? 1 : 0;
            }
        }
    }
    std::printf("group items downloaded: %d of %d\n", downloaded, items);

    const char *names[] = {"Sun", "Graphs", "Aurora", "Earth", "Alerts", "Moon"};
    const QList<int> views = alertsOnly ? QList<int>{MainWindow::BulletinViewIndex}
                                        : QList<int>{MainWindow::SunView, MainWindow::GraphsView, MainWindow::AuroraView,
                                                     MainWindow::EarthView, MainWindow::MoonViewIndex};
    for (int index : views) {
        const double before = threadCpuMilliseconds();
        window->setGroupView(index);
        window->repaint();
        settle();
        std::printf("first showing of %-7s %6.1f ms GUI thread CPU (goal <= 50 ms)\n", names[index],
                    threadCpuMilliseconds() - before);
    }
    if (alertsOnly)
        return 0;

    // The longest hold of the GUI thread while a 4096 x 4096 JPEG is selected.
    GroupView *sun = app->groupView(MainWindow::SunView);
    window->setGroupView(MainWindow::SunView);
    settle();
    Node *large = sun->domains().value(0)->nodes().value(1);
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
    waitFor([&] { return clock.elapsed() > 200; }, 1000);
    longestGap = 0;
    lastTick = clock.elapsed();
    sun->selectItem(large);
    waitFor([sun] { return pictureSettled(sun); }, 10000);
    settle();
    pulse.stop();
    std::printf("selecting %s (4096 x 4096 JPEG): longest GUI thread block %lld ms (goal <= 16 ms)\n",
                qPrintable(large->fileName()), static_cast<long long>(longestGap));

    for (int index : {MainWindow::SunView, MainWindow::GraphsView, MainWindow::AuroraView, MainWindow::EarthView}) {
        window->setGroupView(index);
        showEveryItem(app->groupView(index));
    }
    window->setGroupView(MainWindow::BulletinViewIndex);
    settle();
    const long residentShown = residentKilobytes();
    std::printf("resident: %.1f MiB at start-up, %.1f MiB with every item of every view shown (goal <= 80 MiB)\n",
                residentAtStart / 1024.0, residentShown / 1024.0);

    // Update cycles: every item fetched again, as the schedule would over time.
    QList<long> samples{residentKilobytes()};
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        app->updateAllNodes();
        waitFor([&] { return downloadsDone(*app); }, 120000);
        settle();
        samples.append(residentKilobytes());
    }
    const long highest = *std::max_element(samples.cbegin(), samples.cend());
    std::printf("resident over %d update cycles: %.1f MiB before them, %.1f MiB after the first, %.1f MiB after the "
                "last, %.1f MiB at the most (goal: flat, <= 80 MiB)\n",
                cycles, samples.first() / 1024.0, samples.value(1, samples.first()) / 1024.0, samples.last() / 1024.0,
                highest / 1024.0);
    // The log keeps every entry until the user clears it: a success line per
    // item and cycle is the one growth left.
    std::printf("activity log: %lld entries after the cycles\n",
                static_cast<long long>(app->activityLog()->plainText().count(QLatin1Char('\n')) + 1));
    std::printf("resident samples (KiB):");
    for (long sample : samples)
        std::printf(" %ld", sample);
    std::printf("\n");
    app->applicationWillTerminate();
    return 0;
}
