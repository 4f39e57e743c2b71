// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "consolecapture.h"

#include "feeds/feedcatalog.h"
#include "nodes/definitionreader.h"
#include "platform/propertylist.h"
#include "platform/resources.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// CORVALET_TEST_DATA has to be a string literal, since it is joined with "/data/" at compile time.
// The name is appended unchecked, so a file that does not exist still gives a path, which the
// "missing" row of unreadableFiles needs.
QString dataPath(const QString &name)
{
    return QStringLiteral(CORVALET_TEST_DATA "/data/") + name;
}

// A node without a "NodeName" still takes its place as an empty text: "a" followed by a nameless
// node gives "a,". An empty list gives an empty text.
QString nodeNames(const QList<QVariantMap> &nodes)
{
    QStringList names;
    for (const QVariantMap &node : nodes)
        names.append(node.value(QStringLiteral("NodeName")).toString());
    return names.join(QLatin1Char(','));
}

// "Name:a,b|Other:c"; a domain without a name shows as "<none>".
QString summary(const QList<DomainDefinition> &domains)
{
    QStringList parts;
    for (const DomainDefinition &domain : domains)
        parts.append(domain.domainName.value_or(QStringLiteral("<none>")) + QLatin1Char(':') + nodeNames(domain.nodes));
    return parts.join(QLatin1Char('|'));
}

// XML text with tab, line break and carriage return as character references,
// which a reader keeps as they are.
QString xmlText(const QString &text)
{
    // Escaping the markup comes first, because it also turns "&" into "&amp;". Done last, it would
    // change "&#10;" into "&amp;#10;", which reads back as those five characters and not as a line
    // break.
    return text.toHtmlEscaped()
        .replace(QLatin1Char('\t'), QLatin1String("&#9;"))
        .replace(QLatin1Char('\n'), QLatin1String("&#10;"))
        .replace(QLatin1Char('\r'), QLatin1String("&#13;"));
}

// A property list of `root`, whose values are dictionaries of texts.
QByteArray propertyListOfTexts(const QVariantMap &root)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n");
    // QVariantMap iterates in key order, so the entries are written sorted by key and not in the
    // order the caller listed them.
    for (auto entry = root.cbegin(); entry != root.cend(); ++entry) {
        xml += QStringLiteral("<key>%1</key><dict>").arg(xmlText(entry.key()));
        const QVariantMap texts = entry.value().toMap();
        // Both texts go into one arg() call, which fills the two markers in a single pass. With
        // chained calls, a key that itself contains "%2" would have it replaced by the value.
        for (auto text = texts.cbegin(); text != texts.cend(); ++text)
            xml += QStringLiteral("<key>%1</key><string>%2</string>")
                       .arg(xmlText(text.key()), xmlText(text.value().toString()));
        xml += QStringLiteral("</dict>\n");
    }
    xml += QStringLiteral("</dict></plist>\n");
    // The bytes have to match the encoding declared in the first line of the XML.
    return xml.toUtf8();
}

} // namespace

// Qt Test runs the private slots as tests, in the order of their declaration. A slot whose name
// ends in _data is no test itself: it fills a table, and its namesake is then called once per row.
// The columns are fetched by name, so the name and type in QFETCH have to agree with those in
// addColumn. No data members are shared between the slots.
class TestDefinitionReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groupProbing_data();
    void groupProbing();
    void bulletinProbing_data();
    void bulletinProbing();
    void unusableDefinitionsAreSkipped();
    void controlCharactersInDestFileName_data();
    void controlCharactersInDestFileName();
    void plainFileNames_data();
    void plainFileNames();
    void drawnItems_data();
    void drawnItems();
    void unreadableFiles_data();
    void unreadableFiles();
    void groupFileIsRecognisedByDomainZero();
    void shippedDefinitionsLoadCleanly_data();
    void shippedDefinitionsLoadCleanly();
};

