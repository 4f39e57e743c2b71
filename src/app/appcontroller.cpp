#include "app/appcontroller.h"

#include "app/datafolder.h"
#include "app/preferencedefaults.h"

#include "bulletins/alertsview.h"
#include "groups/groupview.h"
#include "moon/moonview.h"
#include "platform/appinfo.h"
#include "platform/consolelog.h"
#include "platform/desktoplinks.h"
#include "platform/httpconnection.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/textvalue.h"
#include "support/activitylog.h"
#include "support/windowframe.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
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

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

AppController *&singleton()
{
    static AppController *instance = nullptr;
    return instance;
}

const QString kMainWindowFrameKey = QStringLiteral("MainWindow");
constexpr int kSchedulerIntervalMs = 5000;

struct GroupDefinition
{
    const char *name;
    const char *definitionFile;
};
constexpr std::array<GroupDefinition, 4> kGroups = {{
    {"Sun", "DataSun.plist"},
    {"Graphs", "DataGraphs.plist"},
    {"Aurora", "DataAurora.plist"},
    {"Earth", "DataEarth.plist"},
}};
const char *const kViewTitles[AppController::ViewCount] = {"Sun", "Graphs", "Aurora", "Earth", "Alerts", "Moon"};

// The toolbar's items; the six view items come first, in view index order.
struct ToolbarItemRow
{
    const char *identifier;
    const char *image;
    const char *label;
    const char *paletteLabel;
};
constexpr std::array<ToolbarItemRow, 11> kToolbarItems = {{
    {"Sun", "ToolbarSun", QT_TRANSLATE_NOOP("AppController", "Sun"), QT_TRANSLATE_NOOP("AppController", "Sun")},
    {"Graphs", "ToolbarGraphs", QT_TRANSLATE_NOOP("AppController", "Graphs"),
     QT_TRANSLATE_NOOP("AppController", "Graphs")},
    {"Aurora", "ToolbarAurora", QT_TRANSLATE_NOOP("AppController", "Aurora"),
     QT_TRANSLATE_NOOP("AppController", "Aurora")},
    {"Earth", "ToolbarEarth", QT_TRANSLATE_NOOP("AppController", "Earth"), QT_TRANSLATE_NOOP("AppController", "Earth")},
    {"Alerts", "ToolbarAlerts", QT_TRANSLATE_NOOP("AppController", "Alerts"),
     QT_TRANSLATE_NOOP("AppController", "Alerts")},
    {"Moon", "ToolbarMoon", QT_TRANSLATE_NOOP("AppController", "Moon"), QT_TRANSLATE_NOOP("AppController", "Moon")},
    {"Update", "ToolbarUpdate", QT_TRANSLATE_NOOP("AppController", "Update"),
     QT_TRANSLATE_NOOP("AppController", "Update All Data")},
    {"Cancel", "ToolbarCancelAll", QT_TRANSLATE_NOOP("AppController", "Cancel"),
     QT_TRANSLATE_NOOP("AppController", "Cancel All Downloads")},
    {"Online", "ToolbarOnline", QT_TRANSLATE_NOOP("AppController", "Go Online"),
     QT_TRANSLATE_NOOP("AppController", "Go Online")},
    {"Offline", "ToolbarOffline", QT_TRANSLATE_NOOP("AppController", "Go Offline"),
     QT_TRANSLATE_NOOP("AppController", "Go Offline")},
    {"Prefs", "ToolbarPrefs", QT_TRANSLATE_NOOP("AppController", "Preferences"),
     QT_TRANSLATE_NOOP("AppController", "Preferences")},
}};

const ToolbarItemRow *toolbarItemRow(const QString &identifier)
{
    for (const ToolbarItemRow &row : kToolbarItems) {
        if (identifier == QLatin1String(row.identifier))
            return &row;
    }
    return nullptr;
}

