// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aboutbox.h"
#include "app/appcontroller.h"
#include "app/preferencespanel.h"
#include "app/toolbar.h"
#include "app/toolbarcustomizer.h"
#include "bulletins/bulletinview.h"
#include "conditions/conditionsview.h"
#include "groups/groupview.h"
#include "moon/moonview.h"
#include "nodes/node.h"
#include "platform/desktoplinks.h"
#include "runtime/preferencekeys.h"
#include "runtime/preferencestore.h"
#include "support/startedcontroller.h"
#include "support/testenvironment.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// The order matters: it is compared as a whole, and customizedArrangementSurvivesRestart counts on
// Moon being at row 5, counted from 0.
const QStringList kDefaultToolbar = {"Sun",        "Graphs",        "Aurora", "Earth",   "Alerts",    "Moon",
                                     "Conditions", "FlexibleSpace", "Online", "Offline", "Separator", "Customize"};

} // namespace

// The main window's toolbar, menus and about box, as a user meets them.
class TestToolbar : public QObject
{
    Q_OBJECT

private:
    // With the program's own pictures, so that every item has its image.
    static StartedController startedController() { return StartedController::start(); }

    // Replaces the whole settings file, so the content must bring its own [General] line. Call it
    // before startedController(), which reads the file. A failed check in here marks the test as
    // failed but returns from this helper alone.
    static void writeConfig(const TemporaryHome &home, const QByteArray &content)
    {
        // Opening a QFile does not create missing folders, and a new home may not have this one
        // yet.
        QDir().mkpath(QFileInfo(home.configFile()).absolutePath());
        QFile file(home.configFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static QAction *menuItem(AppController *controller, const QString &text)
    {
        // Texts are compared without their & markers, so a caller writes "Zoom Image" whichever
        // letter is underlined. An ellipsis is part of the text and must be given.
        for (QAction *item : controller->mainWindow()->menuItems()) {
            if (item->text().remove(QLatin1Char('&')) == text)
                return item;
        }
        // Null is a useful answer too: enablingFollowsOnlineState asks in this way whether an item
        // of that name is there.
        return nullptr;
    }

    // The button a user clicks for a toolbar item.
    static QToolButton *buttonFor(Toolbar *toolbar, ToolbarItem *item)
    {
        // Null when the item is not on the toolbar or is shown by something other than a tool
        // button, as a separator is.
        return qobject_cast<QToolButton *>(toolbar->widgetForAction(item));
    }

    // The letters that Alt reaches in a window, of the controls that `counts`
    // takes (all of them without it): each must lead to one control.
    static QStringList mnemonics(QWidget *window, const std::function<bool(QWidget *)> &counts = {})
    {
        QStringList texts;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (!counts || counts(button))
                texts.append(button->text());
        }
        // A label's letter leads somewhere only through its buddy, so labels without one are left
        // out.
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->buddy() && (!counts || counts(label)))
                texts.append(label->text());
        }
        // Tab titles are painted by the tab bar and are no child buttons or labels, so they have
        // to be asked for by page. This applies when the window passed in is itself the tab
        // widget; tabs further down are left to mnemonicsByPage.
        if (auto *pages = qobject_cast<QTabWidget *>(window)) {
            for (int page = 0; page < pages->count(); ++page)
                texts.append(pages->tabText(page));
        }
        QStringList letters;
        for (const QString &text : texts) {
            // The letter after the first & counts, in lower case because Alt does not tell cases
            // apart: "Save &As" gives "a". A text with no &, or with it as the last character,
            // gives nothing.
            const qsizetype marker = text.indexOf(QLatin1Char('&'));
            if (marker >= 0 && marker + 1 < text.size())
                letters.append(text.at(marker + 1).toLower());
        }
        return letters;
    }

    // The letters Alt reaches while each page of a window's tabs is on show:
    // those of the page, of the tabs and of the controls around them (a
    // window without tabs is one page). A hidden page's letters reach nothing.
    static QList<QStringList> mnemonicsByPage(QWidget *window)
    {
        auto *pages = window->findChild<QTabWidget *>();
        // Without tabs everything is on show at once, so a single list covers the window.
        if (!pages)
            return {mnemonics(window)};
        QList<QStringList> byPage;
        for (int page = 0; page < pages->count(); ++page) {
            QWidget *shown = pages->widget(page);
            // Takes the controls outside the tab widget, which stay on show, and those inside the
            // page in question. Controls of the other pages are skipped, so two pages may use the
            // same letter.
            QStringList letters = mnemonics(window, [&](QWidget *control) {
                return !pages->isAncestorOf(control) || shown->isAncestorOf(control);
            });
            // The filter refuses every button and label, which leaves just the tab titles. The
            // controls inside were already gathered by the call above.
            letters += mnemonics(pages, [](QWidget *) { return false; });
            byPage.append(letters);
        }
        return byPage;
    }

