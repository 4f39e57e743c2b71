// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class PreferenceStore;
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
// while the notifications are off, the aurora's while no place is set.
class NotificationsPage : public QWidget
{
    Q_OBJECT

public:
    // `settings` and `preferences` (for the place) outlive the page.
    NotificationsPage(Settings &settings, PreferenceStore &preferences, QWidget *parent = nullptr);

    // Shows what is stored (showing a setting does not write it).
    void showSettings();
    // The autostart entry is written or removed with the setting; the program
    // it starts is this one unless a test says otherwise.
    void setProgramPath(const QString &path) { _programPath = path; }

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
    PreferenceStore &_preferences;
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
    QCheckBox *_eclipseButton;
    QCheckBox *_quietHoursButton;
    QTimeEdit *_quietStartField;
    QTimeEdit *_quietEndField;
    QCheckBox *_atLoginButton;
    QLabel *_atLoginProblem;
    QList<QWidget *> _thresholdFields;
};
