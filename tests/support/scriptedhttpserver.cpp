// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedhttpserver.h"

#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace {
// The path of a request target without its query.
QString barePath(const QByteArray &target)
{
    // "/a?x=1" gives "/a", and "/a" comes back unchanged. Routes and counts use this form, while
    // the recorded request keeps the whole target.
    const qsizetype query = target.indexOf('?');
    return QString::fromUtf8(query < 0 ? target : target.first(query));
}
} // namespace

// The state of one client, owned through `_connections` and deleted in dropConnection() or the
// server's destructor. Timers and signal handlers hold the socket and look this up again, because
// it may be gone by the time they run.
struct ScriptedHttpServer::Connection
{
    QTcpSocket *socket = nullptr;
    QByteArray incoming;
    QList<Step> steps;
    qsizetype next = 0;
    // Set at the first full request and not cleared afterwards, so a connection plays one script
    // and answers one request.
    bool playing = false;
    // Tells the bytesWritten handler to keep refilling the socket.
    bool streaming = false;
    QByteArray streamPiece;
};

// --- Script -----------------------------------------------------------------

ScriptedHttpServer::Script &ScriptedHttpServer::Script::head(int status,
                                                             const QList<QPair<QByteArray, QByteArray>> &headers,
                                                             const QByteArray &reason)
{
    // A null `reason` takes the phrase for the status; an empty one that is not null is sent as it
    // is, leaving the reason blank.
    QByteArray text =
        "HTTP/1.1 " + QByteArray::number(status) + ' ' + (reason.isNull() ? reasonPhrase(status) : reason) + "\r\n";
    for (const auto &[name, value] : headers)
        text += name + ": " + value + "\r\n";
    text += "\r\n";
    return send(text);
}

ScriptedHttpServer::Script &ScriptedHttpServer::Script::send(const QByteArray &bytes)
{
    _steps.append({Step::Send, bytes, 0});
    return *this;
}

ScriptedHttpServer::Script &ScriptedHttpServer::Script::pause(int milliseconds)
{
    _steps.append({Step::Pause, {}, milliseconds});
    return *this;
}

ScriptedHttpServer::Script &ScriptedHttpServer::Script::close()
{
    _steps.append({Step::Close, {}, 0});
    return *this;
}

ScriptedHttpServer::Script &ScriptedHttpServer::Script::reset()
{
    _steps.append({Step::Reset, {}, 0});
    return *this;
}

ScriptedHttpServer::Script &ScriptedHttpServer::Script::stall()
{
    _steps.append({Step::Stall, {}, 0});
    return *this;
}

ScriptedHttpServer::Script &ScriptedHttpServer::Script::stream(const QByteArray &piece)
{
    _steps.append({Step::Stream, piece, 0});
    return *this;
}

ScriptedHttpServer::Script ScriptedHttpServer::Script::ok(const QByteArray &body, const QByteArray &contentType)
{
    Script script;
    script.head(
        200,
        {{"Content-Type", contentType}, {"Content-Length", QByteArray::number(body.size())}, {"Connection", "close"}});
    if (!body.isEmpty())
        script.send(body);
    return script.close();
}

ScriptedHttpServer::Script ScriptedHttpServer::Script::status(int code, const QByteArray &body)
{
    Script script;
    script.head(
        code,
        {{"Content-Type", "text/html"}, {"Content-Length", QByteArray::number(body.size())}, {"Connection", "close"}});
    if (!body.isEmpty())
        script.send(body);
    return script.close();
}

ScriptedHttpServer::Script ScriptedHttpServer::Script::redirect(int code, const QByteArray &location)
{
    Script script;
    script.head(code, {{"Location", location}, {"Content-Length", "0"}, {"Connection", "close"}});
    return script.close();
}

ScriptedHttpServer::Script ScriptedHttpServer::Script::chunked(const QList<QByteArray> &chunks)
{
    Script script;
    script.head(200, {{"Transfer-Encoding", "chunked"}, {"Connection", "close"}});
    // Sizes are in hexadecimal, so a chunk of 26 bytes starts with "1a". Chunks must not be empty:
    // a size of 0 tells the client that the body has ended.
    for (const QByteArray &chunk : chunks)
        script.send(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
    script.send("0\r\n\r\n");
    return script.close();
}

// --- Server -----------------------------------------------------------------

ScriptedHttpServer::ScriptedHttpServer(QObject *parent) : QObject(parent)
{
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    // A copy of the keys, since the loop takes entries out of the map.
    const auto sockets = _connections.keys();
    for (QTcpSocket *socket : sockets) {
        // Disconnected first, or abort() would emit disconnected and have dropConnection() free
        // the same connection and socket.
        socket->disconnect(this);
        socket->abort();
        delete _connections.take(socket);
        delete socket;
    }
}

bool ScriptedHttpServer::listen()
{
    _server = std::make_unique<QTcpServer>();
    _tls = false;
    connect(_server.get(), &QTcpServer::newConnection, this, &ScriptedHttpServer::onNewConnection);
    // Port 0 lets the system choose a free one, so port() and url() are useful once this has
    // succeeded.
    return _server->listen(QHostAddress::LocalHost, 0);
}

bool ScriptedHttpServer::listenTls(const QSslCertificate &certificate, const QSslKey &key)
{
    // Held as a QSslServer until it is configured, because QTcpServer has no
    // setSslConfiguration().
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    server->setSslConfiguration(configuration);
    // Connections become pending once their handshake is done.
    connect(server.get(), &QTcpServer::pendingConnectionAvailable, this, &ScriptedHttpServer::onNewConnection);
    _server = std::move(server);
    _tls = true;
    return _server->listen(QHostAddress::LocalHost, 0);
}

quint16 ScriptedHttpServer::port() const
{
    return _server ? _server->serverPort() : 0;
}

QUrl ScriptedHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(_tls ? "https" : "http").arg(port()).arg(path));
}

