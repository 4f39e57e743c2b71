// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/drawnpictures.h"

#include "feeds/conditionsummary.h"
#include "nodes/definitionreader.h"
#include "platform/atomicfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>

namespace DrawnItems {

namespace {

// Draws the aurora map and the view lines of a night, and writes them as PNG files off the
// caller's thread. DrawnPictures numbers each request and hands it to a worker living on its own
// thread; the worker draws job by job through drawPicture and reports back with done. At most one
// request is drawn and one waits, a newer one replacing the waiting one. The request state is
// touched only on the DrawnPictures side, and the two sides exchange copies through queued calls,
// so no lock is needed.
constexpr int kEveningHour = 18;
constexpr int kMorningHour = 6;
constexpr qint64 kKpBinSeconds = 3 * 3600;

QString hemisphereWord(Feeds::Hemisphere hemisphere)
{
    return hemisphere == Feeds::Hemisphere::North ? QCoreApplication::translate("DrawnItems", "north")
                                                  : QCoreApplication::translate("DrawnItems", "south");
}

// The evening the item is about: today's for tonight (yesterday's before
// morning), the next one for tomorrow.
QDate eveningOf(const QString &kind, const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    // At 02:00 on the 10th, tonight is still the evening of the 9th and tomorrow that of the 10th;
    // from 06:00 on, tonight is the evening of the 10th.
    QDate evening = local.time().hour() < kMorningHour ? local.date().addDays(-1) : local.date();
    if (kind == QLatin1String(kDrawnViewLineTomorrow))
        evening = evening.addDays(1);
    return evening;
}

QImage drawMap(const Job &job, const Data &data, const Feeds::Coastlines &coastlines)
{
    Feeds::AuroraMapInput input;
    input.hemisphere = job.hemisphere.value_or(data.userHemisphere);
    input.coastlines = coastlines;
    input.size = data.size;
    input.dark = data.dark;
    input.title = job.title;
    if (data.place) {
        input.place = data.place->point;
        input.placeName = data.place->title();
    }
    if (data.grid) {
        input.grid = data.grid;
        // The shading follows the time the grid is forecast for, so that night side and oval
        // belong to the same moment; the observation time is the fallback.
        input.nightAt = data.grid->forecastTime.isValid() ? data.grid->forecastTime : data.grid->observationTime;
        input.viewLines.append(Feeds::viewLineFromGrid(*data.grid, input.hemisphere));
        input.subtitle =
            QCoreApplication::translate("DrawnItems", "OVATION forecast for %1 (%2 UTC), night side shaded")
                .arg(input.nightAt.toLocalTime().toString(QStringLiteral("HH:mm")),
                     input.nightAt.toUTC().toString(QStringLiteral("HH:mm")));
    } else {
        input.subtitle = QCoreApplication::translate("DrawnItems", "No aurora grid read yet");
    }
    return Feeds::drawAuroraMap(input);
}

QImage drawViewLine(const Job &job, const Data &data, const Feeds::Coastlines &coastlines)
{
    Feeds::AuroraMapInput input;
    input.hemisphere = job.hemisphere.value_or(data.userHemisphere);
    input.coastlines = coastlines;
    input.size = data.size;
    input.dark = data.dark;
    input.title = QStringLiteral("%1, %2").arg(job.title, hemisphereWord(input.hemisphere));
    if (data.place) {
        input.place = data.place->point;
        input.placeName = data.place->title();
    }
    const QDate evening = eveningOf(job.kind, data.now);
    // Local midnight at the end of the evening's date, the middle of the 18:00 to 06:00 night that
    // the Kp is taken from.
    input.nightAt = QDateTime(evening.addDays(1), QTime(0, 0)).toUTC();
    // Without a Kp the map is still drawn, with no view line and a subtitle that says why.
    const std::optional<double> kp = data.kpForecast ? nightsHighestKp(*data.kpForecast, evening) : std::nullopt;
    if (kp) {
        input.viewLines.append(Feeds::viewLineFromKp(*kp, input.hemisphere));
        input.subtitle =
            QCoreApplication::translate("DrawnItems",
                                        "Estimate for the night of %1 from its highest Kp forecast, %2 (%3)")
                .arg(QLocale().toString(evening, QLocale::ShortFormat))
                .arg(*kp, 0, 'f', 2)
                .arg(Feeds::geomagneticLevel(*kp) > 0 ? QStringLiteral("G%1").arg(Feeds::geomagneticLevel(*kp))
                                                      : QCoreApplication::translate("DrawnItems", "below G1"));
    } else {
        input.subtitle = QCoreApplication::translate("DrawnItems", "The Kp forecast does not reach the night of %1")
                             .arg(QLocale().toString(evening, QLocale::ShortFormat));
    }
    return Feeds::drawAuroraMap(input);
}

} // namespace

std::optional<Feeds::Hemisphere> hemisphereOfDefinition(const QString &text)
{
    if (text.compare(QLatin1String("North"), Qt::CaseInsensitive) == 0)
        return Feeds::Hemisphere::North;
    if (text.compare(QLatin1String("South"), Qt::CaseInsensitive) == 0)
        return Feeds::Hemisphere::South;
    // Any other text, an empty one included, gives none; a job whose hemisphere is none is drawn
    // for the user's.
    return std::nullopt;
}

std::optional<double> nightsHighestKp(const QList<Feeds::KpForecastEntry> &forecast, const QDate &evening)
{
    const QDateTime from = QDateTime(evening, QTime(kEveningHour, 0));
    const QDateTime to = QDateTime(evening.addDays(1), QTime(kMorningHour, 0));
    std::optional<double> highest;
    for (const Feeds::KpForecastEntry &entry : forecast) {
        // Keeps each 3-hour bin that overlaps the night, even partly: one from 17:00 to 20:00
        // local counts, one ending at 18:00 or starting at 06:00 does not. A forecast covering
        // just part of the night still gives the highest of that part.
        if (entry.time.addSecs(kKpBinSeconds) <= from || entry.time >= to)
            continue;
        highest = std::max(highest.value_or(0.0), entry.kp);
    }
    return highest;
}

QImage drawPicture(const Job &job, const Data &data, const Feeds::Coastlines &coastlines)
{
    if (job.kind == QLatin1String(kDrawnAuroraMap))
        return drawMap(job, data, coastlines);
    if (job.kind == QLatin1String(kDrawnViewLineTonight) || job.kind == QLatin1String(kDrawnViewLineTomorrow))
        return drawViewLine(job, data, coastlines);
    return QImage();
}

} // namespace DrawnItems

