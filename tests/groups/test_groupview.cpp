// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groupfixture.h"

#include "groups/groupoutlinemodel.h"
#include "groups/imagecontroller.h"
#include "groups/imagepane.h"
#include "groups/imagewindow.h"
#include "nodes/consolecapture.h"
#include "nodes/downloadqueue.h"
#include "nodes/nodescheduler.h"
#include "platform/filebrowser.h"
#include "platform/geometrytext.h"
#include "platform/settings.h"
#include "scriptedhttpserver.h"
#include "support/clickabletext.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTextBrowser>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// "Domain: node node" for each domain, in order.
QStringList outline(const GroupView &view)
{
    // Gives one string per domain, so a whole group can be compared with a short list. For
    // twoDomains() it returns "Imagers: a b" and "Plots: c". Joining puts spaces between the parts
    // and none after them, so a domain without nodes comes out as "Empty:".
    QStringList lines;
    for (const Domain *domain : view.domains()) {
        // A null name, which a domain without a DomainName entry has, is printed as "(none)". An
        // empty but non-null name would leave just the colon, so the two cases stay apart in a
        // failure message.
        QStringList line{(domain->domainName().isNull() ? QStringLiteral("(none)") : domain->domainName()) +
                         QLatin1Char(':')};
        for (const Node *node : domain->nodes())
            line.append(node->itemName());
        lines.append(line.join(QLatin1Char(' ')));
    }
    return lines;
}

// The definitions that many tests load. They count on its positions and names: Imagers is row 0
// with a and b, Plots is row 1 with c, and the domain names go into settings keys such as "Plots
// Expanded". Renaming or reordering here means changing those tests too.
QVariantMap twoDomains()
{
    return {
        {QStringLiteral("Domain0"), QVariantMap{{QStringLiteral("DomainName"), QStringLiteral("Imagers")},
                                                {QStringLiteral("Node0"), GroupFixture::node(QStringLiteral("a"))},
                                                {QStringLiteral("Node1"), GroupFixture::node(QStringLiteral("b"))}}},
        {QStringLiteral("Domain1"), QVariantMap{{QStringLiteral("DomainName"), QStringLiteral("Plots")},
                                                {QStringLiteral("Node0"), GroupFixture::node(QStringLiteral("c"))}}},
    };
}

// The enabled state of the five node buttons and the domain button, as
// "cancel refresh zoom reveal schedule domain" with 1 or 0 each.
QString buttonStates(GroupView &view)
{
    // The order of the buttons in the list below is the order of the digits, and the expected
    // strings depend on it. A selected node whose file is present gives "0 1 1 1 1 0": nothing to
    // cancel, the other four node buttons on, the domain button off.
    QStringList states;
    for (const QPushButton *button :
         {part<QPushButton>(&view, "cancelDownloadButton"), part<QPushButton>(&view, "refreshImageButton"),
          part<QPushButton>(&view, "zoomImageButton"), part<QPushButton>(&view, "revealImageButton"),
          part<QPushButton>(&view, "scheduleNodeButton"), part<QPushButton>(&view, "refreshDomainButton")})
        states.append(button->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    return states.join(QLatin1Char(' '));
}

QString descriptionText(GroupView &view)
{
    // Compares what the reader sees, not the markup: the browser has already turned the HTML into
    // text. Trimming takes off white space that the layout leaves at either end.
    return part<QTextBrowser>(&view, "nodeDescriptionTextField")->toPlainText().trimmed();
}

// The CRC of a PNG chunk (type and data).
quint32 crc32(const QByteArray &bytes)
{
    // Works bit by bit without a table: the register starts with all bits set, takes in each byte
    // at its low end, and is inverted at the end. Empty input therefore gives 0. This is the
    // CRC-32 that PNG prescribes, so a decoder accepts a chunk whose checksum was made here.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // Where char is signed, a byte such as 0x86 would be widened to 0xFFFFFF86 and disturb the
        // upper 24 bits. The cast keeps it at 0x86.
        crc ^= quint8(byte);
        // Subtracting the low bit from zero gives a mask: 1 becomes 0xFFFFFFFF and 0 stays 0. The
        // polynomial is thus mixed in when the bit shifted out was set, and left out otherwise,
        // without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

} // namespace

// Qt Test finds the private slots by itself and runs them in the order they are declared. A slot
// whose name ends in _data fills the table for the slot of the same name without the ending, which
// then runs once per row and reads the row with QFETCH.
class TestGroupView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and before each row of a table, so a row starts with its own fixture
    // and does not depend on the rows before it.
    void init() { fixture = std::make_unique<GroupFixture>(); }
    // A failed QVERIFY or QCOMPARE returns from the test at once. Taking the fixture down here,
    // and not at the end of the tests, makes it happen after a failure as well.
    void cleanup() { fixture.reset(); }

    // Loading
    void loadsDomainsAndNodesInOrder_data();
    void loadsDomainsAndNodesInOrder();
    void unreadableFileLeavesTheGroupEmpty_data();
    void unreadableFileLeavesTheGroupEmpty();
    void groupImagesByNumber_data();
    void groupImagesByNumber();
    void expandedStates_data();
    void expandedStates();
    void userExpansionIsStored();
    void sizeAndPanesRoundTrip();
    void listStartsAtItsUsualWidth();
    void listStartsWideEnoughForItsNames_data();
    void listStartsWideEnoughForItsNames();
    void descriptionHoldsAsManyLinesInALargeFont();
    void storedPanesRestoreOnlyTheFirst();
    void cleanupTellsEveryNodeAndEmptiesTheQueue();
    void widgetsMadeOnFirstShow_data();
    void widgetsMadeOnFirstShow();
    void modelPassesTheTester();
    void shippedGroupsLoad_data();
    void shippedGroupsLoad();

    // Browser
    void selectingANodeShowsIt();
    void selectingADomainShowsTheSplash();
    void selectionChangesAreSignalled();
    void pressingTheSelectedNodeOnlyRefreshes();
    void clearingTheSelectionShowsTheSplash();
    void buttonTable_data();
    void buttonTable();
    void lastUpdatedLine();
    void description_data();
    void description();
    void descriptionLoadsNoResource();
    void doubleClick();
    void returnInTheListActsAsADoubleClick();
    void zoomAndRevealNeedAnImageFile();
    void saveCopiesTheFile();
    void scheduleSheet();
    void dataSourceLink();
    void keyboardReachesTheLinkAndButtons();
    void onlyTheDisplayPaneCollapses();

    // Image windows
    void imageWindowIsReusedAndRecreatedAfterClose();

    // Downloads and files
    void downloadsFromALocalServerAndShowsThePicture();
    void queuedBehindAnotherShowsDownloading();
    void aFailedDownloadStopsShowingDownloading();
    void longLinesDoNotWidenTheView();
    void emptyCacheDeletesTheGroupsFiles();
    void badImagesShowNoData_data();
    void badImagesShowNoData();
    void paneFitsWithoutEnlarging();

private:
    // Owns what a test works on, the loaded view among it. Pointers to views, nodes and widgets
    // taken from it must not be used after cleanup() has reset it.
    std::unique_ptr<GroupFixture> fixture;
};

// Pairs a root dictionary with the outline expected from it. Numbering starts at 0 and a gap ends
// it: with Domain0 and Domain2, Domain1 is missing, so the search stops there and Domain2 is left
// out. Nodes within a domain follow the same rule.
void TestGroupView::loadsDomainsAndNodesInOrder_data()
{
    QTest::addColumn<QVariantMap>("root");
    QTest::addColumn<QStringList>("expected");

    const QVariantMap a = GroupFixture::node(QStringLiteral("a"));
    const QVariantMap b = GroupFixture::node(QStringLiteral("b"));
    const QVariantMap c = GroupFixture::node(QStringLiteral("c"));
    QTest::newRow("two domains") << twoDomains() << QStringList{"Imagers: a b", "Plots: c"};
    QVariantMap withUnrelated = twoDomains();
    // The root may hold entries other than domains. This one must neither become a domain nor stop
    // the two real ones from loading.
    withUnrelated.insert(QStringLiteral("Version"), QStringLiteral("2"));
    QTest::newRow("an unrelated root entry") << withUnrelated << QStringList{"Imagers: a b", "Plots: c"};
    QTest::newRow("Domain0 and Domain2: the second is never probed")
        << QVariantMap{{"Domain0", QVariantMap{{"DomainName", "X"}, {"Node0", a}}},
                       {"Domain2", QVariantMap{{"DomainName", "Y"}, {"Node0", b}}}}
        << QStringList{"X: a"};
    QTest::newRow("Node0 and Node2: only Node0")
        << QVariantMap{{"Domain0", QVariantMap{{"DomainName", "X"}, {"Node0", a}, {"Node2", c}}}}
        << QStringList{"X: a"};
    // Node1 follows Node0 without a gap and would be read in a named domain, as in the first row.
    // Without a DomainName the loader takes Node0 and leaves the rest.
    QTest::newRow("no DomainName: a nameless domain, Node0 only")
        << QVariantMap{{"Domain0", QVariantMap{{"Node0", a}, {"Node1", b}}}} << QStringList{"(none): a"};
    QTest::newRow("a domain without nodes")
        << QVariantMap{{"Domain0", QVariantMap{{"DomainName", "Empty"}}}} << QStringList{"Empty:"};
}

