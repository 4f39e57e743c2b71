// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/node.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "scriptedhttpserver.h"
#include "support/nodefixture.h"
#include "support/testencoding.h"
#include "support/testenvironment.h"
#include "support/testfiles.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using Script = ScriptedHttpServer::Script;
using Headers = QList<QPair<QByteArray, QByteArray>>;

// Plays scripted HTTP responses to a Node and compares the reported failure, the stored file and
// the folder's contents with what a table row or a single test expects. The tests go through
// download(), which leaves its results in the fixture's recorder and in _filePath for them to read
// afterwards. The meta-type declaration lets a Script travel in a table column through addColumn
// and QFETCH.
Q_DECLARE_METATYPE(ScriptedHttpServer::Script)

// What a server sends is checked before it replaces an item's earlier file:
// its kind, its content encoding, and how fast it comes.
class TestDownloadBodies : public QObject
{
    Q_OBJECT

private:
    // A whole response with its length announced and any further headers.
    static Script response(const QByteArray &body, const Headers &headers = {})
    {
        Headers all = headers;
        // The length counts the bytes handed to send(), so for a gzip body it is the compressed
        // size and not the decoded one.
        all.prepend({"Content-Length", QByteArray::number(body.size())});
        return Script().head(200, all).send(body).close();
    }

    // The tables pass fileType 0 for pictures, 1 for bulletins and HTML pages, and 2 for JSON
    // documents. The leading slash of `path` is dropped because the server's URL already ends in
    // one: "/" and "item" give "/item", the route that download() sets.
    std::unique_ptr<Node> makeNode(const QString &path, int fileType, const QString &fileName)
    {
        const QVariantMap dict = {{"URL", _server->url("/").toString()},
                                  {"SourceFileName", path.mid(1)},
                                  {"DestFileName", fileName},
                                  {"NodeName", "AIA 335"},
                                  {"FileType", fileType}};
        auto node = _fixture->makeNode(dict, false);
        return node;
    }

    // Answers false when the download is still running after 20 seconds. That is longer than the
    // 10-second time-out from init(), so a stalled transfer has time to fail by itself first.
    // qWaitFor keeps the event loop running while it waits.
    bool runToEnd(Node *node)
    {
        node->beginDownloadingData();
        return QTest::qWaitFor([&] { return !node->isDownloading(); }, 20000);
    }

    // QDir::Hidden brings dot files into the list, so a leftover under a hidden name fails the
    // comparison too.
    QStringList dataFolderFiles() const { return QDir(_fixture->dataFolder()).entryList(QDir::Files | QDir::Hidden); }

    // Runs one download of `script` for an item whose earlier file holds
    // "earlier file"; answers the failure message, empty on success.
    QString download(const Script &script, int fileType, const QString &fileName)
    {
        _server->route("/item", script);
        _filePath = _fixture->dataFolder() + "/" + fileName;
        // Written before the download starts, so that a refused body has something to leave alone
        // and an accepted one something to replace.
        writeFile(_filePath, "earlier file");
        auto node = makeNode("/item", fileType, fileName);
        if (!runToEnd(node.get()))
            return QStringLiteral("still downloading");
        // value(0) gives a null string when the list is empty, which is how success comes out as
        // an empty answer. The node is destroyed on return, but the recorder belongs to the
        // fixture and can still be read by the caller.
        return _fixture->recorder.failures.value(0);
    }

    std::unique_ptr<NodeFixture> _fixture;
    std::unique_ptr<ScriptedHttpServer> _server;
    // Set by download(), so it is meaningful only after that call within the same test.
    QString _filePath;

private Q_SLOTS:
    // Qt Test calls this before each row, but after the table function has run. The _data methods
    // therefore cannot use _fixture or _server and build their scripts from static helpers alone.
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

    void refused_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message");

