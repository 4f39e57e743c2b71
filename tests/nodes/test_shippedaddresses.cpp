// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/propertylist.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// One line of tests/data/addresses.tsv.
struct AddressRow
{
    QString address;
    QString kind; // "file" or "page"
    QString status;
    QString confidence;
    QString replacedBy;
    QString evidence;
};

// Only "current", "moved" and "redirects" carry further rules, checked in tableIsWellFormed;
// outlivedAddresses goes by replacedBy and never looks at the status.
const QStringList kStatuses = {"current", "no-notice", "at-risk", "moved", "redirects", "retired"};

// Gives the whole table or nothing: a file that does not open, or one line with the wrong number
// of cells, returns an empty list with the reason in *problem.
QList<AddressRow> readTable(const QString &path, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *problem = file.errorString();
        return {};
    }
    QList<AddressRow> rows;
    int number = 0;
    while (!file.atEnd()) {
        // Counted before comments and blank lines are skipped, so the number in the message is the
        // line's place in the file, from 1.
        ++number;
        // readLine keeps the newline, and chopped(1) takes it off; the last line of the table
        // needs one as well, or its final character goes instead.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // split keeps empty cells, so a row with no replacement still gives six, provided its tabs
        // are there.
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != 6) {
            *problem = QStringLiteral("line %1: %2 cells").arg(number).arg(cells.size());
            return {};
        }
        rows.append({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]});
    }
    return rows;
}

// Every item of a definition file: "Node%d" at the root (bulletins, feeds) or
// in each "Domain%d" (groups).
QList<QVariantMap> itemsOf(const QVariantMap &root)
{
    // Anchored at both ends: "Node12" and "Domain3" match, "Node" and "NodeName" do not.
    static const QRegularExpression numbered(QStringLiteral("^(Node|Domain)\\d+$"));
    QList<QVariantMap> items;
    for (auto entry = root.begin(); entry != root.end(); ++entry) {
        if (!numbered.match(entry.key()).hasMatch())
            continue;
        if (entry.key().startsWith(QLatin1String("Domain")))
            items += itemsOf(entry.value().toMap());
        else
            items.append(entry.value().toMap());
    }
    return items;
}

// Items of all the files go into one list, so replacementLanded also finds a replacement declared
// in another file than the item it replaces.
QList<QVariantMap> shippedItems()
{
    QList<QVariantMap> items;
    const QDir resources(QStringLiteral(CORVALET_SOURCE_RESOURCES));
    for (const QString &name : resources.entryList({QStringLiteral("Data*.plist")}, QDir::Files))
        items += itemsOf(readPropertyListDictionary(resources.filePath(name)));
    return items;
}

// The two parts are joined with nothing between, so URL must bring its own slash, as in
// "json/rtsw/" + "rtsw_wind_1m.json". An item without URL has no file address.
QString fileAddress(const QVariantMap &item)
{
    if (!item.contains(QStringLiteral("URL")))
        return QString();
    return item.value(QStringLiteral("URL")).toString() + item.value(QStringLiteral("SourceFileName")).toString();
}

QString pageAddress(const QVariantMap &item)
{
    return item.value(QStringLiteral("DataSource")).toString();
}

// Whether what replaces an address is there: a plain address at once (the
// thing itself moved), "Drawn=NAME" once an item declares it, "Address=URL"
// once an item fetches it.
bool replacementLanded(const QString &replacedBy, const QList<QVariantMap> &items)
{
    // An address with nothing to replace it never counts as outlived, whatever its status.
    if (replacedBy.isEmpty())
        return false;
    if (replacedBy.startsWith(QLatin1String("Drawn="))) {
        const QString name = replacedBy.mid(6);
        return std::any_of(items.begin(), items.end(), [&](const QVariantMap &item) {
            return item.value(QStringLiteral("Drawn")).toString() == name;
        });
    }
    if (replacedBy.startsWith(QLatin1String("Address="))) {
        const QString address = replacedBy.mid(8);
        return std::any_of(items.begin(), items.end(),
                           [&](const QVariantMap &item) { return fileAddress(item) == address; });
    }
    return true;
}

