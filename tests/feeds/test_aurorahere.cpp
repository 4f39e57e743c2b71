// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/aurorahere.h"

#include "swpcfixtures.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <ctime>

using namespace Feeds;

// Checks the chance of seeing the aurora from one place, from the geomagnetic latitude and the
// grid lookup up to the JSON and the text of the conditions strip. Small builders make a grid or a
// Kp value and wrap it in Conditions; the tests pass these on with a place and a fixed moment, so
// results do not depend on today's date. A recent grid decides before Kp, and darkness decides
// whether there is a chance at all. The declaration here lets Qt Test carry a GeoPoint in its data
// columns.
Q_DECLARE_METATYPE(Sky::GeoPoint)

namespace {

// The observation of the real grid (tests/data/swpc): 2025-01-12 21:42 UTC,
// the forecast for 22:51; it holds longitudes 0 to 9 east only.
const QDateTime kGridObserved = QDateTime::fromString(QStringLiteral("2025-01-12T21:42:00Z"), Qt::ISODate);
// Results carry this time and not the observation's, while the age in the tooltip counts from the
// observation: at 22:00 the grid is 18 minutes old.
const QDateTime kGridForecast = QDateTime::fromString(QStringLiteral("2025-01-12T22:51:00Z"), Qt::ISODate);
// Bergen: long dark in January evenings, under the oval's edge.
const Sky::GeoPoint kBergen{60.39, 5.32};

AuroraGrid realGrid()
{
    const Reading<AuroraGrid> reading = readAuroraGrid(swpcFile(QStringLiteral("ovation_aurora_latest.json")));
    if (!value(reading))
        qFatal("the aurora grid could not be read");
    return *value(reading);
}

// Starts from zero in all cells, so a chance above zero can come only from cells that a test sets.
// The forecast is put one hour after the observation.
AuroraGrid emptyGrid(const QDateTime &observed)
{
    AuroraGrid grid;
    grid.observationTime = observed;
    grid.forecastTime = observed.addSecs(3600);
    grid.probability.fill(0, AuroraGrid::kLongitudes * AuroraGrid::kLatitudes);
    grid.points = grid.probability.size();
    return grid;
}

void setCell(AuroraGrid &grid, int longitude, int latitude, int value)
{
    // The cells run longitude by longitude, from the south pole up: 2 E, 65 N is at 2 * kLatitudes
    // + 155. Longitude counts eastward from 0 and is not wrapped here, so 1 W must be given as
    // 359. Latitude runs from -90 to 90.
    grid.probability[longitude * AuroraGrid::kLatitudes + latitude + 90] = quint8(value);
}

// A band of `value` round the whole Earth between two latitudes.
AuroraGrid bandGrid(int fromLatitude, int toLatitude, int value, const QDateTime &observed)
{
    AuroraGrid grid = emptyGrid(observed);
    for (int longitude = 0; longitude < AuroraGrid::kLongitudes; ++longitude) {
        // Both ends belong to the band, so 49 to 49 is a single row of cells.
        for (int latitude = fromLatitude; latitude <= toLatitude; ++latitude)
            setCell(grid, longitude, latitude, value);
    }
    return grid;
}

Conditions withGrid(const AuroraGrid &grid)
{
    Conditions conditions;
    conditions.aurora = grid;
    return conditions;
}

// Takes the conditions by value and returns the changed copy, so it can be put round withGrid() to
// hold a grid and a Kp together. The list is replaced, leaving this one value.
Conditions withKp(Conditions conditions, double kp, const QDateTime &time)
{
    conditions.planetaryK = QList<KpValue>{{time, kp}};
    return conditions;
}

QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

} // namespace

