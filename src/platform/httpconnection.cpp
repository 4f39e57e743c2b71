// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/httpconnection.h"

#include "platform/appinfo.h"
#include "platform/networkaccess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <limits>
#include <vector>

namespace {

// Back-pressure from the network thread, and the size of each piece handed on.
constexpr qint64 kReadBufferSize = qint64(1) << 20;
constexpr qint64 kLowSpeedMinimumBytes = 1024;

bool requestsHeld = false;

// The connections that started while requests were held.
std::vector<QPointer<HttpConnection>> &heldConnections()
{
    static std::vector<QPointer<HttpConnection>> connections;
    return connections;
}

bool isHttpScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Errors that Qt raises for an HTTP status: the transfer itself worked and the
// response has been handed on; the client judges the status.
bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

// The statuses whose Location Qt follows by itself.
bool isFollowedRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

} // namespace

HttpConnection *HttpConnection::start(NetworkAccess &network, const QUrl &url, double timeoutSeconds, QObject *parent)
{
    if (!isValidHttpUrl(url))
        return nullptr;
    auto *connection = new HttpConnection(network, url, timeoutSeconds, parent);
    connection->scheduleBegin();
    return connection;
}

void HttpConnection::holdRequests()
{
    requestsHeld = true;
}

void HttpConnection::releaseRequests()
{
    requestsHeld = false;
    std::vector<QPointer<HttpConnection>> held;
    held.swap(heldConnections());
    for (const QPointer<HttpConnection> &connection : held) {
        if (connection)
            connection->scheduleBegin();
    }
}

void HttpConnection::scheduleBegin()
{
    if (requestsHeld) {
        heldConnections().emplace_back(this);
        return;
    }
    // The request goes out from the event loop, not from within the call that
    // started it: the first request of a run loads the TLS backend and asks for
    // the system's proxy settings, which must not hold up whoever starts it.
    // Nothing arrives before then in any case.
    QMetaObject::invokeMethod(this, &HttpConnection::begin, Qt::QueuedConnection);
}

bool HttpConnection::isValidHttpUrl(const QUrl &url)
{
    return url.isValid() && !url.isRelative() && isHttpScheme(url) && !url.host().isEmpty();
}

QString HttpConnection::displayString(const QUrl &url)
{
    return url.toString(QUrl::RemovePassword);
}

bool HttpConnection::isRedirectAllowed(const QUrl &from, const QUrl &to)
{
    if (!isValidHttpUrl(to))
        return false;
    const bool fromSecure = from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const bool toSecure = to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    return !fromSecure || toSecure;
}

QByteArray HttpConnection::userAgent()
{
    return (AppInfo::applicationName() + QLatin1Char('/') + AppInfo::applicationVersion()).toUtf8();
}

qint64 HttpConnection::lowSpeedMinimumBytes()
{
    return kLowSpeedMinimumBytes;
}

HttpConnection::HttpConnection(NetworkAccess &network, const QUrl &url, double timeoutSeconds, QObject *parent)
    : QObject(parent), _network(network), _url(url)
{
    if (timeoutSeconds > 0) {
        const double ms = timeoutSeconds * 1000.0;
        _timeoutMilliseconds =
            ms >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : qMax(1, static_cast<int>(ms));
    }
    _inactivityTimer.setSingleShot(true);
    connect(&_inactivityTimer, &QTimer::timeout, this, &HttpConnection::onInactivity);
    connect(&_lowSpeedTimer, &QTimer::timeout, this, &HttpConnection::onLowSpeedCheck);
}

HttpConnection::~HttpConnection()
{
    detachReply();
}

QNetworkRequest HttpConnection::request(const QUrl &url, const QByteArray &acceptEncoding)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Unencoded unless asked, so that the announced length is the length of
    // what we get. Set by hand, Qt leaves an encoded body to the receiver.
    request.setRawHeader("Accept-Encoding", acceptEncoding);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    // Qt follows redirects itself, never to a less safe address (https to
    // http) nor to another scheme; onRedirected checks each one again.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

void HttpConnection::begin()
{
    if (_done)
        return;
    _currentUrl = _url;
    _reply = _network.manager()->get(request(_url, _acceptEncoding));
    _reply->setReadBufferSize(kReadBufferSize);
    connect(_reply, &QNetworkReply::redirected, this, &HttpConnection::onRedirected);
    connect(_reply, &QNetworkReply::readyRead, this, &HttpConnection::onReadyRead);
    connect(_reply, &QNetworkReply::finished, this, &HttpConnection::onFinished);
    connect(_reply, &QNetworkReply::downloadProgress, this, &HttpConnection::restartInactivityTimer);
    connect(_reply, &QNetworkReply::metaDataChanged, this, &HttpConnection::onMetaDataChanged);
    restartInactivityTimer();
}

void HttpConnection::startLowSpeedLimit()
{
    if (_timeoutMilliseconds <= 0)
        return;
    _clock.start();
    _bodyBytes = 0;
    _lastArrival = 0;
    _lowSpeedLimit.emplace(_timeoutMilliseconds, kLowSpeedMinimumBytes);
    _lowSpeedLimit->start(0);
    _lowSpeedTimer.start(int(_lowSpeedLimit->checkInterval()));
}

void HttpConnection::onLowSpeedCheck()
{
    if (_done || !_lowSpeedLimit || !_lowSpeedLimit->tooSlow(_clock.elapsed()))
        return;
    // A connection that has gone silent is the inactivity time-out's to end,
    // with its own message.
    if (_clock.elapsed() - _lastArrival > _timeoutMilliseconds / 2)
        return;
    fail(QStringLiteral("The transfer was too slow (fewer than %1 bytes in %2 seconds).")
             .arg(kLowSpeedMinimumBytes)
             .arg(double(_timeoutMilliseconds) / 1000.0),
         _currentUrl);
}

