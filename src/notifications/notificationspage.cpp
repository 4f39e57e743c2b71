// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/notificationspage.h"

#include "feeds/feedreaders.h"
#include "notifications/notificationkeys.h"
#include "notifications/thresholds.h"
#include "platform/settings.h"
#include "runtime/autostartentry.h"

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
#include <optional>

namespace {

// Builds a form over the notification settings and keeps the two in step. The constructor makes
// the fields, fills them from the store and only then connects them, so a later change by the user
// is written straight to its key. Filling runs the other way with the fields' signals blocked, so
// showing a value does not write it. Blocked signals also silence the slots that grey out fields
// and name the storm level, so the fill ends by calling those itself. What is enabled depends on
// the main check box, the place and a few boxes that govern their neighbours.
const QString kTimeText = QLatin1String(NotificationKeys::kTimeFormat);

// NOAA's words for the levels 1 to 5 of its scales.
QString levelWord(int level)
{
    // Holds the source texts, marked for the translation tools; the translation is looked up at
    // each call, under the same context name as here. The two names must stay equal or the lookup
    // finds nothing.
    static const std::array<const char *, 5> words = {
        QT_TRANSLATE_NOOP("NotificationsPage", "minor"), QT_TRANSLATE_NOOP("NotificationsPage", "moderate"),
        QT_TRANSLATE_NOOP("NotificationsPage", "strong"), QT_TRANSLATE_NOOP("NotificationsPage", "severe"),
        QT_TRANSLATE_NOOP("NotificationsPage", "extreme")};
    // Level 0, below the scale, has no word; the check also keeps the index within the array.
    // Level 3 reads entry 2, "strong".
    if (level < 1 || level > 5)
        return QString();
    return QCoreApplication::translate("NotificationsPage", words[size_t(level - 1)]);
}

// The flare classes offered; a stored class between them is added in its place.
const std::array<const char *, 6> kFlareClasses = {"C1", "C5", "M1", "M5", "X1", "X10"};

// Goes from class to X-ray flux to R level, so a class that is not among those offered gets a
// label too. "M5" becomes "M5 (R2, moderate)", while "C5" is under the scale and becomes "C5
// (below R1)".
QString flareClassLabel(const QString &flareClass)
{
    const int level = Feeds::radioBlackoutLevel(Feeds::fluxForFlareClass(flareClass));
    if (level == 0)
        return QCoreApplication::translate("NotificationsPage", "%1 (below R1)").arg(flareClass);
    return QCoreApplication::translate("NotificationsPage", "%1 (R%2, %3)")
        .arg(flareClass)
        .arg(level)
        .arg(levelWord(level));
}

// The blocker holds back `toggled` until the function returns. Without it, once the fields are
// connected, a default shown in place of a damaged value would be written over what is stored.
void setCheckedQuietly(QCheckBox *box, bool checked)
{
    const QSignalBlocker block(box);
    box->setChecked(checked);
}

void setValueQuietly(QSpinBox *field, double value)
{
    const QSignalBlocker block(field);
    // The field holds whole numbers, so a stored 4.67 shows as 5. The store keeps 4.67 until the
    // user changes the field. The spin box also clamps what it is given to its range.
    field->setValue(int(std::lround(value)));
}

void setTimeQuietly(QTimeEdit *field, const QTime &time)
{
    const QSignalBlocker block(field);
    field->setTime(time);
}

// The range must be set before a value is: a new spin box runs from 0 to 99 and would cut a wind
// speed of 600 down to 99. The limits passed in are whole numbers, so the casts lose nothing. The
// step applies to the arrows only; values between steps can still be typed.
QSpinBox *spinBox(QWidget *parent, const char *name, NotificationKeys::Range range, int step, const QString &suffix)
{
    auto *field = new QSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    field->setRange(int(range.low), int(range.high));
    field->setSingleStep(step);
    field->setSuffix(suffix);
    return field;
}

QTimeEdit *timeEdit(QWidget *parent, const char *name)
{
    auto *field = new QTimeEdit(parent);
    field->setObjectName(QLatin1String(name));
    // The same format is used to write the setting, so what the user sees, such as "22:00", is
    // exactly what is stored.
    field->setDisplayFormat(kTimeText);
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
    // Adding a widget to the layout makes the holder its parent, whichever parent it was created
    // with.
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    // Without margins the field lines up with those that stand in the form directly.
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    // The stretch takes the spare width, so the widgets stay together at the left.
    layout->addStretch(1);
    return holder;
}

// A labelled row whose label's shortcut goes to `field`, within `holder`.
void addRow(QFormLayout *form, const QString &label, QWidget *field, QWidget *holder)
{
    auto *text = new QLabel(label, holder->parentWidget());
    // The form would make the whole holder the buddy if it created the label itself, and the
    // holder takes no focus; the shortcut has to name the field.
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

// The order matters. Defaults are registered before anything is read, the fields exist before they
// are filled, and the slots are connected last, so the first fill reaches none of them.
NotificationsPage::NotificationsPage(Settings &settings, bool placeSet, QWidget *parent)
    : QWidget(parent), _settings(settings), _placeSet(placeSet), _programPath(QCoreApplication::applicationFilePath())
{
    NotificationKeys::registerDefaults(_settings);
    buildFields();
    showSettings();
    connectFields();
}

// Changes only what is enabled and whether the hint shows. The stored thresholds stay as they are,
// so they are back in use when a place is given again.
void NotificationsPage::setPlaceSet(bool placeSet)
{
    _placeSet = placeSet;
    showEnabling();
}

// Creates the widgets first and lays them out after, since several share a row. No values are set
// here and no setting is connected; showSettings() and connectFields() rely on every field pointer
// being set by the time this returns.
void NotificationsPage::buildFields()
{
    _enabledButton = checkBox(this, "notificationsButton",
                              tr("Show desktop &notifications when the space weather crosses these levels"));
    using namespace NotificationKeys;
    _kpField = spinBox(this, "kpField", kKpRange, 1, QString());
    _kpLevel = note(this);
    _kpLevel->setObjectName(QStringLiteral("kpLevel"));
    _kpForecastButton = checkBox(this, "kpForecastButton", tr("Also when a storm of that level is fore&cast"));

    _flareClassField = new QComboBox(this);
    _flareClassField->setObjectName(QStringLiteral("flareClassField"));
    _radiationLevelField = new QComboBox(this);
    _radiationLevelField->setObjectName(QStringLiteral("radiationLevelField"));
    // The level number goes along as item data, which is what is looked up and stored; the text is
    // only for show and may be translated.
    for (int level = int(kRadiationLevelRange.low); level <= int(kRadiationLevelRange.high); ++level)
        _radiationLevelField->addItem(tr("S%1 (%2)").arg(level).arg(levelWord(level)), level);

    // The threshold is stored as nT south, a positive number.
    _bzSouthField = spinBox(this, "bzSouthField", kBzSouthRange, 1, tr(" nT"));
    // The minus sign is display only: a value of 10 reads "−10 nT" but value() still returns 10,
    // and 10 is what gets written.
    _bzSouthField->setPrefix(QStringLiteral("\u2212"));
    _bzMinutesField = spinBox(this, "bzMinutesField", kBzMinutesRange, 5, tr(" min"));
    _windSpeedField = spinBox(this, "windSpeedField", kWindSpeedRange, 50, tr(" km/s"));

    _noaaScaledButton = checkBox(this, "noaaScaledButton", tr("&Those whose scale reaches these levels"));
    _noaaAllButton = checkBox(this, "noaaAllButton", tr("A&ll of them, scale or not"));

    _auroraField = spinBox(this, "auroraField", kAuroraRange, 5, tr(" %"));
    _auroraNote = note(this);
    _auroraNote->setObjectName(QStringLiteral("auroraNote"));
    _auroraNote->setTextFormat(Qt::RichText);
    // The link's target is dropped, as the signal takes no argument; a click simply asks for the
    // place.
    connect(_auroraNote, &QLabel::linkActivated, this, &NotificationsPage::placeRequested);
    _auroraTonightField = new QComboBox(this);
    _auroraTonightField->setObjectName(QStringLiteral("auroraTonightField"));
    // The data strings are the stored values, independent of the language. The order counts as
    // well: showSettings() falls back on index 1, "likely".
    _auroraTonightField->addItem(tr("Never"), QStringLiteral("off"));
    _auroraTonightField->addItem(tr("When an aurora is likely"), QStringLiteral("likely"));
    _auroraTonightField->addItem(tr("When an aurora is possible"), QStringLiteral("possible"));

    _radioButton = checkBox(this, "radioButton", tr("When it reaches"));
    _radioMHzField = spinBox(this, "radioMHzField", kRadioMHzRange, 1, tr(" MHz"));

    _eclipseButton = checkBox(this, "eclipseButton", tr("The &evening before an eclipse seen from your place"));

    _quietHoursButton = checkBox(this, "quietHoursButton", tr("From"));
    _quietStartField = timeEdit(this, "quietStartField");
    _quietEndField = timeEdit(this, "quietEndField");
    auto *quietTo = new QLabel(tr("to"), this);

    _atLoginButton = checkBox(this, "atLoginButton", tr("Start Corvalet at log&in, in the panel"));
    _atLoginProblem = note(this);
    _atLoginProblem->setObjectName(QStringLiteral("atLoginProblem"));
    // Stays hidden until setStartAtLogin() fails to write or remove the entry.
    _atLoginProblem->hide();

    auto *form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(_enabledButton);
    addRow(form, tr("&Kp at least:"), _kpField, row(this, {_kpField, _kpLevel}));
    // The empty label puts the box in the field column, under the Kp field it belongs to. The same
    // is done for the other rows without a label of their own.
    form->addRow(QString(), _kpForecastButton);
    addRow(form, tr("&Flares, X-ray class:"), _flareClassField, row(this, {_flareClassField}));
    addRow(form, tr("&Radiation, at least:"), _radiationLevelField, row(this, {_radiationLevelField}));
    auto *bzFor = new QLabel(tr("for"), this);
    addRow(form, tr("Solar wind &Bz at or below:"), _bzSouthField, row(this, {_bzSouthField, bzFor, _bzMinutesField}));
    addRow(form, tr("Solar wind &speed at least:"), _windSpeedField, row(this, {_windSpeedField}));
    form->addRow(tr("NOAA's messages:"), _noaaScaledButton);
    form->addRow(QString(), _noaaAllButton);
    addRow(form, tr("&Aurora chance at least:"), _auroraField,
           row(this, {_auroraField, note(this, tr("at your place, only while it is dark"))}));
    addRow(form, tr("A&urora tonight:"), _auroraTonightField,
           row(this, {_auroraTonightField, note(this, tr("once a night, from noon"))}));
    addRow(form, tr("&HF radio blackout:"), _radioButton,
           row(this, {_radioButton, _radioMHzField, note(this, tr("at your place, on the sunlit side"))}));
    form->addRow(QString(), _auroraNote);
    form->addRow(tr("Eclipses:"), _eclipseButton);
    addRow(form, tr("&Quiet hours:"), _quietHoursButton,
           row(this, {_quietHoursButton, _quietStartField, quietTo, _quietEndField}));
    form->addRow(QString(), note(this, tr("What comes in them is shown as one summary when they end.")));
    form->addRow(tr("At login:"), _atLoginButton);
    form->addRow(QString(), _atLoginProblem);

    // The fields that go grey with the main check box. That box is left out, or it could not be
    // switched on again, and so is the login box, which works without notifications. A new
    // threshold field has to be added here to follow the main box.
    _thresholdFields = {_kpField,       _kpForecastButton, _flareClassField,    _radiationLevelField,
                        _bzSouthField,  _bzMinutesField,   _windSpeedField,     _noaaScaledButton,
                        _noaaAllButton, _auroraField,      _quietHoursButton,   _quietStartField,
                        _quietEndField, _eclipseButton,    _auroraTonightField, _radioButton,
                        _radioMHzField};
}

void NotificationsPage::showSettings()
{
    // What the engine uses, read by the same reader: a damaged value shows as
    // the default the engine falls back on.
    const Notifications::Thresholds shown = Notifications::Thresholds::read(_settings);
    setCheckedQuietly(_enabledButton, shown.enabled);
    setValueQuietly(_kpField, shown.kp);
    setCheckedQuietly(_kpForecastButton, shown.kpForecast);
    showFlareClass(shown.flareClass);
    // This one lasts to the end of the function, unlike the blocker in the inner scope below.
    // Items are found by their level, so level 3 selects index 2.
    const QSignalBlocker blockRadiation(_radiationLevelField);
    _radiationLevelField->setCurrentIndex(_radiationLevelField->findData(shown.radiationLevel));
    setValueQuietly(_bzSouthField, shown.bzSouth);
    setValueQuietly(_bzMinutesField, shown.bzMinutes);
    setValueQuietly(_windSpeedField, shown.windSpeed);
    setCheckedQuietly(_noaaScaledButton, shown.noaaScaled);
    setCheckedQuietly(_noaaAllButton, shown.noaaAll);
    setValueQuietly(_auroraField, shown.auroraChance);
    {
        const QSignalBlocker blockTonight(_auroraTonightField);
        const int tonight = _auroraTonightField->findData(shown.auroraTonight);
        // findData() gives -1 for a word that is not offered; "likely", the setting's default, is
        // shown then.
        _auroraTonightField->setCurrentIndex(tonight >= 0 ? tonight : 1);
    }
    setCheckedQuietly(_radioButton, shown.radio);
    setValueQuietly(_radioMHzField, shown.radioMHz);
    // The eclipse and login settings are read one by one, as their keys, not from the thresholds
    // read above.
    setCheckedQuietly(_eclipseButton, Notifications::readSetting(_settings, NotificationKeys::Eclipse));
    setCheckedQuietly(_quietHoursButton, shown.quietHours);
    setTimeQuietly(_quietStartField, shown.quietStart);
    setTimeQuietly(_quietEndField, shown.quietEnd);
    setCheckedQuietly(_atLoginButton, Notifications::readSetting(_settings, NotificationKeys::AtLogin));
    // The blocked signals have not reached these two, so the level's text and the enabled state
    // would still be those of the previous values.
    showKpLevel();
    showEnabling();
}

// Rebuilds the whole list, so a class added for an earlier stored value does not linger beside the
// new one.
void NotificationsPage::showFlareClass(const QString &flareClass)
{
    // Needed even before the final selection: the first item added to an empty combo box becomes
    // current, which would otherwise store "C1".
    const QSignalBlocker blockFlare(_flareClassField);
    _flareClassField->clear();
    for (const char *offered : kFlareClasses)
        _flareClassField->addItem(flareClassLabel(QLatin1String(offered)), QLatin1String(offered));
    // A stored class between those offered is added in its place.
    if (_flareClassField->findData(flareClass) < 0) {
        const double flux = Feeds::fluxForFlareClass(flareClass);
        int at = 0;
        // Stops at the first item whose flux is not below the stored one. "M3" passes C1, C5 and
        // M1 and goes in at index 3, before M5; "X20" passes all six and goes in at the end.
        while (at < _flareClassField->count() &&
               Feeds::fluxForFlareClass(_flareClassField->itemData(at).toString()) < flux)
            ++at;
        _flareClassField->insertItem(at, flareClassLabel(flareClass), flareClass);
    }
    _flareClassField->setCurrentIndex(_flareClassField->findData(flareClass));
}

void NotificationsPage::connectFields()
{
    using namespace NotificationKeys;
    // Each slot holds its own copy of the key, because the reference passed in is gone by the time
    // the slot runs. Every such box refreshes the enabled state, which matters for those that
    // govern other fields; enabling a field emits no `toggled`, so this does not loop.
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
    storeBool(_eclipseButton, Eclipse);
    storeBool(_radioButton, Radio);
    // Not stored through the helper above, since the autostart entry has to change along with the
    // setting.
    connect(_atLoginButton, &QCheckBox::toggled, this, &NotificationsPage::setStartAtLogin);

    const auto storeFloat = [this](QSpinBox *field, const FloatSetting &key) {
        connect(field, &QSpinBox::valueChanged, this, [this, key](int value) { key.write(_settings, float(value)); });
    };
    storeFloat(_kpField, Kp);
    storeFloat(_bzSouthField, BzSouth);
    storeFloat(_windSpeedField, WindSpeed);
    // A second slot on the same signal. It reads the field and not the store, so it does not
    // matter which of the two runs first.
    connect(_kpField, &QSpinBox::valueChanged, this, &NotificationsPage::showKpLevel);
    const auto storeInteger = [this](QSpinBox *field, const IntegerSetting &key) {
        connect(field, &QSpinBox::valueChanged, this, [this, key](int value) { key.write(_settings, value); });
    };
    storeInteger(_bzMinutesField, BzMinutes);
    storeInteger(_auroraField, Aurora);
    storeInteger(_radioMHzField, RadioMHz);

    // The index is -1 when nothing is selected, and then there is no class to write. The item's
    // data is stored, "M5" and not its label.
    connect(_flareClassField, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            FlareClass.write(_settings, _flareClassField->itemData(index).toString());
    });
    connect(_auroraTonightField, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            AuroraTonight.write(_settings, _auroraTonightField->itemData(index).toString());
    });
    connect(_radiationLevelField, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            RadiationLevel.write(_settings, _radiationLevelField->itemData(index).toInt());
    });
    const auto storeTime = [this](QTimeEdit *field, const StringSetting &key) {
        connect(field, &QTimeEdit::timeChanged, this,
                [this, key](const QTime &time) { key.write(_settings, time.toString(kTimeText)); });
    };
    storeTime(_quietStartField, QuietStart);
    storeTime(_quietEndField, QuietEnd);
}

