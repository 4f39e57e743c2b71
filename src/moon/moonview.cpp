// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/moonview.h"

#include "moon/eclipsetexts.h"
#include "moon/mooncalendarview.h"
#include "moon/moondisplay.h"
#include "moon/moonkeys.h"
#include "moon/moonphasedrawing.h"
#include "moon/skytexts.h"
#include "platform/geometrytext.h"
#include "platform/services.h"
#include "platform/translations.h"
#include "support/accessibility.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

// Time between refreshes while the view follows the clock. The date text shows minutes, so ten
// seconds keeps it close to the real one.
constexpr int kTimerMilliseconds = 10000;

// Makes one selectable text label, owned by `parent`. The size is a factor of the inherited font,
// so the labels keep their proportions when the application's font is larger. Plain text keeps Qt
// from guessing at markup in the contents.
QLabel *makeField(QWidget *parent, const char *name, qreal scale, QFont::Weight weight)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

} // namespace

// The Moon's face, drawn from its lit fraction at the widget's own size (and
// pixel ratio) so that it stays sharp however large the view is made.
class MoonPicture : public QWidget
{
public:
    explicit MoonPicture(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("imageView"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Small, so that the figures fit a small window; it grows with the room.
        setMinimumSize(64, 64);
    }

    // Repaints only when the face changes: the timer redraws every few seconds.
    void setFace(double illumination, bool waxing, bool turned)
    {
        if (illumination == _illumination && waxing == _waxing && turned == _turned)
            return;
        _illumination = illumination;
        _waxing = waxing;
        _turned = turned;
        update();
    }

    QSize sizeHint() const override { return {260, 260}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const int side = qMin(width(), height());
        const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        QPainter painter(this);
        // A margin, as the pictures had, so that the disc never touches the frame.
        const qreal margin = side * 0.04;
        MoonPhaseDrawing::paint(painter, square.adjusted(margin, margin, -margin, -margin), _illumination, _waxing,
                                _turned);
    }

private:
    double _illumination = -1.0;
    bool _waxing = true;
    bool _turned = false;
};

// The order matters: updateDisplay() writes to the labels, picture and calendar that buildLayout()
// creates, and needs the calculator from the initialiser list. The timer starts last, once there
// is something to refresh.
MoonView::MoonView(Services &services, QWidget *parent)
    : QWidget(parent), _services(services), _moonCalc(std::make_unique<MoonCalc>(services.clock().now()))
{
    buildLayout();

    loadFrameSize();
    updateDisplay();
    _timer = new QTimer(this);
    _timer->setInterval(kTimerMilliseconds);
    connect(_timer, &QTimer::timeout, this, &MoonView::updateMoonDate);
    _timer->start();
}

MoonView::~MoonView() = default;

void MoonView::buildLayout()
{
    _imageView = new MoonPicture(this);
    Accessibility::markAsPicture(_imageView);

    _dateField = makeField(this, "dateField", 1.35, QFont::DemiBold);
    // Wide enough for the longest month, so that stepping through the days
    // never pushes the calendar about.
    _dateField->setMinimumWidth(_dateField->fontMetrics().horizontalAdvance(
        QCoreApplication::translate("MoonDisplay", "Moon Phase for %1")
            .arg(displayDate(QDateTime(QDate(2000, 9, 28), QTime(8, 0)), QLocale()))));
    _phasePercentField = makeField(this, "phasePercentField", 1.1, QFont::Normal);
    _illuminationField = makeField(this, "illuminationField", 1.1, QFont::Normal);
    _distanceField = makeField(this, "distanceField", 1.1, QFont::Normal);
    _ageField = makeField(this, "ageField", 1.1, QFont::Normal);
    _daysUntilFullField = makeField(this, "daysUntilFullField", 1.1, QFont::Normal);
    _daysUntilNewField = makeField(this, "daysUntilNewField", 1.1, QFont::Normal);
    // The two percentages measure different things, which their names alone
    // do not tell.
    _phasePercentField->setToolTip(
        tr("How far the Moon is through its cycle of phases: 0% at new Moon, 50% at full Moon, "
           "back toward 100% before the next new Moon."));
    _illuminationField->setToolTip(
        tr("How much of the Moon's disc is lit by the Sun as seen from the Earth: 0% at new Moon, "
           "100% at full Moon, 50% at the quarters."));

    auto *texts = new QVBoxLayout;
    // Tight enough that with a place's five lines the view fits the window's
    // first size without a scroll bar.
    texts->setSpacing(3);
    texts->addStretch(1);
    texts->addWidget(_dateField);
    texts->addSpacing(8);
    for (QLabel *field : {_phasePercentField, _illuminationField, _distanceField, _ageField})
        texts->addWidget(field);
    texts->addSpacing(8);
    texts->addWidget(_daysUntilFullField);
    texts->addWidget(_daysUntilNewField);
    _eclipseField = makeField(this, "eclipseField", 1.0, QFont::Normal);
    texts->addWidget(_eclipseField);
    texts->addSpacing(8);
    for (const char *name : {"placeField", "moonRiseSetField", "moonPositionField", "sunField", "darknessField"}) {
        QLabel *field = makeField(this, name, 1.0, _skyFields.isEmpty() ? QFont::DemiBold : QFont::Normal);
        field->hide();
        _skyFields.append(field);
        texts->addWidget(field);
    }
    // Moonrise and moonset are the moments the Moon's upper edge meets the
    // horizon, lifted by refraction: the centre is then nearly a degree below
    // it, which puzzles a reader who sees "below the horizon" minutes before
    // the Moon sets.
    _skyFields.at(2)->setToolTip(
        tr("The height of the Moon's centre above the true horizon. The Moon rises and sets when "
           "its upper edge meets the horizon as the air's refraction lifts it, so its centre is "
           "still up to about 0.8° below the horizon when it rises and when it sets."));
    _noPlace = buildNoPlaceNote();
    texts->addWidget(_noPlace);
    texts->addStretch(1);

    _calendar = new MoonCalendarView(_services.resources(), this);
    _calendar->setObjectName(QStringLiteral("calendar"));
    connect(_calendar, &MoonCalendarView::daySelected, this, &MoonView::showDay);

    // Today's Moon on the left, picture over figures; its month beside it.
    auto *today = new QVBoxLayout;
    today->setSpacing(8);
    today->addWidget(_imageView, 1);
    today->addLayout(texts, 0);

    auto *body = new QHBoxLayout;
    body->setSpacing(28);
    body->addLayout(today, 0);
    body->addWidget(_calendar, 1);

    auto makeButton = [this](const char *name, const QString &text, const QString &tip, void (MoonView::*command)()) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(tip);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command);
        return button;
    };
    QPushButton *previous = makeButton("previousDayButton", tr("&Previous Day"), tr("Show midnight of the day before"),
                                       &MoonView::setDateSubtractOneDay);
    previous->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    QPushButton *todayButton = makeButton(
        "todayButton", tr("&Today"), tr("Show the Moon now and follow the present moment"), &MoonView::setDateToToday);
    QPushButton *next =
        makeButton("nextDayButton", tr("&Next Day"), tr("Show midnight of the day after"), &MoonView::setDateAddOneDay);
    next->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    next->setLayoutDirection(Qt::RightToLeft);
    // Alt+F belongs to the main window's File menu.
    QPushButton *full = makeButton("nextFullMoonButton", tr("Next F&ull Moon"), tr("Step to the next full Moon"),
                                   &MoonView::setDateToNextFullMoon);
    QPushButton *newMoon = makeButton("nextNewMoonButton", tr("Next New &Moon"), tr("Step to the next new Moon"),
                                      &MoonView::setDateToNextNewMoon);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(6);
    controls->addStretch(1);
    controls->addWidget(previous);
    controls->addWidget(todayButton);
    controls->addWidget(next);
    controls->addSpacing(24);
    controls->addWidget(full);
    controls->addWidget(newMoon);
    controls->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 10, 28, 8);
    layout->setSpacing(12);
    layout->addLayout(body, 1);
    layout->addLayout(controls, 0);
}