// Checks the loaded objects first and then the item model against them, so a failure tells which
// side is wrong. Each row has at least one domain; that is needed because first() below may not be
// called on an empty list.
void TestGroupView::loadsDomainsAndNodesInOrder()
{
    QFETCH(QVariantMap, root);
    QFETCH(QStringList, expected);
    GroupView *view = fixture->load(root);
    QCOMPARE(outline(*view), expected);
    QCOMPARE(view->model()->rowCount(), expected.size());
    const QModelIndex first = view->model()->index(0, 0);
    QCOMPARE(view->model()->rowCount(first), view->domains().first()->childrenCount());
    // The view asks hasChildren() to decide whether a row can be opened, so it must agree with the
    // row count. The row with a domain that has no nodes covers the false case.
    QCOMPARE(view->model()->hasChildren(first), view->domains().first()->childrenCount() > 0);
    // The queue watches every node: each one's status change reaches it.
    QList<Node *> changed;
    connect(view->downloadQueue(), &DownloadQueue::nodeChanged, this, [&changed](Node *node) { changed.append(node); });
    for (Node *node : view->allNodes()) {
        // Sets the texts the node already has. The queue must report the change even so: the
        // signal means that a status was set, not that it differs.
        node->setStatusMessage(node->itemStatus(), node->longStatus());
        // Comparing the whole list checks two things: that the right node was reported, and that
        // it was reported once. The list is cleared before the next node for the same reason.
        QCOMPARE(changed, QList<Node *>{node});
        changed.clear();
        QCOMPARE(node->filePath(), fixture->dataFile(node->fileName()));
    }
}

// Three ways for a file to be of no use: it is not there, it breaks off in the middle of the
// dictionary, or it is well-formed XML with an array where the dictionary should be. They must
// lead to the same result.
void TestGroupView::unreadableFileLeavesTheGroupEmpty_data()
{
    QTest::addColumn<QByteArray>("contents");
    // A null byte array stands for "write no file". QByteArray("") would not do, since it is empty
    // but not null and the test would then create an empty file.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("malformed") << QByteArray("<?xml version=\"1.0\"?><plist><dict><key>Domain0</key>");
    QTest::newRow("an array at the root") << QByteArray("<?xml version=\"1.0\"?><plist><array/></plist>");
}

// A group that cannot be read still gives a usable view: two console lines, no domains, the splash
// picture, and the buttons off. The calls at the end check that an empty group can be refreshed
// and closed like any other.
void TestGroupView::unreadableFileLeavesTheGroupEmpty()
{
    QFETCH(QByteArray, contents);
    if (!contents.isNull())
        GroupFixture::writeFile(fixture->resources.path() + QStringLiteral("/DataBad.plist"), contents);
    // Put in place before the load, so that it catches what the loading prints.
    ConsoleCapture console;
    GroupView *view = fixture->loadFile(QStringLiteral("DataBad.plist"), 2, QStringLiteral("Aurora"));
    QCOMPARE(console.lines().size(), 2);
    QCOMPARE(console.lines().value(0), QStringLiteral("Failed to load rootDict!"));
    // The second line names the file, for the user to mend.
    QVERIFY2(console.lines().value(1).startsWith(QFileInfo(fixture->resources.path()).absoluteFilePath() +
                                                 QStringLiteral("/DataBad.plist: ")),
             qPrintable(console.lines().value(1)));
    QVERIFY(view->domains().isEmpty());
    QCOMPARE(view->model()->rowCount(), 0);
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("SplashAurora"));
    QVERIFY(part<ImagePane>(view, "imageView")->hasImage());
    QCOMPARE(part<QLabel>(view, "nodeTitleField")->text(), QStringLiteral("Please select an item from the list."));
    QCOMPARE(buttonStates(*view), QStringLiteral("0 0 0 0 0 0"));
    // With no nodes there is nothing to queue, so the queue must still be empty after the refresh
    // and after cleanup().
    view->downloadQueue()->refreshAllNodeData();
    view->cleanup();
    QVERIFY(view->downloadQueue()->isEmpty());
}

// Maps a group's number to the word its picture names end in. 0 and 1 share one family. An empty
// family marks the numbers outside 0 to 3, below as well as above, which have no pictures.
void TestGroupView::groupImagesByNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("family");
    QTest::newRow("Sun") << 0 << "Solar";
    QTest::newRow("Graphs") << 1 << "Solar";
    QTest::newRow("Aurora") << 2 << "Aurora";
    QTest::newRow("Earth") << 3 << "Earth";
    QTest::newRow("7") << 7 << "";
    QTest::newRow("-1") << -1 << "";
}

// The three picture names are a fixed word plus the family: number 2 gives "SplashAurora",
// "DataNotLoadedAurora" and "DownloadingDataAurora". With nothing selected, the pane shows the
// splash one.
void TestGroupView::groupImagesByNumber()
{
    QFETCH(int, number);
    QFETCH(QString, family);
    GroupView *view = fixture->load(twoDomains(), number);
    const GroupView::GroupImages &images = view->images();
    // An unknown number is no error: the view loads, its picture names are empty and the pane
    // stays blank. The checks after the return need a family.
    if (family.isEmpty()) {
        QVERIFY(images.splash.isEmpty() && images.noData.isEmpty() && images.downloading.isEmpty());
        QVERIFY(!part<ImagePane>(view, "imageView")->hasImage());
        return;
    }
    QCOMPARE(images.splash, QStringLiteral("Splash") + family);
    QCOMPARE(images.noData, QStringLiteral("DataNotLoaded") + family);
    QCOMPARE(images.downloading, QStringLiteral("DownloadingData") + family);
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), images.splash);
    QCOMPARE(part<ImagePane>(view, "imageView")->displaySize(), QSizeF(300, 200));
}

// Of the values tried, 2 alone means collapsed. A missing entry and 0 both count as expanded, so a
// domain that was never touched opens.
void TestGroupView::expandedStates_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("absent") << QVariant() << true;
    QTest::newRow("0") << QVariant(0) << true;
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("2") << QVariant(2) << false;
}

// The value is stored before the load, since the view reads it to restore the list. Plots has no
// stored value in any row and must come up expanded, which shows that the domains do not share
// their state.
void TestGroupView::expandedStates()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, expanded);
    // An invalid variant is the "absent" row: the key must not be written at all, because a stored
    // 0 is a case of its own.
    if (stored.isValid())
        fixture->services.settings().setInteger(QStringLiteral("Imagers Expanded"), stored.toInt());
    GroupView *view = fixture->load(twoDomains());
    QCOMPARE(part<QTreeView>(view, "domainsList")->isExpanded(view->model()->index(0, 0)), expanded);
    QVERIFY(part<QTreeView>(view, "domainsList")->isExpanded(view->model()->index(1, 0)));
    // Restoring writes nothing back.
    QCOMPARE(fixture->services.settings().hasStoredValue(QStringLiteral("Imagers Expanded")), stored.isValid());
    QVERIFY(!fixture->services.settings().hasStoredValue(QStringLiteral("Plots Expanded")));
}

// Collapsing stores 2 and expanding stores 1 under the domain's name, at the moment it happens.
// The second load uses the same settings, so Plots must come back closed and Imagers open.
void TestGroupView::userExpansionIsStored()
{
    GroupView *view = fixture->load(twoDomains());
    const QModelIndex plots = view->model()->index(1, 0);
    part<QTreeView>(view, "domainsList")->collapse(plots);
    QCOMPARE(fixture->services.settings().integerForKey(QStringLiteral("Plots Expanded")), 2);
    part<QTreeView>(view, "domainsList")->expand(plots);
    QCOMPARE(fixture->services.settings().integerForKey(QStringLiteral("Plots Expanded")), 1);
    // Collapsed once more before loading again. Left expanded, the domain would look the same as
    // one with nothing stored, and the reload would prove nothing.
    part<QTreeView>(view, "domainsList")->collapse(plots);
    fixture->load(twoDomains());
    QVERIFY(!part<QTreeView>(fixture->view, "domainsList")->isExpanded(fixture->view->model()->index(1, 0)));
    QVERIFY(part<QTreeView>(fixture->view, "domainsList")->isExpanded(fixture->view->model()->index(0, 0)));
}

// Follows the size and the panes through the settings twice: cleanup() stores them under keys that
// begin with the group's name, and the next view with that name takes them up. The second round
// does so with the display pane collapsed.
void TestGroupView::sizeAndPanesRoundTrip()
{
    GroupView *view = fixture->load(twoDomains(), 2, QStringLiteral("Aurora"));
    view->resize(700, 500);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QSplitter *split = part<QSplitter>(view, "splitView");
    // The splitter fits the requested sizes to the room it has, and its handle takes a part of
    // that. The expected rectangles below are therefore read from the panes themselves and not
    // worked out from 200.
    split->setSizes({200, split->width() - 200});
    view->cleanup();
    Settings &settings = fixture->services.settings();
    QCOMPARE(settings.stringForKey(QStringLiteral("AuroraViewSize")), QStringLiteral("{700, 500}"));
    QStringList rects = settings.stringListForKey(QStringLiteral("AuroraViewSplitViewRects"));
    QCOMPARE(rects,
             QStringList({stringFromRect(split->widget(0)->geometry()), stringFromRect(split->widget(1)->geometry())}));
    // Kept as a number because the splitter belongs to the first view, and the next load puts
    // another view in its place.
    const int listWidth = split->widget(0)->width();

    fixture->load(twoDomains(), 2, QStringLiteral("Aurora"));
    view = fixture->view.get();
    // The size is back before the view is shown, so the window does not open at one size and jump
    // to another.
    QCOMPARE(view->size(), QSize(700, 500));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCOMPARE(part<QSplitter>(view, "splitView")->sizes().value(0), listWidth);

    // A collapsed pane is stored as the zero rectangle, and collapses again.
    part<QSplitter>(view, "splitView")->setSizes({200, 0});
    view->cleanup();
    rects = settings.stringListForKey(QStringLiteral("AuroraViewSplitViewRects"));
    QCOMPARE(rects.value(1), QStringLiteral("{{0, 0}, {0, 0}}"));
    fixture->load(twoDomains(), 2, QStringLiteral("Aurora"));
    fixture->view->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture->view.get()));
    QCOMPARE(part<QSplitter>(fixture->view, "splitView")->sizes().value(1), 0);
}

