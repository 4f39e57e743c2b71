// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/preferencespanel.h"
#include "app/toolbar.h"
#include "runtime/preferencekeys.h"
#include "runtime/preferencestore.h"

#include "bulletins/bulletinview.h"
#include "conditions/conditionsview.h"
#include "conditions/measurementrecord.h"
#include "conditions/measurementrecorder.h"
#include "conditions/plotdata.h"
#include "feeds/auroraheader.h"
#include "feeds/conditions.h"
#include "feeds/conditionsstrip.h"
#include "feeds/feedkeys.h"
#include "feeds/panelicon.h"
#include "groups/groupview.h"
#include "moon/moonview.h"
#include "nodes/node.h"
#include "notifications/eventengine.h"
#include "notifications/notificationspage.h"
#include "notifications/recenteventswindow.h"
#include "platform/desktoplinks.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "support/accessibility.h"
#include "support/activitylog.h"
#include "support/windowframe.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>

namespace {

// Builds the main window around one stack of seven views and keeps its menus, toolbar, conditions
// strip, panel icon and status field in step with the stored settings. The constructor makes the
// group views, the bulletin view and the menus; initToolbar() later adds the toolbar, strip, panel
// icon and aurora header, so slots that may run earlier test those pointers. The Moon and
// Conditions views and the secondary windows are made on first use, from state held in members
// until then. Menu, toolbar and strip all switch views through setGroupView(). Update, cancel and
// online commands leave the window as signals.
const char *const kViewTitles[MainWindow::ViewCount] = {"Sun",    "Graphs", "Aurora",    "Earth",
                                                        "Alerts", "Moon",   "Conditions"};

// The toolbar's items; the seven view items come first, in view index order.
struct ToolbarItemRow
{
    // Repeated as a literal in defaultToolbarArrangement(), showOnlineState() and
    // toolbarItemTriggered(), so a changed identifier has to change there too.
    const char *identifier;
    const char *image;
    // The untranslated source text: the table is a compile-time constant, so
    // toolbarItemDescriptions() translates it at run time.
    const char *label;
    // Differs from the label only for Update ("Update All Data") and Cancel ("Cancel All
    // Downloads").
    const char *paletteLabel;
};
// Seven views and five commands. The count is written out: a row removed without lowering it
// leaves a last row of null strings, while a row too many does not compile.
constexpr std::array<ToolbarItemRow, 12> kToolbarItems = {{
    {"Sun", "ToolbarSun", QT_TRANSLATE_NOOP("MainWindow", "Sun"), QT_TRANSLATE_NOOP("MainWindow", "Sun")},
    {"Graphs", "ToolbarGraphs", QT_TRANSLATE_NOOP("MainWindow", "Graphs"), QT_TRANSLATE_NOOP("MainWindow", "Graphs")},
    {"Aurora", "ToolbarAurora", QT_TRANSLATE_NOOP("MainWindow", "Aurora"), QT_TRANSLATE_NOOP("MainWindow", "Aurora")},
    {"Earth", "ToolbarEarth", QT_TRANSLATE_NOOP("MainWindow", "Earth"), QT_TRANSLATE_NOOP("MainWindow", "Earth")},
    {"Alerts", "ToolbarAlerts", QT_TRANSLATE_NOOP("MainWindow", "Alerts"), QT_TRANSLATE_NOOP("MainWindow", "Alerts")},
    {"Moon", "ToolbarMoon", QT_TRANSLATE_NOOP("MainWindow", "Moon"), QT_TRANSLATE_NOOP("MainWindow", "Moon")},
    {"Conditions", "ToolbarConditions", QT_TRANSLATE_NOOP("MainWindow", "Conditions"),
     QT_TRANSLATE_NOOP("MainWindow", "Conditions")},
    {"Update", "ToolbarUpdate", QT_TRANSLATE_NOOP("MainWindow", "Update"),
     QT_TRANSLATE_NOOP("MainWindow", "Update All Data")},
    {"Cancel", "ToolbarCancelAll", QT_TRANSLATE_NOOP("MainWindow", "Cancel"),
     QT_TRANSLATE_NOOP("MainWindow", "Cancel All Downloads")},
    {"Online", "ToolbarOnline", QT_TRANSLATE_NOOP("MainWindow", "Go Online"),
     QT_TRANSLATE_NOOP("MainWindow", "Go Online")},
    {"Offline", "ToolbarOffline", QT_TRANSLATE_NOOP("MainWindow", "Go Offline"),
     QT_TRANSLATE_NOOP("MainWindow", "Go Offline")},
    {"Prefs", "ToolbarPrefs", QT_TRANSLATE_NOOP("MainWindow", "Preferences"),
     QT_TRANSLATE_NOOP("MainWindow", "Preferences")},
}};

// For the first seven rows the row is also the view index, so 2 gives "Aurora". The row is not
// checked against the table's end; callers keep it in range.
QString toolbarIdentifier(int row)
{
    return QLatin1String(kToolbarItems[row].identifier);
}

QList<ToolbarItemDescription> toolbarItemDescriptions()
{
    QList<ToolbarItemDescription> descriptions;
    for (int row = 0; row < int(kToolbarItems.size()); ++row) {
        const ToolbarItemRow &item = kToolbarItems[row];
        // The last value is true for the view rows, 0 to 6, and false from Update (row 7) on. The
        // labels are translated here, so the language has to be installed before this is called.
        descriptions.append({toolbarIdentifier(row), QLatin1String(item.image), MainWindow::tr(item.label),
                             MainWindow::tr(item.paletteLabel), row < MainWindow::ViewCount});
    }
    return descriptions;
}

// Update, Cancel and Prefs are in the table but not placed by default; the Data and Edit menus
// offer the same commands.
QStringList defaultToolbarArrangement()
{
    return {QStringLiteral("Sun"),
            QStringLiteral("Graphs"),
            QStringLiteral("Aurora"),
            QStringLiteral("Earth"),
            QStringLiteral("Alerts"),
            QStringLiteral("Moon"),
            QStringLiteral("Conditions"),
            Toolbar::FlexibleSpaceItemIdentifier,
            QStringLiteral("Online"),
            QStringLiteral("Offline"),
            Toolbar::SeparatorItemIdentifier,
            Toolbar::CustomizeToolbarItemIdentifier};
}

} // namespace

