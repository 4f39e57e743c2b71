// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/aboutlinks.h"
#include "sky/skyposition.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

class AboutBox;
class ActivityLog;
class BulletinView;
class AuroraHeader;
class GroupView;
class MoonView;
class PreferenceStore;
class PreferencesPanel;
class QAction;
class QActionGroup;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class RecentEventsWindow;
class Services;
class Settings;
class Toolbar;

// The main window: the seven data views (one on show at a time), the menus, the
// toolbar, the online status field, the preferences panel and the about box.
// It switches views itself; the commands that act on every view's downloads
// it hands to the application controller through its signals.
class ConditionsStrip;
class PanelIcon;
class QToolBar;
namespace Feeds {
struct Conditions;
}
namespace Notifications {
struct Event;
}
class ConditionsView;
namespace Measurements {
class MeasurementRecorder;
enum class Plot;
} // namespace Measurements

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum ViewIndex {
        SunView = 0,
        GraphsView,
        AuroraView,
        EarthView,
        BulletinViewIndex,
        MoonViewIndex,
        ConditionsViewIndex,
        ViewCount
    };

    // The views write to `log` and use `services`; both must outlive the window.
    MainWindow(Services &services, PreferenceStore &preferences, ActivityLog *log);
    ~MainWindow() override;

    // The title and the about box's version line.
    void showVersion(const QString &applicationName, const QString &version);
    // The stored frame, else centred on the screen.
    void restoreFrame();
    void saveFrame(Settings &settings) const;
    // Builds the toolbar (once) and installs it, with the conditions strip
    // in a row of its own under it.
    void initToolbar();
    // The feeds' values in the conditions strip.
    void showConditions(const Feeds::Conditions &conditions);
    ConditionsStrip *conditionsStrip() const { return _conditionsStrip; }
    AuroraHeader *auroraHeader() const { return _auroraHeader; }
    // View > Conditions Strip: shows or hides it and stores the choice.
    void setConditionsStripShown(bool shown);
    bool conditionsStripShown() const;
    // The panel icon (setting "showInPanel"): while it is shown, closing the
    // window keeps the program running in the panel.
    void setPanelIconShown(bool shown);
    bool panelIconShown() const;
    PanelIcon *panelIcon() const { return _panelIcon; }
    // The notifications' events, for the recent events window.
    void showRecentEvents(const QList<Notifications::Event> &events);
    // Data > Recent Events.
    void openRecentEvents();
    // The recent events window, made now if it has not been opened yet.
    RecentEventsWindow *recentEventsWindow();
    // Shows the Graphs view with the item of that file selected.
    void showGraphsItem(const QString &fileName);
    // The toolbar's enabled items, the status field and the online menu item.
    void showOnlineState();
    // The Moon view, once made, follows the stored hemisphere.
    void showHemisphere();
    // The time-out field, once made, shows the stored time-out.
    void showTimeout();

    // The Conditions view: made now if it has not been shown yet; the one
    // made, else nullptr; shown at a plot (the strip's values, notifications).
    ConditionsView *conditionsView();
    ConditionsView *madeConditionsView() const { return _conditionsView; }
    void showConditionsPlot(Measurements::Plot plot);
    // The record the Conditions view reads and the preferences clear (not owned).
    void setMeasurementRecorder(Measurements::MeasurementRecorder *recorder);
    // Data > Export CSV…, on the Conditions view.
    void exportConditionsCsv();
    // The Conditions view reads the bulletins' copies in `dataFolder`, again
    // whenever the bulletins view stores one.
    void followBulletins(const QString &dataFolder);

    // Puts the view of that index into the window; an index outside 0 to 6
    // shows Sun. The index itself is the preference "lastView", unchanged.
    void setGroupView(int viewIndex);
    // The view menu's items carry the view index as their tag (QAction::data).
    void setGroupViewFromMenu(QAction *menuItem);
    // The view becomes the window's content; the window keeps its frame.
    void attachView(QWidget *view, bool display, bool animate);
    // Every menu item, by menu.
    QList<QAction *> menuItems() const;
    // Zoom Image and Save Image: enabled while the group view on show has an
    // item selected.
    QAction *zoomMenuItem() const { return _zoomMenuItem; }
    QAction *saveMenuItem() const { return _saveMenuItem; }

    // File > Quit: the program ends, whether or not the panel icon is on.
    void quitApplication();
    void zoomSelectedNodeData();
    void saveSelectedNodeData();
    enum class EmptyCacheChoice { Cancel, CacheOnly, CacheAndHistory };
    // Answers whether the user asked for the cache to be emptied, and the
    // pictures' history with it.
    EmptyCacheChoice confirmEmptyCache();
    void runToolbarConfig();
    void openPreferencesPanel();
    void openAboutBox();
    // Opens the link's address (a setting) with the desktop and closes the box.
    void openAboutLink(AboutLinks::Link link);

    // The four image groups, in view index order.
    QList<GroupView *> groupViews() const;
    GroupView *groupView(int viewIndex) const;
    GroupView *selectedGroupView() const { return _selectedGroupView; }
    BulletinView *bulletinView() const { return _bulletinView; }
    // The Moon view, made now if it has not been shown yet.
    MoonView *moonView();
    // The Moon view if it has been shown, else nullptr.
    MoonView *madeMoonView() const { return _moonView; }
    Toolbar *toolbar() const { return _toolbar; }
    QLabel *onlineStatusField() const { return _onlineStatusField; }
    // The preferences panel and its time-out field, made now if the panel has
    // not been opened yet.
    PreferencesPanel *preferencesPanel();
    QLineEdit *timeoutValueField();
    // The about box, made now if it has not been opened yet.
    AboutBox *aboutBox();
    QString aboutBoxVersionText() const;