// Nothing stored: the list opens at its usual width, whatever size the view
// had before it was first shown.
void TestGroupView::listStartsAtItsUsualWidth()
{
    // At a width of 900, a list of 280 leaves 620 for the display pane, less the splitter's handle
    // and any margins. The check for more than 500 leaves room for those and still fails if the
    // list takes a share of the extra width.
    GroupView *view = fixture->load(twoDomains());
    view->resize(900, 600);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCOMPARE(part<QSplitter>(view, "splitView")->sizes().value(0), 280);
    QVERIFY(part<QSplitter>(view, "splitView")->sizes().value(1) > 500);
}

// 0 points means that the font is left as it is, so the first row does not depend on the desktop's
// own size.
void TestGroupView::listStartsWideEnoughForItsNames_data()
{
    QTest::addColumn<qreal>("points");
    QTest::newRow("usual font") << 0.0;
    QTest::newRow("14 pt") << 14.0;
    QTest::newRow("18 pt") << 18.0;
}

// Nothing stored: the list opens wide enough to show every name whole, in a
// large desktop font too.
void TestGroupView::listStartsWideEnoughForItsNames()
{
    QFETCH(qreal, points);
    // Long names with spaces; the files' names have none, as addresses allow.
    const auto namedNode = [](const QString &name, const QString &file) {
        QVariantMap node = GroupFixture::node(name);
        node.insert(QStringLiteral("SourceFileName"), file);
        node.insert(QStringLiteral("DestFileName"), file);
        return node;
    };
    // Two levels are needed, because a node's row is indented further than its domain's and has
    // less room for its name at the same list width.
    const QVariantMap definitions{
        {QStringLiteral("Domain0"),
         QVariantMap{{QStringLiteral("DomainName"), QStringLiteral("Geomagnetic Activity")},
                     {QStringLiteral("Node0"), namedNode(QStringLiteral("HMI Colourised Magnetogram"), "hmi.png")},
                     {QStringLiteral("Node1"), namedNode(QStringLiteral("Energetic Particles"), "particles.png")}}},
    };
    GroupView *view = fixture->load(definitions);
    // The font is set before the view is first shown, because the opening width of the list is
    // worked out from it.
    if (points > 0) {
        QFont large = view->font();
        large.setPointSizeF(points);
        view->setFont(large);
    }
    // Wide enough that the list can grow well past 280 without being held back by the window.
    view->resize(1400, 700);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTreeView *list = part<QTreeView>(view, "domainsList");
    // A row inside a closed domain has no rectangle, so visualRect() would give an empty one for
    // the nodes and the comparison would fail for the wrong reason.
    list->expandAll();
    QVERIFY(part<QSplitter>(view, "splitView")->sizes().value(0) >= 280);
    // Qt's item delegate keeps this margin, plus one pixel, free on both sides of the text. With a
    // metric of 2, a name 150 pixels wide needs 150 + 2 * 3 = 156.
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QModelIndex domain = view->model()->index(0, 0);
    for (const QModelIndex &row : {domain, view->model()->index(0, 0, domain), view->model()->index(1, 0, domain)}) {
        const QString name = row.data().toString();
        const int needed = list->fontMetrics().horizontalAdvance(name) + 2 * textMargin;
        // The rectangle of a row in the tree column begins after the indentation, so its width is
        // what is really left for the name. The name is passed on as the message, to show which
        // row was too narrow.
        QVERIFY2(list->visualRect(row).width() >= needed, qPrintable(name));
    }
}

// The description field is sized in lines of its font: a large font does not
// leave it room for fewer lines than the usual one.
void TestGroupView::descriptionHoldsAsManyLinesInALargeFont()
{
    GroupView *usual = fixture->load(twoDomains());
    usual->show();
    QVERIFY(QTest::qWaitForWindowExposed(usual));
    const QTextBrowser *field = part<QTextBrowser>(usual, "nodeDescriptionTextField");
    // Taken as a number for the comparison further down, after field has been pointed at the
    // second view's widget.
    const int usualSpacing = field->fontMetrics().lineSpacing();
    // Integer division counts whole lines. With a spacing of 17, a greatest height of 136 is just
    // enough for 8 lines, and 135 gives 7 and fails.
    QVERIFY(field->maximumHeight() / usualSpacing >= 8);

    GroupView *large = fixture->load(twoDomains());
    QFont font = large->font();
    font.setPointSizeF(20);
    large->setFont(font);
    large->show();
    QVERIFY(QTest::qWaitForWindowExposed(large));
    field = part<QTextBrowser>(large, "nodeDescriptionTextField");
    // Makes sure that the larger font has reached the field. If it had not, the two checks below
    // would pass with the usual font and say nothing about a large one.
    QVERIFY(field->fontMetrics().lineSpacing() > usualSpacing);
    QVERIFY(field->maximumHeight() / field->fontMetrics().lineSpacing() >= 8);
    QVERIFY(field->minimumHeight() / field->fontMetrics().lineSpacing() >= 4);
}

// One rectangle is stored where the splitter has two panes. The list takes its width of 250 from
// it, and the display pane gets the rest of the 800, not a width of zero. The keys begin with
// "Sun" because that is the name a load without one uses.
void TestGroupView::storedPanesRestoreOnlyTheFirst()
{
    fixture->services.settings().setStringList(QStringLiteral("SunViewSplitViewRects"),
                                               {QStringLiteral("{{0, 0}, {250, 400}}")});
    GroupView *view = fixture->load(twoDomains());
    view->resize(800, 400);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QList<int> sizes = part<QSplitter>(view, "splitView")->sizes();
    QCOMPARE(sizes.value(0), 250);
    QVERIFY(sizes.value(1) > 0);

    // A view never shown keeps what was stored.
    fixture->services.settings().setString(QStringLiteral("GraphsViewSize"), QStringLiteral("{640, 480}"));
    // cleanup() would store the view's present size, but this view was never laid out on a screen.
    // Writing it would replace the user's 640 x 480 with a size nobody chose.
    fixture->load(twoDomains(), 1, QStringLiteral("Graphs"));
    fixture->view->cleanup();
    QCOMPARE(fixture->services.settings().stringForKey(QStringLiteral("GraphsViewSize")), QStringLiteral("{640, 480}"));
}

// "page" and "child" differ in the parent: a page of a stacked widget, or a direct child of the
// window. In "asked" the window is never opened, and the first request for a part has to make the
// widgets.
void TestGroupView::widgetsMadeOnFirstShow_data()
{
    QTest::addColumn<QString>("how"); // how the view is first shown
    QTest::newRow("a page of a window opened later") << "page";
    QTest::newRow("a child of a window opened later") << "child";
    QTest::newRow("a widget asked for") << "asked";
}

// A loaded, launched view never shown has its nodes, queue and settings but no
// widgets; made, they show what they would have shown all along.
void TestGroupView::widgetsMadeOnFirstShow()
{
    QFETCH(QString, how);
    // Stored before the view has a tree at all. The collapsed state must be kept until the tree is
    // made, which the checks of both domains at the end look for.
    fixture->services.settings().setInteger(QStringLiteral("Imagers Expanded"), 2);
    QWidget window;
    window.resize(900, 600);
    auto *layout = new QVBoxLayout(&window);
    GroupView *view = fixture->load(twoDomains());
    // The fixture owns the view: it leaves the window before the window goes.
    const auto unparent = qScopeGuard([view] { view->setParent(nullptr); });
    if (how == "page") {
        // As in the main window: the page is shown before its window opens.
        auto *pages = new QStackedWidget(&window);
        layout->addWidget(pages);
        pages->addWidget(view);
    } else {
        layout->addWidget(view);
    }
    QVERIFY(!view->widgetsMade());
    QVERIFY(!view->findChild<QTreeView *>());
    QCOMPARE(view->allNodes().size(), 3);
    // The queue works on nodes alone. Filling and cancelling it here must not bring the widgets
    // into being, as the check after it confirms; the cancelling also leaves the queue empty for
    // the rest of the test.
    view->downloadQueue()->refreshAllNodeData();
    QCOMPARE(view->downloadQueue()->queuedNodes().size(), 3);
    view->downloadQueue()->cancelAllDownloads();
    QVERIFY(!view->widgetsMade());

    // Checked straight after show(), without running the event loop, so widgets made by a delayed
    // call would fail here. The wait for the window comes after those checks on purpose.
    if (how != "asked") {
        // Made and on show with the window, not an event later.
        window.show();
        QVERIFY(view->widgetsMade());
        QVERIFY(view->findChild<QTreeView *>()->isVisible());
        QVERIFY(view->findChild<QTextBrowser *>()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // For "asked" this is the first request for a widget, and so the line that makes them. For the
    // other rows they already exist. From here on the rows must give the same results.
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), view->images().splash);
    QVERIFY(!part<QTreeView>(view, "domainsList")->isExpanded(view->model()->index(0, 0)));
    QVERIFY(part<QTreeView>(view, "domainsList")->isExpanded(view->model()->index(1, 0)));
    QCOMPARE(part<QTextBrowser>(view, "nodeDescriptionTextField")->toPlainText(),
             QStringLiteral("Default description"));
    QCOMPARE(part<QLabel>(view, "nodeTitleField")->text(), QStringLiteral("Please select an item from the list."));
    QVERIFY(!part<QPushButton>(view, "refreshImageButton")->isEnabled());
}

