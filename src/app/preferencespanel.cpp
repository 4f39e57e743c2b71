#include "app/preferencespanel.h"

#include "app/preferencestore.h"
#include "platform/textvalue.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

PreferencesPanel::PreferencesPanel(PreferenceStore &preferences, QWidget *parent)
    : QDialog(parent), _preferences(preferences), _logErrorsOnlyButton(new QCheckBox(tr("&Log errors only"), this)),
      _beepOnErrorsButton(new QCheckBox(tr("&Beep on errors"), this)),
      _downloadMissingDataButton(new QCheckBox(tr("&Download missing data when shown"), this)),
      _southernHemisphereButton(new QCheckBox(tr("Show the Moon as seen from the &southern hemisphere"), this)),
      _showInPanelButton(new QCheckBox(tr("Show in the &panel"), this)), _timeoutValueField(new QLineEdit(this))
{
    setWindowTitle(tr("Preferences"));
    _timeoutValueField->setMaximumWidth(80);
    showTimeout();

    connect(_logErrorsOnlyButton, &QCheckBox::toggled, this, [this](bool on) { _preferences.setLogErrorsOnly(on); });
    connect(_beepOnErrorsButton, &QCheckBox::toggled, this, [this](bool on) { _preferences.setBeepOnErrors(on); });
    connect(_downloadMissingDataButton, &QCheckBox::toggled, this,
            [this](bool on) { _preferences.setDownloadMissingData(on); });
    connect(_southernHemisphereButton, &QCheckBox::toggled, this,
            [this](bool on) { _preferences.setSouthernHemisphere(on); });
    connect(_showInPanelButton, &QCheckBox::toggled, this, &PreferencesPanel::showInPanelToggled);
    connect(_timeoutValueField, &QLineEdit::editingFinished, this,
            [this] { setTimeoutValue(_timeoutValueField->text()); });

    auto *form = new QFormLayout;
    form->addRow(tr("Download &time-out (seconds):"), _timeoutValueField);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_logErrorsOnlyButton);
    layout->addWidget(_beepOnErrorsButton);
    layout->addWidget(_downloadMissingDataButton);
    layout->addWidget(_southernHemisphereButton);
    layout->addWidget(_showInPanelButton);
    layout->addLayout(form);
}

void PreferencesPanel::showCheckBoxes()
{
    // Showing a preference is not setting it.
    const QSignalBlocker blockLog(_logErrorsOnlyButton);
    const QSignalBlocker blockBeep(_beepOnErrorsButton);
    const QSignalBlocker blockMissing(_downloadMissingDataButton);
    const QSignalBlocker blockHemisphere(_southernHemisphereButton);
    _logErrorsOnlyButton->setChecked(_preferences.logErrorsOnly());
    _beepOnErrorsButton->setChecked(_preferences.beepOnErrors());
    _downloadMissingDataButton->setChecked(_preferences.downloadMissingData());
    _southernHemisphereButton->setChecked(_preferences.southernHemisphere());
}

void PreferencesPanel::setShowInPanel(bool shown)
{
    const QSignalBlocker block(_showInPanelButton);
    _showInPanelButton->setChecked(shown);
}

void PreferencesPanel::showTimeout()
{
    _timeoutValueField->setText(QString::number(_preferences.timeoutWholeSeconds()));
}

void PreferencesPanel::setTimeoutValue(const QString &text)
{
    const int seconds = leadingIntValue(text);
    _timeoutValueField->setText(QString::number(seconds));
    _preferences.setTimeoutSeconds(static_cast<float>(seconds));
}
