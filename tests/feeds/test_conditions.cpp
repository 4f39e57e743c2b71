// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/conditions.h"
#include "feeds/conditionsummary.h"
#include "support/windowlanguage.h"
#include "swpcfixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace Feeds;

namespace {

// Loads stored copies of the space weather feeds into a ConditionsReader and checks what the JSON,
// the waybar module, the strip items and the plain lines make of its Conditions. Most tests start
// from quietDay(), which reads a fixture for each feed in kQuietDay, and then replace a single
// feed through readBody() to provoke one change. The reader keeps a status per feed beside the
// values, so a failed body can leave an older value standing. Ages are counted against kAfternoon,
// handed in as the present. Strip items and plain lines have fixed positions: Kp, scales, wind,
// Bz, X-ray, flare.
QDateTime utc(const char *text)
{
    // The text needs its trailing Z: without an offset Qt reads an ISO time as local time, and
    // toUTC() would then shift it by the machine's zone.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// Every feed's copy of a quiet afternoon, 2026-11-03 about 15:30 UTC.
const QList<QPair<Feed, QString>> kQuietDay = {
    {Feed::PlanetaryK, "noaa-planetary-k-index.new-object-format.2026-11-03.json"},
    {Feed::KpForecast, "noaa-planetary-k-index-forecast.2026-11-03.crafted.json"},
    {Feed::KpEstimate, "planetary_k_index_1m.2026-11-03.crafted.json"},
    {Feed::Scales, "noaa-scales.2026-11-03.crafted.json"},
    {Feed::Alerts, "alerts.2026-11-03.subset.json"},
    {Feed::SolarWind, "rtsw_wind_1m.2026-11-03.crafted.json"},
    {Feed::MagneticField, "rtsw_mag_1m.2026-11-03.crafted.json"},
    {Feed::XRays, "xrays-6-hour.2026-11-03.crafted.json"},
    {Feed::Flare, "xray-flares-latest.2026-11-03.crafted.json"},
    {Feed::Aurora, "ovation_aurora_latest.json"},
    {Feed::Protons, "integral-protons-1-day.2026-11-03.crafted.json"},
};

// The reader's callback holds the bare pointer, so a log passed in must outlive the returned
// reader. Callers declare the list before the reader for that reason. With null the messages are
// dropped.
ConditionsReader quietDay(QStringList *log = nullptr)
{
    ConditionsReader reader([log](const QString &message) {
        if (log)
            log->append(message);
    });
    for (const auto &[feed, file] : kQuietDay) {
        // QVERIFY cannot be used here, since it leaves through a plain return and this function
        // returns a value. An unread fixture therefore ends the whole run, as the tests built on
        // it would mean nothing.
        if (!reader.readBody(feed, swpcFile(file)))
            qFatal("fixture %s unread", qPrintable(file));
    }
    return reader;
}

// The ages expected below are counted from this moment: the 15:00 Kp is 31 minutes old, a 15:29
// row 2 minutes.
const QDateTime kAfternoon = utc("2026-11-03T15:31:00Z");

} // namespace

class TestConditions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFeedIsNamedAfterItsItem()
    {
        // The names in messages are the items' NodeName, the files their DestFileName.
        QCOMPARE(feedName(Feed::SolarWind), QStringLiteral("Solar wind, 1 minute"));
        QCOMPARE(feedForFileName(QStringLiteral("rtsw_wind_1m.json")), std::optional<Feed>(Feed::SolarWind));
        // An unknown file name gives no feed instead of a default one.
        QCOMPARE(feedForFileName(QStringLiteral("RSGA.txt")), std::nullopt);
        // Looking up an entry by its own feed must lead back to the same file name, which breaks
        // if the table and the lookup get out of step.
        for (const FeedInfo &info : allFeeds())
            QCOMPARE(feedInfo(info.feed).fileName, info.fileName);
    }

