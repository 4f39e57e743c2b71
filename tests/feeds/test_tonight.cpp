// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/cloudforecast.h"
#include "feeds/tonight.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <ctime>

using namespace Feeds;

// Checks the evening aurora forecast from a single hour's verdict up to the text line and the JSON
// form, and the reader of the cloud forecast behind it. The hourly rule is tested on bare numbers;
// the whole-night tests feed a made-up Kp forecast, a place and a fixed moment through tonightAt,
// then look at the hours, the span and the overall verdict. Inputs are fixed UTC times, so no
// result hangs on the clock or the network. The hours are cut by local time, so the time zone has
// to be set before the tests run.
Q_DECLARE_METATYPE(Feeds::Verdict)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The trailing Z in the text is what makes the result UTC; without it Qt would read local time.
// Text that does not parse gives an invalid QDateTime, not an error.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Kp `kp` in every 3-hour bin from `from` for `days`.
Conditions stormForecast(const QDateTime &from, double kp, int days = 3)
{
    Conditions conditions;
    QList<KpForecastEntry> entries;
    // A day has 8 bins of 3 hours, so the default 3 days give 24 entries. From midnight on 4
    // January they run to the end of 6 January, well past the sunrise of the 5th that ends the
    // night under test.
    for (int bin = 0; bin < days * 8; ++bin)
        entries.append({from.addSecs(bin * 3 * 3600), kp, QStringLiteral("predicted"), QString()});
    conditions.kpForecast = entries;
    return conditions;
}

// 54° N 10° E, by the Baltic: under a Kp 7 oval, far from it at Kp 2.
const Sky::GeoPoint kBaltic{54.0, 10.0};
// A winter afternoon: the Sun sets at about 15:10 UTC. The Moon is a thin
// waning crescent (under a quarter lit).
const QDateTime kAfternoon = utc("2027-01-04T13:00:00Z");

} // namespace