// Both downloads stall, so the queue is still holding two nodes when cleanup() is called. It must
// end the running one, drop the waiting one, and have the nodes store their update text under a
// key that ends in their file name.
void TestGroupView::cleanupTellsEveryNodeAndEmptiesTheQueue()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.route(QStringLiteral("/a.png"), ScriptedHttpServer::Script().stall());
    server.route(QStringLiteral("/b.png"), ScriptedHttpServer::Script().stall());
    const QString url = server.url(QStringLiteral("/")).toString();
    GroupView *view = fixture->load({{"Domain0", QVariantMap{{"DomainName", "D"},
                                                             {"Node0", GroupFixture::node("a", url)},
                                                             {"Node1", GroupFixture::node("b", url)}}}});
    view->downloadQueue()->refreshAllNodeData();
    // The count takes in the node being downloaded as well as the one waiting behind it.
    QCOMPARE(view->downloadQueue()->count(), 2);
    view->cleanup();
    QVERIFY(view->downloadQueue()->isEmpty());
    // Each node stored its last update text.
    for (const Node *node : view->allNodes())
        QVERIFY(fixture->services.settings().hasStoredValue(QStringLiteral("lastUpdateForNode") + node->fileName()));
}

// Lets Qt's own checker go over the model and then tests what it cannot know: column identifiers,
// cell texts, tooltips and the way from a node to its index.
void TestGroupView::modelPassesTheTester()
{
    GroupView *view = fixture->load(twoDomains());
    // The tester also listens to the model's signals, so it stays in scope to the end and watches
    // the status changes below. In this mode its findings count as test failures.
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    GroupOutlineModel *model = view->model();
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(0, Qt::Horizontal, GroupOutlineModel::IdentifierRole).toString(),
             QStringLiteral("itemName"));
    QCOMPARE(model->headerData(1, Qt::Horizontal, GroupOutlineModel::IdentifierRole).toString(),
             QStringLiteral("nodeStatus"));
    QCOMPARE(model->headerData(2, Qt::Horizontal, GroupOutlineModel::IdentifierRole).toString(),
             QStringLiteral("itemAge"));
    const QModelIndex imagers = model->index(0, 0);
    QCOMPARE(model->data(imagers).toString(), QStringLiteral("Imagers"));
    QCOMPARE(model->data(model->index(0, 1)).toString(), QString());
    const QModelIndex b = model->index(1, 0, imagers);
    QCOMPARE(model->data(b).toString(), QStringLiteral("b"));
    // "!" is the status of a node that has not been fetched. It sits in the second column, next to
    // the name; a domain leaves that cell empty.
    QCOMPARE(model->data(b.siblingAtColumn(1)).toString(), QStringLiteral("!"));
    QCOMPARE(model->parent(b), imagers);
    QCOMPARE(model->indexForNode(fixture->nodeNamed("c")), model->index(0, 0, model->index(1, 0)));

    // A status change redraws the node's row.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    fixture->nodeNamed("b")->setStatusMessage(QStringLiteral("42%"), QStringLiteral("Downloading"));
    QCOMPARE(changed.count(), 1);
    // The first argument of dataChanged is the top left cell. It is b's index in column 0, so the
    // redraw begins at the name and takes in the status cell to its right.
    QCOMPARE(changed.first().at(0).value<QModelIndex>(), b);
    QCOMPARE(model->data(b.siblingAtColumn(1)).toString(), QStringLiteral("42%"));

    // The status cell's tooltip says what the symbol stands for; a domain has none.
    QCOMPARE(model->data(b.siblingAtColumn(1), Qt::ToolTipRole).toString(), QStringLiteral("Downloading"));
    // The long status, when there is one, is the tooltip as it stands. The two calls after this
    // pass an empty one, and the tooltip is then chosen by the symbol: "!" gives "Not fetched
    // yet".
    fixture->nodeNamed("b")->setStatusMessage(QStringLiteral("Err"),
                                              QStringLiteral("Error, please see Activity Window for details"));
    QCOMPARE(model->data(b.siblingAtColumn(1), Qt::ToolTipRole).toString(),
             QStringLiteral("Error, please see Activity Window for details"));
    fixture->nodeNamed("b")->setStatusMessage(QStringLiteral("!"), QString());
    QCOMPARE(model->data(b.siblingAtColumn(1), Qt::ToolTipRole).toString(), QStringLiteral("Not fetched yet"));
    // U+221A is the square root sign, used as a tick. It is written by its code so that the source
    // does not depend on an encoding.
    fixture->nodeNamed("b")->setStatusMessage(QString(QChar(0x221A)), QString());
    QCOMPARE(model->data(b.siblingAtColumn(1), Qt::ToolTipRole).toString(), QStringLiteral("Fetched"));
    QCOMPARE(model->data(b, Qt::ToolTipRole).toString(), QStringLiteral("b"));
    QVERIFY(!model->data(imagers.siblingAtColumn(1), Qt::ToolTipRole).isValid());
}

// Name and number belong together: the name picks the definition file, such as DataSun.plist, and
// the number picks the family of pictures.
void TestGroupView::shippedGroupsLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("Sun") << "Sun" << 0;
    QTest::newRow("Graphs") << "Graphs" << 1;
    QTest::newRow("Aurora") << "Aurora" << 2;
    QTest::newRow("Earth") << "Earth" << 3;
}

// Loads the definition files from the source tree in place of made-up ones, so a slip in one of
// them fails here. It asks for a quiet console, named domains that are not empty, and usable
// addresses.
void TestGroupView::shippedGroupsLoad()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    // Replaces the fixture that init() made with one that takes its resources from the source
    // folder. The macro has to be a string literal, since QStringLiteral accepts nothing else.
    fixture = std::make_unique<GroupFixture>(QStringLiteral(CORVALET_SOURCE_RESOURCES));
    ConsoleCapture console;
    GroupView *view = fixture->loadFile(QStringLiteral("Data%1.plist").arg(name), number, name);
    QCOMPARE(console.lines(), QStringList());
    QVERIFY(!view->domains().isEmpty());
    QVERIFY(view->allNodes().size() >= 5);
    // The solar wind is plotted from the numbers now: the pictures of the ACE
    // spacecraft, a backup, are gone from the Graphs group.
    for (const Node *node : view->allNodes())
        QVERIFY2(!node->fileName().startsWith(QLatin1String("ACE_")), qPrintable(node->fileName()));
    for (const Domain *domain : view->domains()) {
        QVERIFY(!domain->domainName().isEmpty());
        QVERIFY(domain->childrenCount() > 0);
    }
    for (const Node *node : view->allNodes()) {
        QVERIFY2(!node->filePath().isEmpty(), qPrintable(node->itemName()));
        // A drawn node has no address, because there is nothing to fetch. The others need one that
        // parses; an empty address fails too, as an empty QUrl is not valid.
        QVERIFY2(node->isDrawn() ? node->sourceURL().isEmpty() : QUrl(node->sourceURL()).isValid(),
                 qPrintable(node->itemName()));
        // Type 0 is the one that can be zoomed and revealed. zoomAndRevealNeedAnImageFile() shows
        // that a node of type 1 gets neither.
        QCOMPARE(node->fileType(), 0);
    }
}

// Follows one selection through what it touches: the view's own state, the stored last node,
// title, source, picture and buttons. The file is written first, so that the pane finds it and has
// no need for a placeholder.
void TestGroupView::selectingANodeShowsIt()
{
    GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(64, 48)));
    GroupView *view = fixture->load(twoDomains());
    QVERIFY(!view->hasSelectedNode());
    Node *a = fixture->nodeNamed("a");
    fixture->select(a);
    QCOMPARE(view->selectedNode(), a);
    QVERIFY(view->hasSelectedNode());
    QCOMPARE(view->selectedDomain(), nullptr);
    QCOMPARE(fixture->services.settings().stringForKey(QStringLiteral("Sun LastNodeViewed")), QStringLiteral("a"));
    QCOMPARE(part<QLabel>(view, "nodeTitleField")->text(), QStringLiteral("a title"));
    // The title is shown as text, never read as markup ("Density <n>").
    QCOMPARE(part<QLabel>(view, "nodeTitleField")->textFormat(), Qt::PlainText);
    QCOMPARE(part<ClickableTextBlue>(view, "dataSourceField")->text(), QStringLiteral("https://example.org/a"));
    // imageName() names a placeholder such as the splash. An empty name together with the file's
    // own size, 64 x 48, means that the node's picture is on show.
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QString());
    QCOMPARE(part<ImagePane>(view, "imageView")->displaySize(), QSizeF(64, 48));
    QCOMPARE(buttonStates(*view), QStringLiteral("0 1 1 1 1 0"));
}

// Another node chosen in the list, or none, is said once, with the node.
void TestGroupView::selectionChangesAreSignalled()
{
    GroupView *view = fixture->load(twoDomains());
    // The signal's header names Node without its definition: the spy is told.
    qRegisterMetaType<Node *>();
    QSignalSpy changed(view, &GroupView::selectionChanged);
    Node *a = fixture->nodeNamed("a");
    // The count is read straight after the selection, so the signal has to come with it and not
    // later, when the picture is ready.
    fixture->selectWithoutWaiting(a);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].value<Node *>(), a);
    // Selecting the node that is already selected succeeds, but it is no change and sends no
    // signal: the count stays at 1.
    QVERIFY(view->selectItem(a));
    QCOMPARE(changed.size(), 1);
    fixture->select(view->domains().at(1));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed[1][0].value<Node *>(), nullptr);
    // From a section to another section: still no node, nothing to say.
    fixture->select(view->domains().at(0));
    QCOMPARE(changed.size(), 2);
}

