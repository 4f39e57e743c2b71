// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feedreaders.h"
#include "swpcfixtures.h"

#include <QJsonDocument>
#include <QtTest>

#include <functional>

using namespace Feeds;

namespace {

// Expected times spell out the Z because ISO text without a zone is parsed as local time, and
// toUTC() would then shift it by the offset of the machine running the test.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// Renames a key in every row, as a feed's new form would.
QByteArray renamed(QByteArray body, const QByteArray &from, const QByteArray &to)
{
    // A replace that matches nothing is silent, and the test would then run on an unchanged body.
    // Aborting here makes a fixture that lacks the key, or writes a space before the colon,
    // impossible to miss.
    if (!body.contains('"' + from + "\":"))
        qFatal("no key %s", from.constData());
    // Matching the opening quote and the colon keeps the change to whole keys: "Kp": becomes
    // "kp_value":, while a longer key that merely ends in the same letters, or a text value, is
    // left alone. The body is taken by value, so the caller's fixture stays as it was for the next
    // row.
    return body.replace('"' + from + "\":", '"' + to + "\":");
}

// Stands in for a server's error page delivered in place of the data. Two readers are given it and
// must name it as HTML rather than report a plain syntax error.
const QByteArray kHtmlPage = "<!DOCTYPE html>\n<html><head><title>503 Service Unavailable</title></head>"
                             "<body><h1>Service Unavailable</h1></body></html>\n";

// Each reader behind one signature: the failure text, empty on success.
using Reader = std::function<QString(const QByteArray &)>;
// T is deduced from the reader passed in, so readers with different result types all fit one table
// column. A pointer to a function carries no default arguments, which is why the signature spells
// out all three parameters.
template <typename T> Reader readerOf(Reading<T> (*read)(QByteArrayView, const QDateTime &, ReadNotes *))
{
    return [read](const QByteArray &body) {
        // The default-constructed QDateTime is invalid, so no clock time is supplied, and the null
        // pointer asks for no skip counts. These checks concern the form of the body alone.
        const Reading<T> reading = read(body, QDateTime(), nullptr);
        // value() yields a pointer that is null when the read failed, so the reading itself
        // decides which text is returned.
        return value(reading) ? QString() : failure(reading);
    };
}

// What a reading holds, in a few words, for the tables.
QString summary(const FeedValues &values)
{
    // A visitor for the FeedValues variant. std::visit needs a call that accepts each alternative,
    // so a type added to the variant has to get an overload here before the test compiles.
    struct Summary
    {
        // The Kp rows come out ascending, so the last is the newest. constLast() needs a list that
        // is not empty, which holds for a successful read because a feed without readable rows is
        // refused.
        QString operator()(const QList<KpValue> &kp) const
        {
            return QStringLiteral("Kp %1").arg(kp.constLast().kp, 0, 'f', 2);
        }
        QString operator()(const QList<KpForecastEntry> &entries) const
        {
            // The row count shows whether a row was dropped and the last Kp shows which one
            // survived, so "1 rows, last 2.33" tells a skipped row from an accepted one.
            return QStringLiteral("%1 rows, last %2").arg(entries.size()).arg(entries.constLast().kp, 0, 'f', 2);
        }
        QString operator()(const KpEstimate &estimate) const
        {
            return QStringLiteral("Kp %1").arg(estimate.estimatedKp, 0, 'f', 2);
        }
        QString operator()(const Scales &scales) const
        {
            // Each arg() fills the lowest-numbered marker still left, so the calls must stay in
            // the order G, S, R, days.
            return QStringLiteral("G%1 S%2 R%3, %4 days")
                .arg(scales.g)
                .arg(scales.s)
                .arg(scales.r)
                .arg(scales.forecast.size());
        }
        QString operator()(const QList<NoaaMessage> &alerts) const
        {
            // Alerts are listed newest first, unlike the ascending Kp rows, so the first entry is
            // the one to show.
            return QStringLiteral("%1 messages, %2").arg(alerts.size()).arg(alerts.constFirst().code);
        }
        QString operator()(const SolarWind &wind) const
        {
            // An unset speed gets its own wording, which lets the tables tell a newest row with a
            // null speed from a fallback to an older row. A speed of 412.3 prints without decimals
            // as "412 km/s".
            return wind.speed ? QStringLiteral("%1 km/s").arg(*wind.speed, 0, 'f', 0) : QStringLiteral("unknown km/s");
        }
        QString operator()(const ProtonFlux &protons) const
        {
            return QStringLiteral("%1 pfu").arg(protons.flux, 0, 'g', 3);
        }
        QString operator()(const MagneticField &field) const
        {
            // Testing the optional first matters, since dereferencing one without a value is
            // undefined.
            return field.bz ? QStringLiteral("Bz %1").arg(*field.bz, 0, 'f', 1) : QStringLiteral("Bz unknown");
        }
        QString operator()(const XRay &xray) const
        {
            // An XRay can be read successfully and still hold no usable flux. Its time is printed
            // in that case, so the table can check which row it was dated by.
            return xray.hasReading()
                       ? xray.flareClass
                       : QStringLiteral("no usable reading, ") + xray.time.toString(QStringLiteral("HH:mm"));
        }
        // An unknown class is an empty string and gives "max " with its trailing space, which the
        // table expects literally.
        QString operator()(const Flare &flare) const { return QStringLiteral("max ") + flare.maxClass; }
        QString operator()(const AuroraGrid &grid) const { return QStringLiteral("%1 points").arg(grid.points); }
    };
    return std::visit(Summary(), values);
}

} // namespace

// Qt Test stores column values as metatypes, so types used in addColumn and QFETCH must be
// declared. The macro specialises a Qt template and therefore has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Feeds::Feed)

class TestFeedReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds this slot by its _data suffix and runs the test of the same name once per row.
    // Values are streamed in column order, and their types must match the declared columns.
    void planetaryKIndexBothForms_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QDateTime>("firstTime");
        QTest::addColumn<double>("firstKp");
        QTest::addColumn<QDateTime>("lastTime");
        QTest::addColumn<double>("lastKp");

        // Both recorded forms must give the same kind of list. The 62 rows fit a three-hourly
        // index: from 27 October 00:00 to 3 November 15:00 is 183 hours, or 61 steps, and both
        // ends count.
        QTest::newRow("objects, late 2026")
            << "noaa-planetary-k-index.new-object-format.2026-11-03.json" << 62 << utc("2026-10-27T00:00:00Z") << 1.67
            << utc("2026-11-03T15:00:00Z") << 1.33;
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
        // QVERIFY2 returns from the test on failure, so the pointer is only dereferenced below
        // when the read succeeded. The reader's own reason becomes the failure message.
        QVERIFY2(values, qPrintable(failure(reading)));
        QCOMPARE(values->size(), rows);
        QTEST(values->constFirst().time, "firstTime");
        QTEST(values->constFirst().kp, "firstKp");
        QTEST(values->constLast().time, "lastTime");
        QTEST(values->constLast().kp, "lastKp");
        // QDateTime compares instants, so the time checks above would also pass for a local time
        // denoting the same moment. This one pins the representation to UTC.
        QCOMPARE(values->constFirst().time.timeSpec(), Qt::UTC);
    }

    void rowsNewestFirstComeOutAscending()
    {
        // The rows are deliberately in descending order, and one Kp is text while the other is a
        // number, so sorting and both spellings of a value are covered together.
        const QByteArray body = R"([{"time_tag":"2026-11-03T15:00:00","Kp":"6.33"},
                                    {"time_tag":"2026-11-03T12:00:00","Kp":5}])";
        // std::get throws if the reading holds a failure, so tests written this way suit bodies
        // that are expected to be readable.
        const QList<KpValue> values = std::get<QList<KpValue>>(readPlanetaryKIndex(body));
        QCOMPARE(values.size(), 2);
        // Had the rows kept their order in the body, the last would be the one of 12:00 with Kp 5.
        QCOMPARE(values.constLast().time, utc("2026-11-03T15:00:00Z"));
        QCOMPARE(values.constLast().kp, 6.33);
    }

    void kpForecastBothForms_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("predicted");
        QTest::addColumn<QString>("firstScale");

        // The predicted count is checked apart from the total, so a reader that loses the observed
        // or predicted mark fails even when it keeps all the rows.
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
        // The cast to int is needed because QTEST compares against a column of exactly the same
        // type, and size() returns a wider integer.
        QTEST(int(entries->size()), "rows");
        QTEST(int(std::count_if(entries->cbegin(), entries->cend(),
                                [](const KpForecastEntry &e) { return e.observed == QLatin1String("predicted"); })),
              "predicted");
        // Rows without a storm scale have an empty string, so this finds the earliest row that
        // carries one. The iterator is checked against the end before it is dereferenced.
        const auto scaled = std::find_if(entries->cbegin(), entries->cend(),
                                         [](const KpForecastEntry &e) { return !e.scale.isEmpty(); });
        QVERIFY(scaled != entries->cend());
        QTEST(scaled->scale, "firstScale");
        // Neighbours with equal times would pass here; what is refused is a row dated earlier than
        // the one before it.
        QVERIFY(std::is_sorted(entries->cbegin(), entries->cend(),
                               [](const KpForecastEntry &a, const KpForecastEntry &b) { return a.time < b.time; }));
    }

    void kpEstimateTakesTheNewestRow()
    {
        const KpEstimate estimate =
            std::get<KpEstimate>(readKpEstimate(swpcFile("planetary_k_index_1m.2026-11-03.crafted.json")));
        // The expected time is the latest in the fixture, and the Kp must come from that same row.
        QCOMPARE(estimate.time, utc("2026-11-03T15:29:00Z"));
        QCOMPARE(estimate.estimatedKp, 1.67);
    }

    void scalesTodayAndForecast()
    {
        // Raises today's G from 0 to 2 so that a level other than the default is read. Were the
        // text not found, replace() would change nothing and the check for G2 below would fail, so
        // the edit verifies itself.
        const QByteArray storm = swpcFile("noaa-scales.2026-11-03.crafted.json")
                                     .replace(R"("G":{"Scale":"0","Text":"x"})", R"("G":{"Scale":"2","Text":"x"})");
        const Scales scales = std::get<Scales>(readScales(storm));
        QCOMPARE(scales.time, utc("2026-11-03T15:25:00Z"));
        QCOMPARE(scales.g, 2);
        QCOMPARE(scales.s, 0);
        QCOMPARE(scales.r, 0);
        QCOMPARE(scales.forecast.size(), 3);
        // The forecast list starts with the day after the current scales: these are dated 3
        // November, the first entry 4 November. Today's values are kept in g, s and r instead.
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

        // The issue times carry milliseconds, which must survive the reading, since 05:02:29 and
        // 05:02:29.447 are different instants.
        QTest::newRow("2026, mixed line ends") << "alerts.2026-11-03.subset.json" << 14 << "ALTEF3"
                                               << "3765" << utc("2026-11-03T05:02:29.447Z")
                                               << "CONTINUED ALERT: Electron 2MeV Integral Flux exceeded 1,000pfu";
        // With CRLF endings a carriage return could easily stay attached to the code, the serial
        // or the headline. The exact comparisons in the test would catch that.
        QTest::newRow("2022, CRLF throughout")
            << "alerts.2022-09-27.json" << 119 << "WATA20"
            << "918" << utc("2022-09-27T19:57:05.470Z") << "WATCH: Geomagnetic Storm Category G1 Predicted";
    }
    void alertsHeaderAndHeadline()
    {
        QFETCH(QString, file);
        const Reading<QList<NoaaMessage>> reading = readAlerts(swpcFile(file));
        const QList<NoaaMessage> *alerts = value(reading);
        QVERIFY2(alerts, qPrintable(failure(reading)));
        QTEST(int(alerts->size()), "count");
        // The list is newest first, so constFirst() is the message that the table describes. QTEST
        // compares each value with the column named in its second argument.
        const NoaaMessage &newest = alerts->constFirst();
        QTEST(newest.code, "code");
        QTEST(newest.serial, "serial");
        QTEST(newest.issued, "issued");
        QTEST(newest.headline, "headline");
        // The table describes only the newest message, so the rest are checked for having a code,
        // a headline and a valid time. The serial is printed on failure to identify the message.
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
        // Comparing with an optional that holds a value also fails when the field is unset, so no
        // separate has_value() check is needed.
        QCOMPARE(wind.speed, std::optional<double>(412.3));
        QCOMPARE(wind.density, std::optional<double>(4.1));
        QCOMPARE(wind.temperature, std::optional<double>(61000.0));
    }

    void nullValuesStayUnknown()
    {
        // Two values are null and the density is text. A null must become an unset optional and
        // not 0, which would look like a measurement, while "3.5" is still read as a number.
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
        // Nine rows from 15:21 to 15:29, with both ends counted, make one row for each minute
        // without a gap.
        QCOMPARE(field.bzRows.constFirst().time, utc("2026-11-03T15:21:00Z"));
        QCOMPARE(field.bzRows.constLast().time, utc("2026-11-03T15:29:00Z"));
        // The optional is tested before its value, so a row without a reading fails the check
        // instead of being dereferenced.
        for (const TimedValue &row : field.bzRows)
            QVERIFY(row.value && *row.value > 0);
    }

    // The series an event is dated by: the rows the newest value is taken
    // from, ascending, a null kept as a row without a value.
    void seriesOfTheOneMinuteFeeds()
    {
        // The rows are newest first, two of them share 15:29 but belong to different bands, and
        // the one of 15:28 is null. One body thus covers band selection, sorting and gaps.
        const QByteArray xrays = R"([{"time_tag":"2026-11-03T15:29:00Z","flux":5.2e-5,"energy":"0.1-0.8nm"},
            {"time_tag":"2026-11-03T15:29:00Z","flux":1e-6,"energy":"0.05-0.4nm"},
            {"time_tag":"2026-11-03T15:28:00Z","flux":null,"energy":"0.1-0.8nm"},
            {"time_tag":"2026-11-03T15:27:00Z","flux":3e-7,"energy":"0.1-0.8nm"}])";
        const XRay xray = std::get<XRay>(readXRays(xrays));
        // Four rows go in and three come out, because the one of the 0.05-0.4nm band is left out
        // of the series.
        QCOMPARE(xray.fluxRows.size(), 3);
        QCOMPARE(xray.fluxRows[0].value, std::optional<double>(3e-7));
        // The null of 15:28 keeps its place between 15:27 and 15:29. Dropping it would hide the
        // gap from code that counts minutes.
        QCOMPARE(xray.fluxRows[1].value, std::nullopt);
        QCOMPARE(xray.fluxRows[2].time, utc("2026-11-03T15:29:00Z"));
        const KpEstimate kp =
            std::get<KpEstimate>(readKpEstimate(swpcFile("planetary_k_index_1m.2026-11-03.crafted.json")));
        QCOMPARE(kp.rows.size(), 10);
        // The headline value and the end of the series must come from the same row; otherwise an
        // event could be dated differently from the value shown.
        QCOMPARE(kp.rows.constLast().time, kp.time);
        const SolarWind wind = std::get<SolarWind>(readSolarWind(swpcFile("rtsw_wind_1m.2026-11-03.crafted.json")));
        // The list must be known to hold a row before constLast() is called on it.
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

        // The class follows from the flux: 1.506e-8 divided by 1e-8, the unit of class A, is 1.5,
        // and 3.7e-7 divided by 1e-7 is 3.7 in class B.
        QTest::newRow("2020 field set") << "xrays-6-hour.2020-07-15.truncated.json" << utc("2020-07-15T12:35:00Z")
                                        << 1.5063731595432728e-08 << "A1.5";
        QTest::newRow("current field set")
            << "xrays-6-hour.2026-11-03.crafted.json" << utc("2026-11-03T15:29:00Z") << 3.7e-7 << "B3.7";
    }
    void xraysTheLongBandNewest()
    {
        QFETCH(QString, file);
        const Reading<XRay> reading = readXRays(swpcFile(file));
        // value() gives null for a failed read, and the lines below dereference it without another
        // check.
        QVERIFY2(value(reading), qPrintable(failure(reading)));
        QTEST(value(reading)->time, "time");
        QTEST(value(reading)->flux, "flux");
        QTEST(value(reading)->flareClass, "flareClass");
    }

    void latestFlareWithUnknownTimes()
    {
        // Replaces the end time with "Unk", as for a flare still under way. The flare must be kept
        // with its other times intact, and if the replacement found nothing, the last check would
        // see a valid end time and fail.
        const QByteArray underWay = swpcFile("xray-flares-latest.2026-11-03.crafted.json")
                                        .replace(R"("end_time":"2026-11-03T13:40:00Z")", R"("end_time":"Unk")");
        const Flare flare = std::get<Flare>(readLatestFlare(underWay));
        // The peak class and the current class differ in this fixture, so swapping the two fields
        // would be noticed.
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
        // The figure fits ten longitudes with 181 whole latitudes each, from -90 to 90: 10 × 181 =
        // 1810.
        QCOMPARE(grid->points, 1810);
        QCOMPARE(grid->observationTime, utc("2025-01-12T21:42:00Z"));
        QCOMPARE(grid->forecastTime, utc("2025-01-12T22:51:00Z"));
        // The arguments are longitude, then latitude, the same order as in the feed's coordinate
        // triples such as [0,-90,4].
        QCOMPARE(grid->at(0, -90), 4);
        QCOMPARE(grid->at(5, 70), 23);
        // Beyond the copy's longitudes, and outside the grid.
        QCOMPARE(grid->at(200, 70), 0);
        // Longitudes run from 0 to 359, so 360 is not treated as 0 again. The lookup answers 0
        // instead of indexing past the grid.
        QCOMPARE(grid->at(360, 0), 0);
    }

    // Each reader refuses what it cannot read, with the reason.
    void breakages_data()
    {
        // The column holds a callable, so each row brings its own reader and one test body serves
        // them all.
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");

        const QByteArray kp = swpcFile("noaa-planetary-k-index.new-object-format.2026-11-03.json");
        const QByteArray wind = swpcFile("rtsw_wind_1m.2026-11-03.crafted.json");
        const Reader kpReader = readerOf(readPlanetaryKIndex);
        // Half of a real body breaks off inside the array. It must be refused as a whole, even
        // though many complete rows precede the break.
        QTest::newRow("Kp truncated") << kpReader << kp.left(kp.size() / 2) << "not JSON";
        QTest::newRow("Kp field renamed") << kpReader << renamed(kp, "Kp", "kp_value") << "no field \"Kp\"";
        QTest::newRow("Kp HTML page") << kpReader << kHtmlPage << "an HTML page, not JSON";
        // A body of white space alone counts as empty and gets its own reason instead of a syntax
        // error.
        QTest::newRow("Kp empty") << kpReader << QByteArray("\n") << "an empty file";
        // Valid JSON of the right outer type can still hold nothing to read, which is reported
        // apart from a wrong shape.
        QTest::newRow("Kp no rows") << kpReader << QByteArray("[]") << "no rows";
        QTest::newRow("Kp an object") << kpReader << QByteArray(R"({"Kp":3})") << "not an array of rows";
        // Field names are matched by case: the forecast has "kp" and the index has "Kp". Two feeds
        // mixed up are therefore refused in both directions, as this row and the next show.
        QTest::newRow("Kp given the forecast")
            << kpReader << swpcFile("noaa-planetary-k-index-forecast.2026-11-03.crafted.json") << "no field \"Kp\"";
        QTest::newRow("forecast given the Kp") << readerOf(readKpForecast) << kp << "no field \"kp\"";
        // replace() edits in place, so the constant fixture is copied first and remains usable for
        // the rows below.
        QTest::newRow("wind no active row")
            << readerOf(readSolarWind) << QByteArray(wind).replace("\"active\":true", "\"active\":false")
            << "no row from an active spacecraft";
        QTest::newRow("wind old field names")
            << readerOf(readSolarWind) << renamed(wind, "proton_speed", "speed") << "no field \"proton_speed\"";
        // This body uses the header-row form, which is itself readable. It is refused for its
        // columns, and the reason names "active", not the missing proton_speed.
        QTest::newRow("wind given the old plasma form")
            << readerOf(readSolarWind)
            << QByteArray(
                   R"([["time_tag","density","speed","temperature"],["2026-04-29 12:00:00.000","3","400","1e5"]])")
            << "no field \"active\"";
        // Wind rows also carry a time and an active mark, so the magnetic fields are what tells
        // the two feeds apart.
        QTest::newRow("mag given the wind") << readerOf(readMagneticField) << wind << "no field \"bt\"";
        // The row is well formed and its flux is plausible, but the flare class is taken from the
        // long band, so the short band alone is not enough.
        QTest::newRow("xrays one band only")
            << readerOf(readXRays)
            << QByteArray(R"([{"time_tag":"2026-11-03T15:00:00Z","flux":1e-6,"energy":"0.05-0.4nm"}])")
            << "no row of the 0.1-0.8nm band";
        // The days are keyed by their distance from today, "0" being today itself. Another day's
        // entry does not stand in for it.
        QTest::newRow("scales no today") << readerOf(readScales) << QByteArray(R"({"-1":{}})")
                                         << "no entry for today (\"0\")";
        QTest::newRow("scales an array") << readerOf(readScales) << kp << "not an object of days";
        QTest::newRow("alerts no message")
            << readerOf(readAlerts) << QByteArray(R"([{"issue_datetime":"x"}])") << "no field \"message\"";
        QTest::newRow("flare renamed") << readerOf(readLatestFlare)
                                       << renamed(swpcFile("xray-flares-latest.2026-11-03.crafted.json"), "max_class",
                                                  "maxClass")
                                       << "no field \"max_class\"";
        QTest::newRow("aurora no coordinates")
            << readerOf(readAuroraGrid) << QByteArray(R"({"type":"MultiPoint"})") << "no field \"coordinates\"";
        // The first point is good and the second has longitude 360, one past the last. A single
        // bad point refuses the whole grid, unlike the row feeds, which skip a bad row, and the
        // reason quotes the point.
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
        // Only the beginning is compared, so a reader may add detail such as the place of a syntax
        // error. An accepted body gives an empty text, which starts with none of the reasons and
        // so fails.
        QVERIFY2(problem.startsWith(reason), qPrintable(problem));
    }

    // Every feed's reader refuses JSON of another shape, so that such a body
    // never replaces a good copy.
    void everyReaderRefusesAnotherShape_data()
    {
        QTest::addColumn<Feed>("feed");
        QTest::addColumn<QByteArray>("body");
        // The rows are built from the program's own list of feeds, so a feed added there is tested
        // here without a change to this table.
        for (const FeedInfo &info : allFeeds()) {
            // Some feeds are objects and others arrays, so each gets one body of either outer
            // type: an object with an unknown key and an array with no rows.
            for (const QByteArray &body : {QByteArray(R"({"foo":1})"), QByteArray("[]")})
                QTest::addRow("%s %s", info.name, body.constData()) << info.feed << body;
        }
    }
    void everyReaderRefusesAnotherShape()
    {
        QFETCH(Feed, feed);
        QFETCH(QByteArray, body);
        const FeedReading reading = readFeed(feed, body, QDateTime());
        // A refusal has to show in both members: no values that could be stored, and a reason that
        // can be displayed.
        QVERIFY(!reading.values);
        QVERIFY(!reading.problem.isEmpty());
    }

    // The readers walk the body themselves: they refuse what Qt's parser
    // refuses, and read what it reads.
    void theWalkAgreesWithQt_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The argument is spliced in unquoted, so a row can pass a number, a quoted text, broken
        // JSON, or a value followed by a further field.
        const auto row = [](const QByteArray &kp) {
            return "[{\"time_tag\":\"2026-11-03T15:00:00\",\"Kp\":" + kp + "}]";
        };
        QTest::newRow("a plain row") << row("2.33");
        // The escapes decode to the digits 2 and 3, so the text reads "2.33". Escapes must be
        // resolved before the text is converted to a number.
        QTest::newRow("a number as text with escapes") << row("\"\\u0032.3\\u0033\"");
        QTest::newRow("exponent") << row("2.33e0");
        QTest::newRow("white space everywhere")
            << QByteArray(" [ { \"time_tag\" : \"2026-11-03T15:00:00\" ,\n\t\"Kp\" : 2.33 } ] \n");
        // The unknown field x nests an array, an object and another array. The walk must step over
        // all of it and still find the Kp behind it.
        QTest::newRow("nested values in a row")
            << QByteArray(R"([{"time_tag":"2026-11-03T15:00:00","x":[1,{"a":[]}],"Kp":2.33}])");
        // The replacement turns the closing }] into },] and so leaves a comma with no row after
        // it.
        QTest::newRow("trailing comma in an array") << row("2.33").replace("}]", "},]");
        QTest::newRow("trailing comma in an object") << row("2.33,");
        QTest::newRow("leading zero") << row("02.33");
        QTest::newRow("bare point") << row(".5");
        QTest::newRow("plus sign") << row("+2");
        QTest::newRow("missing colon") << QByteArray(R"([{"time_tag" "2026-11-03T15:00:00","Kp":2}])");
        QTest::newRow("missing comma") << QByteArray(R"([{"time_tag":"2026-11-03T15:00:00" "Kp":2}])");
        // The 2 completes the Kp value and the rest adds a field that the reader has no use for.
        // Syntax must be checked even in fields that are skipped.
        QTest::newRow("an unknown escape") << row("2,\"note\":\"a\\x\"");
        QTest::newRow("unknown word") << row("nothing");
        QTest::newRow("short unicode escape") << row("\"\\u12\"");
        // The C++ escape puts a real tab inside the JSON string. No verdict is written here or in
        // the other rows; the test takes it from Qt when it runs.
        QTest::newRow("control character") << row("2,\"note\":\"a\tb\"");
        QTest::newRow("unterminated string") << QByteArray("[{\"time_tag\":\"2026-11-03T15:00:00");
        QTest::newRow("misspelt literal") << row("nul");
        QTest::newRow("single quotes") << row("'2'");
        // chopped(1) removes the final bracket, so the only row is complete but the array never
        // ends.
        QTest::newRow("unclosed array") << row("2").chopped(1);
        QTest::newRow("mismatched brackets") << row("2").replace("}]", "]}");
        // The first document is readable by itself, so a reader that stopped at its closing
        // bracket would wrongly accept this body.
        QTest::newRow("two documents") << row("2") + row("3");
        QTest::newRow("a key that is no string") << QByteArray(R"([{time_tag:"2026-11-03T15:00:00","Kp":2}])");
    }
    void theWalkAgreesWithQt()
    {
        QFETCH(QByteArray, body);
        QJsonParseError error{};
        // The parsed document is dropped, since only the error matters: Qt's parser serves as the
        // reference for whether the body is JSON.
        QJsonDocument::fromJson(body, &error);
        const Reading<QList<KpValue>> reading = readPlanetaryKIndex(body);
        // Agreement needs more than acceptance: the one row in the body must also come out. A body
        // added to the table that Qt accepts therefore needs a readable time and Kp.
        if (error.error == QJsonParseError::NoError) {
            QVERIFY2(value(reading), qPrintable(failure(reading)));
            QCOMPARE(value(reading)->size(), 1);
        } else {
            // The prefix with its bracket shows that the refusal is about syntax. A reason such as
            // a missing field would mean that the walk had accepted the broken text.
            QVERIFY2(failure(reading).startsWith("not JSON ("), qPrintable(failure(reading)));
        }
    }

    // A row that cannot be read is skipped and the feed read from the others:
    // one without its value, one whose value no instrument gives, one dated
    // ahead of the clock. Only a feed with no readable row is refused.
    void rowsThatCannotBeRead_data()
    {
        QTest::addColumn<Feed>("feed");
        QTest::addColumn<QByteArray>("body");
        // What was read (see summary()), or the refusal.
        QTest::addColumn<QString>("read");
        // These three columns are the expected counts of skipped rows by cause, and they are
        // checked for refused feeds as well as for read ones.
        QTest::addColumn<int>("outOfRange");
        QTest::addColumn<int>("ahead");
        QTest::addColumn<int>("incomplete");

        const auto kpRows = [](const QByteArray &rows) { return "[" + rows + "]"; };
        // The good row is dated 12:00 and the doubtful one usually later. A row accepted by
        // mistake would become the newest and change the summary, so "Kp 2.33" proves that it was
        // skipped.
        const QByteArray goodKp = R"({"time_tag":"2026-11-03T12:00:00","Kp":2.33,"a_running":9})";
        const auto kp = [&](const QByteArray &time, const QByteArray &value) {
            return kpRows(goodKp + ",{\"time_tag\":\"" + time + "\",\"Kp\":" + value + "}");
        };
        QTest::newRow("Kp 99") << Feed::PlanetaryK << kp("2026-11-03T15:00:00", "99") << "Kp 2.33" << 1 << 0 << 0;
        QTest::newRow("Kp 1e300") << Feed::PlanetaryK << kp("2026-11-03T15:00:00", "1e300") << "Kp 2.33" << 1 << 0 << 0;
        // 1e999 is valid JSON but too large for a double. It must count as out of range, like
        // 1e300, and not as a missing value.
        QTest::newRow("Kp 1e999") << Feed::PlanetaryK << kp("2026-11-03T15:00:00", "1e999") << "Kp 2.33" << 1 << 0 << 0;
        QTest::newRow("Kp -1") << Feed::PlanetaryK << kp("2026-11-03T15:00:00", "-1") << "Kp 2.33" << 1 << 0 << 0;
        // The upper bound is inclusive: 9 is the top of the Kp scale and is read, with nothing
        // counted.
        QTest::newRow("Kp 9 is the most")
            << Feed::PlanetaryK << kp("2026-11-03T15:00:00", "9") << "Kp 9.00" << 0 << 0 << 0;
        // The Kp of 3 is fine by itself, but an impossible value in a second field discredits the
        // whole row.
        QTest::newRow("Kp A index 401") << Feed::PlanetaryK
                                        << kpRows(goodKp +
                                                  R"(,{"time_tag":"2026-11-03T15:00:00","Kp":3,"a_running":401})")
                                        << "Kp 2.33" << 1 << 0 << 0;
        QTest::newRow("Kp dated 2099") << Feed::PlanetaryK << kp("2099-01-01T00:00:00", "9") << "Kp 2.33" << 0 << 1
                                       << 0;
        // The test's clock stands at 15:31. A row of 15:42 is 11 minutes ahead and skipped, while
        // one of 15:40, 9 minutes ahead, is kept, so small clock differences are tolerated.
        QTest::newRow("Kp 11 minutes ahead")
            << Feed::PlanetaryK << kp("2026-11-03T15:42:00", "5") << "Kp 2.33" << 0 << 1 << 0;
        QTest::newRow("Kp 9 minutes ahead")
            << Feed::PlanetaryK << kp("2026-11-03T15:40:00", "5") << "Kp 5.00" << 0 << 0 << 0;
        // 20:00 at +05:00 is 15:00 UTC, 31 minutes before the clock. Ignoring the offset would
        // make it look hours ahead and drop the row.
        QTest::newRow("Kp dated with an offset, 5 hours back")
            << Feed::PlanetaryK << kp("2026-11-03T20:00:00+05:00", "5") << "Kp 5.00" << 0 << 0 << 0;
        // Without its Kp this row has nothing to offer, so a null counts as incomplete here. The
        // solar wind treats a null differently, as a row below shows.
        QTest::newRow("Kp null") << Feed::PlanetaryK << kp("2026-11-03T15:00:00", "null") << "Kp 2.33" << 0 << 0 << 1;
        // With no row left, the feed is refused, and the reason gives the number skipped so that
        // it is not mistaken for an empty feed.
        QTest::newRow("Kp every row out of range")
            << Feed::PlanetaryK << kpRows(R"({"time_tag":"2026-11-03T12:00:00","Kp":99})")
            << "no row with a time and a Kp value (1 skipped as unreadable)" << 1 << 0 << 0;
        // In the header-row form each row must be an array. The object at the end is skipped, and
        // its Kp of 4 does not appear.
        QTest::newRow("Kp header form, a row of another form")
            << Feed::PlanetaryK << QByteArray(R"([["time_tag","Kp"],["2026-11-03 12:00:00.000","2.33"],{"Kp":4}])")
            << "Kp 2.33" << 0 << 0 << 1;

        const QByteArray forecastRow = R"({"time_tag":"2026-11-03T12:00:00","kp":2.33,"observed":"observed"})";
        // The doubtful row goes before the good one here, so the reader cannot judge the feed's
        // fields by its first row alone.
        const auto forecast = [&](const QByteArray &row) { return "[" + row + "," + forecastRow + "]"; };
        QTest::newRow("forecast: the first row without its value")
            << Feed::KpForecast
            << forecast(R"({"time_tag":"2026-11-03T09:00:00","observed":"observed","noaa_scale":null})")
            << "1 rows, last 2.33" << 0 << 0 << 1;
        QTest::newRow("forecast: kp 99") << Feed::KpForecast
                                         << forecast(
                                                R"({"time_tag":"2026-11-04T00:00:00","kp":99,"observed":"predicted"})")
                                         << "1 rows, last 2.33" << 1 << 0 << 0;
        // The Kp of 5 is in range, but a scale of G9 is not, since the storm scale ends at G5. The
        // row is dropped as a whole.
        QTest::newRow("forecast: scale G9")
            << Feed::KpForecast
            << forecast(R"({"time_tag":"2026-11-04T00:00:00","kp":5,"observed":"predicted","noaa_scale":"G9"})")
            << "1 rows, last 2.33" << 1 << 0 << 0;
        // Predictions may lie ahead of the clock. This one is just under three days ahead and is
        // kept; the next row, just under five days ahead, is beyond the allowance.
        QTest::newRow("forecast: predicted 3 days ahead")
            << Feed::KpForecast
            << forecast(R"({"time_tag":"2026-11-06T12:00:00","kp":5,"observed":"predicted","noaa_scale":"G1"})")
            << "2 rows, last 5.00" << 0 << 0 << 0;
        QTest::newRow("forecast: predicted 5 days ahead")
            << Feed::KpForecast << forecast(R"({"time_tag":"2026-11-08T12:00:00","kp":5,"observed":"predicted"})")
            << "1 rows, last 2.33" << 0 << 1 << 0;
        // The hour that would be harmless for a prediction is too much for an observed row, so the
        // limit depends on the row's "observed" text.
        QTest::newRow("forecast: observed an hour ahead")
            << Feed::KpForecast << forecast(R"({"time_tag":"2026-11-03T16:31:00","kp":5,"observed":"observed"})")
            << "1 rows, last 2.33" << 0 << 1 << 0;
        // When no row has the field at all, the reason names the field instead of giving the count
        // of skipped rows, which points to a changed form.
        QTest::newRow("forecast: no row with a value")
            << Feed::KpForecast << QByteArray(R"([{"time_tag":"2026-11-03T12:00:00","observed":"observed"}])")
            << "no field \"kp\"" << 0 << 0 << 1;

        const QByteArray estimate = R"({"time_tag":"2026-11-03T15:20:00","kp_index":2,"estimated_kp":2.33})";
        // An estimate of 10 lies above the top of the Kp scale, so the older row of 15:20 supplies
        // the value.
        QTest::newRow("estimate 10") << Feed::KpEstimate
                                     << "[" + estimate + R"(,{"time_tag":"2026-11-03T15:29:00","estimated_kp":10}])"
                                     << "Kp 2.33" << 1 << 0 << 0;
        QTest::newRow("estimate dated ahead")
            << Feed::KpEstimate << "[" + estimate + R"(,{"time_tag":"2026-11-03T18:29:00","estimated_kp":3}])"
            << "Kp 2.33" << 0 << 1 << 0;

        const QByteArray scales = swpcFile("noaa-scales.2026-11-03.crafted.json");
        // 2147483648 is one more than the largest 32-bit signed integer, so a careless conversion
        // could wrap. There is no older row to fall back on here, so the whole feed is refused.
        QTest::newRow("scales: today G 2147483648")
            << Feed::Scales
            << QByteArray(scales).replace(R"("G":{"Scale":"0","Text":"x"})", R"("G":{"Scale":"2147483648","Text":"x"})")
            << "today's scales are out of range" << 1 << 0 << 0;
        QTest::newRow("scales: as they are") << Feed::Scales << scales << "G0 S0 R0, 3 days" << 0 << 0 << 0;

        const QByteArray wind =
            R"({"time_tag":"2026-11-03T15:20:00","active":true,"proton_speed":412.3,"proton_density":3.1,"proton_temperature":80000})";
        // Adds a newer row, also from the active spacecraft, nine minutes after the good one. The
        // result is 412 km/s only if that newer row is passed over.
        const auto windWith = [&](const QByteArray &fields) {
            return "[" + wind + R"(,{"time_tag":"2026-11-03T15:29:00","active":true,)" + fields + "}]";
        };
        QTest::newRow("wind 1e300 km/s") << Feed::SolarWind
                                         << windWith(
                                                R"("proton_speed":1e300,"proton_density":3,"proton_temperature":80000)")
                                         << "412 km/s" << 1 << 0 << 0;
        // Here the speed is plausible and only the density is not. The speed of 500 must not be
        // used from a row that is otherwise unbelievable.
        QTest::newRow("wind density 5000")
            << Feed::SolarWind << windWith(R"("proton_speed":500,"proton_density":5000,"proton_temperature":80000)")
            << "412 km/s" << 1 << 0 << 0;
        QTest::newRow("wind 1e9 K") << Feed::SolarWind
                                    << windWith(R"("proton_speed":500,"proton_density":5,"proton_temperature":1e9)")
                                    << "412 km/s" << 1 << 0 << 0;
        // Nulls are a legitimate answer from an instrument, so the newer row stands and nothing is
        // counted. The result is an unknown speed, not the older 412 km/s.
        QTest::newRow("wind nulls are unknown, not unreadable")
            << Feed::SolarWind << windWith(R"("proton_speed":null,"proton_density":null,"proton_temperature":null)")
            << "unknown km/s" << 0 << 0 << 0;
        QTest::newRow("wind dated ahead")
            << Feed::SolarWind
            << QByteArray(
                   "[" + wind +
                   R"(,{"time_tag":"2026-11-03T16:29:00","active":true,"proton_speed":900,"proton_density":5,"proton_temperature":1e5}])")
            << "412 km/s" << 0 << 1 << 0;

        const QByteArray field = R"({"time_tag":"2026-11-03T15:20:00","active":true,"bt":5.2,"bz_gsm":2.4})";
        QTest::newRow("field Bz -5000")
            << Feed::MagneticField
            << "[" + field + R"(,{"time_tag":"2026-11-03T15:29:00","active":true,"bt":5,"bz_gsm":-5000}])"
            << "Bz 2.4" << 1 << 0 << 0;
        // The Bz of -5 would pass alone, but the total field Bt beside it is out of range, so the
        // older Bz of 2.4 is shown.
        QTest::newRow("field Bt 2000")
            << Feed::MagneticField
            << "[" + field + R"(,{"time_tag":"2026-11-03T15:29:00","active":true,"bt":2000,"bz_gsm":-5}])"
            << "Bz 2.4" << 1 << 0 << 0;

        // The good row has a flux of 3.7e-7, so "B3.7" in the rows below means that the added
        // reading was not used.
        const auto xray = [](const QByteArray &rows) {
            return R"([{"time_tag":"2026-11-03T15:20:00Z","flux":3.7e-7,"energy":"0.1-0.8nm"},)" + rows + "]";
        };
        QTest::newRow("x-rays: a flux of 1 W/m2")
            << Feed::XRays << xray(R"({"time_tag":"2026-11-03T15:29:00Z","flux":1,"energy":"0.1-0.8nm"})") << "B3.7"
            << 1 << 0 << 0;
        // The short band does not supply the flare class, yet its values are still checked, and
        // one out of range is counted.
        QTest::newRow("x-rays: the short band beyond its range")
            << Feed::XRays << xray(R"({"time_tag":"2026-11-03T15:29:00Z","flux":0.5,"energy":"0.05-0.4nm"})") << "B3.7"
            << 1 << 0 << 0;
        // A zero is passed over for the older reading but not counted, in contrast to a flux that
        // is too high.
        QTest::newRow("x-rays: a flux of 0 is no reading")
            << Feed::XRays << xray(R"({"time_tag":"2026-11-03T15:29:00Z","flux":0,"energy":"0.1-0.8nm"})") << "B3.7"
            << 0 << 0 << 0;
        QTest::newRow("x-rays: a negative or null flux is no reading")
            << Feed::XRays
            << xray(
                   R"({"time_tag":"2026-11-03T15:28:00Z","flux":-1e-6,"energy":"0.1-0.8nm"},{"time_tag":"2026-11-03T15:29:00Z","flux":null,"energy":"0.1-0.8nm"})")
            << "B3.7" << 0 << 0 << 0;
        // With nothing positive to show, the feed is still read and not refused. It is dated by
        // its newest row, 15:29, and the zero given as text is treated like the number.
        QTest::newRow("x-rays: no positive flux at all")
            << Feed::XRays
            << QByteArray(
                   R"([{"time_tag":"2026-11-03T15:28:00Z","flux":0,"energy":"0.1-0.8nm"},{"time_tag":"2026-11-03T15:29:00Z","flux":"0","energy":"0.1-0.8nm"}])")
            << "no usable reading, 15:29" << 0 << 0 << 0;
        QTest::newRow("x-rays: dated ahead")
            << Feed::XRays << xray(R"({"time_tag":"2026-11-03T17:29:00Z","flux":2e-5,"energy":"0.1-0.8nm"})") << "B3.7"
            << 0 << 1 << 0;

        // The feed's single row has a good time and current class, so the outcome depends on the
        // fields that a table row adds.
        const auto flare = [](const QByteArray &fields) {
            return R"([{"time_tag":"2026-11-03T15:00:00Z","current_class":"B3.7",)" + fields + "}]";
        };
        QTest::newRow("flare: a class that is no class")
            << Feed::Flare << flare(R"("max_class":"hello")") << "no flare (1 skipped as unreadable)" << 1 << 0 << 0;
        QTest::newRow("flare: a class without its number")
            << Feed::Flare << flare(R"("max_class":"M")") << "no flare (1 skipped as unreadable)" << 1 << 0 << 0;
        // A letter with a zero behind it has the form of a class but no size, so it is counted as
        // out of range like "hello" and "M".
        QTest::newRow("flare: a class of zero")
            << Feed::Flare << flare(R"("max_class":"C0")") << "no flare (1 skipped as unreadable)" << 1 << 0 << 0;
        // A null class is accepted as unknown and leaves maxClass empty, whereas text that is no
        // class refuses the flare.
        QTest::newRow("flare: an unknown class")
            << Feed::Flare << flare(R"("max_class":null)") << "max " << 0 << 0 << 0;
        // The row's own time of 15:00 is fine; it is the peak time, past the next midnight, that
        // lies ahead. Each of a flare's dates can thus disqualify it.
        QTest::newRow("flare: peak dated ahead")
            << Feed::Flare << flare(R"("max_class":"X1.2","max_time":"2026-11-04T00:00:00Z")")
            << "no flare (1 skipped as unreadable)" << 0 << 1 << 0;
        QTest::newRow("flare: a class") << Feed::Flare << flare(R"("max_class":"M2.4")") << "max M2.4" << 0 << 0 << 0;

        // The code comes from the message text and not from product_id: the expected summary has
        // ALTK04, while the id is K04A. The unreadable "Issue Time: x" does no harm, as
        // issue_datetime supplies the date.
        const QByteArray alert =
            R"({"product_id":"K04A","issue_datetime":"2026-11-03 05:02:29.447","message":"Space Weather Message Code: ALTK04\r\nSerial Number: 1\r\nIssue Time: x\r\n\r\nALERT: K4"})";
        QTest::newRow("alerts: one dated ahead")
            << Feed::Alerts
            << "[" + alert + R"(,{"product_id":"K07A","issue_datetime":"2099-01-01 00:00:00.000","message":"x"}])"
            << "1 messages, ALTK04" << 0 << 1 << 0;
        QTest::newRow("alerts: one without its message")
            << Feed::Alerts << "[" + alert + R"(,{"product_id":"K07A","issue_datetime":"2026-11-03 06:00:00.000"}])"
            << "1 messages, ALTK04" << 0 << 0 << 1;

        const auto aurora = [](const QByteArray &forecastTime) {
            return "{\"Observation Time\":\"2026-11-03T15:25:00Z\",\"Forecast Time\":\"" + forecastTime +
                   "\",\"coordinates\":[[0,-90,4],[10,60,30]]}";
        };
        // A forecast is meant to lie ahead. 17:25 is 1 hour 54 minutes after the clock and is
        // accepted, while 19:25 in the next row, 3 hours 54 minutes after it, refuses the whole
        // grid.
        QTest::newRow("aurora: forecast 2 hours ahead")
            << Feed::Aurora << aurora("2026-11-03T17:25:00Z") << "2 points" << 0 << 0 << 0;
        QTest::newRow("aurora: forecast 4 hours ahead")
            << Feed::Aurora << aurora("2026-11-03T19:25:00Z") << "dated ahead of the clock" << 0 << 1 << 0;
    }
    void rowsThatCannotBeRead()
    {
        QFETCH(Feed, feed);
        QFETCH(QByteArray, body);
        // The fixed clock makes the dated rows repeatable. Changing it would move the cases that
        // lie just inside or just outside the limits.
        const FeedReading reading = readFeed(feed, body, utc("2026-11-03T15:31:00Z"));
        QFETCH(QString, read);
        // One column serves both outcomes: the summary when values were read, the reason when they
        // were not. Dereferencing reading.values is only valid in the first case.
        QCOMPARE(reading.values ? summary(*reading.values) : reading.problem, read);
        QTEST(reading.notes.outOfRange, "outOfRange");
        QTEST(reading.notes.ahead, "ahead");
        QTEST(reading.notes.incomplete, "incomplete");
    }

    // Every conversion to an integer is bounded, whatever the value.
    void conversionsToIntegersAreBounded_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("within") << 2.6 << 3;
        // Converting a double that does not fit into an int is undefined in C++, so the value has
        // to be limited before the conversion, not after it.
        QTest::newRow("1e300") << 1e300 << 100;
        QTest::newRow("-1e300") << -1e300 << 0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 100;
        // NaN compares false with everything, so a plain pair of limit checks could let it
        // through. It is expected to give the lower bound.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void conversionsToIntegersAreBounded()
    {
        QFETCH(double, value);
        QTEST(roundedWithin(value, 0, 100), "rounded");
        // The same extreme inputs go through the storm level, which must stay within 0 to 5 even
        // for NaN and the infinities.
        QVERIFY(geomagneticLevel(value) >= 0 && geomagneticLevel(value) <= 5);
    }

    void feedTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("time");

        // A feed time without a zone is UTC. Reading it as local time would shift it on machines
        // set to another zone.
        QTest::newRow("T, no zone") << "2026-10-27T00:00:00" << utc("2026-10-27T00:00:00Z");
        QTest::newRow("space, milliseconds") << "2026-02-02 00:00:00.000" << utc("2026-02-02T00:00:00Z");
        QTest::newRow("Z") << "2026-08-06T01:28:00Z" << utc("2026-08-06T01:28:00Z");
        QTest::newRow("no seconds") << "2026-08-06T01:28Z" << utc("2026-08-06T01:28:00Z");
        // An offset is subtracted to reach UTC: 20:00 less 5 hours is 15:00. In the next row 11:30
        // at -03:30 becomes 15:00 the same way.
        QTest::newRow("an offset east") << "2026-11-03T20:00:00+05:00" << utc("2026-11-03T15:00:00Z");
        QTest::newRow("an offset west, milliseconds") << "2026-11-03 11:30:00.000-03:30" << utc("2026-11-03T15:00:00Z");
        QTest::newRow("Unk") << "Unk" << QDateTime();
        // A date without a time is refused and not taken as midnight, which would invent a moment
        // that the feed never gave.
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
        // The lower edge belongs to the higher class, so 1e-7 is B1.0 and not A10.0.
        QTest::newRow("B lower edge") << 1e-7 << "B1.0";
        QTest::newRow("C") << 1.1e-6 << "C1.1";
        // 9.97e-6 is 9.97 units of class C, which rounds to 10.0. The letter must then move up,
        // giving M1.0 and not C10.0.
        QTest::newRow("rounds up to M") << 9.97e-6 << "M1.0";
        QTest::newRow("M5 (R2)") << 5e-5 << "M5.0";
        QTest::newRow("X") << 2.3e-4 << "X2.3";
        // No letter follows X, so its number simply grows: 1.2e-3 divided by 1e-4 is 12.0. At the
        // other end, 4e-9 stays in class A as A0.4.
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

        // Just below 1e-5, where R1 begins. Together with M1.0 in the next row it holds the
        // threshold from both sides.
        QTest::newRow("C9.9") << "C9.9" << 9.9e-6 << 0;
        QTest::newRow("M1 is R1") << "M1.0" << 1e-5 << 1;
        QTest::newRow("M4.9") << "M4.9" << 4.9e-5 << 1;
        QTest::newRow("M5 is R2") << "M5.0" << 5e-5 << 2;
        QTest::newRow("X1 is R3") << "X1.0" << 1e-4 << 3;
        QTest::newRow("X10 is R4") << "X10" << 1e-3 << 4;
        QTest::newRow("X20 is R5") << "X20.0" << 2e-3 << 5;
        QTest::newRow("lower case") << "m2.4" << 2.4e-5 << 1;
        QTest::newRow("none") << "" << 0.0 << 0;
        // Text that is no class gives a flux of 0 and so no blackout, the same result as an empty
        // string.
        QTest::newRow("not a class") << "Unk" << 0.0 << 0;
    }
    void radioBlackouts()
    {
        QFETCH(QString, flareClass);
        QFETCH(double, flux);
        QCOMPARE(fluxForFlareClass(flareClass), flux);
        // The level is computed from the flux that the class text yields, not from the table's
        // number. A rounding error in that conversion could put M5.0 just under its threshold and
        // lose a level.
        QTEST(radioBlackoutLevel(fluxForFlareClass(flareClass)), "level");
    }

    void geomagneticLevels_data()
    {
        QTest::addColumn<double>("kp");
        QTest::addColumn<int>("level");

        QTest::newRow("4.33") << 4.33 << 0;
        // Kp comes in thirds, and 4.67 is written 5-. It rounds to 5 and so counts as G1, while
        // 4.33 rounds to 4 and gives no storm.
        QTest::newRow("5- counts as G1") << 4.67 << 1;
        QTest::newRow("5") << 5.0 << 1;
        QTest::newRow("5.33") << 5.33 << 1;
        QTest::newRow("6- is G2") << 5.67 << 2;
        QTest::newRow("6.33") << 6.33 << 2;
        // 8.67 rounds to 9 and so already reaches G5, the same level as a full 9.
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

// This main creates a QCoreApplication, so the tests run without a display. The moc output is
// included after it because a class with Q_OBJECT defined in a .cpp file needs its generated code
// in the same translation unit.
QTEST_GUILESS_MAIN(TestFeedReaders)
#include "test_feedreaders.moc"