DrawnPictures::DrawnPictures(const QString &coastlinesPath, QObject *parent)
    : QObject(parent), _worker(std::make_unique<DrawnPicturesWorker>(coastlinesPath))
{
    _thread.setObjectName(QStringLiteral("drawnPictures"));
    // The worker is created without a parent, as moveToThread requires. Its done signal is queued,
    // so onWorkerDone runs on this object's thread.
    _worker->moveToThread(&_thread);
    connect(_worker.get(), &DrawnPicturesWorker::done, this, &DrawnPictures::onWorkerDone, Qt::QueuedConnection);
    _thread.start();
}

DrawnPictures::~DrawnPictures()
{
    // quit lets a drawing under way finish, and wait blocks until it has. Members are destroyed
    // only after this body, so the worker is not deleted while its thread still uses it.
    _thread.quit();
    _thread.wait();
}

quint64 DrawnPictures::draw(const QList<DrawnItems::Job> &jobs, const DrawnItems::Data &data)
{
    const Request request{++_newest, jobs, data};
    // Overwrites a request already waiting, which is then never drawn or reported. The returned
    // number lets the caller match the drawn signal, which may never come for a replaced request.
    if (_busy)
        _waiting = request;
    else
        send(request);
    return request.number;
}

void DrawnPictures::send(const Request &request)
{
    _busy = true;
    DrawnPicturesWorker *worker = _worker.get();
    // The lambda holds its own copy of the request, because the caller's may be gone when it runs.
    // Passing the worker as context makes it run on the worker's thread.
    QMetaObject::invokeMethod(
        worker, [worker, request] { worker->draw(request.number, request.jobs, request.data); }, Qt::QueuedConnection);
}

void DrawnPictures::onWorkerDone(quint64 request, const QStringList &paths, qint64 milliseconds)
{
    _busy = false;
    if (_waiting) {
        // Copied out before the reset, since send takes a reference and `_waiting` no longer holds
        // the request by then.
        const Request next = *_waiting;
        _waiting.reset();
        send(next);
    }
    // If requests 2 and 3 arrive while 1 is drawn, 2 is dropped, 1 ends without a signal though
    // its files are written, and only 3 is announced. By then `_busy` is false, so a slot may call
    // draw again at once.
    if (request == _newest)
        Q_EMIT drawn(request, paths, milliseconds);
}

void DrawnPicturesWorker::draw(quint64 request, const QList<DrawnItems::Job> &jobs, const DrawnItems::Data &data)
{
    QElapsedTimer timer;
    timer.start();
    // Kept for later requests; the first one's reported time therefore includes the reading.
    if (!_coastlines)
        _coastlines = Feeds::readCoastlines(_coastlinesPath);
    QStringList written;
    for (const DrawnItems::Job &job : jobs) {
        const QImage image = DrawnItems::drawPicture(job, data, *_coastlines);
        if (image.isNull())
            continue;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The PNG is encoded in memory first, so a failed encoding leaves the file at the job's
        // path untouched.
        if (image.save(&buffer, "PNG") && writeFileAtomically(job.path, png))
            written.append(job.path);
    }
    // Sent even when nothing was written, because onWorkerDone needs it to clear `_busy` and start
    // the waiting request.
    Q_EMIT done(request, written, timer.elapsed());
}