void TestDefinitionReader::groupProbing_data()
{
    // The values of a row are streamed in the order in which the columns are added, here the file
    // first and then the text that summary() should give.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("complete") << "group-complete.plist"
                              << "First:a,b,c|Second:d";
    // Two root entries probe Domain0 and Domain1 only; three domain entries probe Node0 and Node1.
    QTest::newRow("gaps lose the highest entry") << "group-gaps.plist"
                                                 << "First:a";
    // A comment widens the domain probe to Domain2; a domain without a name probes one node less.
    QTest::newRow("extra keys widen the probe") << "group-extra-keys.plist"
                                                << "<none>:a|Third:c,d";
    // An entry that is no domain widens the probe to Domain2, which is absent.
    QTest::newRow("unrelated root entry") << "group-unrelated-entry.plist"
                                          << "First:a|Second:b";
    // A domain in which no node is found still gets an entry with an empty list, whether it has a
    // name or not.
    QTest::newRow("empty domains") << "group-empty-domains.plist"
                                   << "Empty:|<none>:";
}

void TestDefinitionReader::groupProbing()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);

    // The capture has to exist before the reader runs, or its complaints would go to the usual
    // handler. QVERIFY and QCOMPARE leave the function when they fail, and the destructor then
    // puts the previous handler back. There may be only one capture at a time, because its
    // destructor clears the shared pointer.
    ConsoleCapture console;
    const std::optional<QList<DomainDefinition>> domains = readGroupDefinition(dataPath(file));
    // An empty optional must not be dereferenced, so this check has to stay ahead of the
    // comparison.
    QVERIFY(domains.has_value());
    QCOMPARE(summary(*domains), expected);
    // What the probe does not reach is dropped without a word. Only entries that were reached and
    // found unusable give console lines, as unusableDefinitionsAreSkipped shows.
    QCOMPARE(console.lines(), QStringList());
}

void TestDefinitionReader::bulletinProbing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Node0 to Node2") << "bulletin-complete.plist"
                                    << "a,b,c";
    // Two entries at the root probe Node0 and Node1, so Node2 lies beyond the count and is lost.
    QTest::newRow("Node0 and Node2") << "bulletin-gap.plist"
                                     << "a";
    // Node1, Node2 and the other key make three entries, so the probe runs from Node0 to Node2.
    // The missing Node0 does not stop it, and both nodes are found.
    QTest::newRow("no Node0, one other key") << "bulletin-no-zero.plist"
                                             << "b,c";
}

void TestDefinitionReader::bulletinProbing()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);

    ConsoleCapture console;
    const std::optional<QList<QVariantMap>> nodes = readBulletinDefinition(dataPath(file));
    QVERIFY(nodes.has_value());
    QCOMPARE(nodeNames(*nodes), expected);
    QCOMPARE(console.lines(), QStringList());
}