// Choosing a domain after a node must clear what the node left behind: picture, title, source link
// and update line go back to the unselected state. The domain itself is remembered as selected,
// which turns on its two buttons.
void TestGroupView::selectingADomainShowsTheSplash()
{
    GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(64, 48)));
    GroupView *view = fixture->load(twoDomains(), 3, QStringLiteral("Earth"));
    fixture->select(fixture->nodeNamed("a"));
    Domain *plots = view->domains().at(1);
    fixture->select(plots);
    QCOMPARE(view->selectedDomain(), plots);
    QCOMPARE(view->selectedNode(), nullptr);
    QVERIFY(!view->hasSelectedNode());
    QCOMPARE(fixture->services.settings().stringForKey(QStringLiteral("Earth LastNodeViewed")), QString());
    // Reading a missing key would give an empty string as well. This check shows that an empty
    // value was really written, replacing the "a" stored by the selection before.
    QVERIFY(fixture->services.settings().hasStoredValue(QStringLiteral("Earth LastNodeViewed")));
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("SplashEarth"));
    QCOMPARE(descriptionText(*view), QStringLiteral("Default description"));
    QCOMPARE(part<QLabel>(view, "nodeTitleField")->text(), QStringLiteral("Please select an item from the list."));
    QCOMPARE(part<ClickableTextBlue>(view, "dataSourceField")->text(), QString());
    QCOMPARE(part<QLabel>(view, "lastUpdatedField")->text(), QString());
    // Schedule… sets the schedule of the section's items.
    QCOMPARE(buttonStates(*view), QStringLiteral("0 0 0 0 1 1"));
}

// Plants marks in three places: a false stored name, an emptied pane and a blank update line. A
// click on the row that is already selected must fill in the line again and leave the other two
// alone, so the picture is not loaded anew.
void TestGroupView::pressingTheSelectedNodeOnlyRefreshes()
{
    GroupView *view = fixture->load(twoDomains());
    view->resize(800, 500);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    Node *a = fixture->nodeNamed("a");
    fixture->select(a);
    fixture->services.settings().setString(QStringLiteral("Sun LastNodeViewed"), QStringLiteral("marker"));
    part<ImagePane>(view, "imageView")->clear();
    // Turning on automatic updates rewrites the line by itself, as lastUpdatedLine() shows. The
    // label is therefore cleared after this call; the other way round, the text would be there
    // before the click.
    a->setAutoUpdates(true);
    part<QLabel>(view, "lastUpdatedField")->clear();

    QTreeView *list = part<QTreeView>(view, "domainsList");
    // visualRect() is in the coordinates of the viewport, which is why the click goes to the
    // viewport and not to the list. The row has a usable place because the view has been shown.
    const QRect row = list->visualRect(view->model()->indexForNode(a));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(view->selectedNode(), a);
    // Compared by its beginning, since the time that follows depends on when the test runs.
    QVERIFY(part<QLabel>(view, "lastUpdatedField")
                ->text()
                .startsWith(QStringLiteral("Last Updated: Unknown, Next Update: ")));
    // Neither the picture nor the stored last node were touched.
    QVERIFY(!part<ImagePane>(view, "imageView")->hasImage());
    QCOMPARE(fixture->services.settings().stringForKey(QStringLiteral("Sun LastNodeViewed")), QStringLiteral("marker"));
}

// An empty selection looks like a selected domain in the pane and the description, but there is no
// domain to act on, so Schedule and the domain button are off as well. The stored name also
// differs: choosing a domain empties it, clearing the selection leaves "b".
void TestGroupView::clearingTheSelectionShowsTheSplash()
{
    GroupView *view = fixture->load(twoDomains());
    fixture->select(fixture->nodeNamed("b"));
    part<QTreeView>(view, "domainsList")->selectionModel()->clearSelection();
    QCOMPARE(view->selectedNode(), nullptr);
    QCOMPARE(view->selectedDomain(), nullptr);
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("SplashSolar"));
    QCOMPARE(buttonStates(*view), QStringLiteral("0 0 0 0 0 0"));
    QCOMPARE(descriptionText(*view), QStringLiteral("Default description"));
    // The stored last node stays as the selection left it.
    QCOMPARE(fixture->services.settings().stringForKey(QStringLiteral("Sun LastNodeViewed")), QStringLiteral("b"));
}

// Each row sets whether the file exists, its type, and the two preferences, and gives the
// placeholder and button states that must follow. An empty placeholder name means the picture
// itself.
void TestGroupView::buttonTable_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<int>("fileType");
    QTest::addColumn<bool>("missingData");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("buttons");
    QTest::newRow("no data, missing data off") << false << 0 << false << true << "DataNotLoadedSolar"
                                               << "0 1 0 0 1 0";
    QTest::newRow("no data, offline") << false << 0 << true << false << "DataNotLoadedSolar"
                                      << "0 1 0 0 1 0";
    // With both preferences on, showing a node without a file queues its download. That is why
    // Cancel is on here and off in the two rows above. Zoom and Reveal stay off until there is a
    // file.
    QTest::newRow("no data, fetched when shown") << false << 0 << true << true << "DownloadingDataSolar"
                                                 << "1 1 0 0 1 0";
    QTest::newRow("a file") << true << 0 << false << true << ""
                            << "0 1 1 1 1 0";
    // The buttons go by the presence of the file and not by its type, so this row has the same
    // states as the one above.
    QTest::newRow("a file of another type") << true << 1 << false << true << ""
                                            << "0 1 1 1 1 0";
}

void TestGroupView::buttonTable()
{
    QFETCH(bool, hasFile);
    QFETCH(int, fileType);
    QFETCH(bool, missingData);
    QFETCH(bool, online);
    QFETCH(QString, image);
    QFETCH(QString, buttons);
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    // The reply never completes, so the "downloading" row keeps its state for as long as the test
    // looks at it.
    server.route(QStringLiteral("/a.png"), ScriptedHttpServer::Script().stall());
    fixture->preferences.missingData = missingData;
    fixture->preferences.online = online;
    if (hasFile)
        GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(20, 10)));
    GroupView *view = fixture->load(
        {{"Domain0",
          QVariantMap{{"DomainName", "D"}, {"Node0", GroupFixture::node("a", server.url("/").toString(), fileType)}}}});
    fixture->select(fixture->nodeNamed("a"));
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), image);
    QCOMPARE(buttonStates(*view), buttons);
    // Showing it again queues nothing more.
    fixture->select(view->domains().first());
    fixture->select(fixture->nodeNamed("a"));
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), image);
    // The first visit put the node in the queue. Coming back must find it there and not add it
    // again, so the count is 1 and not 2; in the rows without a download it is 0.
    QCOMPARE(view->downloadQueue()->count(), image == QLatin1String("DownloadingDataSolar") ? 1 : 0);
}

// The line gains its second part as soon as automatic updates are turned on, without the node
// being selected again. The expected time is asked of the node, since it is not a fixed value.
void TestGroupView::lastUpdatedLine()
{
    GroupView *view = fixture->load(twoDomains());
    Node *a = fixture->nodeNamed("a");
    fixture->select(a);
    QCOMPARE(part<QLabel>(view, "lastUpdatedField")->text(), QStringLiteral("Last Updated: Unknown"));
    a->setAutoUpdates(true);
    QCOMPARE(part<QLabel>(view, "lastUpdatedField")->text(),
             QStringLiteral("Last Updated: Unknown, Next Update: %1").arg(a->nextUpdate()));
}

// Pairs the stored text with the one on show. Text goes through a reduction to ASCII before the
// browser reads it as HTML, and the last three rows show what that does.
void TestGroupView::description_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shown");
    QTest::newRow("absent") << QString() << "Default description";
    // A single character is too short to count as a description, so the default is shown as if
    // there were none.
    QTest::newRow("one character") << "x"
                                   << "Default description";
    QTest::newRow("HTML") << "<p>Hot <b>corona</b></p>"
                          << "Hot corona";
    // An accented letter splits into a base letter and a mark, and the mark is dropped: the A with
    // a ring becomes a plain A.
    QTest::newRow("accents lose their marks") << QString::fromUtf8("<p>Ångström café</p>") << "Angstrom cafe";
    // The raised 6 has a plain digit as its equivalent and becomes 6. The arrow and the tick have
    // none, and each turns into one question mark.
    QTest::newRow("other characters become ?") << QString::fromUtf8("<p>10⁶ K → hot ✓</p>") << "106 K ? hot ?";
    // The entity is plain ASCII in the source, so the reduction leaves it alone. The browser turns
    // it into the accented letter afterwards, which is how a description can show one.
    QTest::newRow("entities stay entities") << "<p>caf&eacute;</p>" << QString::fromUtf8("café");
}

// The default text is checked before the selection too, so the first two rows show that it stays,
// and the others that it is replaced.
void TestGroupView::description()
{
    QFETCH(QString, description);
    QFETCH(QString, shown);
    GroupView *view = fixture->load(
        {{"Domain0", QVariantMap{{"DomainName", "D"},
                                 {"Node0", GroupFixture::node("a", "http://127.0.0.1:9/", 0, description)}}}});
    QCOMPARE(descriptionText(*view), QStringLiteral("Default description"));
    fixture->select(fixture->nodeNamed("a"));
    QCOMPARE(descriptionText(*view), shown);
}

// The description refers to two pictures that do exist, one on disk and one on the local server.
// Since both could be had, an empty result means that the browser did not load them, and not that
// it failed to.
void TestGroupView::descriptionLoadsNoResource()
{
    const QString picture = fixture->home.path() + QStringLiteral("/local.png");
    GroupFixture::writeFile(picture, pngBytes(QSize(8, 8)));
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.route(QStringLiteral("/remote.png"), ScriptedHttpServer::Script::ok(pngBytes(QSize(8, 8)), "image/png"));
    const QString html = QStringLiteral("<p>x<img src=\"%1\"><img src=\"%2\"></p>")
                             .arg(QUrl::fromLocalFile(picture).toString(), server.url("/remote.png").toString());
    GroupView *view =
        fixture->load({{"Domain0", QVariantMap{{"DomainName", "D"},
                                               {"Node0", GroupFixture::node("a", "http://127.0.0.1:9/", 0, html)}}}});
    view->resize(600, 600);
    // The view is shown so that the text is really laid out, which is when a text browser would
    // ask for its pictures.
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    fixture->select(fixture->nodeNamed("a"));
    QTextDocument *document = part<QTextBrowser>(view, "nodeDescriptionTextField")->document();
    // An invalid variant is the document's answer for a resource it does not have. The count on
    // the server then shows that the remote picture was not even asked for.
    QCOMPARE(document->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(picture)), QVariant());
    QCOMPARE(document->resource(QTextDocument::ImageResource, server.url("/remote.png")), QVariant());
    QCOMPARE(server.requestCount(QStringLiteral("/remote.png")), 0);
}