void NotificationsPage::showKpLevel()
{
    // Kp 7 gives level 3 and the text "G3, strong storm"; Kp 4 gives 0 and the text for below the
    // scale.
    const int level = Feeds::geomagneticLevel(_kpField->value());
    _kpLevel->setText(level > 0 ? tr("G%1, %2 storm").arg(level).arg(levelWord(level))
                                : tr("below storm level (G1 is Kp 5)"));
}

// Works from the check boxes and the place flag alone, so it can be called at any time after the
// fields are built. The loop sets the broad state first and the lines after it narrow single
// fields; put before the loop, they would be undone by it.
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
    const bool hasPlace = _placeSet;
    _auroraField->setEnabled(enabled && hasPlace);
    _auroraTonightField->setEnabled(enabled && hasPlace);
    _radioButton->setEnabled(enabled && hasPlace);
    // Needs all three: with notifications on and a place set, the frequency is still grey until
    // its own box is ticked.
    _radioMHzField->setEnabled(enabled && hasPlace && _radioButton->isChecked());
    _auroraNote->setVisible(!hasPlace);
    _auroraNote->setText(tr("Needs your place: <a href=\"place\">set it on the General page</a>."));
}

// The setting is written first and keeps the user's choice even if the entry cannot be changed;
// the failure is then shown under the box, with the entry's path. A later success hides the
// message again.
void NotificationsPage::setStartAtLogin(bool on)
{
    NotificationKeys::AtLogin.write(_settings, on);
    const bool done = AutostartEntry::setEnabled(on, _programPath);
    _atLoginProblem->setVisible(!done);
    if (!done)
        _atLoginProblem->setText(on ? tr("Could not write %1.").arg(AutostartEntry::filePath())
                                    : tr("Could not remove %1.").arg(AutostartEntry::filePath()));
}
