// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preferencespanel.h"

#include "feeds/feedkeys.h"

#include "history/historykeys.h"
#include "history/picturehistory.h"
#include "notifications/notificationspage.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/textvalue.h"
#include "runtime/preferencestore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Cities listed by name, each with its coordinates kept in the item's data.
constexpr int kLatitudeRole = Qt::UserRole;
constexpr int kLongitudeRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;

} // namespace

// The fields are made in the initialiser list, except the cloud forecast box, which
// buildPlaceGroup() makes. _notificationsPage takes _pages as its parent, so the class has to
// declare _pages before it. The body doesn't fill the four boxes backed by the preference store:
// showCheckBoxes() does that.
PreferencesPanel::PreferencesPanel(PreferenceStore &preferences, Settings &settings, const ResourceFolder &resources,
                                   QWidget *parent)
    : QDialog(parent), _preferences(preferences), _settings(settings),
      _logErrorsOnlyButton(new QCheckBox(tr("&Log errors only"), this)),
      _beepOnErrorsButton(new QCheckBox(tr("&Beep on errors"), this)),
      _downloadMissingDataButton(new QCheckBox(tr("&Download missing data when shown"), this)),
      _southernHemisphereButton(new QCheckBox(tr("Show the Moon as seen from the &southern hemisphere"), this)),
      _showInPanelButton(new QCheckBox(tr("Show in the &panel"), this)),
      _showRadioButton(new QCheckBox(tr("Sho&w radio conditions"), this)), _timeoutValueField(new QLineEdit(this)),
      _cityList(new QComboBox(this)), _placeNameField(new QLineEdit(this)), _placeCoordinatesField(new QLineEdit(this)),
      _placeMessage(new QLabel(this)), _clearPlaceButton(new QPushButton(tr("Clea&r Place"), this)),
      _historyCopiesField(new QSpinBox(this)), _historyBudgetField(new QSpinBox(this)), _pages(new QTabWidget(this)),
      _notificationsPage(new NotificationsPage(settings, preferences.place().has_value(), _pages))
{
    // The page learns only whether a place is set, not which one. It is also the connection's
    // context, so the lambda is not called once the page is gone.
    connect(&_preferences, &PreferenceStore::placeChanged, _notificationsPage,
            [this] { _notificationsPage->setPlaceSet(_preferences.place().has_value()); });
    setWindowTitle(tr("Preferences"));
    _timeoutValueField->setMaximumWidth(80);
    showTimeout();
    _historyCopiesField->setObjectName(QStringLiteral("historyCopiesField"));
    _historyBudgetField->setObjectName(QStringLiteral("historyBudgetField"));
    // The ranges come before showHistoryLimits(), which clamps to them. A QSpinBox starts with 0
    // to 99, so a stored budget of 500 would otherwise show as 99.
    _historyCopiesField->setRange(0, int(PictureHistory::kMostCopiesPerItem));
    _historyBudgetField->setRange(0, 1000000);
    showHistoryLimits();

    // There is no OK or Cancel button to wait for: a toggled box is stored at once.
    connect(_logErrorsOnlyButton, &QCheckBox::toggled, this, [this](bool on) { _preferences.setLogErrorsOnly(on); });
    connect(_beepOnErrorsButton, &QCheckBox::toggled, this, [this](bool on) { _preferences.setBeepOnErrors(on); });
    connect(_downloadMissingDataButton, &QCheckBox::toggled, this,
            [this](bool on) { _preferences.setDownloadMissingData(on); });
    connect(_southernHemisphereButton, &QCheckBox::toggled, this,
            [this](bool on) { _preferences.setSouthernHemisphere(on); });
    showInPanel();
    connect(_showInPanelButton, &QCheckBox::toggled, this,
            [this](bool shown) { FeedKeys::ShowInPanel.write(_settings, shown); });
    _showRadioButton->setObjectName(QStringLiteral("showRadioButton"));
    _showRadioButton->setToolTip(tr("The HF radio conditions at your place: the solar flux, the A and K indices "
                                    "and how far up the bands a flare blacks out radio"));
    showRadioConditions();
    connect(_showRadioButton, &QCheckBox::toggled, this,
            [this](bool shown) { FeedKeys::ShowRadioConditions.write(_settings, shown); });
    // Keeps the panel in step when these settings are stored elsewhere. The panel's own writes may
    // come back here too; the show methods block the fields' signals, so showing a value does not
    // write it again.
    connect(&_settings, &Settings::changed, this, [this](const QString &key) {
        if (FeedKeys::ShowInPanel.names(key))
            showInPanel();
        else if (FeedKeys::ShowRadioConditions.names(key))
            showRadioConditions();
        else if (HistoryKeys::copiesPerItem.names(key) || HistoryKeys::budgetMegabytes.names(key))
            showHistoryLimits();
    });
    // editingFinished comes on Return or when the field loses focus, so a half-typed number is not
    // stored.
    connect(_timeoutValueField, &QLineEdit::editingFinished, this,
            [this] { setTimeoutValue(_timeoutValueField->text()); });

    // Stored at once, as the history reads them at each download.
    connect(_historyCopiesField, &QSpinBox::valueChanged, this,
            [this](int count) { HistoryKeys::copiesPerItem.write(_settings, count); });
    connect(_historyBudgetField, &QSpinBox::valueChanged, this,
            [this](int megabytes) { HistoryKeys::budgetMegabytes.write(_settings, megabytes); });

    auto *form = new QFormLayout;
    form->addRow(tr("Download &time-out (seconds):"), _timeoutValueField);
    form->addRow(tr("Earlier copies &kept per picture:"), _historyCopiesField);
    form->addRow(tr("Room for all &earlier copies (MB):"), _historyBudgetField);
    auto *general = new QWidget(_pages);
    auto *layout = new QVBoxLayout(general);
    layout->addWidget(_logErrorsOnlyButton);
    layout->addWidget(_beepOnErrorsButton);
    layout->addWidget(_downloadMissingDataButton);
    layout->addWidget(_southernHemisphereButton);
    layout->addWidget(_showInPanelButton);
    layout->addWidget(_showRadioButton);
    layout->addLayout(form);
    buildPlaceGroup(layout, resources);
    layout->addStretch(1);
    // Has to follow buildPlaceGroup(), as the stored place is looked up among the cities put into
    // the list there.
    showPlace();

    _pages->setObjectName(QStringLiteral("preferencePages"));
    // showPage() uses a Page value as the tab index, so the order of the two tabs has to match
    // that enum.
    _pages->addTab(general, tr("&General"));
    _pages->addTab(_notificationsPage, tr("N&otifications"));
    // The notifications page can ask for a place but has no field for one. The General page is
    // brought up first, so that the city list is on show when it takes the focus.
    connect(_notificationsPage, &NotificationsPage::placeRequested, this, [this] {
        showPage(GeneralPage);
        focusPlace();
    });
    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->addWidget(_pages);

    // Tab follows the page from top to bottom, not the order the fields were made in.
    const QList<QWidget *> order = {_logErrorsOnlyButton,
                                    _beepOnErrorsButton,
                                    _downloadMissingDataButton,
                                    _southernHemisphereButton,
                                    _showInPanelButton,
                                    _showRadioButton,
                                    _timeoutValueField,
                                    _historyCopiesField,
                                    _historyBudgetField,
                                    _cityList,
                                    _placeNameField,
                                    _placeCoordinatesField,
                                    _clearPlaceButton};
    // Each call puts the second widget straight after the first, so the pairs are linked from the
    // front: 13 widgets take 12 calls, starting with index 1.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void PreferencesPanel::showPage(Page page)
{
    _pages->setCurrentIndex(page);
}

void PreferencesPanel::buildPlaceGroup(QLayout *layout, const ResourceFolder &resources)
{
    _cityList->setObjectName(QStringLiteral("cityList"));
    // The prompt takes index 0 and carries no data, so the cities start at 1. cityIndex() returns
    // 0 for "no city" and pickCity() ignores it.
    _cityList->addItem(tr("Choose a city…"));
    QList<City> cities = standardCities(resources);
    // Compared by the user's locale, so that accented names fall where a reader expects them. The
    // stable sort leaves cities of the same name in the order they were read.
    std::stable_sort(cities.begin(), cities.end(),
                     [](const City &a, const City &b) { return QString::localeAwareCompare(a.name, b.name) < 0; });
    for (const City &city : cities) {
        // The item shows the label, while the bare name goes into kNameRole: that is what
        // pickCity() stores and cityIndex() compares.
        _cityList->addItem(city.label());
        const int index = _cityList->count() - 1;
        _cityList->setItemData(index, city.point.latitude, kLatitudeRole);
        _cityList->setItemData(index, city.point.longitude, kLongitudeRole);
        _cityList->setItemData(index, city.name, kNameRole);
    }
    _cityList->setMaxVisibleItems(20);
    // activated comes only from the user's choice. currentIndexChanged would also fire when
    // showPlace() sets the index, and so store a place that was merely being shown.
    connect(_cityList, &QComboBox::activated, this, &PreferencesPanel::pickCity);

    _placeNameField->setObjectName(QStringLiteral("placeNameField"));
    _placeNameField->setPlaceholderText(tr("Home"));
    connect(_placeNameField, &QLineEdit::editingFinished, this,
            [this] { setPlaceName(_placeNameField->text().trimmed()); });

    _placeCoordinatesField->setObjectName(QStringLiteral("placeCoordinatesField"));
    _placeCoordinatesField->setPlaceholderText(tr("48.85, 2.35  or  48.85 N 2.35 E"));
    // Wide enough to read the whole example in the placeholder, with 24 pixels to spare for the
    // field's frame and margins.
    _placeCoordinatesField->setMinimumWidth(
        _placeCoordinatesField->fontMetrics().horizontalAdvance(_placeCoordinatesField->placeholderText()) + 24);
    connect(_placeCoordinatesField, &QLineEdit::editingFinished, this,
            [this] { setPlaceCoordinates(_placeCoordinatesField->text()); });

    _placeMessage->setObjectName(QStringLiteral("placeMessage"));
    _placeMessage->setWordWrap(true);
    // By default QLabel guesses the format from the text; plain text shows any angle brackets as
    // they are.
    _placeMessage->setTextFormat(Qt::PlainText);

    _clearPlaceButton->setObjectName(QStringLiteral("clearPlaceButton"));
    // Push buttons in a QDialog are auto-default, so Return in a line edit would click this one:
    // the coordinates just typed would be stored and then cleared.
    _clearPlaceButton->setAutoDefault(false);
    connect(_clearPlaceButton, &QPushButton::clicked, this, &PreferencesPanel::clearPlace);

    auto *group = new QGroupBox(tr("Place"), this);
    group->setObjectName(QStringLiteral("placeGroup"));
    auto *form = new QFormLayout(group);
    form->addRow(tr("C&ity:"), _cityList);
    form->addRow(tr("&Name:"), _placeNameField);
    form->addRow(tr("&Coordinates:"), _placeCoordinatesField);
    form->addRow(_placeMessage);
    form->addRow(_clearPlaceButton);
    // Says what leaves the machine, and for whom, before it is turned on.
    _cloudForecastButton = new QCheckBox(
        tr("Fetch the cloud forecast for this place from Open-Meteo (sends the place's latitude and longitude, "
           "rounded to 0.1°)"),
        group);
    _cloudForecastButton->setObjectName(QStringLiteral("cloudForecastButton"));
    // Set before the connection is made, so showing the stored choice neither writes it nor emits
    // cloudForecastToggled. In the handler the write comes first, so a receiver that reads the
    // setting finds the new value.
    _cloudForecastButton->setChecked(FeedKeys::FetchCloudForecast.read(_settings));
    connect(_cloudForecastButton, &QCheckBox::toggled, this, [this](bool on) {
        FeedKeys::FetchCloudForecast.write(_settings, on);
        Q_EMIT cloudForecastToggled(on);
    });
    form->addRow(_cloudForecastButton);
    layout->addWidget(group);
}

// Refills the place fields from the store whenever the panel is shown, which also drops text left
// over from coordinates that could not be read.
void PreferencesPanel::showEvent(QShowEvent *event)
{
    showPlace();
    QDialog::showEvent(event);
}

// Sets the list, both fields, the button and the message from the stored place. Nothing here
// stores anything: setText() does not emit editingFinished, and setCurrentIndex() does not emit
// activated.
void PreferencesPanel::showPlace()
{
    const std::optional<Place> &place = _preferences.place();
    // The city chosen stays on show; a place typed by hand shows none.
    _cityList->setCurrentIndex(place ? cityIndex(*place) : 0);
    _placeNameField->setText(place ? place->name : QString());
    _placeCoordinatesField->setText(place ? formatCoordinates(place->point) : QString());
    _clearPlaceButton->setEnabled(place.has_value());
    if (place)
        showPlaceMessage(
            tr("Moonrise, moonset and the Sun are worked out for %1.").arg(formatCoordinates(place->point)), false);
    else
        showPlaceMessage(tr("No place yet: pick a city or type the coordinates (degrees, north and east "
                            "positive)."),
                         false);
}

// Returns the first city whose name and both coordinates match, or 0, the prompt. A place named
// "Home" at a city's exact coordinates therefore gives 0.
int PreferencesPanel::cityIndex(const Place &place) const
{
    // The tolerance absorbs rounding from the trip through text: 48.85 and 48.8500004 differ by
    // 0.0000004 degrees and match, while 48.85 and 48.851 do not.
    for (int index = 1; index < _cityList->count(); ++index) {
        // The stored coordinates are texts of the city's, read back.
        if (_cityList->itemData(index, kNameRole).toString() == place.name &&
            qAbs(_cityList->itemData(index, kLatitudeRole).toDouble() - place.point.latitude) < 1e-6 &&
            qAbs(_cityList->itemData(index, kLongitudeRole).toDouble() - place.point.longitude) < 1e-6)
            return index;
    }
    return 0;
}

// Text that cannot be read leaves the stored place alone and stays in the field to be corrected.
// Text that can be read is replaced by showPlace() with the formatted coordinates.
void PreferencesPanel::setPlaceCoordinates(const QString &text)
{
    const CoordinatesReading reading = readCoordinates(text);
    if (!reading.point) {
        showPlaceMessage(reading.problem, true);
        return;
    }
    // The name field is read here because a name typed before there was a place has not been
    // stored yet.
    _preferences.setPlace(Place{_placeNameField->text().trimmed(), *reading.point});
    showPlace();
}

// A name alone makes no place: without coordinates it just stays in the field. An unchanged name
// is skipped, since editingFinished also comes when the focus merely leaves the field.
void PreferencesPanel::setPlaceName(const QString &name)
{
    std::optional<Place> place = _preferences.place();
    if (!place || place->name == name)
        return;
    place->name = name;
    _preferences.setPlace(place);
}

void PreferencesPanel::pickCity(int index)
{
    // Choosing the prompt keeps the current place; clearing is left to the button.
    if (index <= 0 || index >= _cityList->count())
        return;
    const Sky::GeoPoint point{_cityList->itemData(index, kLatitudeRole).toDouble(),
                              _cityList->itemData(index, kLongitudeRole).toDouble()};
    _preferences.setPlace(Place{_cityList->itemData(index, kNameRole).toString(), point});
    showPlace();
}

void PreferencesPanel::clearPlace()
{
    _preferences.setPlace(std::nullopt);
    showPlace();
}

void PreferencesPanel::focusPlace()
{
    _cityList->setFocus(Qt::OtherFocusReason);
}

QString PreferencesPanel::placeMessage() const
{
    return _placeMessage->text();
}

// Starts from the panel's own palette each time, so the red of an earlier problem goes away with
// the next ordinary message.
void PreferencesPanel::showPlaceMessage(const QString &text, bool problem)
{
    _placeProblem = problem;
    _placeMessage->setText(text);
    // A problem in the desktop's warning red, readable on light and dark.
    QPalette palette = this->palette();
    if (problem)
        palette.setColor(QPalette::WindowText, QColor(0xd0, 0x3a, 0x2f));
    _placeMessage->setPalette(palette);
}

// setChecked() emits toggled when the state changes, and the constructor ties that to the store's
// setters. The blockers have to come first and hold until the method returns.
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

// Runs once before the box is connected and again on each change of the setting, when the blocker
// keeps the box from writing back what it has just read.
void PreferencesPanel::showInPanel()
{
    const QSignalBlocker block(_showInPanelButton);
    _showInPanelButton->setChecked(FeedKeys::ShowInPanel.read(_settings));
}

void PreferencesPanel::showRadioConditions()
{
    const QSignalBlocker block(_showRadioButton);
    _showRadioButton->setChecked(FeedKeys::ShowRadioConditions.read(_settings));
}

void PreferencesPanel::showTimeout()
{
    _timeoutValueField->setText(QString::number(_preferences.timeoutWholeSeconds()));
}

// The number taken from the text goes back into the field before it is stored, so the field shows
// what was understood. Whole numbers up to 16,777,216 fit a float exactly.
void PreferencesPanel::setTimeoutValue(const QString &text)
{
    const int seconds = leadingIntValue(text);
    _timeoutValueField->setText(QString::number(seconds));
    _preferences.setTimeoutSeconds(static_cast<float>(seconds));
}

// The fields may show less than what is stored, because values above their maximum are clamped.
// With the signals blocked, the clamped number is not written over the larger stored one.
void PreferencesPanel::showHistoryLimits()
{
    const QSignalBlocker blockCopies(_historyCopiesField);
    const QSignalBlocker blockBudget(_historyBudgetField);
    const PictureHistory::Limits limits = PictureHistory::Limits::stored(_settings);
    // Compared as 64-bit values before the cast, so a limit too big for an int becomes the maximum
    // instead of a wrapped number.
    _historyCopiesField->setValue(
        static_cast<int>(std::min<qint64>(limits.copiesPerItem, _historyCopiesField->maximum())));
    // Shifting by 20 bits divides by 1,048,576 and rounds down: 524,288,000 bytes show as 500.
    _historyBudgetField->setValue(
        static_cast<int>(std::min<qint64>(limits.budgetBytes >> 20, _historyBudgetField->maximum())));
}
