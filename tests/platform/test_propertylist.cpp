#include "platform/propertylist.h"

#include <QTemporaryDir>
#include <QtTest>

class TestPropertyList : public QObject
{
    Q_OBJECT

private:
    static QByteArray plist(const QByteArray &body)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
               "<plist version=\"1.0\">\n" +
               body + "\n</plist>\n";
    }

private Q_SLOTS:
    void readsEveryType()
    {
        const QVariant root = readPropertyListData(plist(R"(<dict>
    <key>name</key><string>Sun &amp; Moon</string>
    <key>count</key><integer>-42</integer>
    <key>ratio</key><real>0.25</real>
    <key>yes</key><true/>
    <key>no</key><false/>
    <key>when</key><date>2009-01-05T15:04:00Z</date>
    <key>bytes</key><data>
        AAEC
        /w==
    </data>
    <key>empty</key><string></string>
    <key>items</key><array><string>a</string><dict/><array/></array>
</dict>)"));
        QCOMPARE(root.typeId(), QMetaType::QVariantMap);
        const QVariantMap dict = root.toMap();
        QCOMPARE(dict.value("name"), QVariant(QStringLiteral("Sun & Moon")));
        QCOMPARE(dict.value("count"), QVariant(qint64(-42)));
        QCOMPARE(dict.value("ratio"), QVariant(0.25));
        QCOMPARE(dict.value("yes"), QVariant(true));
        QCOMPARE(dict.value("no"), QVariant(false));
        QCOMPARE(dict.value("when").toDateTime(), QDateTime(QDate(2009, 1, 5), QTime(15, 4), Qt::UTC));
        QCOMPARE(dict.value("bytes").toByteArray(), QByteArray("\x00\x01\x02\xff", 4));
        QCOMPARE(dict.value("empty"), QVariant(QString()));
        const QVariantList items = dict.value("items").toList();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0], QVariant(QStringLiteral("a")));
        QCOMPARE(items[1].typeId(), QMetaType::QVariantMap);
        QCOMPARE(items[2].typeId(), QMetaType::QVariantList);
    }

    void failuresAnswerNone_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("not XML") << QByteArray("{ \"Domain0\": 1 }");
        QTest::newRow("unclosed dict") << plist("<dict><key>a</key><string>b</string>");
        QTest::newRow("key without value") << plist("<dict><key>a</key></dict>");
        QTest::newRow("value without key") << plist("<dict><string>b</string></dict>");
        QTest::newRow("unknown element") << plist("<dict><key>a</key><color>red</color></dict>");
        QTest::newRow("bad integer") << plist("<integer>twelve</integer>");
        QTest::newRow("bad date") << plist("<date>soon</date>");
        QTest::newRow("bad data") << plist("<data>!!!</data>");
        QTest::newRow("two roots") << plist("<dict/><dict/>");
        QTest::newRow("not a plist") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>");
        QTest::newRow("markup inside a string") << plist("<string>a<b>c</b></string>");
    }

    void failuresAnswerNone()
    {
        QFETCH(QByteArray, xml);
        QVERIFY(!readPropertyListData(xml).isValid());
    }

    void missingFileAnswersNone()
    {
        QVERIFY(!readPropertyList(QStringLiteral("/nonexistent/DataSun.plist")).isValid());
        bool ok = true;
        QVERIFY(readPropertyListDictionary(QStringLiteral("/nonexistent/DataSun.plist"), &ok).isEmpty());
        QVERIFY(!ok);
    }

    void dictionaryReaderRejectsOtherRoots()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.plist"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(plist("<array><string>a</string></array>"));
        file.close();
        bool ok = true;
        QVERIFY(readPropertyListDictionary(path, &ok).isEmpty());
        QVERIFY(!ok);
        QVERIFY(readPropertyList(path).isValid());
    }

    void deepNestingIsRefused()
    {
        QByteArray deep;
        for (int i = 0; i < 100000; ++i)
            deep += "<array>";
        for (int i = 0; i < 100000; ++i)
            deep += "</array>";
        QVERIFY(!readPropertyListData(plist(deep)).isValid());

        QByteArray shallow;
        for (int i = 0; i < 10; ++i)
            shallow += "<array>";
        for (int i = 0; i < 10; ++i)
            shallow += "</array>";
        QVERIFY(readPropertyListData(plist(shallow)).isValid());
    }

    void entityExpansionIsBounded()
    {
        // A "billion laughs": each level multiplies the one before by ten.
        QByteArray doctype = "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [\n<!ENTITY l0 \"laugh\">\n";
        for (int level = 1; level <= 9; ++level) {
            doctype += "<!ENTITY l" + QByteArray::number(level) + " \"";
            for (int i = 0; i < 10; ++i)
                doctype += "&l" + QByteArray::number(level - 1) + ";";
            doctype += "\">\n";
        }
        doctype += "]>\n<plist version=\"1.0\"><string>&l9;</string></plist>\n";
        QVERIFY(!readPropertyListData(doctype).isValid());
    }

    void externalEntitiesAreNotFetched()
    {
        QTemporaryDir dir;
        const QString secretPath = dir.filePath(QStringLiteral("secret.txt"));
        QFile secret(secretPath);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("TOP-SECRET");
        secret.close();

        const QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [\n<!ENTITY ext SYSTEM \"file://" +
                               secretPath.toUtf8() + "\">\n]>\n<plist version=\"1.0\"><string>&ext;</string></plist>\n";
        const QVariant root = readPropertyListData(xml);
        QVERIFY(!root.toString().contains(QStringLiteral("TOP-SECRET")));
    }
};

QTEST_GUILESS_MAIN(TestPropertyList)
#include "test_propertylist.moc"
