#include "app/preferencespanel.h"

#include "app/preferencestore.h"
#include "history/historykeys.h"
#include "history/picturehistory.h"
#include "platform/textvalue.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

PreferencesPanel::PreferencesPanel(PreferenceStore &preferences, Settings &settings, QWidget *parent)
    : QDialog(parent), _preferences(preferences), _settings(settings),
      _logErrorsOnlyButton(new QCheckBox(tr("&Log errors only"), this)),
      _beepOnErrorsButton(new QCheckBox(tr("&Beep on errors"), this)),
      _downloadMissingDataButton(new QCheckBox(tr("&Download missing data when shown"), this)),
      _southernHemisphereButton(new QCheckBox(tr("Show the Moon as seen from the &southern hemisphere"), this)),
      _timeoutValueField(new QLineEdit(this)), _historyCopiesField(new QSpinBox(this)),
      _historyBudgetField(new QSpinBox(this))
{
    setWindowTitle(tr("Preferences"));
    _timeoutValueField->setMaximumWidth(80);
    showTimeout();
    _historyCopiesField->setRange(0, 100000);
    _historyBudgetField->setRange(0, 1000000);
    _historyBudgetField->setSuffix(tr(" MB"));
    showHistoryLimits();

    connect(_logErrorsOnlyButton, &QCheckBox::toggled, this, [this](bool on) { _preferences.setLogErrorsOnly(on); });
    connect(_beepOnErrorsButton, &QCheckBox::toggled, this, [this](bool on) { _preferences.setBeepOnErrors(on); });
    connect(_downloadMissingDataButton, &QCheckBox::toggled, this,
            [this](bool on) { _preferences.setDownloadMissingData(on); });
    connect(_southernHemisphereButton, &QCheckBox::toggled, this,
            [this](bool on) { _preferences.setSouthernHemisphere(on); });
    connect(_timeoutValueField, &QLineEdit::editingFinished, this,
            [this] { setTimeoutValue(_timeoutValueField->text()); });

    // Stored at once, as the history reads them at each download.
    connect(_historyCopiesField, &QSpinBox::valueChanged, this,
            [this](int count) { HistoryKeys::copiesPerItem.write(_settings, count); });
    connect(_historyBudgetField, &QSpinBox::valueChanged, this,
            [this](int megabytes) { HistoryKeys::budgetMegabytes.write(_settings, megabytes); });

    auto *form = new QFormLayout;
    form->addRow(tr("Download &time-out (seconds):"), _timeoutValueField);
    form->addRow(tr("Earlier &copies kept per picture:"), _historyCopiesField);
    form->addRow(tr("&Room for all earlier copies:"), _historyBudgetField);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_logErrorsOnlyButton);
    layout->addWidget(_beepOnErrorsButton);
    layout->addWidget(_downloadMissingDataButton);
    layout->addWidget(_southernHemisphereButton);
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

void PreferencesPanel::showHistoryLimits()
{
    const QSignalBlocker blockCopies(_historyCopiesField);
    const QSignalBlocker blockBudget(_historyBudgetField);
    const PictureHistory::Limits limits = PictureHistory::Limits::stored(_settings);
    _historyCopiesField->setValue(
        static_cast<int>(std::min<qint64>(limits.copiesPerItem, _historyCopiesField->maximum())));
    _historyBudgetField->setValue(
        static_cast<int>(std::min<qint64>(limits.budgetBytes >> 20, _historyBudgetField->maximum())));
}
