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
        // The reason a user reads on the console, with the line it concerns.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty file") << QByteArray() << "line 1, column 0: Premature end of document.";
        QTest::newRow("not XML") << QByteArray("{ \"Domain0\": 1 }") << "line 1, column 1: Start tag expected.";
        QTest::newRow("unclosed dict") << plist("<dict><key>a</key><string>b</string>")
                                       << "line 5, column 8: Opening and ending tag mismatch.";
        QTest::newRow("key without value")
            << plist("<dict><key>a</key></dict>") << "line 4: no value for the key \"a\"";
        QTest::newRow("value without key")
            << plist("<dict><string>b</string></dict>") << "line 4: <string> where a <key> belongs";
        QTest::newRow("unknown element") << plist("<dict><key>a</key><color>red</color></dict>")
                                         << "line 4: unknown element <color>";
        QTest::newRow("bad integer") << plist("<integer>twelve</integer>") << "line 4: \"twelve\" is not an integer";
        QTest::newRow("bad date") << plist("<date>soon</date>") << "line 4: \"soon\" is not a date";
        QTest::newRow("bad data") << plist("<data>!!!</data>") << "line 4: \"!!!\" is not base64 data";
        QTest::newRow("two roots") << plist("<dict/><dict/>") << "line 4: more than one value inside <plist>";
        QTest::newRow("not a plist") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>")
                                     << "line 1: no <plist> element";
        QTest::newRow("markup inside a string")
            << plist("<string>a<b>c</b></string>") << "line 4, column 12: Expected character data.";
    }

    void failuresAnswerNone()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, problem);
        QString told;
        QVERIFY(!readPropertyListData(xml, &told).isValid());
        QCOMPARE(told, problem);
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
