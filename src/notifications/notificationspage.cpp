// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/notificationspage.h"

#include "runtime/autostartentry.h"
#include "runtime/preferencestore.h"
#include "feeds/feedreaders.h"
#include "notifications/eventengine.h"
#include "notifications/notificationkeys.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm");

// NOAA's words for the levels 1 to 5 of its scales.
QString levelWord(int level)
{
    static const std::array<const char *, 5> words = {
        QT_TRANSLATE_NOOP("NotificationsPage", "minor"), QT_TRANSLATE_NOOP("NotificationsPage", "moderate"),
        QT_TRANSLATE_NOOP("NotificationsPage", "strong"), QT_TRANSLATE_NOOP("NotificationsPage", "severe"),
        QT_TRANSLATE_NOOP("NotificationsPage", "extreme")};
    if (level < 1 || level > 5)
        return QString();
    return QCoreApplication::translate("NotificationsPage", words[size_t(level - 1)]);
}

// The flare classes offered; a stored class between them is added in its place.
const std::array<const char *, 6> kFlareClasses = {"C1", "C5", "M1", "M5", "X1", "X10"};

QString flareClassLabel(const QString &flareClass)
{
    const int level = Feeds::radioBlackoutLevel(Feeds::fluxForFlareClass(flareClass));
    if (level == 0)
        return QCoreApplication::translate("NotificationsPage", "%1 (below R1)").arg(flareClass);
    return QCoreApplication::translate("NotificationsPage", "%1 (R%2, %3)").arg(flareClass).arg(level).arg(levelWord(level));
}

template <typename Key> double shownNumber(const Settings &settings, const Key &key, double low, double high)
{
    return Notifications::storedNumberWithin(settings, key.key(), low, high).value_or(double(key.defaultValue()));
}

