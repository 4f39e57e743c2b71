#pragma once

#include <QDialog>

class PreferenceStore;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class Settings;

// The preferences panel: four check boxes, the download time-out and the
// limits of the pictures' history. Each
// change goes to the preference store at once; the store reaches the settings
// at shutdown.
class PreferencesPanel : public QDialog
{
    Q_OBJECT

public:
    // The history's limits go straight to `settings`, which outlives the panel.
    PreferencesPanel(PreferenceStore &preferences, Settings &settings, QWidget *parent);

    // Sets the check boxes from the store (the time-out field is left as it is).
    void showCheckBoxes();
    // Shows the store's time-out in whole seconds.
    void showTimeout();
    // Reads the leading whole number of `text` ("45x" is 45, "abc" is 0),
    // shows it and makes it the time-out.
    void setTimeoutValue(const QString &text);

    // Shows the stored limits of the pictures' history.
    void showHistoryLimits();

    QLineEdit *timeoutValueField() const { return _timeoutValueField; }
    QSpinBox *historyCopiesField() const { return _historyCopiesField; }
    QSpinBox *historyBudgetField() const { return _historyBudgetField; }

private:
    PreferenceStore &_preferences;
    Settings &_settings;
    QCheckBox *_logErrorsOnlyButton;
    QCheckBox *_beepOnErrorsButton;
    QCheckBox *_downloadMissingDataButton;
    QCheckBox *_southernHemisphereButton;
    QLineEdit *_timeoutValueField;
    QSpinBox *_historyCopiesField;
    QSpinBox *_historyBudgetField;
};
