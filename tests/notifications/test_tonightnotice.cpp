// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/eventengine.h"
#include "notifications/statefile.h"
#include "notifications/tonightnotice.h"

#include <QtTest>

#include <ctime>

using namespace Notifications;

// Checks when and how the notice of a coming night with aurora is given: first on the notice
// object alone, then through the engine with quiet hours and a restart. The made-up forecast holds
// one Kp for three days, so whether a notice comes depends on that Kp, the clock, the clouds, the
// place and the level. A notice object remembers the night it told, so the order of updates within
// a test matters. The macro lets the level enum travel through QtTest's data table.
Q_DECLARE_METATYPE(Notifications::TonightLevel)

namespace {

// The text needs its trailing Z: ISODate reads a time without an offset as local time, here
// Berlin's.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Kp `kp` in every 3-hour bin for three days from 4 January 2027, with the
// clouds at `clouds` percent when given.
Feeds::Conditions forecast(double kp, std::optional<int> clouds = std::nullopt)
{
    Feeds::Conditions conditions;
    QList<Feeds::KpForecastEntry> entries;
    // 24 bins of 3 hours are 72 hours, so the last bin starts at 21:00 UTC on 6 January and both
    // nights told below are covered.
    for (int bin = 0; bin < 24; ++bin)
        entries.append({utc("2027-01-04T00:00:00Z").addSecs(bin * 3 * 3600), kp, QStringLiteral("predicted"), {}});
    conditions.kpForecast = entries;
    // Without `clouds` the cloud forecast stays unset, which is not the same as a cover of 0
    // percent.
    if (clouds) {
        Feeds::CloudForecast forecast;
        for (int hour = 0; hour < 72; ++hour)
            forecast.coverByHour.insert(utc("2027-01-04T00:00:00Z").addSecs(hour * 3600), *clouds);
        conditions.clouds = forecast;
    }
    return conditions;
}

const Place kBerlin{QStringLiteral("Berlin"), {52.52, 13.40}};
// 14:00 in Berlin: after noon, before sunset.
const QDateTime kAfternoon = utc("2027-01-04T13:00:00Z");

} // namespace