void ScriptedHttpServer::route(const QString &path, const Script &script)
{
    // Replaces an earlier script for the same path. A request copies its script when it arrives,
    // so answers already playing go on unchanged. The path must have no query, or no request will
    // match it.
    _routes.insert(path, script);
}

int ScriptedHttpServer::requestCount(const QString &path) const
{
    int count = 0;
    for (const Request &request : _requests) {
        if (barePath(request.path) == path)
            ++count;
    }
    return count;
}

QByteArray ScriptedHttpServer::reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

void ScriptedHttpServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so take them until there are none.
    while (QTcpSocket *socket = _server->nextPendingConnection()) {
        // The socket starts as a child of the listening server. Without a parent its deletion is
        // left to this class alone.
        socket->setParent(nullptr);
        auto *connection = new Connection;
        connection->socket = socket;
        _connections.insert(socket, connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { dropConnection(socket); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
            if (Connection *c = _connections.value(socket); c && c->streaming)
                pumpStream(c);
        });
        // Bytes that came before readyRead was connected would not be signalled again, and the
        // request would wait for more.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void ScriptedHttpServer::onReadyRead(QTcpSocket *socket)
{
    Connection *connection = _connections.value(socket);
    if (!connection)
        return;
    // The head may arrive in several pieces, so they are gathered until the blank line shows up.
    // What comes in during an answer is stored without being parsed.
    connection->incoming += socket->readAll();
    if (connection->playing)
        return;
    const qsizetype end = connection->incoming.indexOf("\r\n\r\n");
    if (end < 0)
        return;

    const QByteArray head = connection->incoming.left(end);
    // Drops the head and its four-byte terminator; a request body stays in `incoming`, unread.
    connection->incoming.remove(0, end + 4);
    // Splitting at '\n' leaves a '\r' on the lines, which the trimmed() calls remove.
    const QList<QByteArray> lines = head.split('\n');
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The first colon divides the line, so "Host: a:80" is stored as "host" with "a:80". A
        // line with no colon, or with no name before it, is skipped.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // Recorded before the answer starts, so a request counts even when its script stalls or
    // resets.
    _requests.append(request);

    const QString path = barePath(request.path);
    const Script script = _routes.value(path, Script::status(404, "<html>Not Found</html>"));
    connection->steps = script.steps();
    connection->next = 0;
    connection->playing = true;
    // This may delete `connection`, so nothing may use it afterwards.
    runNextStep(connection);
}

void ScriptedHttpServer::runNextStep(Connection *connection)
{
    QTcpSocket *socket = connection->socket;
    // Plays steps until one hands control back. After head, pause(50), send and close, the first
    // call sends the head and returns, and the timer's call sends the rest and closes.
    while (connection->next < connection->steps.size()) {
        // Copied and stepped past before it runs: the flush below can delete the connection along
        // with its list, and a pause must resume at the step after it.
        const Step step = connection->steps.at(connection->next++);
        switch (step.kind) {
        case Step::Send:
            socket->write(step.data);
            // Pushes the bytes out now; otherwise they could sit in Qt's buffer through a pause,
            // or be discarded by a reset.
            socket->flush();
            // A client that has gone (one that refused the head, say) is
            // dropped from within the flush.
            if (!_connections.contains(socket))
                return;
            break;
        case Step::Pause:
            QTimer::singleShot(step.milliseconds, this, [this, socket] {
                if (Connection *c = _connections.value(socket))
                    runNextStep(c);
            });
            return;
        // Bytes still buffered are written before the socket closes, and its disconnected signal
        // then drops the connection.
        case Step::Close: socket->disconnectFromHost(); return;
        case Step::Reset: {
            // SO_LINGER with a zero time makes close() send RST instead of FIN.
            struct linger hard = {1, 0};
            ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            socket->abort();
            // abort() may already have dropped the connection through the disconnected signal, in
            // which case this call finds nothing and returns.
            dropConnection(socket);
            return;
        }
        // The connection stays open and silent until the client leaves or the server is destroyed.
        case Step::Stall: return;
        case Step::Stream:
            connection->streaming = true;
            // An empty piece must be replaced, because writing it would add nothing to the buffer
            // and the loop in pumpStream() would not end.
            connection->streamPiece = step.data.isEmpty() ? QByteArray(64 * 1024, 'x') : step.data;
            pumpStream(connection);
            return;
        }
    }
    // A script that runs out of steps closes the connection, as if it ended with close().
    socket->disconnectFromHost();
}

void ScriptedHttpServer::pumpStream(Connection *connection)
{
    QTcpSocket *socket = connection->socket;
    // Tops the buffer up to 256 KiB, four default pieces from empty, and stops there so that a
    // slow client does not make memory grow. The bytesWritten handler calls again as it drains.
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * 64 * 1024)
        socket->write(connection->streamPiece);
}

void ScriptedHttpServer::dropConnection(QTcpSocket *socket)
{
    // Taken out of the map first, so that a second call for the same socket does nothing.
    Connection *connection = _connections.take(socket);
    if (!connection)
        return;
    socket->disconnect(this);
    // Deleted later because this can run inside one of the socket's own signals, or under a
    // flush() that has yet to return.
    socket->deleteLater();
    delete connection;
}
