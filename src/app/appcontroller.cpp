// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontroller.h"

#include "app/updateticker.h"
#include "runtime/datafolder.h"
#include "runtime/preferencekeys.h"
#include "runtime/preferencestore.h"

#include "bulletins/bulletinview.h"
#include "conditions/measurementrecord.h"
#include "conditions/measurementrecorder.h"
#include "conditions/plotdata.h"
#include "feeds/feedcatalog.h"
#include "feeds/feedkeys.h"
#include "feeds/feedset.h"
#include "groups/groupview.h"
#include "moon/moonview.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "nodes/nodeworkers.h"
#include "nodes/unclaimedfiles.h"
#include "notifications/desktopnotifier.h"
#include "notifications/eclipsereminder.h"
#include "notifications/notificationcenter.h"
#include "platform/appinfo.h"
#include "platform/atomicfile.h"
#include "platform/consolelog.h"
#include "platform/httpconnection.h"
#include "platform/services.h"
#include "support/activitylog.h"
#include "support/drawnsvg.h"
#include "support/svgicon.h"
#include "support/tooltiptext.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QIcon>
#include <QStatusBar>
#include <QTimer>

#include <array>

namespace {

// How long a quit waits for the workers' jobs under way: the longest body
// check (16 MB of JSON) takes about this.
constexpr qint64 kWorkersStopMilliseconds = 150;

// The one controller alive, so that a second cannot be made.
AppController *&liveController()
{
    static AppController *controller = nullptr;
    return controller;
}

// One image group's name and definition file. The rows must stand in the order of
// MainWindow::groupViews(), because loadDefinitions pairs the two by position.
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

} // namespace