Q_SIGNALS:
    void updateAllRequested();
    void cancelAllRequested();
    void emptyCacheRequested();
    void goOnlineRequested();
    void goOfflineRequested();
    void toggleOnlineRequested();
    // The user turned the cloud forecast on or off.
    void cloudForecastToggled(bool on);

protected:
    void closeEvent(QCloseEvent *event) override;
    // The menu of a right click on the menu or status bar: customise the
    // toolbar (there is no bar to hide or show).
    QMenu *createPopupMenu() override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void buildViews(ActivityLog *log);
    void buildMenus(ActivityLog *log);
    void buildConditionsStrip();
    void buildAuroraHeader();
    // The place the aurora's chance is for, in the strip and the Aurora view.
    void showPlace();
    // The place's coordinates; none while no place is set.
    std::optional<Sky::GeoPoint> placePoint() const;
    void toolbarItemTriggered(const QString &itemIdentifier);
    // The commands on the selected image follow the selection and the view.
    void enableImageCommands();
    // The window's own settings shown as stored, whoever stored them.
    void followSetting(const QString &key);

    Services &_services;
    PreferenceStore &_preferences;
    QStackedWidget *_viewStack = nullptr;
    GroupView *_sunView = nullptr;
    GroupView *_graphView = nullptr;
    GroupView *_auroraView = nullptr;
    GroupView *_earthView = nullptr;
    BulletinView *_bulletinView = nullptr;
    // The Moon view is made when first shown: until then an empty page stands
    // in for it and the hemisphere waits in the preference store.
    MoonView *_moonView = nullptr;
    QScrollArea *_moonPage = nullptr;
    GroupView *_selectedGroupView = nullptr;
    Toolbar *_toolbar = nullptr;
    QToolBar *_conditionsBar = nullptr;
    ConditionsStrip *_conditionsStrip = nullptr;
    AuroraHeader *_auroraHeader = nullptr;
    QAction *_conditionsStripMenuItem = nullptr;
    PanelIcon *_panelIcon = nullptr;
    bool _panelIconShown = false;
    QLabel *_onlineStatusField = nullptr;
    QActionGroup *_viewMenuItems = nullptr;
    QAction *_onlineMenuItem = nullptr;
    QAction *_zoomMenuItem = nullptr;
    QAction *_saveMenuItem = nullptr;
    // The preferences panel and the about box are made when first opened.
    PreferencesPanel *_preferencesPanel = nullptr;
    AboutBox *_aboutBox = nullptr;
    RecentEventsWindow *_recentEventsWindow = nullptr;
    // Kept until the window is made.
    QList<Notifications::Event> _recentEvents;
    // The Conditions view is made when first shown, in this page; the feeds'
    // values wait here for it.
    QWidget *_conditionsPage = nullptr;
    ConditionsView *_conditionsView = nullptr;
    Measurements::MeasurementRecorder *_recorder = nullptr;
    std::unique_ptr<Feeds::Conditions> _latestConditions;
    QString _bulletinFolder;
    QAction *_exportCsvMenuItem = nullptr;
    // What the about box's version line says, kept until the box is made.
    QString _aboutBoxVersionText;
};