MainWindow::MainWindow(Services &services, PreferenceStore &preferences, ActivityLog *log)
    : _services(services), _preferences(preferences)
{
    buildViews(log);
    buildMenus(log);
    _onlineStatusField = new QLabel(this);
    statusBar()->addPermanentWidget(_onlineStatusField);
    statusBar()->setSizeGripEnabled(true);
    connect(&_preferences, &PreferenceStore::southernHemisphereChanged, this, &MainWindow::showHemisphere);
    // Views not made yet are skipped: moonView() and conditionsView() read the place from the
    // preferences when they make theirs. showPlace() takes care of the strip, the aurora header
    // and the aurora view.
    connect(&_preferences, &PreferenceStore::placeChanged, this, [this] {
        if (_moonView)
            _moonView->setPlace(_preferences.place());
        showPlace();
        if (_conditionsView)
            _conditionsView->setPlace(placePoint());
    });
    connect(&_services.settings(), &Settings::changed, this, &MainWindow::followSetting);
    for (GroupView *group : groupViews())
        connect(group, &GroupView::selectionChanged, this, &MainWindow::enableImageCommands);
    // Has to come after buildViews() and buildMenus(), since it reads the view stack and sets the
    // menu items.
    enableImageCommands();
}

// Defined here, where the includes give the full type of Feeds::Conditions, which deleting the
// held _latestConditions needs.
MainWindow::~MainWindow() = default;

void MainWindow::buildViews(ActivityLog *log)
{
    _viewStack = new QStackedWidget(this);
    _sunView = new GroupView(_services, log, _viewStack);
    _graphView = new GroupView(_services, log, _viewStack);
    _auroraView = new GroupView(_services, log, _viewStack);
    _earthView = new GroupView(_services, log, _viewStack);
    _bulletinView = new BulletinView(_services, log, _viewStack);
    // Holds the Moon view, made when it is first shown. It scrolls rather than
    // grow the window when the window is smaller than the Moon view can be.
    _moonPage = new QScrollArea(_viewStack);
    _moonPage->setFrameShape(QFrame::NoFrame);
    _moonPage->setWidgetResizable(true);
    // The data-source field opens web and mail addresses only.
    for (GroupView *group : groupViews())
        connect(group, &GroupView::dataSourceLinkClicked, this, &DesktopLinks::openLinkText);
    // Holds the Conditions view, made when it is first shown.
    _conditionsPage = new QWidget(_viewStack);
    // Becomes the page's own layout through its parent argument; conditionsView() adds the view to
    // it later.
    new QVBoxLayout(_conditionsPage);
    _conditionsPage->layout()->setContentsMargins(0, 0, 0, 0);
    // The order added is the view index: setGroupView() finds a page with
    // _viewStack->widget(index), so the bulletin view has to be number 4, the Moon page 5 and the
    // Conditions page 6.
    for (QWidget *view : std::initializer_list<QWidget *>{_sunView, _graphView, _auroraView, _earthView, _bulletinView,
                                                          _moonPage, _conditionsPage})
        _viewStack->addWidget(view);
    setCentralWidget(_viewStack);
    // The size for a first start; restoreFrame() replaces it when a stored frame can be used.
    resize(900, 640);
}