// The about box's addresses: settings, with these defaults.
struct AboutLink
{
    const char *key;
    const char *defaultTarget;
};
constexpr std::array<AboutLink, AboutBox::LinkCount> kAboutLinks = {{
    {"homePageURL", "https://corvalet.github.io/"},
    {"mailtoURL", "mailto:corvalet@proton.me?subject=Corvalet"},
    {"donationURL", "https://www.paypal.com/cgi-bin/webscr?cmd=_donations&business=corvalet%40proton.me"
                    "&item_name=Corvalet&no_note=1&tax=0&currency_code=USD"},
    {"planetariumURL", "https://stellarium.org/"},
    {"spaceNewsURL", "https://www.spaceweather.com/"},
}};

QHash<QString, QString> aboutLinkDefaults()
{
    QHash<QString, QString> defaults;
    for (const AboutLink &link : kAboutLinks)
        defaults.insert(QLatin1String(link.key), QLatin1String(link.defaultTarget));
    return defaults;
}

QString aboutLinkText(AboutBox::Link link)
{
    return Settings::standard().stringForKey(QLatin1String(kAboutLinks[link].key));
}

int clampedInt(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The whole seconds the time-out field shows: truncated toward zero, and held
// within int before the conversion (a stored 1e20 is a valid float).
int wholeSeconds(float seconds)
{
    const double whole = std::trunc(static_cast<double>(seconds));
    if (std::isnan(whole))
        return 0;
    return static_cast<int>(std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace

AppController *AppController::sharedInstance()
{
    if (!singleton()) {
        // Owned by the application object: it lives until the program ends.
        std::unique_ptr<AppController> made = create();
        AppController *controller = made.release();
        if (qApp)
            QObject::connect(qApp, &QObject::destroyed, controller, [controller] { delete controller; });
    }
    return singleton();
}

std::unique_ptr<AppController> AppController::create()
{
    if (singleton()) {
        consoleLog(QStringLiteral("Attempt to allocate more than one AppController object!"));
        return nullptr;
    }
    return std::unique_ptr<AppController>(new AppController());
}

AppController::AppController()
{
    singleton() = this;
    Preferences::setCurrent(this);
    // The application's icon, so that the log and the image windows, which have
    // no parent, carry it as the main window does.
    QApplication::setWindowIcon(QIcon(Resources::imagePath(QStringLiteral("Corvalet"))));
    buildViews();
    buildMenus();
    _onlineStatusField = new QLabel(this);
    statusBar()->addPermanentWidget(_onlineStatusField);
    statusBar()->setSizeGripEnabled(true);
    // Shortcuts act on the enabling of the moment: it is worked out again
    // before any key is matched against them.
    if (qApp)
        qApp->installEventFilter(this);
}

AppController::~AppController()
{
    HttpConnection::releaseRequests();
    if (qApp)
        qApp->removeEventFilter(this);
    stopScheduler();
    if (Preferences::current() == this)
        Preferences::setCurrent(nullptr);
    // The singleton goes with its object so that no one reaches a dead controller.
    if (singleton() == this)
        singleton() = nullptr;
    // The views write to the log through their outlets: they go first.
    delete _viewStack;
    delete _log;
}

void AppController::buildViews()
{
    _log = new ActivityLog();
    _viewStack = new QStackedWidget(this);
    _sunView = new GroupView(_log, _viewStack);
    _graphView = new GroupView(_log, _viewStack);
    _auroraView = new GroupView(_log, _viewStack);
    _earthView = new GroupView(_log, _viewStack);
    _alertsView = new AlertsView(_log, _viewStack);
    // Holds the Moon view, made when it is first shown. It scrolls rather than
    // grow the window when the window is smaller than the Moon view can be.
    _moonPage = new QScrollArea(_viewStack);
    _moonPage->setFrameShape(QFrame::NoFrame);
    _moonPage->setWidgetResizable(true);
    for (GroupView *group : {_sunView, _graphView, _auroraView, _earthView})
        connect(group, &GroupView::dataSourceLinkClicked, this, &AppController::viewDataSourceLinkClicked);
    for (QWidget *view :
         std::initializer_list<QWidget *>{_sunView, _graphView, _auroraView, _earthView, _alertsView, _moonPage})
        _viewStack->addWidget(view);
    setCentralWidget(_viewStack);
    resize(900, 640);
}

MoonView *AppController::ensureMoonView()
{
    if (!_moonView) {
        _moonView = new MoonView;
        _moonView->setHemisphere(_southernHemisphere ? 1 : 0);
        _moonPage->setWidget(_moonView);
    }
    return _moonView;
}

MoonView *AppController::moonView()
{
    return ensureMoonView();
}

QDialog *AppController::ensurePreferencesPanel()
{
    if (_preferencesPanel)
        return _preferencesPanel;
    _preferencesPanel = new QDialog(this);
    _preferencesPanel->setWindowTitle(tr("Preferences"));
    _prefsLogErrorsOnlyButton = new QCheckBox(tr("&Log errors only"), _preferencesPanel);
    _prefsBeepOnErrorsButton = new QCheckBox(tr("&Beep on errors"), _preferencesPanel);
    _prefsDownloadMissingDataButton = new QCheckBox(tr("&Download missing data when shown"), _preferencesPanel);
    _prefsSouthernHemisphereButton =
        new QCheckBox(tr("Show the Moon as seen from the &southern hemisphere"), _preferencesPanel);
    _timeoutValueField = new QLineEdit(_preferencesPanel);
    _timeoutValueField->setMaximumWidth(80);
    _timeoutValueField->setText(QString::number(wholeSeconds(_timeoutSeconds)));

    connect(_prefsLogErrorsOnlyButton, &QCheckBox::toggled, this, &AppController::setLogErrorsOnly);
    connect(_prefsBeepOnErrorsButton, &QCheckBox::toggled, this, &AppController::setBeepOnErrors);
    connect(_prefsDownloadMissingDataButton, &QCheckBox::toggled, this, &AppController::setDownloadMissingData);
    connect(_prefsSouthernHemisphereButton, &QCheckBox::toggled, this, &AppController::setSouthernHemisphere);
    connect(_timeoutValueField, &QLineEdit::editingFinished, this,
            [this] { setTimeoutValue(_timeoutValueField->text()); });

    auto *form = new QFormLayout;
    form->addRow(tr("Download &time-out (seconds):"), _timeoutValueField);
    auto *layout = new QVBoxLayout(_preferencesPanel);
    layout->addWidget(_prefsLogErrorsOnlyButton);
    layout->addWidget(_prefsBeepOnErrorsButton);
    layout->addWidget(_prefsDownloadMissingDataButton);
    layout->addWidget(_prefsSouthernHemisphereButton);
    layout->addLayout(form);
    return _preferencesPanel;
}

AboutBox *AppController::ensureAboutBox()
{
    if (_aboutBoxWindow)
        return _aboutBoxWindow;
    _aboutBoxWindow = new AboutBox(this);
    _aboutBoxVersionNumberField = _aboutBoxWindow->versionNumberField();
    _aboutBoxVersionNumberField->setText(_aboutBoxVersionText);
    connect(_aboutBoxWindow, &AboutBox::linkClicked, this, [this](AboutBox::Link link) {
        switch (link) {
        case AboutBox::HomePage: openFenwrightDotNetLink(); break;
        case AboutBox::Mail: openMailtoLink(); break;
        case AboutBox::Donation: openDonationLink(); break;
        case AboutBox::Planetarium: openPelloquinLink(); break;
        case AboutBox::SpaceNews: openTessalyLink(); break;
        case AboutBox::LinkCount: break;
        }
    });
    return _aboutBoxWindow;
}

void AppController::buildMenus()
{
    const auto tagged = [](QAction *item, int tag) {
        item->setData(tag);
        return item;
    };

    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    tagged(fileMenu->addAction(tr("&Save Image…"), QKeySequence::Save, this, &AppController::saveSelectedNodeData),
           SaveMenuTag);
    fileMenu->addSeparator();
    fileMenu->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addAction(tr("&Preferences…"), QKeySequence(Qt::CTRL | Qt::Key_Comma), this,
                        &AppController::openPreferencesPanel);

    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    _viewMenuItems = new QActionGroup(viewMenu);
    for (int index = 0; index < ViewCount; ++index) {
        QAction *item = viewMenu->addAction(tr(kViewTitles[index]));
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + index)));
        item->setCheckable(true);
        tagged(item, index);
        _viewMenuItems->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { setGroupViewFromMenu(item); });
    }
    viewMenu->addSeparator();
    tagged(viewMenu->addAction(tr("&Zoom Image"), QKeySequence(Qt::CTRL | Qt::Key_I), this,
                               &AppController::zoomSelectedNodeData),
           ZoomMenuTag);
    viewMenu->addSeparator();
    viewMenu->addAction(tr("Activity &Log"), QKeySequence(Qt::CTRL | Qt::Key_L), this,
                        [this] { _log->openLogWindow(); });
    viewMenu->addAction(tr("Customize &Toolbar…"), this, &AppController::runToolbarConfig);

    QMenu *dataMenu = menuBar()->addMenu(tr("&Data"));
    dataMenu->addAction(tr("&Update All"), QKeySequence::Refresh, this, &AppController::updateAllNodes);
    dataMenu->addAction(tr("&Cancel All"), QKeySequence(Qt::CTRL | Qt::Key_Period), this,
                        &AppController::cancelAllDownloads);
    dataMenu->addAction(tr("&Empty Cache…"), this, &AppController::emptyCache);
    dataMenu->addSeparator();
    _onlineMenuItem = dataMenu->addAction(QString(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), this,
                                          &AppController::toggleOnlineStatus);

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(tr("&About Corvalet"), this, &AppController::openAboutBox);

    for (QMenu *menu : {fileMenu, editMenu, viewMenu, dataMenu, helpMenu})
        connect(menu, &QMenu::aboutToShow, this, &AppController::validateMenuItems);
}