// The double click acts on the current selection. With none, or with a node that has no file,
// nothing opens; on a domain it switches between open and closed; on a node with a file it opens
// an image window.
void TestGroupView::doubleClick()
{
    GroupView *view = fixture->load(twoDomains());
    view->domainListDoubleClicked();
    fixture->select(fixture->nodeNamed("a"));
    view->domainListDoubleClicked();
    QVERIFY(view->imageWindows().isEmpty());

    Domain *imagers = view->domains().first();
    fixture->select(imagers);
    const QModelIndex index = view->model()->indexForDomain(imagers);
    QVERIFY(part<QTreeView>(view, "domainsList")->isExpanded(index));
    view->domainListDoubleClicked();
    QVERIFY(!part<QTreeView>(view, "domainsList")->isExpanded(index));
    view->domainListDoubleClicked();
    QVERIFY(part<QTreeView>(view, "domainsList")->isExpanded(index));

    // Written after the view was loaded: the file is looked for when it is needed, so a node can
    // gain one later.
    GroupFixture::writeFile(fixture->dataFile("b.png"), pngBytes(QSize(40, 30)));
    fixture->select(fixture->nodeNamed("b"));
    view->domainListDoubleClicked();
    QCOMPARE(view->imageWindows().size(), 1);
}

// Return in the list does what the double click does.
void TestGroupView::returnInTheListActsAsADoubleClick()
{
    GroupFixture::writeFile(fixture->dataFile("b.png"), pngBytes(QSize(40, 30)));
    GroupView *view = fixture->load(twoDomains());
    view->show();
    // Waits for an active window and not just a visible one, because keyboard focus takes effect
    // in the active window.
    QVERIFY(QTest::qWaitForWindowActive(view));
    part<QTreeView>(view, "domainsList")->setFocus();

    Domain *imagers = view->domains().first();
    fixture->select(imagers);
    const QModelIndex index = view->model()->indexForDomain(imagers);
    QVERIFY(part<QTreeView>(view, "domainsList")->isExpanded(index));
    QTest::keyClick(part<QTreeView>(view, "domainsList"), Qt::Key_Return);
    QVERIFY(!part<QTreeView>(view, "domainsList")->isExpanded(index));
    // Key_Enter is the one on the number pad, a different code from Key_Return. Both have to work.
    QTest::keyClick(part<QTreeView>(view, "domainsList"), Qt::Key_Enter);
    QVERIFY(part<QTreeView>(view, "domainsList")->isExpanded(index));

    fixture->select(fixture->nodeNamed("b"));
    QTest::keyClick(part<QTreeView>(view, "domainsList"), Qt::Key_Return);
    QCOMPARE(view->imageWindows().size(), 1);
}

// Covers three cases: nothing selected, a file of type 1, and a file of type 0. The first two must
// neither open a window nor reveal anything, though the button for the second is enabled; the last
// does both.
void TestGroupView::zoomAndRevealNeedAnImageFile()
{
    QStringList revealed;
    // Takes the place of the desktop's file browser and notes the path, so the test can see what
    // would have been revealed without opening anything.
    FileBrowser::setRevealHandler([&revealed](const QString &path) {
        revealed.append(path);
        return true;
    });
    GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(40, 30)));
    GroupFixture::writeFile(fixture->dataFile("b.png"), pngBytes(QSize(40, 30)));
    GroupView *view =
        fixture->load({{"Domain0", QVariantMap{{"DomainName", "D"},
                                               {"Node0", GroupFixture::node("a")},
                                               {"Node1", GroupFixture::node("b", "http://127.0.0.1:9/", 1)}}}});
    view->zoomSelectedNodeData();
    view->revealSelectedNodeData();
    QVERIFY(view->imageWindows().isEmpty());
    QVERIFY(revealed.isEmpty());

    fixture->select(fixture->nodeNamed("b"));
    QVERIFY(part<QPushButton>(view, "zoomImageButton")->isEnabled());
    view->zoomSelectedNodeData();
    part<QPushButton>(view, "revealImageButton")->click();
    QVERIFY(view->imageWindows().isEmpty());
    QVERIFY(revealed.isEmpty());

    fixture->select(fixture->nodeNamed("a"));
    part<QPushButton>(view, "revealImageButton")->click();
    QCOMPARE(revealed, QStringList{fixture->dataFile("a.png")});
    part<QPushButton>(view, "zoomImageButton")->click();
    QCOMPARE(view->imageWindows().size(), 1);
    // The handler is held outside the test and refers to the local list, so it is taken out before
    // that list goes.
    FileBrowser::setRevealHandler({});
}

// Goes through saving in order: no selection, dialog cancelled, dialog confirmed, an existing
// target, and a source that has vanished. The written files are compared with the picture byte for
// byte, so they must be copies and not encoded again.
void TestGroupView::saveCopiesTheFile()
{
    const QByteArray picture = pngBytes(QSize(30, 20));
    GroupFixture::writeFile(fixture->dataFile("a.png"), picture);
    GroupView *view = fixture->load(twoDomains());
    // With no node selected there is nothing to save, so no dialog may appear.
    view->saveNodeImage();
    QCOMPARE(view->findChild<QFileDialog *>(), nullptr);

    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    fixture->select(fixture->nodeNamed("a"));
    view->saveNodeImage();
    QFileDialog *panel = view->findChild<QFileDialog *>();
    QVERIFY(panel);
    // A window-modal dialog lets saveNodeImage() return while it is open; that is what allows the
    // test to go on and work the dialog itself.
    QCOMPARE(panel->windowModality(), Qt::WindowModal);
    QCOMPARE(panel->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(QDir(panel->directory()).absolutePath(), QDir(fixture->home.path()).absolutePath());
    QCOMPARE(QFileInfo(panel->selectedFiles().value(0)).fileName(), QStringLiteral("a.png"));
    // The dialog has to ask before replacing a file, because saveNodeImageAs() does not: further
    // down it overwrites old.png straight away.
    QVERIFY(!panel->testOption(QFileDialog::DontConfirmOverwrite));

    // Cancelled: nothing is written, and the dialog goes.
    QPointer<QFileDialog> cancelled(panel);
    panel->reject();
    // The dialog is deleted later, through the event loop, so the test has to wait for it. The
    // guarded pointer turns null when it is gone.
    QTRY_VERIFY(cancelled.isNull());
    QCOMPARE(view->findChild<QFileDialog *>(), nullptr);
    QVERIFY(!QFile::exists(fixture->home.path() + QStringLiteral("/a.png")));

    // Confirmed with a new name.
    view->saveNodeImage();
    panel = view->findChild<QFileDialog *>();
    const QString target = fixture->home.path() + QStringLiteral("/copy.png");
    panel->selectFile(target);
    QPointer<QFileDialog> confirmed(panel);
    // accept() is protected in QFileDialog but public in QDialog. The call goes through the base
    // class and, being virtual, still runs the file dialog's own version.
    static_cast<QDialog *>(panel)->accept();
    QTRY_VERIFY(confirmed.isNull());
    QCOMPARE(view->findChild<QFileDialog *>(), nullptr);
    QFile copy(target);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), picture);
    copy.close();

    // Replacing a file the dialog asked about.
    const QString existing = fixture->home.path() + QStringLiteral("/old.png");
    GroupFixture::writeFile(existing, "older contents");
    view->saveNodeImageAs(existing);
    QFile replaced(existing);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    QCOMPARE(replaced.readAll(), picture);

    // The file gone by the time the dialog ends: nothing is written.
    QFile::remove(fixture->dataFile("a.png"));
    // The node is still selected, but its file was removed just before. The save must end without
    // leaving an empty or partial target.
    view->saveNodeImageAs(fixture->home.path() + QStringLiteral("/late.png"));
    QVERIFY(!QFile::exists(fixture->home.path() + QStringLiteral("/late.png")));
}

// Without a selection no sheet is made. For a node, the sheet works on that node directly: ticking
// automatic updates changes it and the view's update line at once, before the sheet is closed.
void TestGroupView::scheduleSheet()
{
    GroupView *view = fixture->load(twoDomains());
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    view->openScheduleWindowForNode();
    QCOMPARE(view->findChild<NodeScheduler *>(), nullptr);
    Node *b = fixture->nodeNamed("b");
    fixture->select(b);
    part<QPushButton>(view, "scheduleNodeButton")->click();
    NodeScheduler *sheet = view->findChild<NodeScheduler *>();
    QVERIFY(sheet);
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->myNode(), b);
    QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    sheet->autoUpdatesButton()->click();
    QVERIFY(b->autoUpdates());
    QVERIFY(part<QLabel>(view, "lastUpdatedField")->text().contains(QStringLiteral("Next Update")));
    sheet->closeButton()->click();
    QVERIFY(!sheet->isVisible());
}

void TestGroupView::dataSourceLink()
{
    GroupView *view = fixture->load(twoDomains());
    QSignalSpy clicked(view, &GroupView::dataSourceLinkClicked);
    fixture->select(fixture->nodeNamed("c"));
    // Sends the label's own signal in place of a mouse click. The view must pass it on with the
    // address of the selected node, which the label's signal does not carry.
    Q_EMIT part<ClickableTextBlue>(view, "dataSourceField")->clicked();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toString(), QStringLiteral("https://example.org/c"));
}

