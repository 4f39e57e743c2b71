#pragma once

#include <QDialog>

class PreferenceStore;
class QCheckBox;
class QLineEdit;

// The preferences panel: four check boxes and the download time-out, each
// change going to the preference store at once (the store reaches the
// settings at shutdown), and the box that shows the panel icon.
class PreferencesPanel : public QDialog
{
    Q_OBJECT

public:
    PreferencesPanel(PreferenceStore &preferences, QWidget *parent);

    // Sets the check boxes from the store (the time-out field is left as it is).
    void showCheckBoxes();
    // Shows the store's time-out in whole seconds.
    void showTimeout();
    // Reads the leading whole number of `text` ("45x" is 45, "abc" is 0),
    // shows it and makes it the time-out.
    void setTimeoutValue(const QString &text);

    QLineEdit *timeoutValueField() const { return _timeoutValueField; }
    // "Show in the panel" is the window's to keep (a setting, not a preference).
    void setShowInPanel(bool shown);

Q_SIGNALS:
    void showInPanelToggled(bool shown);

private:
    PreferenceStore &_preferences;
    QCheckBox *_logErrorsOnlyButton;
    QCheckBox *_beepOnErrorsButton;
    QCheckBox *_downloadMissingDataButton;
    QCheckBox *_southernHemisphereButton;
    QCheckBox *_showInPanelButton;
    QLineEdit *_timeoutValueField;
};