QList<QAction *> AppController::menuItems() const
{
    QList<QAction *> items;
    for (QAction *menu : menuBar()->actions()) {
        if (menu->menu())
            items += menu->menu()->actions();
    }
    return items;
}

bool AppController::validateMenuItem(QAction *menuItem) const
{
    const int tag = menuItem->data().isValid() ? menuItem->data().toInt() : -1;
    if (tag == ZoomMenuTag || tag == SaveMenuTag)
        return _selectedGroupView && _selectedGroupView->hasSelectedNode();
    return true;
}

void AppController::validateMenuItems()
{
    for (QAction *item : menuItems()) {
        if (!item->isSeparator())
            item->setEnabled(validateMenuItem(item));
    }
}

bool AppController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride)
        validateMenuItems();
    return QMainWindow::eventFilter(watched, event);
}

void AppController::initToolbar()
{
    if (_toolbar)
        return;
    _toolbar = new Toolbar(QStringLiteral("toolbar"), this);
    _toolbar->setDelegate(this);
    _toolbar->setAllowsUserCustomization(true);
    _toolbar->setAutosavesConfiguration(true);
    addToolBar(_toolbar);
    connect(_toolbar, &Toolbar::itemTriggered, this, &AppController::didSelectToolbarItem);
    _toolbar->reloadItems();
    showOnlineState();
}

