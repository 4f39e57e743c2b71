// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/lowspeedlimit.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <optional>

class NetworkAccess;
class QNetworkReply;
class QNetworkRequest;

// The final response of a request, as the client sees it.
struct HttpResponse
{
    QUrl url;
    int statusCode = 0;
    QString reasonPhrase;
    // The announced body length, -1 when the server announced none.
    qint64 expectedContentLength = -1;
    // The Content-Encoding header as sent, empty when there is none. The
    // request asks for none, but not every server listens; the pieces of the
    // body are passed on as they came, encoded.
    QByteArray contentEncoding;
};

// Why a connection failed.
struct HttpError
{
    QString localizedDescription;
    // The address that failed (after any redirects), without its password.
    QString failingURLString;
};

// One GET request over the network access it is handed.
//
// The request always goes to the network and is never cached, asks for the
// body unencoded (so that the announced length is the body's length), and
// follows redirects except to a less safe address (https to http) or a scheme
// other than http and https. The time-out is an inactivity time-out, and
// also the span of a low-speed limit: once the response has begun, the
// transfer fails when fewer than lowSpeedMinimumBytes() of the body arrive in
// any span of the time-out, unless it has ended by then. A body that has
// gone silent is left to the inactivity time-out.
//
// A head that Qt cannot parse (a field over 100 KiB, more than 100 fields)
// fails the connection: Qt would hand the response on without any of its
// fields. Qt reports nothing while it reads a head, so one that takes longer
// than the time-out to arrive fails as timed out.
//
// What happens is told through signals, always on the main thread and one at
// a time: responseReceived once, then dataReceived for each piece of the body,
// then either finished or failed. After cancel none is emitted. A receiver may
// cancel the connection from within any of them, but must not destroy it
// there: deleteLater it instead.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    // Starts loading as soon as the event loop runs, so that the signals can be
    // connected first; the connection is a child of `parent` and sends its
    // request through `network`, which must outlive it. Answers nullptr when
    // `url` is not a valid http or https address. `timeoutSeconds` of zero or
    // less means no time-out.
    static HttpConnection *start(NetworkAccess &network, const QUrl &url, double timeoutSeconds, QObject *parent);

    // The request a connection sends for `url`: never from or into a cache,
    // the body unencoded unless `acceptEncoding` asks for more, redirects
    // followed only to an address as safe.
    static QNetworkRequest request(const QUrl &url, const QByteArray &acceptEncoding = QByteArrayLiteral("identity"));

    // The Accept-Encoding of the request, "identity" unless set before the
    // request is sent (the node's definition may ask for "gzip").
    void setAcceptEncoding(const QByteArray &acceptEncoding) { _acceptEncoding = acceptEncoding; }

    // The address text as a URL, strictly parsed; answers whether it is a valid
    // http or https address with a host.
    static bool isValidHttpUrl(const QUrl &url);
    // An address as messages and logs show it: without a password the user
    // may have put in it.
    static QString displayString(const QUrl &url);
    // The redirect rule: only to http or https, and never from https to http.
    static bool isRedirectAllowed(const QUrl &from, const QUrl &to);

    // "Corvalet/<version>".
    static QByteArray userAgent();

    // The fewest bytes that must arrive in any span of the time-out (1024).
    static qint64 lowSpeedMinimumBytes();

    // While requests are held, connections that start wait to send theirs
    // until they are released: the application holds them until its window is
    // up, so that the first request (TLS backend, proxy settings) cannot delay
    // it. Not held unless asked.
    static void holdRequests();
    static void releaseRequests();

    ~HttpConnection() override;

    // Stops the request; no handler is called afterwards. Safe to call from
    // within a handler and more than once.
    void cancel();

    QUrl url() const { return _url; }

Q_SIGNALS:
    // The final response's head, after any redirects.
    void responseReceived(const HttpResponse &response);
    // The next piece of the body; the view is valid only during the emission.
    void dataReceived(QByteArrayView piece);
    // The body has ended.
    void finished();
    void failed(const HttpError &error);

private:
    HttpConnection(NetworkAccess &network, const QUrl &url, double timeoutSeconds, QObject *parent);
    // Sends the request from the event loop, unless requests are held.
    void scheduleBegin();

    void begin();
    void onRedirected(const QUrl &target);
    void onMetaDataChanged();
    void onReadyRead();
    void onFinished();
    void onInactivity();
    void restartInactivityTimer();
    void startLowSpeedLimit();
    void onLowSpeedCheck();
    void deliverResponse();
    // Whether the head came without a single field: what Qt leaves of a head
    // too long to parse.
    bool headLostItsFields() const;
    void readAvailable();
    void fail(const QString &description, const QUrl &failingUrl);
    // The address a failure is reported under.
    QUrl failingUrl() const;
    void detachReply();

    NetworkAccess &_network;
    QUrl _url;
    QUrl _currentUrl;
    QPointer<QNetworkReply> _reply;
    QByteArray _acceptEncoding = QByteArrayLiteral("identity");
    QTimer _inactivityTimer;
    QTimer _lowSpeedTimer;
    QElapsedTimer _clock;
    std::optional<LowSpeedLimit> _lowSpeedLimit;
    qint64 _bodyBytes = 0;
    qint64 _lastArrival = 0;
    int _timeoutMilliseconds = 0;
    bool _responseDelivered = false;
    bool _done = false;
    QByteArray _readChunk;
};