bool shownBool(const Settings &settings, const BoolSetting &key)
{
    const std::optional<double> stored =
        Notifications::storedNumberWithin(settings, key.key(), -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    return stored ? *stored != 0 : key.defaultValue();
}

QTime shownTime(const Settings &settings, const StringSetting &key)
{
    const QTime stored = QTime::fromString(key.read(settings).trimmed(), kTimeFormat);
    return stored.isValid() ? stored : QTime::fromString(key.defaultValue(), kTimeFormat);
}

// The stored class, upper case, or the default for one that is no class.
QString shownFlareClass(const Settings &settings)
{
    using NotificationKeys::FlareClass;
    const QString stored = FlareClass.read(settings).trimmed().toUpper();
    return Feeds::fluxForFlareClass(stored) > 0 ? stored : FlareClass.defaultValue();
}

void setCheckedQuietly(QCheckBox *box, bool checked)
{
    const QSignalBlocker block(box);
    box->setChecked(checked);
}

void setValueQuietly(QSpinBox *field, double value)
{
    const QSignalBlocker block(field);
    field->setValue(int(std::lround(value)));
}

void setTimeQuietly(QTimeEdit *field, const QTime &time)
{
    const QSignalBlocker block(field);
    field->setTime(time);
}

QSpinBox *spinBox(QWidget *parent, const char *name, int low, int high, int step, const QString &suffix)
{
    auto *field = new QSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    field->setRange(low, high);
    field->setSingleStep(step);
    field->setSuffix(suffix);
    return field;
}

QTimeEdit *timeEdit(QWidget *parent, const char *name)
{
    auto *field = new QTimeEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setDisplayFormat(kTimeFormat);
    return field;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A field with what follows it on the same row.
QWidget *row(QWidget *parent, std::initializer_list<QWidget *> widgets)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return holder;
}

// A labelled row whose label's shortcut goes to `field`, within `holder`.
void addRow(QFormLayout *form, const QString &label, QWidget *field, QWidget *holder)
{
    auto *text = new QLabel(label, holder->parentWidget());
    text->setBuddy(field);
    form->addRow(text, holder);
}

// A short note in the palette's quieter text, on one line: a wrapped label
// would take the narrowest width the form allows.
QLabel *note(QWidget *parent, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

NotificationsPage::NotificationsPage(Settings &settings, PreferenceStore &preferences, QWidget *parent)
    : QWidget(parent), _settings(settings), _preferences(preferences),
      _programPath(QCoreApplication::applicationFilePath())
{
    buildFields();
    showSettings();
    connectFields();
    connect(&_preferences, &PreferenceStore::placeChanged, this, &NotificationsPage::showEnabling);
}

void NotificationsPage::buildFields()
{
    _enabledButton = checkBox(this, "notificationsButton",
                              tr("Show desktop &notifications when the space weather crosses these levels"));
    _kpField = spinBox(this, "kpField", 0, 9, 1, QString());
    _kpLevel = note(this);
    _kpLevel->setObjectName(QStringLiteral("kpLevel"));
    _kpForecastButton = checkBox(this, "kpForecastButton", tr("Also when a storm of that level is fore&cast"));

    _flareClassField = new QComboBox(this);
    _flareClassField->setObjectName(QStringLiteral("flareClassField"));
    _radiationLevelField = new QComboBox(this);
    _radiationLevelField->setObjectName(QStringLiteral("radiationLevelField"));
    for (int level = 1; level <= 5; ++level)
        _radiationLevelField->addItem(tr("S%1 (%2)").arg(level).arg(levelWord(level)), level);

    // The threshold is stored as nT south, a positive number.
    _bzSouthField = spinBox(this, "bzSouthField", 1, 100, 1, tr(" nT"));
    _bzSouthField->setPrefix(QStringLiteral("\u2212"));
    _bzMinutesField = spinBox(this, "bzMinutesField", 0, 240, 5, tr(" min"));
    _windSpeedField = spinBox(this, "windSpeedField", 300, 2500, 50, tr(" km/s"));

    _noaaScaledButton = checkBox(this, "noaaScaledButton", tr("&Those whose scale reaches these levels"));
    _noaaAllButton = checkBox(this, "noaaAllButton", tr("A&ll of them, scale or not"));

    _auroraField = spinBox(this, "auroraField", 1, 100, 5, tr(" %"));
    _auroraNote = note(this);
    _auroraNote->setObjectName(QStringLiteral("auroraNote"));
    _auroraNote->setTextFormat(Qt::RichText);
    connect(_auroraNote, &QLabel::linkActivated, this, &NotificationsPage::placeRequested);

    _quietHoursButton = checkBox(this, "quietHoursButton", tr("From"));
    _quietStartField = timeEdit(this, "quietStartField");
    _quietEndField = timeEdit(this, "quietEndField");
    auto *quietTo = new QLabel(tr("to"), this);

    _atLoginButton = checkBox(this, "atLoginButton", tr("Start Corvalet at log&in, in the panel"));
    _atLoginProblem = note(this);
    _atLoginProblem->setObjectName(QStringLiteral("atLoginProblem"));
    _atLoginProblem->hide();

    auto *form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(_enabledButton);
    addRow(form, tr("&Kp at least:"), _kpField, row(this, {_kpField, _kpLevel}));
    form->addRow(QString(), _kpForecastButton);
    addRow(form, tr("&Flares, X-ray class:"), _flareClassField, row(this, {_flareClassField}));
    addRow(form, tr("&Radiation, at least:"), _radiationLevelField, row(this, {_radiationLevelField}));
    auto *bzFor = new QLabel(tr("for"), this);
    addRow(form, tr("Solar wind &Bz at or below:"), _bzSouthField,
           row(this, {_bzSouthField, bzFor, _bzMinutesField}));
    addRow(form, tr("Solar wind &speed at least:"), _windSpeedField, row(this, {_windSpeedField}));
    form->addRow(tr("NOAA's messages:"), _noaaScaledButton);
    form->addRow(QString(), _noaaAllButton);
    addRow(form, tr("&Aurora chance at least:"), _auroraField,
           row(this, {_auroraField, note(this, tr("at your place, only while it is dark"))}));
    form->addRow(QString(), _auroraNote);
    addRow(form, tr("&Quiet hours:"), _quietHoursButton,
           row(this, {_quietHoursButton, _quietStartField, quietTo, _quietEndField}));
    form->addRow(QString(), note(this, tr("What comes in them is shown as one summary when they end.")));
    form->addRow(tr("At login:"), _atLoginButton);
    form->addRow(QString(), _atLoginProblem);

    _thresholdFields = {_kpField,    _kpForecastButton, _flareClassField,  _radiationLevelField,
                        _bzSouthField, _bzMinutesField, _windSpeedField,   _noaaScaledButton,
                        _noaaAllButton, _auroraField,   _quietHoursButton, _quietStartField,
                        _quietEndField};
}

void NotificationsPage::showSettings()
{
    using namespace NotificationKeys;
    setCheckedQuietly(_enabledButton, shownBool(_settings, Enabled));
    setValueQuietly(_kpField, shownNumber(_settings, Kp, 0, 9));
    setCheckedQuietly(_kpForecastButton, shownBool(_settings, KpForecast));

    const QSignalBlocker blockFlare(_flareClassField);
    _flareClassField->clear();
    for (const char *flareClass : kFlareClasses)
        _flareClassField->addItem(flareClassLabel(QLatin1String(flareClass)), QLatin1String(flareClass));
    const QString flareClass = shownFlareClass(_settings);
    if (_flareClassField->findData(flareClass) < 0) {
        const double flux = Feeds::fluxForFlareClass(flareClass);
        int at = 0;
        while (at < _flareClassField->count() &&
               Feeds::fluxForFlareClass(_flareClassField->itemData(at).toString()) < flux)
            ++at;
        _flareClassField->insertItem(at, flareClassLabel(flareClass), flareClass);
    }
    _flareClassField->setCurrentIndex(_flareClassField->findData(flareClass));

    const QSignalBlocker blockRadiation(_radiationLevelField);
    _radiationLevelField->setCurrentIndex(_radiationLevelField->findData(int(shownNumber(_settings, RadiationLevel, 1, 5))));

    const std::optional<double> bz = Notifications::storedNumberWithin(_settings, BzSouth.key(), -Notifications::kMaximumBzThreshold, Notifications::kMaximumBzThreshold);
    setValueQuietly(_bzSouthField, bz && std::abs(*bz) >= 1 ? std::abs(*bz) : BzSouth.defaultValue());
    setValueQuietly(_bzMinutesField, shownNumber(_settings, BzMinutes, 0, Notifications::kMaximumBzMinutes));
    setValueQuietly(_windSpeedField, shownNumber(_settings, WindSpeed, Notifications::kWindSpeedRange.first, Notifications::kWindSpeedRange.second));
    setCheckedQuietly(_noaaScaledButton, shownBool(_settings, NoaaScaled));
    setCheckedQuietly(_noaaAllButton, shownBool(_settings, NoaaAll));
    setValueQuietly(_auroraField, shownNumber(_settings, Aurora, 1, 100));
    setCheckedQuietly(_quietHoursButton, shownBool(_settings, QuietHours));
    setTimeQuietly(_quietStartField, shownTime(_settings, QuietStart));
    setTimeQuietly(_quietEndField, shownTime(_settings, QuietEnd));
    setCheckedQuietly(_atLoginButton, shownBool(_settings, AtLogin));
    showKpLevel();
    showEnabling();
}

void NotificationsPage::connectFields()
{
    using namespace NotificationKeys;
    const auto storeBool = [this](QCheckBox *box, const BoolSetting &key) {
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
            key.write(_settings, on);
            showEnabling();
        });
    };
    storeBool(_enabledButton, Enabled);
    storeBool(_kpForecastButton, KpForecast);
    storeBool(_noaaScaledButton, NoaaScaled);
    storeBool(_noaaAllButton, NoaaAll);
    storeBool(_quietHoursButton, QuietHours);
    connect(_atLoginButton, &QCheckBox::toggled, this, &NotificationsPage::setStartAtLogin);

    const auto storeFloat = [this](QSpinBox *field, const FloatSetting &key) {
        connect(field, &QSpinBox::valueChanged, this, [this, key](int value) { key.write(_settings, float(value)); });
    };
    storeFloat(_kpField, Kp);
    storeFloat(_bzSouthField, BzSouth);
    storeFloat(_windSpeedField, WindSpeed);
    connect(_kpField, &QSpinBox::valueChanged, this, &NotificationsPage::showKpLevel);
    const auto storeInteger = [this](QSpinBox *field, const IntegerSetting &key) {
        connect(field, &QSpinBox::valueChanged, this, [this, key](int value) { key.write(_settings, value); });
    };
    storeInteger(_bzMinutesField, BzMinutes);
    storeInteger(_auroraField, Aurora);

    connect(_flareClassField, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            FlareClass.write(_settings, _flareClassField->itemData(index).toString());
    });
    connect(_radiationLevelField, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            RadiationLevel.write(_settings, _radiationLevelField->itemData(index).toInt());
    });
    const auto storeTime = [this](QTimeEdit *field, const StringSetting &key) {
        connect(field, &QTimeEdit::timeChanged, this,
                [this, key](const QTime &time) { key.write(_settings, time.toString(kTimeFormat)); });
    };
    storeTime(_quietStartField, QuietStart);
    storeTime(_quietEndField, QuietEnd);
}