ToolbarItem *AppController::itemForItemIdentifier(Toolbar *toolbar, const QString &itemIdentifier, bool)
{
    auto *item = new ToolbarItem(itemIdentifier, toolbar);
    // An identifier not in the table gives an item without image or labels.
    if (const ToolbarItemRow *row = toolbarItemRow(itemIdentifier)) {
        item->setImage(Toolbar::imageNamed(QLatin1String(row->image)));
        item->setLabel(tr(row->label));
        item->setPaletteLabel(tr(row->paletteLabel));
        item->setToolTip(tr(row->paletteLabel));
    }
    return item;
}

QStringList AppController::toolbarDefaultItemIdentifiers(Toolbar *) const
{
    return {QStringLiteral("Sun"),
            QStringLiteral("Graphs"),
            QStringLiteral("Aurora"),
            QStringLiteral("Earth"),
            QStringLiteral("Alerts"),
            QStringLiteral("Moon"),
            Toolbar::FlexibleSpaceItemIdentifier,
            QStringLiteral("Online"),
            QStringLiteral("Offline"),
            Toolbar::SeparatorItemIdentifier,
            Toolbar::CustomizeToolbarItemIdentifier};
}

QStringList AppController::toolbarAllowedItemIdentifiers(Toolbar *) const
{
    QStringList identifiers;
    for (const ToolbarItemRow &row : kToolbarItems)
        identifiers.append(QLatin1String(row.identifier));
    identifiers << Toolbar::SeparatorItemIdentifier << Toolbar::SpaceItemIdentifier
                << Toolbar::FlexibleSpaceItemIdentifier << Toolbar::CustomizeToolbarItemIdentifier;
    return identifiers;
}