class TestTonight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QtTest runs this once before the other tests. tzset makes the C library take up the
        // changed TZ. Berlin is one hour ahead of UTC in January, so local midnight is 23:00 UTC,
        // which the index 8 used further down relies on. The constants above are in UTC and do not
        // depend on the zone.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    // The rows stand in pairs on either side of each limit: 10 % and 30 % chance, 50 % cloud, and
    // a Moon 70 % lit. Moving a limit in hourVerdict has to go with changing its pair here.
    void verdictOfAnHour_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("chance");
        QTest::addColumn<std::optional<int>>("clouds");
        QTest::addColumn<bool>("moonUp");
        QTest::addColumn<double>("moonLit");
        QTest::addColumn<Feeds::Verdict>("verdict");
        // An empty optional means the cloud cover is not known, which differs from 0, a clear sky.
        const std::optional<int> unknown;
        // Darkness comes first: even a chance of 90 counts for nothing in daylight.
        QTest::newRow("daylight, strong oval") << false << 90 << unknown << false << 0.0 << Verdict::Unlikely;
        QTest::newRow("dark, 9 %") << true << 9 << unknown << false << 0.0 << Verdict::Unlikely;
        QTest::newRow("dark, 10 %") << true << 10 << unknown << false << 0.0 << Verdict::Possible;
        // A sky known to be clear does not raise the verdict: 29 % stays below the 30 % needed for
        // Likely.
        QTest::newRow("dark, 29 %") << true << 29 << std::optional<int>(0) << false << 0.0 << Verdict::Possible;
        QTest::newRow("dark, 30 %, clouds unknown") << true << 30 << unknown << false << 0.0 << Verdict::Likely;
        // Exactly 50 % cloud still leaves Likely standing; the lowering starts at 51.
        QTest::newRow("dark, 30 %, clouds 50 %")
            << true << 30 << std::optional<int>(50) << false << 0.0 << Verdict::Likely;
        QTest::newRow("dark, 30 %, clouds 51 %")
            << true << 30 << std::optional<int>(51) << false << 0.0 << Verdict::Possible;
        QTest::newRow("overcast still possible")
            << true << 80 << std::optional<int>(100) << false << 0.0 << Verdict::Possible;
        // The lit part is a fraction, not a percentage, and 0.70 itself already lowers the
        // verdict.
        QTest::newRow("Moon up, 70 % lit") << true << 80 << unknown << true << 0.70 << Verdict::Possible;
        QTest::newRow("Moon up, 69 % lit") << true << 80 << unknown << true << 0.69 << Verdict::Likely;
        // How much of the Moon is lit matters only while it is up.
        QTest::newRow("full Moon down") << true << 80 << unknown << false << 1.0 << Verdict::Likely;
        QTest::newRow("full Moon does not lower possible") << true << 15 << unknown << true << 1.0 << Verdict::Possible;
        QTest::newRow("full Moon in daylight") << false << 15 << unknown << true << 1.0 << Verdict::Unlikely;
    }

    void verdictOfAnHour()
    {
        QFETCH(bool, dark);
        QFETCH(int, chance);
        QFETCH(std::optional<int>, clouds);
        QFETCH(bool, moonUp);
        QFETCH(double, moonLit);
        QFETCH(Feeds::Verdict, verdict);
        QCOMPARE(hourVerdict(dark, chance, clouds, moonUp, moonLit), verdict);
    }

    void stormNightFromSunsetToSunrise()
    {
        const Tonight tonight =
            tonightAt(stormForecast(utc("2027-01-04T00:00:00Z"), 7.33), kBaltic, kAfternoon, false, std::nullopt);
        // Sunset near 15:10 UTC, sunrise near 07:15 UTC the next morning.
        QVERIFY2(tonight.from > utc("2027-01-04T14:50:00Z") && tonight.from < utc("2027-01-04T15:30:00Z"),
                 qPrintable(tonight.from.toString(Qt::ISODate)));
        QVERIFY2(tonight.to > utc("2027-01-05T06:50:00Z") && tonight.to < utc("2027-01-05T07:40:00Z"),
                 qPrintable(tonight.to.toString(Qt::ISODate)));
        QVERIFY(!tonight.hours.isEmpty());
        // Whole local hours, the first holding the sunset.
        QCOMPARE(tonight.hours.first().time, utc("2027-01-04T15:00:00Z"));
        for (qsizetype i = 1; i < tonight.hours.size(); ++i)
            QCOMPARE(tonight.hours[i - 1].time.secsTo(tonight.hours[i].time), 3600);
        // Together with the next check this pins the end of the list: the last hour starts before
        // sunrise and reaches it. With sunrise near 07:15 UTC that is the hour from 07:00 to
        // 08:00.
        QVERIFY(tonight.hours.last().time < tonight.to);
        QVERIFY(tonight.hours.last().time.addSecs(3600) >= tonight.to);
        // Twilight first, then darkness: no aurora in the first hour.
        QVERIFY(!tonight.hours.first().dark);
        QCOMPARE(tonight.hours.first().verdict, Verdict::Unlikely);
        // The first hour is 15:00 UTC, so index 8 is 15 + 8 = 23:00 UTC.
        const TonightHour &midnight = tonight.hours[8]; // 00:00 local
        QCOMPARE(midnight.time, utc("2027-01-04T23:00:00Z"));
        QVERIFY(midnight.dark);
        QCOMPARE(midnight.kp, 7.33);
        // Kp 7.33 lies between 7 and 8, which is G3 on the NOAA storm scale.
        QCOMPARE(midnight.G, 3);
        // The conditions carry nothing but a Kp forecast, so the chance can only be an estimate
        // and has to be marked as one.
        QVERIFY(midnight.chanceEstimated);
        QVERIFY2(midnight.chance >= 30, qPrintable(QString::number(midnight.chance)));
        // Well below the 0.70 at which moonlight lowers an hour, so the Moon cannot spoil the
        // Likely expected next.
        QVERIFY(midnight.moonIllumination < 0.3);
        QCOMPARE(tonight.verdict, Verdict::Likely);
        // The span is the first run of likely hours.
        QVERIFY(tonight.spanFrom.isValid());
        for (const TonightHour &hour : tonight.hours) {
            // The span is half open: the hour that starts at spanTo no longer belongs to it.
            const bool inSpan = hour.time >= tonight.spanFrom && hour.time < tonight.spanTo;
            if (inSpan)
                QCOMPARE(hour.verdict, Verdict::Likely);
        }
    }

    void quietNightIsUnlikely()
    {
        const Tonight tonight =
            tonightAt(stormForecast(utc("2027-01-04T00:00:00Z"), 2.0), kBaltic, kAfternoon, false, std::nullopt);
        QCOMPARE(tonight.verdict, Verdict::Unlikely);
        // The whole text is compared, so an unlikely night shows neither a time span nor a word
        // about clouds.
        QCOMPARE(tonightLine(tonight), QStringLiteral("Tonight: aurora unlikely"));
    }

    void darkNowStartsNow()
    {
        // 22:20 in Berlin, long after sunset. The night then starts at this very minute, while the
        // hour list still starts at the full hour before it.
        const QDateTime night = utc("2027-01-04T21:20:00Z");
        const Tonight tonight =
            tonightAt(stormForecast(utc("2027-01-04T00:00:00Z"), 7.0), kBaltic, night, false, std::nullopt);
        QCOMPARE(tonight.from, night);
        QCOMPARE(tonight.hours.first().time, utc("2027-01-04T21:00:00Z"));
    }

    void polarNightIsTheNextDay()
    {
        // Tromsø in early January: the Sun stays below the horizon.
        const Sky::GeoPoint tromso{69.65, 18.96};
        const Tonight tonight =
            tonightAt(stormForecast(utc("2027-01-04T00:00:00Z"), 4.0), tromso, kAfternoon, false, std::nullopt);
        // With no sunrise to end the night, its length is fixed at 24 hours. The afternoon given
        // is a full hour, so these divide into exactly 24 entries.
        QCOMPARE(tonight.from.secsTo(tonight.to), 24 * 3600);
        QCOMPARE(tonight.hours.size(), 24);
    }

    void cloudsLowerTheVerdictAndShow()
    {
        CloudForecast clouds;
        // The keys are full UTC hours from midnight on the 4th to 23:00 on the 5th, so each hour
        // of the night finds its entry. A cover of 80 is above 50 and takes Likely down to
        // Possible.
        for (int hour = 0; hour < 48; ++hour)
            clouds.coverByHour.insert(utc("2027-01-04T00:00:00Z").addSecs(hour * 3600), 80);
        const Tonight tonight =
            tonightAt(stormForecast(utc("2027-01-04T00:00:00Z"), 7.33), kBaltic, kAfternoon, true, clouds);
        QCOMPARE(tonight.verdict, Verdict::Possible);
        QVERIFY(tonight.cloudsKnown);
        const QString line = tonightLine(tonight);
        // This check and the next fix the two ends of the line and leave the time span between
        // them open.
        QVERIFY2(line.startsWith(QStringLiteral("Tonight: aurora possible ")), qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral(" if clear \u00b7 clouds 80%")), qPrintable(line));
        // Asked for but not there: the verdict stands, the clouds unknown.
        const Tonight unknown =
            tonightAt(stormForecast(utc("2027-01-04T00:00:00Z"), 7.33), kBaltic, kAfternoon, true, std::nullopt);
        QCOMPARE(unknown.verdict, Verdict::Likely);
        QVERIFY(tonightLine(unknown).endsWith(QStringLiteral(" if clear \u00b7 clouds unknown")));
        // Not asked for: a forecast lying about is not used.
        const Tonight notAsked =
            tonightAt(stormForecast(utc("2027-01-04T00:00:00Z"), 7.33), kBaltic, kAfternoon, false, clouds);
        QCOMPARE(notAsked.verdict, Verdict::Likely);
        // The forecast does hold 80 for this hour, so an empty value shows that it was left out
        // and not merely ignored in the verdict.
        QVERIFY(!notAsked.hours[8].cloudCover);
    }

    void jsonForm()
    {
        // With no conditions and no place the answer is JSON null, not an empty object.
        QCOMPARE(tonightJson(Conditions(), std::nullopt, kAfternoon, false, std::nullopt),
                 QJsonValue(QJsonValue::Null));
        const QJsonObject json =
            tonightJson(stormForecast(utc("2027-01-04T00:00:00Z"), 7.33), kBaltic, kAfternoon, false, std::nullopt)
                .toObject();
        QCOMPARE(json.value(QLatin1String("verdict")).toString(), QStringLiteral("likely"));
        QVERIFY(json.value(QLatin1String("from")).toString().endsWith(QLatin1Char('Z')));
        // The same local midnight as in the storm test. Were the list shorter, at(8) would give an
        // undefined value and the checks below would fail rather than crash.
        const QJsonObject hour = json.value(QLatin1String("hours")).toArray().at(8).toObject();
        QCOMPARE(hour.value(QLatin1String("time")).toString(), QStringLiteral("2027-01-04T23:00:00Z"));
        QCOMPARE(hour.value(QLatin1String("dark")).toBool(), true);
        QCOMPARE(hour.value(QLatin1String("G")).toInt(), 3);
        QCOMPARE(hour.value(QLatin1String("kp")).toDouble(), 7.33);
        // isNull holds for a JSON null only, not for a missing key, so the key has to be there
        // even when the cover is unknown.
        QVERIFY(hour.value(QLatin1String("cloudCover")).isNull());
        QVERIFY(hour.value(QLatin1String("moonUp")).isBool());
        // The default of -1 lies outside the range checked next, so a missing or non-numeric value
        // fails.
        const double lit = hour.value(QLatin1String("moonIllumination")).toDouble(-1);
        QVERIFY(lit >= 0 && lit <= 1);
        QVERIFY(hour.value(QLatin1String("chance")).isDouble());
    }

    void readCloudAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("readable");
        QTest::newRow("good") << QByteArray("{\"latitude\":52.5,\"hourly\":{\"time\":[\"2027-01-04T18:00\",\"2027-01-"
                                            "04T19:00\"],\"cloud_cover\":[80,5]}}")
                              << true;
        QTest::newRow("not JSON") << QByteArray("<html>502 Bad Gateway</html>") << false;
        QTest::newRow("cut off") << QByteArray("{\"hourly\":{\"time\":[\"2027-01-04T18:00\"],\"cloud_co") << false;
        // One time against two covers cannot be paired, so the whole answer is refused rather than
        // read in part.
        QTest::newRow("lengths differ") << QByteArray(
                                               "{\"hourly\":{\"time\":[\"2027-01-04T18:00\"],\"cloud_cover\":[1,2]}}")
                                        << false;
        QTest::newRow("out of range") << QByteArray(
                                             "{\"hourly\":{\"time\":[\"2027-01-04T18:00\"],\"cloud_cover\":[120]}}")
                                      << false;
        // This is sound JSON but has no hourly part, so parsing alone does not make an answer
        // readable.
        QTest::newRow("an error answer") << QByteArray("{\"error\":true,\"reason\":\"Latitude must be in range\"}")
                                         << false;
    }

    void readCloudAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, readable);
        const Reading<CloudForecast> reading = readCloudForecast(body);
        // value gives a null pointer for a reading that failed, so it must not be followed before
        // this check.
        QCOMPARE(value(reading) != nullptr, readable);
        if (readable) {
            // A moment takes the cover of the hour it falls in: 18:59 goes back to 18:00 and gives
            // 80, 19:30 gives 5. The last entry is 19:00, so 20:00 has no answer instead of the
            // last known one. The times in the body carry no zone and are taken as UTC.
            QCOMPARE(value(reading)->coverAt(utc("2027-01-04T18:59:00Z")), std::optional<int>(80));
            QCOMPARE(value(reading)->coverAt(utc("2027-01-04T19:30:00Z")), std::optional<int>(5));
            QCOMPARE(value(reading)->coverAt(utc("2027-01-04T20:00:00Z")), std::optional<int>());
        } else {
            QVERIFY(!failure(reading).isEmpty());
        }
    }
};

// No window is needed, so the test runs on a plain QCoreApplication. The moc file has to be
// included below because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestTonight)
#include "test_tonight.moc"
