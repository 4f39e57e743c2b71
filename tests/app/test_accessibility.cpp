// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aboutbox.h"
#include "app/appcontroller.h"
#include "app/mainwindow.h"
#include "app/preferencespanel.h"
#include "groups/groupoutlinemodel.h"
#include "groups/groupview.h"
#include "groups/imagewindow.h"
#include "nodes/node.h"
#include "nodes/spokenstatus.h"
#include "support/activitylog.h"
#include "support/startedcontroller.h"
#include "support/testenvironment.h"

#include <QAccessible>
#include <QTreeView>
#include <QtTest>

namespace {

// The roles a screen reader lets the user act on or read as content: each must
// come with a name.
bool isInteractive(QAccessible::Role role)
{
    // A role left out here may go without a name: the walk does not report such an element, yet
    // still looks at its children. A new kind of control has to be added to this list to be
    // checked.
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::Graphic:
    case QAccessible::MenuItem:
    case QAccessible::ToolBar:
    case QAccessible::ProgressBar: return true;
    default: return false;
    }
}

// A readable path to the element, for the failure message.
QString describe(QAccessibleInterface *element)
{
    QStringList path;
    // Climbs from the element to its ancestors and prepends each, so the path reads from the
    // outside in. An element with no QObject behind it, such as a cell, is written as "item()".
    for (QAccessibleInterface *at = element; at; at = at->parent()) {
        QObject *object = at->object();
        path.prepend(QStringLiteral("%1(%2)").arg(object ? QString::fromLatin1(object->metaObject()->className())
                                                         : QStringLiteral("item"),
                                                  object ? object->objectName() : QString()));
        // Seven steps are kept at most: the check runs after the prepend, so the loop ends once
        // the path holds seven entries.
        if (path.size() > 6)
            break;
    }
    // What else tells the element apart: its tooltip, its geometry.
    if (auto *widget = qobject_cast<QWidget *>(element->object()))
        path.append(QStringLiteral("\"%1\" at %2,%3 %4x%5")
                        .arg(widget->toolTip())
                        .arg(widget->x())
                        .arg(widget->y())
                        .arg(widget->width())
                        .arg(widget->height()));
    return path.join(QStringLiteral(" > "));
}

// Every shown element under `root` that a user can reach and that has no name.
void collectNameless(QAccessibleInterface *root, QStringList &nameless, int depth = 0)
{
    // A missing interface simply ends the branch, so callers may pass on what child() or
    // queryAccessibleInterface() gave without a test of their own. The depth limit ends the walk
    // should the tree ever loop; the levels 0 to 40 are examined.
    if (!root || depth > 40)
        return;
    const QAccessible::State state = root->state();
    // A hidden element takes its whole subtree out of the check, so a window must be shown, with
    // the wanted page in front, before it is walked.
    if (state.invisible)
        return;
    // A name of blanks alone counts as no name, since a screen reader would have nothing to say.
    if (isInteractive(root->role()) && root->text(QAccessible::Name).trimmed().isEmpty())
        nameless.append(QStringLiteral("%1 [role %2]").arg(describe(root)).arg(int(root->role())));
    // Rows of a list are read by their text; a list's rows are checked by the
    // model tests, the walk stops at the list itself.
    const QAccessible::Role role = root->role();
    // This return comes after the name check, so the list, tree or table itself must still have a
    // name.
    if (role == QAccessible::Tree || role == QAccessible::List || role == QAccessible::Table)
        return;
    for (int i = 0; i < root->childCount(); ++i)
        collectNameless(root->child(i), nameless, depth + 1);
}

// The row a tree's accessible table gives an index: its place among the
// expanded rows, from the first.
int rowFromTop(QTreeView *tree, const QModelIndex &index)
{
    // indexBelow() steps through the rows as the view lays them out and leaves out those under a
    // collapsed parent. With one expanded parent at the top, the parent is row 0 and its second
    // child row 2, although the model numbers that child 1 within its parent.
    int row = 0;
    for (QModelIndex at = tree->model()->index(0, 0); at.isValid(); at = tree->indexBelow(at), ++row) {
        // Both sides are brought to the first column, so an index from any column of the row is
        // found.
        if (at.siblingAtColumn(0) == index.siblingAtColumn(0))
            return row;
    }
    // The row is under a collapsed parent or not in this tree.
    return -1;
}

// Gathers the descriptions into one list, so that a failing test can report every nameless element
// at once rather than stop at the first.
QStringList namelessUnder(QWidget *window)
{
    QStringList nameless;
    collectNameless(QAccessible::queryAccessibleInterface(window), nameless);
    return nameless;
}

} // namespace

