// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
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
    // QtTest calls this before each test function and each data row, so a row starts with an empty
    // folder and a store nothing was written to. absentReadsAsTheDefault depends on that.
    void init()
    {
        _dir = std::make_unique<QTemporaryDir>();
        _settings = std::make_unique<Settings>(_dir->filePath("Corvalet.conf"));
    }
    void cleanup()
    {
        // The store goes before the folder: QTemporaryDir deletes its folder with all it holds
        // when destroyed, and the store's file path lies inside.
        _settings.reset();
        _dir.reset();
    }

    void storedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The part fills the place the entry's pattern leaves for it: last in the node keys, as
        // "lastUpdateForNode" + "a.gif", first in the group keys, as "Sun" + "ViewSize".
        QTest::newRow("last update") << NodeKeys::lastUpdate.name("a.gif") << "lastUpdateForNodea.gif";
        QTest::newRow("auto update") << NodeKeys::autoUpdate.name("a.gif") << "autoUpdateNodea.gif";
        QTest::newRow("rate") << NodeKeys::autoUpdateRate.name("a.gif") << "autoUpdateRateNodea.gif";
        QTest::newRow("at startup") << NodeKeys::downloadAtStartup.name("a.gif") << "downloadAtStartupNodea.gif";
        QTest::newRow("size cap") << NodeKeys::maximumDownloadMegabytes.name() << "maximumDownloadMegabytes";
        QTest::newRow("view size") << GroupKeys::viewSize.name("Sun") << "SunViewSize";
        QTest::newRow("panes") << GroupKeys::splitViewRects.name("Sun") << "SunViewSplitViewRects";
        // The space belongs to the stored name here, unlike in "SunViewSize"; without it the name
        // would be a different key, and values already stored would no longer be found.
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
        // Reading must not store the default it hands back: 256 came back above, yet the store
        // still holds nothing under the name.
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
        // An unwritten key also reads as false, so only hasStoredValue shows that writing false
        // stores a 0 instead of removing the key.
        QVERIFY(settings.hasStoredValue(QStringLiteral("autoUpdateNodea.gif")));
        QCOMPARE(NodeKeys::autoUpdate.read(*_settings, "a.gif"), false);

        NodeKeys::autoUpdateRate.write(*_settings, "a.gif", 5);
        QCOMPARE(settings.integerForKey(QStringLiteral("autoUpdateRateNodea.gif")), qint64(5));
        QCOMPARE(NodeKeys::autoUpdateRate.read(*_settings, "a.gif"), 5);

        GroupKeys::viewSize.write(*_settings, "Sun", QStringLiteral("{700, 500}"));
        QCOMPARE(settings.stringForKey(QStringLiteral("SunViewSize")), QStringLiteral("{700, 500}"));
        // Both strings hold commas, spaces and braces of their own, so reading back two equal
        // elements shows that the list is not cut at them.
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
        // For a bool any stored number but 0 is true, not just 1: both 2 and -7 must come out
        // true.
        QTest::newRow("2") << qint64(2) << 2 << true;
        QTest::newRow("-7") << qint64(-7) << -7 << true;
        // 1 << 40 is 1099511627776, past the int limit of 2147483647. The int key must answer -1
        // on either side of the range; keeping the low 32 bits would give 0, and clamping would
        // give the limit. The bool key still sees a number that is not 0.
        QTest::newRow("beyond int") << (qint64(1) << 40) << -1 << true;
        QTest::newRow("below int") << -(qint64(1) << 40) << -1 << true;
    }
    void storedNumbersAsTheTypeReadsThem()
    {
        QFETCH(qint64, stored);
        QFETCH(int, asInt);
        QFETCH(bool, asBool);
        // One number goes under three keys of different types, so a row compares three readings of
        // the same value. The qint64 key has to return it unchanged, 1 << 40 included.
        _settings->setInteger(QStringLiteral("autoUpdateRateNodea.gif"), stored);
        _settings->setInteger(QStringLiteral("autoUpdateNodea.gif"), stored);
        _settings->setInteger(QStringLiteral("maximumDownloadMegabytes"), stored);
        QCOMPARE(NodeKeys::autoUpdateRate.read(*_settings, "a.gif"), asInt);
        QCOMPARE(NodeKeys::autoUpdate.read(*_settings, "a.gif"), asBool);
        QCOMPARE(NodeKeys::maximumDownloadMegabytes.read(*_settings), stored);
    }

    // Every type a key may hold: its default text read as that type while
    // nothing is stored (registered in the store or not), what it writes in
    // the store's own form, and the table entry it stands for.
    void everyTypeOfKey()
    {
        constexpr SettingKey<bool> on{"on", "1"};
        constexpr SettingKey<int> rate{"rate%1", "3"};
        // 5000000000 does not fit in 32 bits (the most is 4294967295), so this default comes out
        // right only if the text is parsed as a 64-bit number.
        constexpr SettingKey<qint64> large{"large", "5000000000"};
        constexpr SettingKey<float> timeout{"timeout", "60.5"};
        constexpr SettingKey<QString> text{"text", "hello"};
        constexpr SettingKey<QStringList> list{"list"};
        constexpr SettingKey<QByteArray> data{"data"};

        QCOMPARE(on.read(*_settings), true);
        QCOMPARE(rate.read(*_settings, "a"), 3);
        QCOMPARE(large.read(*_settings), qint64(5000000000));
        QCOMPARE(timeout.read(*_settings), 60.5f);
        QCOMPARE(text.read(*_settings), QStringLiteral("hello"));
        QCOMPARE(list.read(*_settings), QStringList());
        QCOMPARE(data.read(*_settings), QByteArray());

        // The defaults were true, 3, 60.5, "hello" and no bytes; each value written differs from
        // its default, so one that never reached the store would show below.
        on.write(*_settings, false);
        rate.write(*_settings, "a", 7);
        timeout.write(*_settings, 30.25f);
        text.write(*_settings, QStringLiteral("bye"));
        // The length is given because the first byte is zero: without it QByteArray would take the
        // text as ending there and hold nothing.
        data.write(*_settings, QByteArray("\x00\x01", 2));
        QCOMPARE(_settings->integerForKey(QStringLiteral("on")), qint64(0));
        QCOMPARE(_settings->integerForKey(QStringLiteral("ratea")), qint64(7));
        QVERIFY(!_settings->hasStoredValue(QStringLiteral("rate")));
        QCOMPARE(_settings->floatForKey(QStringLiteral("timeout")), 30.25f);
        QCOMPARE(_settings->dataForKey(QStringLiteral("data")), QByteArray("\x00\x01", 2));
        QCOMPARE(on.read(*_settings), false);
        QCOMPARE(timeout.read(*_settings), 30.25f);
        QCOMPARE(text.read(*_settings), QStringLiteral("bye"));

        const SettingEntry entry = timeout;
        QCOMPARE(QLatin1String(entry.name), QLatin1String("timeout"));
        QCOMPARE(entry.type, SettingType::Float);
        QCOMPARE(QLatin1String(entry.defaultText), QLatin1String("60.5"));
        QCOMPARE(SettingEntry(rate).type, SettingType::Integer);
        QCOMPARE(SettingEntry(data).type, SettingType::Data);
        // `list` was declared without a default text, which shows as a null pointer in the entry;
        // it read as an empty list above.
        QVERIFY(!SettingEntry(list).defaultText);
    }

private:
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<Settings> _settings;
};

QTEST_GUILESS_MAIN(TestSettingKey)
#include "test_settingkey.moc"
