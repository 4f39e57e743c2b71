// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "localcertificate.h"
#include "nodes/node.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "scriptedhttpserver.h"
#include "support/filesizelimit.h"
#include "support/nodefixture.h"
#include "support/testenvironment.h"
#include "support/testfiles.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QtTest>

#include <memory>
#include <optional>

using Script = ScriptedHttpServer::Script;

// Downloads for real over loopback: the scripted server for every path and
// fault, and Python's own http.server for the plain path.
class TestNodeDownload : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Node> makeNode(const QUrl &url, const QString &folder = QString())
    {
        const QString path = url.path();
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        QUrl base = url;
        base.setPath(path.left(slash + 1));
        const QVariantMap dict = {{"URL", base.toString()},
                                  {"SourceFileName", path.mid(slash + 1)},
                                  {"DestFileName", "data.bin"},
                                  {"NodeName", "Test Item"},
                                  // Not a picture: any bytes are a body of its kind.
                                  {"FileType", 1}};
        auto node = _fixture->makeNode(dict, false, folder);
        return node;
    }

    QString filePath() const { return _fixture->dataFolder() + "/data.bin"; }

    // Every file of the data folder, the hidden temporary ones included.
    QStringList dataFolderFiles() const { return QDir(_fixture->dataFolder()).entryList(QDir::Files | QDir::Hidden); }

    // Runs one download to its end and answers whether it ended in time.
    bool runToEnd(Node *node)
    {
        node->beginDownloadingData();
        return QTest::qWaitFor([&] { return !node->isDownloading(); }, 20000);
    }

    std::unique_ptr<NodeFixture> _fixture;
    std::unique_ptr<ScriptedHttpServer> _server;