QStringList AppController::toolbarSelectableItemIdentifiers(Toolbar *) const
{
    QStringList identifiers;
    for (int index = 0; index < ViewCount; ++index)
        identifiers.append(QLatin1String(kToolbarItems[index].identifier));
    return identifiers;
}

bool AppController::validateToolbarItem(ToolbarItem *item) const
{
    const QString identifier = item->itemIdentifier();
    if (identifier == QLatin1String("Online"))
        return !_isOnline;
    if (identifier == QLatin1String("Offline") || identifier == QLatin1String("Update"))
        return _isOnline;
    return true;
}

void AppController::didSelectToolbarItem(ToolbarItem *item)
{
    const QString identifier = item->itemIdentifier();
    for (int index = 0; index < ViewCount; ++index) {
        if (identifier == QLatin1String(kToolbarItems[index].identifier)) {
            setGroupView(index);
            return;
        }
    }
    if (identifier == QLatin1String("Update"))
        updateAllNodes();
    else if (identifier == QLatin1String("Cancel"))
        cancelAllDownloads();
    else if (identifier == QLatin1String("Online"))
        goOnline();
    else if (identifier == QLatin1String("Offline"))
        goOffline();
    else if (identifier == QLatin1String("Prefs"))
        openPreferencesPanel();
}

void AppController::runToolbarConfig()
{
    _toolbar->runCustomizationPalette();
}

QMenu *AppController::createPopupMenu()
{
    auto *menu = new QMenu(this);
    menu->addAction(tr("Customize Toolbar…"), this, &AppController::runToolbarConfig);
    return menu;
}

void AppController::showOnlineState()
{
    if (_toolbar)
        _toolbar->validateVisibleItems();
    _onlineStatusField->setText(_isOnline ? tr("Online") : tr("Offline"));
    _onlineMenuItem->setText(_isOnline ? tr("Go &Offline") : tr("Go &Online"));
}

void AppController::awakeFromNib()
{
    if (_started)
        return;
    _started = true;
    // Views may start downloads as they load (missing data of a selection):
    // their requests wait until the window is up.
    HttpConnection::holdRequests();

    const QString version = AppInfo::applicationVersion();
    setWindowTitle(QStringLiteral("%1 version %2").arg(AppInfo::applicationName(), version));
    _aboutBoxVersionText = QStringLiteral("Version Number %1").arg(version);
    if (_aboutBoxVersionNumberField)
        _aboutBoxVersionNumberField->setText(_aboutBoxVersionText);
    readDefaultDescription();

    const QString folderName = dataFolderName();
    _dataFolderPath = pathFromApplicationSupportFolder(folderName);
    if (!checkCreateFolder(folderName))
        consoleLog(QStringLiteral("Can't create Data Folder!"));

    loadPreferences();
    initToolbar();

    const QList<GroupView *> groups = groupViewsInLoadOrder();
    for (int number = 0; number < int(kGroups.size()); ++number) {
        groups[number]->loadDomainDataForGroup(QString::fromLatin1(kGroups[number].name), number,
                                               QString::fromLatin1(kGroups[number].definitionFile), _dataFolderPath);
    }
    _alertsView->loadDictionaryData(QStringLiteral("DataAlerts.plist"), _dataFolderPath);
    // A Moon view not made yet takes the hemisphere when it is.
    if (_moonView)
        _moonView->setHemisphere(_southernHemisphere ? 1 : 0);
}

