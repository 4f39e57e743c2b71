// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/feedseries.h"
#include "feeds/protonflux.h"

#include "feeds/swpcfixtures.h"

#include <QtTest>

using namespace Measurements;
using Feeds::Feed;

namespace {

// The texts end in Z, so the seconds do not depend on the time zone of the machine.
qint64 utcSeconds(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toSecsSinceEpoch();
}

FeedReadings readingsOf(Feed feed, const QByteArray &body)
{
    auto read = readingsOfFeed(feed, body);
    // The reading holds either the readings or a problem text. A helper that must return a value
    // cannot use QVERIFY, so a body that cannot be read ends the whole run with its reason.
    if (const QString *problem = std::get_if<QString>(&read))
        qFatal("unread: %s", qPrintable(*problem));
    return std::get<FeedReadings>(read);
}

} // namespace

// The series the record keeps, taken from the real and crafted feed copies.
class TestFeedSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seriesOfTheQuietDay_data()
    {
        // Feed and series travel as int and are cast back in the test. A negative count, time or
        // value, or an empty source, means that the row does not check that property.
        QTest::addColumn<int>("feed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("lastTime");
        QTest::addColumn<double>("lastValue");
        QTest::addColumn<QString>("lastSource");

        // Observed and estimated bins only: the 26 predicted stay out.
        QTest::newRow("kp") << int(Feed::KpForecast) << "noaa-planetary-k-index-forecast.2026-11-03.crafted.json"
                            << int(Series::Kp) << 62 << utcSeconds("2026-11-03T15:00:00Z") << 2.0 << "estimated";
        // Nothing is pinned down for the old form, so the row only asks that it still yields
        // readings and that no two neighbours share a time.
        QTest::newRow("kp, old form") << int(Feed::KpForecast)
                                      << "noaa-planetary-k-index-forecast.old-array-format.2026-02-09.json"
                                      << int(Series::Kp) << -1 << qint64(-1) << -1.0 << "";
        QTest::newRow("kp estimate") << int(Feed::KpEstimate) << "planetary_k_index_1m.2026-11-03.crafted.json"
                                     << int(Series::KpEstimate) << 10 << utcSeconds("2026-11-03T15:29:00Z") << 1.67
                                     << "estimated";
        // The active spacecraft's rows alone.
        QTest::newRow("speed") << int(Feed::SolarWind) << "rtsw_wind_1m.2026-11-03.crafted.json" << int(Series::Speed)
                               << 9 << utcSeconds("2026-11-03T15:29:00Z") << 412.3 << "ACE";
        QTest::newRow("bz") << int(Feed::MagneticField) << "rtsw_mag_1m.2026-11-03.crafted.json" << int(Series::Bz) << 9
                            << utcSeconds("2026-11-03T15:29:00Z") << 2.4 << "ACE";
        QTest::newRow("x-rays, long") << int(Feed::XRays) << "xrays-6-hour.2026-11-03.crafted.json"
                                      << int(Series::XrayLong) << 6 << utcSeconds("2026-11-03T15:29:00Z") << 3.7e-7
                                      << "GOES-19";
        // The same file as the row above feeds both X-ray series, each with six readings. The
        // newest short value is left unchecked.
        QTest::newRow("x-rays, short") << int(Feed::XRays) << "xrays-6-hour.2026-11-03.crafted.json"
                                       << int(Series::XrayShort) << 6 << utcSeconds("2026-11-03T15:29:00Z") << -1.0
                                       << "GOES-19";
        QTest::newRow("x-rays of 2020") << int(Feed::XRays) << "xrays-6-hour.2020-07-15.truncated.json"
                                        << int(Series::XrayLong) << 10 << qint64(-1) << -1.0 << "";
        QTest::newRow("protons") << int(Feed::Protons) << "integral-protons-1-day.2026-11-03.crafted.json"
                                 << int(Series::Protons10MeV) << 7 << utcSeconds("2026-11-03T15:30:00Z") << 0.4182
                                 << "GOES-18";
    }
    void seriesOfTheQuietDay()
    {
        QFETCH(int, feed);
        QFETCH(QString, file);
        QFETCH(int, series);
        QFETCH(int, count);
        QFETCH(qint64, lastTime);
        QFETCH(double, lastValue);
        QFETCH(QString, lastSource);
        const FeedReadings readings = readingsOf(Feed(feed), swpcFile(file));
        const QList<Measurement> &rows = readings.of(Series(series));
        // Also guards what follows: on an empty list max_element() gives the end, which must not
        // be dereferenced.
        QVERIFY(!rows.isEmpty());
        if (count >= 0)
            QCOMPARE(rows.size(), count);
        // Compares neighbours for equality and not for order, so a series may run either way. A
        // time given twice in a row fails.
        for (qsizetype i = 1; i < rows.size(); ++i)
            QVERIFY(rows[i].time != rows[i - 1].time);
        // The newest row is searched for by its time, since the test does not rely on the order of
        // the list.
        const auto newest = std::max_element(
            rows.begin(), rows.end(), [](const Measurement &a, const Measurement &b) { return a.time < b.time; });
        if (lastTime >= 0)
            QCOMPARE(newest->time, lastTime);
        if (lastValue >= 0)
            QCOMPARE(newest->value, lastValue);
        if (!lastSource.isEmpty())
            QCOMPARE(newest->source, lastSource);
    }

    void predictedKpIsNoMeasurement()
    {
        const FeedReadings readings =
            readingsOf(Feed::KpForecast, swpcFile("noaa-planetary-k-index-forecast.2026-11-03.crafted.json"));
        for (const Measurement &row : readings.of(Series::Kp))
            QVERIFY2(row.source == "observed" || row.source == "estimated", qPrintable(row.source));
        // The newest estimated bin starts at 15:00, so a last row at 18:00 or later would be a
        // predicted one.
        QVERIFY(readings.of(Series::Kp).constLast().time < utcSeconds("2026-11-03T18:00:00Z"));
    }

    void fillValuesAndStandbyRowsStayOut()
    {
        // Three rows, three reasons to drop a value: fill numbers from the active spacecraft, good
        // numbers from one that is not active, and a null beside a good value.
        const QByteArray body = R"([
            {"time_tag":"2026-11-03T15:02:00","active":true,"source":"DSCOVR","bt":-9999,"bz_gsm":-99999.0},
            {"time_tag":"2026-11-03T15:01:00","active":false,"source":"ACE","bt":6.0,"bz_gsm":-3.0},
            {"time_tag":"2026-11-03T15:00:00","active":true,"source":"DSCOVR","bt":5.5,"bz_gsm":null}])";
        const FeedReadings readings = readingsOf(Feed::MagneticField, body);
        // Of the three rows only the 15:00 one gives a Bt. Its null Bz does not cost it the 5.5,
        // so each series is judged on its own value.
        QCOMPARE(readings.of(Series::Bt),
                 (QList<Measurement>{{utcSeconds("2026-11-03T15:00:00Z"), 5.5, QStringLiteral("DSCOVR")}}));
        QVERIFY(readings.of(Series::Bz).isEmpty());
    }

    void aFlareIsKeptByItsBeginningOnceItsPeakIsKnown()
    {
        const FeedReadings readings = readingsOf(Feed::Flare, swpcFile("xray-flares-latest.2026-11-03.crafted.json"));
        // The mark holds the beginning, the peak and the class at the peak, here 13:02, 13:14 and
        // C1.1.
        QCOMPARE(readings.flares, (QList<FlareMark>{{utcSeconds("2026-11-03T13:02:00Z"),
                                                     utcSeconds("2026-11-03T13:14:00Z"), QStringLiteral("C1.1")}}));
        // The beginning and a current class are known, but the peak is still "Unk", so no mark is
        // kept yet.
        const QByteArray underWay = R"([{"time_tag":"2026-11-03T15:28:00Z","current_class":"M1.2",
            "begin_time":"2026-11-03T15:20:00Z","max_time":"Unk","max_class":"Unk"}])";
        QVERIFY(readingsOf(Feed::Flare, underWay).flares.isEmpty());
    }

    void theProtonReaderTakesTheTenMeVBand()
    {
        const QByteArray body = swpcFile("integral-protons-1-day.2026-11-03.crafted.json");
        const Feeds::Reading<Feeds::ProtonFlux> newest = Feeds::readProtonFlux(body);
        // Checked before the pointer is used below. On failure the reader's own reason is printed.
        QVERIFY2(Feeds::value(newest), qPrintable(Feeds::failure(newest)));
        QCOMPARE(Feeds::value(newest)->flux, 0.4182);
        QCOMPARE(Feeds::value(newest)->time, QDateTime::fromString("2026-11-03T15:30:00Z", Qt::ISODate));
        // The satellite is a plain number here, while the series taken from the same file names
        // its source "GOES-18".
        QCOMPARE(Feeds::value(newest)->satellite, 18);
        // The row is well formed but of another energy band. It has to be refused with that reason
        // and not taken as a 10 MeV flux.
        QCOMPARE(Feeds::failure(Feeds::readProtonFlux(R"([{"time_tag":"2026-11-03T15:30:00Z","flux":3,
                     "energy":">=1 MeV"}])")),
                 QStringLiteral("no row of the >=10 MeV band"));
        QCOMPARE(Feeds::failure(Feeds::readProtonFlux("<html><body>busy</body></html>")),
                 QStringLiteral("an HTML page, not JSON"));
    }

    void radiationStormLevels_data()
    {
        QTest::addColumn<double>("flux");
        QTest::addColumn<int>("level");
        // Each level starts at ten times the flux of the one before, from 10 for S1 to 100000 for
        // S5. So 2500 lies between 1000 and 10000 and gives 3, and 5e6 stays at 5 because the
        // scale ends there.
        QTest::newRow("quiet") << 0.41 << 0;
        QTest::newRow("just below S1") << 9.99 << 0;
        QTest::newRow("S1") << 10.0 << 1;
        QTest::newRow("S3") << 2500.0 << 3;
        QTest::newRow("S5") << 100000.0 << 5;
        QTest::newRow("beyond S5") << 5e6 << 5;
    }
    void radiationStormLevels()
    {
        QFETCH(double, flux);
        QFETCH(int, level);
        QCOMPARE(Feeds::radiationStormLevel(flux), level);
    }
};

// Only data is read here and no widget is made, so the test runs without a display.
QTEST_GUILESS_MAIN(TestFeedSeries)
#include "test_feedseries.moc"
