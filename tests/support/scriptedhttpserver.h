// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <memory>

class QSslCertificate;
class QSslKey;
class QTcpSocket;

// An HTTP server on 127.0.0.1 that answers each path with a script of exact
// steps: bytes to send, pauses, a clean close, a reset, a stall or an endless
// stream. Runs on the thread that made it (the test's main thread); Qt's HTTP
// client works on a thread of its own, so both sides make progress.
//
//   ScriptedHttpServer server;
//   server.route("/a", ScriptedHttpServer::Script().head(200, {{"Content-Length", "1000"}})
//                          .send(QByteArray(250, 'x')).pause(50).send(QByteArray(750, 'x')).close());
//   ... server.url("/a") ...
class ScriptedHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Step
    {
        enum Kind { Send, Pause, Close, Reset, Stall, Stream };
        Kind kind = Send;
        QByteArray data;
        int milliseconds = 0;
    };

    // The steps played for one request, in order. A script that ends without
    // close, reset or stall closes the connection cleanly.
    class Script
    {
    public:
        // The status line and headers (a blank line ends them).
        Script &head(int status, const QList<QPair<QByteArray, QByteArray>> &headers = {},
                     const QByteArray &reason = QByteArray());
        Script &send(const QByteArray &bytes);
        Script &pause(int milliseconds);
        // Finishes sending, then closes (FIN).
        Script &close();
        // Drops the connection at once with a TCP reset.
        Script &reset();
        // Keeps the connection open and silent until the client leaves.
        Script &stall();
        // Sends `piece` over and over until the client leaves.
        Script &stream(const QByteArray &piece);

        // Common whole responses.
        static Script ok(const QByteArray &body, const QByteArray &contentType = "application/octet-stream");
        static Script status(int code, const QByteArray &body);
        static Script redirect(int code, const QByteArray &location);
        // A body sent chunked, with no Content-Length.
        static Script chunked(const QList<QByteArray> &chunks);

        const QList<Step> &steps() const { return _steps; }

    private:
        QList<Step> _steps;
    };

    // One request as the server read it.
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    explicit ScriptedHttpServer(QObject *parent = nullptr);
    ~ScriptedHttpServer() override;

    // Listens on 127.0.0.1 on a free port; answers whether that worked.
    bool listen();
    // The same over TLS with the given certificate (addresses become https).
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key);
    quint16 port() const;
    QUrl url(const QString &path) const;

    // The script for requests to `path` (without query). Unrouted paths get 404.
    void route(const QString &path, const Script &script);

    QList<Request> requests() const { return _requests; }
    int requestCount(const QString &path) const;
    // Connections that are still open on the server side.
    int openConnections() const { return _connections.size(); }

    static QByteArray reasonPhrase(int status);

private:
    struct Connection;

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void runNextStep(Connection *connection);
    void pumpStream(Connection *connection);
    void dropConnection(QTcpSocket *socket);

    std::unique_ptr<QTcpServer> _server;
    bool _tls = false;
    QHash<QString, Script> _routes;
    QList<Request> _requests;
    QHash<QTcpSocket *, Connection *> _connections;
};