void AppController::readDefaultDescription()
{
    // An unreadable file leaves the description empty; start-up goes on.
    _defaultDescription.clear();
    QFile file(Resources::path(QStringLiteral("DefaultDescription.txt")));
    if (file.open(QIODevice::ReadOnly))
        _defaultDescription = QString::fromUtf8(file.readAll());
}

void AppController::applicationDidFinishLaunching()
{
    setGroupView(_lastView);
    runStartupDownloads();
    startScheduler();
    for (GroupView *group : groupViewsInLoadOrder())
        group->applicationDidFinishLaunching();
    show();
    raise();
    activateWindow();
    update();
    HttpConnection::releaseRequests();
}

void AppController::applicationWillTerminate()
{
    if (!_started || _terminated)
        return;
    _terminated = true;

    // No response cache is installed, so there is nothing to empty first.
    for (GroupView *group : groupViewsInLoadOrder())
        group->cleanup();
    _alertsView->cleanup();
    // One never shown keeps the size it had stored.
    if (_moonView)
        _moonView->cleanup();
    stopScheduler();
    _log->saveWindowFrame();
    savePreferences();
}

void AppController::saveState()
{
    if (!_started || _terminated)
        return;
    _log->saveWindowFrame();
    savePreferences();
}

void AppController::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing the main window quits; termination runs the shutdown sequence.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void AppController::mousePressEvent(QMouseEvent *event)
{
    // A click that no control takes moves the keyboard focus off any text field.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    setFocus(Qt::MouseFocusReason);
    QMainWindow::mousePressEvent(event);
}

QString AppController::pathFromApplicationSupportFolder(const QString &name)
{
    return DataFolder::pathFromApplicationSupportFolder(name);
}

bool AppController::folderExists(const QString &path)
{
    return DataFolder::folderExists(path);
}

bool AppController::checkCreateFolder(const QString &name)
{
    return DataFolder::checkCreateFolder(name);
}

void AppController::loadPreferences()
{
    Settings &settings = Settings::standard();
    settings.registerDefaults(PreferenceDefaults::registeredDefaults());
    settings.registerDefaults(aboutLinkDefaults());
    _lastView = clampedInt(settings.integerForKey(QStringLiteral("lastView")));
    _isOnline = settings.integerForKey(QStringLiteral("isOnline")) != 0;
    _logErrorsOnly = settings.integerForKey(QStringLiteral("logErrorsOnly")) != 0;
    _beepOnErrors = settings.integerForKey(QStringLiteral("beepOnErrors")) != 0;
    _downloadMissingData = settings.integerForKey(QStringLiteral("downloadMissingData")) != 0;
    _timeoutSeconds = settings.floatForKey(QStringLiteral("timeoutSeconds"));
    _southernHemisphere = settings.integerForKey(QStringLiteral("southernHemisphere")) != 0;

    restoreMainWindowFrame();
    if (_timeoutValueField)
        _timeoutValueField->setText(QString::number(wholeSeconds(_timeoutSeconds)));
}

