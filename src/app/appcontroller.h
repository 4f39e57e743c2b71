// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainwindow.h"
#include "runtime/datafolder.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class ActivityLog;
class NotificationCenter;
class BulletinView;
class DesktopNotifier;
class EclipseReminder;
class DownloadQueue;
class FeedSet;
class GroupView;
class PreferenceStore;
class Services;
class UpdateTicker;
namespace Measurements {
class MeasurementRecorder;
}

// The application controller: brings the application up and down in a fixed
// order, keeps the online state, runs the update timer and carries out the
// global commands on every view's downloads. The window, the preferences and
// the log are its parts.
class AppController : public QObject
{
    Q_OBJECT

public:
    // A new controller, or nullptr (with a console message) when one exists.
    // It puts its preferences in force in `services`, which must outlive it.
    static std::unique_ptr<AppController> create(Services &services);
    ~AppController() override;

    // Start-up, once: title, default description, data folder, preferences,
    // toolbar, definition files, hemisphere.
    void loadState();
    // How the window starts: on show, or waiting in the panel (--hidden), which
    // only a shown panel icon allows, as a hidden window could not be reached.
    enum class WindowStart { Shown, InPanel };
    // End of launching: the last view on show, start-up downloads, timer, window.
    void start(WindowStart windowStart = WindowStart::Shown);
    // Shutdown, once: views clean up, timer stops, frames and preferences saved.
    void shutDown();
    // Writes the preferences and window frames now, the application going on.
    void saveState();

    // Data folder under the per-user cache base ($XDG_CACHE_HOME or ~/.cache).
    static QString pathFromApplicationSupportFolder(const QString &name);
    static bool folderExists(const QString &path);
    static bool checkCreateFolder(const QString &name);
    static QString dataFolderName() { return DataFolder::name(); }

    void loadPreferences();
    void savePreferences();

    void goOnline();
    void goOffline();
    void toggleOnlineStatus();

    void startScheduler();
    void stopScheduler();
    void schedulerFired();
    void runAllScheduledUpdates();
    void runStartupDownloads();
    void updateAllNodes();
    void cancelAllDownloads();
    // Asks first; empties every view's cache when the user agrees.
    void emptyCache();

    PreferenceStore &preferences() const { return *_preferences; }
    Services &services() const { return _services; }
    MainWindow *mainWindow() const { return _window.get(); }
    ActivityLog *activityLog() const { return _log.get(); }
    QString dataFolderPath() const { return _dataFolderPath; }
    bool schedulerRunning() const;
    GroupView *groupView(int viewIndex) const { return _window->groupView(viewIndex); }
    BulletinView *bulletinView() const { return _window->bulletinView(); }
    // The live feeds, downloaded with the views' items; shown in the strip.
    FeedSet *feeds() const { return _feeds.get(); }

private:
    explicit AppController(Services &services);

    // The six download queues: the four image groups, the bulletins, the
    // feeds. The automatic commands (start-up, schedule, cancel, empty) take
    // the groups Sun, Aurora, Graphs, Earth; Update All in view order.
    enum class QueueOrder { Automatic, ViewOrder };
    QList<DownloadQueue *> downloadQueues(QueueOrder order = QueueOrder::Automatic) const;

    void connectWindowCommands();
    void loadDefinitions();
    void loadFeeds();
    // The measurement record, written as the feeds arrive.
    void startMeasurementRecord();
    // Raises the window on the view that shows what a notification told.
    void showNotifiedView(int view);

    // Puts the controller's preferences in force in the services for its own
    // life, and the built-in defaults back when it goes.
    class PreferencesInForce
    {
    public:
        PreferencesInForce(Services &services, const PreferenceStore &preferences);
        ~PreferencesInForce();
        PreferencesInForce(const PreferencesInForce &) = delete;
        PreferencesInForce &operator=(const PreferencesInForce &) = delete;

    private:
        Services &_services;
    };

    // The parts, in the order they are made; they go in the reverse order, so
    // that each goes before what it uses: the notifications and the feeds
    // write to the log, the window's views write to the log and read the
    // preferences, and the preferences stay in force until the log has gone.
    Services &_services;
    std::unique_ptr<PreferenceStore> _preferences;
    PreferencesInForce _preferencesInForce;
    std::unique_ptr<ActivityLog> _log;
    std::unique_ptr<MainWindow> _window;
    std::unique_ptr<FeedSet> _feeds;
    // Made with the feeds, when there are any: the notifier is the centre's.
    std::unique_ptr<DesktopNotifier> _notifier;
    std::unique_ptr<NotificationCenter> _alerts;
    // Made with the centre, whose notices it hands its reminders to.
    std::unique_ptr<EclipseReminder> _eclipses;
    // Made with the feeds; a QObject child, gone with the controller.
    Measurements::MeasurementRecorder *_recorder = nullptr;
    UpdateTicker *_ticker;
    QString _dataFolderPath;
    bool _started = false;
    bool _terminated = false;
};
