// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program bench/notifications runs: how long the notifications' state
// takes to load and save with 200,000 remembered NOAA messages, all within
// the 48 hours that are kept, as a state grown by a flood of messages would
// hold them. Loading reads both forms of the file: the messages as pairs
// (what is written now) and as one object keyed by message (earlier versions).
//
// usage: bench_notifications [MESSAGES] [RUNS]

#include "notifications/eventengine.h"
#include "notifications/statefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using namespace Notifications;

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

// The median CPU time of `runs` calls.
double medianMilliseconds(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double start = cpuMilliseconds();
        work();
        times.push_back(cpuMilliseconds() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

EngineState crowdedState(int messages, const QDateTime &now)
{
    EngineState state;
    state.seenMessages.reserve(messages);
    for (int i = 0; i < messages; ++i) {
        state.seenMessages.insert(
            QStringLiteral("noaa:ALTK%1/%2/%3").arg(i % 10).arg(i).arg(isoText(now.addSecs(-(i % (47 * 3600))))),
            now.addSecs(-(i % (47 * 3600))));
    }
    return state;
}

// The same state in the form of earlier versions: the messages as an object.
QByteArray objectForm(const EngineState &state)
{
    QVariantHash messages;
    for (auto it = state.seenMessages.cbegin(); it != state.seenMessages.cend(); ++it)
        messages.insert(it.key(), isoText(it.value()));
    QJsonObject root;
    root.insert(QStringLiteral("messages"), QJsonObject::fromVariantHash(messages));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int messages = argc > 1 ? std::max(1, atoi(argv[1])) : 200000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const QDateTime now = QDateTime::fromString(QStringLiteral("2027-01-04T12:00:00Z"), Qt::ISODate);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notifications.json"));
    const QString oldPath = folder.filePath(QStringLiteral("old.json"));

    EventEngine engine;
    engine.restore(crowdedState(messages, now));
    const double save = medianMilliseconds(runs, [&] { engine.save(path); });
    QFile old(oldPath);
    if (!old.open(QIODevice::WriteOnly) || old.write(objectForm(engine.state())) < 0)
        return 1;
    old.close();
    std::size_t kept = 0;
    const double load = medianMilliseconds(runs, [&] {
        EventEngine loaded;
        loaded.load(path, now);
        kept = std::size_t(loaded.state().seenMessages.size());
    });
    const double loadOld = medianMilliseconds(runs, [&] {
        EventEngine loaded;
        loaded.load(oldPath, now);
    });
    // An update that changes nothing serialises nothing.
    const double idleUpdate = medianMilliseconds(runs, [&] {
        engine.update(Feeds::Conditions(), now);
        if (engine.hasUnsavedChanges())
            engine.save(path);
    });
    std::printf("notifications' state, %d messages (%zu kept), median CPU of %d runs:\n", messages, kept, runs);
    std::printf("  save                     %8.1f ms  (%lld bytes)\n", save, QFileInfo(path).size());
    std::printf("  load                     %8.1f ms\n", load);
    std::printf("  load, earlier object form %7.1f ms\n", loadOld);
    std::printf("  update changing nothing  %8.1f ms\n", idleUpdate);
    return 0;
}
