// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historykeys.h"
#include "history/picturehistory.h"
#include "nodes/node.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "scriptedhttpserver.h"
#include "support/testencoding.h"
#include "support/testenvironment.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <atomic>
#include <memory>

// A picture item fetched again and again keeps its earlier copies, named by
// when they were fetched, within the count per item and the overall budget.
class TestPictureHistory : public QObject
{
    Q_OBJECT

private:
    // Counted from 18:40:00 UTC, so moment(24) is 19:04:00 and its copy is named
    // 2026-12-18T19:04:00Z.
    static QDateTime moment(int minutes)
    {
        return QDateTime(QDate(2026, 12, 18), QTime(18, 40), Qt::UTC).addSecs(minutes * 60);
    }

    // A distinct picture for each number: the pixel count differs.
    static QByteArray picture(int number, int width = 8) { return TestEncoding::picture("PNG", width + number, 6); }

    // Nodes made here ask for the same /latest; only the destination name tells their histories
    // apart.
    std::unique_ptr<Node> makeNode(const QString &fileName, int fileType = 0)
    {
        const QVariantMap dict = {{"URL", _server->url("/").toString()},
                                  {"SourceFileName", "latest"},
                                  {"DestFileName", fileName},
                                  {"NodeName", "LASCO C2"},
                                  {"FileType", fileType}};
        // The first star dereferences the unique_ptr, the second is TestServices' own operator.
        return std::make_unique<Node>(**_services, dict, _home->dataFolder(), false);
    }

    // One download of `body` at `minutes` past the first moment; false when
    // it did not end or did not store the body.
    bool fetch(Node *node, const QByteArray &body, int minutes) { return fetchAt(node, body, moment(minutes)); }

    bool fetchAt(Node *node, const QByteArray &body, const QDateTime &when)
    {
        _services->clock().setNow(when);
        _server->route("/latest", ScriptedHttpServer::Script()
                                      .head(200, {{"Content-Length", QByteArray::number(body.size())}})
                                      .send(body)
                                      .close());
        node->beginDownloadingData();
        return QTest::qWaitFor([&] { return !node->isDownloading(); }, 20000) && readFile(node->filePath()) == body;
    }

    // Keeps the order of copiesOf(), oldest first, which the list comparisons depend on. It
    // overloads the test slot copyNames() but is no slot itself, so QtTest does not run it.
    static QStringList copyNames(const QString &fileName)
    {
        QStringList names;
        for (const PictureHistory::Copy &copy : PictureHistory::copiesOf(fileName))
            names << QFileInfo(copy.path).fileName();
        return names;
    }

    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    static QStringList filesIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // For the history's place under the data home.
    std::unique_ptr<TemporaryHome> _home;
    std::unique_ptr<TestServices> _services;
    std::unique_ptr<ScriptedHttpServer> _server;
    // Lent to the services by pointer in init(), so it has to outlive them; cleanup() drops the
    // services first.
    FixedPreferences _preferences;

private Q_SLOTS:
    void init()
    {
        // rootPath() takes no argument yet must lie under this home, so the home has to stand
        // before anything asks for the history.
        _home = std::make_unique<TemporaryHome>();
        QVERIFY(QDir().mkpath(_home->dataFolder()));
        _services = std::make_unique<TestServices>();
        _services->services().setPreferences(&_preferences);
        _server = std::make_unique<ScriptedHttpServer>();
        QVERIFY(_server->listen());
        _preferences.timeout = 10.0f;
    }

    // QtTest runs this after a failed test too, so a QVERIFY that returns early leaves nothing
    // behind. The order is the reverse of init().
    void cleanup()
    {
        _server.reset();
        _services.reset();
        _home.reset();
    }

    void keptUnderTheDataHomeNotTheCache()
    {
        QCOMPARE(PictureHistory::rootPath(), _home->path() + "/data/Corvalet/History");
        QCOMPARE(PictureHistory::itemFolder("c2.jpg"), _home->path() + "/data/Corvalet/History/c2.jpg");
    }