        const QString failed = QStringLiteral("Download of \"AIA 335\" Failed: ");
        const QByteArray page = "<!DOCTYPE html>\n<html><head><title>Service Unavailable</title></head></html>\n";
        const QByteArray png = TestEncoding::picture("PNG");
        QTest::newRow("HTML page for a picture")
            << response(page) << 0 << "aia335.jpg" << failed + "the server sent an HTML page, not a picture";
        QTest::newRow("HTML page after white space, any case, for a bulletin")
            << response(" \r\n\t<HTML><body>Service Unavailable</body></HTML>") << 1 << "bulletin.txt"
            << failed + "the server sent an HTML page, not the document asked for";
        QTest::newRow("HTML page for a JSON document")
            << response(page) << 2 << "feed.json" << failed + "the server sent an HTML page, not a JSON document";
        QTest::newRow("SVG drawing under a picture name") << response(TestEncoding::svgDrawing()) << 0 << "aia335.jpg"
                                                          << failed + "the server sent an SVG drawing, not a picture";
        QTest::newRow("gzip-compressed SVG drawing under a picture name")
            << response(TestEncoding::gzip(TestEncoding::svgDrawing())) << 0 << "aia335.jpg"
            << failed + "the server sent compressed data, not a picture";
        // Without a Content-Encoding header the gzip bytes are the body itself. They are refused
        // although they would unpack to a good PNG.
        QTest::newRow("gzip bytes sent as they are for a picture")
            << response(TestEncoding::gzip(png)) << 0 << "aia335.png"
            << failed + "the server sent compressed data, not a picture";
        QTest::newRow("text for a picture")
            << response("no picture today") << 0 << "aia335.jpg"
            << failed + "the server sent data that is not a " + PictureFormats + " picture";
        QTest::newRow("BMP picture for a picture")
            << response(TestEncoding::picture("BMP")) << 0 << "aia335.bmp"
            << failed + "the server sent a BMP picture, not a " + PictureFormats + " one";
        // Twenty bytes hold the 8-byte PNG signature, the length and type of the first chunk (4
        // bytes each) and the 4-byte width. The kind can be recognised, but the height is missing.
        QTest::newRow("picture whose header is cut short")
            << response(png.left(20)) << 0 << "aia335.png" << failed + "the server sent a damaged picture";
        // The body is exactly 12 bytes long, so the offset in the message is its end, where the
        // number 2 could still have gone on.
        QTest::newRow("JSON document cut short")
            << response("{\"kp\": [1, 2") << 2 << "feed.json"
            << failed + "the server sent data that is not a JSON document (invalid termination by number at byte 12)";
        // The 30 bytes kept reach past gzip's 10-byte fixed header, so the stream starts properly
        // and the decoding breaks further on.
        QTest::newRow("damaged gzip encoding")
            << response(TestEncoding::gzip(png).left(30) + "not gzip at all", {{"Content-Encoding", "gzip"}}) << 0
            << "aia335.png" << failed + "the server sent damaged compressed data";
        // A gzip stream ends in 8 bytes of checksum and length. Cutting just those leaves the
        // whole picture decodable, so this row demands that the end of the stream is checked as
        // well.
        QTest::newRow("gzip encoding cut short")
            << response(TestEncoding::gzip(png).chopped(8), {{"Content-Encoding", "gzip"}}) << 0 << "aia335.png"
            << failed + "the server sent damaged compressed data";
        // The body is a plain PNG that would pass by itself; the header's encoding name alone
        // makes the download fail.
        QTest::newRow("encoding the program cannot decode")
            << response(png, {{"Content-Encoding", "br"}}) << 0 << "aia335.png"
            << failed + "the server sent the data encoded as \"br\", which this program cannot decode";
        QTest::newRow("several encodings")
            << response(png, {{"Content-Encoding", "gzip, gzip"}}) << 0 << "aia335.png"
            << failed + "the server sent the data encoded as \"gzip, gzip\", which this program cannot decode";
        // The announced length is the length of what came over the wire.
        const QByteArray text = QByteArray(":Product: Weekly\n").repeated(50);
        // The text is 17 x 50 = 850 bytes, and 850 is announced, but the gzip stream sent is far
        // shorter. The download must fail although the decoded size would match the header.
        QTest::newRow("length announced for the decoded bytes")
            << Script()
                   .head(200, {{"Content-Length", QByteArray::number(text.size())}, {"Content-Encoding", "gzip"}})
                   .send(TestEncoding::gzip(text))
                   .close()
            << 1 << "bulletin.txt"
            << failed + "data length does not match expected size (the file may not be available at this time)";
        // The gzip stream of an empty body still has a header and a trailer, so the announced
        // length is above zero. The zero in the message is the decoded length.
        QTest::newRow("gzip encoding of nothing")
            << response(TestEncoding::gzip(QByteArray()), {{"Content-Encoding", "gzip"}}) << 1 << "bulletin.txt"
            << failed + "data length is zero (the file may not be available at this time)";
    }

    // A body not of the item's kind is a failed download: the earlier file is
    // kept byte for byte and nothing is left beside it.
    void refused()
    {
        QFETCH(Script, script);
        QFETCH(int, fileType);
        QFETCH(QString, fileName);
        QFETCH(QString, message);

        QCOMPARE(download(script, fileType, fileName), message);
        // The filter picks out any recorded kind containing "loaded", so an empty list means that
        // no load was reported along with the failure.
        QCOMPARE(_fixture->recorder.kinds().filter("loaded"), QStringList());
        QCOMPARE(readFile(_filePath), QByteArray("earlier file"));
        QCOMPARE(dataFolderFiles(), QStringList({fileName}));
    }

    void accepted_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("stored");

        const QByteArray png = TestEncoding::picture("PNG");
        const QByteArray jpeg = TestEncoding::picture("JPEG", 64, 48);
        const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
        // The explicit length carries the text past the embedded NUL, where a plain C string would
        // end. The \xE9 bytes are not valid UTF-8 here, so a conversion to text and back on the
        // way to the file would show up as a difference.
        const QByteArray bulletin = QByteArray(":Product: Weekly\n\0 with a NUL byte\n", 36) + "\xE9t\xE9\n";
        // The content decides, not the suffix: PNG data is stored unchanged under a .jpg name.
        QTest::newRow("PNG picture under a JPEG name") << response(png) << 0 << "aia335.jpg" << png;
        QTest::newRow("JPEG picture") << response(jpeg) << 0 << "aia335.jpg" << jpeg;
        QTest::newRow("GIF picture") << response(gif) << 0 << "aia335.gif" << gif;
        QTest::newRow("bulletin with a NUL byte and Latin-1") << response(bulletin) << 1 << "bulletin.txt" << bulletin;
        // The same file type refuses an HTML page for bulletin.txt in refused_data(); here the
        // item's own suffix allows it. The .HTM row below shows that the suffix is matched in any
        // case.
        QTest::newRow("HTML page for an item named .html") << response("<!doctype html><html></html>") << 1
                                                           << "page.html" << QByteArray("<!doctype html><html></html>");
        QTest::newRow("HTML page for an item named .htm")
            << response("<html><body>x</body></html>") << 1 << "page.HTM" << QByteArray("<html><body>x</body></html>");
        // The tag name has to end after "html" to count as a page, so a longer name with the same
        // beginning passes as text.
        QTest::newRow("markup that only starts like HTML")
            << response("<htmlish>text</htmlish>") << 1 << "bulletin.txt" << QByteArray("<htmlish>text</htmlish>");
        QTest::newRow("JSON document") << response("[{\"kp\": 3}]") << 2 << "feed.json" << QByteArray("[{\"kp\": 3}]");
        QTest::newRow("gzip-encoded picture")
            << response(TestEncoding::gzip(png), {{"Content-Encoding", "gzip"}}) << 0 << "aia335.png" << png;
        QTest::newRow("x-gzip-encoded bulletin")
            << response(TestEncoding::gzip(bulletin), {{"Content-Encoding", "x-gzip"}}) << 1 << "bulletin.txt"
            << bulletin;
        // Servers send either a zlib stream or bare deflate data under the name "deflate", so this
        // row and the next cover both forms. The next one also spells the name with a capital, as
        // encoding names ignore case.
        QTest::newRow("deflate-encoded picture, zlib stream")
            << response(TestEncoding::compressed(png, TestEncoding::ZlibWindow), {{"Content-Encoding", "deflate"}}) << 0
            << "aia335.png" << png;
        QTest::newRow("deflate-encoded picture, raw stream")
            << response(TestEncoding::compressed(png, TestEncoding::RawDeflateWindow),
                        {{"Content-Encoding", "Deflate"}})
            << 0 << "aia335.png" << png;
        QTest::newRow("identity encoding named")
            << response(png, {{"Content-Encoding", "identity"}}) << 0 << "aia335.png" << png;
        QByteArray large(3 * 1024 * 1024, '\0');
        // 7919 leaves 15 when divided by 26, so the letters run a, p, e, t and so on, and repeat
        // after 26 bytes. Such text packs very small, and the 3 MB that come out are far more than
        // what came in.
        for (qsizetype i = 0; i < large.size(); ++i)
            large[i] = char('a' + (i * 7919 % 26));
        QTest::newRow("large gzip-encoded bulletin in many pieces")
            << response(TestEncoding::gzip(large), {{"Content-Encoding", "gzip"}}) << 1 << "bulletin.txt" << large;
    }

    // A body of the item's kind replaces the earlier file, decoded when it
    // came encoded.
    void accepted()
    {
        QFETCH(Script, script);
        QFETCH(int, fileType);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, stored);

        QCOMPARE(download(script, fileType, fileName), QString());
        // last() needs a non-empty list, which holds here because the comparison above has already
        // shown that the download ended without a failure.
        QCOMPARE(_fixture->recorder.kinds().last(), QStringLiteral("loaded"));
        QCOMPARE(readFile(_filePath), stored);
        QCOMPARE(dataFolderFiles(), QStringList({fileName}));
    }

    // The request still asks for the body unencoded.
    void requestAsksForIdentity()
    {
        QCOMPARE(download(response(TestEncoding::picture("PNG")), 0, "aia335.png"), QString());
        QCOMPARE(_server->requests().value(0).headers.value("accept-encoding"), QByteArray("identity"));
    }

    // What a body decodes to is held to the size limit, however small it came.
    void decodedBodyPastTheSizeLimit()
    {
        // Set before download() creates the node, so that the limit is in place when the body
        // arrives.
        _fixture->services.settings().setInteger("maximumDownloadMegabytes", 1);
        const QByteArray bomb = TestEncoding::gzip(QByteArray(3 * 1024 * 1024, '\0'));
        // Makes sure that the compressed body is far below the 1 MB limit, so that only its
        // decoded 3 MB can be what exceeds it.
        QVERIFY(bomb.size() < 64 * 1024);
        QCOMPARE(download(response(bomb, {{"Content-Encoding", "gzip"}}), 1, "bulletin.txt"),
                 QStringLiteral("Download of \"AIA 335\" Failed: data exceeds 1 MB"));
        QCOMPARE(readFile(_filePath), QByteArray("earlier file"));
        QCOMPARE(dataFolderFiles(), QStringList({"bulletin.txt"}));
    }

    // A picture whose header says it is larger than the views decode is
    // refused, by the same limit the views use.
    void pictureBeyondTheDecodeLimit()
    {
        const int savedLimit = QImageReader::allocationLimit();
        // The limit is counted in megabytes and applies to the whole process. At 4 bytes a pixel,
        // 1024 x 512 pixels need 2 MB, twice what is allowed here.
        QImageReader::setAllocationLimit(1);
        const QString message = download(response(TestEncoding::picture("PNG", 1024, 512)), 0, "aia335.png");
        // Restored before the first comparison, because a failing QCOMPARE returns from the method
        // at once and would leave the low limit in force for later tests.
        QImageReader::setAllocationLimit(savedLimit);
        QCOMPARE(message, QStringLiteral("Download of \"AIA 335\" Failed: the picture's 1024 x 512 pixels are more "
                                         "than this program decodes"));
        QCOMPARE(readFile(_filePath), QByteArray("earlier file"));
    }

    void lowSpeed_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("message");

        // A byte every 20 ms, far longer than the time-out: every byte would
        // reset an inactivity time-out.
        Script trickle;
        trickle.head(200, {{"Content-Length", "100000"}});
        // 400 bytes at 20 ms each last about 8 seconds. A span of 0.4 seconds brings some 20
        // bytes, far below 1024.
        for (int i = 0; i < 400; ++i)
            trickle.send("x").pause(20);
        QTest::newRow("one byte at a time")
            << trickle
            << "^" +
                   QRegularExpression::escape("Download of \"AIA 335\" Failed: The transfer was too slow "
                                              "(fewer than 1024 bytes in 0.4 seconds). ") +
                   "http://127\\.0\\.0\\.1:\\d+/item$";

        // A small body that ends within the time-out is complete.
        Script small;
        small.head(200, {{"Content-Length", "200"}});
        // 4 x 50 bytes within about 120 ms: fewer than 1024 in total, but the body ends before the
        // first span of 0.4 seconds is over.
        for (int i = 0; i < 4; ++i)
            small.send(QByteArray(50, 's')).pause(30);
        QTest::newRow("small body in time") << small << QString();

        // Slow but over the limit in every span, and longer than the time-out.
        Script steady;
        steady.head(200, {{"Content-Length", QByteArray::number(15 * 1200)}});
        // 15 pieces 100 ms apart take about 1.5 seconds, nearly four time-outs. A span of 0.4
        // seconds brings around four pieces, or 4800 bytes, well over 1024.
        for (int i = 0; i < 15; ++i)
            steady.send(QByteArray(1200, 'd')).pause(100);
        QTest::newRow("steady above the limit") << steady << QString();
    }

    // A download fails when fewer than 1024 bytes arrive in any span of the
    // time-out, unless the body has ended.
    void lowSpeed()
    {
        QFETCH(Script, script);
        QFETCH(QString, message);
        // Replaces the 10 seconds from init() and has to come before download(). The expected
        // message quotes this value, so the two must change together.
        _fixture->preferences.timeout = 0.4f;

        // The scripts in the table stop after their last pause; the closing step is added here for
        // all of them.
        const QString failure = download(script.close(), 1, "bulletin.txt");
        if (message.isEmpty()) {
            QCOMPARE(failure, QString());
            QCOMPARE(_fixture->recorder.kinds().last(), QStringLiteral("loaded"));
        } else {
            // The second argument prints the message actually received, which a bare match result
            // would not show.
            QVERIFY2(QRegularExpression(message).match(failure).hasMatch(), qPrintable(failure));
            QCOMPARE(readFile(_filePath), QByteArray("earlier file"));
            QCOMPARE(dataFolderFiles(), QStringList({"bulletin.txt"}));
        }
    }

private:
    // WebP support depends on the image plugins present at run time, so the wording expected in
    // refused_data() is chosen by asking Qt, not fixed in the table.
    static inline const QString PictureFormats = QImageReader::supportedImageFormats().contains("webp")
                                                     ? QStringLiteral("JPEG, PNG, GIF or WebP")
                                                     : QStringLiteral("JPEG, PNG or GIF");
};

QTEST_MAIN(TestDownloadBodies)
#include "test_downloadbodies.moc"