private Q_SLOTS:
    void newUserToolbar()
    {
        // A new home has no stored arrangement, so the toolbar has to come from the defaults. It
        // is declared before the controller so that it is still there while the controller is
        // destroyed.
        TemporaryHome home;
        auto controller = startedController();
        Toolbar *toolbar = controller->mainWindow()->toolbar();
        QCOMPARE(toolbar->itemIdentifiers(), kDefaultToolbar);
        // These can be added by the user but are missing at first; itemWithIdentifier answers null
        // for an item that is not on the toolbar.
        for (const char *hidden : {"Update", "Cancel", "Prefs"})
            QVERIFY(!toolbar->itemWithIdentifier(QLatin1String(hidden)));
        QCOMPARE(toolbar->selectedItemIdentifier(), QStringLiteral("Sun"));
        // Everything a new user lacks is offered by the customise dialog, in this order.
        QCOMPARE(toolbar->allowedItemIdentifiers(),
                 QStringList({"Sun", "Graphs", "Aurora", "Earth", "Alerts", "Moon", "Conditions", "Update", "Cancel",
                              "Online", "Offline", "Prefs", "Separator", "Space", "FlexibleSpace", "Customize"}));
        // The view items alone can be marked as selected. Their order is also that of the view
        // indexes, from 0 for Sun to 6 for Conditions, and viewMenuSwitchesByTag relies on this.
        QCOMPARE(toolbar->selectableItemIdentifiers(),
                 QStringList({"Sun", "Graphs", "Aurora", "Earth", "Alerts", "Moon", "Conditions"}));
    }

    void itemTable_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("label");
        // The longer name, by which the customise dialog lists an item; it differs from the label
        // where the label alone would say too little, as with Update and Cancel.
        QTest::addColumn<QString>("paletteLabel");
        QTest::newRow("Sun") << "Sun"
                             << "Sun"
                             << "Sun";
        QTest::newRow("Graphs") << "Graphs"
                                << "Graphs"
                                << "Graphs";
        QTest::newRow("Aurora") << "Aurora"
                                << "Aurora"
                                << "Aurora";
        QTest::newRow("Earth") << "Earth"
                               << "Earth"
                               << "Earth";
        QTest::newRow("Alerts") << "Alerts"
                                << "Alerts"
                                << "Alerts";
        QTest::newRow("Moon") << "Moon"
                              << "Moon"
                              << "Moon";
        QTest::newRow("Conditions") << "Conditions"
                                    << "Conditions"
                                    << "Conditions";
        QTest::newRow("Update") << "Update"
                                << "Update"
                                << "Update All Data";
        QTest::newRow("Cancel") << "Cancel"
                                << "Cancel"
                                << "Cancel All Downloads";
        // The identifier is what gets stored, so it stays "Online" while the user reads "Go
        // Online".
        QTest::newRow("Online") << "Online"
                                << "Go Online"
                                << "Go Online";
        QTest::newRow("Offline") << "Offline"
                                 << "Go Offline"
                                 << "Go Offline";
        QTest::newRow("Prefs") << "Prefs"
                               << "Preferences"
                               << "Preferences";
    }

    void itemTable()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, label);
        QFETCH(QString, paletteLabel);
        TemporaryHome home;
        auto controller = startedController();
        // makeItem hands over an item that is not on the toolbar, so Update, Cancel and Prefs can
        // be checked although the default arrangement lacks them.
        const std::unique_ptr<ToolbarItem> item = controller->mainWindow()->toolbar()->makeItem(identifier);
        QCOMPARE(item->itemIdentifier(), identifier);
        QCOMPARE(item->label(), label);
        QCOMPARE(item->paletteLabel(), paletteLabel);
        // Its picture is among the resources and draws.
        QVERIFY(!item->icon().pixmap(32, 32).isNull());
        // Checks both ways: a view must be selectable, and a command such as Prefs must not be.
        QCOMPARE(
            controller->mainWindow()->toolbar()->selectableItemIdentifiers().contains(identifier),
            QStringList({"Sun", "Graphs", "Aurora", "Earth", "Alerts", "Moon", "Conditions"}).contains(identifier));
    }

    // A toolbar picture is drawn at the pixels of the screen it is shown on,
    // fractional ratios included, never resampled from another size.
    void itemImagesAreDrawnAtDevicePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        // The side in device pixels for a picture of 32 by 32 logical pixels: 32 × 1.25 = 40 and
        // 32 × 1.5 = 48.
        QTest::addColumn<int>("pixels");
        QTest::newRow("1") << 1.0 << 32;
        QTest::newRow("1.25") << 1.25 << 40;
        QTest::newRow("1.5") << 1.5 << 48;
        QTest::newRow("2") << 2.0 << 64;
    }

    void itemImagesAreDrawnAtDevicePixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, pixels);
        // The toolbar needs no window or controller here, just services that know where the
        // pictures are.
        TestServices services;
        const Toolbar toolbar(*services, PreferenceKeys::ToolbarArrangement);
        const QIcon image = toolbar.imageNamed(QStringLiteral("ToolbarGraphs"));
        const QPixmap shown = image.pixmap(QSize(32, 32), ratio);
        QCOMPARE(shown.size(), QSize(pixels, pixels));
        QCOMPARE(shown.devicePixelRatio(), ratio);

        // The expected picture is made without the toolbar, by drawing the same SVG straight at
        // the device size. A picture scaled from another size would differ in its edge pixels.
        QSvgRenderer renderer(services->resources().imagePath(QStringLiteral("ToolbarGraphs")));
        QImage direct(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the drawing need not cover them all.
        direct.fill(Qt::transparent);
        QPainter painter(&direct);
        renderer.render(&painter);
        painter.end();
        // Set after painting, so that the painter worked in plain pixels across the whole image.
        direct.setDevicePixelRatio(ratio);
        // Both sides are brought to one format first, so that the comparison is about the pixels
        // and not about how they are stored.
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), direct);

        // The disabled look is the same picture at the same pixels, toned down.
        const QPixmap disabled = image.pixmap(QSize(32, 32), ratio, QIcon::Disabled);
        QCOMPARE(disabled.size(), shown.size());
        // Same size but other pixels: a disabled picture equal to the normal one would give the
        // user no sign of the state.
        QVERIFY(disabled.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) != direct);
    }

    void enablingFollowsOnlineState()
    {
        TemporaryHome home;
        auto controller = startedController();
        Toolbar *toolbar = controller->mainWindow()->toolbar();
        // Puts every allowed item on the toolbar. The default lacks Update, Cancel and Prefs, and
        // the lambda below would be calling isEnabled() on null for them.
        toolbar->setItemIdentifiers(controller->mainWindow()->toolbar()->allowedItemIdentifiers());
        const auto enabled = [toolbar](const char *identifier) {
            return toolbar->itemWithIdentifier(QLatin1String(identifier))->isEnabled();
        };
        // Goes offline, online and offline again, so that both changes are seen and the second
        // offline state must match the first.
        for (bool online : {false, true, false}) {
            if (online)
                controller->goOnline();
            else
                controller->goOffline();
            // The item for the state already reached is disabled, and Update needs to be online.
            // Cancel stays enabled in both states.
            QCOMPARE(enabled("Online"), !online);
            QCOMPARE(enabled("Offline"), online);
            QCOMPARE(enabled("Update"), online);
            for (const char *always : {"Sun", "Moon", "Cancel", "Prefs", "Customize"})
                QVERIFY2(enabled(always), always);
            QCOMPARE(controller->mainWindow()->onlineStatusField()->text(),
                     online ? QStringLiteral("Online") : "Offline");
            // The menu names what can be done and not the present state, so "Go Offline" must be
            // found while online.
            QCOMPARE(menuItem(controller.get(), online ? "Go Offline" : "Go Online") != nullptr, true);
        }
    }

    void startedOfflineShowsIt()
    {
        TemporaryHome home;
        // The state comes from the file alone; goOffline() is not called, so the status text and
        // the items must be right from the start.
        writeConfig(home, "[General]\nisOnline=0\n");
        auto controller = startedController();
        QCOMPARE(controller->mainWindow()->onlineStatusField()->text(), QStringLiteral("Offline"));
        QVERIFY(controller->mainWindow()->toolbar()->itemWithIdentifier("Online")->isEnabled());
        QVERIFY(!controller->mainWindow()->toolbar()->itemWithIdentifier("Offline")->isEnabled());
    }

    void viewItemClicks_data()
    {
        QTest::addColumn<QString>("identifier");
        // The number stored as lastView and used by groupView(), which is also the view's place
        // among the selectable items.
        QTest::addColumn<int>("viewIndex");
        QTest::newRow("Graphs") << "Graphs" << 1;
        QTest::newRow("Aurora") << "Aurora" << 2;
        QTest::newRow("Earth") << "Earth" << 3;
        QTest::newRow("Alerts") << "Alerts" << 4;
        QTest::newRow("Moon") << "Moon" << 5;
        QTest::newRow("Conditions") << "Conditions" << 6;
        QTest::newRow("Sun") << "Sun" << 0;
    }

    void viewItemClicks()
    {
        QFETCH(QString, identifier);
        QFETCH(int, viewIndex);
        TemporaryHome home;
        // Starts on Earth, so each other row has to change the view. The Earth row clicks the item
        // already marked, which must stay marked.
        writeConfig(home, "[General]\nlastView=3\n");
        auto controller = startedController();
        controller->mainWindow()->show();
        // Taken after the window is shown and before the click, for comparison at the end.
        const QRect frame = controller->mainWindow()->geometry();
        Toolbar *toolbar = controller->mainWindow()->toolbar();
        ToolbarItem *item = toolbar->itemWithIdentifier(identifier);
        QTest::mouseClick(buttonFor(toolbar, item), Qt::LeftButton);

        QCOMPARE(controller->preferences().lastView(), viewIndex);
        QCOMPARE(controller->mainWindow()->selectedGroupView(), controller->groupView(viewIndex));
        // Alerts, Moon and Conditions have widgets of their own; the other indexes show the group
        // view of that number.
        QWidget *expected = viewIndex == 4   ? static_cast<QWidget *>(controller->bulletinView())
                            : viewIndex == 5 ? static_cast<QWidget *>(controller->mainWindow()->moonView())
                            : viewIndex == 6 ? static_cast<QWidget *>(controller->mainWindow()->conditionsView())
                                             : controller->groupView(viewIndex);
        QWidget *current = qobject_cast<QStackedWidget *>(controller->mainWindow()->centralWidget())->currentWidget();
        // The stack's page may be the view itself or a container around it, so both are accepted.
        QVERIFY(current == expected || current->isAncestorOf(expected));
        // One view item marked, the one clicked.
        for (const QString &view : controller->mainWindow()->toolbar()->selectableItemIdentifiers())
            QCOMPARE(toolbar->itemWithIdentifier(view)->isChecked(), view == identifier);
        // The toolbar's own answer must agree with the check marks looked at above.
        QCOMPARE(toolbar->selectedItemIdentifier(), identifier);
        // The window neither moves nor resizes.
        QCOMPARE(controller->mainWindow()->geometry(), frame);
    }

    void commandItemClicks()
    {
        TemporaryHome home;
        auto controller = startedController();
        Toolbar *toolbar = controller->mainWindow()->toolbar();
        // Prefs is not among the default items, so the toolbar is given just the three commands
        // under test.
        toolbar->setItemIdentifiers({"Offline", "Online", "Prefs"});
        QTest::mouseClick(buttonFor(toolbar, toolbar->itemWithIdentifier("Offline")), Qt::LeftButton);
        QVERIFY(!controller->preferences().isOnline());
        // The click has to do more than change the stored preference: the scheduler stops offline
        // and starts again online.
        QVERIFY(!controller->schedulerRunning());
        QTest::mouseClick(buttonFor(toolbar, toolbar->itemWithIdentifier("Online")), Qt::LeftButton);
        QVERIFY(controller->preferences().isOnline());
        QVERIFY(controller->schedulerRunning());
        QVERIFY(!controller->mainWindow()->preferencesPanel()->isVisible());
        QTest::mouseClick(buttonFor(toolbar, toolbar->itemWithIdentifier("Prefs")), Qt::LeftButton);
        QVERIFY(controller->mainWindow()->preferencesPanel()->isVisible());
    }

    // A saved arrangement may name an item this version does not know.
    void unknownStoredIdentifier()
    {
        TemporaryHome home;
        // lastView is set to a view other than the first, so that the checks after the trigger can
        // tell an unchanged view from a reset one.
        writeConfig(home, "[General]\nlastView=2\ntoolbar=Sun, Teleport, Offline\n");
        auto controller = startedController();
        Toolbar *toolbar = controller->mainWindow()->toolbar();
        // The unknown name keeps its place in the arrangement instead of being dropped.
        QCOMPARE(toolbar->itemIdentifiers(), QStringList({"Sun", "Teleport", "Offline"}));
        ToolbarItem *unknown = toolbar->itemWithIdentifier("Teleport");
        QVERIFY(unknown->text().isEmpty());
        QVERIFY(unknown->paletteLabel().isEmpty());
        QVERIFY(unknown->icon().isNull());
        QVERIFY(unknown->isEnabled());
        // The item is enabled, so it can be triggered, but nothing may follow: the view stays 2,
        // the program stays online and the preferences stay closed.
        unknown->trigger();
        QCOMPARE(controller->preferences().lastView(), 2);
        QVERIFY(controller->preferences().isOnline());
        QVERIFY(!controller->mainWindow()->preferencesPanel()->isVisible());
    }

    // An arrangement edited by hand may name an item twice: it is shown once.
    void repeatedStoredIdentifierShownOnce()
    {
        TemporaryHome home;
        // The second Sun and the second Moon go, each first one keeping its place. Separators may
        // repeat, so both remain, giving Sun, Separator, Moon, Separator, Offline.
        writeConfig(home, "[General]\ntoolbar=Sun, Separator, Sun, Moon, Separator, Offline, Moon\n");
        auto controller = startedController();
        QCOMPARE(controller->mainWindow()->toolbar()->itemIdentifiers(),
                 QStringList({"Sun", "Separator", "Moon", "Separator", "Offline"}));
    }

    void customizedArrangementSurvivesRestart()
    {
        TemporaryHome home;
        // The default arrangement with Moon taken out and Update put in front.
        const QStringList arranged = {"Update",     "Sun",           "Graphs", "Aurora",  "Earth",     "Alerts",
                                      "Conditions", "FlexibleSpace", "Online", "Offline", "Separator", "Customize"};
        {
            // Each run of the program has its own block, so one controller is shut down and
            // destroyed before the next reads the same home.
            auto controller = startedController();
            controller->mainWindow()->runToolbarConfig();
            auto *dialog =
                qobject_cast<ToolbarCustomizer *>(controller->mainWindow()->toolbar()->customizationPalette());
            QVERIFY(dialog && dialog->isVisible());
            // Moon off the toolbar; Update in at the front.
            dialog->currentList()->setCurrentRow(5);
            // Guards the row number above: if the default order changes, the test stops here
            // instead of removing another item.
            QCOMPARE(dialog->currentList()->currentItem()->text(), QStringLiteral("Moon"));
            dialog->removeSelectedItem();
            const QList<QListWidgetItem *> update =
                dialog->availableList()->findItems("Update All Data", Qt::MatchExactly);
            // Exactly one match, so that first() below is valid and means the right entry.
            QCOMPARE(update.size(), 1);
            dialog->availableList()->setCurrentItem(update.first());
            dialog->currentList()->setCurrentRow(0);
            dialog->addSelectedItem();
            // Moves by one place towards the front, so that Update ends up before Sun. The move
            // acts on the dialog's current item, so it must follow the add directly.
            dialog->moveSelectedItem(-1);
            // The dialog is still open, so its changes have to reach the toolbar at once and not
            // when it closes.
            QCOMPARE(controller->mainWindow()->toolbar()->itemIdentifiers(), arranged);
            // An item on the toolbar is not offered twice; a separator is.
            const auto offered = [dialog](const QString &label) {
                // An entry that cannot be added stays in the list but is disabled, so the flag is
                // read, not its presence. The label must be in the list, as first() needs a match.
                return bool(dialog->availableList()->findItems(label, Qt::MatchExactly).first()->flags() &
                            Qt::ItemIsEnabled);
            };
            QVERIFY(!offered("Update All Data"));
            QVERIFY(offered("Moon"));
            QVERIFY(offered("Separator"));
            controller->shutDown();
        }
        {
            auto controller = startedController();
            QCOMPARE(controller->mainWindow()->toolbar()->itemIdentifiers(), arranged);
            controller->mainWindow()->runToolbarConfig();
            auto *dialog =
                qobject_cast<ToolbarCustomizer *>(controller->mainWindow()->toolbar()->customizationPalette());
            // Restoring has to change the toolbar at once, and the third start below shows that
            // the restored arrangement was stored over the customised one.
            dialog->restoreDefault();
            QCOMPARE(controller->mainWindow()->toolbar()->itemIdentifiers(), kDefaultToolbar);
            controller->shutDown();
        }
        auto controller = startedController();
        QCOMPARE(controller->mainWindow()->toolbar()->itemIdentifiers(), kDefaultToolbar);
    }

    void dialogsReachEachControlByItsOwnLetter()
    {
        TemporaryHome home;
        auto controller = startedController();
        // Both windows are opened before the loop, which takes them from the toolbar and the main
        // window.
        controller->mainWindow()->runToolbarConfig();
        controller->mainWindow()->openPreferencesPanel();
        for (QWidget *window :
             std::initializer_list<QWidget *>{controller->mainWindow()->toolbar()->customizationPalette(),
                                              controller->mainWindow()->preferencesPanel()}) {
            for (const QStringList &letters : mnemonicsByPage(window)) {
                // At least four letters on each page; without this, a page with no letters at all
                // would pass the next check, having no duplicates.
                QVERIFY2(letters.size() >= 4, qPrintable(window->windowTitle()));
                // A set keeps one of each letter, so a letter used twice makes it smaller than the
                // list: a, c, a is three letters but a set of two.
                QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
            }
        }
    }

    void emptiedToolbarStaysEmpty()
    {
        TemporaryHome home;
        {
            auto controller = startedController();
            // An empty arrangement has to be stored as such. If it were treated like one never
            // stored, the next start would bring the default back.
            controller->mainWindow()->toolbar()->setItemIdentifiers({});
            controller->shutDown();
        }
        auto controller = startedController();
        QCOMPARE(controller->mainWindow()->toolbar()->itemIdentifiers(), QStringList());
    }

    // A rebuilt arrangement takes the old items and their group with it; the
    // new ones act and stay exclusive as the old ones did, and the arrangement
    // is stored in the store the toolbar was handed.
    void rebuildingLetsTheOldItemsGo()
    {
        TestServices services;
        Toolbar toolbar(*services, PreferenceKeys::ToolbarArrangement);
        // Each description gives the identifier, the picture, the label, the longer label and
        // whether the item is a view to be marked. Sun and Moon are views and exclude each other;
        // Update is a command.
        toolbar.setItemDescriptions({{"Sun", "ToolbarSun", "Sun", "Sun", true},
                                     {"Moon", "ToolbarMoon", "Moon", "Moon", true},
                                     {"Update", "ToolbarUpdate", "Update", "Update All Data", false}});
        // Switched on before the arrangements are set, so that the second one is written to the
        // settings, where it is read back below.
        toolbar.setAutosavesConfiguration(true);
        toolbar.setItemIdentifiers({"Sun", "Moon", "Separator", "Update"});
        // A QPointer turns null when its object is destroyed, which is how the checks below see
        // that the old items are gone.
        const QPointer<ToolbarItem> oldSun = toolbar.itemWithIdentifier("Sun");
        const QPointer<ToolbarItem> oldSeparator = toolbar.itemWithIdentifier("Separator");
        QVERIFY(oldSun && oldSeparator);
        const QPointer<QActionGroup> oldGroup = oldSun->actionGroup();
        QVERIFY(oldGroup);

        toolbar.setItemIdentifiers({"Moon", "Sun"});
        // No event loop runs between the rebuild and this check, so the old items must be deleted
        // within setItemIdentifiers(); a deletion put off with deleteLater() would not have
        // happened yet.
        QVERIFY(!oldSun);
        QVERIFY(!oldSeparator);
        QVERIFY(!oldGroup);
        // Neither the actions of the widget nor the toolbar's own list may keep anything from the
        // earlier arrangement of four.
        QCOMPARE(toolbar.actions().size(), 2);
        QCOMPARE(toolbar.items().size(), 2);
        QCOMPARE(PreferenceKeys::ToolbarArrangement.read(services.settings()), QStringList({"Moon", "Sun"}));

        QStringList triggered;
        connect(&toolbar, &Toolbar::itemTriggered, this, [&triggered](const QString &id) { triggered.append(id); });
        // Selecting from code must not report a trigger; the list compared below holds the one
        // entry from trigger().
        toolbar.setSelectedItemIdentifier("Moon");
        toolbar.itemWithIdentifier("Sun")->trigger();
        QCOMPARE(triggered, QStringList({"Sun"}));
        // Triggering Sun takes the mark from Moon, so the rebuilt items share a new exclusive
        // group.
        QVERIFY(toolbar.itemWithIdentifier("Sun")->isChecked());
        QVERIFY(!toolbar.itemWithIdentifier("Moon")->isChecked());
    }

    void imageMenuItemsNeedAnImageView_data()
    {
        QTest::addColumn<int>("viewIndex");
        QTest::newRow("Alerts") << 4;
        QTest::newRow("Moon") << 5;
        // Sun is a view with images, but with none selected there is still nothing to zoom or
        // save.
        QTest::newRow("Sun, nothing selected") << 0;
    }

    void imageMenuItemsNeedAnImageView()
    {
        QFETCH(int, viewIndex);
        TemporaryHome home;
        auto controller = startedController();
        controller->mainWindow()->setGroupView(viewIndex);
        QAction *zoom = menuItem(controller.get(), "Zoom Image");
        QAction *save = menuItem(controller.get(), "Save Image…");
        // The items found by their text must be the very objects the window hands out, so that the
        // state checked is that of the item in the menu.
        QCOMPARE(zoom, controller->mainWindow()->zoomMenuItem());
        QCOMPARE(save, controller->mainWindow()->saveMenuItem());
        QVERIFY(!zoom->isEnabled());
        QVERIFY(!save->isEnabled());
        // Export CSV belongs to the Conditions view; every other item is enabled.
        QAction *exportCsv = menuItem(controller.get(), "Export CSV…");
        // Checked for null first, since an item missing from the menu would otherwise crash the
        // test.
        QVERIFY(exportCsv && !exportCsv->isEnabled());
        // Goes through all the remaining items, so a new menu item that starts out disabled has to
        // be added to the exceptions.
        for (QAction *item : controller->mainWindow()->menuItems()) {
            if (item != zoom && item != save && item != exportCsv && !item->isSeparator())
                QVERIFY2(item->isEnabled(), qPrintable(item->text()));
        }
    }

    // An arrangement stored before the Conditions view came keeps what it has.
    void aStoredArrangementKeepsWhatItHas()
    {
        TemporaryHome home;
        writeConfig(home, "[General]\ntoolbar=Sun, Moon\n");
        auto controller = startedController();
        // The stored list is taken as it is, with no new view added to it; the item is merely on
        // offer in the customise dialog.
        QCOMPARE(controller->mainWindow()->toolbar()->itemIdentifiers(), QStringList({"Sun", "Moon"}));
        QVERIFY(controller->mainWindow()->toolbar()->allowedItemIdentifiers().contains("Conditions"));
    }

    // On the Conditions view, Save Image saves the plots and Export CSV is there.
    void theConditionsViewSavesItsPlots()
    {
        TemporaryHome home;
        auto controller = startedController();
        controller->mainWindow()->setGroupView(MainWindow::ConditionsViewIndex);
        // Save is enabled here with no image selected, while Zoom, which needs one, stays
        // disabled.
        QVERIFY(menuItem(controller.get(), "Save Image…")->isEnabled());
        QVERIFY(menuItem(controller.get(), "Export CSV…")->isEnabled());
        QVERIFY(!menuItem(controller.get(), "Zoom Image")->isEnabled());
        // Views are numbered from 0 but their shortcuts from 1, so Conditions, index 6, has
        // Ctrl+7.
        QCOMPARE(menuItem(controller.get(), "Conditions")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_7));
    }

    void imageMenuItemsFollowTheSelectedImage()
    {
        TemporaryHome home;
        auto controller = startedController();
        // Both items are fetched once and used throughout, so switching views must update these
        // same objects and not replace them.
        QAction *zoom = menuItem(controller.get(), "Zoom Image");
        QAction *save = menuItem(controller.get(), "Save Image…");
        GroupView *sun = controller->groupView(MainWindow::SunView);
        // There must be a node to select, as first() on an empty list is not allowed.
        QVERIFY(!sun->allNodes().isEmpty());
        QVERIFY(!zoom->isEnabled());
        // The selection enables them by itself: no menu needs to open first.
        QVERIFY(sun->selectItem(sun->allNodes().first()));
        // Read straight after the selection, with no event loop between, so the update has to come
        // from the selection itself.
        QVERIFY(zoom->isEnabled());
        QVERIFY(save->isEnabled());
        // Selecting null clears the selection, and this counts as success too.
        QVERIFY(sun->selectItem(nullptr));
        QVERIFY(!zoom->isEnabled());
        QVERIFY(sun->selectItem(sun->allNodes().first()));
        // Another view on show: nothing to zoom or save there.
        controller->mainWindow()->setGroupView(MainWindow::MoonViewIndex);
        QVERIFY(!zoom->isEnabled());
        QVERIFY(!save->isEnabled());
        // Back to Sun, its selection still there.
        controller->mainWindow()->setGroupView(MainWindow::SunView);
        // The selection made before the switch is enough; nothing is selected again after coming
        // back.
        QVERIFY(zoom->isEnabled());
    }

    void viewMenuSwitchesByTag()
    {
        TemporaryHome home;
        auto controller = startedController();
        // Jumps about and ends at 0, so that each step changes the view and the first index is
        // tested as a change too.
        for (int index : {4, 1, 6, 5, 0}) {
            // A view's menu text is the same as its toolbar identifier, so the list of selectable
            // items serves to find the menu item by index.
            QAction *item =
                menuItem(controller.get(), controller->mainWindow()->toolbar()->selectableItemIdentifiers()[index]);
            // The item carries its view index as data, and this must match the place in the
            // toolbar's list.
            QCOMPARE(item->data().toInt(), index);
            item->trigger();
            QCOMPARE(controller->preferences().lastView(), index);
            QVERIFY(item->isChecked());
            QCOMPARE(controller->mainWindow()->toolbar()->selectedItemIdentifier(),
                     controller->mainWindow()->toolbar()->selectableItemIdentifiers()[index]);
        }
    }

    // The project's own addresses ship empty and their rows stay hidden until
    // the settings fill them; the two outside sites have theirs.
    void aboutBoxLinks_data()
    {
        // The link travels as an int and is cast back to AboutLinks::Link in the test.
        QTest::addColumn<int>("link");
        // One raw line for the settings file. An empty one stores nothing, so the row shows the
        // shipped address.
        QTest::addColumn<QByteArray>("stored");
        // The address that must be opened. Empty means that the row has to stay hidden.
        QTest::addColumn<QString>("target");
        // The short form the user sees in brackets: the host for a web address, or the mail
        // address without its scheme and subject.
        QTest::addColumn<QString>("shownTarget");
        const QString none;
        QTest::newRow("home page, shipped") << int(AboutLinks::HomePage) << QByteArray() << none << none;
        QTest::newRow("mail, shipped") << int(AboutLinks::Mail) << QByteArray() << none << none;
        QTest::newRow("donation, shipped") << int(AboutLinks::Donation) << QByteArray() << none << none;
        QTest::newRow("planetarium, shipped")
            << int(AboutLinks::Planetarium) << QByteArray() << "https://stellarium.org/"
            << "stellarium.org";
        QTest::newRow("space news, shipped")
            << int(AboutLinks::SpaceNews) << QByteArray() << "https://www.spaceweather.com/"
            << "www.spaceweather.com";
        QTest::newRow("home page, set") << int(AboutLinks::HomePage)
                                        << QByteArray("homePageURL=https://corvalet.example/")
                                        << "https://corvalet.example/"
                                        << "corvalet.example";
        QTest::newRow("mail, set") << int(AboutLinks::Mail)
                                   << QByteArray("mailtoURL=\"mailto:someone@corvalet.example?subject=Corvalet\"")
                                   << "mailto:someone@corvalet.example?subject=Corvalet"
                                   << "someone@corvalet.example";
        QTest::newRow("donation, set") << int(AboutLinks::Donation)
                                       << QByteArray("donationURL=https://give.example/corvalet?currency=USD")
                                       << "https://give.example/corvalet?currency=USD"
                                       << "give.example";
        // A setting that is present but empty wins over the shipped address and hides the row,
        // unlike a setting that is missing.
        QTest::newRow("planetarium, emptied")
            << int(AboutLinks::Planetarium) << QByteArray("planetariumURL=") << none << none;
    }

    void aboutBoxLinks()
    {
        QFETCH(int, link);
        QFETCH(QByteArray, stored);
        QFETCH(QString, target);
        QFETCH(QString, shownTarget);
        TemporaryHome home;
        writeConfig(home, "[General]\n" + stored + "\n");
        QList<QUrl> opened;
        // Catches the addresses in a list, so that no browser or mail program starts during the
        // test.
        DesktopLinks::setOpener([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        // The opener is shared by the whole program and refers to a local list, so it must be
        // reset on every way out, failed checks and the early return included.
        auto restore = qScopeGuard([] { DesktopLinks::setOpener({}); });
        auto controller = startedController();
        MainWindow *window = controller->mainWindow();
        window->openAboutBox();
        AboutBox *box = window->aboutBox();
        QVERIFY(box->isVisible());
        QCOMPARE(box->versionNumberField()->text(), QStringLiteral("Version Number " CORVALET_VERSION));
        QLabel *field = box->linkField(AboutLinks::Link(link));
        // isVisibleTo() tells whether the row itself is hidden within the box, whatever the state
        // of the windows around it.
        QCOMPARE(field->isVisibleTo(box), !target.isEmpty());
        if (target.isEmpty())
            return;
        QVERIFY2(field->text().contains(QStringLiteral("(%1)").arg(shownTarget)), qPrintable(field->text()));
        // The link as the user clicks it.
        Q_EMIT field->linkActivated(QStringLiteral("#"));
        // The signal carried just "#", so the address must come from the settings and not from the
        // text of the link.
        QCOMPARE(opened, QList<QUrl>{QUrl(target)});
        // The encoded text is compared as well, to show that queries such as ?currency=USD arrive
        // unchanged.
        QCOMPARE(opened.first().toString(QUrl::FullyEncoded), target);
        QVERIFY(!box->isVisible());
        // Opened again: the one box, shown again.
        window->openAboutBox();
        // The box is made once and kept, so a pointer to it stays valid over closing and opening
        // again.
        QCOMPARE(window->aboutBox(), box);
        QVERIFY(box->isVisible());
    }

    // The addresses are settings; a link closes the box also when nothing opens it.
    void aboutBoxLinkSettings()
    {
        TemporaryHome home;
        // One address that can be opened, one that is no address and one that names a local file,
        // each stored for a different link.
        writeConfig(home, "[General]\nplanetariumURL=https://planetarium.test/sky\nspaceNewsURL=not an address\n"
                          "homePageURL=file:///etc/passwd\n");
        QList<QUrl> opened;
        // Answers false, as if the desktop had failed to open the address, to show that the box
        // closes all the same.
        DesktopLinks::setOpener([&opened](const QUrl &url) {
            opened.append(url);
            return false;
        });
        auto restore = qScopeGuard([] { DesktopLinks::setOpener({}); });
        auto controller = startedController();
        MainWindow *window = controller->mainWindow();
        window->openAboutBox();
        window->openAboutLink(AboutLinks::Planetarium);
        QCOMPARE(opened, QList<QUrl>{QUrl("https://planetarium.test/sky")});
        QVERIFY(!window->aboutBox()->isVisible());
        for (AboutLinks::Link link : {AboutLinks::SpaceNews, AboutLinks::HomePage}) {
            // Opening a link closes the box, so it has to be shown again each time for the check
            // on closing to mean anything.
            window->openAboutBox();
            window->openAboutLink(link);
            QVERIFY(!window->aboutBox()->isVisible());
        }
        // Neither an invalid address nor a file reached the desktop.
        QCOMPARE(opened.size(), 1);
    }

    // The box names the licence, shows its whole text on request, and closes.
    void aboutBoxLicence()
    {
        TemporaryHome home;
        auto controller = startedController();
        MainWindow *window = controller->mainWindow();
        window->openAboutBox();
        AboutBox *box = window->aboutBox();
        // Looks for the name within the field, so the words around it may change.
        QVERIFY(box->licenceField()->text().contains(QStringLiteral("GNU General Public License, version 3 or later")));
        QVERIFY(box->licenceButton()->isVisibleTo(box));
        QTest::mouseClick(box->licenceButton(), Qt::LeftButton);
        // Asked for after the click and checked for null, as the window is shown on request.
        QDialog *licence = box->licenceWindow();
        QVERIFY(licence && licence->isVisible());
        auto *text = licence->findChild<QPlainTextEdit *>();
        QVERIFY(text && text->isReadOnly());
        // The whole text, from its title to the end of its last section.
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("                    GNU GENERAL PUBLIC LICENSE\n"
                                                              "                       Version 3, 29 June 2007")));
        // Together with the title before and the ending after, a section near the end shows that
        // the text was not cut short. The ending is compared without trailing line breaks.
        QVERIFY(text->toPlainText().contains(QStringLiteral("  17. Interpretation of Sections 15 and 16.")));
        QVERIFY(text->toPlainText().trimmed().endsWith(
            QStringLiteral("<https://www.gnu.org/licenses/why-not-lgpl.html>.")));
        auto *close = licence->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
        QTest::mouseClick(close, Qt::LeftButton);
        // Closing the licence must leave the about box open; the box then closes by its own
        // button.
        QVERIFY(!licence->isVisible());
        QVERIFY(box->isVisible());
        QTest::mouseClick(box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close), Qt::LeftButton);
        QVERIFY(!box->isVisible());
    }
};

QTEST_MAIN(TestToolbar)
#include "test_toolbar.moc"
