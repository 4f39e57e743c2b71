// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/propertylistagreement.h"
#include "platform/propertylist.h"
#include "platform/resources.h"

#include <QDir>

#include <QTemporaryDir>
#include <QtTest>

// Checks which documents become a QVariant tree and which are refused. The quick reader answers an
// empty optional for what it leaves to the general XML reader, and wherever it does answer, both
// values must be equal; hand-written rows, the shipped files and the fuzz corpus all go through
// that comparison. Other slots check the text of failures, the file-based readers, and limits on
// nesting, entity expansion and external entities. Inline documents mostly come from plist(),
// whose fixed header decides the line numbers that the failure messages name.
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
        // The type is checked first because toMap() turns a value of another type into an empty
        // map, and the failure would then show up as missing keys.
        QCOMPARE(root.typeId(), QMetaType::QVariantMap);
        const QVariantMap dict = root.toMap();
        QCOMPARE(dict.value("name"), QVariant(QStringLiteral("Sun & Moon")));
        QCOMPARE(dict.value("count"), QVariant(qint64(-42)));
        QCOMPARE(dict.value("ratio"), QVariant(0.25));
        QCOMPARE(dict.value("yes"), QVariant(true));
        QCOMPARE(dict.value("no"), QVariant(false));
        QCOMPARE(dict.value("when").toDateTime(), QDateTime(QDate(2009, 1, 5), QTime(15, 4), Qt::UTC));
        // The length is given because the first byte is zero: without it QByteArray would stop
        // there and hold nothing. The source text is split over two indented lines, so white space
        // inside the data must be skipped.
        QCOMPARE(dict.value("bytes").toByteArray(), QByteArray("\x00\x01\x02\xff", 4));
        // An invalid QVariant, which value() gives for a missing key, does not equal one holding
        // an empty string. This therefore also shows that the key is present.
        QCOMPARE(dict.value("empty"), QVariant(QString()));
        const QVariantList items = dict.value("items").toList();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0], QVariant(QStringLiteral("a")));
        // Empty containers keep their type: an empty dictionary and an empty array must not come
        // back as the same value, nor as nothing.
        QCOMPARE(items[1].typeId(), QMetaType::QVariantMap);
        QCOMPARE(items[2].typeId(), QMetaType::QVariantList);
    }

    void quickReaderTakesTheShippedFiles()
    {
        const QString folder = ResourceFolder().path(QString());
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.plist")}, QDir::Files);
        // An empty or wrong folder would let the loop run zero times and the test pass without
        // checking a file.
        QVERIFY(names.size() >= 6);
        for (const QString &name : names) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray xml = file.readAll();
            const std::optional<QVariant> quick = readPlainPropertyListData(xml);
            QVERIFY2(quick, qPrintable(name));
            const QVariant general = readPropertyListDataByXmlReader(xml);
            // Validity is checked on its own, so that a file on which both readers came to nothing
            // cannot count as agreement.
            QVERIFY2(general.isValid(), qPrintable(name));
            QVERIFY2(*quick == general, qPrintable(name));
        }
    }

    void quickReaderAgreesOrDeclines_data()
    {
        // Whether the quick reader takes the document; where it does, its
        // value must be the general reader's.
        QTest::addColumn<QByteArray>("xml");
        // False means only that the quick reader must decline. Some of those rows are lawful XML,
        // such as CDATA or another encoding, which are left to the general reader; others are
        // broken documents.
        QTest::addColumn<bool>("taken");
        QTest::newRow("entities and references")
            << plist("<dict><key>a&amp;b</key><string>&lt;&gt;&quot;&apos;&#65;&#x263A;&#x1F319;</string></dict>")
            << true;
        QTest::newRow("comments, empty elements, spaced end tags")
            << plist("<!-- a -->\n<dict ><key/><string/><key>k</key><!-- b --><array><true/><false/>"
                     "<dict/><array/></array ></dict>")
            << true;
        QTest::newRow("numbers, dates, data, white space kept")
            << plist("<array><integer> 7 </integer><real>-1.5e3</real><date>2009-01-05T15:04:00Z</date>"
                     "<data>AAEC\n /w==</data><string>  two\tspaces\n</string><string>\xC3\xA9\xE2\x98\xBE</string>"
                     "</array>")
            << true;
        // XML without a declaration is UTF-8 by rule, so nothing about the encoding is in doubt
        // here.
        QTest::newRow("no declaration") << QByteArray("<plist><string>x</string></plist>") << true;
        QTest::newRow("CDATA") << plist("<string><![CDATA[<b>]]></string>") << false;
        QTest::newRow("declared entity")
            << QByteArray(
                   "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY e \"x\">]><plist><string>&e;</string></plist>")
            << false;
        // XML itself defines five named entities: amp, lt, gt, quot and apos. Others, such as this
        // one known from HTML, need a declaration.
        QTest::newRow("undeclared entity") << plist("<string>&nbsp;</string>") << false;
        QTest::newRow("reference to no character") << plist("<string>&#0;</string>") << false;
        QTest::newRow("other encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><plist><string>\xE9</string></plist>")
            << false;
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF<plist><string>x</string></plist>") << false;
        // The byte E9 opens a three-byte sequence in UTF-8, and the letter t cannot continue it.
        QTest::newRow("not UTF-8") << plist("<string>\xE9t\xE9</string>") << false;
        // An XML parser turns a carriage return and line feed into one line feed. Copying the
        // bytes as they stand would give a value one character longer than the general reader's.
        QTest::newRow("carriage return") << plist("<string>a\r\nb</string>") << false;
        QTest::newRow("control character") << plist("<string>a\x01</string>") << false;
        QTest::newRow("mismatched end tag") << plist("<string>x</key>") << false;
        QTest::newRow("element inside a string") << plist("<string>a<b/>c</string>") << false;
        QTest::newRow("unknown element") << plist("<dict><key>k</key><colour>red</colour></dict>") << false;
        QTest::newRow("not an integer") << plist("<integer>seven</integer>") << false;
        QTest::newRow("text between values") << plist("<array><string>a</string> b </array>") << false;
        QTest::newRow("two roots") << plist("<string>a</string><string>b</string>") << false;
        QTest::newRow("attribute on a value") << plist("<string id=\"1\">a</string>") << false;
        QTest::newRow("processing instruction") << plist("<?page?><string>a</string>") << false;
        // An XML declaration may stand only at the very start of the document; a single space
        // before it makes it an error.
        QTest::newRow("declaration after white space")
            << QByteArray(" <?xml version=\"1.0\"?><plist><string>x</string></plist>") << false;
        QTest::newRow("double hyphen in a comment") << plist("<!-- a -- b --><string>x</string>") << false;
        QTest::newRow("unclosed") << QByteArray("<plist><dict><key>k</key><string>v</string>") << false;
        // What the fuzzer found (each also in tests/fuzz/propertylist/): the
        // quick reader took what XML refuses, or read another value.
        QTest::newRow("space inside a reference") << plist("<string>&#65 ;</string>") << false;
        QTest::newRow("space inside a hex reference") << plist("<string>&#x41 ;</string>") << false;
        QTest::newRow("attribute name beginning with a digit")
            << QByteArray("<plist 1version=\"1.0\"><string>a</string></plist>") << false;
        QTest::newRow("attribute name beginning with a hyphen")
            << QByteArray("<plist -version=\"1.0\"><string>a</string></plist>") << false;
        // XML allows an attribute name once in an element, even if both values are the same.
        QTest::newRow("attribute given twice")
            << QByteArray("<plist version=\"1.0\" version=\"1.0\"><string>a</string></plist>") << false;
        QTest::newRow("attribute value not UTF-8")
            << QByteArray("<plist version=\"1.0\xE9\"><string>a</string></plist>") << false;
        // These three bytes are well-formed UTF-8, but U+FFFE is not an XML character. Checking
        // the encoding alone would let it through.
        QTest::newRow("U+FFFE in an attribute value")
            << QByteArray("<plist version=\"\xEF\xBF\xBE\"><string>a</string></plist>") << false;
        QTest::newRow("comment not UTF-8") << plist("<!-- \xE9t\xE9 --><string>a</string>") << false;
        QTest::newRow("U+FFFE in a comment") << plist("<!-- \xEF\xBF\xBE --><string>a</string>") << false;
        // Past the document's start U+FEFF is an ordinary character of the text, so this row and
        // the next two are taken, while the same bytes at the very beginning are declined above.
        QTest::newRow("text beginning with U+FEFF") << plist("<string>\xEF\xBB\xBFkey</string>") << true;
        QTest::newRow("key beginning with U+FEFF")
            << plist("<dict><key>\xEF\xBB\xBFk</key><string>v</string></dict>") << true;
        QTest::newRow("U+FEFF after a reference") << plist("<string>&amp;\xEF\xBB\xBFk</string>") << true;
        // XML counts space, tab, carriage return and line feed as white space. The form feed is
        // not among them, though C's isspace() accepts it.
        QTest::newRow("form feed before the declaration's end")
            << QByteArray("<?xml version=\"1.0\"\f?><plist><string>x</string></plist>") << false;
        QTest::newRow("white space before the declaration's end")
            << QByteArray("<?xml version=\"1.0\" \t?><plist><string>x</string></plist>") << true;
        // A name may begin with an underscore and hold dots and hyphens after its first character.
        // The second value is a letter outside ASCII in valid UTF-8, the counterpart of the stray
        // E9 above.
        QTest::newRow("attribute names XML takes")
            << QByteArray("<plist _a=\"1\" b.c-d=\"\xC3\xA9\"><string>a</string></plist>") << true;
    }
    void quickReaderAgreesOrDeclines()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, taken);
        const std::optional<QVariant> quick = readPlainPropertyListData(xml);
        // This comes before the value is used: a declined document leaves the optional empty, with
        // nothing to compare.
        QCOMPARE(bool(quick), taken);
        if (quick)
            QCOMPARE(*quick, readPropertyListDataByXmlReader(xml));
        // An empty text means agreement. The check runs for declined documents too, not just for
        // those whose values were compared above.
        const QString why = PropertyListAgreement::disagreement(xml);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // Every case of the fuzz target's corpus, as the fuzz target checks it.
    void fuzzCorpusAgrees_data()
    {
        QTest::addColumn<QByteArray>("xml");
        const QDir corpus(QStringLiteral(CORVALET_TEST_DATA "/../fuzz/propertylist"));
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        // A corpus folder that is missing or nearly empty must fail here instead of yielding a
        // test with few or no rows.
        QVERIFY(names.size() >= 10);
        for (const QString &name : names) {
            QFile file(corpus.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(name)) << file.readAll();
        }
    }

    void fuzzCorpusAgrees()
    {
        QFETCH(QByteArray, xml);
        const QString why = PropertyListAgreement::disagreement(xml);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void failuresAnswerNone_data()
    {
        // The reason a user reads on the console, with the line it concerns.
        QTest::addColumn<QByteArray>("xml");
        // The whole text is compared, so wording, line and column are all fixed. The rows with a
        // column carry the wording of Qt's XML stream reader; the others name what is wrong with
        // the property list itself.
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
        // Column 12 is the end of the inner opening tag: eight characters for the string tag, one
        // for the letter a and three for the b tag.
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
        // Starts out true, so that the check below proves the reader cleared it.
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
        // Closing writes out what QFile still buffers; the readers below open the file by its
        // path.
        file.close();
        bool ok = true;
        QVERIFY(readPropertyListDictionary(path, &ok).isEmpty());
        QVERIFY(!ok);
        // The same file is a valid property list to the general function, so the refusal above is
        // due to the array at its root and not to a file that could not be read.
        QVERIFY(readPropertyList(path).isValid());
    }

    void deepNestingIsRefused()
    {
        QByteArray deep;
        // With this many levels a reader that calls itself for each one would run out of stack, so
        // nesting has to be cut off at some depth. The test does not fix that depth: 10 levels
        // must pass and 100000 must not.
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
        // Level 1 stands for 10 words, level 2 for 100, and level 9 for a thousand million. At
        // five letters each that makes about 5 GB of text from a document of a few hundred bytes.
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
        // Two outcomes pass: a refused document gives an invalid QVariant, whose text is empty,
        // and an accepted one may leave the entity out. What must not appear is the content of the
        // file.
        QVERIFY(!root.toString().contains(QStringLiteral("TOP-SECRET")));
    }
};

QTEST_GUILESS_MAIN(TestPropertyList)
#include "test_propertylist.moc"
