// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "noderecorder.h"
#include "nodes/node.h"
#include "nodes/nodekeys.h"
#include "nodes/nodescheduler.h"
#include "platform/settings.h"
#include "support/testenvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The schedule dialog for real under the offscreen platform: what it shows for
// a node, and that each control reaches the node (and the store) at once.
class TestNodeScheduler : public QObject
{
    Q_OBJECT

private:
    // Builds the single node most tests use. Its destination file name, RSGA.txt, is also the tail
    // of the settings keys checked below, such as autoUpdateNodeRSGA.txt, so changing it here
    // means changing those keys too. The caller owns the node and must let it go before cleanup()
    // tears down the services and the folder; a local variable in the test does that.
    std::unique_ptr<Node> makeNode(const QString &title = QStringLiteral("Solar and Geophysical Activity"))
    {
        // The URL points at the loopback host, so a fetch would not leave this machine.
        const QVariantMap dict = {{"URL", "http://127.0.0.1:1/"},
                                  {"SourceFileName", "x.txt"},
                                  {"DestFileName", "RSGA.txt"},
                                  {"NodeName", "RSGA"},
                                  {"NodeTitle", title}};
        // The first star goes through the unique_ptr, the second uses the operator of TestServices
        // itself to reach what the Node constructor takes.
        auto node = std::make_unique<Node>(**_services, dict, _folder->dataFolder(), false);
        // Watching starts before the node is handed out, so a test that expects no events also
        // covers what the sheet does while loading the node.
        _recorder.watch(node.get());
        return node;
    }

