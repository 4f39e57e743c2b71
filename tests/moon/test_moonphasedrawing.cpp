// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/moonphasedrawing.h"

#include <QtTest>

namespace {

// The share of a grid of points over the disc that the lit part holds, and
// that share in the disc's left and right halves.
struct LitShare
{
    // Each share is taken within its own region, so a fully lit right half gives right = 1.0 while
    // whole is only 0.5.
    double whole = 0.0;
    double left = 0.0;
    double right = 0.0;
};

// Samples the path with QPainterPath::contains at the centres of a 200 by 200 grid and counts
// hits. The disc must be a square that holds at least a few grid points in each half, since the
// counts are divisors and the radius comes from the width alone.
LitShare litShare(const QPainterPath &path, const QRectF &disc)
{
    const int steps = 200;
    int inDisc = 0, lit = 0, leftLit = 0, rightLit = 0, leftDisc = 0, rightDisc = 0;
    const QPointF centre = disc.center();
    const qreal radius = disc.width() / 2.0;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            // The half step puts points at cell centres. With an even number of steps none falls
            // on the vertical centre line, so both halves get equally many points.
            const QPointF point(disc.left() + (i + 0.5) * disc.width() / steps,
                                disc.top() + (j + 0.5) * disc.height() / steps);
            if (QLineF(centre, point).length() > radius)
                continue;
            const bool left = point.x() < centre.x();
            ++inDisc;
            (left ? leftDisc : rightDisc)++;
            if (path.contains(point)) {
                ++lit;
                (left ? leftLit : rightLit)++;
            }
        }
    }
    return {double(lit) / inDisc, double(leftLit) / leftDisc, double(rightLit) / rightDisc};
}

} // namespace

class TestMoonPhaseDrawing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void litPartHasTheIlluminatedShare_data()
    {
        QTest::addColumn<double>("illumination");
        QTest::addColumn<bool>("waxing");
        QTest::newRow("new") << 0.0 << true;
        QTest::newRow("thin waxing crescent") << 0.03 << true;
        QTest::newRow("waxing crescent, 12%") << 0.12 << true;
        QTest::newRow("waxing crescent, 36%") << 0.36 << true;
        QTest::newRow("first quarter") << 0.5 << true;
        QTest::newRow("waxing gibbous") << 0.8 << true;
        QTest::newRow("full") << 1.0 << false;
        QTest::newRow("waning gibbous") << 0.7 << false;
        QTest::newRow("last quarter") << 0.5 << false;
        QTest::newRow("waning crescent") << 0.2 << false;
    }
    void litPartHasTheIlluminatedShare()
    {
        QFETCH(double, illumination);
        QFETCH(bool, waxing);
        const QRectF disc(10, 20, 100, 100);
        const LitShare share = litShare(MoonPhaseDrawing::litPart(disc, illumination, waxing), disc);
        // The grid only approximates the area, hence the tolerance of one percentage point.
        QVERIFY2(qAbs(share.whole - illumination) < 0.01, qPrintable(QString::number(share.whole)));
        // The lit limb is the right one while waxing, the left while waning:
        // the other half is lit only past the quarter.
        const double litLimb = waxing ? share.right : share.left;
        const double otherHalf = waxing ? share.left : share.right;
        QVERIFY(litLimb >= otherHalf);
        // With the limb half fully lit, whole = (1 + other) / 2, so other = 2 * whole - 1. At 0.8
        // the other half is 60% lit; at 0.36 the formula gives -0.28, and qMax makes it 0.
        QCOMPARE(qRound(otherHalf * 100), qRound(qMax(0.0, 2.0 * illumination - 1.0) * 100));
    }

    void valuesOutsideTheRangeAreClamped_data()
    {
        QTest::addColumn<double>("illumination");
        QTest::addColumn<double>("expected");
        QTest::newRow("below zero") << -0.5 << 0.0;
        QTest::newRow("above one") << 1.5 << 1.0;
        QTest::newRow("not a number") << qQNaN() << 0.0;
    }
    void valuesOutsideTheRangeAreClamped()
    {
        QFETCH(double, illumination);
        QFETCH(double, expected);
        const QRectF disc(0, 0, 50, 50);
        // Whole percents absorb the sampling error and avoid comparing a double with exactly zero.
        QCOMPARE(qRound(litShare(MoonPhaseDrawing::litPart(disc, illumination, true), disc).whole * 100),
                 qRound(expected * 100));
    }
};

// Painter paths need no window system, so a core application is enough here.
QTEST_GUILESS_MAIN(TestMoonPhaseDrawing)
#include "test_moonphasedrawing.moc"