void MainWindow::buildMenus(ActivityLog *log)
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    _saveMenuItem =
        fileMenu->addAction(tr("&Save Image…"), QKeySequence::Save, this, &MainWindow::saveSelectedNodeData);
    fileMenu->addSeparator();
    // Quits even while the panel icon is on, where closing the window only hides it.
    fileMenu->addAction(tr("&Quit"), QKeySequence::Quit, this, &MainWindow::quitApplication);

    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addAction(tr("&Preferences…"), QKeySequence(Qt::CTRL | Qt::Key_Comma), this,
                        &MainWindow::openPreferencesPanel);

    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    // An action group is exclusive by default, so checking one view's item unchecks the one
    // before. setGroupView() also finds an item by its position in the group, so the items have to
    // be added in view index order.
    _viewMenuItems = new QActionGroup(viewMenu);
    for (int index = 0; index < ViewCount; ++index) {
        QAction *item = viewMenu->addAction(tr(kViewTitles[index]));
        // Key codes of the digits follow one another, so index 0 gives Ctrl+1 and index 6 gives
        // Ctrl+7. Beyond nine views the sum would run past Key_9.
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + index)));
        item->setCheckable(true);
        // The view index, which the view menu switches by.
        item->setData(index);
        _viewMenuItems->addAction(item);
        // triggered comes from the user's choice and not from setChecked(), so the check mark that
        // setGroupView() sets does not call it again.
        connect(item, &QAction::triggered, this, [this, item] { setGroupViewFromMenu(item); });
    }
    viewMenu->addSeparator();
    _zoomMenuItem = viewMenu->addAction(tr("&Zoom Image"), QKeySequence(Qt::CTRL | Qt::Key_I), this,
                                        &MainWindow::zoomSelectedNodeData);
    viewMenu->addSeparator();
    // The action's triggered signal carries the new checked state, which arrives as the slot's
    // argument.
    _conditionsStripMenuItem = viewMenu->addAction(tr("Conditions &Strip"), this, &MainWindow::setConditionsStripShown);
    _conditionsStripMenuItem->setCheckable(true);
    viewMenu->addAction(tr("Activity &Log"), QKeySequence(Qt::CTRL | Qt::Key_L), log, &ActivityLog::openLogWindow);
    viewMenu->addAction(tr("Customize &Toolbar…"), this, &MainWindow::runToolbarConfig);

    QMenu *dataMenu = menuBar()->addMenu(tr("&Data"));
    dataMenu->addAction(tr("&Update All"), QKeySequence::Refresh, this, &MainWindow::updateAllRequested);
    dataMenu->addAction(tr("&Cancel All"), QKeySequence(Qt::CTRL | Qt::Key_Period), this,
                        &MainWindow::cancelAllRequested);
    dataMenu->addAction(tr("&Empty Cache…"), this, &MainWindow::emptyCacheRequested);
    // On the Conditions view only.
    _exportCsvMenuItem = dataMenu->addAction(tr("E&xport CSV…"), this, &MainWindow::exportConditionsCsv);
    dataMenu->addSeparator();
    dataMenu->addAction(tr("Recent E&vents…"), this, &MainWindow::openRecentEvents);
    dataMenu->addSeparator();
    // Has no text until showOnlineState() names the change it would make, "Go Online" or "Go
    // Offline".
    _onlineMenuItem = dataMenu->addAction(QString(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), this,
                                          &MainWindow::toggleOnlineRequested);

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(tr("&About Corvalet"), this, &MainWindow::openAboutBox);
}

// The version text is kept as well as shown, because the about box may be made only later;
// aboutBox() then fills its field from _aboutBoxVersionText.
void MainWindow::showVersion(const QString &applicationName, const QString &version)
{
    setWindowTitle(tr("%1 version %2").arg(applicationName, version));
    _aboutBoxVersionText = tr("Version Number %1").arg(version);
    if (_aboutBox)
        _aboutBox->versionNumberField()->setText(_aboutBoxVersionText);
}