class TestTonightNotice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The noon rule and the hours in titles go by local time, so the zone is set once before the
    // tests; tzset() makes the C library read the new value. Berlin is at UTC+1 in January.
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void levels_data()
    {
        QTest::addColumn<Notifications::TonightLevel>("level");
        QTest::addColumn<std::optional<int>>("clouds");
        QTest::addColumn<QString>("titleStart"); // empty: no notice
        const std::optional<int> clear;
        QTest::newRow("likely night, level likely")
            << TonightLevel::Likely << clear << "Aurora likely tonight at Berlin, ";
        // Under 80 percent cloud the night is no longer likely but still possible: silent at this
        // level, told in the next row.
        QTest::newRow("cloudy night, level likely") << TonightLevel::Likely << std::optional<int>(80) << "";
        QTest::newRow("cloudy night, level possible")
            << TonightLevel::Possible << std::optional<int>(80) << "Aurora possible tonight at Berlin, ";
        QTest::newRow("off") << TonightLevel::Off << clear << "";
    }

    void levels()
    {
        QFETCH(Notifications::TonightLevel, level);
        QFETCH(std::optional<int>, clouds);
        QFETCH(QString, titleStart);
        TonightNotice tonight;
        const std::optional<Notice> notice = tonight.update(forecast(7.33, clouds), kBerlin, kAfternoon, level);
        QCOMPARE(notice.has_value(), !titleStart.isEmpty());
        if (!notice)
            return;
        QVERIFY2(notice->title.startsWith(titleStart), qPrintable(notice->title));
        // "…, 18:00–07:00": the run of hours with the night's verdict, local time.
        QVERIFY2(QRegularExpression(QStringLiteral(", \\d\\d:00\u2013\\d\\d:00$")).match(notice->title).hasMatch(),
                 qPrintable(notice->title));
        QCOMPARE(notice->category, QStringLiteral("x-corvalet.aurora"));
        QCOMPARE(notice->view, View::AuroraGroup);
        QVERIFY(notice->body.startsWith(QStringLiteral("Tonight: aurora ")));
    }

    void oncePerNightAndNotBeforeNoon()
    {
        TonightNotice tonight;
        const Feeds::Conditions storm = forecast(7.33);
        // 11:00 in Berlin.
        QVERIFY(!tonight.update(storm, kBerlin, utc("2027-01-04T10:00:00Z"), TonightLevel::Likely));
        QVERIFY(tonight.update(storm, kBerlin, kAfternoon, TonightLevel::Likely));
        QCOMPARE(tonight.toldNight(), QDate(2027, 1, 4));
        QVERIFY(!tonight.update(storm, kBerlin, kAfternoon.addSecs(3600), TonightLevel::Likely));
        QVERIFY(!tonight.update(storm, kBerlin, utc("2027-01-04T21:00:00Z"), TonightLevel::Likely));
        // The next night is told again.
        QVERIFY(tonight.update(storm, kBerlin, utc("2027-01-05T13:00:00Z"), TonightLevel::Likely));
        QCOMPARE(tonight.toldNight(), QDate(2027, 1, 5));
        // A quiet night is not told, and no place, nothing.
        TonightNotice quiet;
        // A fresh object has told no night yet, and this level lets more through than likely does,
        // so the silence comes from the low Kp alone.
        QVERIFY(!quiet.update(forecast(1.0), kBerlin, kAfternoon, TonightLevel::Possible));
        QVERIFY(!quiet.update(storm, std::nullopt, kAfternoon, TonightLevel::Possible));
    }

    void aPlaceWithoutANameGoesByItsCoordinates()
    {
        TonightNotice tonight;
        const Place unnamed{QString(), {54.0, 10.0}};
        const std::optional<Notice> notice = tonight.update(forecast(7.33), unnamed, kAfternoon, TonightLevel::Likely);
        QVERIFY(notice);
        QVERIFY2(notice->title.contains(unnamed.title()), qPrintable(notice->title));
        // Every string contains the empty one, so the check above would pass on an empty title.
        QVERIFY(!unnamed.title().isEmpty());
    }

    void theEngineHoldsItInTheQuietHoursAndKeepsTheNight()
    {
        Thresholds thresholds;
        thresholds.quietHours = true;
        thresholds.quietStart = QTime(13, 0);
        thresholds.quietEnd = QTime(15, 0);
        EventEngine engine(thresholds);
        const Feeds::Conditions storm = forecast(7.33);
        // 14:00 in Berlin lies within 13:00 to 15:00, so the notice is held and not returned.
        QVERIFY(engine.update(storm, kAfternoon, kBerlin).isEmpty());
        QCOMPARE(engine.heldNotices().size(), 1);
        // Restarted with its state after the quiet hours: the held notice
        // comes out once, and the night is not told again.
        EventEngine restarted(thresholds);
        // The round trip through bytes has to carry both the held notice and the night told;
        // without the latter the new engine would tell the night a second time.
        const std::optional<EngineState> saved = StateFile::fromBytes(engine.stateBytes(), kAfternoon);
        QVERIFY(saved);
        restarted.restore(*saved);
        // Counts by title, so notices of other kinds in the same list do not disturb the result.
        const auto toldTonight = [](const QList<Notice> &notices) {
            return std::count_if(notices.cbegin(), notices.cend(), [](const Notice &notice) {
                return notice.title.startsWith(QStringLiteral("Aurora likely tonight"));
            });
        };
        QCOMPARE(toldTonight(restarted.update(storm, kAfternoon.addSecs(2 * 3600), kBerlin)), 1);
        QCOMPARE(toldTonight(restarted.update(storm, kAfternoon.addSecs(3 * 3600), kBerlin)), 0);
        QCOMPARE(tonightLevelFromText(QStringLiteral("possible")), TonightLevel::Possible);
        QCOMPARE(tonightLevelFromText(QStringLiteral("off")), TonightLevel::Off);
        // Unknown text falls back to likely, so a mistyped setting does not turn the notice off.
        QCOMPARE(tonightLevelFromText(QStringLiteral("nonsense")), TonightLevel::Likely);
    }
};

QTEST_GUILESS_MAIN(TestTonightNotice)
#include "test_tonightnotice.moc"