private Q_SLOTS:
    void init()
    {
        _fixture = std::make_unique<NodeFixture>();
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        _fixture->preferences.timeout = 10.0f;
    }

    void cleanup()
    {
        _server.reset();
        _fixture.reset();
    }

    void quarters()
    {
        const QByteArray body =
            QByteArray(250, 'a') + QByteArray(250, 'b') + QByteArray(250, 'c') + QByteArray(250, 'd');
        Script script;
        script.head(200, {{"Content-Length", "1000"}});
        for (int i = 0; i < 4; ++i)
            script.pause(100).send(body.mid(i * 250, 250));
        _server->route("/sun/quarters.gif", script.close());

        auto node = makeNode(_server->url("/sun/quarters.gif"));
        QVERIFY(runToEnd(node.get()));
        QCOMPARE(_fixture->recorder.shortStatuses(),
                 QStringList({".", "...", "25%", "50%", "75%", "100%", QString(QChar(0x221A))}));
        QVERIFY(_fixture->recorder.events.contains("message 50%|50% Complete..."));
        QCOMPARE(_fixture->recorder.kinds().last(), QStringLiteral("loaded"));
        QCOMPARE(readFile(filePath()), body);
        QCOMPARE(dataFolderFiles(), QStringList({"data.bin"}));

        const ScriptedHttpServer::Request request = _server->requests().value(0);
        QCOMPARE(request.method, QByteArrayLiteral("GET"));
        QCOMPARE(request.headers.value("user-agent"), QByteArrayLiteral("Corvalet/" CORVALET_VERSION));
        QCOMPARE(request.headers.value("accept-encoding"), QByteArrayLiteral("identity"));
    }

    // A file of the data folder that is a link to a file elsewhere: the
    // download replaces the link with a file of its own, and the file it
    // pointed to is never written.
    void symbolicLinkIsReplacedNotFollowed()
    {
        const QString outside = _fixture->folder.path() + "/outside.txt";
        writeFile(outside, "keep me");
        QVERIFY(QFile::link(outside, filePath()));
        _server->route("/a/data.bin", Script::ok(QByteArray(1000, 'n')));

        auto node = makeNode(_server->url("/a/data.bin"));
        QVERIFY(runToEnd(node.get()));
        QCOMPARE(_fixture->recorder.kinds().last(), QStringLiteral("loaded"));
        QCOMPARE(readFile(outside), QByteArray("keep me"));
        QVERIFY(!QFileInfo(filePath()).isSymLink());
        QCOMPARE(readFile(filePath()), QByteArray(1000, 'n'));
    }

    // An address may carry a password ("http://user:password@host/"): the
    // failure messages, which go to the activity log, show it without.
    void passwordNeverInAMessage_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("status") << "404";
        QTest::newRow("redirect loop") << "loop";
        QTest::newRow("refused") << "refused";
        QTest::newRow("time-out") << "stall";
    }

    void passwordNeverInAMessage()
    {
        QFETCH(QString, fault);
        QUrl url = _server->url("/p/" + fault);
        if (fault == "404") {
            _server->route(url.path(), Script::status(404, "<html>gone</html>"));
        } else if (fault == "loop") {
            _server->route(url.path(), Script::redirect(302, url.path().toUtf8()));
        } else if (fault == "refused") {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            url.setPort(probe.serverPort());
            probe.close();
        } else {
            _fixture->preferences.timeout = 0.2f;
            _server->route(url.path(), Script().stall());
        }
        url.setUserInfo(QStringLiteral("reader:s3cret"));

        auto node = makeNode(url);
        QVERIFY(runToEnd(node.get()));
        QCOMPARE(_fixture->recorder.failures.size(), 1);
        const QString message = _fixture->recorder.failures.first();
        QVERIFY2(!message.contains(QStringLiteral("s3cret")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("reader@127.0.0.1")), qPrintable(message));
    }

    void connectedOnTheHead_data()
    {
        QTest::addColumn<QString>("via"); // how the request reaches the head
        QTest::newRow("direct") << "direct";
        QTest::newRow("after a redirect") << "redirect";
    }

    // The response is reported when its head arrives, before any of its body.
    void connectedOnTheHead()
    {
        QFETCH(QString, via);
        _server->route("/head", Script().head(200, {{"Content-Length", "1000"}}).stall());
        _server->route("/to-head", Script::redirect(302, _server->url("/head").toEncoded()));
        auto node = makeNode(_server->url(via == "direct" ? "/head" : "/to-head"));
        node->beginDownloadingData();
        QTRY_COMPARE(node->itemStatus(), QStringLiteral("..."));
        QCOMPARE(node->longStatus(), QStringLiteral("Connected..."));
        QCOMPARE(node->expectedContentLength(), qint64(1000));
        QCOMPARE(_fixture->recorder.shortStatuses(), QStringList({".", "..."}));
        node->cancelDownloading();
    }

    // The owner may cancel the node from within any of its status messages.
    void cancelFromWithinAMessage_data()
    {
        QTest::addColumn<QString>("status"); // the short status at which the owner cancels
        QTest::newRow("connected") << "...";
        QTest::newRow("first piece") << "25%";
        QTest::newRow("last piece") << "100%";
    }

    void cancelFromWithinAMessage()
    {
        QFETCH(QString, status);
        NodeRecorder owner;

        Script script;
        script.head(200, {{"Content-Length", "1000"}});
        for (int i = 0; i < 4; ++i)
            script.pause(50).send(QByteArray(250, char('a' + i)));
        _server->route("/quarters", script.close());
        writeFile(filePath(), "earlier file");
        const QUrl url = _server->url("/quarters");
        auto node = std::make_unique<Node>(*_fixture->services,
                                           QVariantMap{{"URL", url.toString(QUrl::RemoveFilename)},
                                                       {"SourceFileName", "quarters"},
                                                       {"DestFileName", "data.bin"},
                                                       {"NodeName", "Test Item"},
                                                       {"FileType", 1}},
                                           _fixture->dataFolder(), false);
        // Recorded first, then cancelled from within the same emission.
        owner.watch(node.get());
        QObject::connect(node.get(), &Node::messageChanged, node.get(), [status](Node *sender) {
            if (sender->itemStatus() == status)
                sender->cancelDownloading();
        });
        node->beginDownloadingData();
        QTRY_VERIFY(!node->isDownloading());
        QCOMPARE(owner.shortStatuses().mid(owner.shortStatuses().indexOf(status)), QStringList({status, ""}));
        QCOMPARE(node->itemStatus(), QString());
        QCOMPARE(node->longStatus(), QString());
        QCOMPARE(node->bytesReceived(), qint64(0));
        QTRY_COMPARE(_server->openConnections(), 0);
        QTest::qWait(100);
        QCOMPARE(owner.shortStatuses().last(), QString());
        QVERIFY(owner.failures.isEmpty());
        QVERIFY(!owner.kinds().contains("loaded"));
        QCOMPARE(readFile(filePath()), QByteArrayLiteral("earlier file"));
        QCOMPARE(dataFolderFiles(), QStringList({"data.bin"}));
    }

    void thirdThenStall()
    {
        _server->route("/third", Script().head(200, {{"Content-Length", "1000"}}).send(QByteArray(333, 't')).stall());
        auto node = makeNode(_server->url("/third"));
        node->beginDownloadingData();
        QTRY_COMPARE(node->itemStatus(), QStringLiteral("33%"));
        QCOMPARE(node->longStatus(), QStringLiteral("33% Complete..."));
        node->cancelDownloading();
    }

    void redirectFollowed()
    {
        _server->route("/old", Script::redirect(302, _server->url("/moved/new").toEncoded()));
        _server->route("/moved/new", Script::ok("moved body"));
        auto node = makeNode(_server->url("/old"));
        QVERIFY(runToEnd(node.get()));
        QCOMPARE(_fixture->recorder.failures, QStringList());
        QCOMPARE(readFile(filePath()), QByteArrayLiteral("moved body"));
        QCOMPARE(_server->requestCount("/moved/new"), 1);
    }

    void faults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // a pattern; %URL stands for the address asked for
        QTest::addColumn<QString>("reason");  // a pattern for the few words the status's tooltip gives
        const QString mismatch = QRegularExpression::escape(
            "Download of \"Test Item\" Failed: data length does not match expected size (the file may not be "
            "available at this time)");
        const QString zero = QRegularExpression::escape("Download of \"Test Item\" Failed: data length is zero (the "
                                                        "file may not be available at this time)");
        const QString failed = QRegularExpression::escape("Download of \"Test Item\" Failed: ");
        QTest::newRow("connection refused") << "refused" << failed + ".+ %URL$" << QStringLiteral(".+");
        // Qt reports a reset and a close alike: both end the body short.
        QTest::newRow("reset in the body")
            << "reset"
            << "^" + mismatch + "$" << QStringLiteral("^not the length the server announced$");
        QTest::newRow("reset before the body") << "resetEarly"
                                               << "^" + zero + "$" << QStringLiteral("^nothing received$");
        QTest::newRow("reset before the response") << "resetFirst" << failed + ".+ %URL$" << QStringLiteral(".+");
        QTest::newRow("fewer bytes than announced")
            << "short"
            << "^" + mismatch + "$" << QStringLiteral("^not the length the server announced$");
        QTest::newRow("chunked, no length")
            << "chunked"
            << "^" + mismatch + "$" << QStringLiteral("^not the length the server announced$");
        QTest::newRow("empty body, 0 announced") << "empty0"
                                                 << "^" + zero + "$" << QStringLiteral("^nothing received$");
        QTest::newRow("empty body, no length") << "emptyNone"
                                               << "^" + zero + "$" << QStringLiteral("^nothing received$");
        QTest::newRow("404 with a body") << "404"
                                         << "^" + failed + "HTTP status 404 Not Found %URL$"
                                         << QStringLiteral("^not found \\(404\\)$");
        QTest::newRow("500 with a body") << "500"
                                         << "^" + failed + "HTTP status 500 Internal Server Error %URL$"
                                         << QStringLiteral("^server error \\(500\\)$");
        QTest::newRow("redirect loop") << "loop" << failed + ".+" << QStringLiteral(".+");
        // Named by where it pointed, not by the address that was asked for.
        QTest::newRow("redirect to another scheme")
            << "ftp"
            << "^" + failed + ".+ ftp://127\\.0\\.0\\.1/x$" << QStringLiteral(".+");
        // Qt parses a head only within limits of its own and drops all of its
        // fields past them; the body would follow without its length.
        QTest::newRow("header line too long")
            << "longHeaderLine"
            << "^" + failed + "The server's answer had a header too long to read\\. %URL$"
            << QStringLiteral("^The server's answer had a header too long to read\\.$");
        QTest::newRow("too many header fields")
            << "manyHeaderFields"
            << "^" + failed + "The server's answer had a header too long to read\\. %URL$"
            << QStringLiteral("^The server's answer had a header too long to read\\.$");
        QTest::newRow("stall past the time-out")
            << "stall"
            << "^" + failed + "The request timed out\\. %URL$" << QStringLiteral("^The request timed out\\.$");
        QTest::newRow("body past the size limit")
            << "flood"
            << "^" + failed + "data exceeds 1 MB$" << QStringLiteral("^larger than 1 MB$");
        QTest::newRow("disk full in the body")
            << "diskFull"
            << "^" +
                   QRegularExpression::escape(
                       "Download of \"Test Item\" Failed: unable to write file (File too large)") +
                   "$"
            << QStringLiteral("^unable to write file \\(File too large\\)$");
        QTest::newRow("data folder cannot be written")
            << "unwritable"
            << "^" +
                   QRegularExpression::escape(
                       "Download of \"Test Item\" Failed: unable to write file (Not a directory)") +
                   "$"
            << QStringLiteral("^unable to write file \\(Not a directory\\)$");
    }

    void faults()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(QString, reason);

        QUrl url = _server->url("/f/" + fault);
        QString folder = _fixture->dataFolder();
        const QByteArray body(1000, 'z');
        if (fault == "refused") {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            url = QUrl(QStringLiteral("http://127.0.0.1:%1/f/refused").arg(probe.serverPort()));
            probe.close();
        } else if (fault == "reset") {
            _server->route(url.path(),
                           Script().head(200, {{"Content-Length", "1000"}}).send(body.left(400)).pause(50).reset());
        } else if (fault == "resetEarly") {
            _server->route(url.path(), Script().head(200, {{"Content-Length", "1000"}}).pause(50).reset());
        } else if (fault == "resetFirst") {
            _server->route(url.path(), Script().reset());
        } else if (fault == "short") {
            _server->route(url.path(), Script().head(200, {{"Content-Length", "1000"}}).send(body.left(999)).close());
        } else if (fault == "chunked") {
            _server->route(url.path(), Script::chunked({body.left(500), body.mid(500)}));
        } else if (fault == "empty0") {
            _server->route(url.path(), Script::ok(QByteArray()));
        } else if (fault == "emptyNone") {
            _server->route(url.path(), Script().head(200, {{"Connection", "close"}}).close());
        } else if (fault == "404" || fault == "500") {
            _server->route(url.path(), Script::status(fault.toInt(), body));
        } else if (fault == "loop") {
            _server->route(url.path(), Script::redirect(302, url.toEncoded()));
        } else if (fault == "ftp") {
            _server->route(url.path(), Script::redirect(302, "ftp://127.0.0.1/x"));
        } else if (fault == "longHeaderLine") {
            _server->route(url.path(),
                           Script()
                               .head(200, {{"Content-Length", "1000"}, {"X-Padding", QByteArray(256 * 1024, 'p')}})
                               .send(body)
                               .close());
        } else if (fault == "manyHeaderFields") {
            QList<QPair<QByteArray, QByteArray>> fields{{"Content-Length", "1000"}};
            for (int i = 0; i < 150; ++i)
                fields.append({"X-Field-" + QByteArray::number(i), "v"});
            _server->route(url.path(), Script().head(200, fields).send(body).close());
        } else if (fault == "stall") {
            _fixture->preferences.timeout = 0.3f;
            _server->route(url.path(), Script().head(200, {{"Content-Length", "1000"}}).send(body.left(10)).stall());
        } else if (fault == "flood") {
            _fixture->services.settings().setInteger("maximumDownloadMegabytes", 1);
            _server->route(url.path(),
                           Script().head(200, {{"Connection", "close"}}).stream(QByteArray(64 * 1024, 'f')));
        } else if (fault == "diskFull") {
            Script script;
            script.head(200, {{"Content-Length", "400000"}});
            for (int i = 0; i < 4; ++i)
                script.pause(20).send(QByteArray(100000, 'w'));
            _server->route(url.path(), script.close());
        } else if (fault == "unwritable") {
            folder = _fixture->folder.path() + "/not-a-folder";
            writeFile(folder, "x");
            _server->route(url.path(), Script::ok(body));
        }
        message.replace("%URL", QRegularExpression::escape(url.toString()));

        writeFile(filePath(), "earlier file");
        auto node = makeNode(url, folder);
        {
            // A full disk, for this process only: writes past 150000 bytes
            // fail (EFBIG) instead of raising SIGXFSZ.
            std::optional<FileSizeLimit> diskFull;
            if (fault == "diskFull")
                diskFull.emplace(150000);
            QVERIFY(runToEnd(node.get()));
        }
        QCOMPARE(_fixture->recorder.failures.size(), 1);
        QVERIFY2(QRegularExpression(message).match(_fixture->recorder.failures.value(0)).hasMatch(),
                 qPrintable(_fixture->recorder.failures.value(0)));
        QVERIFY(!_fixture->recorder.kinds().contains("loaded"));
        QCOMPARE(node->itemStatus(), QStringLiteral("Err"));
        QCOMPARE(node->longStatus(), QStringLiteral("Error, please see Activity Window for details"));
        QVERIFY2(QRegularExpression(reason).match(node->lastFailureReason()).hasMatch(),
                 qPrintable(node->lastFailureReason()));
        QCOMPARE(readFile(filePath()), QByteArrayLiteral("earlier file"));
        QCOMPARE(dataFolderFiles(), QStringList({"data.bin"}));

        // Nothing more arrives from the ended download, and the node can go again.
        const int events = _fixture->recorder.events.size();
        QTest::qWait(100);
        QCOMPARE(_fixture->recorder.events.size(), events);
        if (fault != "refused" && fault != "unwritable") {
            _server->route(url.path(), Script::ok("second try"));
            _fixture->preferences.timeout = 10.0f;
            QVERIFY(runToEnd(node.get()));
            QCOMPARE(readFile(filePath()), QByteArrayLiteral("second try"));
            QCOMPARE(node->lastFailureReason(), QString());
        }
    }

    void httpsToHttpRedirectRefused()
    {
        // A certificate for 127.0.0.1 made for this run, trusted by this process only.
        const LocalCertificate tls = makeLocalCertificate(_fixture->folder.path());
        if (!tls.skipReason.isEmpty())
            QSKIP(qPrintable(tls.skipReason));
        QVERIFY2(tls.error.isEmpty(), qPrintable(tls.error));

        const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
        auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(saved); });
        QSslConfiguration trusting = saved;
        trusting.addCaCertificate(tls.certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);

        ScriptedHttpServer secure;
        QVERIFY(secure.listenTls(tls.certificate, tls.key));
        _server->route("/plain", Script::ok("must not be fetched"));
        secure.route("/secure-ok", Script::ok("secure body"));
        secure.route("/down", Script::redirect(302, _server->url("/plain").toEncoded()));

        // The TLS path itself works...
        auto good = makeNode(secure.url("/secure-ok"));
        QVERIFY(runToEnd(good.get()));
        QCOMPARE(_fixture->recorder.failures, QStringList());
        QCOMPARE(readFile(filePath()), QByteArrayLiteral("secure body"));

        // ...and a redirect from it to plain http is refused.
        _fixture->recorder.clear();
        auto node = makeNode(secure.url("/down"));
        QVERIFY(runToEnd(node.get()));
        QCOMPARE(_fixture->recorder.failures.size(), 1);
        // Named by where it pointed.
        QVERIFY2(_fixture->recorder.failures.value(0).startsWith("Download of \"Test Item\" Failed: ") &&
                     _fixture->recorder.failures.value(0).endsWith(" " + _server->url("/plain").toString()),
                 qPrintable(_fixture->recorder.failures.value(0)));
        QCOMPARE(node->itemStatus(), QStringLiteral("Err"));
        QCOMPARE(_server->requestCount("/plain"), 0);
        QCOMPARE(readFile(filePath()), QByteArrayLiteral("secure body"));
    }

    void redirectRule_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http to http") << "http://a/x"
                                      << "http://b/y" << true;
        QTest::newRow("http to https") << "http://a/x"
                                       << "https://a/x" << true;
        QTest::newRow("https to https") << "https://a/x"
                                        << "https://b/y" << true;
        QTest::newRow("https to http") << "https://a/x"
                                       << "http://a/x" << false;
        QTest::newRow("to ftp") << "http://a/x"
                                << "ftp://a/x" << false;
        QTest::newRow("to file") << "http://a/x"
                                 << "file:///etc/passwd" << false;
    }

    void redirectRule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(HttpConnection::isRedirectAllowed(QUrl(from), QUrl(to)), allowed);
    }

    // The request goes out from the event loop: one cancelled before then is never sent.
    void cancelBeforeTheRequestGoesOut()
    {
        _server->route("/never", Script::ok("never fetched"));
        auto node = makeNode(_server->url("/never"));
        node->beginDownloadingData();
        QVERIFY(node->isDownloading());
        node->cancelDownloading();
        QTest::qWait(100);
        QCOMPARE(_server->requestCount("/never"), 0);
        QCOMPARE(_fixture->recorder.shortStatuses(), QStringList({".", ""}));
    }

    // Held requests wait, whatever the event loop does, until they are released.
    void heldUntilReleased()
    {
        _server->route("/held", Script::ok("held body"));
        HttpConnection::holdRequests();
        auto release = qScopeGuard([] { HttpConnection::releaseRequests(); });
        auto node = makeNode(_server->url("/held"));
        node->beginDownloadingData();
        QTest::qWait(100);
        QCOMPARE(_server->requestCount("/held"), 0);
        QCOMPARE(node->itemStatus(), QStringLiteral("."));
        HttpConnection::releaseRequests();
        QTRY_VERIFY(!node->isDownloading());
        QCOMPARE(readFile(filePath()), QByteArrayLiteral("held body"));
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("receiving");
        QTest::newRow("while connecting") << false;
        QTest::newRow("while receiving") << true;
    }

    void cancel()
    {
        QFETCH(bool, receiving);
        Script script;
        if (receiving)
            script.head(200, {{"Content-Length", "1000"}}).send(QByteArray(100, 'r'));
        _server->route("/slow", script.stall());
        writeFile(filePath(), "earlier file");
        auto node = makeNode(_server->url("/slow"));
        node->beginDownloadingData();
        if (receiving)
            QTRY_COMPARE(node->itemStatus(), QStringLiteral("10%"));
        else
            QTRY_COMPARE(_server->requestCount("/slow"), 1);
        _fixture->recorder.clear();
        node->cancelDownloading();
        QCOMPARE(_fixture->recorder.events, QStringList({"message |"}));
        QVERIFY(!node->isDownloading());
        // The server sees the connection go, and no handler runs afterwards.
        QTRY_COMPARE(_server->openConnections(), 0);
        QTest::qWait(100);
        QCOMPARE(_fixture->recorder.events, QStringList({"message |"}));
        QCOMPARE(readFile(filePath()), QByteArrayLiteral("earlier file"));
        QCOMPARE(dataFolderFiles(), QStringList({"data.bin"}));
    }

    // A node that goes while its body arrives (the application quitting)
    // takes its partial body with it.
    void destroyedWhileReceiving()
    {
        _server->route("/half", Script().head(200, {{"Content-Length", "1000"}}).send(QByteArray(500, 'h')).stall());
        writeFile(filePath(), "earlier file");
        auto node = makeNode(_server->url("/half"));
        node->beginDownloadingData();
        QTRY_COMPARE(node->itemStatus(), QStringLiteral("50%"));
        node.reset();
        QCOMPARE(dataFolderFiles(), QStringList({"data.bin"}));
        QCOMPARE(readFile(filePath()), QByteArrayLiteral("earlier file"));
        QTRY_COMPARE(_server->openConnections(), 0);
    }

    void pythonHttpServer()
    {
        const QString root = _fixture->folder.path() + "/served";
        QVERIFY(QDir().mkpath(root + "/images"));
        QByteArray body;
        for (int i = 0; i < 300000; ++i)
            body.append(char(i * 7 % 251));
        writeFile(root + "/images/sun.png", body);

        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();

        QProcess python;
        python.setWorkingDirectory(root);
        python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        python.start("python3", {"-m", "http.server", "--bind", "127.0.0.1", QString::number(port)});
        QVERIFY(python.waitForStarted());
        auto stop = qScopeGuard([&] {
            python.kill();
            python.waitForFinished();
        });
        // Wait until it accepts connections.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QTcpSocket socket;
                socket.connectToHost(QHostAddress::LocalHost, port);
                return socket.waitForConnected(200);
            },
            10000));

        auto node = makeNode(QUrl(QStringLiteral("http://127.0.0.1:%1/images/sun.png").arg(port)));
        QVERIFY(runToEnd(node.get()));
        QCOMPARE(_fixture->recorder.failures, QStringList());
        QCOMPARE(_fixture->recorder.kinds().last(), QStringLiteral("loaded"));
        QCOMPARE(node->itemStatus(), QString(QChar(0x221A)));
        QCOMPARE(readFile(filePath()), body);
        QVERIFY(_fixture->recorder.shortStatuses().contains("100%"));
    }
};

QTEST_GUILESS_MAIN(TestNodeDownload)
#include "test_nodedownload.moc"