void MainWindow::restoreFrame()
{
    const QByteArray frame = PreferenceKeys::MainWindowFrame.read(_services.settings());
    if (restoreWindowFrame(this, frame))
        return;
    // Centres the window in the part of the screen that panels leave free. On a free area of 1920
    // by 1080 at the origin, a 900 by 640 window has the centres (959, 539) and (449, 319), so it
    // moves to (510, 220).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Writes to the settings it is given. The stored bytes are those restoreFrame() reads back under
// the same key.
void MainWindow::saveFrame(Settings &settings) const
{
    PreferenceKeys::MainWindowFrame.write(settings, saveGeometry());
}

void MainWindow::initToolbar()
{
    // A second call does nothing, so the toolbar, the strip and the panel icon are not built
    // twice.
    if (_toolbar)
        return;
    _toolbar = new Toolbar(_services, PreferenceKeys::ToolbarArrangement, this);
    _toolbar->setItemDescriptions(toolbarItemDescriptions());
    _toolbar->setDefaultItemIdentifiers(defaultToolbarArrangement());
    _toolbar->setAllowsUserCustomization(true);
    _toolbar->setAutosavesConfiguration(true);
    addToolBar(_toolbar);
    connect(_toolbar, &Toolbar::itemTriggered, this, &MainWindow::toolbarItemTriggered);
    // The strip and the aurora header have to exist before showPlace(), which hands them the place
    // and skips whichever is missing. showOnlineState() follows reloadItems() and also gives the
    // status field and the online menu item their first texts.
    buildConditionsStrip();
    buildAuroraHeader();
    showPlace();
    _toolbar->reloadItems();
    showOnlineState();
}

void MainWindow::buildConditionsStrip()
{
    _conditionsStrip = new ConditionsStrip(_services.clock(), this);
    _conditionsStrip->setRadioShown(FeedKeys::ShowRadioConditions.read(_services.settings()));
    connect(_conditionsStrip, &ConditionsStrip::itemClicked, this, [this](Feeds::ConditionItem::Target target) {
        switch (target) {
        // Only these two targets act here. A measurement's item arrives by its key through
        // itemKeyClicked, connected below.
        case Feeds::ConditionItem::Target::AuroraView: setGroupView(AuroraView); return;
        case Feeds::ConditionItem::Target::PlaceSettings:
            openPreferencesPanel();
            preferencesPanel()->focusPlace();
            return;
        case Feeds::ConditionItem::Target::KpGraph:
        case Feeds::ConditionItem::Target::GraphsOverview:
            // Shown in the Conditions view, by the item's key.
            return;
        }
    });
    // The measurements' values open the Conditions view at their plot.
    connect(_conditionsStrip, &ConditionsStrip::itemKeyClicked, this, [this](const QString &key) {
        // A key that has no plot gives nothing, and the click is then ignored here.
        if (const std::optional<Measurements::Plot> plot = Measurements::plotForStripKey(key))
            showConditionsPlot(*plot);
    });
    connect(_conditionsStrip, &ConditionsStrip::recentEventsRequested, this, &MainWindow::openRecentEvents);
    // A row of its own under the toolbar, on every view.
    addToolBarBreak();
    _conditionsBar = new QToolBar(tr("Conditions"), this);
    _conditionsBar->setObjectName(QStringLiteral("conditionsBar"));
    _conditionsBar->setMovable(false);
    Accessibility::nameOverflowButton(_conditionsBar);
    _conditionsBar->setFloatable(false);
    _conditionsBar->addWidget(_conditionsStrip);
    addToolBar(_conditionsBar);
    const bool shown = FeedKeys::ShowConditionsStrip.read(_services.settings());
    _conditionsBar->setVisible(shown);
    // setChecked() does not send triggered, so showing the stored choice does not write it back to
    // the settings.
    _conditionsStripMenuItem->setChecked(shown);

    _panelIcon = new PanelIcon(this);
    // Not through `this`: the strip may still refresh while the window is
    // being destroyed (a style sheet's palette change).
    connect(_conditionsStrip, &ConditionsStrip::itemsChanged, _panelIcon,
            [icon = _panelIcon, strip = _conditionsStrip] { icon->showItems(strip->items()); });
    // Handed over once by hand, as the connection above reports only later changes.
    _panelIcon->showItems(_conditionsStrip->items());
    // closeEvent() hides the window while the icon is on; this brings it back, and out of a
    // minimized state too.
    connect(_panelIcon, &PanelIcon::showWindowRequested, this, [this] {
        showNormal();
        raise();
        activateWindow();
    });
    connect(_panelIcon, &PanelIcon::updateAllRequested, this, &MainWindow::updateAllRequested);
    // Queued, so that quit() runs from the event loop once the icon's handler that sent the signal
    // has returned.
    connect(_panelIcon, &PanelIcon::quitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    // Kept in a member because closeEvent() decides by it whether to hide the window or to quit.
    _panelIconShown = FeedKeys::ShowInPanel.read(_services.settings());
    _panelIcon->setShown(_panelIconShown);
}

// Stores the choice only. The icon and _panelIconShown change in followSetting(), when the
// settings report the change.
void MainWindow::setPanelIconShown(bool shown)
{
    FeedKeys::ShowInPanel.write(_services.settings(), shown);
}

// Brings the window in line with a changed setting, whoever changed it. The strip, its bar and the
// icon are tested because initToolbar() may not have run; it then reads the same settings itself.
// Keys other than these three are ignored.
void MainWindow::followSetting(const QString &key)
{
    if (FeedKeys::ShowInPanel.names(key)) {
        _panelIconShown = FeedKeys::ShowInPanel.read(_services.settings());
        if (_panelIcon)
            _panelIcon->setShown(_panelIconShown);
    } else if (FeedKeys::ShowConditionsStrip.names(key)) {
        const bool shown = FeedKeys::ShowConditionsStrip.read(_services.settings());
        _conditionsStripMenuItem->setChecked(shown);
        if (_conditionsBar)
            _conditionsBar->setVisible(shown);
    } else if (FeedKeys::ShowRadioConditions.names(key)) {
        if (_conditionsStrip)
            _conditionsStrip->setRadioShown(FeedKeys::ShowRadioConditions.read(_services.settings()));
    }
}

bool MainWindow::panelIconShown() const
{
    return _panelIconShown;
}

void MainWindow::buildAuroraHeader()
{
    _auroraHeader = new AuroraHeader(_services.clock());
    // The first state only; preferencesPanel() passes on later changes of the option.
    _auroraHeader->setCloudsAsked(FeedKeys::FetchCloudForecast.read(_services.settings()));
    connect(_auroraHeader, &AuroraHeader::placeRequested, this, [this] {
        openPreferencesPanel();
        preferencesPanel()->focusPlace();
    });
    _auroraView->setHeader(_auroraHeader);
}

void MainWindow::showPlace()
{
    // Empty when the user has set no place, which the strip and the header are told as well, so
    // that a removed place does not stay with them.
    const std::optional<Sky::GeoPoint> point = placePoint();
    if (_conditionsStrip)
        _conditionsStrip->setPlace(point);
    if (_auroraHeader)
        _auroraHeader->setPlace(point);
    _auroraView->setDrawnPlace(_preferences.place(), _preferences.southernHemisphere());
}

// Until the Conditions view exists, a copy of the newest conditions waits in _latestConditions,
// each call replacing the one before. conditionsView() hands it over and drops it; from then on
// the view gets them directly.
void MainWindow::showConditions(const Feeds::Conditions &conditions)
{
    if (_conditionsView)
        _conditionsView->showConditions(conditions);
    else
        _latestConditions = std::make_unique<Feeds::Conditions>(conditions);
    if (_conditionsStrip)
        _conditionsStrip->showConditions(conditions);
    if (_auroraHeader)
        _auroraHeader->showConditions(conditions);
    _auroraView->showDrawnData(conditions);
}

void MainWindow::showRecentEvents(const QList<Notifications::Event> &events)
{
    // Kept even while the window is open, so that recentEventsWindow() can fill a window made at
    // any later time.
    _recentEvents = events;
    if (_recentEventsWindow)
        _recentEventsWindow->showEvents(_recentEvents);
}

RecentEventsWindow *MainWindow::recentEventsWindow()
{
    if (!_recentEventsWindow) {
        _recentEventsWindow = new RecentEventsWindow(this);
        _recentEventsWindow->showEvents(_recentEvents);
    }
    return _recentEventsWindow;
}

void MainWindow::openRecentEvents()
{
    RecentEventsWindow *window = recentEventsWindow();
    // Centred over the main window only when it is not open, so one already on the screen stays
    // where the user put it.
    if (!window->isVisible())
        window->move(geometry().center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::setConditionsStripShown(bool shown)
{
    // The bar itself is not touched here: it follows in followSetting() when the settings report
    // the change.
    FeedKeys::ShowConditionsStrip.write(_services.settings(), shown);
    // Stored already: the menu item, unchecked by the user, still shows it.
    _conditionsStripMenuItem->setChecked(shown);
}

bool MainWindow::conditionsStripShown() const
{
    // Asks isHidden() rather than isVisible(), so that a strip switched on counts as shown even
    // while the main window itself is hidden. Before initToolbar() there is no bar and the answer
    // is false.
    return _conditionsBar && !_conditionsBar->isHidden();
}

// Switches to the Graphs view first, then shows the first node with this file name. When no node
// has it, the view is still switched and its selection is left alone.
void MainWindow::showGraphsItem(const QString &fileName)
{
    setGroupView(GraphsView);
    for (Node *node : _graphView->allNodes()) {
        if (node->fileName() == fileName) {
            _graphView->showNodeInList(node);
            return;
        }
    }
}

void MainWindow::toolbarItemTriggered(const QString &itemIdentifier)
{
    // View items are looked up first, in the table's first rows, whose row number is the view
    // index that setGroupView() takes. "Moon" matches at 5 and opens view 5.
    for (int index = 0; index < ViewCount; ++index) {
        if (itemIdentifier == toolbarIdentifier(index)) {
            setGroupView(index);
            return;
        }
    }
    // An identifier not in the table does nothing.
    if (itemIdentifier == QLatin1String("Update"))
        Q_EMIT updateAllRequested();
    else if (itemIdentifier == QLatin1String("Cancel"))
        Q_EMIT cancelAllRequested();
    else if (itemIdentifier == QLatin1String("Online"))
        Q_EMIT goOnlineRequested();
    else if (itemIdentifier == QLatin1String("Offline"))
        Q_EMIT goOfflineRequested();
    else if (itemIdentifier == QLatin1String("Prefs"))
        openPreferencesPanel();
}

// Online, the toolbar enables Offline and Update and disables Online, the status field reads
// "Online" and the menu offers "Go Offline"; offline, each is the other way round. Cancel is not
// changed in either state.
void MainWindow::showOnlineState()
{
    const bool online = _preferences.isOnline();
    if (_toolbar) {
        _toolbar->setItemEnabled(QStringLiteral("Online"), !online);
        _toolbar->setItemEnabled(QStringLiteral("Offline"), online);
        _toolbar->setItemEnabled(QStringLiteral("Update"), online);
    }
    _onlineStatusField->setText(online ? tr("Online") : tr("Offline"));
    _onlineMenuItem->setText(online ? tr("Go &Offline") : tr("Go &Online"));
    for (GroupView *view : groupViews())
        view->showOnlineState();
    if (_bulletinView)
        _bulletinView->showOnlineState();
}

// The Moon view takes 1 for the southern hemisphere and 0 for the northern. One not made yet is
// skipped, as moonView() reads the preference itself.
void MainWindow::showHemisphere()
{
    if (_moonView)
        _moonView->setHemisphere(_preferences.southernHemisphere() ? 1 : 0);
    _auroraView->setDrawnPlace(_preferences.place(), _preferences.southernHemisphere());
}

void MainWindow::showTimeout()
{
    if (_preferencesPanel)
        _preferencesPanel->showTimeout();
}

// Reached from the View menu and from the context menu; initToolbar() has to have run before
// either is used.
void MainWindow::runToolbarConfig()
{
    _toolbar->runCustomizationPalette();
}

// Replaces the main window's standard context menu, which would list the toolbars to switch on and
// off. The strip's bar is thus shown or hidden through its setting alone, and its menu item stays
// right.
QMenu *MainWindow::createPopupMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(tr("Customize Toolbar…"), this, &MainWindow::runToolbarConfig);
    return menu;
}

void MainWindow::setGroupView(int viewIndex)
{
    // Stored as given, even an index outside the views; that one shows Sun.
    _preferences.setLastView(viewIndex);
    // An index of 9, for example, is stored as 9 but shows view 0, Sun. The steps below use the
    // corrected index, since the stack, the toolbar table and the action group all need one in
    // range.
    const int shown = (viewIndex >= 0 && viewIndex < ViewCount) ? viewIndex : SunView;
    // Called for what it makes: the Moon page, like the Conditions page below, stays empty until
    // its view is created.
    if (shown == MoonViewIndex)
        moonView();
    if (shown == ConditionsViewIndex)
        conditionsView();
    attachView(_viewStack->widget(shown), true, true);
    // Null for Alerts, Moon and Conditions, which are not group views; the image commands test for
    // that.
    _selectedGroupView = groupView(shown);
    if (_toolbar)
        _toolbar->setSelectedItemIdentifier(toolbarIdentifier(shown));
    _viewMenuItems->actions().at(shown)->setChecked(true);
    // Last, because it reads both the stack's current page and _selectedGroupView.
    enableImageCommands();
}

void MainWindow::setGroupViewFromMenu(QAction *menuItem)
{
    setGroupView(menuItem->data().toInt());
}

void MainWindow::attachView(QWidget *view, bool, bool)
{
    // Every view lives in the one stack, which is as large as its largest
    // view: the window never moves or resizes when the view changes.
    _viewStack->setCurrentWidget(view);
}

MoonView *MainWindow::moonView()
{
    if (!_moonView) {
        _moonView = new MoonView(_services);
        // Changes of hemisphere and place were skipped while there was no Moon view, so the
        // present values are read here.
        _moonView->setHemisphere(_preferences.southernHemisphere() ? 1 : 0);
        _moonView->setPlace(_preferences.place());
        connect(_moonView, &MoonView::placeRequested, this, [this] {
            openPreferencesPanel();
            preferencesPanel()->focusPlace();
        });
        // The view was made without a parent; the scroll area takes ownership of it here.
        _moonPage->setWidget(_moonView);
        // The page's room decides the view's size, not the size it was last
        // stored with in another window: that made a smaller window scroll.
        _moonView->resize(_moonPage->viewport()->size().expandedTo(_moonView->minimumSizeHint()));
    }
    return _moonView;
}

ConditionsView *MainWindow::conditionsView()
{
    if (!_conditionsView) {
        // Reads the record where the recorder writes it; with no recorder set, the standard path
        // is used.
        const QString path = _recorder ? _recorder->path() : Measurements::MeasurementRecord::standardPath();
        _conditionsView = new ConditionsView(_services, path, _conditionsPage);
        _conditionsPage->layout()->addWidget(_conditionsView);
        _conditionsView->setPlace(placePoint());
        _conditionsView->setBulletinFolder(_bulletinFolder);
        connect(_conditionsView, &ConditionsView::placeRequested, this, [this] {
            openPreferencesPanel();
            preferencesPanel()->focusPlace();
        });
        // Shows at once what arrived before the view existed. The held copy is then dropped, as
        // showConditions() now goes straight to the view.
        if (_latestConditions)
            _conditionsView->showConditions(*_latestConditions);
        _latestConditions.reset();
        // The counterpart of setMeasurementRecorder(): whichever of the view and the recorder
        // comes second makes the connection.
        if (_recorder)
            connect(_recorder, &Measurements::MeasurementRecorder::recordChanged, _conditionsView,
                    &ConditionsView::recordChanged);
    }
    return _conditionsView;
}

void MainWindow::showConditionsPlot(Measurements::Plot plot)
{
    // Has to come first: it creates the Conditions view if needed, so that the pointer used next
    // is not null.
    setGroupView(ConditionsViewIndex);
    _conditionsView->showPlot(plot);
}

void MainWindow::setMeasurementRecorder(Measurements::MeasurementRecorder *recorder)
{
    _recorder = recorder;
    if (_conditionsView && _recorder)
        connect(_recorder, &Measurements::MeasurementRecorder::recordChanged, _conditionsView,
                &ConditionsView::recordChanged);
}

void MainWindow::followBulletins(const QString &dataFolder)
{
    // Kept for conditionsView(), which passes it on when it makes the view.
    _bulletinFolder = dataFolder;
    for (Node *node : _bulletinView->nodes()) {
        // The Conditions view is looked up when a file has loaded, not when the connection is
        // made, so a view created later is told too.
        connect(node, &Node::fileLoaded, this, [this](Node *stored) {
            if (_conditionsView)
                _conditionsView->bulletinStored(stored->fileName());
        });
    }
    if (_conditionsView)
        _conditionsView->setBulletinFolder(dataFolder);
}

std::optional<Sky::GeoPoint> MainWindow::placePoint() const
{
    if (!_preferences.place())
        return std::nullopt;
    return _preferences.place()->point;
}

void MainWindow::exportConditionsCsv()
{
    // Tests the page itself as well, so a call while another view is shown does nothing even
    // without the menu item's disabled state.
    if (_conditionsView && _viewStack->currentWidget() == _conditionsPage)
        _conditionsView->exportCsv();
}

// The four views of pictures, in view index order. The bulletin view is not among them, so code
// that has to reach it, such as showOnlineState(), does so separately.
QList<GroupView *> MainWindow::groupViews() const
{
    return {_sunView, _graphView, _auroraView, _earthView};
}

// Answers null for Alerts, Moon and Conditions and for an index outside the views; callers have to
// allow for it.
GroupView *MainWindow::groupView(int viewIndex) const
{
    switch (viewIndex) {
    case SunView: return _sunView;
    case GraphsView: return _graphView;
    case AuroraView: return _auroraView;
    case EarthView: return _earthView;
    default: return nullptr;
    }
}

// Collects the entries of each menu in the menu bar, separators included. It goes one level deep:
// the entries of a submenu would not be listed.
QList<QAction *> MainWindow::menuItems() const
{
    QList<QAction *> items;
    for (QAction *menu : menuBar()->actions()) {
        if (menu->menu())
            items += menu->menu()->actions();
    }
    return items;
}

void MainWindow::enableImageCommands()
{
    // The Conditions view saves its plots; Export CSV is its alone.
    const bool conditionsShown = _viewStack->currentWidget() == _conditionsPage;
    // With a picture selected in Graphs, zoom and save are on and export is off. On Conditions,
    // save and export are on and zoom is off. On Alerts and Moon all three are off.
    const bool selected = _selectedGroupView && _selectedGroupView->hasSelectedNode();
    _zoomMenuItem->setEnabled(selected);
    _saveMenuItem->setEnabled(selected || conditionsShown);
    if (_exportCsvMenuItem)
        _exportCsvMenuItem->setEnabled(conditionsShown);
}

void MainWindow::zoomSelectedNodeData()
{
    if (_selectedGroupView)
        _selectedGroupView->zoomSelectedNodeData();
}

void MainWindow::saveSelectedNodeData()
{
    // The Conditions view is no group view and has its own way to save, so it is tested first. On
    // Alerts and Moon neither test holds and nothing is saved.
    if (_conditionsView && _viewStack->currentWidget() == _conditionsPage) {
        _conditionsView->saveImage();
        return;
    }
    if (_selectedGroupView)
        _selectedGroupView->saveNodeImage();
}

MainWindow::EmptyCacheChoice MainWindow::confirmEmptyCache()
{
    QMessageBox alert(QMessageBox::Warning, tr("Empty Cache"), tr("Do you really want to empty the Corvalet cache?"),
                      QMessageBox::NoButton, this);
    alert.setInformativeText(tr("This will require all data to be reloaded before being viewed, and all "
                                "current downloads will be stopped."));
    // Off unless asked: the earlier copies cannot be fetched again.
    auto *history = new QCheckBox(tr("Also delete the pictures' history"), &alert);
    alert.setCheckBox(history);
    QPushButton *empty = alert.addButton(tr("Empty"), QMessageBox::AcceptRole);
    alert.addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Makes Return answer with Empty.
    alert.setDefaultButton(empty);
    alert.exec();
    // Any way out other than the Empty button, Escape included, counts as Cancel, and the check
    // box is then not read.
    if (alert.clickedButton() != static_cast<QAbstractButton *>(empty))
        return EmptyCacheChoice::Cancel;
    return history->isChecked() ? EmptyCacheChoice::CacheAndHistory : EmptyCacheChoice::CacheOnly;
}

PreferencesPanel *MainWindow::preferencesPanel()
{
    if (!_preferencesPanel) {
        _preferencesPanel = new PreferencesPanel(_preferences, _services.settings(), _services.resources(), this);
        // The aurora header is told at once; the signal is also passed on for those outside the
        // window.
        connect(_preferencesPanel, &PreferencesPanel::cloudForecastToggled, this, [this](bool on) {
            if (_auroraHeader)
                _auroraHeader->setCloudsAsked(on);
            Q_EMIT cloudForecastToggled(on);
        });
        auto *record = new RecordPreferencesPage(_services, _preferencesPanel->pages());
        _preferencesPanel->pages()->addTab(record, tr("&Measurements"));
        // The recorder is looked up when the user asks, so one set after the panel was made is
        // used; without one, nothing happens.
        connect(record, &RecordPreferencesPage::clearRequested, this, [this] {
            if (_recorder)
                _recorder->clearRecord();
        });
        connect(record, &RecordPreferencesPage::keptDaysChanged, this, [this] {
            if (_recorder)
                _recorder->prune();
        });
    }
    return _preferencesPanel;
}

QLineEdit *MainWindow::timeoutValueField()
{
    return preferencesPanel()->timeoutValueField();
}

// The panel is kept between openings, so its pages are refreshed each time before it shows.
// adjustSize() has to come before the move, which centres the panel by its size.
void MainWindow::openPreferencesPanel()
{
    PreferencesPanel *panel = preferencesPanel();
    panel->showCheckBoxes();
    panel->showHistoryLimits();
    panel->notificationsPage()->showSettings();
    panel->adjustSize();
    panel->move(geometry().center() - panel->rect().center());
    panel->show();
    panel->raise();
    panel->activateWindow();
}

AboutBox *MainWindow::aboutBox()
{
    if (_aboutBox)
        return _aboutBox;
    _aboutBox = new AboutBox(_services.resources(), this);
    _aboutBox->versionNumberField()->setText(_aboutBoxVersionText);
    connect(_aboutBox, &AboutBox::linkClicked, this, &MainWindow::openAboutLink);
    return _aboutBox;
}

// Reads the field when there is an about box and the kept text otherwise, so that asking does not
// create the box.
QString MainWindow::aboutBoxVersionText() const
{
    return _aboutBox ? _aboutBox->versionNumberField()->text() : _aboutBoxVersionText;
}

void MainWindow::openAboutBox()
{
    // Read from the settings at each opening, so that a link changed since the last one shows its
    // new text.
    std::array<QString, AboutLinks::LinkCount> texts;
    for (int link = 0; link < AboutLinks::LinkCount; ++link)
        texts[link] = AboutLinks::kRows[link].key.read(_services.settings());
    // aboutBox() creates the box if needed, which is why the next line can use the member
    // directly.
    aboutBox()->setLinkTexts(texts);
    _aboutBox->openCentred();
}

void MainWindow::openAboutLink(AboutLinks::Link link)
{
    // Opens what is stored under the key that also gave the link its text in openAboutBox().
    DesktopLinks::openLinkText(AboutLinks::kRows[link].key.read(_services.settings()));
    // Closed whether or not anything could open the address.
    if (_aboutBox)
        _aboutBox->close();
}

void MainWindow::quitApplication()
{
    // Once the menu's own handling is over; termination runs the shutdown sequence.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // With the panel icon on, the program stays in the panel.
    if (_panelIconShown) {
        // The close is refused and the window only hidden, so the window and its views live on
        // until the panel icon asks to show it again.
        event->ignore();
        hide();
        return;
    }
    // runDesktopApplication() turns off quitting with the last window, so accepting the close
    // would not end the program by itself; the timer below asks for that.
    event->accept();
    // Closing the main window quits; termination runs the shutdown sequence.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    // A click that no control takes moves the keyboard focus off any text field.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    setFocus(Qt::MouseFocusReason);
    QMainWindow::mousePressEvent(event);
}