void NotificationsPage::showKpLevel()
{
    const int level = Feeds::geomagneticLevel(_kpField->value());
    _kpLevel->setText(level > 0 ? tr("G%1, %2 storm").arg(level).arg(levelWord(level))
                                : tr("below storm level (G1 is Kp 5)"));
}

void NotificationsPage::showEnabling()
{
    const bool enabled = _enabledButton->isChecked();
    for (QWidget *field : std::as_const(_thresholdFields))
        field->setEnabled(enabled);
    // All of NOAA's messages take in those of the scales.
    _noaaScaledButton->setEnabled(enabled && !_noaaAllButton->isChecked());
    const bool quiet = enabled && _quietHoursButton->isChecked();
    _quietStartField->setEnabled(quiet);
    _quietEndField->setEnabled(quiet);
    const bool hasPlace = _preferences.place().has_value();
    _auroraField->setEnabled(enabled && hasPlace);
    _auroraNote->setVisible(!hasPlace);
    _auroraNote->setText(tr("Needs your place: <a href=\"place\">set it on the General page</a>."));
}

void NotificationsPage::setStartAtLogin(bool on)
{
    NotificationKeys::AtLogin.write(_settings, on);
    const bool done = AutostartEntry::setEnabled(on, _programPath);
    _atLoginProblem->setVisible(!done);
    if (!done)
        _atLoginProblem->setText(on ? tr("Could not write %1.").arg(AutostartEntry::filePath())
                                    : tr("Could not remove %1.").arg(AutostartEntry::filePath()));
}
