// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/aurorahere.h"
#include "feeds/polarprojection.h"
#include "feeds/viewline.h"

#include <QtTest>

using namespace Feeds;

// Checks how far equatorward an aurora can be seen and how that line is placed on a polar map.
// Small made-up probability grids go through ovalEdge and viewLineFromGrid, while the Kp route
// goes through the dipole conversion and viewLineFromKp; both move the oval's edge towards the
// equator by the same reach. The map tests are separate and turn latitude and longitude into
// pixels and back. Expected figures come from short sums that can be redone by hand.
Q_DECLARE_METATYPE(Feeds::Hemisphere)

namespace {

// A grid with a zero in each cell, and points set to the full cell count, as for a complete grid.
// The helpers below write into it and rely on its full size.
AuroraGrid emptyGrid()
{
    AuroraGrid grid;
    grid.probability.fill(0, AuroraGrid::kLongitudes * AuroraGrid::kLatitudes);
    grid.points = grid.probability.size();
    return grid;
}

void setCell(AuroraGrid &grid, int longitude, int latitude, int value)
{
    // Cells run by longitude first, then by latitude from the south pole up, so latitude -90 is
    // offset 0. Longitude 20, latitude 58 is 20 * kLatitudes + 148. Longitude has to be 0 to 359
    // here, not negative, and the value has to fit in a byte.
    grid.probability[longitude * AuroraGrid::kLatitudes + latitude + 90] = quint8(value);
}

// A ring of `value` round the Earth from `latitude` `width` degrees poleward.
AuroraGrid ringGrid(int latitude, int value, int width = 8)
{
    AuroraGrid grid = emptyGrid();
    // Step 0 is the given latitude itself, so that latitude is always the edge nearest the
    // equator: 60 fills 60 to 67, and -60 fills -60 to -67. The ring must end at or before the
    // pole, or the index would run on into another longitude's cells.
    const int poleward = latitude < 0 ? -1 : 1;
    for (int longitude = 0; longitude < AuroraGrid::kLongitudes; ++longitude) {
        for (int step = 0; step < width; ++step)
            setCell(grid, longitude, latitude + poleward * step, value);
    }
    return grid;
}

} // namespace

class TestViewLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reachOfAnAuroraFiveDegreesUp()
    {
        // The constant is the formula's figure, to the hundredth it is written with.
        QVERIFY(std::abs(viewReachDegrees(kAuroraHeightKm, kViewElevationDegrees) - kViewLineReachDegrees) < 0.005);
        // Straight overhead nothing is gained; a higher light is seen farther.
        QVERIFY(std::abs(viewReachDegrees(110, 90)) < 1e-9);
        // At the same 5 degrees of elevation, light at 300 km is seen from farther off than light
        // at 110 km.
        QVERIFY(viewReachDegrees(300, 5) > viewReachDegrees(110, 5));
    }

    // The reach is about 6.7 degrees, so a ring from 60 gives 60 - 6.7 = 53.3, and in the south
    // -60 + 6.7 = -53.3. A probability of 10 counts as oval and 9 does not; how strong the ring is
    // beyond that does not move the line.
    void lineOfARing_data()
    {
        QTest::addColumn<int>("ringLatitude");
        QTest::addColumn<int>("value");
        QTest::addColumn<Feeds::Hemisphere>("hemisphere");
        QTest::addColumn<double>("expected"); // NaN: no line
        QTest::newRow("north at 60") << 60 << 40 << Hemisphere::North << 53.3;
        QTest::newRow("south at -60") << -60 << 40 << Hemisphere::South << -53.3;
        QTest::newRow("at the threshold") << 60 << 10 << Hemisphere::North << 53.3;
        QTest::newRow("below the threshold") << 60 << 9 << Hemisphere::North << qQNaN();
        QTest::newRow("the other hemisphere's ring") << -60 << 40 << Hemisphere::North << qQNaN();
        QTest::newRow("north at 70") << 70 << 90 << Hemisphere::North << 63.3;
    }

    void lineOfARing()
    {
        QFETCH(int, ringLatitude);
        QFETCH(int, value);
        QFETCH(Feeds::Hemisphere, hemisphere);
        QFETCH(double, expected);
        const ViewLine line = viewLineFromGrid(ringGrid(ringLatitude, value), hemisphere);
        // The list has one entry for each longitude even when there is no line; the entries are
        // then empty.
        QCOMPARE(line.latitude.size(), AuroraGrid::kLongitudes);
        QVERIFY(!line.estimated);
        // 359 and 0 are neighbours across the seam of the grid.
        for (int longitude : {0, 1, 90, 180, 359}) {
            const std::optional<double> latitude = line.latitude[longitude];
            // NaN is not equal even to itself, so it has to be asked for with qIsNaN.
            if (qIsNaN(expected)) {
                QVERIFY(!latitude);
            } else {
                // A failed QVERIFY leaves the function, so the empty optional is not read on the
                // next line.
                QVERIFY(latitude);
                QVERIFY2(std::abs(*latitude - expected) <= 0.05, qPrintable(QString::number(*latitude)));
            }
        }
    }

    void edgeIsTheCellNearestTheEquator()
    {
        // A weak patch equatorward of the oval counts once it reaches 10 %;
        // a patch in the polar cap does not move the edge poleward.
        AuroraGrid grid = ringGrid(65, 50);
        // 12 reaches the threshold of 10, so the edge at longitude 20 drops from 65 to 58. The 9
        // at longitude 30 does not, and the 90 at longitude 40 lies poleward of the ring.
        setCell(grid, 20, 58, 12);
        setCell(grid, 30, 58, 9);
        setCell(grid, 40, 85, 90);
        // This is the bare edge, without the reach taken off, hence whole degrees.
        const QList<std::optional<double>> edge = ovalEdge(grid, Hemisphere::North);
        QCOMPARE(edge[20], std::optional<double>(58.0));
        QCOMPARE(edge[30], std::optional<double>(65.0));
        QCOMPARE(edge[40], std::optional<double>(65.0));
    }

    void lineOnlyWhereThereIsAnOval()
    {
        AuroraGrid grid = emptyGrid();
        // A single cell gives a line at its own longitude only; it is not spread to the
        // neighbours.
        setCell(grid, 100, 67, 30);
        const ViewLine line = viewLineFromGrid(grid, Hemisphere::North);
        QVERIFY(line.latitude[100]);
        QVERIFY(!line.latitude[99]);
        QVERIFY(!line.latitude[101]);
    }

    void kpEstimateAlongTheDipoleMeridian_data()
    {
        QTest::addColumn<double>("kp");
        QTest::addColumn<Feeds::Hemisphere>("hemisphere");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("edge");
        // On the meridian of the dipole's pole, geomagnetic latitude is
        // 90 - |latitude - 80.85|: Kp 5 puts the oval's edge at 56 degrees
        // geomagnetic, 46.85 geographic.
        QTest::newRow("Kp 5 north") << 5.0 << Hemisphere::North << -72.76 << 46.85;
        // The southern pole of the dipole lies opposite the northern one, at -72.76 + 180 =
        // 107.24, and the latitudes change sign.
        QTest::newRow("Kp 5 south") << 5.0 << Hemisphere::South << 107.24 << -46.85;
        // 66 geomagnetic less the 9.15 degrees between the poles gives 56.85, ten degrees poleward
        // of the Kp 5 edge.
        QTest::newRow("Kp 0 north") << 0.0 << Hemisphere::North << -72.76 << 56.85;
        // On the far side of the pole it is 90 - (latitude + 80.85) measured
        // across the pole: 66 - 2 x 3 = 60 geomagnetic is 69.15 geographic.
        QTest::newRow("Kp 3 north, far side") << 3.0 << Hemisphere::North << 107.24 << 69.15;
    }

    void kpEstimateAlongTheDipoleMeridian()
    {
        QFETCH(double, kp);
        QFETCH(Feeds::Hemisphere, hemisphere);
        QFETCH(double, longitude);
        QFETCH(double, edge);
        // The edge starts at 66 degrees for Kp 0 and comes 2 degrees nearer the equator with each
        // Kp; in the south it is negative.
        const double geomagnetic = (hemisphere == Hemisphere::North ? 1 : -1) * (66.0 - 2.0 * kp);
        // For Kp 3 on the far side, the edge is 30 degrees from the dipole's pole. 9.15 of these
        // are used up in reaching the geographic pole, which leaves 20.85 beyond it: 90 - 20.85 =
        // 69.15.
        const double found = geographicLatitudeAt(geomagnetic, longitude);
        QVERIFY2(std::abs(found - edge) < 1e-6, qPrintable(QString::number(found, 'f', 6)));
        // The two conversions have to undo each other.
        QVERIFY(std::abs(geomagneticLatitude({found, longitude}) - geomagnetic) < 1e-6);
    }

    void kpLineIsMovedByTheReachAndMarked()
    {
        const ViewLine line = viewLineFromKp(5.0, Hemisphere::North);
        QVERIFY(line.estimated);
        QCOMPARE(line.kp, 5.0);
        QCOMPARE(line.latitude.size(), AuroraGrid::kLongitudes);
        for (int longitude = 0; longitude < AuroraGrid::kLongitudes; ++longitude) {
            QVERIFY(line.latitude[longitude]);
            // The list is indexed 0 to 359 while the conversion is given -179 to 180. Index 287
            // becomes -73, beside the dipole's meridian, where the edge is near 46.85. Index 107
            // is on the far side, where it is near 65.15, so the check after the loop has some 18
            // degrees to find its 15 in.
            const double east = longitude > 180 ? longitude - 360.0 : longitude;
            const double edge = geographicLatitudeAt(56.0, east);
            QVERIFY(std::abs(*line.latitude[longitude] - (edge - kViewLineReachDegrees)) < 1e-9);
        }
        // The oval dips towards North America, where the dipole leans.
        QVERIFY(*line.latitude[287] < *line.latitude[107] - 15);
        const ViewLine south = viewLineFromKp(5.0, Hemisphere::South);
        // Index 107 is 0.24 degrees off the meridian at 107.24, so the tolerance is 0.01 here and
        // not the 1e-9 used above.
        QVERIFY(std::abs(*south.latitude[107] - (-46.85 + kViewLineReachDegrees)) < 0.01);
    }

    void projectionToPixel_data()
    {
        QTest::addColumn<Feeds::Hemisphere>("hemisphere");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QPointF>("pixel");
        // A disc of radius 300 about (400, 400): 60 degrees of latitude, 5 pixels each.
        QTest::newRow("north pole") << Hemisphere::North << 90.0 << 0.0 << QPointF(400, 400);
        // Pixel y grows downwards, so 700 is below the centre. Latitude 30 is 60 degrees from the
        // pole, 60 x 5 = 300 pixels, which is the rim.
        QTest::newRow("rim below, Greenwich") << Hemisphere::North << 30.0 << 0.0 << QPointF(400, 700);
        QTest::newRow("90 E to the right") << Hemisphere::North << 60.0 << 90.0 << QPointF(550, 400);
        QTest::newRow("180 at the top") << Hemisphere::North << 60.0 << 180.0 << QPointF(400, 250);
        // 75 is 15 degrees from the pole: 15 x 5 = 75 pixels to the left, 400 - 75 = 325.
        QTest::newRow("90 W to the left") << Hemisphere::North << 75.0 << -90.0 << QPointF(325, 400);
        QTest::newRow("south pole") << Hemisphere::South << -90.0 << 0.0 << QPointF(400, 400);
        // The southern map is flipped top to bottom against the northern one, while east stays on
        // the right in both.
        QTest::newRow("south rim, Greenwich up") << Hemisphere::South << -30.0 << 0.0 << QPointF(400, 100);
        QTest::newRow("south, 90 E to the right") << Hemisphere::South << -60.0 << 90.0 << QPointF(550, 400);
        QTest::newRow("south, 180 below") << Hemisphere::South << -60.0 << 180.0 << QPointF(400, 550);
    }

    void projectionToPixel()
    {
        QFETCH(Feeds::Hemisphere, hemisphere);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QPointF, pixel);
        const PolarProjection projection(hemisphere, QPointF(400, 400), 300);
        const QPointF found = projection.toPixel(latitude, longitude);
        QVERIFY2(QLineF(found, pixel).length() < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(found.x()).arg(found.y())));
    }

    void projectionRoundTrips_data()
    {
        QTest::addColumn<Feeds::Hemisphere>("hemisphere");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("Berlin") << Hemisphere::North << 52.52 << 13.40;
        QTest::newRow("Fairbanks") << Hemisphere::North << 64.84 << -147.72;
        QTest::newRow("Tromsø") << Hemisphere::North << 69.65 << 18.96;
        // Half a degree inside the rim and half a degree short of 180, where the sign of the
        // longitude changes.
        QTest::newRow("near the rim") << Hemisphere::North << 30.5 << 179.5;
        QTest::newRow("Hobart") << Hemisphere::South << -42.88 << 147.33;
        QTest::newRow("Ushuaia") << Hemisphere::South << -54.80 << -68.30;
    }

    void projectionRoundTrips()
    {
        QFETCH(Feeds::Hemisphere, hemisphere);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        // The inverse has to take this centre and radius into account as well, not just the round
        // figures of the pixel test.
        const PolarProjection projection(hemisphere, QPointF(321.5, 288.0), 250);
        const std::optional<PolarProjection::Geo> back = projection.toGeo(projection.toPixel(latitude, longitude));
        QVERIFY(back);
        QVERIFY(std::abs(back->latitude - latitude) < 1e-9);
        // The longitudes are compared as they are, so toGeo has to answer from -180 to 180: 212.28
        // for Fairbanks would fail although it is the same meridian.
        QVERIFY(std::abs(back->longitude - longitude) < 1e-9);
    }

    // toGeo gives nothing for a point beyond the rim, but toPixel does not clip. Latitude -10 is
    // 100 degrees from the north pole, 500 pixels at 5 a degree, so callers that draw have to do
    // the clipping themselves.
    void projectionEndsAtTheRim()
    {
        const PolarProjection projection(Hemisphere::North, QPointF(400, 400), 300);
        // 701 is 301 pixels from the centre, one too many; the 699 below is 299 and still on the
        // map.
        QVERIFY(!projection.toGeo(QPointF(400, 701)));
        QVERIFY(!projection.toGeo(QPointF(0, 0)));
        QVERIFY(projection.toGeo(QPointF(400, 699)));
        QCOMPARE(projection.radiusOfLatitude(30.0), 300.0);
        // The other hemisphere lies outside the disc.
        QVERIFY(QLineF(QPointF(400, 400), projection.toPixel(-10, 0)).length() > 300);
    }
};

QTEST_GUILESS_MAIN(TestViewLine)
#include "test_viewline.moc"