// The kind is part of the match, so one address may have a row as a file and another as a page.
// The pointer leads into `table` and holds only while that list lives unchanged; null means no
// row.
const AddressRow *rowFor(const QList<AddressRow> &table, const QString &address, const QString &kind)
{
    for (const AddressRow &row : table) {
        if (row.address == address && row.kind == kind)
            return &row;
    }
    return nullptr;
}

// The addresses `items` ship that the table retires, their replacement having
// landed. An item that waits for its replacement is judged by its file address
// alone: its page goes with it.
QStringList outlivedAddresses(const QList<QVariantMap> &items, const QList<AddressRow> &table)
{
    QStringList outlived;
    for (const QVariantMap &item : items) {
        // An item without a file address asks for an empty one and gets null, since
        // tableIsWellFormed accepts only https addresses, and so falls through to its page.
        const AddressRow *file = rowFor(table, fileAddress(item), QStringLiteral("file"));
        // Once the file is reported the page is not looked at, so an item adds at most one
        // address.
        if (file && replacementLanded(file->replacedBy, items)) {
            outlived.append(file->address);
            continue;
        }
        if (file && !file->replacedBy.isEmpty())
            continue;
        const AddressRow *page = rowFor(table, pageAddress(item), QStringLiteral("page"));
        if (page && replacementLanded(page->replacedBy, items))
            outlived.append(page->address);
    }
    return outlived;
}

// An empty url leaves out both URL and SourceFileName, so fileAddress sees an item with no file,
// as for the drawn items in the rows below.
QVariantMap item(const QString &url, const QString &source, const QString &page, const QString &drawn = QString())
{
    QVariantMap made{{"DataSource", page}};
    if (!url.isEmpty())
        made.insert({{"URL", url}, {"SourceFileName", source}});
    if (!drawn.isEmpty())
        made.insert(QStringLiteral("Drawn"), drawn);
    return made;
}

} // namespace

// The addresses the definition files ship, against the table of their state
// kept in tests/data/addresses.tsv.
class TestShippedAddresses : public QObject
{
    Q_OBJECT

private:
    QList<AddressRow> _table;
    QList<QVariantMap> _items;

private Q_SLOTS:
    // Runs once before the tests, and when it fails QtTest runs none of them, so they may count on
    // a filled table and list.
    void initTestCase()
    {
        QString problem;
        _table = readTable(QStringLiteral(CORVALET_FIXTURES "/addresses.tsv"), &problem);
        QVERIFY2(!_table.isEmpty(), qPrintable(problem));
        // With no items the checks below would loop over nothing and pass, so a wrong folder or
        // unread files must fail here, by the floor of 60.
        _items = shippedItems();
        // The six definition files, all of them read.
        QVERIFY(_items.size() >= 60);
    }

    void tableIsWellFormed()
    {
        for (const AddressRow &row : std::as_const(_table)) {
            QVERIFY2(row.kind == "file" || row.kind == "page", qPrintable(row.address));
            QVERIFY2(kStatuses.contains(row.status), qPrintable(row.address + ": " + row.status));
            QVERIFY2(QStringList({"H", "M", "L"}).contains(row.confidence), qPrintable(row.address));
            QVERIFY2(!row.evidence.isEmpty(), qPrintable(row.address));
            QVERIFY2(QUrl(row.address, QUrl::StrictMode).scheme() == "https", qPrintable(row.address));
            // What moved or redirects names where it went, and that is a
            // current address of the table.
            if (row.status == "moved" || row.status == "redirects") {
                // The target must be a row of the same kind and itself current, and a current row
                // has no replacement, so one step ends the trail. "Drawn=" and "Address=" values
                // find no row here and fail.
                const AddressRow *target = rowFor(_table, row.replacedBy, row.kind);
                QVERIFY2(target && target->status == "current", qPrintable(row.address));
            }
            if (row.status == "current")
                QVERIFY2(row.replacedBy.isEmpty(), qPrintable(row.address));
        }
    }