// From the list, Tab goes through what can act on the selection, in the
// order it is laid out; the link is followed from the keyboard.
void TestGroupView::keyboardReachesTheLinkAndButtons()
{
    GroupView *view = fixture->load(twoDomains());
    view->show();
    QVERIFY(QTest::qWaitForWindowActive(view));
    QSignalSpy clicked(view, &GroupView::dataSourceLinkClicked);

    // Starts at the list, presses Tab on whatever has the focus and notes where it lands. It stops
    // on reaching the list again or a widget already noted; the limit of 8 ends it if neither
    // happens.
    auto tabOrder = [view] {
        part<QTreeView>(view, "domainsList")->setFocus();
        QList<QWidget *> order;
        for (int step = 0; step < 8; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            if (focus == part<QTreeView>(view, "domainsList") || order.contains(focus))
                break;
            order.append(focus);
        }
        return order;
    };
    // Nothing selected: the empty link is passed over.
    QCOMPARE(tabOrder(), QList<QWidget *>{part<QTextBrowser>(view, "nodeDescriptionTextField")});

    // c has no file and no download, so Refresh and Schedule are the buttons that are on. The
    // disabled ones are passed over by Tab and do not appear in the expected order.
    fixture->select(fixture->nodeNamed("c"));
    const QList<QWidget *> expected = {
        part<ClickableTextBlue>(view, "dataSourceField"), part<QPushButton>(view, "refreshImageButton"),
        part<QPushButton>(view, "scheduleNodeButton"), part<QTextBrowser>(view, "nodeDescriptionTextField")};
    QCOMPARE(tabOrder(), expected);

    part<ClickableTextBlue>(view, "dataSourceField")->setFocus(Qt::TabFocusReason);
    // The underline shows that the link has the keyboard focus. It must go once the focus moves to
    // the list, as checked at the end.
    QVERIFY(part<ClickableTextBlue>(view, "dataSourceField")->font().underline());
    QTest::keyClick(part<ClickableTextBlue>(view, "dataSourceField"), Qt::Key_Return);
    QTest::keyClick(part<ClickableTextBlue>(view, "dataSourceField"), Qt::Key_Space);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.first().first().toString(), QStringLiteral("https://example.org/c"));
    part<QTreeView>(view, "domainsList")->setFocus();
    QVERIFY(!part<ClickableTextBlue>(view, "dataSourceField")->font().underline());
}

// The rule is stated twice, in the splitter's own settings and in the static function, and the two
// must agree: pane 0, the list, stays open, and pane 1 may be closed.
void TestGroupView::onlyTheDisplayPaneCollapses()
{
    GroupView *view = fixture->load(twoDomains());
    QCOMPARE(part<QSplitter>(view, "splitView")->count(), 2);
    QVERIFY(!part<QSplitter>(view, "splitView")->isCollapsible(0));
    QVERIFY(part<QSplitter>(view, "splitView")->isCollapsible(1));
    QVERIFY(GroupView::splitViewCanCollapseSubview(1));
    QVERIFY(!GroupView::splitViewCanCollapseSubview(0));
}

// Follows an image window through its life: none for a node without a file, one for a node that
// has one, the same one when asked again, and a new one after it was closed.
void TestGroupView::imageWindowIsReusedAndRecreatedAfterClose()
{
    GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(1000, 500)));
    GroupView *view = fixture->load(twoDomains());
    view->openImageWindowForNode(fixture->nodeNamed("b"));
    QVERIFY(view->imageWindows().isEmpty());

    Node *a = fixture->nodeNamed("a");
    fixture->select(a);
    view->zoomSelectedNodeData();
    QCOMPARE(view->imageWindows().size(), 1);
    ImageController *first = view->imageWindows().first();
    QCOMPARE(first->node(), a);
    QCOMPARE(first->name(), QStringLiteral("a"));
    QCOMPARE(first->URL(), QStringLiteral("https://example.org/a"));
    QCOMPARE(first->path(), fixture->dataFile("a.png"));
    QCOMPARE(view->imageWindowForNode(a), first);
    QVERIFY(first->window()->isVisible());
    view->zoomSelectedNodeData();
    QCOMPARE(view->imageWindows(), QList<ImageController *>{first});

    // Closing drops the controller once the close has finished.
    QPointer<ImageController> closed(first);
    first->window()->close();
    // The list of windows is emptied during the close, but the controller itself lives until the
    // event loop runs, hence the wait two lines below. Deleting it at once would pull it away from
    // under its own closing window.
    QVERIFY(view->imageWindows().isEmpty());
    QCOMPARE(view->imageWindowForNode(a), nullptr);
    QTRY_VERIFY(closed.isNull());
    view->zoomSelectedNodeData();
    QCOMPARE(view->imageWindows().size(), 1);

    QPointer<ImageController> last(view->imageWindows().first());
    view->cleanup();
    QVERIFY(view->imageWindows().isEmpty());
    // Unlike the user's close above, cleanup() deletes the controllers before it returns, so this
    // is checked without waiting.
    QVERIFY(last.isNull());
}

// The full path of a download: selecting the node queues it, the reply is stored as its file, and
// the picture replaces the placeholder without a new selection.
void TestGroupView::downloadsFromALocalServerAndShowsThePicture()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.route(QStringLiteral("/a.png"), ScriptedHttpServer::Script::ok(pngBytes(QSize(1600, 1200)), "image/png"));
    fixture->preferences.missingData = true;
    GroupView *view =
        fixture->load({{"Domain0", QVariantMap{{"DomainName", "D"},
                                               {"Node0", GroupFixture::node("a", server.url("/").toString())}}}});
    Node *a = fixture->nodeNamed("a");
    fixture->select(a);
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DownloadingDataSolar"));
    QVERIFY(part<QPushButton>(view, "cancelDownloadButton")->isEnabled());
    // Waits for both, the file on disk and the node's leaving the queue. The picture is waited for
    // separately, because it is loaded after the download has ended.
    QTRY_VERIFY(a->fileDownloaded() && !view->downloadQueue()->nodeIsInDownloadQueue(a));
    fixture->waitForPicture();
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QString());
    // A picture wider than 800 is brought down to that width: 1600 x 1200 is halved to 800 x 600.
    // Smaller ones keep their size, like the 64 x 48 one in selectingANodeShowsIt().
    QCOMPARE(part<ImagePane>(view, "imageView")->displaySize(), QSizeF(800, 600));
    QCOMPARE(buttonStates(*view), QStringLiteral("0 1 1 1 1 0"));
    QCOMPARE(fixture->log.messages, QStringList{QStringLiteral("Download of \"a\" Successful")});
    QCOMPARE(view->model()->data(view->model()->indexForNode(a, 1)).toString(), a->itemStatus());
    QCOMPARE(server.requestCount(QStringLiteral("/a.png")), 1);
}

// The download of a stalls and so holds the head of the queue, which leaves b waiting behind it. A
// waiting node must look the same as one that is being fetched, with the downloading picture and
// Cancel enabled.
void TestGroupView::queuedBehindAnotherShowsDownloading()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.route(QStringLiteral("/a.png"), ScriptedHttpServer::Script().stall());
    server.route(QStringLiteral("/b.png"), ScriptedHttpServer::Script::ok(pngBytes(QSize(50, 40)), "image/png"));
    const QString url = server.url(QStringLiteral("/")).toString();
    GroupView *view = fixture->load({{"Domain0", QVariantMap{{"DomainName", "D"},
                                                             {"Node0", GroupFixture::node("a", url)},
                                                             {"Node1", GroupFixture::node("b", url)}}}});
    Node *a = fixture->nodeNamed("a");
    Node *b = fixture->nodeNamed("b");
    fixture->select(a);
    // The preference for missing data has not been turned on yet, so selecting a queued nothing
    // and the button has to start the download. For the same reason b shows "not loaded" a few
    // lines below.
    part<QPushButton>(view, "refreshImageButton")->click();
    QVERIFY(a->isDownloading());
    fixture->select(b);
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DataNotLoadedSolar"));
    QVERIFY(!part<QPushButton>(view, "cancelDownloadButton")->isEnabled());
    fixture->preferences.missingData = true;
    // The preference is looked at when a node is shown. With b already selected, the test has to
    // go to a and back for b to be queued.
    fixture->select(a);
    fixture->select(b);
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DownloadingDataSolar"));
    QVERIFY(part<QPushButton>(view, "cancelDownloadButton")->isEnabled());
    // "-" is the status of a node that is queued but has not started.
    QCOMPARE(b->itemStatus(), QStringLiteral("-"));
    QCOMPARE(view->downloadQueue()->queuedNodes(), QList<Node *>({a, b}));

    // Cancelling the head starts b, which loads and is shown.
    fixture->select(a);
    part<QPushButton>(view, "cancelDownloadButton")->click();
    // a has left the queue at once, so there is nothing of it left to cancel.
    QVERIFY(!part<QPushButton>(view, "cancelDownloadButton")->isEnabled());
    fixture->select(b);
    QTRY_VERIFY(b->fileDownloaded() && !view->downloadQueue()->nodeIsInDownloadQueue(b));
    fixture->waitForPicture();
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QString());
    QVERIFY(!part<QPushButton>(view, "cancelDownloadButton")->isEnabled());
}