// Builds the line that stands in for the sky texts while no place is set. The caller adds it to
// the layout, and updateSkyDisplay() decides when it is seen.
QWidget *MoonView::buildNoPlaceNote()
{
    auto *note = new QWidget(this);
    note->setObjectName(QStringLiteral("noPlaceNote"));
    // One line, not wrapped: a wrapped label asks for more height than the
    // window's first size has.
    auto *label = new QLabel(tr("No place yet for moonrise and moonset."), note);
    label->setObjectName(QStringLiteral("noPlaceLabel"));
    auto *button = new QPushButton(tr("Set P&lace…"), note);
    button->setObjectName(QStringLiteral("setPlaceButton"));
    button->setToolTip(tr("Choose a city or type your coordinates in the preferences"));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &MoonView::placeRequested);
    auto *layout = new QHBoxLayout(note);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(button);
    layout->addStretch(1);
    return note;
}

void MoonView::setPlace(const std::optional<Place> &place)
{
    _place = place;
    _skyDay = QDate();
    _nextEclipse.reset();
    _calendar->setPlace(place ? std::optional<Sky::GeoPoint>(place->point) : std::nullopt);
    updateDisplay();
}

void MoonView::updateSkyDisplay()
{
    const bool hasPlace = _place.has_value();
    _noPlace->setVisible(!hasPlace);
    for (QLabel *field : std::as_const(_skyFields))
        field->setVisible(hasPlace);
    if (!hasPlace) {
        _sky.reset();
        return;
    }
    // The day's events are searched once per day and place; the timer only
    // moves the Moon.
    const QDate day = _moonCalc->date().toLocalTime().date();
    if (!_sky || day != _skyDay) {
        _sky = RiseSet::localDaySky(_place->point, day);
        _skyDay = day;
    }
    const SkyTexts texts = ::skyTexts(*_place, *_sky, _moonCalc->date(), windowLocale());
    // The Moon's rising and setting share a line: the column stays short
    // enough for the window's first size.
    const QStringList lines = {texts.place, texts.moonRiseSet, texts.moonPosition, texts.sun, texts.darkness};
    for (qsizetype i = 0; i < _skyFields.size(); ++i)
        _skyFields.at(i)->setText(lines.at(i));
}

