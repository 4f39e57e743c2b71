#include "groups/groupkeys.h"
#include "nodes/nodekeys.h"
#include "platform/settings.h"

#include <QTemporaryDir>

#include <QtTest>

// The settings tables: every key's stored name and form, and how a typed
// entry reads what is (or is not) stored under it.
class TestSettingKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        _settings = std::make_unique<Settings>(_dir->filePath("Corvalet.conf"));
    }
    void cleanup()
    {
        _settings.reset();
        _dir.reset();
    }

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
        QCOMPARE(NodeKeys::lastUpdate.read(*_settings, "a.gif"), QString());
        QCOMPARE(NodeKeys::autoUpdate.read(*_settings, "a.gif"), false);
        QCOMPARE(NodeKeys::autoUpdateRate.read(*_settings, "a.gif"), 0);
        QCOMPARE(NodeKeys::maximumDownloadMegabytes.read(*_settings), qint64(256));
        QCOMPARE(GroupKeys::splitViewRects.read(*_settings, "Sun"), QStringList());
        QVERIFY(!_settings->hasStoredValue(QStringLiteral("maximumDownloadMegabytes")));
    }

    // Written through an entry, a value is stored in the form the program has
    // always used, and reads back as written.
    void writtenForms()
    {
        Settings &settings = *_settings;
        NodeKeys::autoUpdate.write(*_settings, "a.gif", true);
        QCOMPARE(settings.integerForKey(QStringLiteral("autoUpdateNodea.gif")), qint64(1));
        NodeKeys::autoUpdate.write(*_settings, "a.gif", false);
        QCOMPARE(settings.integerForKey(QStringLiteral("autoUpdateNodea.gif")), qint64(0));
        QVERIFY(settings.hasStoredValue(QStringLiteral("autoUpdateNodea.gif")));
        QCOMPARE(NodeKeys::autoUpdate.read(*_settings, "a.gif"), false);

        NodeKeys::autoUpdateRate.write(*_settings, "a.gif", 5);
        QCOMPARE(settings.integerForKey(QStringLiteral("autoUpdateRateNodea.gif")), qint64(5));
        QCOMPARE(NodeKeys::autoUpdateRate.read(*_settings, "a.gif"), 5);

        GroupKeys::viewSize.write(*_settings, "Sun", QStringLiteral("{700, 500}"));
        QCOMPARE(settings.stringForKey(QStringLiteral("SunViewSize")), QStringLiteral("{700, 500}"));
        const QStringList rects{QStringLiteral("{{0, 0}, {250, 400}}"), QStringLiteral("{{0, 0}, {0, 0}}")};
        GroupKeys::splitViewRects.write(*_settings, "Sun", rects);
        QCOMPARE(settings.stringListForKey(QStringLiteral("SunViewSplitViewRects")), rects);
        QCOMPARE(GroupKeys::splitViewRects.read(*_settings, "Sun"), rects);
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
        _settings->setInteger(QStringLiteral("autoUpdateRateNodea.gif"), stored);
        _settings->setInteger(QStringLiteral("autoUpdateNodea.gif"), stored);
        _settings->setInteger(QStringLiteral("maximumDownloadMegabytes"), stored);
        QCOMPARE(NodeKeys::autoUpdateRate.read(*_settings, "a.gif"), asInt);
        QCOMPARE(NodeKeys::autoUpdate.read(*_settings, "a.gif"), asBool);
        QCOMPARE(NodeKeys::maximumDownloadMegabytes.read(*_settings), stored);
    }

private:
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<Settings> _settings;
};

QTEST_GUILESS_MAIN(TestSettingKey)
#include "test_settingkey.moc"