    // An invalid QDateTime as the expected time means that the name must be rejected.
    void copyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("time");
        const QDateTime utc(QDate(2026, 12, 18), QTime(18, 40, 5), Qt::UTC);
        QTest::newRow("with suffix") << "2026-12-18T18:40:05Z.jpg" << utc;
        QTest::newRow("without suffix") << "2026-12-18T18:40:05Z" << utc;
        QTest::newRow("not a stamp") << "latest.jpg" << QDateTime();
        QTest::newRow("no Z") << "2026-12-18T18:40:05.jpg" << QDateTime();
        QTest::newRow("no dot after the stamp") << "2026-12-18T18:40:05Zjpg" << QDateTime();
        QTest::newRow("impossible date") << "2026-02-30T18:40:05Z.jpg" << QDateTime();
        // The leading dot moves the stamp off the first character, so a half-written file does not
        // count as a copy.
        QTest::newRow("temporary file") << ".2026-12-18T18:40:05Z.jpg.XyZ123" << QDateTime();
    }

    void copyNames()
    {
        QFETCH(QString, name);
        QFETCH(QDateTime, time);
        QCOMPARE(PictureHistory::timeFromFileName(name), time);
        // Valid stamps are also built back from the time. The file name lends only its suffix:
        // c2.jpg gives ".jpg", c2 gives nothing.
        if (time.isValid()) {
            const QString suffix = name.endsWith(".jpg") ? "c2.jpg" : "c2";
            QCOMPARE(PictureHistory::copyFileName(time, suffix), name);
            // A local time names the same moment in UTC.
            QCOMPARE(PictureHistory::copyFileName(time.toOffsetFromUtc(3600), suffix), name);
        }
    }

    // Five fetches, the third bringing the same picture again: each change
    // keeps the picture before it under the time it was last fetched.
    void changedPicturesAreKept()
    {
        auto node = makeNode("c2.png");
        QVERIFY(fetch(node.get(), picture(0), 0));
        QVERIFY(copyNames("c2.png").isEmpty());
        QVERIFY(!PictureHistory::hasHistory("c2.png"));
        QVERIFY(fetch(node.get(), picture(1), 12));
        QVERIFY(fetch(node.get(), picture(1), 24));
        QVERIFY(fetch(node.get(), picture(2), 36));
        QVERIFY(fetch(node.get(), picture(3), 48));

        // Picture 0 was last fetched at 0 minutes (18:40), picture 1 at 24 (19:04, not its first
        // 18:52) and picture 2 at 36 (19:16). Picture 3 is the current one and no copy.
        QCOMPARE(copyNames("c2.png"),
                 QStringList({"2026-12-18T18:40:00Z.png", "2026-12-18T19:04:00Z.png", "2026-12-18T19:16:00Z.png"}));
        const QList<PictureHistory::Copy> copies = PictureHistory::copiesOf("c2.png");
        QCOMPARE(readFile(copies[0].path), picture(0));
        QCOMPARE(readFile(copies[1].path), picture(1));
        QCOMPARE(readFile(copies[2].path), picture(2));
        QCOMPARE(copies[1].time, moment(24));
        QCOMPARE(copies[1].size, picture(1).size());
        // Nothing half written is left beside them.
        QCOMPARE(QDir(PictureHistory::itemFolder("c2.png")).entryList(QDir::Files | QDir::Hidden).size(), 3);
        QVERIFY(!QFileInfo::exists(_home->dataFolder() + "/History"));
    }

    // Changes seconds apart keep one copy each, named to the second; a second
    // that already names a copy (here one planted beforehand) is never
    // overwritten: the copy takes the next free second.
    void copiesSecondsApartNeverOverwriteEachOther()
    {
        const QString folder = PictureHistory::itemFolder("c2.png");
        QVERIFY(QDir().mkpath(folder));
        const QString planted = folder + "/2026-12-18T18:40:05Z.png";
        {
            QFile file(planted);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(picture(9));
        }
        auto node = makeNode("c2.png");
        const QDateTime first = moment(0).addSecs(5).addMSecs(250);
        QVERIFY(fetchAt(node.get(), picture(0), first));
        QVERIFY(fetchAt(node.get(), picture(1), first.addSecs(3)));
        QVERIFY(fetchAt(node.get(), picture(2), first.addSecs(3).addMSecs(500)));
        QVERIFY(fetchAt(node.get(), picture(3), first.addSecs(4)));
        QVERIFY(fetchAt(node.get(), picture(4), first.addSecs(9)));

        QCOMPARE(copyNames("c2.png"),
                 QStringList({"2026-12-18T18:40:05Z.png", "2026-12-18T18:40:06Z.png", "2026-12-18T18:40:08Z.png",
                              "2026-12-18T18:40:09Z.png", "2026-12-18T18:40:10Z.png"}));
        QCOMPARE(readFile(planted), picture(9));
        const QList<PictureHistory::Copy> copies = PictureHistory::copiesOf("c2.png");
        QCOMPARE(readFile(copies[1].path), picture(0));
        QCOMPARE(readFile(copies[2].path), picture(1));
        // 18:40:08.75 is taken by the copy of 18:40:08.25.
        QCOMPARE(readFile(copies[3].path), picture(2));
        QCOMPARE(readFile(copies[4].path), picture(3));
    }

    void onlyPicturesAreKept()
    {
        auto node = makeNode("events.txt", 1);
        // Two different bodies in a row would leave a copy if this were a picture.
        QVERIFY(fetch(node.get(), "first", 0));
        QVERIFY(fetch(node.get(), "second", 1));
        QVERIFY(!PictureHistory::hasHistory("events.txt"));
    }

    void aRefusedDownloadKeepsNothing()
    {
        auto node = makeNode("c2.png");
        QVERIFY(fetch(node.get(), picture(0), 0));
        QVERIFY(!fetch(node.get(), "<!DOCTYPE html><html></html>", 5));
        QVERIFY(!PictureHistory::hasHistory("c2.png"));
    }

    // A count of -1 means that no setting is written, so the default applies; 0 is a real setting
    // that keeps no copies.
    void countPerItem_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("kept");
        QTest::newRow("default") << qint64(-1) << 5;
        QTest::newRow("two") << qint64(2) << 2;
        QTest::newRow("none") << qint64(0) << 0;
    }

    // Six different pictures leave five earlier copies, the newest within
    // the count.
    void countPerItem()
    {
        QFETCH(qint64, count);
        QFETCH(int, kept);
        QCOMPARE(HistoryKeys::copiesPerItem.defaultValue(), 48);
        if (count >= 0)
            HistoryKeys::copiesPerItem.write(_services->settings(), count);
        auto node = makeNode("c3.png");
        for (int i = 0; i < 6; ++i)
            QVERIFY(fetch(node.get(), picture(i), i));
        const QList<PictureHistory::Copy> copies = PictureHistory::copiesOf("c3.png");
        QCOMPARE(copies.size(), kept);
        // The newest copies survive, listed oldest first: with two kept they are moments 3 and 4,
        // with five kept moments 0 to 4. Moment 5 is the current picture.
        for (int i = 0; i < kept; ++i)
            QCOMPARE(copies[i].time, moment(5 - kept + i));
    }

    // The budget is for all items together: the oldest copies go first,
    // whichever item they belong to.
    void budgetOverAllItems()
    {
        QCOMPARE(HistoryKeys::budgetMegabytes.defaultValue(), 500);
        HistoryKeys::budgetMegabytes.write(_services->settings(), 1);
        // Pictures of about 300 kB each, of noise so that they do not shrink.
        auto noise = [](int seed) {
            QImage image(420, 220, QImage::Format_RGB32);
            // The generator must not start from zero, since shifts and exclusive ors would then
            // give zero for ever.
            quint32 state = 2463534242u + seed;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    state ^= state << 13;
                    state ^= state >> 17;
                    state ^= state << 5;
                    image.setPixel(x, y, state);
                }
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return bytes;
        };
        const qint64 size = noise(0).size();
        // The budget has to hold three copies but not four: 3 x 340,000 is 1,020,000, below
        // 1,048,576, while 4 x 270,000 is 1,080,000, above it. The raw pixels alone are 420 x 220
        // x 3 = 277,200 bytes.
        QVERIFY2(size > 270000 && size < 340000, qPrintable(QString::number(size)));

        auto first = makeNode("a.png");
        auto second = makeNode("b.png");
        QVERIFY(fetch(first.get(), noise(0), 0));
        QVERIFY(fetch(second.get(), noise(1), 1));
        QVERIFY(fetch(first.get(), noise(2), 2));  // keeps a 0
        QVERIFY(fetch(second.get(), noise(3), 3)); // keeps b 1
        QVERIFY(fetch(first.get(), noise(4), 4));  // keeps a 2
        QVERIFY(fetch(second.get(), noise(5), 5)); // keeps b 3: four are beyond 1 MB

        // Of the copies from minutes 0, 1, 2 and 3 only the oldest, item a's from 18:40, has to
        // go, although the last fetch was for item b.
        QCOMPARE(copyNames("a.png"), QStringList({"2026-12-18T18:42:00Z.png"}));
        QCOMPARE(copyNames("b.png"), QStringList({"2026-12-18T18:41:00Z.png", "2026-12-18T18:43:00Z.png"}));
        qint64 total = 0;
        for (const char *item : {"a.png", "b.png"})
            for (const PictureHistory::Copy &copy : PictureHistory::copiesOf(item))
                total += copy.size;
        QVERIFY(total <= (qint64(1) << 20));
    }

    // A folder in History that is a link, and a link named like a copy, lead
    // elsewhere: they are neither counted nor trimmed, and no copy is written
    // through them, even when the budget leaves room for nothing.
    void linksAreNeverFollowed()
    {
        const QString elsewhere = _home->path() + "/elsewhere";
        QVERIFY(QDir().mkpath(elsewhere));
        const QStringList outside{"2026-12-18T17:00:00Z.png", "2026-12-18T17:01:00Z.png"};
        for (const QString &name : outside) {
            QFile file(elsewhere + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(picture(7));
        }
        QVERIFY(QDir().mkpath(PictureHistory::rootPath()));
        QVERIFY(QFile::link(elsewhere, PictureHistory::itemFolder("linked.png")));
        QVERIFY(QDir().mkpath(PictureHistory::itemFolder("c2.png")));
        QVERIFY(QFile::link(elsewhere + "/" + outside[0],
                            PictureHistory::itemFolder("c2.png") + "/2026-12-18T16:00:00Z.png"));
        HistoryKeys::budgetMegabytes.write(_services->settings(), 0);

        QVERIFY(copyNames("linked.png").isEmpty());
        QVERIFY(copyNames("c2.png").isEmpty());
        auto linked = makeNode("linked.png");
        QVERIFY(fetch(linked.get(), picture(0), 0));
        QVERIFY(fetch(linked.get(), picture(1), 1));
        auto own = makeNode("c2.png");
        QVERIFY(fetch(own.get(), picture(2), 2));
        QVERIFY(fetch(own.get(), picture(3), 3));

        QCOMPARE(QDir(elsewhere).entryList(QDir::Files), outside);
        QVERIFY(QFileInfo(PictureHistory::itemFolder("c2.png") + "/2026-12-18T16:00:00Z.png").isSymLink());
        QVERIFY(copyNames("c2.png").isEmpty());
    }

    // Negative limits fall back to 48 copies and 500 MB, whereas a count of zero is obeyed.
    void unusableLimitsReadAsDefaults()
    {
        HistoryKeys::copiesPerItem.write(_services->settings(), -3);
        HistoryKeys::budgetMegabytes.write(_services->settings(), -1);
        const PictureHistory::Limits limits = PictureHistory::Limits::stored(_services->settings());
        QCOMPARE(limits.copiesPerItem, 48);
        QCOMPARE(limits.budgetBytes, qint64(500) << 20);
    }

    void clearAllRemovesEveryCopy()
    {
        auto node = makeNode("c2.png");
        QVERIFY(fetch(node.get(), picture(0), 0));
        QVERIFY(fetch(node.get(), picture(1), 1));
        QVERIFY(PictureHistory::hasHistory("c2.png"));
        QVERIFY(PictureHistory::clearAll());
        QVERIFY(!PictureHistory::hasHistory("c2.png"));
        QVERIFY(!QFileInfo::exists(PictureHistory::rootPath()));
        // The current picture stays.
        QCOMPARE(readFile(node->filePath()), picture(1));
    }
    // A copy stopped half way leaves its hidden temporary beside where it was
    // to go; the next start removes those, and nothing else.
    void leftoverTemporariesAreRemoved()
    {
        const QString c2 = PictureHistory::itemFolder("c2.png");
        const QString c3 = PictureHistory::itemFolder("c3.png");
        QVERIFY(QDir().mkpath(c2));
        QVERIFY(QDir().mkpath(c3));
        writeBytes(c2 + "/2026-12-18T18:40:00Z.png", picture(1));
        writeBytes(c2 + "/.2026-12-18T18:41:00Z.png.AbCdEf", picture(2).left(10));
        writeBytes(c3 + "/.2026-12-18T18:42:00Z.png.GhIjKl", picture(3).left(10));
        QCOMPARE(PictureHistory::removeLeftoverTemporaries(), 2);
        QCOMPARE(filesIn(c2), QStringList({"2026-12-18T18:40:00Z.png"}));
        QCOMPARE(filesIn(c3), QStringList());
    }

    // A copy asked to stop leaves nothing behind: no copy, no temporary.
    void anAbandonedCopyLeavesNothing()
    {
        const QString current = _home->dataFolder() + "/c2.png";
        const QString newer = _home->dataFolder() + "/.c2.png.new";
        writeBytes(current, picture(1));
        writeBytes(newer, picture(2));
        const std::atomic_bool abandon{true};
        PictureHistory::Keeper keeper;
        QVERIFY(!keeper.keepEarlierCopy("c2.png", current, newer, moment(0), PictureHistory::Limits(), &abandon));
        QCOMPARE(filesIn(PictureHistory::itemFolder("c2.png")), QStringList());
        QVERIFY(keeper.keepEarlierCopy("c2.png", current, newer, moment(0), PictureHistory::Limits()));
        QCOMPARE(filesIn(PictureHistory::itemFolder("c2.png")), QStringList({"2026-12-18T18:40:00Z.png"}));
    }

    // One keeper over many copies of two items remembers what it kept and
    // trimmed, and trims the oldest over both as listing every folder would.
    void aKeeperTrimsTheOldestOverAllItems()
    {
        const QString current = _home->dataFolder() + "/current";
        const QString newer = _home->dataFolder() + "/newer";
        writeBytes(newer, QByteArray(100, 'n'));
        PictureHistory::Keeper keeper;
        // Room for three copies of 100 bytes.
        const PictureHistory::Limits limits{48, 350};
        for (int minute = 0; minute < 6; ++minute) {
            writeBytes(current, QByteArray(100, char('a' + minute)));
            const QString item = minute % 2 == 0 ? "a.png" : "b.png";
            QVERIFY(keeper.keepEarlierCopy(item, current, newer, moment(minute), limits));
        }
        QCOMPARE(copyNames("a.png"), QStringList({"2026-12-18T18:44:00Z.png"}));
        QCOMPARE(copyNames("b.png"), QStringList({"2026-12-18T18:43:00Z.png", "2026-12-18T18:45:00Z.png"}));
        // The count per item, too, follows what the keeper removed itself.
        keeper.trim("b.png", PictureHistory::Limits{1, 350});
        QCOMPARE(copyNames("b.png"), QStringList({"2026-12-18T18:45:00Z.png"}));
        writeBytes(current, QByteArray(200, 'z'));
        QVERIFY(keeper.keepEarlierCopy("a.png", current, newer, moment(6), limits));
        // 100 + 100 + 200 is over the room: the oldest (a's at 18:44) goes.
        QCOMPARE(copyNames("a.png"), QStringList({"2026-12-18T18:46:00Z.png"}));
        QCOMPARE(copyNames("b.png"), QStringList({"2026-12-18T18:45:00Z.png"}));
    }
};

// A QCoreApplication is enough here, because QImage works without a GUI application.
QTEST_GUILESS_MAIN(TestPictureHistory)
#include "test_picturehistory.moc"