std::unique_ptr<AppController> AppController::create(Services &services)
{
    if (liveController()) {
        consoleLog(QStringLiteral("Attempt to allocate more than one AppController object!"));
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<AppController>(new AppController(services));
}

AppController::PreferencesInForce::PreferencesInForce(Services &services, const PreferenceStore &preferences)
    : _services(services)
{
    _services.setPreferences(&preferences);
}

AppController::PreferencesInForce::~PreferencesInForce()
{
    _services.setPreferences(nullptr);
}

AppController::AppController(Services &services)
    : _services(services), _preferences(std::make_unique<PreferenceStore>()),
      _preferencesInForce(services, *_preferences), _ticker(new UpdateTicker(this))
{
    liveController() = this;
    // The group and toolbar pictures, drawn once per size and kept.
    DrawnSvg::setKeptFolder(pathFromApplicationSupportFolder(QStringLiteral("Corvalet")) + QStringLiteral("/pictures"));
    // The application's icon, so that the log and the image windows, which have
    // no parent, carry it as the main window does.
    QApplication::setWindowIcon(SvgIcon::fromFile(_services.resources().imagePath(QStringLiteral("Corvalet"))));
    // Every window's tooltips wrap and take the palette's tooltip colours.
    qApp->installEventFilter(new ReadableToolTips(this));
    _log = std::make_unique<ActivityLog>(_services);
    _window = std::make_unique<MainWindow>(_services, *_preferences, _log.get());
    _feeds = std::make_unique<FeedSet>(_services, _log.get());
    connect(_ticker, &UpdateTicker::tick, this, &AppController::schedulerFired);
    connectWindowCommands();
}

AppController::~AppController()
{
    HttpConnection::releaseRequests();
    stopScheduler();
    if (liveController() == this)
        liveController() = nullptr;
    // The parts go in the reverse order of their declaration.
}

void AppController::connectWindowCommands()
{
    connect(_window.get(), &MainWindow::updateAllRequested, this, &AppController::updateAllNodes);
    connect(_window.get(), &MainWindow::cancelAllRequested, this, &AppController::cancelAllDownloads);
    connect(_window.get(), &MainWindow::emptyCacheRequested, this, &AppController::emptyCache);
    connect(_window.get(), &MainWindow::goOnlineRequested, this, &AppController::goOnline);
    connect(_window.get(), &MainWindow::goOfflineRequested, this, &AppController::goOffline);
    connect(_window.get(), &MainWindow::toggleOnlineRequested, this, &AppController::toggleOnlineStatus);
}

void AppController::loadState()
{
    if (_started)
        return;
    _started = true;
    // Views may start downloads as they load (missing data of a selection):
    // their requests wait until the window is up.
    HttpConnection::holdRequests();

    _window->showVersion(AppInfo::applicationName(), AppInfo::applicationVersion());
    _preferences->readDefaultDescription(
        _services.resources().pathInTextLanguage(QStringLiteral("DefaultDescription.txt")));

    const QString folderName = dataFolderName();
    _dataFolderPath = pathFromApplicationSupportFolder(folderName);
    if (!checkCreateFolder(folderName))
        consoleLog(QStringLiteral("Can't create Data Folder!"));
    // A download a quick exit cut short left its temporary file; one written
    // in the last minute may be another process's at work.
    removeAbandonedTemporaries(_dataFolderPath, QDateTime::currentDateTimeUtc().addSecs(-60));

    loadPreferences();
    _window->initToolbar();
    loadDefinitions();
    // A Moon view not made yet takes the hemisphere when it is.
    _window->showHemisphere();
}

void AppController::loadDefinitions()
{
    const QList<GroupView *> groups = _window->groupViews();
    for (int number = 0; number < int(kGroups.size()); ++number) {
        groups[number]->loadDomainDataForGroup(QString::fromLatin1(kGroups[number].name), number,
                                               QString::fromLatin1(kGroups[number].definitionFile), _dataFolderPath);
    }
    bulletinView()->loadDictionaryData(QStringLiteral("DataAlerts.plist"), _dataFolderPath);
    _window->followBulletins(_dataFolderPath);
    loadFeeds();
}

void AppController::loadFeeds()
{
    // A resource folder without the feeds' file simply has none.
    const QString path = _services.resources().path(QLatin1String(Feeds::kDefinitionFile));
    if (!QFileInfo::exists(path) || !_feeds->load(path, _dataFolderPath))
        return;
    startMeasurementRecord();
    connect(_feeds.get(), &FeedSet::conditionsChanged, this, [this] { _window->showConditions(_feeds->conditions()); });
    connect(_window.get(), &MainWindow::cloudForecastToggled, _feeds.get(), &FeedSet::setCloudsAsked);
    // A drawn item asked for is fetched as the data it is drawn from.
    connect(_window->groupView(MainWindow::AuroraView)->downloadQueue(), &DownloadQueue::drawnNodeRefreshRequested,
            this, [this] { _feeds->refreshDrawnSources(); });
    _notifier = std::make_unique<DesktopNotifier>(QDBusConnection::sessionBus());
    _alerts = std::make_unique<NotificationCenter>(_services, _log.get(), _notifier.get());
    connect(_feeds.get(), &FeedSet::conditionsChanged, _alerts.get(),
            [this] { _alerts->showConditions(_feeds->conditions(), _preferences->place()); });
    connect(_alerts.get(), &NotificationCenter::statusMessage, _window.get(),
            [this](const QString &message) { _window->statusBar()->showMessage(message); });
    connect(_alerts.get(), &NotificationCenter::eventsUpdated, _window.get(),
            [this] { _window->showRecentEvents(_alerts->engine().recentEvents()); });
    // The events of earlier runs, before the feeds have anything new.
    _window->showRecentEvents(_alerts->engine().recentEvents());
    connect(_notifier.get(), &DesktopNotifier::activated, this,
            [this](Notifications::View view) { showNotifiedView(int(view)); });
    _eclipses = std::make_unique<EclipseReminder>(_services, [this] { return _preferences->place(); });
    connect(_eclipses.get(), &EclipseReminder::noticeDue, _alerts.get(), &NotificationCenter::deliver);
    _eclipses->check();
}

void AppController::startMeasurementRecord()
{
    _recorder = new Measurements::MeasurementRecorder(_services, Measurements::MeasurementRecord::standardPath(), this);
    _recorder->watchNodes(_feeds->nodes());
    connect(_recorder, &Measurements::MeasurementRecorder::problem, this, [this](const QString &message) {
        consoleLog(message);
        _log->addErrorToLog(message);
    });
    _window->setMeasurementRecorder(_recorder);
}

void AppController::showNotifiedView(int view)
{
    switch (Notifications::View(view)) {
    case Notifications::View::KpGraph: _window->showConditionsPlot(Measurements::Plot::Kp); break;
    case Notifications::View::GraphsOverview: _window->showConditionsPlot(Measurements::Plot::XRays); break;
    case Notifications::View::Bulletins: _window->setGroupView(MainWindow::BulletinViewIndex); break;
    case Notifications::View::AuroraGroup: _window->setGroupView(MainWindow::AuroraView); break;
    case Notifications::View::Moon: _window->setGroupView(MainWindow::MoonViewIndex); break;
    }
    _window->show();
    _window->raise();
    _window->activateWindow();
}

void AppController::start(WindowStart windowStart)
{
    _window->setGroupView(_preferences->lastView());
    runStartupDownloads();
    startScheduler();
    for (GroupView *group : _window->groupViews())
        group->start();
    if (windowStart == WindowStart::Shown || !_window->panelIconShown()) {
        _window->show();
        _window->raise();
        _window->activateWindow();
        _window->update();
    }
    HttpConnection::releaseRequests();
    // A copy into the history that a quit stopped half way left a temporary file.
    NodeWorkers::instance().removeLeftoverTemporaries();
    // The stored copies take some tens of milliseconds to read (the aurora
    // grid, a day of solar wind): they are read off the window's thread.
    _feeds->readStoredCopiesOnWorker();
}

void AppController::shutDown()
{
    if (!_started || _terminated)
        return;
    _terminated = true;

    // What the workers still have is dropped: no body checked after this
    // replaces a file, and a copy into the history under way stops (its
    // temporary file goes at the next start). A check runs to its end, well
    // within the time a quit may take.
    NodeWorkers::instance().stop(QDeadlineTimer(kWorkersStopMilliseconds));
    // No response cache is installed, so there is nothing to empty first.
    for (GroupView *group : _window->groupViews())
        group->cleanup();
    bulletinView()->cleanup();
    _feeds->cleanup();
    // One never shown keeps the size it had stored.
    if (MoonView *moon = _window->madeMoonView())
        moon->cleanup();
    stopScheduler();
    _log->saveWindowFrame();
    savePreferences();
}

void AppController::saveState()
{
    // Before the start, the preferences have not been read, so saving could replace the stored
    // ones with values the user never chose. After termination the final state has already been
    // saved.
    if (!_started || _terminated)
        return;
    _log->saveWindowFrame();
    savePreferences();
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
    // Both sets of defaults are registered before load() reads the settings. The window's frame
    // and timeout display come after it, once the stored values are in.
    Settings &settings = _services.settings();
    settings.registerDefaults(settingDefaults(PreferenceKeys::kAll));
    settings.registerDefaults(settingDefaults(FeedKeys::kAll));
    _preferences->load(settings);
    _window->restoreFrame();
    _window->showTimeout();
}

void AppController::savePreferences()
{
    Settings &settings = _services.settings();
    _preferences->save(settings);
    _window->saveFrame(settings);
    // A failed write is only reported on the console; the caller is not told, so shutdown
    // continues.
    if (!settings.synchronize())
        consoleLog(QStringLiteral("Could not write the settings to %1").arg(settings.filePath()));
}

void AppController::goOnline()
{
    // Only restarts the timer: nothing is downloaded at once, and items wait for a scheduled
    // update or a command.
    _preferences->setOnline(true);
    startScheduler();
    _window->showOnlineState();
}

void AppController::goOffline()
{
    // The flag changes first, so whatever consults it while downloads are being cancelled already
    // sees the offline state.
    _preferences->setOnline(false);
    cancelAllDownloads();
    stopScheduler();
    _window->showOnlineState();
}

void AppController::toggleOnlineStatus()
{
    if (_preferences->isOnline())
        goOffline();
    else
        goOnline();
}

void AppController::startScheduler()
{
    _ticker->start();
}

void AppController::stopScheduler()
{
    _ticker->stop();
}

bool AppController::schedulerRunning() const
{
    return _ticker->isRunning();
}

void AppController::schedulerFired()
{
    runAllScheduledUpdates();
}

// The commands on every view's downloads.

QList<DownloadQueue *> AppController::downloadQueues(QueueOrder order) const
{
    const std::array<int, 4> automatic = {MainWindow::SunView, MainWindow::AuroraView, MainWindow::GraphsView,
                                          MainWindow::EarthView};
    const std::array<int, 4> viewOrder = {MainWindow::SunView, MainWindow::GraphsView, MainWindow::AuroraView,
                                          MainWindow::EarthView};
    QList<DownloadQueue *> queues;
    for (int index : order == QueueOrder::Automatic ? automatic : viewOrder)
        queues.append(groupView(index)->downloadQueue());
    queues.append(bulletinView()->downloadQueue());
    queues.append(_feeds->downloadQueue());
    return queues;
}

void AppController::runAllScheduledUpdates()
{
    if (!_preferences->isOnline())
        return;
    for (DownloadQueue *queue : downloadQueues())
        queue->runScheduledUpdates();
}

void AppController::runStartupDownloads()
{
    if (!_preferences->isOnline())
        return;
    for (DownloadQueue *queue : downloadQueues())
        queue->runStartupDownloads();
}

void AppController::updateAllNodes()
{
    for (DownloadQueue *queue : downloadQueues(QueueOrder::ViewOrder))
        queue->refreshAllNodeData();
}

void AppController::cancelAllDownloads()
{
    for (DownloadQueue *queue : downloadQueues())
        queue->cancelAllDownloads();
}

void AppController::emptyCache()
{
    const MainWindow::EmptyCacheChoice choice = _window->confirmEmptyCache();
    if (choice == MainWindow::EmptyCacheChoice::Cancel)
        return;
    if (choice == MainWindow::EmptyCacheChoice::CacheAndHistory)
        NodeWorkers::instance().clearHistory();
    for (DownloadQueue *queue : downloadQueues())
        queue->emptyGroupCache();
    // The files of items the definitions no longer have go with the rest.
    QList<Node *> nodes = bulletinView()->nodes() + _feeds->nodes();
    for (GroupView *view : _window->groupViews())
        nodes += view->allNodes();
    UnclaimedFiles::remove(_dataFolderPath, nodes);
}
