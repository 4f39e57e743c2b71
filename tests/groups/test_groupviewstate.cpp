// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groupfixture.h"
#include "groups/groupkeys.h"
#include "groups/imagepane.h"
#include "nodes/downloadqueue.h"
#include "nodes/nodekeys.h"
#include "nodes/nodescheduler.h"
#include "scriptedhttpserver.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

namespace {

// Drives a whole group view through a fixture whose clock and settings the tests control, and
// compares the texts, tooltips, grey rows, pictures and buttons that come out. A test first writes
// the data files and stored settings it needs, then loads the sections, since these stand for what
// an earlier run left behind. After that it selects, moves the clock, downloads or empties the
// cache, and reads the result back through the list's model and the named parts of the view. The
// expected times rest on a zone of UTC and a start at 15:04, both set anew before each test.
const QString kCheckMark = QString(QChar(0x221A));

// The date is fixed because the expected texts spell it out as "Monday, Jan 05 2009". The result
// is in local time, so the zone must be set before it is compared or formatted.
QDateTime local(int hour, int minute)
{
    return QDateTime(QDate(2009, 1, 5), QTime(hour, minute), Qt::LocalTime);
}

// Two sections; `a` updates every 30 minutes by its definition.
QVariantMap sections(const QString &url = QStringLiteral("http://127.0.0.1:9/"))
{
    // Only `a` gets an interval, so one section holds an item that updates by itself and one that
    // does not. Staleness and the half-checked box of the section's schedule both depend on that
    // mix.
    QVariantMap a = GroupFixture::node(QStringLiteral("a"), url);
    a.insert(QStringLiteral("UpdateMinutes"), 30);
    // `b` stands in both sections on purpose: a lookup by name has two candidates, and the restart
    // test expects the first.
    return {
        {QStringLiteral("Domain0"),
         QVariantMap{{QStringLiteral("DomainName"), QStringLiteral("Imagers")},
                     {QStringLiteral("Node0"), a},
                     {QStringLiteral("Node1"), GroupFixture::node(QStringLiteral("b"), url)}}},
        {QStringLiteral("Domain1"),
         QVariantMap{{QStringLiteral("DomainName"), QStringLiteral("Plots")},
                     {QStringLiteral("Node0"),
                      GroupFixture::node(QStringLiteral("c"), url, 0, QStringLiteral("<p>Coronagraph</p>"))},
                     {QStringLiteral("Node1"), GroupFixture::node(QStringLiteral("b"), url)}}},
    };
}

} // namespace

// What a group view shows of its items' pasts: the last successful download
// rather than the last attempt, a failure, an emptied cache, the age and
// staleness of each item's data, the item it was left on, and the schedule of
// a whole section.
class TestGroupViewState : public QObject
{
    Q_OBJECT

    std::unique_ptr<GroupFixture> fixture;
    // Must outlive the fixture. As the later member it would be destroyed first, which is why
    // cleanup() resets the two explicitly in the other order.
    std::unique_ptr<TimeZoneScope> zone;

    // Asks the model for the index at each call, so no test holds one across a reload or a reset.
    // A view must have been loaded first.
    QModelIndex cell(const Node *node, int column) const { return fixture->view->model()->indexForNode(node, column); }
    // A role without data comes back as an empty string, so comparing with QString() also covers
    // "nothing is set here".
    QString shown(const Node *node, int column, int role = Qt::DisplayRole) const
    {
        return cell(node, column).data(role).toString();
    }
    // Judges by whether a foreground is set at all, not by its colour; a row in normal state
    // leaves the role invalid.
    bool greyed(const Node *node) const
    {
        return cell(node, GroupOutlineModel::ItemNameColumn).data(Qt::ForegroundRole).isValid();
    }

private Q_SLOTS:
    // The zone comes first, so that the fixture and the local time given to its clock already live
    // in UTC.
    void init()
    {
        zone = std::make_unique<TimeZoneScope>("UTC");
        fixture = std::make_unique<GroupFixture>();
        fixture->services.clock().setNow(local(15, 4));
    }
    void cleanup()
    {
        fixture.reset();
        zone.reset();
    }

    // Both rows expect the same next update: the attempt is made at 15:14 and the interval is 30
    // minutes, which gives 03:44 PM whether or not there was an earlier success.
    void failureLeavesTheLastSuccess_data()
    {
        QTest::addColumn<bool>("hadFile");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("picture");
        QTest::newRow("never fetched") << false << "Last Updated: Unknown, Next Update: 01/05 at 03:44 PM"
                                       << "DataNotLoadedSolar";
        QTest::newRow("fetched before") << true
                                        << "Last Updated: Monday, Jan 05 2009 at 02:50 PM, Next Update: 01/05 at "
                                           "03:44 PM"
                                        << QString();
    }

