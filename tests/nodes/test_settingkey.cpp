#include "groups/groupkeys.h"
#include "nodes/nodekeys.h"
#include "support/testenvironment.h"

#include <QtTest>

// The settings tables: every key's stored name and form, and how a typed
// entry reads what is (or is not) stored under it.
class TestSettingKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { _home = std::make_unique<TemporaryHome>(); }
    void cleanup() { _home.reset(); }

    void storedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last update") << NodeKeys::lastUpdate.name("a.gif") << "lastUpdateForNodea.gif";
        QTest::newRow("auto update") << NodeKeys::autoUpdate.name("a.gif") << "autoUpdateNodea.gif";
        QTest::newRow("rate") << NodeKeys::autoUpdateRate.name("a.gif") << "autoUpdateRateNodea.gif";
        QTest::newRow("at startup") << NodeKeys::downloadAtStartup.name("a.gif") << "downloadAtStartupNodea.gif";
        QTest::newRow("size cap") << NodeKeys::maximumDownloadMegabytes.name() << "maximumDownloadMegabytes";
        QTest::newRow("view size") << GroupKeys::viewSize.name("Sun") << "SunViewSize";
        QTest::newRow("panes") << GroupKeys::splitViewRects.name("Sun") << "SunViewSplitViewRects";
        QTest::newRow("last node") << GroupKeys::lastNodeViewed.name("Sun") << "Sun LastNodeViewed";
        QTest::newRow("expanded") << GroupKeys::domainExpanded.name("Solar Imagers") << "Solar Imagers Expanded";
        // The part goes in as it is, "%1" and all.
        QTest::newRow("a part holding %1") << GroupKeys::domainExpanded.name("x%1") << "x%1 Expanded";
    }
    void storedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(name, expected);
    }

    void absentReadsAsTheDefault()
    {
        QCOMPARE(NodeKeys::lastUpdate.read("a.gif"), QString());
        QCOMPARE(NodeKeys::autoUpdate.read("a.gif"), false);
        QCOMPARE(NodeKeys::autoUpdateRate.read("a.gif"), 0);
        QCOMPARE(NodeKeys::maximumDownloadMegabytes.read(), qint64(256));
        QCOMPARE(GroupKeys::splitViewRects.read("Sun"), QStringList());
        QVERIFY(!Settings::standard().hasStoredValue(QStringLiteral("maximumDownloadMegabytes")));
    }

    // Written through an entry, a value is stored in the form the program has
    // always used, and reads back as written.
    void writtenForms()
    {
        Settings &settings = Settings::standard();
        NodeKeys::autoUpdate.write("a.gif", true);
        QCOMPARE(settings.integerForKey(QStringLiteral("autoUpdateNodea.gif")), qint64(1));
        NodeKeys::autoUpdate.write("a.gif", false);
        QCOMPARE(settings.integerForKey(QStringLiteral("autoUpdateNodea.gif")), qint64(0));
        QVERIFY(settings.hasStoredValue(QStringLiteral("autoUpdateNodea.gif")));
        QCOMPARE(NodeKeys::autoUpdate.read("a.gif"), false);

        NodeKeys::autoUpdateRate.write("a.gif", 5);
        QCOMPARE(settings.integerForKey(QStringLiteral("autoUpdateRateNodea.gif")), qint64(5));
        QCOMPARE(NodeKeys::autoUpdateRate.read("a.gif"), 5);

        GroupKeys::viewSize.write("Sun", QStringLiteral("{700, 500}"));
        QCOMPARE(settings.stringForKey(QStringLiteral("SunViewSize")), QStringLiteral("{700, 500}"));
        const QStringList rects{QStringLiteral("{{0, 0}, {250, 400}}"), QStringLiteral("{{0, 0}, {0, 0}}")};
        GroupKeys::splitViewRects.write("Sun", rects);
        QCOMPARE(settings.stringListForKey(QStringLiteral("SunViewSplitViewRects")), rects);
        QCOMPARE(GroupKeys::splitViewRects.read("Sun"), rects);
    }

    void storedNumbersAsTheTypeReadsThem_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<bool>("asBool");
        QTest::newRow("0") << qint64(0) << 0 << false;
        QTest::newRow("2") << qint64(2) << 2 << true;
        QTest::newRow("-7") << qint64(-7) << -7 << true;
        QTest::newRow("beyond int") << (qint64(1) << 40) << -1 << true;
        QTest::newRow("below int") << -(qint64(1) << 40) << -1 << true;
    }
    void storedNumbersAsTheTypeReadsThem()
    {
        QFETCH(qint64, stored);
        QFETCH(int, asInt);
        QFETCH(bool, asBool);
        Settings::standard().setInteger(QStringLiteral("autoUpdateRateNodea.gif"), stored);
        Settings::standard().setInteger(QStringLiteral("autoUpdateNodea.gif"), stored);
        Settings::standard().setInteger(QStringLiteral("maximumDownloadMegabytes"), stored);
        QCOMPARE(NodeKeys::autoUpdateRate.read("a.gif"), asInt);
        QCOMPARE(NodeKeys::autoUpdate.read("a.gif"), asBool);
        QCOMPARE(NodeKeys::maximumDownloadMegabytes.read(), stored);
    }

private:
    std::unique_ptr<TemporaryHome> _home;
};

QTEST_GUILESS_MAIN(TestSettingKey)
#include "test_settingkey.moc"
