// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontroller.h"
#include "app/toolbar.h"
#include "bulletins/bulletinview.h"
#include "feeds/conditionsstrip.h"
#include "feeds/feedset.h"
#include "groups/groupview.h"
#include "nodes/node.h"
#include "platform/clock.h"
#include "platform/propertylist.h"
#include "runtime/preferencestore.h"
#include "scriptedhttpserver.h"
#include "support/activitylog.h"
#include "support/testenvironment.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QImage>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The order here is the order in which items are collected, and an item's position in that order
// is the colour seed of its picture. The name without its extension becomes the first part of the
// local path, so everything from DataSun.plist is served below "/DataSun/".
const QStringList kDefinitionFiles = {"DataSun.plist",   "DataGraphs.plist", "DataAurora.plist",
                                      "DataEarth.plist", "DataAlerts.plist", "DataNow.plist"};

// One item of the shipped definition files as the test serves it.
struct ServedItem
{
    // Serves as the name of the file in the data folder and as the tail of the per-item preference
    // keys, so the checks use it to find both.
    QString destFileName;
    QString nodeName;
    // The key for route() and requestCount(). It has to equal the path the application requests,
    // or the counts stay at zero.
    QString path;
    // The exact bytes served, compared later with the file on disk to show that the download was
    // stored unchanged.
    QByteArray body;
    // The definition's own cadence, 0 when it gives none.
    int updateMinutes = 0;
};

// Every dictionary with a "URL" and a "SourceFileName", wherever it sits.
void collectNodeDefinitions(const QVariantMap &map, QList<QVariantMap> &found)
{
    // Both keys are needed because the address is made by joining their values. A match ends the
    // descent, so a dictionary nested inside an item is not collected separately.
    if (map.contains(QStringLiteral("URL")) && map.contains(QStringLiteral("SourceFileName"))) {
        found.append(map);
        return;
    }
    // QVariantMap iterates in key order, so the definitions come out sorted by their keys and not
    // in the order the file lists them.
    for (const QVariant &value : map)
        if (value.typeId() == QMetaType::QVariantMap)
            collectNodeDefinitions(value.toMap(), found);
}