void AppController::restoreMainWindowFrame()
{
    const QByteArray frame = Settings::standard().dataForKey(kMainWindowFrameKey);
    if (restoreWindowFrame(this, frame))
        return;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AppController::savePreferences()
{
    Settings &settings = Settings::standard();
    settings.setInteger(QStringLiteral("lastView"), _lastView);
    settings.setInteger(QStringLiteral("isOnline"), _isOnline ? 1 : 0);
    settings.setInteger(QStringLiteral("logErrorsOnly"), _logErrorsOnly ? 1 : 0);
    settings.setInteger(QStringLiteral("beepOnErrors"), _beepOnErrors ? 1 : 0);
    settings.setInteger(QStringLiteral("downloadMissingData"), _downloadMissingData ? 1 : 0);
    settings.setFloat(QStringLiteral("timeoutSeconds"), _timeoutSeconds);
    settings.setInteger(QStringLiteral("southernHemisphere"), _southernHemisphere ? 1 : 0);
    settings.setData(kMainWindowFrameKey, saveGeometry());
    if (!settings.synchronize())
        consoleLog(QStringLiteral("Could not write the settings to %1").arg(settings.filePath()));
}

void AppController::openPreferencesPanel()
{
    ensurePreferencesPanel();
    const QSignalBlocker blockLog(_prefsLogErrorsOnlyButton);
    const QSignalBlocker blockBeep(_prefsBeepOnErrorsButton);
    const QSignalBlocker blockMissing(_prefsDownloadMissingDataButton);
    const QSignalBlocker blockHemisphere(_prefsSouthernHemisphereButton);
    _prefsLogErrorsOnlyButton->setChecked(_logErrorsOnly);
    _prefsBeepOnErrorsButton->setChecked(_beepOnErrors);
    _prefsDownloadMissingDataButton->setChecked(_downloadMissingData);
    _prefsSouthernHemisphereButton->setChecked(_southernHemisphere);
    _preferencesPanel->adjustSize();
    _preferencesPanel->move(geometry().center() - _preferencesPanel->rect().center());
    _preferencesPanel->show();
    _preferencesPanel->raise();
    _preferencesPanel->activateWindow();
}

QWidget *AppController::preferencesPanel()
{
    return ensurePreferencesPanel();
}

QLineEdit *AppController::timeoutValueField()
{
    ensurePreferencesPanel();
    return _timeoutValueField;
}

void AppController::setLogErrorsOnly(bool on)
{
    _logErrorsOnly = on;
}

void AppController::setBeepOnErrors(bool on)
{
    _beepOnErrors = on;
}

void AppController::setDownloadMissingData(bool on)
{
    _downloadMissingData = on;
}

void AppController::setSouthernHemisphere(bool on)
{
    _southernHemisphere = on;
    if (_moonView)
        _moonView->setHemisphere(on ? 1 : 0);
}

void AppController::setTimeoutValue(const QString &text)
{
    const int seconds = leadingIntValue(text);
    if (_timeoutValueField)
        _timeoutValueField->setText(QString::number(seconds));
    _timeoutSeconds = static_cast<float>(seconds);
}

void AppController::goOnline()
{
    _isOnline = true;
    startScheduler();
    showOnlineState();
}

void AppController::goOffline()
{
    _isOnline = false;
    cancelAllDownloads();
    stopScheduler();
    showOnlineState();
}

void AppController::toggleOnlineStatus()
{
    if (_isOnline)
        goOffline();
    else
        goOnline();
}

void AppController::startScheduler()
{
    stopScheduler();
    _scheduler = new QTimer(this);
    _scheduler->setInterval(kSchedulerIntervalMs);
    connect(_scheduler, &QTimer::timeout, this, &AppController::schedulerFired);
    _scheduler->start();
}

void AppController::stopScheduler()
{
    delete _scheduler;
    _scheduler = nullptr;
}

void AppController::schedulerFired()
{
    runAllScheduledUpdates();
}

void AppController::runAllScheduledUpdates()
{
    if (!_isOnline)
        return;
    for (GroupView *group : {_sunView, _auroraView, _graphView, _earthView})
        group->downloadQueue()->runScheduledUpdates();
    _alertsView->downloadQueue()->runScheduledUpdates();
}

void AppController::runStartupDownloads()
{
    if (!_isOnline)
        return;
    for (GroupView *group : {_sunView, _auroraView, _graphView, _earthView})
        group->downloadQueue()->runStartupDownloads();
    _alertsView->downloadQueue()->runStartupDownloads();
}

void AppController::updateAllNodes()
{
    for (GroupView *group : groupViewsInLoadOrder())
        group->downloadQueue()->refreshAllNodeData();
    _alertsView->downloadQueue()->refreshAllNodeData();
}

void AppController::cancelAllDownloads()
{
    for (GroupView *group : {_sunView, _auroraView, _graphView, _earthView})
        group->downloadQueue()->cancelAllDownloads();
    _alertsView->downloadQueue()->cancelAllDownloads();
}

void AppController::emptyCache()
{
    QMessageBox alert(QMessageBox::Warning, tr("Empty Cache"),
                      QStringLiteral("Do you really want to empty the Corvalet cache?"), QMessageBox::NoButton, this);
    alert.setInformativeText(QStringLiteral("This will require all data to be reloaded before being viewed, and all "
                                            "current downloads will be stopped."));
    QPushButton *empty = alert.addButton(QStringLiteral("Empty"), QMessageBox::AcceptRole);
    alert.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    alert.setDefaultButton(empty);
    alert.exec();
    if (alert.clickedButton() != static_cast<QAbstractButton *>(empty))
        return;
    for (GroupView *group : {_sunView, _auroraView, _graphView, _earthView})
        group->emptyGroupCache();
    _alertsView->downloadQueue()->emptyGroupCache();
}

void AppController::zoomSelectedNodeData()
{
    if (_selectedGroupView)
        _selectedGroupView->zoomSelectedNodeData();
}

void AppController::saveSelectedNodeData()
{
    if (_selectedGroupView)
        _selectedGroupView->saveNodeImage();
}

void AppController::viewDataSourceLinkClicked(const QString &text)
{
    DesktopLinks::openLinkText(text);
}

void AppController::setGroupView(int viewIndex)
{
    // Stored as given, even an index outside the views; that one shows Sun.
    _lastView = viewIndex;
    const int shown = (viewIndex >= 0 && viewIndex < ViewCount) ? viewIndex : SunView;
    if (shown == MoonViewIndex)
        ensureMoonView();
    attachView(_viewStack->widget(shown), true, true);
    _selectedGroupView = groupView(shown);
    if (_toolbar)
        _toolbar->setSelectedItemIdentifier(QLatin1String(kToolbarItems[shown].identifier));
    _viewMenuItems->actions().at(shown)->setChecked(true);
    validateMenuItems();
}

void AppController::setGroupViewFromMenu(QAction *menuItem)
{
    setGroupView(menuItem->data().toInt());
}

void AppController::attachView(QWidget *view, bool, bool)
{
    // Every view lives in the one stack, which is as large as its largest
    // view: the window never moves or resizes when the view changes.
    _viewStack->setCurrentWidget(view);
}

GroupView *AppController::groupView(int viewIndex) const
{
    switch (viewIndex) {
    case SunView: return _sunView;
    case GraphsView: return _graphView;
    case AuroraView: return _auroraView;
    case EarthView: return _earthView;
    default: return nullptr;
    }
}

QList<GroupView *> AppController::groupViewsInLoadOrder() const
{
    return {_sunView, _graphView, _auroraView, _earthView};
}

QString AppController::aboutBoxVersionText() const
{
    return _aboutBoxVersionNumberField ? _aboutBoxVersionNumberField->text() : _aboutBoxVersionText;
}

void AppController::openAboutBox()
{
    std::array<QUrl, AboutBox::LinkCount> targets;
    for (int link = 0; link < AboutBox::LinkCount; ++link)
        targets[link] = QUrl(aboutLinkText(static_cast<AboutBox::Link>(link)), QUrl::StrictMode);
    ensureAboutBox()->setLinkTargets(targets);
    _aboutBoxWindow->openCentred();
}

void AppController::openAboutLink(AboutBox::Link link)
{
    DesktopLinks::openLinkText(aboutLinkText(link));
    // Closed whether or not anything could open the address.
    if (_aboutBoxWindow)
        _aboutBoxWindow->close();
}

void AppController::openFenwrightDotNetLink()
{
    openAboutLink(AboutBox::HomePage);
}

void AppController::openMailtoLink()
{
    openAboutLink(AboutBox::Mail);
}

void AppController::openDonationLink()
{
    openAboutLink(AboutBox::Donation);
}

void AppController::openPelloquinLink()
{
    openAboutLink(AboutBox::Planetarium);
}

void AppController::openTessalyLink()
{
    openAboutLink(AboutBox::SpaceNews);
}