    // A click on a check box's mark: the box may be wider than its text,
    // and only the mark and the text take clicks.
    static void clickMark(QCheckBox *box)
    {
        // By default QTest clicks the centre of the widget. In a box 300 wide and 20 high that is
        // (150, 10), possibly past the text; half the height for both coordinates gives (10, 10),
        // on the mark at the left edge.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }

    // Held by pointer so that init() can build a fresh set for each run and cleanup() can choose
    // the order in which they go.
    std::unique_ptr<TemporaryDataFolder> _folder;
    std::unique_ptr<TimeZoneScope> _zone;
    std::unique_ptr<TestServices> _services;
    NodeRecorder _recorder;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no setting
    // or event carries over from one row to the next.
    void init()
    {
        _folder = std::make_unique<TemporaryDataFolder>();
        _zone = std::make_unique<TimeZoneScope>("UTC");
        _services = std::make_unique<TestServices>();
        // The time is given as local time, so the zone has to be in force first. The times
        // expected in controlsReachTheNode() count from this 15:04.
        _services->clock().setNow(QDateTime(QDate(2009, 1, 5), QTime(15, 4), Qt::LocalTime));
        _recorder = NodeRecorder();
    }

    // Runs after each test or row, a failed one included. The order is the reverse of init(): the
    // services go while the zone and the folder still exist.
    void cleanup()
    {
        _services.reset();
        _zone.reset();
        _folder.reset();
    }

    // The expected menu index equals the stored rate as long as the menu has an item for it. Code
    // 9 is beyond the last code, 7, so the combo box should have no current item, which Qt reports
    // as -1.
    void showsNode_data()
    {
        QTest::addColumn<int>("autoUpdate");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("startup");
        QTest::addColumn<int>("selected");
        QTest::newRow("off, stored rate shown") << 0 << 5 << 1 << 5;
        QTest::newRow("on") << 1 << 2 << 0 << 2;
        QTest::newRow("code outside the menu") << 1 << 9 << 0 << -1;
    }

    void showsNode()
    {
        QFETCH(int, autoUpdate);
        QFETCH(int, rate);
        QFETCH(int, startup);
        QFETCH(int, selected);
        // The settings are stored before the node is made, so the node meets them as it would
        // values left by an earlier session.
        _services->settings().setInteger("autoUpdateNodeRSGA.txt", autoUpdate);
        _services->settings().setInteger("autoUpdateRateNodeRSGA.txt", rate);
        _services->settings().setInteger("downloadAtStartupNodeRSGA.txt", startup);
        auto node = makeNode();
        NodeScheduler sheet;
        sheet.setMyNode(node.get());
        QCOMPARE(sheet.myNode(), node.get());
        QCOMPARE(sheet.nodeTitleField()->text(),
                 QStringLiteral("Scheduled Updating for \"Solar and Geophysical Activity\""));
        // Plain text keeps a title that contains markup characters from being rendered as rich
        // text.
        QCOMPARE(sheet.nodeTitleField()->textFormat(), Qt::PlainText);
        QCOMPARE(sheet.downloadAtStartupButton()->isChecked(), startup == 1);
        QCOMPARE(sheet.autoUpdatesButton()->isChecked(), autoUpdate == 1);
        // Only the enabled state follows the check box. In the first row the menu is disabled and
        // still shows index 5.
        QCOMPARE(sheet.autoUpdateTimeMenu()->isEnabled(), autoUpdate == 1);
        QCOMPARE(sheet.autoUpdateTimeMenu()->currentIndex(), selected);
        // Filling the controls from the node must not count as a user's change.
        QVERIFY(_recorder.events.isEmpty());
        // Showing the node must leave the stored rate alone, even a code the menu can't show: the
        // 9 of the last row has to stay 9, not become -1 or 0.
        QCOMPARE(_services->settings().integerForKey("autoUpdateRateNodeRSGA.txt"), qint64(rate));
    }

    // The heading never wraps inside the quoted name: the sheet holds it on
    // one line, or a long name starts a line of its own.
    void headingKeepsTheNameWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("nameOnItsOwnLine");
        QTest::newRow("short") << "SDO AIA" << false;
        QTest::newRow("shipped, long") << "GOES-West Full Disk, Clean Infrared (Band 13)" << false;
        QTest::newRow("longest shipped") << "Real-time interplanetary magnetic field, 1-minute values" << true;
    }
    void headingKeepsTheNameWhole()
    {
        QFETCH(QString, title);
        QFETCH(bool, nameOnItsOwnLine);
        auto node = makeNode(title);
        NodeScheduler sheet;
        sheet.setMyNode(node.get());
        sheet.show();
        // The label's width is compared below, and it is only meaningful once the window has been
        // shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        const QLabel *heading = sheet.nodeTitleField();
        const QFontMetrics metrics(heading->font());
        const QString quoted = QLatin1Char('"') + title + QLatin1Char('"');
        const QStringList lines = heading->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), nameOnItsOwnLine ? 2 : 1);
        // Joining with a space must give back the full sentence, so the line break may only take
        // the place of one space and no text may be lost or cut short.
        QCOMPARE(lines.join(QLatin1Char(' ')), QStringLiteral("Scheduled Updating for ") + quoted);
        if (nameOnItsOwnLine)
            QCOMPARE(lines.last(), quoted);
        // Each line fits the label as laid out, so Qt wraps none of them.
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= heading->contentsRect().width(), qPrintable(line));
    }

    // Item data and index agree for codes 0 to 7. The other tests rely on this when they compare a
    // rate code with currentIndex().
    void menuItemsCarryTheirCodes()
    {
        NodeScheduler sheet;
        QComboBox *menu = sheet.autoUpdateTimeMenu();
        QCOMPARE(menu->count(), 8);
        for (int i = 0; i < menu->count(); ++i)
            QCOMPARE(menu->itemData(i).toInt(), i);
        QCOMPARE(menu->itemText(3), QStringLiteral("1 hour"));
        QVERIFY(sheet.windowModality() == Qt::WindowModal);
    }

    void controlsReachTheNode()
    {
        auto node = makeNode();
        QWidget window;
        window.resize(400, 300);
        window.show();
        NodeScheduler sheet(&window);
        sheet.setMyNode(node.get());
        // open() returns at once, where exec() would block in its own event loop and the test
        // could not send its clicks.
        sheet.open();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));

        // Scheduled updates on: the menu comes alive and the node hears once.
        clickMark(sheet.autoUpdatesButton());
        QVERIFY(node->autoUpdates());
        QVERIFY(sheet.autoUpdateTimeMenu()->isEnabled());
        // One click gives exactly one event. Its time is five minutes after the 15:04 set in
        // init(), the interval in force before a rate is chosen.
        QCOMPARE(_recorder.events, QStringList({"settings 01/05 @ 03:09PM"}));
        QCOMPARE(_services->settings().integerForKey("autoUpdateNodeRSGA.txt"), qint64(1));

        // The fourth item: code 3, one hour.
        sheet.autoUpdateTimeMenu()->setFocus();
        // Key presses act as a user's choice, which setCurrentIndex() would not. Three steps down
        // from index 0 end on index 3.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(sheet.autoUpdateTimeMenu(), Qt::Key_Down);
        QCOMPARE(node->autoUpdateRate(), 3);
        QCOMPARE(node->nextUpdateInMinutes(), 60);
        // 15:04 plus the 60 minutes of code 3 is 16:04.
        QCOMPARE(node->nextUpdate(), QStringLiteral("01/05 at 04:04 PM"));
        QCOMPARE(_services->settings().integerForKey("autoUpdateRateNodeRSGA.txt"), qint64(3));

        // Start-up: stored at once, nothing sent to the view.
        _recorder.clear();
        clickMark(sheet.downloadAtStartupButton());
        QVERIFY(node->downloadsAtStartup());
        QCOMPARE(_services->settings().integerForKey("downloadAtStartupNodeRSGA.txt"), qint64(1));
        QVERIFY(_recorder.events.isEmpty());

        // Off again: the menu goes quiet.
        clickMark(sheet.autoUpdatesButton());
        QVERIFY(!node->autoUpdates());
        QVERIFY(!sheet.autoUpdateTimeMenu()->isEnabled());

        QTest::mouseClick(sheet.closeButton(), Qt::LeftButton);
        QVERIFY(!sheet.isVisible());
        // Closing counts as accepting, as the changes have already been stored by then.
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
        // Closing keeps every change.
        QCOMPARE(node->autoUpdateRate(), 3);
        QVERIFY(node->downloadsAtStartup());
    }

    // Opened again, for this node or another, the keyboard starts at the top.
    void keyboardStartsAtTheFirstControl()
    {
        auto node = makeNode();
        NodeScheduler sheet;
        sheet.setMyNode(node.get());
        sheet.show();
        // QApplication::focusWidget() gives a widget only while a window of the application is
        // active, so being exposed is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(sheet.downloadAtStartupButton()));
        // Focus is moved away before closing. Otherwise the second check would pass even if the
        // sheet merely kept its old focus.
        sheet.closeButton()->setFocus();
        sheet.closeSheet();
        sheet.setMyNode(node.get());
        sheet.show();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(sheet.downloadAtStartupButton()));
    }

    void closingWithoutChangesStoresNothing()
    {
        auto node = makeNode();
        NodeScheduler sheet;
        sheet.setMyNode(node.get());
        sheet.show();
        sheet.closeSheet();
        QVERIFY(!sheet.isVisible());
        // These check that a key is present, not its value, so writing back an unchanged default
        // would fail as well.
        QVERIFY(!_services->settings().hasStoredValue("autoUpdateNodeRSGA.txt"));
        QVERIFY(!_services->settings().hasStoredValue("autoUpdateRateNodeRSGA.txt"));
        QVERIFY(!_services->settings().hasStoredValue("downloadAtStartupNodeRSGA.txt"));
        QVERIFY(_recorder.events.isEmpty());
    }

    // A section's sheet: the settings its items share, and each change to all of them.
    void sectionShowsWhatItsItemsShare_data()
    {
        // Each list holds one entry per node, in node order. The two state columns carry
        // Qt::CheckState values as int.
        QTest::addColumn<QList<int>>("startups");
        QTest::addColumn<QList<int>>("updates");
        QTest::addColumn<QList<int>>("rates");
        QTest::addColumn<int>("startupState");
        QTest::addColumn<int>("updatesState");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("menuEnabled");

        QTest::newRow("all alike, on") << QList<int>{1, 1, 1} << QList<int>{1, 1, 1} << QList<int>{3, 3, 3}
                                       << int(Qt::Checked) << int(Qt::Checked) << 3 << true;
        QTest::newRow("all off") << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << QList<int>{2, 2, 2}
                                 << int(Qt::Unchecked) << int(Qt::Unchecked) << 2 << false;
        // Rates 2, 5 and 2 have no common value, so nothing is selected. One node with updates on
        // is enough to enable the menu.
        QTest::newRow("mixed") << QList<int>{1, 0, 1} << QList<int>{0, 1, 0} << QList<int>{2, 5, 2}
                               << int(Qt::PartiallyChecked) << int(Qt::PartiallyChecked) << -1 << true;
    }

    void sectionShowsWhatItsItemsShare()
    {
        QFETCH(QList<int>, startups);
        QFETCH(QList<int>, updates);
        QFETCH(QList<int>, rates);
        QFETCH(int, startupState);
        QFETCH(int, updatesState);
        QFETCH(int, selected);
        QFETCH(bool, menuEnabled);
        // This vector owns the nodes, while the section list and the sheet work with raw pointers.
        // Declared first, it is destroyed last.
        const std::vector<std::unique_ptr<Node>> nodes = sectionNodes(3);
        QList<Node *> section;
        for (size_t i = 0; i < nodes.size(); ++i) {
            nodes[i]->setDownloadsAtStartup(startups[qsizetype(i)] == 1);
            nodes[i]->setAutoUpdates(updates[qsizetype(i)] == 1);
            nodes[i]->setAutoUpdateRate(rates[qsizetype(i)]);
            section.append(nodes[i].get());
        }
        NodeScheduler sheet;
        sheet.setSectionNodes(QStringLiteral("SDO AIA"), section);
        QCOMPARE(sheet.myNode(), nullptr);
        QCOMPARE(sheet.sectionNodes(), section);
        QCOMPARE(sheet.nodeTitleField()->text(), QStringLiteral("Scheduled Updating for \"SDO AIA\""));
        QCOMPARE(sheet.sectionNoteField()->text(),
                 QStringLiteral("Each change applies to all 3 items of this section."));
        // The sheet is never shown in this test, so isVisible() would be false whatever the note's
        // state; isHidden() tells whether the note itself was hidden.
        QVERIFY(!sheet.sectionNoteField()->isHidden());
        QCOMPARE(int(sheet.downloadAtStartupButton()->checkState()), startupState);
        QCOMPARE(int(sheet.autoUpdatesButton()->checkState()), updatesState);
        QCOMPARE(sheet.autoUpdateTimeMenu()->currentIndex(), selected);
        QCOMPARE(sheet.autoUpdateTimeMenu()->isEnabled(), menuEnabled);
    }

    void sectionChangesReachEveryItem()
    {
        const std::vector<std::unique_ptr<Node>> nodes = sectionNodes(3);
        // One node differs in each setting, so both check boxes start out partially checked.
        nodes[1]->setDownloadsAtStartup(true);
        nodes[2]->setAutoUpdates(true);
        QList<Node *> section;
        for (const std::unique_ptr<Node> &node : nodes)
            section.append(node.get());
        NodeScheduler sheet;
        // The spy is connected before the section is set, so a signal sent during loading would
        // upset the count at the end.
        QSignalSpy changed(&sheet, &NodeScheduler::scheduleChanged);
        sheet.setSectionNodes(QStringLiteral("Section"), section);
        sheet.show();

        // A half-set box settles on at the first click, and off at the next.
        sheet.downloadAtStartupButton()->click();
        QCOMPARE(sheet.downloadAtStartupButton()->checkState(), Qt::Checked);
        for (const std::unique_ptr<Node> &node : nodes)
            QVERIFY(node->downloadsAtStartup());
        sheet.downloadAtStartupButton()->click();
        QCOMPARE(sheet.downloadAtStartupButton()->checkState(), Qt::Unchecked);
        for (const std::unique_ptr<Node> &node : nodes)
            QVERIFY(!_services->settings().boolForKey(NodeKeys::downloadAtStartup.name(node->fileName())));

        sheet.autoUpdatesButton()->click();
        QVERIFY(sheet.autoUpdateTimeMenu()->isEnabled());
        // Changing the index from code does not emit activated(), which Qt keeps for a user's
        // choice, so the test sends that signal itself.
        sheet.autoUpdateTimeMenu()->setCurrentIndex(4);
        Q_EMIT sheet.autoUpdateTimeMenu()->activated(4);
        for (const std::unique_ptr<Node> &node : nodes) {
            QVERIFY(node->autoUpdates());
            QCOMPARE(node->autoUpdateRate(), 4);
            QCOMPARE(_services->settings().integerForKey(NodeKeys::autoUpdateRate.name(node->fileName())), 4);
        }
        // Two start-up clicks, one click on updates and one menu choice make 4. The signal comes
        // once per change, not once per node, which would give 12.
        QCOMPARE(changed.count(), 4);

        // A single item again: the section is let go.
        sheet.setMyNode(nodes[0].get());
        QVERIFY(sheet.sectionNodes().isEmpty());
        QVERIFY(sheet.sectionNoteField()->isHidden());
        // The second start-up click turned the setting off for the first node too, so its box is
        // plainly unchecked.
        QCOMPARE(sheet.downloadAtStartupButton()->checkState(), Qt::Unchecked);
        // A single node is either on or off, so the third state left from the section must not be
        // reachable by clicking.
        QVERIFY(!sheet.downloadAtStartupButton()->isTristate());
    }

private:
    // Makes nodes with distinct file names, item0.png, item1.png and so on, so that each has its
    // own settings keys and a change that reached only one node would show. The recorder does not
    // watch these nodes. The pointers taken from them stay valid when the vector grows or is
    // returned, since only the unique_ptrs move.
    std::vector<std::unique_ptr<Node>> sectionNodes(int count)
    {
        std::vector<std::unique_ptr<Node>> nodes;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("item%1").arg(i);
            const QVariantMap dict = {{"URL", "http://127.0.0.1:1/"},
                                      {"SourceFileName", "x.png"},
                                      {"DestFileName", name + ".png"},
                                      {"NodeName", name},
                                      {"NodeTitle", name}};
            nodes.push_back(std::make_unique<Node>(**_services, dict, _folder->dataFolder(), false));
        }
        return nodes;
    }
};

// Runs the private slots as tests, leaving out init(), cleanup() and the _data functions, which it
// calls around them. The helpers sit in plain private sections so that they are not taken for
// tests.
QTEST_MAIN(TestNodeScheduler)
#include "test_nodescheduler.moc"
