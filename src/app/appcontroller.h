#pragma once

#include "app/aboutbox.h"
#include "app/datafolder.h"
#include "app/toolbar.h"
#include "platform/preferences.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class ActivityLog;
class AlertsView;
class GroupView;
class MoonView;
class QCheckBox;
class QDialog;
class QLabel;
class QActionGroup;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QTimer;

// The application controller and main window: brings the application up and
// down in a fixed order, keeps the preferences and the online state, runs the
// update timer and forwards the global commands to the data views; fills the
// toolbar, switches the views and carries out the about box's links.
class AppController : public QMainWindow, public Preferences, public ToolbarDelegate
{
    Q_OBJECT

public:
    enum ViewIndex { SunView = 0, GraphsView, AuroraView, EarthView, AlertsViewIndex, MoonViewIndex, ViewCount };
    // The tags of the menu items that need a selected image.
    enum MenuTag { ZoomMenuTag = 766, SaveMenuTag = 767 };

    // The one controller; constructs it when there is none yet.
    static AppController *sharedInstance();
    // A new controller, or nullptr (with a console message) when one exists.
    static std::unique_ptr<AppController> create();
    ~AppController() override;

    // Start-up, once: title, default description, data folder, preferences,
    // toolbar, definition files, hemisphere.
    void awakeFromNib();
    // End of launching: the last view on show, start-up downloads, timer, window.
    void applicationDidFinishLaunching();
    // Shutdown, once: views clean up, timer stops, frames and preferences saved.
    void applicationWillTerminate();
    // Writes the preferences and window frames now, the application going on.
    void saveState();

    // Data folder under the per-user cache base ($XDG_CACHE_HOME or ~/.cache).
    static QString pathFromApplicationSupportFolder(const QString &name);
    static bool folderExists(const QString &path);
    static bool checkCreateFolder(const QString &name);
    static QString dataFolderName() { return DataFolder::name(); }

    void loadPreferences();
    void savePreferences();
    void openPreferencesPanel();
    void setLogErrorsOnly(bool on);
    void setBeepOnErrors(bool on);
    void setDownloadMissingData(bool on);
    void setSouthernHemisphere(bool on);
    // Reads the leading whole number of `text` ("45x" is 45, "abc" is 0).
    void setTimeoutValue(const QString &text);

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
    void emptyCache();
    void zoomSelectedNodeData();
    void saveSelectedNodeData();
    // Opens a link field's text with the desktop's application for it: web
    // and mail addresses only, anything else opens nothing.
    void viewDataSourceLinkClicked(const QString &text);

    // Puts the view of that index into the window; an index outside 0 to 5 shows Sun.
    void setGroupView(int viewIndex);
    // The view menu's items carry the view index as their tag (QAction::data).
    void setGroupViewFromMenu(QAction *menuItem);
    // The view becomes the window's content; the window keeps its frame.
    void attachView(QWidget *view, bool display, bool animate);
    // Items tagged 766 and 767 need a selected image in the group view on show.
    bool validateMenuItem(QAction *menuItem) const;
    // Enables or disables every menu item as validateMenuItem says.
    void validateMenuItems();

    // Toolbar
    ToolbarItem *itemForItemIdentifier(Toolbar *toolbar, const QString &itemIdentifier,
                                       bool willBeInsertedIntoToolbar) override;
    QStringList toolbarDefaultItemIdentifiers(Toolbar *toolbar) const override;
    QStringList toolbarAllowedItemIdentifiers(Toolbar *toolbar) const override;
    QStringList toolbarSelectableItemIdentifiers(Toolbar *toolbar) const override;
    bool validateToolbarItem(ToolbarItem *item) const override;
    void didSelectToolbarItem(ToolbarItem *item);
    void runToolbarConfig();
    Toolbar *toolbar() const { return _toolbar; }

