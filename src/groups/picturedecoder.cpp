// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/picturedecoder.h"

void PictureDecodeWorker::decode(quint64 request, const QString &path, qreal decodeScale)
{
    Q_EMIT done(request, getScaledImageFromFileAtPath(path, decodeScale));
}

PictureDecoder::PictureDecoder(QObject *parent) : QObject(parent), _worker(std::make_unique<PictureDecodeWorker>())
{
    qRegisterMetaType<std::optional<ScaledImage>>();
    _thread.setObjectName(QStringLiteral("Picture decoder"));
    _worker->moveToThread(&_thread);
    connect(_worker.get(), &PictureDecodeWorker::done, this, &PictureDecoder::onWorkerDone, Qt::QueuedConnection);
}

PictureDecoder::~PictureDecoder()
{
    // A decode under way is finished first: the worker goes once its thread has.
    _thread.quit();
    _thread.wait();
}

quint64 PictureDecoder::decode(const QString &path, qreal decodeScale)
{
    const Request request{++_newest, path, decodeScale};
    if (_busy)
        _waiting = request;
    else
        send(request);
    return request.number;
}

void PictureDecoder::cancel()
{
    ++_newest;
    _waiting.reset();
}

void PictureDecoder::send(const Request &request)
{
    // Started with the first picture: a view never shown needs no thread,
    // and start-up makes one for each of the four.
    if (!_thread.isRunning())
        _thread.start();
    _busy = true;
    QMetaObject::invokeMethod(
        _worker.get(),
        [worker = _worker.get(), request] { worker->decode(request.number, request.path, request.decodeScale); },
        Qt::QueuedConnection);
}

void PictureDecoder::onWorkerDone(quint64 request, const std::optional<ScaledImage> &picture)
{
    _busy = false;
    if (_waiting) {
        send(*_waiting);
        _waiting.reset();
    }
    if (request == _newest)
        Q_EMIT decoded(request, picture);
}