namespace {

// An eclipse stays "next" until this long after its greatest moment, so that
// one in progress is still shown.
constexpr qint64 kEclipseShownAfterPeakSeconds = 3 * 3600;

} // namespace

void MoonView::updateEclipseDisplay()
{
    const QDateTime shown = _moonCalc->date();
    const bool stale = !_nextEclipse || shown < _eclipseSearchedFrom ||
                       shown.secsTo(_nextEclipse->peak) < -kEclipseShownAfterPeakSeconds;
    if (stale) {
        const QList<Eclipses::Eclipse> next = Eclipses::eclipsesFrom(shown.addSecs(-kEclipseShownAfterPeakSeconds), 1);
        _eclipseSearchedFrom = shown;
        _nextEclipse = next.isEmpty() ? std::nullopt : std::optional(next.constFirst());
        _nextEclipseHere.reset();
        if (_nextEclipse && _place)
            _nextEclipseHere = Eclipses::localCircumstances(*_nextEclipse, _place->point);
    }
    if (!_nextEclipse) {
        _eclipseText.clear();
        _eclipseField->clear();
        return;
    }
    _eclipseText = nextEclipseText(*_nextEclipse, _nextEclipseHere, QLocale());
    // Two lines: the eclipse, then what the place sees, so that the column
    // keeps its width.
    const QString title = nextEclipseText(*_nextEclipse, std::nullopt, QLocale());
    if (_nextEclipseHere && _eclipseText.startsWith(title))
        _eclipseField->setText(title + QStringLiteral(",\n") + seenHereText(*_nextEclipse, *_nextEclipseHere));
    else
        _eclipseField->setText(_eclipseText);
    _eclipseField->setToolTip(_eclipseText);
}

// Reads the lines back from the labels. The check for a place comes first because hidden labels
// keep the texts of the last place.
QStringList MoonView::skyTexts() const
{
    if (!_place)
        return {};
    QStringList texts;
    for (const QLabel *field : _skyFields)
        texts.append(field->text());
    return texts;
}

// Any nonzero value means south. The flag goes into the calculator, from where updateDisplay()
// gets it back as `turned` and hands it to the picture and the calendar.
void MoonView::setHemisphere(int southern)
{
    _shemisphere = southern != 0;
    _moonCalc->setDisplayForSouthernHemisphere(_shemisphere);
    updateDisplay();
}

void MoonView::cleanup()
{
    saveFrameSize();
}

void MoonView::loadFrameSize()
{
    // An empty text leaves the size as it is. Otherwise it is read in the form saveFrameSize()
    // writes.
    const QString text = MoonKeys::ViewSize.read(_services.settings());
    if (!text.isEmpty())
        resize(sizeFromString(text).toSize());
}

void MoonView::saveFrameSize()
{
    MoonKeys::ViewSize.write(_services.settings(), stringFromSize(QSizeF(size())));
}

void MoonView::loadStringsFromNib()
{
    // readPhaseNames() answers an empty list when it fails, so a failed load leaves _phaseNames
    // unchanged.
    _phaseNames += readPhaseNames(_services.resources().path(QStringLiteral("PhaseNames.plist")));
}

QString MoonView::formatAgeString() const
{
    // The :: reaches the free function; without it the name would find this member, which takes no
    // arguments.
    return ::formatAgeString(_moonCalc->moonAgeDays(), _moonCalc->moonAgeHours(), _moonCalc->moonAgeMinutes());
}

