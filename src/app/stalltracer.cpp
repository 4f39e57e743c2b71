// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stalltracer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLibrary>
#include <QTextStream>

#include <ctime>
#include <vector>

namespace {

qint64 nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class Tracer : public QObject
{
public:
    explicit Tracer(const QString &path) : _path(path), _origin(nanoseconds(CLOCK_MONOTONIC)) {}

    // The loop has stopped waiting: a stretch begins.
    void awake()
    {
        if (_busySince >= 0)
            return;
        _busySince = nanoseconds(CLOCK_MONOTONIC) - _origin;
        _cpuSince = nanoseconds(CLOCK_THREAD_CPUTIME_ID);
    }

    // The loop is about to wait: the stretch ends.
    void aboutToBlock()
    {
        const qint64 now = nanoseconds(CLOCK_MONOTONIC) - _origin;
        if (_firstWait < 0)
            _firstWait = now;
        if (_busySince < 0)
            return;
        _stretches.push_back({_busySince, now - _busySince, nanoseconds(CLOCK_THREAD_CPUTIME_ID) - _cpuSince});
        _busySince = -1;
    }

    void write() const
    {
        QFile file(_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        QTextStream out(&file);
        out << "firstWait " << _firstWait << '\n'
            << "firstFrame " << _firstFrame << '\n'
            << "origin " << _origin << '\n';
        for (const Stretch &stretch : _stretches)
            out << stretch.began << ' ' << stretch.wall << ' ' << stretch.cpu << '\n';
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && _firstFrame < 0) {
            _firstFrame = nanoseconds(CLOCK_MONOTONIC) - _origin;
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Stretch
    {
        qint64 began;
        qint64 wall;
        qint64 cpu;
    };

    QString _path;
    qint64 _origin;
    qint64 _busySince = 0;
    qint64 _cpuSince = 0;
    qint64 _firstWait = -1;
    qint64 _firstFrame = -1;
    std::vector<Stretch> _stretches;
};

Tracer *tracer = nullptr;

// GLib's poll function, as its headers declare it (they are not needed
// otherwise: GLib is resolved from the process, where Qt loaded it).
using PollFunction = int (*)(void *fds, unsigned count, int timeout);
PollFunction originalPoll = nullptr;
void *tracedContext = nullptr;
void (*setPollOf)(void *, PollFunction) = nullptr;

// A poll that may wait (any time-out but none) is where the loop rests.
int tracedPoll(void *fds, unsigned count, int timeout)
{
    if (timeout != 0)
        tracer->aboutToBlock();
    const int result = originalPoll(fds, count, timeout);
    if (timeout != 0)
        tracer->awake();
    return result;
}

// With GLib's dispatcher, which Qt uses where GLib is present, aboutToBlock
// comes before a whole iteration (its wait and the dispatching after it) and
// awake after it, so that the signals bracket nothing: the wait is found at
// the poll itself instead.
bool traceGlibPoll()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib"))
        return false;
    QLibrary glib(QStringLiteral("glib-2.0"), 0);
    const auto defaultContext = reinterpret_cast<void *(*)()>(glib.resolve("g_main_context_default"));
    const auto pollOf = reinterpret_cast<PollFunction (*)(void *)>(glib.resolve("g_main_context_get_poll_func"));
    const auto setPoll = reinterpret_cast<void (*)(void *, PollFunction)>(glib.resolve("g_main_context_set_poll_func"));
    if (!defaultContext || !pollOf || !setPoll)
        return false;
    void *context = defaultContext();
    originalPoll = pollOf(context);
    if (!originalPoll)
        return false;
    setPoll(context, tracedPoll);
    tracedContext = context;
    setPollOf = setPoll;
    return true;
}

// The poll as it was, once the tracer goes with the application.
void untraceGlibPoll()
{
    if (tracedContext)
        setPollOf(tracedContext, originalPoll);
    tracedContext = nullptr;
}

} // namespace

namespace StallTracer {

void installFromEnvironment()
{
    const QString path = qEnvironmentVariable("CORVALET_STALL_TRACE");
    if (path.isEmpty() || tracer)
        return;
    QCoreApplication *application = QCoreApplication::instance();
    tracer = new Tracer(path);
    tracer->setParent(application);
    application->installEventFilter(tracer);
    QObject::connect(application, &QCoreApplication::aboutToQuit, tracer, [] { tracer->write(); });
    QObject::connect(tracer, &QObject::destroyed, [] {
        untraceGlibPoll();
        tracer = nullptr;
    });
    if (traceGlibPoll())
        return;
    // Qt's own dispatcher signals awake before it sends the posted events
    // and aboutToBlock before it polls; the timers and sockets it serves
    // after the poll fall outside, so that this undercounts.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, tracer, [] { tracer->awake(); });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, tracer, [] { tracer->aboutToBlock(); });
}

} // namespace StallTracer