    void aBrokenBodyKeepsTheLastGoodValuesAndIsToldOnce()
    {
        QStringList log;
        ConditionsReader reader = quietDay(&log);
        QVERIFY(log.isEmpty());
        // Turns off each active row but leaves the JSON well formed, so the refusal is about the
        // content and not the syntax.
        const QByteArray broken =
            swpcFile("rtsw_wind_1m.2026-11-03.crafted.json").replace("\"active\":true", "\"active\":false");
        // The same failure twice in a row; the log below must hold it once.
        QVERIFY(!reader.readBody(Feed::SolarWind, broken));
        QVERIFY(!reader.readBody(Feed::SolarWind, broken));
        QCOMPARE(log, QStringList{"Could not read \"Solar wind, 1 minute\": no row from an active spacecraft"});
        // The value from the quiet afternoon survives both failures.
        QCOMPARE(reader.conditions().solarWind->speed, std::optional<double>(412.3));
        // The status holds the bare reason; the feed's name is added only in the logged message.
        QCOMPARE(reader.conditions().statusOf(Feed::SolarWind).error(),
                 QStringLiteral("no row from an active spacecraft"));
        // The other feeds go on.
        QVERIFY(reader.conditions().statusOf(Feed::MagneticField).error().isEmpty());

        // A good body clears the failure; the next failure is told again.
        QVERIFY(reader.readBody(Feed::SolarWind, swpcFile("rtsw_wind_1m.2026-11-03.crafted.json")));
        QVERIFY(reader.conditions().statusOf(Feed::SolarWind).error().isEmpty());
        // Fails in another way than before, after a good read in between, so a second message is
        // due.
        QVERIFY(!reader.readBody(Feed::SolarWind, "<html></html>"));
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.last(), QStringLiteral("Could not read \"Solar wind, 1 minute\": an HTML page, not JSON"));
    }

    void aReadFailureOutranksAnEarlierDownloadFailure()
    {
        ConditionsReader reader = quietDay();
        // Download and read failures are kept apart. This one stays in the background while a read
        // failure is shown, comes back once a body reads well, and goes only with
        // noteDownloaded().
        reader.noteDownloadFailed(Feed::XRays, QStringLiteral("404 Not Found"));
        QCOMPARE(reader.conditions().statusOf(Feed::XRays).error(), QStringLiteral("404 Not Found"));
        // Valid JSON, but a list without rows counts as a read failure.
        QVERIFY(!reader.readBody(Feed::XRays, "[]"));
        QCOMPARE(reader.conditions().statusOf(Feed::XRays).error(), QStringLiteral("no rows"));
        QVERIFY(reader.readBody(Feed::XRays, swpcFile("xrays-6-hour.2026-11-03.crafted.json")));
        // The stored copy read fine; the download still failed.
        QCOMPARE(reader.conditions().statusOf(Feed::XRays).error(), QStringLiteral("404 Not Found"));
        reader.noteDownloaded(Feed::XRays);
        QVERIFY(reader.conditions().statusOf(Feed::XRays).error().isEmpty());
    }

    void aFolderWithoutCopiesLeavesTheFeedsUntried()
    {
        QTemporaryDir folder;
        // The copy gets the feed's own file name, as readFolder() finds copies by name.
        QFile::copy(swpcPath("noaa-scales.2026-11-03.crafted.json"), folder.filePath("noaa-scales.json"));
        ConditionsReader reader;
        reader.readFolder(folder.path());
        QVERIFY(reader.conditions().scales.has_value());
        QVERIFY(reader.conditions().statusOf(Feed::Scales).tried);
        // Not tried is different from failed: a missing file sets no attempt, and later output can
        // tell the two apart.
        QVERIFY(!reader.conditions().statusOf(Feed::PlanetaryK).tried);
        QVERIFY(!reader.conditions().hasValue(Feed::PlanetaryK));
    }

    void jsonOfAQuietAfternoon()
    {
        // The temporary reader lives until the end of this statement, long enough for the JSON
        // object to be returned by value.
        const QJsonObject json = conditionsJson(quietDay().conditions(), kAfternoon);
        QCOMPARE(json["time"].toString(), QStringLiteral("2026-11-03T15:31:00Z"));

        const QJsonObject kp = json["kp"].toObject();
        QCOMPARE(kp["value"].toDouble(), 1.33);
        QCOMPARE(kp["time"].toString(), QStringLiteral("2026-11-03T15:00:00Z"));
        // Below G1 the key is present with a null. isNull() is false for a missing key, so leaving
        // the key out would fail here.
        QVERIFY(kp["scale"].isNull());
        // From 15:00 to 15:31 is 31 minutes, given in seconds.
        QCOMPARE(kp["ageSeconds"].toInteger(), 31 * 60);
        QVERIFY(!kp.contains("error"));

        QCOMPARE(json["kpEstimate"].toObject()["value"].toDouble(), 1.67);
        QCOMPARE(json["kpEstimate"].toObject()["time"].toString(), QStringLiteral("2026-11-03T15:29:00Z"));

        const QJsonArray forecast = json["kpForecast"].toArray();
        QCOMPARE(forecast.size(), 26);
        // The first entry is the next 3-hour start after 15:31; periods already begun are left
        // out.
        QCOMPARE(forecast[0].toObject()["time"].toString(), QStringLiteral("2026-11-03T18:00:00Z"));
        // Finds the first G2 entry by its scale. Kp 5.67 rounds to 6, and 6 - 4 gives G2.
        const auto g2 = std::find_if(forecast.begin(), forecast.end(),
                                     [](const QJsonValue &e) { return e.toObject()["scale"] == "G2"; });
        // Must come before the dereferences below, as the search may end at end().
        QVERIFY(g2 != forecast.end());
        QCOMPARE(g2->toObject()["value"].toDouble(), 5.67);
        QCOMPARE(g2->toObject()["time"].toString(), QStringLiteral("2026-11-04T21:00:00Z"));

        const QJsonObject scales = json["scales"].toObject();
        // toInt() gives 0 for a null or a missing value as well, so isDouble() is needed to prove
        // that a real 0 was written.
        QVERIFY(scales["G"].isDouble() && scales["G"].toInt() == 0);
        QCOMPARE(scales["time"].toString(), QStringLiteral("2026-11-03T15:25:00Z"));
        const QJsonObject day1 = scales["forecast"].toArray()[0].toObject();
        // Comparing the whole object also catches extra keys, not only wrong values.
        QCOMPARE(day1, (QJsonObject{{"date", "2026-11-04"}, {"R1", 15}, {"R3", 1}, {"S1", 1}, {"G", 0}}));

        const QJsonObject wind = json["solarWind"].toObject();
        QCOMPARE(wind["speed"].toDouble(), 412.3);
        QCOMPARE(wind["density"].toDouble(), 4.1);
        QCOMPARE(wind["temperature"].toDouble(), 61000.0);
        QCOMPARE(wind["ageSeconds"].toInteger(), 120);
        QCOMPARE(json["magneticField"].toObject()["bz"].toDouble(), 2.4);
        QCOMPARE(json["magneticField"].toObject()["bt"].toDouble(), 5.2);
        // The letter stands for the power of ten and the number for the factor: B is 1e-7, so
        // 3.7e-7 reads B3.7.
        QCOMPARE(json["xray"].toObject()["class"].toString(), QStringLiteral("B3.7"));
        QCOMPARE(json["xray"].toObject()["flux"].toDouble(), 3.7e-7);
        const QJsonObject flare = json["flare"].toObject();
        QCOMPARE(flare["maxClass"].toString(), QStringLiteral("C1.1"));
        QCOMPARE(flare["maxTime"].toString(), QStringLiteral("2026-11-03T13:14:00Z"));
        QCOMPARE(flare["beginTime"].toString(), QStringLiteral("2026-11-03T13:02:00Z"));
        QCOMPARE(flare["endTime"].toString(), QStringLiteral("2026-11-03T13:40:00Z"));

        const QJsonArray alerts = json["alerts"].toArray();
        QCOMPARE(alerts.size(), 14);
        QCOMPARE(alerts[0].toObject(), (QJsonObject{{"code", "ALTEF3"},
                                                    {"serial", "3765"},
                                                    {"issued", "2026-11-03T05:02:29Z"},
                                                    {"headline", "CONTINUED ALERT: Electron 2MeV Integral Flux "
                                                                 "exceeded 1,000pfu"}}));
        QCOMPARE(json["errors"].toObject(), QJsonObject());
    }

    void jsonOfFailedAndUntriedFeeds()
    {
        // Two readers for two cases: this one has values and then a failure, the one named empty
        // never gets a value.
        ConditionsReader reader = quietDay();
        reader.readBody(Feed::PlanetaryK, "<!DOCTYPE html><html></html>");
        ConditionsReader empty;
        empty.noteDownloadFailed(Feed::SolarWind, QStringLiteral("The server answered 404"));
        empty.noteDownloadFailed(Feed::Alerts, QStringLiteral("The server answered 404"));

        const QJsonObject kept = conditionsJson(reader.conditions(), kAfternoon);
        // The old value and the error stand side by side, so whoever reads the JSON has to look at
        // both.
        QCOMPARE(kept["kp"].toObject()["value"].toDouble(), 1.33);
        QCOMPARE(kept["kp"].toObject()["error"].toString(), QStringLiteral("an HTML page, not JSON"));
        // The keys of this object are the feeds' display names, not the JSON keys such as "kp".
        QCOMPARE(kept["errors"].toObject(), (QJsonObject{{"Kp, 3-hour", "an HTML page, not JSON"}}));

        const QJsonObject none = conditionsJson(empty.conditions(), kAfternoon);
        QCOMPARE(none["solarWind"].toObject(), (QJsonObject{{"error", "The server answered 404"}}));
        // With values this key holds an array, but with nothing except a failure it holds an
        // object, so consumers must be ready for both.
        QCOMPARE(none["alerts"].toObject(), (QJsonObject{{"error", "The server answered 404"}}));
        // A feed never tried is an explicit null, without an error.
        QVERIFY(none["kp"].isNull());
        QVERIFY(none["kpForecast"].isNull());
    }

    void waybar_data()
    {
        QTest::addColumn<double>("kp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cssClass");
        // Kp as a share of 9, rounded: 1.67 / 9 gives 18.6 and so 19, while 4.33 / 9 gives 48.1
        // and so 48.
        QTest::addColumn<int>("percentage");

        QTest::newRow("quiet") << 1.67 << "Kp 1.7"
                               << "quiet" << 19;
        QTest::newRow("active") << 4.0 << "Kp 4.0"
                                << "active" << 44;
        // Together with the next row this pins the storm threshold: 4.33 rounds to 4 and stays
        // active, 4.67 rounds to 5 and is G1.
        QTest::newRow("4.33 active") << 4.33 << "Kp 4.3"
                                     << "active" << 48;
        QTest::newRow("5- is G1") << 4.67 << "Kp 4.7 G1"
                                  << "g1" << 52;
        QTest::newRow("G2") << 6.33 << "Kp 6.3 G2"
                            << "g2" << 70;
        QTest::newRow("G5") << 9.0 << "Kp 9.0 G5"
                            << "g5" << 100;
    }
    void waybar()
    {
        QFETCH(double, kp);
        ConditionsReader reader;
        // arg() writes a double with a point in any locale, so the body stays valid JSON.
        reader.readBody(Feed::KpEstimate,
                        QStringLiteral(R"([{"time_tag":"2026-11-03T15:29:00","estimated_kp":%1}])").arg(kp).toUtf8());
        const QJsonObject json = waybarJson(reader.conditions(), kAfternoon);
        // keys() returns the names sorted, so this pins the exact set whatever order they were
        // inserted in.
        QCOMPARE(json.keys(), (QStringList{"class", "percentage", "text", "tooltip"}));
        QTEST(json["text"].toString(), "text");
        QTEST(json["class"].toString(), "cssClass");
        QTEST(json["percentage"].toInt(), "percentage");
        // The tooltip keeps two decimals where the text has one: 1.67 against 1.7.
        QVERIFY(json["tooltip"].toString().startsWith(QStringLiteral("Kp %1").arg(kp, 0, 'f', 2)));
    }

    void kpNowPrefersTheNewerEstimate()
    {
        ConditionsReader reader = quietDay();
        // The estimate of 15:29 is newer than the 3-hour value of 15:00.
        QCOMPARE(kpNow(reader.conditions())->feed, Feed::KpEstimate);
        // With the estimate set back to 14:00, the 3-hour value of 15:00 is the newer one and must
        // win, although its Kp is lower.
        reader.readBody(Feed::KpEstimate, R"([{"time_tag":"2026-11-03T14:00:00","estimated_kp":3}])");
        QCOMPARE(kpNow(reader.conditions())->feed, Feed::PlanetaryK);
        QCOMPARE(kpNow(reader.conditions())->value, 1.33);
        QVERIFY(!kpNow(ConditionsReader().conditions()).has_value());
    }

    void stripItemsAgeAndStaleness()
    {
        ConditionsReader reader = quietDay();
        // Three minutes before kAfternoon, and 6.33 rounds to 6, which is G2.
        reader.readBody(Feed::KpEstimate, R"([{"time_tag":"2026-11-03T15:28:00","estimated_kp":6.33}])");
        // Makes one feed fail after a good read, so its item has a value and an error at once.
        reader.readBody(Feed::MagneticField, "<html>");
        const QList<ConditionItem> items = conditionItems(reader.conditions(), kAfternoon);
        QStringList keys;
        for (const ConditionItem &item : items)
            keys.append(item.key);
        // The order is part of the contract, as the tests and the plain lines pick entries by
        // position.
        QCOMPARE(keys, (QStringList{"kp", "scales", "wind", "bz", "xray", "flare"}));

        const ConditionItem &kp = items[0];
        QCOMPARE(kp.text, QStringLiteral("Kp 6.33 est. \u00b7 3 min"));
        // The level is set for an estimate as well, though its text does not print the G.
        QCOMPARE(kp.level, 2);
        QCOMPARE(kp.scale, 'G');
        QVERIFY(!kp.stale);
        QCOMPARE(kp.target, ConditionItem::Target::KpGraph);
        QVERIFY(kp.tooltip.contains(QStringLiteral("2026-11-03 15:28 UTC")));
        QVERIFY(kp.tooltip.contains(QStringLiteral("Kp, 1 minute")));

        QVERIFY(items[2].text.startsWith(QStringLiteral("Wind 412 km/s")));
        // The failed feed keeps its value, shown stale with the reason.
        QCOMPARE(items[3].text, QStringLiteral("Bz 2.4 nT \u00b7 2 min"));
        // Two minutes is fresh by age; the failure alone makes it stale.
        QVERIFY(items[3].stale);
        QCOMPARE(items[3].staleReason,
                 QStringLiteral("Could not read \"Magnetic field, 1 minute\": an HTML page, not JSON"));
        QVERIFY(items[1].tooltip.contains(QStringLiteral("2026-11-04: G0, R1-R2 15 %")));

        // Twenty minutes on, the 1-minute values are older than twice their rate.
        const QList<ConditionItem> later = conditionItems(reader.conditions(), kAfternoon.addSecs(20 * 60));
        // The estimate is now 23 minutes old and the wind 22, both past the limit of 10.
        QVERIFY(later[0].stale);
        QCOMPARE(later[0].staleReason, QStringLiteral("Older than 10 minutes"));
        QVERIFY(later[2].stale);
        // The scales' hourly rate lets them be.
        QVERIFY(!later[1].stale);
    }

    // A German window writes the figures the German way; the plain lines of
    // an English one keep theirs in any locale.
    void figuresInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("kp");
        QTest::addColumn<QString>("bz");
        QTest::newRow("German") << "de"
                                << "Kp 6,33 gesch. \u00b7 3 min"
                                << "Bz \u22129,5 nT s\u00fcdw\u00e4rts";
        // The locale is German in both rows, so a figure formatted from the locale alone would
        // show a comma here and fail.
        QTest::newRow("English in a German locale") << QString() << "Kp 6.33 est. \u00b7 3 min"
                                                    << "Bz \u22129.5 nT south";
    }
    void figuresInTheWindowsLanguage()
    {
        QFETCH(QString, translation);
        QFETCH(QString, kp);
        QFETCH(QString, bz);
        // Set up before conditionItems() is called, because the item texts are put together in
        // that call.
        const WindowLanguage language(translation, QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(language.ready(translation));
        ConditionsReader reader;
        reader.readBody(Feed::KpEstimate, R"([{"time_tag":"2026-11-03T15:28:00","estimated_kp":6.33}])");
        reader.readBody(Feed::MagneticField,
                        R"([{"time_tag":"2026-11-03T15:29:00","active":true,"bt":12.1,"bz_gsm":-9.5}])");
        const QList<ConditionItem> items = conditionItems(reader.conditions(), kAfternoon);
        QCOMPARE(items[0].text, kp);
        // Only the start is compared, as the age follows. Position 3 exists although just two
        // feeds were read, since feeds without a value keep their place.
        QVERIFY2(items[3].text.startsWith(bz), qPrintable(items[3].text));
    }

    void southwardBzIsMarked()
    {
        ConditionsReader reader;
        reader.readBody(Feed::MagneticField,
                        R"([{"time_tag":"2026-11-03T15:29:00","active":true,"bt":12.1,"bz_gsm":-9.5}])");
        // Copies the item out, since the list is a temporary that ends with this statement.
        const ConditionItem bz = conditionItems(reader.conditions(), kAfternoon)[3];
        QCOMPARE(bz.text, QStringLiteral("Bz \u22129.5 nT south \u00b7 2 min"));
    }

    // One Kp, named by its source: the 1-minute estimate says so in the strip,
    // its tooltip and the plain line, and shows its G level only by colour;
    // NOAA's own G level is the scales', named as NOAA's.
    void kpSaysWhereItComesFrom_data()
    {
        QTest::addColumn<QByteArray>("estimate");
        QTest::addColumn<QByteArray>("threeHour");
        QTest::addColumn<QString>("stripText");
        QTest::addColumn<QString>("plainLine");
        QTest::addColumn<QString>("tooltipLine");
        QTest::addColumn<int>("level");
        // 6.67 rounds to 7, which is G3. The empty second body leaves the quiet afternoon's 15:00
        // value in place, older than this estimate.
        QTest::newRow("estimate in a storm")
            << QByteArray(R"([{"time_tag":"2026-11-03T15:28:00","estimated_kp":6.67}])") << QByteArray()
            << "Kp 6.67 est. \u00b7 3 min"
            << "Kp 6.67 (estimate) \u00b7 3 min"
            << "Estimated from the 1-minute data; G3 if it holds" << 3;
        QTest::newRow("quiet estimate") << QByteArray(R"([{"time_tag":"2026-11-03T15:28:00","estimated_kp":2.33}])")
                                        << QByteArray() << "Kp 2.33 est. \u00b7 3 min"
                                        << "Kp 2.33 (estimate) \u00b7 3 min"
                                        << "Estimated from the 1-minute data" << 0;
        // The estimate of 09:00 is higher but six hours older than the 3-hour value, which is
        // therefore shown, with its G level in the text.
        QTest::newRow("3-hour value newest")
            << QByteArray(R"([{"time_tag":"2026-11-03T09:00:00","estimated_kp":6.67}])")
            << QByteArray(R"([{"time_tag":"2026-11-03T15:00:00","Kp":6.33,"a_running":50,"station_count":8}])")
            << "Kp 6.33 G2 \u00b7 31 min"
            << "Kp 6.33 G2 \u00b7 31 min"
            << "" << 2;
    }

    void kpSaysWhereItComesFrom()
    {
        QFETCH(QByteArray, estimate);
        QFETCH(QByteArray, threeHour);
        QFETCH(QString, stripText);
        QFETCH(QString, plainLine);
        QFETCH(QString, tooltipLine);
        QFETCH(int, level);
        ConditionsReader reader = quietDay();
        QVERIFY(reader.readBody(Feed::KpEstimate, estimate));
        if (!threeHour.isEmpty())
            QVERIFY(reader.readBody(Feed::PlanetaryK, threeHour));
        // A copy, used below to build the expected text from what the reader itself holds.
        Scales scales = *reader.conditions().scales;
        const QList<ConditionItem> items = conditionItems(reader.conditions(), kAfternoon);
        QCOMPARE(items[0].text, stripText);
        // Holds for estimates too: the level carries the G that the strip text leaves out.
        QCOMPARE(items[0].level, level);
        QCOMPARE(plainLines(reader.conditions(), kAfternoon)[0], plainLine);
        // The missing first letter lets the search match "Estimated" and "estimated" alike. In the
        // other branch whole lines are compared, because the quiet line is also the beginning of
        // the G3 line and a plain substring search would accept either.
        if (tooltipLine.isEmpty())
            QVERIFY(!items[0].tooltip.contains(QStringLiteral("stimated")));
        else
            QVERIFY2(items[0].tooltip.split(QLatin1Char('\n')).contains(tooltipLine), qPrintable(items[0].tooltip));
        // Chained arg() calls fill the lowest number first, so the order g, s, r has to match G%1
        // S%2 R%3.
        QVERIFY2(items[1].text.startsWith(
                     QStringLiteral("NOAA G%1 S%2 R%3 \u00b7 ").arg(scales.g).arg(scales.s).arg(scales.r)),
                 qPrintable(items[1].text));
        // The waybar module keeps its form.
        QCOMPARE(waybarJson(reader.conditions(), kAfternoon)["text"].toString().startsWith(QStringLiteral("Kp ")),
                 true);
        QVERIFY(!waybarJson(reader.conditions(), kAfternoon)["text"].toString().contains(QStringLiteral("est")));
    }

    void plainLinesSayWhyAValueIsMissing()
    {
        ConditionsReader reader;
        reader.noteDownloadFailed(Feed::SolarWind, QStringLiteral("timed out"));
        const QStringList lines = plainLines(reader.conditions(), kAfternoon);
        // One line per item, even with no value at all.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QStringLiteral("Kp \u2013 (stale: Not downloaded yet)"));
        // Kp leads to its graph even before there is a value.
        QCOMPARE(conditionItems(reader.conditions(), kAfternoon)[0].target, ConditionItem::Target::KpGraph);
        QCOMPARE(lines[2], QStringLiteral("Wind \u2013 (stale: Could not read \"Solar wind, 1 minute\": timed out)"));
    }

    // A feed whose rows hold no positive flux says so wherever the X-ray
    // value shows, never with an empty class.
    void xraysWithoutAUsableReading()
    {
        ConditionsReader reader = quietDay();
        // A zero flux is readable, so readBody() returns true. The positive flux belongs to the
        // shorter band of 0.05 to 0.4 nm and must not stand in for the missing one.
        QVERIFY(reader.readBody(Feed::XRays,
                                "[{\"time_tag\":\"2026-11-03T15:29:00Z\",\"flux\":0,\"energy\":\"0.1-0.8nm\"},"
                                "{\"time_tag\":\"2026-11-03T15:29:00Z\",\"flux\":2e-7,\"energy\":\"0.05-0.4nm\"}]"));
        const ConditionItem xray = conditionItems(reader.conditions(), kAfternoon)[4];
        QCOMPARE(xray.text, QStringLiteral("X-ray: no usable reading \u00b7 2 min"));
        QCOMPARE(xray.level, 0);
        QVERIFY2(xray.tooltip.contains(QStringLiteral("No usable reading")), qPrintable(xray.tooltip));
        QCOMPARE(plainLines(reader.conditions(), kAfternoon)[4], xray.text);
        const QJsonObject json = conditionsJson(reader.conditions(), kAfternoon)["xray"].toObject();
        QCOMPARE(json["error"].toString(), QStringLiteral("no usable reading"));
        // The key has to be there with a null: isNull() is false for a missing key, and an empty
        // string would fail too.
        QVERIFY(json["class"].isNull());
        QVERIFY(json["flux"].isNull());
        // The time of the rows is kept, so the output still shows how recent the unusable data is.
        QCOMPARE(json["time"].toString(), QStringLiteral("2026-11-03T15:29:00Z"));
    }

    // Rows skipped as unreadable are told once per feed and run, with their
    // count; the values come from the rows that could be read.
    void skippedRowsAreToldOncePerFeed()
    {
        QStringList log;
        // The second argument is the clock that row dates are checked against; fixing it keeps the
        // result the same on whatever day the test runs.
        ConditionsReader reader([&log](const QString &message) { log.append(message); }, [] { return kAfternoon; });
        // Four rows: 99 and 1e300 are no Kp values, the third has a possible Kp but a date in
        // 2099, and only the last can be used.
        const QByteArray storm =
            R"([{"time_tag":"2026-11-03T12:00:00","Kp":99},{"time_tag":"2026-11-03T13:00:00","Kp":1e300},)"
            R"({"time_tag":"2099-01-01T00:00:00","Kp":9},{"time_tag":"2026-11-03T15:00:00","Kp":3.33}])";
        // Skipping rows is no failure as long as a usable one is left, so both reads succeed, and
        // the second adds no message.
        QVERIFY(reader.readBody(Feed::PlanetaryK, storm));
        QVERIFY(reader.readBody(Feed::PlanetaryK, storm));
        QCOMPARE(
            log,
            QStringList{"Skipped 3 rows of \"Kp, 3-hour\" as unreadable: 2 out of range, 1 dated ahead of the clock"});
        QCOMPARE(reader.conditions().planetaryK->size(), 1);
        QCOMPARE(reader.conditions().planetaryK->constLast().kp, 3.33);
        // Skipped rows go to the log only and do not mark the feed as failed.
        QVERIFY(reader.conditions().statusOf(Feed::PlanetaryK).error().isEmpty());
        // Another feed is told of its own.
        QVERIFY(reader.readBody(Feed::KpEstimate, R"([{"time_tag":"2026-11-03T15:29:00","estimated_kp":12},)"
                                                  R"({"time_tag":"2026-11-03T15:28:00","estimated_kp":3}])"));
        // What has been told is remembered per feed, so the earlier Kp message does not silence
        // this one.
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.last(), QStringLiteral("Skipped 1 row of \"Kp, 1 minute\" as unreadable: 1 out of range"));
    }

    // A reader dates rows against the clock it is handed.
    void rowsAheadOfTheReadersClockAreSkipped()
    {
        ConditionsReader reader({}, [] { return kAfternoon; });
        QVERIFY(reader.readBody(Feed::PlanetaryK, R"([{"time_tag":"2099-01-01T00:00:00","Kp":9},)"
                                                  R"({"time_tag":"2026-11-03T15:00:00","Kp":3.33}])"));
        // Had the 2099 row been kept, it would be the newest and its Kp of 9 would be returned.
        QCOMPARE(kpNow(reader.conditions())->value, 3.33);
    }

    // What bypasses the readers is still bounded where it becomes an integer.
    void figuresBeyondAnyRangeStayBounded()
    {
        // Filled by hand, so none of the readers' range checks apply.
        Conditions conditions;
        conditions.planetaryK = QList<KpValue>{{kAfternoon, 1e300}};
        conditions.solarWind = SolarWind{kAfternoon, 1e300, std::nullopt, std::nullopt};
        // 1e300 is far outside the range of int, and converting such a double is undefined in C++.
        // The bound therefore has to be applied before the conversion.
        QCOMPARE(waybarJson(conditions, kAfternoon)["percentage"].toInt(), 100);
        conditions.planetaryK = QList<KpValue>{{kAfternoon, -1}};
        QCOMPARE(waybarJson(conditions, kAfternoon)["percentage"].toInt(), 0);
        // The wind speed has its own upper bound of 3000.
        QVERIFY(conditionItems(conditions, kAfternoon)[2].text.startsWith(QStringLiteral("Wind 3000 km/s")));
    }

    // A stored copy beyond its feed's cap (kept from before the cap) is not
    // read at all.
    void aStoredCopyBeyondItsCapIsRefused()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("noaa-planetary-k-index.json");
        // Checked because a missing file would also make readFile() return false, and the test
        // would then pass for the wrong reason.
        QVERIFY(QFile::copy(swpcPath("noaa-planetary-k-index.new-object-format.2026-11-03.json"), path));
        ConditionsReader reader;
        // The cap is one byte below the file's size, the smallest excess there is.
        QVERIFY(!reader.readFile(Feed::PlanetaryK, path, QFileInfo(path).size() - 1));
        QVERIFY(!reader.conditions().hasValue(Feed::PlanetaryK));
        // Said by the capped reader every stored file goes through.
        QVERIFY(reader.conditions().statusOf(Feed::PlanetaryK).error().startsWith("larger than"));
        // The cap is inclusive: a file of exactly that size is read.
        QVERIFY(reader.readFile(Feed::PlanetaryK, path, QFileInfo(path).size()));
    }

    void ages_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("seconds") << qint64(45) << "45 s";
        QTest::newRow("minutes") << qint64(180) << "3 min";
        // Units are cut off, not rounded: 18059 seconds are 5 hours and 59 seconds.
        QTest::newRow("hours") << qint64(5 * 3600 + 59) << "5 h";
        QTest::newRow("days") << qint64(3 * 86400) << "3 d";
        // A time ahead of the clock gives a negative age, which is shown as zero.
        QTest::newRow("future") << qint64(-30) << "0 s";
    }
    void ages()
    {
        QFETCH(qint64, seconds);
        // QTEST compares with the column of that name directly, so "text" needs no QFETCH.
        QTEST(ageText(seconds), "text");
    }
};

QTEST_GUILESS_MAIN(TestConditions)
#include "test_conditions.moc"
