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
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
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
    buildViews();
    buildPreferencesPanel();
    buildMenus();
    _aboutBoxVersionNumberField = new QLabel(this);
    _aboutBoxVersionNumberField->hide();
}

AppController::~AppController()
{
    HttpConnection::releaseRequests();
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
    // Stands in for the Moon view until it is first shown.
    _moonPage = new QWidget(_viewStack);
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
        _moonView = new MoonView(_viewStack);
        _moonView->setHemisphere(_southernHemisphere ? 1 : 0);
        _viewStack->insertWidget(MoonViewIndex, _moonView);
        _viewStack->removeWidget(_moonPage);
        delete _moonPage;
        _moonPage = nullptr;
    }
    return _moonView;
}

MoonView *AppController::moonView()
{
    return ensureMoonView();
}

void AppController::buildPreferencesPanel()
{
    _preferencesPanel = new QDialog(this);
    _preferencesPanel->setWindowTitle(tr("Preferences"));
    _prefsLogErrorsOnlyButton = new QCheckBox(tr("Log errors only"), _preferencesPanel);
    _prefsBeepOnErrorsButton = new QCheckBox(tr("Beep on errors"), _preferencesPanel);
    _prefsDownloadMissingDataButton = new QCheckBox(tr("Download missing data when shown"), _preferencesPanel);
    _prefsSouthernHemisphereButton =
        new QCheckBox(tr("Show the Moon as seen from the southern hemisphere"), _preferencesPanel);
    _timeoutValueField = new QLineEdit(_preferencesPanel);
    _timeoutValueField->setMaximumWidth(80);

    connect(_prefsLogErrorsOnlyButton, &QCheckBox::toggled, this, &AppController::setLogErrorsOnly);
    connect(_prefsBeepOnErrorsButton, &QCheckBox::toggled, this, &AppController::setBeepOnErrors);
    connect(_prefsDownloadMissingDataButton, &QCheckBox::toggled, this, &AppController::setDownloadMissingData);
    connect(_prefsSouthernHemisphereButton, &QCheckBox::toggled, this, &AppController::setSouthernHemisphere);
    connect(_timeoutValueField, &QLineEdit::editingFinished, this,
            [this] { setTimeoutValue(_timeoutValueField->text()); });

    auto *form = new QFormLayout;
    form->addRow(tr("Download time-out (seconds):"), _timeoutValueField);
    auto *layout = new QVBoxLayout(_preferencesPanel);
    layout->addWidget(_prefsLogErrorsOnlyButton);
    layout->addWidget(_prefsBeepOnErrorsButton);
    layout->addWidget(_prefsDownloadMissingDataButton);
    layout->addWidget(_prefsSouthernHemisphereButton);
    layout->addLayout(form);
}

void AppController::buildMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(tr("&Preferences…"), this, &AppController::openPreferencesPanel);
    fileMenu->addAction(tr("Activity &Log"), this, [this] { _log->openLogWindow(); });
    fileMenu->addAction(tr("&Empty Cache…"), this, &AppController::emptyCache);
    fileMenu->addSeparator();
    fileMenu->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    QMenu *viewMenu = menuBar()->addMenu(tr("&View"));
    for (int index = 0; index < ViewCount; ++index) {
        viewMenu->addAction(tr(kViewTitles[index]), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + index)), this,
                            [this, index] { setGroupView(index); });
    }

    QMenu *commandsMenu = menuBar()->addMenu(tr("&Commands"));
    commandsMenu->addAction(tr("&Update All"), this, &AppController::updateAllNodes);
    commandsMenu->addAction(tr("&Cancel All Downloads"), this, &AppController::cancelAllDownloads);
    commandsMenu->addAction(tr("Go Online / Offline"), this, &AppController::toggleOnlineStatus);
    commandsMenu->addSeparator();
    commandsMenu->addAction(tr("&Zoom Image"), this, &AppController::zoomSelectedNodeData);
    commandsMenu->addAction(tr("&Save Image…"), this, &AppController::saveSelectedNodeData);
}