class TestAuroraHere : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The strip's clock times are local: pin the zone.
        qputenv("TZ", "UTC");
        // Changing the variable alone is not enough: tzset() makes the C library read it again.
        tzset();
    }

    void geomagneticLatitudeOfTheDipole_data()
    {
        QTest::addColumn<Sky::GeoPoint>("place");
        QTest::addColumn<double>("expected");
        QTest::newRow("north dipole pole") << Sky::GeoPoint{80.85, -72.76} << 90.0;
        QTest::newRow("south dipole pole") << Sky::GeoPoint{-80.85, 107.24} << -90.0;
        // Along the pole's meridian the distance from the pole is plain.
        QTest::newRow("30 degrees from the pole") << Sky::GeoPoint{50.85, -72.76} << 60.0;
        // This place lies on the meridian opposite the pole's, 180 degrees from 72.76 W. The way
        // to the dipole pole leads over the geographic one: 9.15 + 9.85 = 19 degrees, and 90 - 19
        // = 71.
        QTest::newRow("beyond the pole") << Sky::GeoPoint{80.15, 107.24} << 71.0;
        QTest::newRow("south, same meridian") << Sky::GeoPoint{-50.85, 107.24} << -60.0;
        QTest::newRow("the dipole's equator") << Sky::GeoPoint{9.15, 107.24} << 0.0;
    }

    void geomagneticLatitudeOfTheDipole()
    {
        QFETCH(Sky::GeoPoint, place);
        QFETCH(double, expected);
        // An absolute tolerance is used because QCOMPARE on doubles compares relative to their
        // size, which does not work for the expected 0.
        QVERIFY2(std::abs(geomagneticLatitude(place) - expected) < 1e-9,
                 qPrintable(QString::number(geomagneticLatitude(place), 'f', 9)));
    }

    void realGridAroundThePlace_data()
    {
        QTest::addColumn<Sky::GeoPoint>("place");
        QTest::addColumn<int>("expected");
        // The box reaches 62 N at 6; the view line, seven cells up, 22 at 67 N.
        QTest::newRow("Bergen, view line") << kBergen << 22;
        // The box reaches 66 N (19); the view line 69 N at 4 E (24).
        QTest::newRow("in the oval") << Sky::GeoPoint{64.0, 4.0} << 24;
        // 1.4 W is 359 E: its box runs across the seam into 0-2 E (13 at 64 N).
        QTest::newRow("west of Greenwich, across the seam") << Sky::GeoPoint{62.0, -1.4} << 13;
        // Poleward is south: 7 at 69 S on 8 E, the box alone only 2.
        QTest::newRow("southern hemisphere") << Sky::GeoPoint{-62.0, 8.0} << 7;
        // From 45 N the view line ends at 52 N, where the grid holds nothing to see.
        QTest::newRow("far south of the oval") << Sky::GeoPoint{45.0, 5.0} << 0;
        // The copy holds no longitude there.
        QTest::newRow("outside the copy") << Sky::GeoPoint{64.0, 100.0} << 0;
    }

    void realGridAroundThePlace()
    {
        QFETCH(Sky::GeoPoint, place);
        QFETCH(int, expected);
        QCOMPARE(gridChance(realGrid(), place), expected);
    }

    void craftedGrids_data()
    {
        QTest::addColumn<int>("fromLatitude");
        QTest::addColumn<int>("toLatitude");
        QTest::addColumn<Sky::GeoPoint>("place");
        QTest::addColumn<int>("expected");
        // The place is rounded to whole degrees, so 47.3 N is looked up as 47. The view line
        // reaches seven degrees towards the nearer pole: from 47 a band starting at 54 counts and
        // one starting at 55 does not. In the south the direction turns round, so from 45 S the
        // band at 50 to 55 S counts and the one at 35 to 40 S does not.
        QTest::newRow("oval overhead") << 45 << 50 << Sky::GeoPoint{47.3, -100.2} << 60;
        QTest::newRow("oval far away") << 75 << 80 << Sky::GeoPoint{47.3, -100.2} << 0;
        QTest::newRow("far away in the south") << -80 << -75 << Sky::GeoPoint{-47.3, 170.0} << 0;
        QTest::newRow("two degrees north: in the box") << 49 << 49 << Sky::GeoPoint{47.0, 10.0} << 60;
        QTest::newRow("seven degrees north: the view line") << 54 << 60 << Sky::GeoPoint{47.0, 10.0} << 60;
        QTest::newRow("eight degrees north: out of sight") << 55 << 60 << Sky::GeoPoint{47.0, 10.0} << 0;
        QTest::newRow("equatorward of the place is not looked at") << 37 << 40 << Sky::GeoPoint{47.0, 10.0} << 0;
        QTest::newRow("south: the view line looks south") << -55 << -50 << Sky::GeoPoint{-45.0, 147.0} << 60;
        QTest::newRow("south: not north") << -40 << -35 << Sky::GeoPoint{-45.0, 147.0} << 0;
    }

    void craftedGrids()
    {
        QFETCH(int, fromLatitude);
        QFETCH(int, toLatitude);
        QFETCH(Sky::GeoPoint, place);
        QFETCH(int, expected);
        QCOMPARE(gridChance(bandGrid(fromLatitude, toLatitude, 60, kGridObserved), place), expected);
    }

    void theSeamAndNegativeLongitudes_data()
    {
        QTest::addColumn<int>("cellLongitude");
        QTest::addColumn<Sky::GeoPoint>("place");
        QTest::addColumn<int>("expected");
        // The box reaches three cells east and west of the rounded longitude and wraps at 360.
        // From 0.6 W, cell 359, it covers 356 to 359 and 0 to 2, so 2 E is just inside. From 0 the
        // cells 4 and 356 are each one too far. 179.6 W is 180.4 E, cell 180, with 179 and 181
        // beside it.
        QTest::newRow("359 E seen from 0.4 E") << 359 << Sky::GeoPoint{65.0, 0.4} << 70;
        QTest::newRow("2 E seen from 0.6 W") << 2 << Sky::GeoPoint{65.0, -0.6} << 70;
        QTest::newRow("357 E seen from 179.6 W") << 181 << Sky::GeoPoint{65.0, -179.6} << 70;
        QTest::newRow("179 E seen from 179.6 W") << 179 << Sky::GeoPoint{65.0, -179.6} << 70;
        QTest::newRow("260 E is 100 W") << 260 << Sky::GeoPoint{65.0, -100.0} << 70;
        QTest::newRow("100 E is not 100 W") << 100 << Sky::GeoPoint{65.0, -100.0} << 0;
        QTest::newRow("four degrees east is outside") << 4 << Sky::GeoPoint{65.0, 0.0} << 0;
        QTest::newRow("four degrees west is outside") << 356 << Sky::GeoPoint{65.0, 0.0} << 0;
        // The view line keeps to the place's own meridian.
        QTest::newRow("view line at 0.4 W") << 0 << Sky::GeoPoint{60.0, -0.4} << 70;
    }

    void theSeamAndNegativeLongitudes()
    {
        QFETCH(int, cellLongitude);
        QFETCH(Sky::GeoPoint, place);
        QFETCH(int, expected);
        // One cell is set in an otherwise empty grid, so the result is either its 70 or 0. In the
        // row at 60 N it goes to 66 N, which is beyond the box and can be found only along the
        // view line.
        AuroraGrid grid = emptyGrid(kGridObserved);
        // Overhead the place, or on the view line for the last row.
        const int latitude = int(std::lround(place.latitude)) + (place.latitude == 60.0 ? 6 : 0);
        setCell(grid, cellLongitude, latitude, 70);
        QCOMPARE(gridChance(grid, place), expected);
    }

    void estimateFromKp_data()
    {
        QTest::addColumn<Sky::GeoPoint>("place");
        QTest::addColumn<double>("kp");
        QTest::addColumn<int>("expected");
        const Sky::GeoPoint sixty{50.85, -72.76}; // 60 degrees geomagnetic
        // The rows fit an oval edge at 66 degrees minus twice Kp, counted in geomagnetic latitude.
        // At 60 degrees, Kp 2.5 puts the edge at 61, one degree away, and Kp 5.0 puts it at 56,
        // four degrees equatorward of the place. The chance grows towards the oval and falls again
        // far inside it, as the 8 at the pole shows.
        QTest::newRow("a degree outside the edge") << sixty << 2.5 << 20;
        QTest::newRow("four degrees inside") << sixty << 5.0 << 65;
        QTest::newRow("deep inside") << sixty << 8.0 << 86;
        QTest::newRow("four degrees outside") << sixty << 1.0 << 7;
        QTest::newRow("six degrees outside") << sixty << 0.0 << 2;
        QTest::newRow("out of sight") << Sky::GeoPoint{40.85, -72.76} << 0.0 << 0;
        QTest::newRow("polar cap") << Sky::GeoPoint{80.85, -72.76} << 0.0 << 8;
        // The same distance from the edge gives the same 20 as in the north, so the sign of the
        // latitude does not matter.
        QTest::newRow("south, a degree outside") << Sky::GeoPoint{-50.85, 107.24} << 2.5 << 20;
        QTest::newRow("equator in a great storm") << Sky::GeoPoint{9.15, 107.24} << 9.0 << 0;
        // A great storm brings the oval down to 48 degrees, at its brightest.
        QTest::newRow("great storm, mid latitudes") << Sky::GeoPoint{45.85, -72.76} << 9.0 << 90;
    }

    void estimateFromKp()
    {
        QFETCH(Sky::GeoPoint, place);
        QFETCH(double, kp);
        QFETCH(int, expected);
        QCOMPARE(kpChance(kp, place), expected);
    }

    void freshRealGridAtNight()
    {
        const QDateTime now = utc("2025-01-12T22:00:00Z");
        // Kp 6 is there as well, but the grid is only 18 minutes old and must win: the chance is
        // the 22 that gridChance() gives for Bergen, and the time is the grid's forecast.
        const std::optional<AuroraHere> here = auroraHere(withKp(withGrid(realGrid()), 6.0, now), kBergen, now);
        QVERIFY(here);
        QVERIFY(here->dark);
        QVERIFY(!here->estimated);
        QCOMPARE(here->chance, 22);
        QCOMPARE(here->time, kGridForecast);
        QVERIFY(here->darkUntil && *here->darkUntil > now);
        // Two minutes are allowed for the precision of the computed end of darkness.
        QVERIFY(!isDark(kBergen, here->darkUntil->addSecs(120)));
    }

    void daylightGivesNothing()
    {
        const QDateTime now = utc("2025-01-12T12:00:00Z");
        // The band of 90 covers Bergen and is ten minutes old, so only daylight can bring the
        // chance to 0.
        const std::optional<AuroraHere> here =
            auroraHere(withGrid(bandGrid(55, 65, 90, now.addSecs(-600))), kBergen, now);
        QVERIFY(here);
        QVERIFY(!here->dark);
        QCOMPARE(here->chance, 0);
        // Darkness comes in the afternoon: the Sun crosses -12 degrees then.
        QVERIFY(here->darkFrom && *here->darkFrom > now && *here->darkFrom < now.addSecs(6 * 3600));
        // Two minutes before the moment it is still light and two minutes after it is dark, which
        // pins the crossing from both sides.
        QVERIFY(!isDark(kBergen, here->darkFrom->addSecs(-120)));
        QVERIFY(isDark(kBergen, here->darkFrom->addSecs(120)));
    }

    void staleGridGivesWayToKp()
    {
        const QDateTime now = utc("2025-01-13T02:00:00Z");
        const QDateTime kpTime = utc("2025-01-13T01:00:00Z");
        const Sky::GeoPoint sixty{50.85, -72.76};
        // Overhead in the grid, but the grid is an hour and a minute old.
        const Conditions conditions = withKp(withGrid(bandGrid(45, 55, 90, now.addSecs(-3660))), 2.5, kpTime);
        const std::optional<AuroraHere> here = auroraHere(conditions, sixty, now);
        QVERIFY(here);
        QVERIFY(here->dark); // 21:00 in New England in January
        QVERIFY(here->estimated);
        // The place is at 60 degrees geomagnetic, one degree outside the edge for Kp 2.5, hence 20
        // instead of the grid's 90. The time now comes from the Kp value too.
        QCOMPARE(here->chance, 20);
        QCOMPARE(here->time, kpTime);

        // Fifty-nine minutes old it still decides.
        const Conditions fresh = withKp(withGrid(bandGrid(45, 55, 90, now.addSecs(-3540))), 2.5, kpTime);
        QCOMPARE(auroraHere(fresh, sixty, now)->chance, 90);
        QVERIFY(!auroraHere(fresh, sixty, now)->estimated);
    }

    void whatThereIsDecides()
    {
        const QDateTime now = utc("2025-01-12T22:00:00Z");
        // With neither a grid nor a Kp there is no result at all, which is not the same as a
        // chance of 0.
        QVERIFY(!auroraHere(Conditions(), kBergen, now));
        // An old grid without a Kp is still the grid.
        const std::optional<AuroraHere> oldGrid =
            auroraHere(withGrid(bandGrid(60, 62, 33, now.addDays(-2))), kBergen, now);
        QVERIFY(oldGrid && !oldGrid->estimated);
        QCOMPARE(oldGrid->chance, 33);
        // A Kp without a grid is an estimate.
        const std::optional<AuroraHere> kpOnly = auroraHere(withKp(Conditions(), 7.0, now), kBergen, now);
        QVERIFY(kpOnly && kpOnly->estimated);
        // In the dark the estimate is passed on unchanged; the check for more than 0 keeps two
        // zeros from agreeing.
        QCOMPARE(kpOnly->chance, kpChance(7.0, kBergen));
        QVERIFY(kpOnly->chance > 0);
    }

    void json()
    {
        const QDateTime now = utc("2025-01-12T22:00:00Z");
        const Conditions conditions = withGrid(realGrid());
        QVERIFY(auroraHereJson(conditions, std::nullopt, now).isNull());
        QVERIFY(auroraHereJson(Conditions(), kBergen, now).isNull());
        const QJsonObject object = auroraHereJson(conditions, kBergen, now).toObject();
        // QJsonObject returns its keys sorted, so this comparison pins the whole set: adding a
        // field, such as the start or end of darkness, would fail here.
        QCOMPARE(object.keys(), (QStringList{"chance", "dark", "estimated", "time"}));
        QCOMPARE(object["chance"].toInt(), 22);
        QCOMPARE(object["time"].toString(), QStringLiteral("2025-01-12T22:51:00Z"));
        QCOMPARE(object["dark"].toBool(), true);
        QCOMPARE(object["estimated"].toBool(), false);

        const QJsonObject day = auroraHereJson(conditions, kBergen, utc("2025-01-12T12:00:00Z")).toObject();
        QCOMPARE(day["chance"].toInt(), 0);
        QCOMPARE(day["dark"].toBool(), false);
    }

    void itemTexts()
    {
        const QDateTime night = utc("2025-01-12T22:00:00Z");
        const ConditionItem fresh = auroraItem(withGrid(realGrid()), kBergen, night);
        // The end of darkness is matched by its form only, so the test does not depend on the
        // exact minute.
        static const QRegularExpression darkUntil(QStringLiteral("^Aurora here: 22% \u00b7 dark until \\d\\d:\\d\\d$"));
        QVERIFY2(darkUntil.match(fresh.text).hasMatch(), qPrintable(fresh.text));
        QCOMPARE(fresh.key, QStringLiteral("aurora"));
        QVERIFY(fresh.hasValue && !fresh.stale);
        QVERIFY(fresh.tooltip.contains(QStringLiteral("18 min old")));
        QCOMPARE(fresh.target, ConditionItem::Target::AuroraView);

        const QDateTime noon = utc("2025-01-12T12:00:00Z");
        // The expected clock time is taken from auroraHere() for the same moment, so the text is
        // checked against the value it should show.
        const std::optional<AuroraHere> day = auroraHere(withGrid(realGrid()), kBergen, noon);
        QCOMPARE(auroraItem(withGrid(realGrid()), kBergen, noon).text,
                 QStringLiteral("Aurora here: 0% \u00b7 dark from ") +
                     day->darkFrom->toString(QStringLiteral("HH:mm")));

        const QDateTime newEnglandNight = utc("2025-01-13T02:00:00Z");
        const ConditionItem estimate =
            auroraItem(withKp(Conditions(), 2.5, newEnglandNight), Sky::GeoPoint{50.85, -72.76}, newEnglandNight);
        QVERIFY2(estimate.text.startsWith(QStringLiteral("Aurora here: 20% (estimate) \u00b7 dark until ")),
                 qPrintable(estimate.text));
        QVERIFY(
            estimate.tooltip.startsWith(QStringLiteral("An estimate from Kp 2.50 at 60.0\u00b0 geomagnetic latitude")));

        // Midsummer at 78 N: no darkness in the next day and a half.
        const ConditionItem polarDay =
            auroraItem(withKp(Conditions(), 3.0, night), Sky::GeoPoint{78.2, 15.6}, utc("2025-06-21T00:00:00Z"));
        QVERIFY2(polarDay.text.endsWith(QStringLiteral("no darkness today")), qPrintable(polarDay.text));

        const ConditionItem noPlace = auroraItem(withGrid(realGrid()), std::nullopt, night);
        // A place is asked for even though a grid is present, and the item then leads to the place
        // settings instead of the Aurora view.
        QCOMPARE(noPlace.text, QStringLiteral("Aurora here: set a place"));
        QCOMPARE(noPlace.target, ConditionItem::Target::PlaceSettings);

        const ConditionItem nothing = auroraItem(Conditions(), kBergen, night);
        QVERIFY(nothing.stale && !nothing.hasValue);
    }

    // The line the Aurora view shows reads in local time; the tooltip adds
    // the forecast's UTC.
    void sourceInLocalTimeWithUtcInTooltip()
    {
        // In the POSIX form of TZ the sign is the reverse of the usual one: CET-1 is one hour
        // ahead of UTC, so the forecast for 22:51 UTC reads 23:51.
        qputenv("TZ", "CET-1");
        tzset();
        // A failing check returns from the function at once, so the zone is restored by a guard;
        // otherwise later tests would run in the wrong zone.
        const auto restore = qScopeGuard([] {
            qputenv("TZ", "UTC");
            tzset();
        });
        const ConditionItem item = auroraItem(withGrid(realGrid()), kBergen, utc("2025-01-12T22:00:00Z"));
        const QStringList lines = item.tooltip.split(QLatin1Char('\n'));
        QVERIFY2(lines.value(0).startsWith(QStringLiteral("OVATION forecast for 23:51; ")), qPrintable(item.tooltip));
        // value() gives an empty string for a missing line, so a shorter tooltip fails the
        // comparison instead of reading past the list.
        QCOMPARE(lines.value(1), QStringLiteral("2025-01-12 22:51 UTC"));
    }
};

QTEST_GUILESS_MAIN(TestAuroraHere)
#include "test_aurorahere.moc"
