// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class NotificationsPage;
class PreferenceStore;
struct Place;
class ResourceFolder;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class Settings;

// The preferences panel, in two pages. General: four check boxes, the
// download time-out, the user's place (a name and coordinates, typed or picked
// from the list of cities), the limits of the pictures' history, and the boxes
// that show the panel icon and the radio conditions. A preference goes to the
// preference store at once, and the store reaches the settings at shutdown;
// the history's limits, the panel icon and the radio conditions are settings,
// stored at once (downloads and the window read them there), and the panel
// shows them as stored, whoever stored them. Notifications: the thresholds of
// the desktop notifications (see NotificationsPage).
class PreferencesPanel : public QDialog
{
    Q_OBJECT

public:
    // The cities come from the `resources` folder; the history's limits go
    // straight to `settings`. Both outlive the panel.
    PreferencesPanel(PreferenceStore &preferences, Settings &settings, const ResourceFolder &resources,
                     QWidget *parent);

    // Sets the check boxes from the store (the time-out field is left as it is).
    void showCheckBoxes();
    // Shows the store's time-out in whole seconds.
    void showTimeout();
    // Reads the leading whole number of `text` ("45x" is 45, "abc" is 0),
    // shows it and makes it the time-out.
    void setTimeoutValue(const QString &text);

    // Shows the store's place (or none) and what is understood of it.
    void showPlace();
    // Reads `text` as coordinates: the place when they can be read, with the
    // name in the name field; otherwise says why and keeps the place as it was.
    void setPlaceCoordinates(const QString &text);
    // The name field's text becomes the place's name.
    void setPlaceName(const QString &name);
    // The city at `index` of the list (0 is the prompt) becomes the place.
    void pickCity(int index);
    void clearPlace();
    // Puts the keyboard on the place, for a panel opened to set it.
    void focusPlace();

    // Shows the stored limits of the pictures' history.
    void showHistoryLimits();

    enum Page { GeneralPage, NotificationsPageIndex };
    void showPage(Page page);
    QTabWidget *pages() const { return _pages; }
    NotificationsPage *notificationsPage() const { return _notificationsPage; }

    QLineEdit *timeoutValueField() const { return _timeoutValueField; }
    QSpinBox *historyCopiesField() const { return _historyCopiesField; }
    QSpinBox *historyBudgetField() const { return _historyBudgetField; }
    QLineEdit *placeNameField() const { return _placeNameField; }
    QLineEdit *placeCoordinatesField() const { return _placeCoordinatesField; }
    QComboBox *cityList() const { return _cityList; }
    // What the place's coordinates are read as, or why they cannot be read.
    QString placeMessage() const;
    bool isPlaceMessageAProblem() const { return _placeProblem; }
    // Shows the stored "Show in the panel" (a setting, not a preference: it
    // is stored at once, and the window follows it).
    void showInPanel();
    // Shows the stored "showRadioConditions" (a setting too: the window's
    // radio parts follow it).
    void showRadioConditions();

Q_SIGNALS:
    // The setting "fetchCloudForecast" has just been written.
    void cloudForecastToggled(bool on);

protected:
    void showEvent(QShowEvent *event) override;

private:
    PreferenceStore &_preferences;
    Settings &_settings;
    QCheckBox *_logErrorsOnlyButton;
    QCheckBox *_beepOnErrorsButton;
    QCheckBox *_downloadMissingDataButton;
    QCheckBox *_southernHemisphereButton;
    QCheckBox *_cloudForecastButton = nullptr;
    QCheckBox *_showInPanelButton;
    QCheckBox *_showRadioButton;
    QLineEdit *_timeoutValueField;
    QComboBox *_cityList;
    QLineEdit *_placeNameField;
    QLineEdit *_placeCoordinatesField;
    QLabel *_placeMessage;
    QPushButton *_clearPlaceButton;
    QSpinBox *_historyCopiesField;
    QSpinBox *_historyBudgetField;
    QTabWidget *_pages;
    NotificationsPage *_notificationsPage;
    bool _placeProblem = false;

    void buildPlaceGroup(QLayout *layout, const ResourceFolder &resources);
    void showPlaceMessage(const QString &text, bool problem);
    // The row of the city list that is `place`, or 0 ("Choose a city…").
    int cityIndex(const Place &place) const;
};