void AppController::initToolbar()
{
    QToolBar *toolbar = addToolBar(tr("Toolbar"));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    auto *views = new QActionGroup(toolbar);
    for (int index = 0; index < ViewCount; ++index) {
        QAction *action = toolbar->addAction(tr(kViewTitles[index]), this, [this, index] { setGroupView(index); });
        action->setCheckable(true);
        action->setData(index);
        views->addAction(action);
    }
    connect(_viewStack, &QStackedWidget::currentChanged, views, [views](int index) {
        const QList<QAction *> actions = views->actions();
        if (index >= 0 && index < actions.size())
            actions[index]->setChecked(true);
    });
    toolbar->addSeparator();
    toolbar->addAction(tr("Update"), this, &AppController::updateAllNodes);
    toolbar->addAction(tr("Cancel"), this, &AppController::cancelAllDownloads);
    toolbar->addAction(tr("Online"), this, &AppController::goOnline);
    toolbar->addAction(tr("Offline"), this, &AppController::goOffline);
    toolbar->addAction(tr("Preferences"), this, &AppController::openPreferencesPanel);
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
    _aboutBoxVersionNumberField->setText(QStringLiteral("Version Number %1").arg(version));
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
    _lastView = clampedInt(settings.integerForKey(QStringLiteral("lastView")));
    _isOnline = settings.integerForKey(QStringLiteral("isOnline")) != 0;
    _logErrorsOnly = settings.integerForKey(QStringLiteral("logErrorsOnly")) != 0;
    _beepOnErrors = settings.integerForKey(QStringLiteral("beepOnErrors")) != 0;
    _downloadMissingData = settings.integerForKey(QStringLiteral("downloadMissingData")) != 0;
    _timeoutSeconds = settings.floatForKey(QStringLiteral("timeoutSeconds"));
    _southernHemisphere = settings.integerForKey(QStringLiteral("southernHemisphere")) != 0;

    restoreMainWindowFrame();
    _timeoutValueField->setText(QString::number(wholeSeconds(_timeoutSeconds)));
}

void AppController::restoreMainWindowFrame()
{
    const QByteArray frame = Settings::standard().dataForKey(kMainWindowFrameKey);
    if (!frame.isEmpty() && restoreGeometry(frame))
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

QWidget *AppController::preferencesPanel() const
{
    return _preferencesPanel;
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
    _timeoutValueField->setText(QString::number(seconds));
    _timeoutSeconds = static_cast<float>(seconds);
}

void AppController::goOnline()
{
    _isOnline = true;
    startScheduler();
}

void AppController::goOffline()
{
    _isOnline = false;
    cancelAllDownloads();
    stopScheduler();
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
        group->runScheduledUpdates();
    _alertsView->runScheduledUpdates();
}

void AppController::runStartupDownloads()
{
    if (!_isOnline)
        return;
    for (GroupView *group : {_sunView, _auroraView, _graphView, _earthView})
        group->runStartupDownloads();
    _alertsView->runStartupDownloads();
}

void AppController::updateAllNodes()
{
    for (GroupView *group : groupViewsInLoadOrder())
        group->refreshAllNodeData();
    _alertsView->refreshAllNodeData();
}

void AppController::cancelAllDownloads()
{
    for (GroupView *group : {_sunView, _auroraView, _graphView, _earthView})
        group->cancelAllDownloads();
    _alertsView->cancelAllDownloads();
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
    _alertsView->emptyGroupCache();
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
    // The stored index stays as it was, even one outside the views; it shows Sun.
    const int shown = (viewIndex >= 0 && viewIndex < ViewCount) ? viewIndex : SunView;
    if (shown == MoonViewIndex)
        ensureMoonView();
    _viewStack->setCurrentIndex(shown);
    _selectedGroupView = groupView(shown);
    if (viewIndex >= 0 && viewIndex < ViewCount)
        _lastView = viewIndex;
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
    return _aboutBoxVersionNumberField->text();
}