// Each window as a screen reader meets it: every control, list and picture has
// a name.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Turns accessibility on directly rather than waiting for a screen reader to ask for it.
    void initTestCase() { QAccessible::setActive(true); }

    void everyViewNamesItsControls_data()
    {
        QTest::addColumn<int>("viewIndex");
        // Indexed by view number, so there must be at least ViewCount names, in the order of the
        // views. They only label the rows; the test itself works with the number.
        const char *names[] = {"Sun", "Graphs", "Aurora", "Earth", "Alerts", "Moon", "Conditions"};
        for (int view = 0; view < MainWindow::ViewCount; ++view)
            QTest::newRow(names[view]) << view;
    }

    void everyViewNamesItsControls()
    {
        QFETCH(int, viewIndex);
        // Declared before the controller and so destroyed after it: the home outlives whatever the
        // controller does while it shuts down.
        TemporaryHome home;
        auto controller = StartedController::start();
        MainWindow *window = controller->mainWindow();
        window->show();
        window->setGroupView(viewIndex);
        // The walk skips invisible elements, so it has to wait until the window is really up.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList nameless = namelessUnder(window);
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));
        // The view's picture is an image to a screen reader, and so named.
        int pictures = 0;
        // The object name is not unique: the search goes through the whole window and may also
        // find picture panes that are not showing. Only visible ones count towards the one picture
        // expected.
        for (QWidget *widget : window->findChildren<QWidget *>(QStringLiteral("imageView"))) {
            if (!widget->isVisible())
                continue;
            QCOMPARE(QAccessible::queryAccessibleInterface(widget)->role(), QAccessible::Graphic);
            ++pictures;
        }
        // The Conditions view draws its plots: no picture there either.
        QCOMPARE(pictures,
                 viewIndex == MainWindow::BulletinViewIndex || viewIndex == MainWindow::ConditionsViewIndex ? 0 : 1);
    }

    void shortStatusesAreSaidInWords_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        QTest::newRow("fetched") << QString(QChar(0x221A)) << "Current";
        QTest::newRow("no data") << "!"
                                 << "No data";
        QTest::newRow("queued") << "-"
                                << "Queued";
        QTest::newRow("connecting") << "."
                                    << "Connecting";
        QTest::newRow("connected") << "..."
                                   << "Connected";
        // The percentage is carried over into the spoken text, and 100% still reads as
        // downloading; only the symbol for a fetched item reads as current.
        QTest::newRow("progress") << "40%"
                                  << "Downloading 40%";
        QTest::newRow("complete") << "100%"
                                  << "Downloading 100%";
        QTest::newRow("failed") << "Err"
                                << "Failed";
        QTest::newRow("cancelled") << ""
                                   << "Idle";
    }

    // The list shows the symbol; a screen reader reads the word, through the
    // status cell's accessible interface as Orca asks for it.
    void shortStatusesAreSaidInWords()
    {
        QFETCH(QString, shown);
        QFETCH(QString, said);
        // The same words are checked at three levels: the function alone, the model's accessible
        // text, and the cell a screen reader is given. The first check to fail shows which level
        // is at fault.
        QCOMPARE(spokenStatus(shown), said);
        TemporaryHome home;
        auto controller = StartedController::start();
        MainWindow *window = controller->mainWindow();
        window->show();
        window->setGroupView(MainWindow::SunView);
        GroupView *sun = controller->groupView(MainWindow::SunView);
        // value(0) gives a null pointer for an empty list, where at(0) would assert, so the next
        // line can report it as an ordinary test failure.
        Node *node = sun->allNodes().value(0);
        QVERIFY(node);
        node->setStatusMessage(shown, QString());
        const QModelIndex status = sun->model()->indexForNode(node, GroupOutlineModel::NodeStatusColumn);
        // The visible text must stay the symbol: the words belong to the accessible role alone.
        QCOMPARE(status.data(Qt::DisplayRole).toString(), shown);
        QCOMPARE(status.data(Qt::AccessibleTextRole).toString(), said);

        auto *list = sun->findChild<QTreeView *>(QStringLiteral("domainsList"));
        QVERIFY(list);
        // Rows under a collapsed parent have no place in the table, and rowFromTop() would answer
        // -1 for them.
        list->expandAll();
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list);
        QVERIFY(table && table->tableInterface());
        // cellAt() wants the row as counted down the whole tree, not the model's row within its
        // parent, hence the conversion. The column is the same in both.
        QAccessibleInterface *cell = table->tableInterface()->cellAt(rowFromTop(list, sun->model()->indexForNode(node)),
                                                                     GroupOutlineModel::NodeStatusColumn);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), said);
    }

    // The picture says what it shows and how old it is.
    void pictureSaysWhatItShowsAndItsAge()
    {
        TemporaryHome home;
        // A fixed time handed to the controller below, so that the age in the picture's name does
        // not depend on when the test runs.
        const QDateTime now(QDate(2027, 1, 4), QTime(12, 0), Qt::UTC);
        // QImage::save() does not create folders, so the data folder has to exist first.
        QVERIFY(QDir().mkpath(home.dataFolder()));
        const QString file = home.dataFolder() + QStringLiteral("/SDO_AIA_0094.jpg");
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::darkYellow);
        QVERIFY(picture.save(file, "JPEG"));
        // Writing the picture gave it the real time as its modification time, so the stamp comes
        // after the save. setFileTime() works only on an open file. The stamp is 4 * 60 = 240
        // seconds before the fixed time, which is the "4 min ago" expected below.
        QFile stamped(file);
        QVERIFY(stamped.open(QIODevice::ReadWrite));
        QVERIFY(stamped.setFileTime(now.addSecs(-4 * 60), QFileDevice::FileModificationTime));
        stamped.close();

        // Started only now, with the picture and its time already in place.
        auto controller = StartedController::start(QString(), now);
        MainWindow *window = controller->mainWindow();
        window->show();
        window->setGroupView(MainWindow::SunView);
        GroupView *sun = controller->groupView(MainWindow::SunView);
        QWidget *pane = sun->findChild<QWidget *>(QStringLiteral("imageView"));
        QVERIFY(pane);
        QAccessibleInterface *image = QAccessible::queryAccessibleInterface(pane);
        QCOMPARE(image->role(), QAccessible::Graphic);
        // With nothing selected the pane must still have a name, or it would be a nameless
        // picture.
        QCOMPARE(image->text(QAccessible::Name), QStringLiteral("No item chosen"));
        Node *node = nullptr;
        // The file name ties the node to the picture written above.
        for (Node *candidate : sun->allNodes())
            if (candidate->fileName() == QLatin1String("SDO_AIA_0094.jpg"))
                node = candidate;
        QVERIFY(node);
        QVERIFY(sun->selectItem(node));
        // Polls while the event loop runs, so the name may change some time after selectItem()
        // returns.
        QTRY_COMPARE(image->text(QAccessible::Name), node->nodeTitle() + QStringLiteral(", fetched 4 min ago"));

        // Zoomed, in a window of its own: named too, with the time it was fetched.
        sun->openImageWindowForNode(node);
        QWidget *zoomed = nullptr;
        // The new window is looked up among the application's top-level widgets by its title, the
        // node's item name; the main window is ruled out explicitly.
        for (QWidget *candidate : QApplication::topLevelWidgets())
            if (candidate->isVisible() && candidate != window && candidate->windowTitle() == node->itemName())
                zoomed = candidate;
        QVERIFY(zoomed);
        QAccessibleInterface *zoomedImage =
            QAccessible::queryAccessibleInterface(zoomed->findChild<ScaledImageView *>());
        QCOMPARE(zoomedImage->role(), QAccessible::Graphic);
        // Here the name is made of the item name and the time of the last success, not the node
        // title and an age as in the pane.
        QTRY_COMPARE(zoomedImage->text(QAccessible::Name),
                     node->itemName() + QStringLiteral(", fetched ") + node->lastSuccess());
        const QStringList nameless = namelessUnder(zoomed);
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));
    }

    void dialogsNameTheirControls()
    {
        TemporaryHome home;
        auto controller = StartedController::start();
        MainWindow *window = controller->mainWindow();
        window->show();
        window->openAboutBox();
        // Shown before the walk, which would pass over anything still hidden.
        window->aboutBox()->showLicence();
        window->openPreferencesPanel();
        window->runToolbarConfig();
        window->openRecentEvents();
        controller->activityLog()->openLogWindow();
        window->setGroupView(MainWindow::SunView);
        GroupView *sun = controller->groupView(MainWindow::SunView);
        // openScheduleWindowForNode() takes no node, so one is selected beforehand. An empty list
        // gives a null node here.
        QVERIFY(sun->selectItem(sun->allNodes().value(0)));
        sun->openScheduleWindowForNode();
        // All the windows are opened first and checked together, so another dialog needs only a
        // call above to be covered.
        for (QWidget *dialog : QApplication::topLevelWidgets()) {
            // The main window is left out because everyViewNamesItsControls() walks it view by
            // view.
            if (!dialog->isVisible() || dialog == window)
                continue;
            const QStringList nameless = namelessUnder(dialog);
            QVERIFY2(nameless.isEmpty(),
                     qPrintable(dialog->windowTitle() + QLatin1Char('\n') + nameless.join(QLatin1Char('\n'))));
        }
    }
};

// Supplies a main() with a QApplication, which the widgets need. The .moc include below is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
