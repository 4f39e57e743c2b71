// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QTimeEdit;
class Settings;

// The preferences' page of the notifications: one field per "notify..."
// setting. Each change goes to the settings at once, as the alert centre reads
// them at every update; a stored value that cannot be read, or is out of its
// field's range, shows the setting's default. The thresholds are disabled
// while the notifications are off, the aurora's and the radio blackout's while
// no place is set.
class NotificationsPage : public QWidget
{
    Q_OBJECT

public:
    // `settings` outlives the page; `placeSet` says whether the user has
    // given a place, which the aurora's threshold needs.
    NotificationsPage(Settings &settings, bool placeSet, QWidget *parent = nullptr);

    // Shows what is stored (showing a setting does not write it).
    void showSettings();
    // The autostart entry is written or removed with the setting; the program
    // it starts is this one unless a test says otherwise.
    void setProgramPath(const QString &path) { _programPath = path; }
    // The user has given a place, or taken it away.
    void setPlaceSet(bool placeSet);

Q_SIGNALS:
    // The user asked to set the place the aurora's chance is for.
    void placeRequested();

private:
    void buildFields();
    void connectFields();
    void showEnabling();
    void showKpLevel();
    void showFlareClass(const QString &flareClass);
    void setStartAtLogin(bool on);

    Settings &_settings;
    bool _placeSet;
    QString _programPath;
    QCheckBox *_enabledButton;
    QSpinBox *_kpField;
    QLabel *_kpLevel;
    QCheckBox *_kpForecastButton;
    QComboBox *_flareClassField;
    QComboBox *_radiationLevelField;
    QSpinBox *_bzSouthField;
    QSpinBox *_bzMinutesField;
    QSpinBox *_windSpeedField;
    QCheckBox *_noaaScaledButton;
    QCheckBox *_noaaAllButton;
    QSpinBox *_auroraField;
    QLabel *_auroraNote;
    // "notifyAuroraTonight": off, likely or possible.
    QComboBox *_auroraTonightField = nullptr;
    // "notifyRadio" and "notifyRadioMHz": a radio blackout at the place.
    QCheckBox *_radioButton = nullptr;
    QSpinBox *_radioMHzField = nullptr;
    QCheckBox *_eclipseButton;
    QCheckBox *_quietHoursButton;
    QTimeEdit *_quietStartField;
    QTimeEdit *_quietEndField;
    QCheckBox *_atLoginButton;
    QLabel *_atLoginProblem;
    QList<QWidget *> _thresholdFields;
};