// One file holds the different kinds of unusable definition, and each has to give its own line
// without ending the reading of the rest.
void TestDefinitionReader::unusableDefinitionsAreSkipped()
{
    ConsoleCapture console;
    const std::optional<QList<DomainDefinition>> domains = readGroupDefinition(dataPath("group-bad-nodes.plist"));
    QVERIFY(domains.has_value());
    // The usable ones on either side of the unusable ones are all kept.
    QCOMPARE(summary(*domains), QStringLiteral("Mixed:a,b"));

    // The lines are expected in numeric order, with Node10 after Node9, although as text "Node10"
    // sorts before "Node2". Domain1 follows the nodes of Domain0. A line gives the bare file name
    // without its folder, and the node's name where there is a dictionary to take it from. Node14
    // has a name of 256 letters, one byte over the limit of 255. Several lines are split into
    // adjacent literals, so a lost comma would merge two of them.
    const QStringList expected = {
        "Skipping Node1 (\"dotdot\") of Domain0 of group-bad-nodes.plist: \"DestFileName\" \"..\" is not a plain file "
        "name",
        "Skipping Node2 (\"slash\") of Domain0 of group-bad-nodes.plist: \"DestFileName\" \"sub/x.png\" is not a plain "
        "file name",
        "Skipping Node3 (\"empty\") of Domain0 of group-bad-nodes.plist: \"DestFileName\" \"\" is not a plain file "
        "name",
        "Skipping Node4 (\"dot\") of Domain0 of group-bad-nodes.plist: \"DestFileName\" \".\" is not a plain file name",
        "Skipping Node5 (\"nourl\") of Domain0 of group-bad-nodes.plist: no \"URL\" text",
        "Skipping Node6 (\"nosource\") of Domain0 of group-bad-nodes.plist: no \"SourceFileName\" text",
        "Skipping Node7 (\"nodest\") of Domain0 of group-bad-nodes.plist: no \"DestFileName\" text",
        "Skipping Node8 of Domain0 of group-bad-nodes.plist: not a dictionary",
        "Skipping Node9 (\"ftp\") of Domain0 of group-bad-nodes.plist: \"URL\" and \"SourceFileName\" make "
        "\"ftp://127.0.0.1/f.png\", not an http or https address",
        "Skipping Node10 (\"file\") of Domain0 of group-bad-nodes.plist: \"URL\" and \"SourceFileName\" make "
        "\"file:///etc/passwd\", not an http or https address",
        "Skipping Node11 (\"script\") of Domain0 of group-bad-nodes.plist: \"URL\" and \"SourceFileName\" make "
        "\"javascript:alert(1)\", not an http or https address",
        "Skipping Node12 (\"blank\") of Domain0 of group-bad-nodes.plist: \"URL\" and \"SourceFileName\" make "
        "\"\", not an http or https address",
        "Skipping Node13 (\"nohost\") of Domain0 of group-bad-nodes.plist: \"URL\" and \"SourceFileName\" make "
        "\"https:///n.png\", not an http or https address",
        "Skipping Node14 (\"long\") of Domain0 of group-bad-nodes.plist: \"DestFileName\" \"" + QString(256, 'L') +
            "\" is longer than 255 bytes",
        "Skipping Domain1 of group-bad-nodes.plist: not a dictionary",
    };
    // The whole list is compared, so a line that is extra, missing or out of order fails the test
    // too.
    QCOMPARE(console.lines(), expected);
}

void TestDefinitionReader::controlCharactersInDestFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown"); // in the console line; empty: the item is kept

    QTest::newRow("line break") << "a\nb.png"
                                << "a\\nb.png";
    QTest::newRow("trailing line break") << "a.png\n"
                                         << "a.png\\n";
    QTest::newRow("carriage return") << "a\r.png"
                                     << "a\\r.png";
    QTest::newRow("tab") << "a\tb.png"
                         << "a\\tb.png";
    // The NUL is added as a QChar, because a plain literal streamed into the row would end at it
    // and leave just "a".
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral(".png") << "a\\x00.png";
    // The literal is split because a \x escape takes in all hexadecimal digits that follow:
    // "\x01b.png" would start with U+001B and not with U+0001 and a "b".
    QTest::newRow("U+0001") << "\x01"
                               "b.png"
                            << "\\x01b.png";
    QTest::newRow("escape") << "a\x1b[31m.png"
                            << "a\\x1B[31m.png";
    QTest::newRow("U+001F, the last below blank") << "a\x1f.png"
                                                  << "a\\x1F.png";
    QTest::newRow("DEL") << "a\x7f.png"
                         << "a\\x7F.png";
    // This name breaks two rules. The test expects the line about the control character, so that
    // check has to come before the one for a plain file name.
    QTest::newRow("line break and a slash") << "sub/a\n.png"
                                            << "sub/a\\n.png";
    // From here on the names are kept: the blank and the tilde lie just inside the two ends of the
    // refused ranges, and characters beyond ASCII are allowed.
    QTest::newRow("blank") << "a b.png" << QString();
    QTest::newRow("tilde, the last before DEL") << "a~.png" << QString();
    QTest::newRow("no-break space") << QStringLiteral("a") + QChar(0xa0) + QStringLiteral("b.png") << QString();
    QTest::newRow("accented") << QStringLiteral("caf\u00e9.png") << QString();
}