QByteArray pictureBody(int seed)
{
    // The hue steps by 37 degrees and wraps at 360: seed 1 gives 37, seed 10 gives 370 % 360 = 10.
    // Since 37 and 360 share no factor, a hue returns only after 360 seeds, so a picture stored
    // under the wrong name shows up in the byte comparison.
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 37) % 360, 200, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A real bulletin of the same product when the fixtures hold one.
QByteArray bulletinBody(const QString &sourceFileName)
{
    // CORVALET_FIXTURES has to expand to a string literal, because it is joined to the folder name
    // by literal concatenation.
    const QDir fixtures(QStringLiteral(CORVALET_FIXTURES "/bulletins"));
    const QString stem = sourceFileName.section(QLatin1Char('.'), 0, 0);
    // "sgarf.txt" has the stem "sgarf" and matches names such as "sgarf-2*.txt". Sorting by name
    // makes the choice the same on every run when several match.
    QStringList matches = fixtures.entryList({stem + QStringLiteral("-2*.txt")}, QDir::Files, QDir::Name);
    if (matches.isEmpty())
        matches = fixtures.entryList({QStringLiteral("wwv-*.txt")}, QDir::Files, QDir::Name);
    // value(0) yields a default string when both searches found nothing. The open then fails and
    // the placeholder text is served instead.
    QFile file(fixtures.filePath(matches.value(0)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no fixture");
}

// A real or crafted copy of the feed (tests/data/swpc).
QByteArray feedBody(const QString &destFileName)
{
    // Here the stem comes from the destination name and any extension matches, unlike the
    // bulletins, which are looked up by source name. There is no substitute feed: without a match
    // the placeholder is served.
    const QDir fixtures(QStringLiteral(CORVALET_FIXTURES "/swpc"));
    const QString stem = destFileName.section(QLatin1Char('.'), 0, 0);
    const QStringList matches = fixtures.entryList({stem + QStringLiteral(".*")}, QDir::Files, QDir::Name);
    QFile file(fixtures.filePath(matches.value(0)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no fixture");
}

} // namespace

// The whole application as main() runs it, under the offscreen platform: the
// shipped definition files pointed at a local server, every item marked for
// download at start-up, one scheduled update, then shutdown.
class TestApplication : public QObject
{
    Q_OBJECT

private:
    // Copies the program's resources into `folder` with every address moved to
    // `server`, and routes each item there.
    static QList<ServedItem> serveShippedDefinitions(ScriptedHttpServer &server, const QString &folder)
    {
        const QString shipped = ResourceFolder().folder();
        QList<ServedItem> items;
        // QFile::copy() does not create folders, so the target has to exist first. This one call
        // makes both `folder` and its images folder.
        QDir().mkpath(folder + "/images");
        for (const QString &name : QDir(shipped).entryList(QDir::Files))
            QFile::copy(shipped + "/" + name, folder + "/" + name);
        for (const QString &name : QDir(shipped + "/images").entryList(QDir::Files))
            QFile::copy(shipped + "/images/" + name, folder + "/images/" + name);

        // The three groups are the key with its opening tag, the address, and the closing tag.
        // Only the span of the second is replaced, so the rest of the file keeps its text.
        static const QRegularExpression urlValue(QStringLiteral("(<key>URL</key>\\s*<string>)([^<]*)(</string>)"));
        for (const QString &name : kDefinitionFiles) {
            QFile file(folder + "/" + name);
            if (!file.open(QIODevice::ReadOnly))
                return {};
            // The whole text is read and the file closed before it is reopened for truncation. A
            // failed open returns an empty list, which the callers' check on the number of items
            // turns into a test failure.
            QString text = QString::fromUtf8(file.readAll());
            file.close();
            int number = 0;
            QString rewritten;
            qsizetype last = 0;
            for (const QRegularExpressionMatch &match : urlValue.globalMatch(text)) {
                // Each address gets its own number within its file, so the second one in
                // DataSun.plist becomes "/DataSun/1/". Two items with the same source file name
                // therefore still have separate paths and separate request counts. The closing
                // slash lets the source file name be appended directly.
                const QString local =
                    server.url(QStringLiteral("/%1/%2/").arg(name.section('.', 0, 0)).arg(number++)).toString();
                // Copies the text between the previous address and this one, then the new address.
                // `last` moves behind the old address, which is how that is dropped.
                rewritten += text.mid(last, match.capturedStart(2) - last) + local;
                last = match.capturedEnd(2);
            }
            // The text behind the last address, or the whole text if nothing matched.
            rewritten += text.mid(last);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return {};
            file.write(rewritten.toUtf8());
            // Closing flushes the new text, which has to be on disk before the property list is
            // read back from the same path.
            file.close();

            QList<QVariantMap> definitions;
            collectNodeDefinitions(readPropertyListDictionary(file.fileName()), definitions);
            for (const QVariantMap &definition : definitions) {
                // Items that depend on a setting are neither routed nor returned.
                // downloadingNodes() leaves out nodes with a fetch blocker, and the test compares
                // the two counts, so both filters have to agree.
                if (definition.contains("EnabledBySetting"))
                    continue;
                // Read from the rewritten file, so this is already the local address, for example
                // "/DataSun/1/" followed by the source file name. Only its path is kept.
                const QUrl url(definition.value("URL").toString() + definition.value("SourceFileName").toString());
                const int fileType = definition.value("FileType").toInt();
                const QString destFileName = definition.value("DestFileName").toString();
                // Type 0 gets a picture, type 2 a feed and everything else a bulletin.
                // items.size() is taken before the append, so the seed is the item's own index in
                // the list.
                const QByteArray body = fileType == 0   ? pictureBody(int(items.size()))
                                        : fileType == 2 ? feedBody(destFileName)
                                                        : bulletinBody(definition.value("SourceFileName").toString());
                ServedItem item{destFileName, definition.value("NodeName").toString(), url.path(), body,
                                definition.value("UpdateMinutes").toInt()};
                server.route(item.path, ScriptedHttpServer::Script::ok(item.body));
                items.append(item);
            }
        }
        return items;
    }

    static QList<Node *> downloadingNodes(AppController *controller)
    {
        QList<Node *> nodes;
        // Relies on the group views having consecutive indexes from SunView to EarthView;
        // everyQueueEmpty() walks the same range.
        for (int index = MainWindow::SunView; index <= MainWindow::EarthView; ++index)
            nodes += controller->groupView(index)->allNodes();
        nodes += controller->bulletinView()->nodes() + controller->feeds()->nodes();
        // Drawn items are not fetched: the data they are drawn from is. The
        // cloud forecast waits for the user to turn it on.
        nodes.removeIf([](const Node *node) { return node->isDrawn() || !node->fetchBlocker().isEmpty(); });
        return nodes;
    }

    static bool everyQueueEmpty(AppController *controller)
    {
        // Covers the group views, the bulletins and the feeds, the same three sources as
        // downloadingNodes(). A queue left out here would let the waits below end too early.
        for (int index = MainWindow::SunView; index <= MainWindow::EarthView; ++index) {
            if (!controller->groupView(index)->downloadQueue()->isEmpty())
                return false;
        }
        return controller->bulletinView()->downloadQueue()->isEmpty() &&
               controller->feeds()->downloadQueue()->isEmpty();
    }

private Q_SLOTS:
    void wholeDownloadCycle()
    {
        // Has to come before `start`, which is built in local time, as is the time text compared
        // at the end.
        TimeZoneScope zone("UTC");
        TemporaryHome home;
        const QDateTime start(QDate(2026, 11, 4), QTime(12, 0), Qt::LocalTime);

        ScriptedHttpServer server;
        QVERIFY(server.listen());
        const QString resources = home.path() + "/resources";
        const QList<ServedItem> items = serveShippedDefinitions(server, resources);
        // Also catches the empty list returned when a definition file could not be opened.
        QVERIFY(items.size() > 10);

        // Every item marked for download at start-up; the first bulletin also
        // every five minutes.
        const ServedItem scheduled = *std::find_if(items.cbegin(), items.cend(), [](const ServedItem &item) {
            // The shipped definitions have to keep an item with this file name. The rest of the
            // test follows it through its schedule, its newer body and its stored last update.
            return item.destFileName == QLatin1String("RSGA.txt");
        });
        {
            QDir().mkpath(QFileInfo(home.configFile()).absolutePath());
            // The enclosing block ends the life of this object, whose destructor writes the file,
            // before the application's services are created on the same path.
            QSettings settings(home.configFile(), QSettings::IniFormat);
            for (const ServedItem &item : items)
                settings.setValue("downloadAtStartupNode" + item.destFileName, "1");
            settings.setValue("autoUpdateNode" + scheduled.destFileName, "1");
            settings.setValue("autoUpdateRateNode" + scheduled.destFileName, "0");
            // Differs from the 6 expected after shutdown, so that check cannot pass on the value
            // written here.
            settings.setValue("lastView", "4");
        }
        TestServices services(home.configFile(), resources);
        // Set before the controller exists, so that start-up already sees the fixed time.
        services.clock().setNow(start);

        std::unique_ptr<AppController> controller = AppController::create(*services);
        controller->loadState();
        controller->start();
        AppController *app = controller.get();
        // An equal count shows that no node the application would fetch lacks a served item, and
        // the other way round, before any waiting begins.
        QCOMPARE(downloadingNodes(app).size(), items.size());

        // Every file arrives by itself, through the views' own queues.
        QTRY_VERIFY_WITH_TIMEOUT(everyQueueEmpty(app), 60000);
        for (const ServedItem &item : items) {
            // Empty queues alone would also be seen if nothing had ever been queued. One request
            // per item shows that the round really ran and repeated nothing.
            QCOMPARE(server.requestCount(item.path), 1);
            QVERIFY2(readFile(home.dataFolder() + "/" + item.destFileName) == item.body, qPrintable(item.destFileName));
        }
        const QString log = app->activityLog()->plainText();
        for (const ServedItem &item : items)
            QVERIFY2(log.contains("] Download of \"" + item.nodeName + "\" Successful"), qPrintable(item.nodeName));
        // The last line has no line break after it, so the breaks plus one give the number of
        // lines: 12 items would mean 11 breaks. Exactly one entry per item is allowed.
        QCOMPARE(log.count(QLatin1Char('\n')) + 1, items.size());
        QVERIFY(!log.contains(QStringLiteral("Failed")));
        // The feeds were read as they came, and the strip shows them.
        for (const Feeds::FeedInfo &feed : Feeds::allFeeds())
            QVERIFY2(app->feeds()->conditions().hasValue(feed.feed), feed.name);
        QVERIFY(app->mainWindow()->conditionsStrip()->items().constFirst().hasValue);
        // The bulletin on show is the one just fetched.
        QCOMPARE(app->bulletinView()->selectedNode()->fileName(), QStringLiteral("RSGA.txt"));
        QVERIFY(app->bulletinView()->shownText().contains(QStringLiteral("Solar-Geophysical Activity")));

        // The ticks of the update timer fetch nothing until an update falls due.
        QVERIFY(app->schedulerRunning());
        // The clock still stands at `start`, so no cadence has run out yet.
        app->schedulerFired();
        QVERIFY(everyQueueEmpty(app));
        // One minute past the five-minute rate, so the update is due without resting on the exact
        // boundary.
        services.clock().setNow(start.addSecs(6 * 60));
        // The added line sets this body apart from the fixture itself, so the later file
        // comparison can tell a new download from the old file.
        const QByteArray newer = bulletinBody("sgarf.txt") + "\nissued later\n";
        server.route(scheduled.path, ScriptedHttpServer::Script::ok(newer));
        // The feeds' own five-minute cadence falls due as well.
        const auto dueAtSixMinutes = [&scheduled](const ServedItem &item) {
            // The scheduled bulletin is due through its stored preference, the others through
            // their own cadence: 5 minutes counts, 10 does not, and 0 means none was given.
            return item.path == scheduled.path || (item.updateMinutes > 0 && item.updateMinutes <= 6);
        };
        // More than one, so at least one item besides the scheduled bulletin is due and the
        // definitions' own cadence is really exercised.
        QVERIFY(std::count_if(items.cbegin(), items.cend(), dueAtSixMinutes) > 1);
        app->schedulerFired();
        // Waits for the second request first, because empty queues could still be the state from
        // before the tick.
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(scheduled.path), 2, 30000);
        Node *scheduledNode = app->bulletinView()->selectedNode();
        // A request can be counted before its answer has been stored, so the file is read only
        // once the queues are empty and the node is idle.
        QTRY_VERIFY_WITH_TIMEOUT(everyQueueEmpty(app) && !scheduledNode->isDownloading(), 30000);
        QCOMPARE(readFile(home.dataFolder() + "/" + scheduled.destFileName), newer);
        for (const ServedItem &item : items)
            QCOMPARE(server.requestCount(item.path), dueAtSixMinutes(item) ? 2 : 1);
        QCOMPARE(app->activityLog()->plainText().count("Download of \"" + scheduled.nodeName + "\" Successful"), 2);

        // The toolbar's Update All Data fetches every item once more...
        Toolbar *toolbar = app->mainWindow()->toolbar();
        // Puts every allowed item on the toolbar, so the lookups by identifier below do not depend
        // on which items it shows by default.
        toolbar->setItemIdentifiers(app->mainWindow()->toolbar()->allowedItemIdentifiers());
        toolbar->itemWithIdentifier("Update")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(everyQueueEmpty(app), 60000);
        // One more than after the tick: items that were due then have 1 + 1 + 1 = 3 requests, the
        // rest 1 + 1 = 2.
        for (const ServedItem &item : items)
            QCOMPARE(server.requestCount(item.path), dueAtSixMinutes(item) ? 3 : 2);
        // ...and Cancel All Downloads stops such a round at once.
        toolbar->itemWithIdentifier("Update")->trigger();
        // Checked without a wait between the triggers, so the round is still pending when it is
        // cancelled.
        QVERIFY(!everyQueueEmpty(app));
        toolbar->itemWithIdentifier("Cancel")->trigger();
        QVERIFY(everyQueueEmpty(app));
        const QList<Node *> nodes = downloadingNodes(app);
        // Cancelling has to stop transfers already under way as well as empty the queues, so the
        // nodes are checked too.
        QVERIFY(std::none_of(nodes.cbegin(), nodes.cend(), [](const Node *node) { return node->isDownloading(); }));

        // The user looks at every view, through the toolbar, ending on Conditions.
        for (const QString &identifier : app->mainWindow()->toolbar()->selectableItemIdentifiers())
            app->mainWindow()->toolbar()->itemWithIdentifier(identifier)->trigger();
        // Holds only while the Conditions item is the last selectable identifier. It is the same
        // value that is expected as "lastView" in the stored preferences.
        QCOMPARE(app->preferences().lastView(), int(MainWindow::ConditionsViewIndex));

        // Shutdown writes every preference, frame, size and last update.
        app->shutDown();
        // The controller is destroyed before the file is read back, so nothing it still had to
        // write is missed.
        controller.reset();
        QSettings stored(home.configFile(), QSettings::IniFormat);
        // Apart from "lastView", the test sets none of these, so their presence shows that
        // shutdown writes defaults too.
        const QHash<QString, QString> preferences = {
            {"lastView", "6"},
            {"isOnline", "1"},
            {"logErrorsOnly", "0"},
            {"beepOnErrors", "0"},
            {"downloadMissingData", "1"},
            {"timeoutSeconds", "60"},
            {"southernHemisphere", "0"},
        };
        for (auto it = preferences.cbegin(); it != preferences.cend(); ++it)
            QCOMPARE(stored.value(it.key()).toString(), it.value());
        for (const char *key :
             {"MainWindow", "ActivityLogWindow", "AlertsViewSize", "lastAlertMenuIndex", "MoonViewSize", "SunViewSize",
              "GraphsViewSize", "AuroraViewSize", "EarthViewSize", "SunViewSplitViewRects", "GraphsViewSplitViewRects",
              "AuroraViewSplitViewRects", "EarthViewSplitViewRects"})
            QVERIFY2(stored.contains(QLatin1String(key)), key);
        for (const ServedItem &item : items)
            QVERIFY2(!stored.value("lastUpdateForNode" + item.destFileName).toString().isEmpty(),
                     qPrintable(item.destFileName));
        // 12:06 and not 12:00: the time is that of the later downloads, made after the clock was
        // moved six minutes on.
        QCOMPARE(stored.value("lastUpdateForNode" + scheduled.destFileName).toString(),
                 QStringLiteral("Wednesday, Nov 04 2026 at 12:06 PM"));
    }

    // A first start with an empty home: the shipped definitions alone have every
    // item fetched at start-up and fetched again at its source's own cadence.
    void firstStartKeepsEverythingCurrent()
    {
        TimeZoneScope zone("UTC");
        TemporaryHome home;
        const QDateTime start(QDate(2026, 11, 4), QTime(12, 0), Qt::LocalTime);

        ScriptedHttpServer server;
        QVERIFY(server.listen());
        const QString resources = home.path() + "/resources";
        const QList<ServedItem> items = serveShippedDefinitions(server, resources);
        QVERIFY(items.size() > 10);
        // With no preference file, the schedules checked below can only come from the definitions.
        QVERIFY(!QFile::exists(home.configFile()));
        TestServices services(home.configFile(), resources);
        services.clock().setNow(start);

        std::unique_ptr<AppController> controller = AppController::create(*services);
        controller->loadState();
        controller->start();
        AppController *app = controller.get();

        QTRY_VERIFY_WITH_TIMEOUT(everyQueueEmpty(app), 60000);
        QHash<QString, const Node *> nodes;
        for (const Node *node : downloadingNodes(app))
            nodes.insert(node->fileName(), node);
        // Collects the distinct cadences, to show afterwards that the definitions do not all share
        // one.
        QSet<int> cadences;
        for (const ServedItem &item : items) {
            QCOMPARE(server.requestCount(item.path), 1);
            QVERIFY2(readFile(home.dataFolder() + "/" + item.destFileName) == item.body, qPrintable(item.destFileName));
            const Node *node = nodes.value(item.destFileName);
            // value() gives a null pointer for an unknown file name, so `node` is tested first and
            // guards the calls behind it.
            QVERIFY2(node && node->downloadsAtStartup() && node->autoUpdates(), qPrintable(item.destFileName));
            // The loop below needs a positive cadence, since an item with 0 would count as due at
            // every tick.
            QVERIFY2(item.updateMinutes > 0, qPrintable(item.destFileName));
            QCOMPARE(node->nextUpdateInMinutes(), item.updateMinutes);
            // Counted from the fetch at start-up: a cadence of 10 minutes gives 12:10.
            QCOMPARE(node->nextUpdateDate(), start.addSecs(item.updateMinutes * 60));
            QCOMPARE(node->lastSuccessDate(), start);
            cadences.insert(item.updateMinutes);
        }
        QVERIFY(cadences.size() > 3);

        // Each tick fetches what its cadence makes due, and nothing else.
        QHash<QString, int> expected;
        // A small model of the schedule kept beside the application. The fetch at start-up is the
        // first request, made at `start`.
        for (const ServedItem &item : items)
            expected.insert(item.path, 1);
        QHash<QString, QDateTime> fetchedAt;
        for (const ServedItem &item : items)
            fetchedAt.insert(item.path, start);
        // The gaps are uneven and grow, so short cadences are overdue several times over at a
        // single tick. A cadence of 60 minutes would be due at 62 and, counted from there, again
        // at 122, so at the tick for 125.
        for (const int minutes : {11, 31, 62, 125}) {
            const QDateTime now = start.addSecs(minutes * 60);
            services.clock().setNow(now);
            for (const ServedItem &item : items) {
                // The next due time counts from the actual fetch, not from the time it was planned
                // for, and a late tick fetches once however many periods have passed. With 10
                // minutes, the fetch at 11 makes 21 due, and the tick at 31 adds a single request.
                if (fetchedAt.value(item.path).addSecs(item.updateMinutes * 60) <= now) {
                    expected[item.path] += 1;
                    fetchedAt[item.path] = now;
                }
            }
            // The clock has to be moved before the tick, which compares the due times with it.
            app->schedulerFired();
            QTRY_VERIFY_WITH_TIMEOUT(everyQueueEmpty(app), 60000);
            for (const ServedItem &item : items)
                QVERIFY2(server.requestCount(item.path) == expected.value(item.path),
                         qPrintable(QStringLiteral("%1 at +%2 min: %3 requests, %4 expected")
                                        .arg(item.destFileName)
                                        .arg(minutes)
                                        .arg(server.requestCount(item.path))
                                        .arg(expected.value(item.path))));
        }
        // The ten-minute plots came four more times, the daily bulletins not yet again.
        QVERIFY(std::any_of(items.cbegin(), items.cend(), [&](const ServedItem &item) {
            // One fetch at start-up and one at each of the four ticks, 1 + 4 = 5.
            return item.updateMinutes == 10 && expected.value(item.path) == 5;
        }));
        QVERIFY(std::any_of(items.cbegin(), items.cend(), [&](const ServedItem &item) {
            // The last tick is at 125 minutes, so a cadence of 360 or more leaves only the fetch
            // at start-up.
            return item.updateMinutes >= 360 && expected.value(item.path) == 1;
        }));
        QVERIFY(!app->activityLog()->plainText().contains(QStringLiteral("Failed")));

        // The schedules came from the definitions: nothing of them was stored.
        app->shutDown();
        controller.reset();
        QSettings stored(home.configFile(), QSettings::IniFormat);
        for (const ServedItem &item : items) {
            QVERIFY(!stored.contains("autoUpdateNode" + item.destFileName));
            QVERIFY(!stored.contains("downloadAtStartupNode" + item.destFileName));
            // The time of the last success is stored even though the schedule is not.
            QVERIFY2(!stored.value("lastSuccessForNode" + item.destFileName).toString().isEmpty(),
                     qPrintable(item.destFileName));
        }
    }
};

// Supplies main() and runs the private slots in the order they are declared. Each slot builds its
// own home, server and controller, so neither depends on what the other left behind.
QTEST_MAIN(TestApplication)
#include "test_application.moc"
