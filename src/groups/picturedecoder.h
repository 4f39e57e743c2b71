// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "groups/imagescaling.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <optional>

class PictureDecodeWorker;

// Decodes downloaded pictures on a thread of its own, so that a large or
// costly file never holds up the window. One picture is decoded at a time;
// the newest request wins: a request made while another is being decoded
// waits, replacing any that was already waiting, and only the result of the
// newest request is reported.
//
// The thread shares nothing with the caller: it gets a path and a scale,
// and hands back the decoded picture by queued signal.
class PictureDecoder : public QObject
{
    Q_OBJECT

public:
    explicit PictureDecoder(QObject *parent = nullptr);
    ~PictureDecoder() override;

    // Asks for the picture at `path`, decoded as getScaledImageFromFileAtPath
    // does with `decodeScale`; answers the request's number (never 0).
    quint64 decode(const QString &path, qreal decodeScale);
    // Drops every request made so far: no result of them is reported.
    void cancel();
    // Whether a picture is being decoded (a dropped one included).
    bool isBusy() const { return _busy; }

Q_SIGNALS:
    // The result of the newest request: the picture, or none when the file
    // is not a picture the views show.
    void decoded(quint64 request, const std::optional<ScaledImage> &picture);

private:
    struct Request
    {
        quint64 number;
        QString path;
        qreal decodeScale;
    };
    void send(const Request &request);
    void onWorkerDone(quint64 request, const std::optional<ScaledImage> &picture);

    QThread _thread;
    std::unique_ptr<PictureDecodeWorker> _worker;
    quint64 _newest = 0;
    bool _busy = false;
    std::optional<Request> _waiting;
};

// The decoding end, living on the decoder's thread.
class PictureDecodeWorker : public QObject
{
    Q_OBJECT

public:
    void decode(quint64 request, const QString &path, qreal decodeScale);

Q_SIGNALS:
    void done(quint64 request, const std::optional<ScaledImage> &picture);
};