// The item is left out with a line that shows the name escaped, so that the
// line stays one line; the items around it are kept. Once from a dictionary,
// once from a file, where XML keeps a line break inside a string.
void TestDefinitionReader::controlCharactersInDestFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    // All but the destination is usable, so a skipped item can only be due to the name under test.
    const auto node = [](const QString &nodeName, const QString &dest) {
        return QVariantMap{
            {"NodeName", nodeName}, {"URL", "http://127.0.0.1/"}, {"SourceFileName", "x.png"}, {"DestFileName", dest}};
    };
    const QVariantMap root{{"Node0", node("before", "before.png")},
                           {"Node1", node("control", name)},
                           {"Node2", node("after", "after.png")}};
    // A bulletin has no domains, so the line names just the node and the file, without an "of
    // Domain0" part.
    const QStringList expected = shown.isEmpty()
                                     ? QStringList()
                                     : QStringList{"Skipping Node1 (\"control\") of test.plist: \"DestFileName\" \"" +
                                                   shown + "\" holds a control character"};

    ConsoleCapture console;
    // The second argument is the file name shown in console lines. It equals the name of the file
    // written below, so the same expected list serves both passes.
    const QList<QVariantMap> nodes = bulletinDefinitionFromDictionary(root, QStringLiteral("test.plist"));
    QCOMPARE(nodeNames(nodes),
             shown.isEmpty() ? QStringLiteral("before,control,after") : QStringLiteral("before,after"));
    QCOMPARE(console.lines(), expected);

    // XML 1.0 has no other control characters than these three.
    if (name.contains(QRegularExpression(QStringLiteral("[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f]"))))
        return;
    // The names that reach this point include the one with DEL, which the pattern above does not
    // hold and XML 1.0 allows. The folder and the file are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("test.plist"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(propertyListOfTexts(root));
    // Closing writes out what is still buffered; without it the reader could find an empty or
    // partial file.
    file.close();
    // Lines from the first pass would otherwise still be in the list and make the last comparison
    // fail.
    console.clear();
    const std::optional<QList<QVariantMap>> read = readBulletinDefinition(path);
    QVERIFY(read.has_value());
    QCOMPARE(nodeNames(*read), nodeNames(nodes));
    QCOMPARE(console.lines(), expected);
}

void TestDefinitionReader::plainFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");

    QTest::newRow("ordinary") << "RSGA.txt" << true;
    // Only the exact names "." and ".." are refused, not names that merely begin with dots.
    QTest::newRow("leading dots") << "..hidden" << true;
    QTest::newRow("blank inside") << "a b.png" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("parent") << "../x" << false;
    // A slash is refused wherever it stands, even with nothing after it.
    QTest::newRow("trailing slash") << "x/" << false;
    QTest::newRow("NUL") << QStringLiteral("x") + QChar(0) + QStringLiteral("y") << false;
}

void TestDefinitionReader::plainFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(isPlainFileName(name), plain);
}