// However a download ends without a file, the pane must go back from "downloading" to "not
// loaded". The first node gets a 404 from the server, and the second is stalled and then cancelled
// by hand.
void TestGroupView::aFailedDownloadStopsShowingDownloading()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.route(QStringLiteral("/a.png"), ScriptedHttpServer::Script::status(404, "Not Found"));
    server.route(QStringLiteral("/b.png"), ScriptedHttpServer::Script().stall());
    const QString url = server.url(QStringLiteral("/")).toString();
    fixture->preferences.missingData = true;
    GroupView *view = fixture->load({{"Domain0", QVariantMap{{"DomainName", "D"},
                                                             {"Node0", GroupFixture::node("a", url)},
                                                             {"Node1", GroupFixture::node("b", url)}}}});
    Node *a = fixture->nodeNamed("a");
    fixture->select(a);
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DownloadingDataSolar"));
    QTRY_VERIFY(!view->downloadQueue()->nodeIsInDownloadQueue(a));
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DataNotLoadedSolar"));
    QCOMPARE(fixture->log.errors.size(), 1);
    // Cancel is off, so the failed node was not queued again, even though missing data is fetched
    // when shown. Refresh is on for another try.
    QCOMPARE(buttonStates(*view), QStringLiteral("0 1 0 0 1 0"));

    // So does a cancelled one.
    fixture->select(fixture->nodeNamed("b"));
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DownloadingDataSolar"));
    part<QPushButton>(view, "cancelDownloadButton")->click();
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DataNotLoadedSolar"));
}

// Choosing an item with a long address and schedule line leaves the view's
// least width as it was: a window made narrow does not grow by itself.
void TestGroupView::longLinesDoNotWidenTheView()
{
    // The nested maps are copies, so the changed node is put back into its domain, and the domain
    // into the root. The source address gets 200 extra characters, far more than the view's width
    // can hold.
    QVariantMap root = twoDomains();
    QVariantMap imagers = root.value(QStringLiteral("Domain0")).toMap();
    QVariantMap a = GroupFixture::node(QStringLiteral("a"));
    a[QStringLiteral("DataSource")] = QStringLiteral("https://www.example.org/") + QString(200, QLatin1Char('x'));
    imagers[QStringLiteral("Node0")] = a;
    root[QStringLiteral("Domain0")] = imagers;
    GroupView *view = fixture->load(root);
    view->show();
    // Measured before anything is selected, while the address and the update line are still empty.
    const int before = view->minimumSizeHint().width();
    Node *node = fixture->nodeNamed(QStringLiteral("a"));
    node->setAutoUpdates(true);
    fixture->select(node);
    QVERIFY(part<QLabel>(view, "lastUpdatedField")->text().contains(QStringLiteral("Next Update")));
    // The labels ask for their new sizes through the event loop.
    QCoreApplication::processEvents();
    QCOMPARE(view->minimumSizeHint().width(), before);
}

// Emptying the cache must cancel the download that is running, delete the files of the group's
// nodes in both domains, and leave other.png alone, which lies in the same folder but belongs to
// no node.
void TestGroupView::emptyCacheDeletesTheGroupsFiles()
{
    ScriptedHttpServer server;
    QVERIFY(server.listen());
    server.route(QStringLiteral("/c.png"), ScriptedHttpServer::Script().stall());
    const QString url = server.url(QStringLiteral("/")).toString();
    QVariantMap root = twoDomains();
    QVariantMap plots = root.value("Plots").toMap();
    root["Domain1"] = QVariantMap{{"DomainName", "Plots"}, {"Node0", GroupFixture::node("c", url)}};
    GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(4, 4)));
    GroupFixture::writeFile(fixture->dataFile("b.png"), pngBytes(QSize(4, 4)));
    GroupFixture::writeFile(fixture->dataFile("c.png"), pngBytes(QSize(4, 4)));
    GroupFixture::writeFile(fixture->dataFile("other.png"), pngBytes(QSize(4, 4)));
    GroupView *view = fixture->load(root);
    fixture->select(fixture->nodeNamed("a"));
    QVERIFY(part<QPushButton>(view, "zoomImageButton")->isEnabled());
    // Queued by hand although c.png exists: a file on disk does not keep a node out of the queue.
    // The download stalls, so it is still running when the cache is emptied.
    view->downloadQueue()->addNodeToDownloadQueue(fixture->nodeNamed("c"));
    QVERIFY(fixture->nodeNamed("c")->isDownloading());
    view->emptyGroupCache();
    // What needs the file is no longer offered.
    QVERIFY(!part<QPushButton>(view, "zoomImageButton")->isEnabled());
    QVERIFY(!part<QPushButton>(view, "revealImageButton")->isEnabled());
    QVERIFY(part<QPushButton>(view, "refreshImageButton")->isEnabled());
    QVERIFY(view->downloadQueue()->isEmpty());
    QVERIFY(!fixture->nodeNamed("c")->isDownloading());
    for (const char *name : {"a.png", "b.png", "c.png"})
        QVERIFY2(!QFile::exists(fixture->dataFile(name)), name);
    QVERIFY(QFile::exists(fixture->dataFile("other.png")));
}

// Files that exist but cannot be shown: the wrong kind of content, nothing at all, data that
// breaks off, and dimensions that are too large. The last two rows have a correct structure, so
// they must be refused for their size.
void TestGroupView::badImagesShowNoData_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("an HTML page") << QByteArray("<!DOCTYPE html><html><body>404 Not Found</body></html>");
    QTest::newRow("empty") << QByteArray("");
    QByteArray png = pngBytes(QSize(10, 10));
    // The signature takes 8 bytes and the header chunk 25, so 40 bytes keep a valid header for 10
    // x 10 and lose the pixel data. The size can be read, and the failure comes later, in
    // decoding.
    QTest::newRow("a PNG cut short") << png.left(40);
    const QByteArray jpeg = jpegBytes(QSize(400, 300));
    QTest::newRow("a JPEG cut short") << jpeg.left(jpeg.size() / 2);
    // An IHDR that claims 100000 x 100000 pixels, past any allocation limit.
    QByteArray huge = png;
    // 100000 is 0x000186A0, written as the bytes 0, 1, 0x86, 0xA0 with the highest first, as PNG
    // requires; once for the width and once for the height.
    const char dimensions[8] = {0, 1, char(0x86), char(0xA0), 0, 1, char(0x86), char(0xA0)};
    huge.replace(16, 8, QByteArray(dimensions, 8));
    // The chunk's type begins at byte 12 and its data at 16. The checksum covers 4 + 13 = 17 bytes
    // and is stored right after them, at 29. Without a new one, the decoder could reject the file
    // for its checksum and the size would not be tested.
    const quint32 crc = crc32(huge.mid(12, 17));
    const char crcBytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
    huge.replace(29, 4, QByteArray(crcBytes, 4));
    QTest::newRow("a PNG too large to decode") << huge;
    QTest::newRow("100000 x 1") << pngBytes(QSize(100000, 1));
}

// All rows use the name a.jpg, whatever the contents are. The pane and the separate image window
// must both fall back to the "not loaded" picture, and the view must go on working afterwards.
void TestGroupView::badImagesShowNoData()
{
    QFETCH(QByteArray, contents);
    GroupFixture::writeFile(fixture->dataFile("a.jpg"), contents);
    QVariantMap definition = GroupFixture::node("a");
    definition["DestFileName"] = QStringLiteral("a.jpg");
    GroupView *view = fixture->load({{"Domain0", QVariantMap{{"DomainName", "D"}, {"Node0", definition}}}});
    view->resize(600, 500);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    Node *a = fixture->nodeNamed("a");
    fixture->select(a);
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DataNotLoadedSolar"));
    // Its window shows the same refusal.
    view->zoomSelectedNodeData();
    // The window opens because the file exists; that its contents are of no use comes out when it
    // is loaded, which happens in the background and has to be waited for.
    QCOMPARE(view->imageWindows().size(), 1);
    ImageController *controller = view->imageWindows().first();
    QTRY_VERIFY(!controller->isLoading());
    QCOMPARE(QFileInfo(controller->window()->imageView()->placeholder()).baseName(),
             QStringLiteral("DataNotLoadedSolar"));
    QVERIFY(controller->window()->imageView()->image().isNull());
    // repaint() draws at once, so a fault in drawing the refused picture shows up here and not in
    // some later event.
    part<ImagePane>(view, "imageView")->repaint();
    // The window goes on answering.
    fixture->select(view->domains().first());
    QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("SplashSolar"));
}

// A picture larger than the pane is scaled down with its proportions kept, and a smaller one is
// shown at its own size in the middle.
void TestGroupView::paneFitsWithoutEnlarging()
{
    GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(1920, 1080)));
    GroupFixture::writeFile(fixture->dataFile("b.png"), pngBytes(QSize(120, 90)));
    GroupView *view = fixture->load(twoDomains());
    view->resize(900, 700);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    ImagePane *pane = part<ImagePane>(view, "imageView");
    fixture->select(fixture->nodeNamed("a"));
    // The width is limited to 800. Scaled exactly, 1080 would become 450; the expected height is
    // 449, and the proportions further down are worked out from that value.
    QCOMPARE(pane->displaySize(), QSizeF(800, 449));
    const QRectF fitted = pane->pictureRect();
    QVERIFY(fitted.width() <= pane->width() && fitted.height() <= pane->height());
    // The view is 900 wide and the list takes a good part of it, so the pane cannot hold 800 and
    // has to scale the picture once more for drawing.
    QVERIFY(fitted.width() < 800);
    QCOMPARE(fitted.width() / fitted.height(), 800.0 / 449.0);

    fixture->select(fixture->nodeNamed("b"));
    QCOMPARE(pane->pictureRect().size(), QSizeF(120, 90));
    QCOMPARE(pane->pictureRect().center(), QRectF(pane->rect()).center());
    const QImage shot = pane->grab().toImage();
    // The grabbed image may have more pixels than the widget on a dense screen, so the middle is
    // worked out from the image's own size. The colour there shows that the picture was drawn and
    // not just placed.
    QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::darkCyan));
}

// This macro supplies main() with a QApplication, which the widgets need. The include after it
// brings in the generated code for the class above; it is needed because the class has Q_OBJECT
// and is declared in a source file and not in a header.
QTEST_MAIN(TestGroupView)
#include "test_groupview.moc"