    // A new address comes with its row, and so with its evidence.
    void everyShippedAddressHasItsRow()
    {
        for (const QVariantMap &shipped : std::as_const(_items)) {
            const QString file = fileAddress(shipped);
            if (!file.isEmpty())
                QVERIFY2(rowFor(_table, file, "file"), qPrintable(file));
            if (!pageAddress(shipped).isEmpty())
                QVERIFY2(rowFor(_table, pageAddress(shipped), "page"), qPrintable(pageAddress(shipped)));
        }
    }

    void noAddressOutlivesItsReplacement()
    {
        const QStringList outlived = outlivedAddresses(_items, _table);
        QVERIFY2(outlived.isEmpty(), qPrintable(outlived.join('\n')));
    }

    // The check itself, on made-up definitions: it catches a retired address
    // exactly when its replacement is there.
    void replacementsAreJudgedWhenTheyLand_data()
    {
        // The definitions are made up, but they are judged against the real addresses.tsv: a row
        // changed there can change what is expected here.
        const QString swpc = "https://services.swpc.noaa.gov/";
        const QString viewLine = swpc + "experimental/images/aurora_dashboard/";
        const QString ace = swpc + "images/";
        const QString oldPage = "https://www.swpc.noaa.gov/products/real-time-solar-wind";
        const QString protons = swpc + "json/goes/primary/";
        QTest::addColumn<QList<QVariantMap>>("items");
        QTest::addColumn<QStringList>("outlived");
        QTest::newRow("moved picture still shipped")
            << QList<QVariantMap>{item(swpc + "images/animations/d-rap/global/d-rap/", "latest.png",
                                       "https://www.spaceweather.gov")}
            << QStringList{swpc + "images/animations/d-rap/global/d-rap/latest.png"};
        // The file address is not reported here, so judgement moves on to the page, and that is
        // the one listed.
        QTest::newRow("redirecting page")
            << QList<QVariantMap>{item(swpc + "json/rtsw/", "rtsw_wind_1m.json", oldPage)} << QStringList{oldPage};
        QTest::newRow("view line before its drawing")
            << QList<QVariantMap>{item(viewLine, "tonights_static_viewline_forecast.png",
                                       "https://www.swpc.noaa.gov/content/aurora-dashboard-experimental")}
            << QStringList{};
        QTest::newRow("view line beside its drawing")
            << QList<QVariantMap>{item(viewLine, "tonights_static_viewline_forecast.png", ""),
                                  item("", "", "", "viewLineTonight")}
            << QStringList{viewLine + "tonights_static_viewline_forecast.png"};
        // The name is compared whole, so viewLineTomorrow does not count as viewLineTonight.
        QTest::newRow("the other night's drawing replaces only its own")
            << QList<QVariantMap>{item(viewLine, "tonights_static_viewline_forecast.png", ""),
                                  item("", "", "", "viewLineTomorrow")}
            << QStringList{};
        // The page is the one the "redirecting page" row reports, yet nothing is expected: the
        // file still waits for its replacement, and that holds the page back.
        QTest::newRow("ACE plot before the plots")
            << QList<QVariantMap>{item(ace, "ace-epam-24-hour.gif", oldPage)} << QStringList{};
        // The feed's joined address, ending in "integral-protons-1-day.json", is what lets the
        // plot count as replaced. Only the plot's file is expected, not its page.
        QTest::newRow("ACE plot beside the protons feed")
            << QList<QVariantMap>{item(ace, "ace-epam-24-hour.gif", oldPage),
                                  item(protons, "integral-protons-1-day.json", "")}
            << QStringList{ace + "ace-epam-24-hour.gif"};
    }

    void replacementsAreJudgedWhenTheyLand()
    {
        QFETCH(QList<QVariantMap>, items);
        QFETCH(QStringList, outlived);
        QCOMPARE(outlivedAddresses(items, _table), outlived);
    }
};

QTEST_MAIN(TestShippedAddresses)
#include "test_shippedaddresses.moc"