void TestDefinitionReader::drawnItems_data()
{
    QTest::addColumn<QVariantMap>("definition");
    QTest::addColumn<QString>("problem");
    // A usable definition from which the other rows are made by changing one key, so that each
    // unusable row has a single problem.
    const QVariantMap map{{"NodeName", "Aurora map, north"}, {"Drawn", "auroraMap"}, {"DestFileName", "Map.png"}};
    QTest::newRow("aurora map") << map << QString();
    QVariantMap tonight = map;
    tonight["Drawn"] = "viewLineTonight";
    QTest::newRow("tonight's view line") << tonight << QString();
    // The row above has stored its own copy of the map, so the same variable can be changed and
    // used again.
    tonight["Drawn"] = "viewLineTomorrow";
    QTest::newRow("tomorrow's view line") << tonight << QString();
    QVariantMap unknown = map;
    unknown["Drawn"] = "weatherMap";
    QTest::newRow("unknown kind") << unknown << "\"Drawn\" is not one of auroraMap, viewLineTonight, viewLineTomorrow";
    QVariantMap withAddress = map;
    withAddress["URL"] = "https://example.org/";
    QTest::newRow("drawn and fetched") << withAddress << "a drawn item has no \"URL\" or \"SourceFileName\"";
    QVariantMap badName = map;
    badName["DestFileName"] = "../Map.png";
    QTest::newRow("name outside the folder") << badName << "\"DestFileName\" \"../Map.png\" is not a plain file name";
    QVariantMap noName = map;
    noName.remove("DestFileName");
    QTest::newRow("no file name") << noName << "no \"DestFileName\" text";
}

void TestDefinitionReader::drawnItems()
{
    QFETCH(QVariantMap, definition);
    QFETCH(QString, problem);
    // This holds for the unusable rows too: being a drawn item says nothing about whether the
    // definition can be used.
    QVERIFY(isDrawnDefinition(definition));
    QCOMPARE(nodeDefinitionProblem(definition), problem);
    // In a section the usable ones are read, the others skipped and counted.
    ConsoleCapture console;
    int skipped = 0;
    // The name is needed for the probe: two entries less the one for the name leave one node to
    // look for, Node0. Without "DomainName" a single entry would remain and Node0 would not be
    // reached.
    const QVariantMap root{{"Domain0", QVariantMap{{"DomainName", "North"}, {"Node0", definition}}}};
    const QList<DomainDefinition> domains = groupDefinitionFromDictionary(root, "Test.plist", &skipped);
    // The domain is kept even when its only node was skipped.
    QCOMPARE(domains.size(), 1);
    QCOMPARE(domains[0].nodes.size(), problem.isEmpty() ? 1 : 0);
    QCOMPARE(skipped, problem.isEmpty() ? 0 : 1);
}

void TestDefinitionReader::unreadableFiles_data()
{
    // The second console line names the file and says what is wrong with it.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("problem");

    QTest::newRow("missing") << dataPath("no-such-file.plist") << "No such file or directory";
    QTest::newRow("root is an array") << dataPath("root-array.plist") << "the root is not a <dict>";
    QTest::newRow("truncated") << dataPath("truncated.plist") << "line 3, column 0: Premature end of document.";
    // Read without end, it would fill the memory: refused before any of it is read.
    if (QFileInfo::exists("/dev/zero"))
        QTest::newRow("endless") << "/dev/zero"
                                 << "a device, not a regular file";
}

void TestDefinitionReader::unreadableFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, problem);
    // These lines give the absolute path, unlike the ones about skipped nodes, which give only the
    // file name.
    const QStringList expected = {"Failed to load rootDict!", QFileInfo(path).absoluteFilePath() + ": " + problem};

    ConsoleCapture console;
    // An unreadable file gives no value at all, which lets a caller tell it from a readable file
    // without definitions.
    QVERIFY(!readGroupDefinition(path).has_value());
    QCOMPARE(console.lines(), expected);

    // Both readers have to report the same two lines, and the list is emptied so that the second
    // pair is compared alone.
    console.clear();
    QVERIFY(!readBulletinDefinition(path).has_value());
    QCOMPARE(console.lines(), expected);
}

void TestDefinitionReader::groupFileIsRecognisedByDomainZero()
{
    QVERIFY(isGroupDefinition(readPropertyListDictionary(dataPath("group-complete.plist"))));
    QVERIFY(!isGroupDefinition(readPropertyListDictionary(dataPath("bulletin-complete.plist"))));
    // Domain1 alone does not make a group file.
    QVERIFY(!isGroupDefinition(QVariantMap{{"Domain1", QVariantMap()}}));
}