    // About box and its links. Each link opens its address (a setting) and
    // closes the box: the maker's home page, mail to the maker, the donation
    // page, the planetarium program's home page, the space news site's.
    void openAboutBox();
    void openFenwrightDotNetLink();
    void openMailtoLink();
    void openDonationLink();
    void openPelloquinLink();
    void openTessalyLink();
    // The about box, made now if it has not been opened yet.
    AboutBox *aboutBox() { return ensureAboutBox(); }

    // Preferences
    bool isOnline() const override { return _isOnline; }
    bool logErrorsOnly() const override { return _logErrorsOnly; }
    bool beepOnErrors() const override { return _beepOnErrors; }
    bool downloadMissingData() const override { return _downloadMissingData; }
    float timeoutSeconds() const override { return _timeoutSeconds; }
    const QString &defaultDescription() const override { return _defaultDescription; }

    bool southernHemisphere() const { return _southernHemisphere; }
    int lastView() const { return _lastView; }
    QString dataFolderPath() const { return _dataFolderPath; }
    bool schedulerRunning() const { return _scheduler != nullptr; }

    GroupView *groupView(int viewIndex) const;
    GroupView *selectedGroupView() const { return _selectedGroupView; }
    AlertsView *alertsView() const { return _alertsView; }
    // The Moon view, made now if it has not been shown yet.
    MoonView *moonView();
    ActivityLog *activityLog() const { return _log; }
    // The preferences panel and its time-out field, made now if the panel has
    // not been opened yet.
    QWidget *preferencesPanel();
    QLineEdit *timeoutValueField();
    QString aboutBoxVersionText() const;
    QLabel *onlineStatusField() const { return _onlineStatusField; }
    // Every menu item, by menu.
    QList<QAction *> menuItems() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // The menu of a right click on the menu or status bar: customise the
    // toolbar (there is no bar to hide or show).
    QMenu *createPopupMenu() override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    AppController();

    void buildViews();
    // The Moon view is made when first shown: until then an empty page stands
    // in for it and the hemisphere waits in `_southernHemisphere`.
    MoonView *ensureMoonView();
    // The preferences panel and the about box are made when first opened.
    QDialog *ensurePreferencesPanel();
    void buildMenus();
    AboutBox *ensureAboutBox();
    void initToolbar();
    void showOnlineState();
    void openAboutLink(AboutBox::Link link);
    void readDefaultDescription();
    void restoreMainWindowFrame();
    QList<GroupView *> groupViewsInLoadOrder() const;

    GroupView *_sunView = nullptr;
    GroupView *_graphView = nullptr;
    GroupView *_auroraView = nullptr;
    GroupView *_earthView = nullptr;
    AlertsView *_alertsView = nullptr;
    MoonView *_moonView = nullptr;
    QString _defaultDescription;
    GroupView *_selectedGroupView = nullptr;
    QDialog *_preferencesPanel = nullptr;
    QCheckBox *_prefsLogErrorsOnlyButton = nullptr;
    QCheckBox *_prefsBeepOnErrorsButton = nullptr;
    QCheckBox *_prefsDownloadMissingDataButton = nullptr;
    QCheckBox *_prefsSouthernHemisphereButton = nullptr;
    QLineEdit *_timeoutValueField = nullptr;
    bool _isOnline = true;
    bool _logErrorsOnly = false;
    bool _beepOnErrors = false;
    bool _downloadMissingData = true;
    bool _southernHemisphere = false;
    float _timeoutSeconds = 60.0f;
    AboutBox *_aboutBoxWindow = nullptr;
    QLabel *_aboutBoxVersionNumberField = nullptr;
    // What the about box's version line says, kept until the box is made.
    QString _aboutBoxVersionText;
    QTimer *_scheduler = nullptr;
    int _lastView = -1;
    ActivityLog *_log = nullptr;

    QStackedWidget *_viewStack = nullptr;
    QScrollArea *_moonPage = nullptr;
    Toolbar *_toolbar = nullptr;
    QLabel *_onlineStatusField = nullptr;
    QActionGroup *_viewMenuItems = nullptr;
    QAction *_onlineMenuItem = nullptr;
    QString _dataFolderPath;
    bool _started = false;
    bool _terminated = false;
};