    // Lets a download end in a 404 and checks that the line, picture and age still speak of the
    // last success, while status and tooltips speak of the attempt.
    void failureLeavesTheLastSuccess()
    {
        QFETCH(bool, hadFile);
        QFETCH(QString, line);
        QFETCH(QString, picture);
        ScriptedHttpServer server;
        QVERIFY(server.listen());
        server.route(QStringLiteral("/a.png"), ScriptedHttpServer::Script::status(404, "gone"));
        if (hadFile) {
            GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(8, 8)));
            // The last success is kept as display text. At 15:14 this one is 24 minutes old.
            fixture->services.settings().setString(NodeKeys::lastSuccess.name("a.png"),
                                                   "Monday, Jan 05 2009 at 02:50 PM");
        }
        GroupView *view = fixture->load(sections(server.url(QStringLiteral("/")).toString()));
        Node *a = fixture->nodeNamed("a");
        fixture->select(a);
        // Ten minutes pass between loading and trying, so the attempt's 15:14 can be told apart
        // from the start at 15:04 and from the success at 14:50.
        fixture->services.clock().advanceSeconds(10 * 60);
        view->downloadQueue()->refreshSelectedNodeData();
        QTRY_VERIFY(view->downloadQueue()->isEmpty());

        QCOMPARE(a->itemStatus(), QStringLiteral("Err"));
        QCOMPARE(part<QLabel>(view, "lastUpdatedField")->text(), line);
        QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), picture);
        QCOMPARE(shown(a, GroupOutlineModel::NodeStatusColumn, Qt::ToolTipRole),
                 QStringLiteral("Error, please see Activity Window for details\n"
                                "Why: not found (404)\n"
                                "Last attempt: Monday, Jan 05 2009 at 03:14 PM\n"
                                "The details are in View > Activity Log (Ctrl+L)."));
        QVERIFY(greyed(a));
        // `b` was never tried, so having no data is not enough to grey a row.
        QVERIFY(!greyed(fixture->nodeNamed("b")));
        QVERIFY(shown(a, GroupOutlineModel::ItemNameColumn, Qt::ToolTipRole).contains("The last download failed"));
        // Counted from 14:50 to 15:14. Counting from the attempt would give an age of zero, and
        // without any success there is no age to show.
        QCOMPARE(shown(a, GroupOutlineModel::ItemAgeColumn), hadFile ? QStringLiteral("24 min") : QString());
        QVERIFY(part<QLabel>(view, "lastUpdatedField")
                    ->toolTip()
                    .contains("Last attempt: Monday, Jan 05 2009 at 03:14 PM"));
    }

    // Loads a view with every item's file present, empties the cache, and checks that list,
    // picture, buttons and line all follow without a reload.
    void emptyCacheShowsWhatIsLeft()
    {
        // Three files serve four items, as both items named `b` share one.
        for (const char *name : {"a.png", "b.png", "c.png"})
            GroupFixture::writeFile(fixture->dataFile(name), pngBytes(QSize(8, 8)));
        fixture->services.settings().setString(NodeKeys::lastSuccess.name("a.png"), "Monday, Jan 05 2009 at 03:00 PM");
        GroupView *view = fixture->load(sections());
        Node *a = fixture->nodeNamed("a");
        fixture->select(a);
        QVERIFY(part<ImagePane>(view, "imageView")->hasImage());
        QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QString());
        QCOMPARE(shown(a, GroupOutlineModel::NodeStatusColumn), kCheckMark);
        QVERIFY(part<QLabel>(view, "lastUpdatedField")->text().startsWith("Last Updated: Monday, Jan 05 2009"));

        view->emptyGroupCache();
        // Goes through all items and not just the selected one, because the cache is emptied for
        // the whole group.
        for (const Node *node : view->allNodes()) {
            QCOMPARE(shown(node, GroupOutlineModel::NodeStatusColumn), QStringLiteral("!"));
            QCOMPARE(shown(node, GroupOutlineModel::ItemAgeColumn), QString());
        }
        QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DataNotLoadedSolar"));
        QVERIFY(!part<QPushButton>(view, "zoomImageButton")->isEnabled());
        QVERIFY(!part<QPushButton>(view, "revealImageButton")->isEnabled());
        // The success is forgotten but the schedule is not: the next update is still the item's
        // own.
        QCOMPARE(part<QLabel>(view, "lastUpdatedField")->text(),
                 QStringLiteral("Last Updated: Unknown, Next Update: %1").arg(a->nextUpdate()));
        QCOMPARE(part<QLabel>(view, "lastUpdatedField")->toolTip(), QStringLiteral("No data held"));
    }

    // Gives both items the same age and varies only the clock and the automatic updates, so that a
    // grey row can come from the interval alone.
    void ageAndStaleness()
    {
        GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(8, 8)));
        GroupFixture::writeFile(fixture->dataFile("b.png"), pngBytes(QSize(8, 8)));
        fixture->services.settings().setString(NodeKeys::lastSuccess.name("a.png"), "Monday, Jan 05 2009 at 03:00 PM");
        fixture->services.settings().setString(NodeKeys::lastSuccess.name("b.png"), "Monday, Jan 05 2009 at 03:00 PM");
        GroupView *view = fixture->load(sections());
        Node *a = fixture->nodeNamed("a");
        Node *b = fixture->nodeNamed("b");
        fixture->select(a);
        QCOMPARE(shown(a, GroupOutlineModel::ItemAgeColumn), QStringLiteral("4 min"));
        QCOMPARE(shown(a, GroupOutlineModel::ItemAgeColumn, Qt::ToolTipRole), QStringLiteral("Fetched 4 min ago"));
        QCOMPARE(part<QLabel>(view, "lastUpdatedField")->toolTip(), QStringLiteral("Age: 4 min"));
        QVERIFY(!greyed(a));

        // Past twice its 30 minutes `a` is stale; `b`, fetched by hand, is only old.
        fixture->services.clock().setNow(local(17, 1));
        // It is now 17:01, 121 minutes after the fetch: more than twice 30 minutes, and shown as
        // whole hours. The spy must exist before the refresh to see its signals.
        QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);
        view->model()->refreshAges();
        // A lower bound, so the model may announce the changes in more pieces than two.
        QVERIFY(changed.count() >= 2);
        QCOMPARE(shown(a, GroupOutlineModel::ItemAgeColumn), QStringLiteral("2 h"));
        QCOMPARE(shown(b, GroupOutlineModel::ItemAgeColumn), QStringLiteral("2 h"));
        QVERIFY(greyed(a));
        QVERIFY(!greyed(b));
        // The same reason is expected in three tooltips: the age's, the name's below the name, and
        // the line's below the age.
        const QString why = QStringLiteral("Older than twice its update interval of 30 min");
        QVERIFY(shown(a, GroupOutlineModel::ItemAgeColumn, Qt::ToolTipRole).contains(why));
        QVERIFY(shown(a, GroupOutlineModel::ItemNameColumn, Qt::ToolTipRole).startsWith("a\n" + why));
        QVERIFY(part<QLabel>(view, "lastUpdatedField")->toolTip().startsWith("Age: 2 h\n" + why));
        // The line itself keeps its form.
        QCOMPARE(part<QLabel>(view, "lastUpdatedField")->text(),
                 QStringLiteral("Last Updated: Monday, Jan 05 2009 at 03:00 PM, Next Update: %1").arg(a->nextUpdate()));

        // Updated by hand, even data days old is not stale.
        a->setAutoUpdates(false);
        // Exactly 72 hours after the fetch at 15:00, hence "3 d".
        fixture->services.clock().setNow(local(15, 0).addDays(3));
        view->model()->refreshAges();
        QCOMPARE(shown(a, GroupOutlineModel::ItemAgeColumn), QStringLiteral("3 d"));
        QVERIFY(!greyed(a));
    }

    // A domain of -1 means that nothing is to be selected; otherwise domain and row give the
    // position of the expected item.
    void restartComesBackToTheLastItem_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("domain");
        QTest::addColumn<int>("row");
        QTest::newRow("an item in a collapsed section") << "c" << 1 << 0;
        QTest::newRow("the first of one name") << "b" << 0 << 1;
        QTest::newRow("a section was selected") << "" << -1 << -1;
        QTest::newRow("an item no longer there") << "gone" << -1 << -1;
    }

    // Stores the name and the collapsed section before loading, then checks that the item is fully
    // selected and that neither setting was changed by it.
    void restartComesBackToTheLastItem()
    {
        QFETCH(QString, stored);
        QFETCH(int, domain);
        QFETCH(int, row);
        GroupFixture::writeFile(fixture->dataFile("c.png"), pngBytes(QSize(8, 8)));
        fixture->services.settings().setString(GroupKeys::lastNodeViewed.name("Sun"), stored);
        // The user had collapsed the section: it stays so.
        fixture->services.settings().setInteger(GroupKeys::domainExpanded.name("Plots"), 2);
        GroupView *view = fixture->load(sections());
        QTreeView *list = part<QTreeView>(view, "domainsList");
        // Worth checking after a selection inside the section, because a QTreeView that scrolls to
        // an item expands its parents.
        QCOMPARE(list->isExpanded(view->model()->indexForDomain(view->domains().at(1))), false);
        // Nothing is stored for this section, so it shows the default, which is open.
        QCOMPARE(list->isExpanded(view->model()->indexForDomain(view->domains().at(0))), true);
        if (domain < 0) {
            QCOMPARE(view->selectedNode(), nullptr);
            QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("SplashSolar"));
            return;
        }
        Node *node = view->selectedNode();
        // Compares the items themselves: the other `b` has the same title and would pass a check
        // by name.
        QCOMPARE(node, view->domains().at(domain)->nodes().at(row));
        QCOMPARE(list->currentIndex(), view->model()->indexForNode(node));
        QCOMPARE(part<QLabel>(view, "nodeTitleField")->text(), stored + " title");
        QCOMPARE(part<ImagePane>(view, "imageView")->hasImage(), true);
        QCOMPARE(part<QPushButton>(view, "refreshImageButton")->isEnabled(), true);
        QCOMPARE(fixture->services.settings().stringForKey(GroupKeys::lastNodeViewed.name("Sun")), stored);
        QCOMPARE(fixture->services.settings().integerForKey(GroupKeys::domainExpanded.name("Plots")), 2);
    }

    // Here the view itself stores the selection: cleanup() of the first view writes what the
    // second one, on the same fixture, finds again.
    void restartAfterAShutdown()
    {
        GroupView *view = fixture->load(sections());
        fixture->select(fixture->nodeNamed("c"));
        view->cleanup();
        view = fixture->load(sections());
        QCOMPARE(view->selectedNode(), nullptr); // the list is not made until it is shown
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QVERIFY(view->selectedNode());
        QCOMPARE(view->selectedNode()->itemName(), QStringLiteral("c"));
        // Plain text without the tags shows that the description was set as HTML.
        QCOMPARE(part<QTextBrowser>(view, "nodeDescriptionTextField")->toPlainText().trimmed(),
                 QStringLiteral("Coronagraph"));
    }

    // Opens the one schedule sheet in three ways, by button, by a section's menu and by an item's
    // menu, and checks whom it is set up for each time.
    void sectionSchedule()
    {
        GroupView *view = fixture->load(sections());
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        Domain *imagers = view->domains().at(0);
        fixture->select(imagers);
        QVERIFY(part<QPushButton>(view, "scheduleNodeButton")->isEnabled());
        part<QPushButton>(view, "scheduleNodeButton")->click();
        NodeScheduler *sheet = part<NodeScheduler>(view, "nodeScheduler");
        QVERIFY(sheet && sheet->isVisible());
        // No single item and a filled list is how the sheet shows that it works on a section; for
        // one item myNode() is set.
        QCOMPARE(sheet->myNode(), nullptr);
        QCOMPARE(sheet->sectionNodes(), imagers->nodes());
        // `a` updates by its definition, `b` does not.
        QCOMPARE(sheet->autoUpdatesButton()->checkState(), Qt::PartiallyChecked);
        QSignalSpy redrawn(view->model(), &QAbstractItemModel::dataChanged);
        // A click on a half-checked box leads to checked, so the whole section is switched on and
        // not off.
        sheet->autoUpdatesButton()->click();
        for (const Node *node : imagers->nodes())
            QVERIFY(node->autoUpdates());
        QVERIFY(!fixture->nodeNamed("c")->autoUpdates());
        QVERIFY(!redrawn.isEmpty());
        sheet->closeButton()->click();

        // The list's own menu offers the same for a section, and the item's for an item.
        std::unique_ptr<QMenu> menu = view->listMenuForItem(view->domains().at(1));
        QStringList titles;
        for (const QAction *action : menu->actions())
            titles << action->text();
        // The order matters below, where the schedule command is taken by its position.
        QCOMPARE(titles, (QStringList{"Refresh Section", "Schedule Section…"}));
        menu->actions().at(1)->trigger();
        // The pointer from the first opening is still used, so the sheet has to be reused and not
        // made anew.
        QCOMPARE(sheet->sectionNodes(), view->domains().at(1)->nodes());
        QVERIFY(sheet->isVisible());
        sheet->closeButton()->click();

        menu = view->listMenuForItem(fixture->nodeNamed("c"));
        menu->actions().at(1)->trigger();
        QCOMPARE(sheet->myNode(), fixture->nodeNamed("c"));
        sheet->closeButton()->click();
        // With no item under the pointer the menu is empty but still an object, so callers need no
        // null check.
        QVERIFY(view->listMenuForItem(nullptr)->isEmpty());
    }
};

// Widgets need a QApplication, which this main function makes.
QTEST_MAIN(TestGroupViewState)
#include "test_groupviewstate.moc"