void TestDefinitionReader::shippedDefinitionsLoadCleanly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("group");
    // The number expected as "FileType" in the nodes of that file.
    QTest::addColumn<int>("fileType");

    QTest::newRow("Sun") << "DataSun.plist" << true << 0;
    QTest::newRow("Graphs") << "DataGraphs.plist" << true << 0;
    QTest::newRow("Aurora") << "DataAurora.plist" << true << 0;
    QTest::newRow("Earth") << "DataEarth.plist" << true << 0;
    QTest::newRow("Alerts") << "DataAlerts.plist" << false << 1;
    QTest::newRow("Now") << "DataNow.plist" << false << 2;
}

void TestDefinitionReader::shippedDefinitionsLoadCleanly()
{
    QFETCH(QString, file);
    QFETCH(bool, group);
    QFETCH(int, fileType);

    ConsoleCapture console;
    const QString path = ResourceFolder().path(file);
    bool ok = false;
    // The raw dictionary is read as well, so that the number of definitions in the file can be
    // counted without the probe and compared with what the reader returns.
    const QVariantMap root = readPropertyListDictionary(path, &ok);
    QVERIFY2(ok, qPrintable(path));
    QCOMPARE(isGroupDefinition(root), group);

    QList<QVariantMap> nodes;
    qsizetype definitions = 0;
    if (group) {
        const std::optional<QList<DomainDefinition>> domains = readGroupDefinition(path);
        QVERIFY(domains.has_value());
        QVERIFY(!domains->isEmpty());
        // Every section and every node was reachable by the probe.
        QCOMPARE(domains->size(), root.size());
        for (const DomainDefinition &domain : *domains) {
            QVERIFY(domain.domainName.has_value() && !domain.domainName->isEmpty());
            QVERIFY(!domain.nodes.isEmpty());
            nodes += domain.nodes;
        }
        // One entry of a domain is its name, so a domain of five entries should give four nodes. A
        // gap in the numbering or a stray key makes this count larger than the number of nodes
        // read, and the comparison below fails.
        for (const QVariant &domain : root)
            definitions += domain.toMap().size() - 1;
    } else {
        const std::optional<QList<QVariantMap>> read = readBulletinDefinition(path);
        QVERIFY(read.has_value());
        nodes = *read;
        // There is no name entry to take off here: whatever stands at the root has to be a node.
        definitions = root.size();
    }
    QCOMPARE(console.lines(), QStringList());
    QCOMPARE(nodes.size(), definitions);
    // Equal counts alone would also hold for a bulletin with nothing in it, hence a lower limit.
    QVERIFY2(nodes.size() >= 5, qPrintable(QString::number(nodes.size())));

    // Static, because the function is called anew for each row: the names gathered from one file
    // are still there when the next is checked. When a single row is run by itself, only the names
    // within its file are compared.
    static QSet<QString> destFileNames;
    for (const QVariantMap &node : nodes) {
        for (const char *key : {"NodeName", "NodeTitle", "Description", "DataSource"})
            QVERIFY2(!node.value(QLatin1String(key)).toString().isEmpty(), key);
        QCOMPARE(node.value(QStringLiteral("FileType")).toInt(), fileType);
        // A drawn item has no address; every other item fetches over https.
        if (isDrawnDefinition(node))
            QVERIFY(!node.contains(QStringLiteral("URL")) && !node.contains(QStringLiteral("SourceFileName")));
        else
            QVERIFY2(node.value(QStringLiteral("URL")).toString().startsWith(QLatin1String("https://")) &&
                         !node.value(QStringLiteral("SourceFileName")).toString().isEmpty(),
                     qPrintable(node.value(QStringLiteral("NodeName")).toString()));
        // The provider's page opens in the browser, which takes only web and mail addresses.
        QVERIFY(node.value(QStringLiteral("DataSource")).toString().startsWith(QLatin1String("https://")));
        if (group) // shown as styled text
            QVERIFY(node.value(QStringLiteral("Description")).toString().startsWith(QLatin1String("<p>")));
        // Files and settings are shared by name across all views, so no two items may share one.
        const QString dest = node.value(QStringLiteral("DestFileName")).toString();
        // The check has to come before the insertion, or a name would always be found.
        QVERIFY2(!destFileNames.contains(dest), qPrintable(dest));
        destFileNames.insert(dest);
    }
    if (file == QLatin1String("DataNow.plist")) {
        // The cloud forecast, only when asked for, from Open-Meteo at the place.
        const auto clouds = std::find_if(nodes.cbegin(), nodes.cend(), [](const QVariantMap &node) {
            return node.value(QStringLiteral("EnabledBySetting")).toString() == QLatin1String("fetchCloudForecast");
        });
        // The iterator is dereferenced from the next line on, so it has to be known to point at a
        // node.
        QVERIFY(clouds != nodes.cend());
        QCOMPARE(clouds->value(QStringLiteral("URL")).toString(), QStringLiteral("https://api.open-meteo.com/v1/"));
        // The places in braces are compared as they stand, so the definition has to carry them
        // unfilled.
        QCOMPARE(clouds->value(QStringLiteral("SourceFileName")).toString(),
                 QStringLiteral("forecast?latitude={latitude}&longitude={longitude}&hourly=cloud_cover"
                                "&forecast_days=2&timezone=UTC"));
        QCOMPARE(clouds->value(QStringLiteral("UpdateMinutes")).toInt(), 60);
        // Taking the item out invalidates the iterator, so the checks on it come first. What
        // remains should be the feeds alone, which the count below and the loop rely on.
        nodes.removeAt(clouds - nodes.cbegin());
        // Every feed once, stored under the name it is served by, asked for
        // compressed, fetched at start-up and every five minutes.
        QCOMPARE(nodes.size(), qsizetype(Feeds::kFeedCount));
        QSet<QString> feeds;
        for (const QVariantMap &node : nodes) {
            const QString dest = node.value(QStringLiteral("DestFileName")).toString();
            QCOMPARE(node.value(QStringLiteral("SourceFileName")).toString(), dest);
            const std::optional<Feeds::Feed> feed = Feeds::feedForFileName(dest);
            // An unknown file name gives an empty optional, which must not be dereferenced in the
            // next check.
            QVERIFY2(feed, qPrintable(dest));
            QCOMPARE(node.value(QStringLiteral("NodeName")).toString(), Feeds::feedName(*feed));
            QCOMPARE(node.value(QStringLiteral("AcceptEncoding")).toString(), QStringLiteral("gzip"));
            QCOMPARE(node.value(QStringLiteral("DownloadAtStartup")).toInt(), 1);
            QCOMPARE(node.value(QStringLiteral("UpdateMinutes")).toInt(), 5);
            QVERIFY(node.value(QStringLiteral("URL"))
                        .toString()
                        .startsWith(QLatin1String("https://services.swpc.noaa.gov/")));
            feeds.insert(dest);
        }
        // A set drops repeats, so reaching the full count here means that as many different names
        // were seen as there are feeds.
        QCOMPARE(feeds.size(), Feeds::kFeedCount);
    } else if (!group) {
        // The order matters here, not just the presence: these two have to be the first nodes of
        // the bulletin.
        QCOMPARE(nodes.value(0).value(QStringLiteral("DestFileName")).toString(), QStringLiteral("RSGA.txt"));
        QCOMPARE(nodes.value(1).value(QStringLiteral("DestFileName")).toString(), QStringLiteral("WKHF.txt"));
    }
}

// Supplies main() with a QCoreApplication, so the test needs no display. The moc output is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDefinitionReader)
#include "test_definitionreader.moc"