// Returns to following the clock. Clearing _customDate lets the timer move the date again from its
// next tick.
void MoonView::setDateToToday()
{
    _customDate = false;
    _moonCalc->setDate(_services.clock().now());
    updateDisplay();
    // Also when the calendar was stepped to another month while today stayed.
    _calendar->showMonthOf(_moonCalc->date().date());
}

void MoonView::showDay(const QDate &day)
{
    // As the day-stepping commands do: midnight of that day.
    checkSetDateToToday(RiseSet::localDayStart(day));
    updateDisplay();
}

void MoonView::stepDays(int days)
{
    // Midnight of the neighbouring calendar day; startOfDay also covers a day
    // whose midnight a daylight-saving change skips, and localDayStart a day
    // the zone skips whole (the step goes on past it).
    QDate day = _moonCalc->date().date().addDays(days);
    while (days != 0 && !RiseSet::localDayExists(day) && std::abs(day.daysTo(_moonCalc->date().date())) < 7)
        day = day.addDays(days > 0 ? 1 : -1);
    checkSetDateToToday(RiseSet::localDayStart(day));
    updateDisplay();
}

void MoonView::setDateAddOneDay()
{
    stepDays(1);
}

void MoonView::setDateSubtractOneDay()
{
    stepDays(-1);
}

// Unlike the day steps, this hands over the calculator's exact moment, with its time of day, not
// midnight.
void MoonView::setDateToNextFullMoon()
{
    checkSetDateToToday(_moonCalc->nextFullMoon());
    updateDisplay();
}

void MoonView::setDateToNextNewMoon()
{
    checkSetDateToToday(_moonCalc->nextNewMoon());
    updateDisplay();
}

// Chooses the mode for a requested date. If the clock says 10 May, a step to 11 May sets
// _customDate and shows its midnight; stepping back to 10 May finds _customDate set and resumes
// the present time. When the view already follows the clock and the date is today's, nothing
// changes. Callers run updateDisplay() afterwards, since the first branch only sets the date.
void MoonView::checkSetDateToToday(const QDateTime &date)
{
    // Only the day of the year counts: the same day in another year is "today".
    if (_services.clock().now().date().dayOfYear() != date.date().dayOfYear()) {
        // From now on updateMoonDate() leaves the date alone; otherwise the next tick would
        // overwrite the chosen one.
        _customDate = true;
        _moonCalc->setDate(date);
    } else if (_customDate) {
        setDateToToday();
    }
}

// The timer's slot. While a chosen date is shown it does nothing; while following the clock it
// also carries the view into the new day after midnight.
void MoonView::updateMoonDate()
{
    // Back to the present moment, leaving the calendar on the month the user
    // stepped to.
    if (!_customDate) {
        _moonCalc->setDate(_services.clock().now());
        updateDisplay();
    }
}

void MoonView::updateDisplay()
{
    // The window's dates name the months in the user's language.
    const QLocale locale = windowLocale();
    const MoonDisplay display = moonDisplay(*_moonCalc, {}, locale, locale);
    _dateField->setText(display.date);
    _phasePercentField->setText(display.phasePercent);
    _illuminationField->setText(display.illumination);
    _distanceField->setText(display.distance);
    _ageField->setText(display.age);
    _daysUntilFullField->setText(display.nextFullMoon);
    _daysUntilNewField->setText(display.nextNewMoon);
    _pictureName = display.pictureName();
    _pictureTurned = display.turned;
    _imageView->setFace(_moonCalc->moonIllumination(), MoonPhaseDrawing::isWaxing(_moonCalc->moonPhaseAsDouble()),
                        _pictureTurned);
    // What the picture shows, for a screen reader: the phase, and for when.
    _imageView->setAccessibleName(tr("The Moon's phase: %1. %2").arg(display.phasePercent, display.date));
    updateSkyDisplay();
    updateEclipseDisplay();

    // The calendar follows the shown date into its month when the day changes.
    const QDate shownDay = _moonCalc->date().date();
    if (shownDay != _calendar->shownDay())
        _calendar->showMonthOf(shownDay);
    _calendar->setShownDay(shownDay);
    _calendar->setToday(_services.clock().now().date());
    _calendar->setTurned(_pictureTurned);
}

// The texts as the labels hold them, in the order of MoonDisplay's fields, so they are as fresh as
// the last updateDisplay().
QStringList MoonView::displayTexts() const
{
    return {_dateField->text(), _phasePercentField->text(),  _illuminationField->text(), _distanceField->text(),
            _ageField->text(),  _daysUntilFullField->text(), _daysUntilNewField->text()};
}

QString MoonView::pictureName() const
{
    return _pictureName;
}
