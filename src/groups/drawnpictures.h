// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/auroramap.h"
#include "feeds/conditions.h"
#include "sky/place.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <optional>

class DrawnPicturesWorker;

// The pictures of drawn items (the aurora maps and the view lines), made
// from the data the feeds have read.
namespace DrawnItems {

// One picture to draw.
struct Job
{
    // "auroraMap", "viewLineTonight" or "viewLineTomorrow".
    QString kind;
    // The definition's "Hemisphere" ("North", "South"); absent: the user's.
    std::optional<Feeds::Hemisphere> hemisphere;
    QString title;
    // Where the PNG goes.
    QString path;
};

// What every picture is drawn from, copied for the worker.
struct Data
{
    std::optional<Feeds::AuroraGrid> grid;
    std::optional<QList<Feeds::KpForecastEntry>> kpForecast;
    std::optional<Place> place;
    // The hemisphere of the place, else of the "southernHemisphere" setting.
    Feeds::Hemisphere userHemisphere = Feeds::Hemisphere::North;
    QDateTime now;
    bool dark = false;
    int size = 1000;
};

// The definition's "Hemisphere", none when absent or not understood.
std::optional<Feeds::Hemisphere> hemisphereOfDefinition(const QString &text);

// The highest Kp forecast for the local night starting on `evening`'s date
// (18:00 to 06:00 local), none when the forecast does not reach it.
std::optional<double> nightsHighestKp(const QList<Feeds::KpForecastEntry> &forecast, const QDate &evening);

// The picture of one job; a null image for a kind not known.
QImage drawPicture(const Job &job, const Data &data, const Feeds::Coastlines &coastlines);

} // namespace DrawnItems

// Draws the pictures on a thread of its own and writes them as PNG files.
// One set is drawn at a time; the newest request wins, as in PictureDecoder.
class DrawnPictures : public QObject
{
    Q_OBJECT

public:
    // `coastlinesPath`: the coastlines file, read once on the worker.
    explicit DrawnPictures(const QString &coastlinesPath, QObject *parent = nullptr);
    ~DrawnPictures() override;

    quint64 draw(const QList<DrawnItems::Job> &jobs, const DrawnItems::Data &data);
    bool isBusy() const { return _busy; }

Q_SIGNALS:
    // The files written of the newest request (those that could not be
    // written are left out), and how long the drawing took.
    void drawn(quint64 request, const QStringList &paths, qint64 milliseconds);

private:
    struct Request
    {
        quint64 number;
        QList<DrawnItems::Job> jobs;
        DrawnItems::Data data;
    };
    void send(const Request &request);
    void onWorkerDone(quint64 request, const QStringList &paths, qint64 milliseconds);

    QThread _thread;
    std::unique_ptr<DrawnPicturesWorker> _worker;
    quint64 _newest = 0;
    bool _busy = false;
    std::optional<Request> _waiting;
};

class DrawnPicturesWorker : public QObject
{
    Q_OBJECT

public:
    explicit DrawnPicturesWorker(const QString &coastlinesPath) : _coastlinesPath(coastlinesPath) {}
    void draw(quint64 request, const QList<DrawnItems::Job> &jobs, const DrawnItems::Data &data);

Q_SIGNALS:
    void done(quint64 request, const QStringList &paths, qint64 milliseconds);

private:
    QString _coastlinesPath;
    std::optional<Feeds::Coastlines> _coastlines;
};
