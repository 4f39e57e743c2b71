// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/radiojson.h"

#include <QJsonObject>
#include <QtTest>

using namespace Feeds;

namespace {

// On 2026-06-21 at 12:00 UTC the Sun stands nearly overhead at 23.4 N 0.3 E.
const QDateTime kNoon(QDate(2026, 6, 21), QTime(12, 0), Qt::UTC);
// Latitude first, then longitude.
const Sky::GeoPoint kUnderTheSun{23.4, 0.3};

WwvIndices indices()
{
    WwvIndices wwv;
    // Issued at 10:00 UTC, two hours before the flare; the ages in the expected lines count from
    // here.
    wwv.issued = kNoon.addSecs(-2 * 3600);
    wwv.solarFlux = 152;
    wwv.aIndex = 12;
    wwv.kIndex = 3.33;
    return wwv;
}

// An M5 reading at noon and NOAA's R2.
Conditions flare()
{
    Conditions conditions;
    // Class M counts in units of 1e-5 W/m², so 5e-5 is M5.0.
    conditions.xray = XRay{kNoon, 5e-5, QStringLiteral("M5.0")};
    // The 2 is the value expected back as R2 in the line and as R in the JSON.
    conditions.scales = Scales{kNoon, 0, 0, 2, {}};
    return conditions;
}

} // namespace

// HF radio as `corvalet now` gives it, at moments of the test's own.
class TestRadioJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainLine_data()
    {
        QTest::addColumn<bool>("withIndices");
        QTest::addColumn<bool>("withPlace");
        // Minutes from kNoon to the moment of asking. At 1 the indices are 2 h 1 min old and read
        // "2 h"; at 60 they read "3 h".
        QTest::addColumn<int>("ageMinutes");
        QTest::addColumn<QString>("line");
        QTest::newRow("all of it") << true << true << 1
                                   << "Solar flux 152, A 12, K 3.33 \u00b7 2 h \u00b7 HF: absorption up to 22 MHz "
                                      "here (R2)";
        QTest::newRow("no place") << true << false << 1 << "Solar flux 152, A 12, K 3.33 \u00b7 2 h";
        // The X-rays come every minute: an hour-old flare is no blackout now.
        QTest::newRow("a stale reading") << true << true << 60 << "Solar flux 152, A 12, K 3.33 \u00b7 3 h";
        QTest::newRow("no indices") << false << true << 1 << "HF: absorption up to 22 MHz here (R2)";
        // The flare is still passed in and fresh, but without a place it adds nothing, so the line
        // is empty.
        QTest::newRow("nothing") << false << false << 1 << "";
    }
    void plainLine()
    {
        QFETCH(bool, withIndices);
        QFETCH(bool, withPlace);
        QFETCH(int, ageMinutes);
        QFETCH(QString, line);
        const std::optional<WwvIndices> wwv = withIndices ? std::optional<WwvIndices>(indices()) : std::nullopt;
        const std::optional<Sky::GeoPoint> place =
            withPlace ? std::optional<Sky::GeoPoint>(kUnderTheSun) : std::nullopt;
        // The current time is an argument, so the ages don't depend on the machine's clock.
        QCOMPARE(radioPlainLine(flare(), wwv, place, kNoon.addSecs(60 * ageMinutes)), line);
    }

    void json()
    {
        // A place alone isn't enough: with no reading and no indices the result is null, not an
        // object of nulls.
        QVERIFY(radioJson(Conditions(), std::nullopt, kUnderTheSun).isNull());
        const QJsonObject known = radioJson(flare(), indices(), kUnderTheSun).toObject();
        QCOMPARE(known["solarFlux"].toDouble(), 152.0);
        QCOMPARE(known["kIndex"].toDouble(), 3.33);
        QCOMPARE(known["indicesTime"].toString(), QStringLiteral("2026-06-21T10:00:00Z"));
        QCOMPARE(known["R"].toInt(), 2);
        QCOMPARE(known["absorptionMHz"].toDouble(), 22.0);
        QCOMPARE(known["sunlit"].toBool(), true);
        // The time is that of the X-ray reading; the indices keep their own, two hours earlier.
        QCOMPARE(known["time"].toString(), QStringLiteral("2026-06-21T12:00:00Z"));
        // Without WWV's copy or the scales, their values are unknown, not 0.
        Conditions xrayOnly;
        xrayOnly.xray = flare().xray;
        const QJsonObject partial = radioJson(xrayOnly, std::nullopt, std::nullopt).toObject();
        // A missing key would give an undefined value, for which isNull is false, so each key has
        // to be present and hold null.
        for (const char *key : {"solarFlux", "aIndex", "kIndex", "indicesTime", "R", "absorptionMHz", "sunlit"})
            QVERIFY2(partial[key].isNull(), key);
        QCOMPARE(partial["time"].toString(), QStringLiteral("2026-06-21T12:00:00Z"));
    }
};

QTEST_GUILESS_MAIN(TestRadioJson)
#include "test_radiojson.moc"