void HttpConnection::cancel()
{
    _done = true;
    _inactivityTimer.stop();
    _lowSpeedTimer.stop();
    detachReply();
}

void HttpConnection::detachReply()
{
    _lowSpeedTimer.stop();
    if (!_reply)
        return;
    QNetworkReply *reply = _reply;
    _reply = nullptr;
    // Disconnect before aborting: an aborted reply still emits finished.
    disconnect(reply, nullptr, this, nullptr);
    // Qt reports an error status itself once the body is in; aborting first
    // would make it report a second error. Deleting the reply stops it.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool errorStatus = status >= 300 && reply->error() == QNetworkReply::NoError;
    if (reply->isRunning() && reply->error() == QNetworkReply::NoError && !errorStatus)
        reply->abort();
    reply->deleteLater();
}

void HttpConnection::restartInactivityTimer()
{
    if (_timeoutMilliseconds > 0 && !_done)
        _inactivityTimer.start(_timeoutMilliseconds);
}

void HttpConnection::onInactivity()
{
    if (_done)
        return;
    fail(QStringLiteral("The request timed out."), _currentUrl);
}

void HttpConnection::onRedirected(const QUrl &target)
{
    if (_done || !_reply)
        return;
    restartInactivityTimer();
    const QUrl from = _currentUrl;
    const QUrl to = from.resolved(target);
    if (!isRedirectAllowed(from, to)) {
        fail(QStringLiteral("Redirect to a less safe address refused:"), to);
        return;
    }
    _currentUrl = to;
}

void HttpConnection::onMetaDataChanged()
{
    if (_done || !_reply)
        return;
    restartInactivityTimer();
    // The head of a redirect that Qt goes on to follow is not the response;
    // the next head (or the failure to follow) is.
    if (isFollowedRedirect(_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()) &&
        _reply->hasRawHeader("Location"))
        return;
    // The response is reported as soon as its head is in, not with its body.
    deliverResponse();
}

void HttpConnection::deliverResponse()
{
    if (_responseDelivered || !_reply)
        return;
    _responseDelivered = true;
    if (headLostItsFields()) {
        fail(QStringLiteral("The server's answer had a header too long to read."), _currentUrl);
        return;
    }

    HttpResponse response;
    response.url = _reply->url();
    response.statusCode = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.reasonPhrase = _reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
    bool ok = false;
    const qint64 announced = length.toLongLong(&ok);
    response.expectedContentLength = length.isValid() && ok && announced >= 0 ? announced : -1;
    response.contentEncoding = _reply->rawHeader("Content-Encoding");
    // The body's pace is judged from its head on; until then the inactivity
    // time-out waits for it.
    startLowSpeedLimit();

    Q_EMIT responseReceived(response);
}

bool HttpConnection::headLostItsFields() const
{
    // Qt reads a head of any length, then parses it with limits of its own (a
    // field of 100 KiB, 100 fields); a head past them loses all its fields with
    // no error, and the body would follow without its length or framing. Any
    // server sends some field (a length, a date, a type), so a head with none
    // is one of those.
    return _reply->rawHeaderPairs().isEmpty();
}

void HttpConnection::readAvailable()
{
    QPointer<HttpConnection> self(this);
    while (!_done && _reply && _reply->bytesAvailable() > 0) {
        if (_readChunk.size() != kReadBufferSize)
            _readChunk.resize(kReadBufferSize);
        const qint64 read = _reply->read(_readChunk.data(), _readChunk.size());
        if (read <= 0)
            break;
        _bodyBytes += read;
        if (_lowSpeedLimit) {
            _lastArrival = _clock.elapsed();
            _lowSpeedLimit->record(_lastArrival, _bodyBytes);
        }
        Q_EMIT dataReceived(QByteArrayView(_readChunk.constData(), read));
        if (!self)
            return;
    }
}

void HttpConnection::onReadyRead()
{
    if (_done || !_reply)
        return;
    restartInactivityTimer();
    QPointer<HttpConnection> self(this);
    deliverResponse();
    if (!self || _done)
        return;
    readAvailable();
}

void HttpConnection::onFinished()
{
    if (_done || !_reply)
        return;
    _inactivityTimer.stop();
    _lowSpeedTimer.stop();
    QPointer<HttpConnection> self(this);

    const QNetworkReply::NetworkError error = _reply->error();
    const bool gotResponse = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // A server that closes the connection after its response has begun has
    // ended the body: the client's length check judges what arrived, as it
    // does for any other body.
    const bool bodyEnded = gotResponse && error == QNetworkReply::RemoteHostClosedError;
    if (error == QNetworkReply::NoError || bodyEnded || (gotResponse && isHttpStatusError(error))) {
        deliverResponse();
        if (!self || _done)
            return;
        readAvailable();
        if (!self || _done)
            return;
        _done = true;
        detachReply();
        Q_EMIT finished();
        return;
    }
    fail(_reply->errorString(), failingUrl());
}

QUrl HttpConnection::failingUrl() const
{
    const QUrl asked = _reply->url().isEmpty() ? _currentUrl : _reply->url();
    // A redirect that Qt would not follow fails on its own address: the
    // place it pointed to is what the user needs to see.
    const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isFollowedRedirect(status) && _reply->hasRawHeader("Location"))
        return asked.resolved(QUrl::fromEncoded(_reply->rawHeader("Location")));
    return asked;
}

void HttpConnection::fail(const QString &description, const QUrl &failingUrl)
{
    _done = true;
    _inactivityTimer.stop();
    _lowSpeedTimer.stop();
    detachReply();
    Q_EMIT failed(HttpError{description, displayString(failingUrl)});
}
