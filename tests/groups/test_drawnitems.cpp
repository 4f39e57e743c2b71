// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/auroramap.h"
#include "groupfixture.h"
#include "groups/drawnpictures.h"
#include "nodes/downloadqueue.h"

#include <QImageReader>
#include <QSignalSpy>

#include <ctime>

namespace {

QVariantMap drawnNode(const QString &name, const QString &kind, const QString &file, const QString &hemisphere = {})
{
    QVariantMap definition{{"NodeName", name}, {"NodeTitle", name + " title"},
                           {"Drawn", kind},    {"DestFileName", file},
                           {"FileType", 0},    {"DataSource", "https://example.org/" + name}};
    // Without a hemisphere the key is left out altogether, not stored as an empty text.
    if (!hemisphere.isEmpty())
        definition.insert("Hemisphere", hemisphere);
    return definition;
}

// An ordinary download sits between two drawn items, so that the queue tests can tell how each
// sort is treated.
QVariantMap auroraGroup()
{
    return {
        {"Domain0", QVariantMap{{"DomainName", "North"},
                                {"Node0", drawnNode("Aurora map, north", "auroraMap", "Map_North.png", "North")},
                                {"Node1", GroupFixture::node("a")},
                                {"Node2", drawnNode("Viewline Tonight", "viewLineTonight", "Viewline_Tonight.png")}}}};
}

// A ring of `value` round the Earth from 65° to 72° north.
Feeds::Conditions ringConditions(int value, const QDateTime &now)
{
    Feeds::AuroraGrid grid;
    grid.observationTime = now.addSecs(-300);
    grid.forecastTime = now.addSecs(1800);
    grid.probability.fill(0, Feeds::AuroraGrid::kLongitudes * Feeds::AuroraGrid::kLatitudes);
    for (int longitude = 0; longitude < Feeds::AuroraGrid::kLongitudes; ++longitude) {
        // The values of one longitude lie together, from 90° south upwards, so latitude 65 is at
        // offset 155 of its run and 72 at offset 162. `value` has to fit in 8 bits.
        for (int latitude = 65; latitude <= 72; ++latitude)
            grid.probability[longitude * Feeds::AuroraGrid::kLatitudes + latitude + 90] = quint8(value);
    }
    grid.points = grid.probability.size();
    Feeds::Conditions conditions;
    conditions.aurora = grid;
    QList<Feeds::KpForecastEntry> forecast;
    // Twenty entries three hours apart, from 12 hours before `now` to 45 hours after it, so the
    // coming night is covered. Each has Kp 6.
    for (int bin = -4; bin < 16; ++bin)
        forecast.append({now.addSecs(bin * 3 * 3600), 6.0, QStringLiteral("predicted"), QStringLiteral("G2")});
    conditions.kpForecast = forecast;
    return conditions;
}

} // namespace

class TestDrawnItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Makes local time equal to UTC wherever the tests run; tzset() has the C library read the
        // variable again. The status text checked below shows a time of day and would otherwise
        // change with the machine's zone.
        qputenv("TZ", "UTC");
        tzset();
    }

    // Runs before each test, as cleanup() runs after it. Tests rely on the new fixture: two of
    // them begin by expecting a map that has no file yet.
    void init()
    {
        fixture = std::make_unique<GroupFixture>();
        // Two short coastlines: one that the map shows, one too far south.
        GroupFixture::writeFile(fixture->resources.path() + "/coastlines.txt",
                                "# test\n10,60 12,61 14,60\n10,10 12,11\n");
        // Set before the group is loaded. This is the moment the status later shows as 01/04 at
        // 08:00 PM.
        fixture->services.clock().setNow(QDateTime(QDate(2027, 1, 4), QTime(20, 0), Qt::UTC));
        view = fixture->load(auroraGroup(), 2, "Aurora");
        map = fixture->nodeNamed("Aurora map, north");
        viewLine = fixture->nodeNamed("Viewline Tonight");
        QVERIFY(map && viewLine);
    }

    void cleanup() { fixture.reset(); }

    void drawnOnceTheDataIsRead()
    {
        QVERIFY(map->isDrawn());
        QVERIFY(!map->fileDownloaded());
        QCOMPARE(map->longStatus(), QStringLiteral("Drawn once its data has been read"));
        // Made before the data is handed over, so that the signal cannot be missed.
        QSignalSpy drawn(view, &GroupView::itemsDrawn);
        view->showDrawnData(ringConditions(95, fixture->services.clock().now()));
        // The drawing goes on after showDrawnData() has returned. The wait ends with the signal,
        // at the latest after 20 seconds, and both items must have their files by then.
        QVERIFY(drawn.wait(20000));
        QVERIFY(map->fileDownloaded());
        QVERIFY(viewLine->fileDownloaded());
        QCOMPARE(map->itemStatus(), QString(QChar(0x221A)));
        QVERIFY2(map->longStatus().startsWith(QStringLiteral("Drawn from data read 01/04 at 08:00 PM")),
                 qPrintable(map->longStatus()));

        // A PNG, whatever its name, with the ring drawn red where it lies.
        QImageReader reader(map->filePath());
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(1000, 1000));
        // The projection is asked for at the picture's own size, 1000, so its pixels are the
        // picture's pixels.
        const PolarProjection projection = Feeds::auroraMapProjection(Feeds::Hemisphere::North, 1000);
        // 68.5° is the middle of the ring from 65° to 72°, well away from either edge.
        const QColor inRing = image.pixelColor(projection.toPixel(68.5, 100.0).toPoint());
        QVERIFY2(inRing.red() > 150 && inRing.green() < 110, qPrintable(inRing.name()));
        // At 45° the grid holds 0, so the same test for red must fail here. Without it, a picture
        // that is red all over would pass.
        const QColor south = image.pixelColor(projection.toPixel(45.0, 100.0).toPoint());
        QVERIFY2(!(south.red() > 150 && south.green() < 110), qPrintable(south.name()));
    }

    // Conditions with neither a grid nor a forecast (feeds not read yet)
    // draw nothing: the items keep saying they wait for their data.
    void nothingReadDrawsNothing()
    {
        view->showDrawnData(Feeds::Conditions());
        // drawnPictures() may still be null when nothing has been drawn, which is as good as idle
        // here.
        QVERIFY(!view->drawnPictures() || !view->drawnPictures()->isBusy());
        // A place alone must not start a drawing either while there is no data to draw.
        view->setDrawnPlace(Place{QStringLiteral("Berlin"), {52.52, 13.40}}, false);
        QVERIFY(!view->drawnPictures() || !view->drawnPictures()->isBusy());
        QVERIFY(!map->fileDownloaded());
        QCOMPARE(map->longStatus(), QStringLiteral("Drawn once its data has been read"));
        QVERIFY(map->itemStatus() != QString(QChar(0x221A)));
    }

    void sameDataIsNotDrawnAgain()
    {
        const Feeds::Conditions conditions = ringConditions(50, fixture->services.clock().now());
        QSignalSpy drawn(view, &GroupView::itemsDrawn);
        view->showDrawnData(conditions);
        // The work begins within the call, so isBusy() tells at once whether one was started. The
        // check after the second call relies on this.
        QVERIFY(view->drawnPictures() && view->drawnPictures()->isBusy());
        QVERIFY(drawn.wait(20000));
        view->showDrawnData(conditions);
        QVERIFY(!view->drawnPictures()->isBusy());
        // A new grid, or a new place, is.
        view->showDrawnData(ringConditions(60, fixture->services.clock().now()));
        QVERIFY(view->drawnPictures()->isBusy());
        // Each drawing has to finish before the next step, or isBusy() could still be true from
        // the one before.
        QVERIFY(drawn.wait(20000));
        view->setDrawnPlace(Place{QStringLiteral("Berlin"), {52.52, 13.40}}, false);
        QVERIFY(view->drawnPictures()->isBusy());
        QVERIFY(drawn.wait(20000));
    }

    void askingForADrawnItemFetchesItsData()
    {
        QSignalSpy asked(view->downloadQueue(), &DownloadQueue::drawnNodeRefreshRequested);
        view->downloadQueue()->refreshAllNodeData();
        // One request for each of the two drawn items. They stay out of the queue, while the
        // ordinary node "a" goes into it.
        QCOMPARE(asked.count(), 2);
        QVERIFY(!view->downloadQueue()->nodeIsInDownloadQueue(map));
        QVERIFY(!view->downloadQueue()->nodeIsInDownloadQueue(viewLine));
        QVERIFY(view->downloadQueue()->nodeIsInDownloadQueue(fixture->nodeNamed("a")));
        // Cancelling has to reach the drawn items too, although they are not in the queue: the map
        // must not go on saying that it is downloading.
        view->downloadQueue()->cancelAllDownloads();
        QVERIFY(!map->isDownloading());
    }

    void settingsOfAFetchedItemDoNotMakeItFetch()
    {
        // A user's settings from when the view line was a download.
        fixture->services->settings().setString("downloadAtStartupNodeViewline_Tonight.png", "1");
        // The keys end in the item's DestFileName, so they match the view line of auroraGroup().
        fixture->services->settings().setString("autoUpdateNodeViewline_Tonight.png", "1");
        // init() loaded the group before these settings existed, so it is loaded again. `view` and
        // `viewLine` are then set anew; `map` is not, and is not used in this test.
        view = fixture->load(auroraGroup(), 2, "Aurora");
        viewLine = fixture->nodeNamed("Viewline Tonight");
        QVERIFY(!viewLine->downloadsAtStartup());
        QVERIFY(!viewLine->checkAutoUpdate());
        QSignalSpy asked(view->downloadQueue(), &DownloadQueue::drawnNodeRefreshRequested);
        view->downloadQueue()->runStartupDownloads();
        view->downloadQueue()->runScheduledUpdates();
        QCOMPARE(asked.count(), 0);
    }

    void nightsHighestKp()
    {
        QList<Feeds::KpForecastEntry> forecast;
        const QDateTime start(QDate(2027, 1, 4), QTime(0, 0), Qt::UTC);
        // Sixteen bins of three hours, 48 hours in all. The 6 in bin 5 and the 7 in bin 13 end
        // just as a night begins at 18:00. The 7 would show if it were wrongly counted, as the
        // 5th's night reaches only 4.
        const QList<double> values{1, 2, 3, 4, 5, 6, 8, 2, 3, 1, 1, 1, 1, 7, 4, 1};
        for (int bin = 0; bin < values.size(); ++bin)
            forecast.append({start.addSecs(bin * 3 * 3600), values[bin], QString(), QString()});
        // 18:00 on the 4th to 06:00 on the 5th: bins 6 to 9.
        QCOMPARE(DrawnItems::nightsHighestKp(forecast, QDate(2027, 1, 4)), std::optional<double>(8.0));
        // The 5th's night: bins 14 and 15 only, the forecast ends at 48 hours.
        QCOMPARE(DrawnItems::nightsHighestKp(forecast, QDate(2027, 1, 5)), std::optional<double>(4.0));
        // A night without a single entry gives no value, not 0, which would be a real Kp.
        QCOMPARE(DrawnItems::nightsHighestKp(forecast, QDate(2027, 1, 7)), std::optional<double>());
    }

private:
    std::unique_ptr<GroupFixture> fixture;
    // This and the two nodes are not owned here. init() sets them, and they must not be used once
    // cleanup() has dropped the fixture.
    GroupView *view = nullptr;
    Node *map = nullptr;
    Node *viewLine = nullptr;
};

QTEST_MAIN(TestDrawnItems)
#include "test_drawnitems.moc"
