// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feedreaders.h"
#include "swpcfixtures.h"

#include <QtTest>

#include <functional>

using namespace Feeds;

namespace {

QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// Renames a key in every row, as a feed's new form would.
QByteArray renamed(QByteArray body, const QByteArray &from, const QByteArray &to)
{
    if (!body.contains('"' + from + "\":"))
        qFatal("no key %s", from.constData());
    return body.replace('"' + from + "\":", '"' + to + "\":");
}

const QByteArray kHtmlPage = "<!DOCTYPE html>\n<html><head><title>503 Service Unavailable</title></head>"
                             "<body><h1>Service Unavailable</h1></body></html>\n";

// Each reader behind one signature: the failure text, empty on success.
using Reader = std::function<QString(const QByteArray &)>;
template <typename T>
Reader readerOf(Reading<T> (*read)(const QByteArray &))
{
    return [read](const QByteArray &body) {
        const Reading<T> reading = read(body);
        return value(reading) ? QString() : failure(reading);
    };
}

} // namespace

Q_DECLARE_METATYPE(Reader)

class TestFeedReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void planetaryKIndexBothForms_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QDateTime>("firstTime");
        QTest::addColumn<double>("firstKp");
        QTest::addColumn<QDateTime>("lastTime");
        QTest::addColumn<double>("lastKp");

        QTest::newRow("objects, late 2026") << "noaa-planetary-k-index.new-object-format.2026-11-03.json" << 62
                                            << utc("2026-10-27T00:00:00Z") << 1.67 << utc("2026-11-03T15:00:00Z")
                                            << 1.33;
        QTest::newRow("header-row strings, early 2026")
            << "noaa-planetary-k-index.old-array-format.2026-02-09.json" << 62 << utc("2026-02-02T00:00:00Z") << 2.33
            << utc("2026-02-09T15:00:00Z") << 2.00;
    }
    void planetaryKIndexBothForms()
    {
        QFETCH(QString, file);
        QFETCH(int, rows);
        const Reading<QList<KpValue>> reading = readPlanetaryKIndex(swpcFile(file));
        const QList<KpValue> *values = value(reading);
        QVERIFY2(values, qPrintable(failure(reading)));
        QCOMPARE(values->size(), rows);
        QTEST(values->constFirst().time, "firstTime");
        QTEST(values->constFirst().kp, "firstKp");
        QTEST(values->constLast().time, "lastTime");
        QTEST(values->constLast().kp, "lastKp");
        QCOMPARE(values->constFirst().time.timeSpec(), Qt::UTC);
    }

    void rowsNewestFirstComeOutAscending()
    {
        const QByteArray body = R"([{"time_tag":"2026-11-03T15:00:00","Kp":"6.33"},
                                    {"time_tag":"2026-11-03T12:00:00","Kp":5}])";
        const QList<KpValue> values = std::get<QList<KpValue>>(readPlanetaryKIndex(body));
        QCOMPARE(values.size(), 2);
        QCOMPARE(values.constLast().time, utc("2026-11-03T15:00:00Z"));
        QCOMPARE(values.constLast().kp, 6.33);
    }

    void kpForecastBothForms_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("predicted");
        QTest::addColumn<QString>("firstScale");

        QTest::newRow("header-row") << "noaa-planetary-k-index-forecast.old-array-format.2026-02-09.json" << 81 << 17
                                    << "G1";
        QTest::newRow("objects") << "noaa-planetary-k-index-forecast.2026-11-03.crafted.json" << 88 << 26 << "G2";
    }
    void kpForecastBothForms()
    {
        QFETCH(QString, file);
        const Reading<QList<KpForecastEntry>> reading = readKpForecast(swpcFile(file));
        const QList<KpForecastEntry> *entries = value(reading);
        QVERIFY2(entries, qPrintable(failure(reading)));
        QTEST(int(entries->size()), "rows");
        QTEST(int(std::count_if(entries->cbegin(), entries->cend(),
                                [](const KpForecastEntry &e) { return e.observed == QLatin1String("predicted"); })),
              "predicted");
        const auto scaled = std::find_if(entries->cbegin(), entries->cend(),
                                         [](const KpForecastEntry &e) { return !e.scale.isEmpty(); });
        QVERIFY(scaled != entries->cend());
        QTEST(scaled->scale, "firstScale");
        QVERIFY(std::is_sorted(entries->cbegin(), entries->cend(),
                               [](const KpForecastEntry &a, const KpForecastEntry &b) { return a.time < b.time; }));
    }

    void kpEstimateTakesTheNewestRow()
    {
        const KpEstimate estimate =
            std::get<KpEstimate>(readKpEstimate(swpcFile("planetary_k_index_1m.2026-11-03.crafted.json")));
        QCOMPARE(estimate.time, utc("2026-11-03T15:29:00Z"));
        QCOMPARE(estimate.estimatedKp, 1.67);
    }

    void scalesTodayAndForecast()
    {
        const QByteArray storm = swpcFile("noaa-scales.2026-11-03.crafted.json")
                                     .replace(R"("G":{"Scale":"0","Text":"x"})", R"("G":{"Scale":"2","Text":"x"})");
        const Scales scales = std::get<Scales>(readScales(storm));
        QCOMPARE(scales.time, utc("2026-11-03T15:25:00Z"));
        QCOMPARE(scales.g, 2);
        QCOMPARE(scales.s, 0);
        QCOMPARE(scales.r, 0);
        QCOMPARE(scales.forecast.size(), 3);
        QCOMPARE(scales.forecast[0].date, QDate(2026, 11, 4));
        QCOMPARE(scales.forecast[0].r1, 15);
        QCOMPARE(scales.forecast[0].r3, 1);
        QCOMPARE(scales.forecast[0].s1, 1);
        QCOMPARE(scales.forecast[1].g, 1);
    }

    void alertsHeaderAndHeadline_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QDateTime>("issued");
        QTest::addColumn<QString>("headline");

        QTest::newRow("2026, mixed line ends")
            << "alerts.2026-11-03.subset.json" << 14 << "ALTEF3" << "3765" << utc("2026-11-03T05:02:29.447Z")
            << "CONTINUED ALERT: Electron 2MeV Integral Flux exceeded 1,000pfu";
        QTest::newRow("2022, CRLF throughout") << "alerts.2022-09-27.json" << 119 << "WATA20" << "918"
                                               << utc("2022-09-27T19:57:05.470Z")
                                               << "WATCH: Geomagnetic Storm Category G1 Predicted";
    }
    void alertsHeaderAndHeadline()
    {
        QFETCH(QString, file);
        const Reading<QList<NoaaMessage>> reading = readAlerts(swpcFile(file));
        const QList<NoaaMessage> *alerts = value(reading);
        QVERIFY2(alerts, qPrintable(failure(reading)));
        QTEST(int(alerts->size()), "count");
        const NoaaMessage &newest = alerts->constFirst();
        QTEST(newest.code, "code");
        QTEST(newest.serial, "serial");
        QTEST(newest.issued, "issued");
        QTEST(newest.headline, "headline");
        for (const NoaaMessage &alert : *alerts) {
            QVERIFY2(!alert.headline.isEmpty() && !alert.code.isEmpty(), qPrintable(alert.serial));
            QVERIFY(alert.issued.isValid());
        }
    }

    void solarWindFromTheActiveSpacecraft()
    {
        const SolarWind wind = std::get<SolarWind>(readSolarWind(swpcFile("rtsw_wind_1m.2026-11-03.crafted.json")));
        // The standby spacecraft's newer row (15:30, 372.3 km/s) is passed over.
        QCOMPARE(wind.time, utc("2026-11-03T15:29:00Z"));
        QCOMPARE(wind.speed, std::optional<double>(412.3));
        QCOMPARE(wind.density, std::optional<double>(4.1));
        QCOMPARE(wind.temperature, std::optional<double>(61000.0));
    }

    void nullValuesStayUnknown()
    {
        const QByteArray body = R"([{"time_tag":"2026-11-03T15:29:00","active":true,"proton_speed":null,
                                     "proton_density":"3.5","proton_temperature":null}])";
        const SolarWind wind = std::get<SolarWind>(readSolarWind(body));
        QVERIFY(!wind.speed.has_value());
        QCOMPARE(wind.density, std::optional<double>(3.5));
        QVERIFY(!wind.temperature.has_value());
    }

    void magneticFieldFromTheActiveSpacecraft()
    {
        const MagneticField field =
            std::get<MagneticField>(readMagneticField(swpcFile("rtsw_mag_1m.2026-11-03.crafted.json")));
        QCOMPARE(field.time, utc("2026-11-03T15:29:00Z"));
        QCOMPARE(field.bt, std::optional<double>(5.2));
        QCOMPARE(field.bz, std::optional<double>(2.4));
        // Its rows, for counting minutes: the active spacecraft's only, ascending.
        QCOMPARE(field.bzRows.size(), 9);
        QCOMPARE(field.bzRows.constFirst().time, utc("2026-11-03T15:21:00Z"));
        QCOMPARE(field.bzRows.constLast().time, utc("2026-11-03T15:29:00Z"));
        for (const TimedValue &row : field.bzRows)
            QVERIFY(row.value && *row.value > 0);
    }

    // The series an event is dated by: the rows the newest value is taken
    // from, ascending, a null kept as a row without a value.
    void seriesOfTheOneMinuteFeeds()
    {
        const QByteArray xrays = R"([{"time_tag":"2026-11-03T15:29:00Z","flux":5.2e-5,"energy":"0.1-0.8nm"},
            {"time_tag":"2026-11-03T15:29:00Z","flux":1e-6,"energy":"0.05-0.4nm"},
            {"time_tag":"2026-11-03T15:28:00Z","flux":null,"energy":"0.1-0.8nm"},
            {"time_tag":"2026-11-03T15:27:00Z","flux":3e-7,"energy":"0.1-0.8nm"}])";
        const XRay xray = std::get<XRay>(readXRays(xrays));
        QCOMPARE(xray.fluxRows.size(), 3);
        QCOMPARE(xray.fluxRows[0].value, std::optional<double>(3e-7));
        QCOMPARE(xray.fluxRows[1].value, std::nullopt);
        QCOMPARE(xray.fluxRows[2].time, utc("2026-11-03T15:29:00Z"));
        const KpEstimate kp =
            std::get<KpEstimate>(readKpEstimate(swpcFile("planetary_k_index_1m.2026-11-03.crafted.json")));
        QCOMPARE(kp.rows.size(), 10);
        QCOMPARE(kp.rows.constLast().time, kp.time);
        const SolarWind wind = std::get<SolarWind>(readSolarWind(swpcFile("rtsw_wind_1m.2026-11-03.crafted.json")));
        QVERIFY(!wind.speedRows.isEmpty());
        QCOMPARE(wind.speedRows.constLast().time, wind.time);
        QCOMPARE(wind.speedRows.constLast().value, wind.speed);
    }

    void xraysTheLongBandNewest_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<double>("flux");
        QTest::addColumn<QString>("flareClass");

        QTest::newRow("2020 field set") << "xrays-6-hour.2020-07-15.truncated.json" << utc("2020-07-15T12:35:00Z")
                                        << 1.5063731595432728e-08 << "A1.5";
        QTest::newRow("current field set") << "xrays-6-hour.2026-11-03.crafted.json" << utc("2026-11-03T15:29:00Z")
                                           << 3.7e-7 << "B3.7";
    }
    void xraysTheLongBandNewest()
    {
        QFETCH(QString, file);
        const Reading<XRay> reading = readXRays(swpcFile(file));
        QVERIFY2(value(reading), qPrintable(failure(reading)));
        QTEST(value(reading)->time, "time");
        QTEST(value(reading)->flux, "flux");
        QTEST(value(reading)->flareClass, "flareClass");
    }

    void latestFlareWithUnknownTimes()
    {
        const QByteArray underWay = swpcFile("xray-flares-latest.2026-11-03.crafted.json")
                                        .replace(R"("end_time":"2026-11-03T13:40:00Z")", R"("end_time":"Unk")");
        const Flare flare = std::get<Flare>(readLatestFlare(underWay));
        QCOMPARE(flare.maxClass, QStringLiteral("C1.1"));
        QCOMPARE(flare.currentClass, QStringLiteral("B3.7"));
        QCOMPARE(flare.maxTime, utc("2026-11-03T13:14:00Z"));
        QCOMPARE(flare.beginTime, utc("2026-11-03T13:02:00Z"));
        QVERIFY(!flare.endTime.isValid());
    }

    void auroraGrid()
    {
        const Reading<AuroraGrid> reading = readAuroraGrid(swpcFile("ovation_aurora_latest.json"));
        const AuroraGrid *grid = value(reading);
        QVERIFY2(grid, qPrintable(failure(reading)));
        QCOMPARE(grid->points, 1810);
        QCOMPARE(grid->observationTime, utc("2025-01-12T21:42:00Z"));
        QCOMPARE(grid->forecastTime, utc("2025-01-12T22:51:00Z"));
        QCOMPARE(grid->at(0, -90), 4);
        QCOMPARE(grid->at(5, 70), 23);
        // Beyond the copy's longitudes, and outside the grid.
        QCOMPARE(grid->at(200, 70), 0);
        QCOMPARE(grid->at(360, 0), 0);
    }

    // Each reader refuses what it cannot read, with the reason.
    void breakages_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");

        const QByteArray kp = swpcFile("noaa-planetary-k-index.new-object-format.2026-11-03.json");
        const QByteArray wind = swpcFile("rtsw_wind_1m.2026-11-03.crafted.json");
        const Reader kpReader = readerOf(readPlanetaryKIndex);
        QTest::newRow("Kp truncated") << kpReader << kp.left(kp.size() / 2) << "not JSON";
        QTest::newRow("Kp field renamed") << kpReader << renamed(kp, "Kp", "kp_value") << "no field \"Kp\"";
        QTest::newRow("Kp HTML page") << kpReader << kHtmlPage << "an HTML page, not JSON";
        QTest::newRow("Kp empty") << kpReader << QByteArray("\n") << "an empty file";
        QTest::newRow("Kp no rows") << kpReader << QByteArray("[]") << "no rows";
        QTest::newRow("Kp an object") << kpReader << QByteArray(R"({"Kp":3})") << "not an array of rows";
        QTest::newRow("Kp given the forecast") << kpReader << swpcFile("noaa-planetary-k-index-forecast.2026-11-03.crafted.json")
                                               << "no field \"Kp\"";
        QTest::newRow("forecast given the Kp") << readerOf(readKpForecast) << kp << "no field \"kp\"";
        QTest::newRow("wind no active row")
            << readerOf(readSolarWind) << QByteArray(wind).replace("\"active\":true", "\"active\":false")
            << "no row from an active spacecraft";
        QTest::newRow("wind old field names") << readerOf(readSolarWind) << renamed(wind, "proton_speed", "speed")
                                              << "no field \"proton_speed\"";
        QTest::newRow("wind given the old plasma form")
            << readerOf(readSolarWind)
            << QByteArray(R"([["time_tag","density","speed","temperature"],["2026-04-29 12:00:00.000","3","400","1e5"]])")
            << "no field \"active\"";
        QTest::newRow("mag given the wind") << readerOf(readMagneticField) << wind << "no field \"bt\"";
        QTest::newRow("xrays one band only")
            << readerOf(readXRays)
            << QByteArray(R"([{"time_tag":"2026-11-03T15:00:00Z","flux":1e-6,"energy":"0.05-0.4nm"}])")
            << "no row of the 0.1-0.8nm band";
        QTest::newRow("scales no today") << readerOf(readScales) << QByteArray(R"({"-1":{}})")
                                         << "no entry for today (\"0\")";
        QTest::newRow("scales an array") << readerOf(readScales) << kp << "not an object of days";
        QTest::newRow("alerts no message") << readerOf(readAlerts) << QByteArray(R"([{"issue_datetime":"x"}])")
                                           << "no field \"message\"";
        QTest::newRow("flare renamed") << readerOf(readLatestFlare)
                                       << renamed(swpcFile("xray-flares-latest.2026-11-03.crafted.json"), "max_class",
                                                  "maxClass")
                                       << "no field \"max_class\"";
        QTest::newRow("aurora no coordinates") << readerOf(readAuroraGrid) << QByteArray(R"({"type":"MultiPoint"})")
                                               << "no field \"coordinates\"";
        QTest::newRow("aurora point off the grid")
            << readerOf(readAuroraGrid) << QByteArray(R"({"coordinates":[[0,-90,4],[360,0,1]]})")
            << "a point outside the grid: [360, 0, 1]";
        QTest::newRow("aurora HTML") << readerOf(readAuroraGrid) << kHtmlPage << "an HTML page, not JSON";
    }
    void breakages()
    {
        QFETCH(Reader, reader);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        const QString problem = reader(body);
        QVERIFY2(problem.startsWith(reason), qPrintable(problem));
    }

    void feedTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("time");

        QTest::newRow("T, no zone") << "2026-10-27T00:00:00" << utc("2026-10-27T00:00:00Z");
        QTest::newRow("space, milliseconds") << "2026-02-02 00:00:00.000" << utc("2026-02-02T00:00:00Z");
        QTest::newRow("Z") << "2026-08-06T01:28:00Z" << utc("2026-08-06T01:28:00Z");
        QTest::newRow("no seconds") << "2026-08-06T01:28Z" << utc("2026-08-06T01:28:00Z");
        QTest::newRow("Unk") << "Unk" << QDateTime();
        QTest::newRow("date only") << "2026-08-06" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void feedTimes()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, time);
        QCOMPARE(feedTime(text), time);
    }

    void flareClasses_data()
    {
        QTest::addColumn<double>("flux");
        QTest::addColumn<QString>("flareClass");

        QTest::newRow("A") << 3.2e-8 << "A3.2";
        QTest::newRow("B lower edge") << 1e-7 << "B1.0";
        QTest::newRow("C") << 1.1e-6 << "C1.1";
        QTest::newRow("rounds up to M") << 9.97e-6 << "M1.0";
        QTest::newRow("M5 (R2)") << 5e-5 << "M5.0";
        QTest::newRow("X") << 2.3e-4 << "X2.3";
        QTest::newRow("X beyond ten") << 1.2e-3 << "X12.0";
        QTest::newRow("below A") << 4e-9 << "A0.4";
        QTest::newRow("none") << 0.0 << "";
    }
    void flareClasses()
    {
        QFETCH(double, flux);
        QTEST(flareClassForFlux(flux), "flareClass");
    }

    void radioBlackouts_data()
    {
        QTest::addColumn<QString>("flareClass");
        QTest::addColumn<double>("flux");
        QTest::addColumn<int>("level");

        QTest::newRow("C9.9") << "C9.9" << 9.9e-6 << 0;
        QTest::newRow("M1 is R1") << "M1.0" << 1e-5 << 1;
        QTest::newRow("M4.9") << "M4.9" << 4.9e-5 << 1;
        QTest::newRow("M5 is R2") << "M5.0" << 5e-5 << 2;
        QTest::newRow("X1 is R3") << "X1.0" << 1e-4 << 3;
        QTest::newRow("X10 is R4") << "X10" << 1e-3 << 4;
        QTest::newRow("X20 is R5") << "X20.0" << 2e-3 << 5;
        QTest::newRow("lower case") << "m2.4" << 2.4e-5 << 1;
        QTest::newRow("none") << "" << 0.0 << 0;
        QTest::newRow("not a class") << "Unk" << 0.0 << 0;
    }
    void radioBlackouts()
    {
        QFETCH(QString, flareClass);
        QFETCH(double, flux);
        QCOMPARE(fluxForFlareClass(flareClass), flux);
        QTEST(radioBlackoutLevel(fluxForFlareClass(flareClass)), "level");
    }

    void geomagneticLevels_data()
    {
        QTest::addColumn<double>("kp");
        QTest::addColumn<int>("level");

        QTest::newRow("4.33") << 4.33 << 0;
        QTest::newRow("5- counts as G1") << 4.67 << 1;
        QTest::newRow("5") << 5.0 << 1;
        QTest::newRow("5.33") << 5.33 << 1;
        QTest::newRow("6- is G2") << 5.67 << 2;
        QTest::newRow("6.33") << 6.33 << 2;
        QTest::newRow("8.67") << 8.67 << 5;
        QTest::newRow("9") << 9.0 << 5;
        QTest::newRow("0") << 0.0 << 0;
    }
    void geomagneticLevels()
    {
        QFETCH(double, kp);
        QTEST(geomagneticLevel(kp), "level");
    }
};

QTEST_GUILESS_MAIN(TestFeedReaders)
#include "test_feedreaders.moc"
