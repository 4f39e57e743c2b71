// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/mooncalendarview.h"

#include "moon/eclipsetexts.h"
#include "moon/moondisplay.h"
#include "moon/moonphasedrawing.h"
#include "moon/skytexts.h"
#include "platform/translations.h"
#include "support/accessibility.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QResizeEvent>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kRows = 6;
constexpr int kColumns = 7;
// The smallest cell, whatever the font.
constexpr int kSmallestCellWidth = 46;
constexpr int kSmallestCellHeight = 50;
// How far a phase mark shrinks in a narrow cell, against the small font.
constexpr qreal kSmallestMarkScale = 0.75;
// The smallest picture, in lines of the small font, that leaves room for a
// day's moonrise and moonset under it.
constexpr int kSmallestPictureWithSky = 2;

// The short mark of a principal phase in a cell.
QString shortPhaseName(const MoonCalendarPhase &phase)
{
    if (phase.blueMoon)
        return QCoreApplication::translate("MoonCalendarView", "Blue Moon");
    switch (phase.kind) {
    case MoonCalendarPhase::NewMoon: return QCoreApplication::translate("MoonCalendarView", "New Moon");
    case MoonCalendarPhase::FirstQuarter: return QCoreApplication::translate("MoonCalendarView", "First Qtr");
    case MoonCalendarPhase::FullMoon: return QCoreApplication::translate("MoonCalendarView", "Full Moon");
    case MoonCalendarPhase::LastQuarter: return QCoreApplication::translate("MoonCalendarView", "Last Qtr");
    }
    return {};
}

// A date or time in the user's language, in the order and with the words of
// the format that the translation gives (QLocale's format letters).
QString localText(const QDateTime &date, const QString &format)
{
    return QLocale().toString(date, format);
}

QString timeText(const QDateTime &date)
{
    //: QLocale's format of a time of day (AP is AM or PM)
    return localText(date, QCoreApplication::translate("MoonCalendarView", "hh:mm AP"));
}

QString dayText(const QDateTime &date)
{
    //: QLocale's format of a day of the month ("December 05")
    return localText(date, QCoreApplication::translate("MoonCalendarView", "MMMM dd"));
}

QString shortDayText(const QDateTime &date)
{
    //: QLocale's format of a day with its month shortened ("Dec 05")
    return localText(date, QCoreApplication::translate("MoonCalendarView", "MMM dd"));
}

QString eventTimeOrNone(const std::optional<QDateTime> &event)
{
    return event ? eventTimeText(*event) : QCoreApplication::translate("MoonCalendarView", "none");
}

// "↑ 07:12 AM" for a moonrise, "↑ none" for a day without one.
QString skyEventLine(const QString &arrow, const std::optional<QDateTime> &event)
{
    return arrow + QLatin1Char(' ') + eventTimeOrNone(event);
}

QString apsisName(const LunarApsis &apsis)
{
    return apsis.kind == LunarApsis::Perigee ? QCoreApplication::translate("MoonCalendarView", "Perigee")
                                             : QCoreApplication::translate("MoonCalendarView", "Apogee");
}

QString kilometresText(double km)
{
    return QCoreApplication::translate("MoonCalendarView", "%1 km").arg(QLocale().toString(qRound64(km)));
}

const QString kRiseArrow = QStringLiteral("↑");
const QString kSetArrow = QStringLiteral("↓");

// A caption under the calendar that wraps, with its height set by hand
// (fitWrappedLabel): as a height-for-width item it would make the Moon
// view's scroll area ask for the view's preferred height rather than its
// least, and scroll in a window that has room.
class WrappedCaption : public QLabel
{
public:
    using QLabel::QLabel;
    bool hasHeightForWidth() const override { return false; }
};

} // namespace

// The grid of days, painted: the weekday names over six rows of seven cells.
class MonthGrid : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(MonthGrid)

public:
    explicit MonthGrid(MoonCalendarView *owner) : QWidget(owner), _owner(owner)
    {
        setObjectName(QStringLiteral("monthGrid"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QSize sizeHint() const override
    {
        return QSize(kColumns * 66, headerHeight() + kRows * 64).expandedTo(minimumSizeHint());
    }

    // Cells that hold the day number, a picture and a whole two-line mark in
    // a font no smaller than the marks shrink to: figured from the fonts, so
    // that larger desktop fonts get larger cells rather than cut marks.
    QSize minimumSizeHint() const override
    {
        const QFontMetrics smallest(smallestMarkFont());
        int widestMark = 0;
        for (const QString &mark : {tr("New Moon"), tr("First Qtr"), tr("Full Moon"), tr("Last Qtr"), tr("Blue Moon"),
                                    timeText(QDateTime(QDate(2000, 1, 1), QTime(10, 0))),
                                    timeText(QDateTime(QDate(2000, 1, 1), QTime(22, 0)))})
            widestMark = qMax(widestMark, smallest.horizontalAdvance(mark));
        const int cellWidth = qMax(kSmallestCellWidth, widestMark + 4 + 2);
        const QFontMetrics small(smallFont());
        const int cellHeight =
            qMax(kSmallestCellHeight, 2 + fontMetrics().height() + 1 + smallestPictureSide() + 2 + 2 * small.height());
        return {kColumns * cellWidth, headerHeight() + kRows * cellHeight};
    }

    // The cell of a day of the shown month; empty for any other day.
    QRect cellRect(const QDate &day) const
    {
        const MoonMonth &month = _owner->month();
        if (!month.dayEntry(day))
            return {};
        const int index = leadingBlanks() + day.day() - 1;
        return cellAt(index / kColumns, index % kColumns);
    }

    // Where the day's phase picture is drawn inside its cell.
    QRect pictureRect(const QDate &day) const
    {
        const QRect cell = cellRect(day).adjusted(1, 1, -1, -1);
        if (cell.isEmpty())
            return {};
        const int side = pictureSide(cell);
        const int top = cell.top() + fontMetrics().height() + 1;
        return QRect(cell.center().x() - side / 2, top, side, side);
    }

    QDate dayAt(const QPoint &point) const
    {
        const MoonMonth &month = _owner->month();
        for (const MoonCalendarDay &day : month.days) {
            if (cellRect(day.day).contains(point))
                return day.day;
        }
        return {};
    }

    void clearPictures() { _pictures.clear(); }

    // The phase mark of a day: the phase's short name and its local time.
    QStringList markLines(const QDate &day) const
    {
        const QList<MoonCalendarPhase> phases = _owner->month().phasesOn(day);
        if (phases.isEmpty())
            return {};
        const MoonCalendarPhase &phase = phases.constFirst();
        return {shortPhaseName(phase), timeText(phase.date)};
    }

    // The small font, smaller still where the cell is too narrow for the
    // whole mark: a cut "Full M..." says less than a small "Full Moon".
    QFont markFont(const QDate &day) const { return fittedFont(markLines(day), day); }

    // The moonrise and moonset of the day, when there is a place and they
    // fit under the picture and the phase mark, in a font no smaller than
    // the marks shrink to.
    QStringList skyLines(const QDate &day) const
    {
        const MoonCalendarDay *entry = _owner->month().dayEntry(day);
        if (!entry || !entry->sky)
            return {};
        const QStringList lines = {skyEventLine(kRiseArrow, entry->sky->moon.rise),
                                   skyEventLine(kSetArrow, entry->sky->moon.set)};
        const QRect cell = cellRect(day).adjusted(1, 1, -1, -1);
        const QFont font = fittedFont(lines, day);
        const QFontMetrics metrics(font);
        const QFontMetrics markMetrics(markFont(day));
        const int top = pictureRect(day).bottom() + 2 + markLines(day).size() * markMetrics.height();
        int widest = 0;
        for (const QString &line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        if (widest > markRoom(cell) || top + lines.size() * metrics.height() > cell.bottom() + 1)
            return {};
        return lines;
    }

    QStringList eclipseMarks(const QDate &day) const
    {
        QStringList marks;
        for (const MoonCalendarEclipse &entry : _owner->month().eclipsesOn(day))
            marks.append(entry.eclipse.isSolar() ? QStringLiteral("sun") : QStringLiteral("moon"));
        return marks;
    }

    // One disc per eclipse, a line high, at the top of the cell between the
    // day's number and the apsis badge.
    QRect eclipseMarkRect(const QDate &day) const
    {
        const int count = int(_owner->month().eclipsesOn(day).size());
        if (count == 0)
            return {};
        const QRect cell = cellRect(day).adjusted(1, 1, -1, -1);
        const int side = qMax(8, QFontMetrics(smallFont()).height() - 2);
        QFont badgeFont = smallFont();
        badgeFont.setBold(true);
        const int badge =
            apsisBadge(day).isEmpty() ? 0 : QFontMetrics(badgeFont).horizontalAdvance(QLatin1Char('P')) + 3;
        const int width = count * side + (count - 1) * 2;
        return QRect(cell.right() - 4 - badge - width, cell.top() + 3, width, side);
    }

    QString apsisBadge(const QDate &day) const
    {
        const std::optional<LunarApsis> apsis = _owner->month().apsisOn(day);
        if (!apsis)
            return {};
        return apsis->kind == LunarApsis::Perigee ? tr("P", "perigee") : tr("A", "apogee");
    }

    // The small font, smaller still where the cell is too narrow for the
    // whole of `lines`.
    QFont fittedFont(const QStringList &lines, const QDate &day) const
    {
        QFont font = smallFont();
        const int room = markRoom(cellRect(day).adjusted(1, 1, -1, -1));
        auto widest = [&lines](const QFont &candidate) {
            const QFontMetrics metrics(candidate);
            int width = 0;
            for (const QString &line : lines)
                width = qMax(width, metrics.horizontalAdvance(line));
            return width;
        };
        const qreal smallest = smallestMarkFont().pointSizeF();
        while (widest(font) > room && font.pointSizeF() > smallest)
            font.setPointSizeF(qMax(smallest, font.pointSizeF() - 0.25));
        return font;
    }

    static int markRoom(const QRect &cell) { return cell.width() - 4; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintWeekdays(painter);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column)
                painter.fillRect(cellAt(row, column).adjusted(1, 1, -1, -1), palette().color(QPalette::AlternateBase));
        }
        for (const MoonCalendarDay &day : _owner->month().days)
            paintDay(painter, day);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton) {
            QWidget::mousePressEvent(event);
            return;
        }
        const QDate day = dayAt(event->position().toPoint());
        if (day.isValid())
            Q_EMIT _owner->daySelected(day);
    }

    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(event);
            const QString text = toolTipText(dayAt(help->pos()));
            if (text.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), text, this);
            return true;
        }
        return QWidget::event(event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        _pictures.clear();
    }

private:
    int headerHeight() const { return fontMetrics().height() + 8; }

    QFont smallFont() const
    {
        QFont font = this->font();
        font.setPointSizeF(font.pointSizeF() * 0.8);
        return font;
    }

    QFont smallestMarkFont() const
    {
        QFont font = smallFont();
        font.setPointSizeF(font.pointSizeF() * kSmallestMarkScale);
        return font;
    }

    // A phase picture no smaller than a line of its mark.
    int smallestPictureSide() const { return qMax(12, QFontMetrics(smallFont()).height()); }

    // Days before the 1st in its week, counted from the locale's first weekday.
    int leadingBlanks() const
    {
        const int firstWeekday = QLocale().firstDayOfWeek();
        return (_owner->month().firstDay().dayOfWeek() - firstWeekday + kColumns) % kColumns;
    }

    QRect cellAt(int row, int column) const
    {
        const int top = headerHeight();
        const int x0 = column * width() / kColumns;
        const int x1 = (column + 1) * width() / kColumns;
        const int y0 = top + row * (height() - top) / kRows;
        const int y1 = top + (row + 1) * (height() - top) / kRows;
        return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
    }

    void paintWeekdays(QPainter &painter)
    {
        painter.setFont(smallFont());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        const int firstWeekday = QLocale().firstDayOfWeek();
        for (int column = 0; column < kColumns; ++column) {
            const int weekday = (firstWeekday - 1 + column) % kColumns; // 0 is Monday
            const QRect rect(column * width() / kColumns, 0, width() / kColumns, headerHeight());
            painter.drawText(rect, Qt::AlignCenter, QLocale().dayName(weekday + 1, QLocale::ShortFormat));
        }
    }

    // The picture side that leaves room for the day number and two lines of
    // phase mark in every cell.
    int pictureSide(const QRect &cell) const
    {
        const QFontMetrics small(smallFont());
        const int room = cell.height() - fontMetrics().height() - 2 * small.height() - 6;
        const int side = qMax(smallestPictureSide(), qMin(cell.width() - 10, room));
        // Two more lines for the moonrise and moonset, unless the picture
        // would shrink to a speck: the tooltip has them too.
        const int withSky = qMin(cell.width() - 10, room - 2 * small.height());
        if (showsSky() && withSky >= kSmallestPictureWithSky * small.height())
            return withSky;
        return side;
    }

    void paintDay(QPainter &painter, const MoonCalendarDay &day)
    {
        const QRect cell = cellRect(day.day).adjusted(1, 1, -1, -1);
        const bool shown = day.day == _owner->shownDay();
        const bool today = day.day == _owner->today();
        const QList<MoonCalendarPhase> phases = _owner->month().phasesOn(day.day);
        const bool blue = !phases.isEmpty() && phases.constFirst().blueMoon;
        const bool nearPerigee = std::any_of(phases.cbegin(), phases.cend(),
                                             [](const MoonCalendarPhase &phase) { return phase.nearPerigee; });

        QColor background = palette().color(QPalette::Base);
        if (shown) {
            background = palette().color(QPalette::Highlight);
            background.setAlpha(60);
            painter.fillRect(cell, palette().color(QPalette::Base));
        }
        painter.fillRect(cell, background);
        if (shown || today || blue) {
            QPen pen(blue && !shown ? blueMoonColour() : palette().color(QPalette::Highlight));
            pen.setWidth(shown ? 2 : 1);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5));
        }

        QFont numberFont = font();
        numberFont.setBold(today);
        painter.setFont(numberFont);
        painter.setPen(palette().color(QPalette::Text));
        const QRect numberRect = cell.adjusted(4, 1, -4, 0);
        painter.drawText(numberRect, Qt::AlignLeft | Qt::AlignTop, QString::number(day.day.day()));
        const QString badge = apsisBadge(day.day);
        if (!badge.isEmpty()) {
            QFont badgeFont = smallFont();
            badgeFont.setBold(true);
            painter.setFont(badgeFont);
            painter.setPen(palette().color(QPalette::Link));
            painter.drawText(numberRect, Qt::AlignRight | Qt::AlignTop, badge);
        }

        paintEclipseMarks(painter, day.day);

        const QRect pictureRect = this->pictureRect(day.day);
        painter.drawPixmap(pictureRect, picture(day, pictureRect.width()));
        if (blue || nearPerigee) {
            // A full Moon near perigee gets a ring of its own, dashed outside
            // a Blue Moon's so that both show.
            QPen ring(blue ? blueMoonColour() : palette().color(QPalette::Highlight));
            ring.setWidthF(2.0);
            painter.setPen(ring);
            painter.drawEllipse(QRectF(pictureRect).adjusted(-2, -2, 2, 2));
            if (blue && nearPerigee) {
                QPen outer(palette().color(QPalette::Highlight));
                outer.setWidthF(1.5);
                outer.setStyle(Qt::DashLine);
                painter.setPen(outer);
                painter.drawEllipse(QRectF(pictureRect).adjusted(-4.5, -4.5, 4.5, 4.5));
            }
        }

        int top = pictureRect.bottom() + 2;
        const QStringList marks = markLines(day.day);
        if (!marks.isEmpty()) {
            painter.setPen(blue ? blueMoonColour() : palette().color(QPalette::Text));
            top = paintLines(painter, marks, markFont(day.day), cell, top);
        }
        const QStringList sky = skyLines(day.day);
        if (!sky.isEmpty()) {
            painter.setPen(palette().color(QPalette::PlaceholderText));
            paintLines(painter, sky, fittedFont(sky, day.day), cell, top);
        }
    }

    // A solar eclipse is a bright disc with the dark Moon across it; a lunar
    // one the copper disc of the Moon in the Earth's shadow.
    void paintEclipseMarks(QPainter &painter, const QDate &day)
    {
        const QStringList marks = eclipseMarks(day);
        const QRect area = eclipseMarkRect(day);
        if (marks.isEmpty() || area.isEmpty())
            return;
        const int side = area.height();
        painter.save();
        for (qsizetype i = 0; i < marks.size(); ++i) {
            const QRectF disc(area.left() + i * (side + 2), area.top(), side, side);
            painter.setPen(QPen(palette().color(QPalette::Text), 1.0));
            if (marks.at(i) == QLatin1String("sun")) {
                painter.setBrush(QColor(0xf5, 0xb8, 0x2e));
                painter.drawEllipse(disc);
                // The Moon's dark disc across the Sun, kept within it.
                QPainterPath sun;
                sun.addEllipse(disc);
                painter.setClipPath(sun);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(0x30, 0x30, 0x38));
                painter.drawEllipse(disc.translated(side * 0.3, -side * 0.1));
                painter.setClipping(false);
            } else {
                painter.setBrush(QColor(0xb0, 0x4a, 0x2a));
                painter.drawEllipse(disc);
            }
        }
        painter.restore();
    }

    // Draws `lines` centred in the cell from `top` down; answers where the
    // next line would start.
    int paintLines(QPainter &painter, const QStringList &lines, const QFont &font, const QRect &cell, int top)
    {
        const QFontMetrics metrics(font);
        painter.setFont(font);
        QRect line(cell.center().x() - markRoom(cell) / 2, top, markRoom(cell), metrics.height());
        for (const QString &text : lines) {
            painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                             metrics.elidedText(text, Qt::ElideRight, line.width()));
            line.translate(0, metrics.height());
        }
        return line.top();
    }

    // The Blue Moon's mark: the desktop's link blue, which it keeps readable
    // on its own cells, light or dark.
    QColor blueMoonColour() const { return palette().color(QPalette::Link); }

    // The place's moonrise and moonset lines need room of their own.
    bool showsSky() const { return !_owner->month().days.isEmpty() && _owner->month().days.constFirst().sky; }

    // The day's Moon at `side` pixels, drawn from its lit fraction, waxing or
    // waning, and turned for the southern hemisphere; drawn once per face and size.
    QPixmap picture(const MoonCalendarDay &day, int side)
    {
        const qreal ratio = devicePixelRatioF();
        const bool waxing = MoonPhaseDrawing::isWaxing(day.phase);
        // A tenth of a percent apart is the same face at a calendar's sizes.
        const int key = qRound(day.illumination * 1000.0) * 2 + (waxing ? 1 : 0);
        auto found = _pictures.constFind(key);
        if (found != _pictures.constEnd() && found->width() == qRound(side * ratio))
            return *found;
        QPixmap pixmap(QSize(side, side) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            MoonPhaseDrawing::paint(painter, QRectF(0, 0, side, side), day.illumination, waxing, _owner->isTurned());
        }
        _pictures.insert(key, pixmap);
        return pixmap;
    }

public:
    QString toolTipText(const QDate &day) const
    {
        const MoonCalendarDay *entry = _owner->month().dayEntry(day);
        if (!entry)
            return {};
        //: QLocale's format of a whole date with its weekday
        QStringList lines = {
            localText(entry->noon, tr("dddd, MMMM dd, yyyy")),
            tr("Phase Percent at noon: %1").arg(formatPercent(entry->phase * 100.0, windowLocale())),
            tr("Illumination at noon: %1").arg(formatPercent(entry->illumination * 100.0, windowLocale()))};
        for (const MoonCalendarPhase &phase : _owner->month().phasesOn(day)) {
            lines.append(
                tr("%1 at %2").arg(phase.name(), timeText(phase.date)) +
                (phase.blueMoon ? tr(" (Blue Moon: the month's second full Moon)") : QString()) +
                (phase.nearPerigee ? tr(" (near perigee, %1)").arg(kilometresText(phase.distanceKm)) : QString()));
        }
        if (const std::optional<LunarApsis> apsis = _owner->month().apsisOn(day)) {
            lines.append(
                tr("%1 at %2: %3").arg(apsisName(*apsis), timeText(apsis->date), kilometresText(apsis->distanceKm)));
        }
        for (const MoonCalendarEclipse &eclipse : _owner->month().eclipsesOn(day))
            lines.append(eclipseDayText(eclipse.eclipse, eclipse.local));
        if (entry->sky) {
            lines.append(tr("Moonrise %1, moonset %2")
                             .arg(eventTimeOrNone(entry->sky->moon.rise), eventTimeOrNone(entry->sky->moon.set)));
            lines.append(tr("Sunrise %1, sunset %2")
                             .arg(eventTimeOrNone(entry->sky->sun.rise), eventTimeOrNone(entry->sky->sun.set)));
        }
        return lines.join(QLatin1Char('\n'));
    }

private:
    MoonCalendarView *_owner;
    QHash<int, QPixmap> _pictures;
};

MoonCalendarView::MoonCalendarView(const ResourceFolder &resources, QWidget *parent)
    : QWidget(parent), _resources(resources)
{
    _previousButton = new QToolButton(this);
    _previousButton->setObjectName(QStringLiteral("previousMonthButton"));
    _previousButton->setArrowType(Qt::LeftArrow);
    _previousButton->setAutoRaise(true);
    _previousButton->setToolTip(tr("Previous month"));
    _previousButton->setAccessibleName(_previousButton->toolTip());
    connect(_previousButton, &QToolButton::clicked, this, &MoonCalendarView::showPreviousMonth);

    _nextButton = new QToolButton(this);
    _nextButton->setObjectName(QStringLiteral("nextMonthButton"));
    _nextButton->setArrowType(Qt::RightArrow);
    _nextButton->setAutoRaise(true);
    _nextButton->setToolTip(tr("Next month"));
    _nextButton->setAccessibleName(_nextButton->toolTip());
    connect(_nextButton, &QToolButton::clicked, this, &MoonCalendarView::showNextMonth);

    _titleLabel = new QLabel(this);
    _titleLabel->setObjectName(QStringLiteral("monthTitle"));
    _titleLabel->setAlignment(Qt::AlignCenter);
    QFont titleFont = _titleLabel->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.1);
    titleFont.setWeight(QFont::DemiBold);
    _titleLabel->setFont(titleFont);

    _grid = new MonthGrid(this);
    // Its days are painted: a screen reader reads it as one picture of the month.
    Accessibility::markAsPicture(_grid);

    _captionLabel = new WrappedCaption(this);
    _captionLabel->setObjectName(QStringLiteral("blueMoonCaption"));
    _captionLabel->setAlignment(Qt::AlignCenter);
    _captionLabel->setWordWrap(true);
    // Heights set by hand, as the apsides line's.
    _captionLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    _captionLabel->setMinimumHeight(_captionLabel->fontMetrics().height());
    _captionLabel->setForegroundRole(QPalette::Link);

    _apsidesLabel = new WrappedCaption(this);
    _apsidesLabel->setObjectName(QStringLiteral("apsidesCaption"));
    _apsidesLabel->setAlignment(Qt::AlignCenter);
    _apsidesLabel->setForegroundRole(QPalette::PlaceholderText);
    // It never widens the calendar: in a narrow one (or a longer language)
    // it wraps onto a second line rather than lose its end.
    _apsidesLabel->setWordWrap(true);
    _apsidesLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(_previousButton);
    header->addWidget(_titleLabel, 1);
    header->addWidget(_nextButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(header);
    layout->addWidget(_grid, 1);
    layout->addWidget(_captionLabel);
    layout->addWidget(_apsidesLabel);
}

MoonCalendarView::~MoonCalendarView() = default;

void MoonCalendarView::showMonthOf(const QDate &day)
{
    if (!day.isValid() || (day.year() == _month.year && day.month() == _month.month))
        return;
    _month = moonMonth(day.year(), day.month(), _place);
    refresh();
}

void MoonCalendarView::setPlace(const std::optional<Sky::GeoPoint> &place)
{
    const bool same = place.has_value() == _place.has_value() &&
                      (!place || (place->latitude == _place->latitude && place->longitude == _place->longitude));
    if (same)
        return;
    _place = place;
    if (_month.year != 0) {
        _month = moonMonth(_month.year, _month.month, _place);
        refresh();
    }
}

void MoonCalendarView::showPreviousMonth()
{
    showMonthOf(_month.firstDay().addMonths(-1));
}

void MoonCalendarView::showNextMonth()
{
    showMonthOf(_month.firstDay().addMonths(1));
}

void MoonCalendarView::setShownDay(const QDate &day)
{
    if (day == _shownDay)
        return;
    _shownDay = day;
    _grid->update();
}

void MoonCalendarView::setToday(const QDate &day)
{
    if (day == _today)
        return;
    _today = day;
    _grid->update();
}

void MoonCalendarView::setTurned(bool turned)
{
    if (turned == _turned)
        return;
    _turned = turned;
    _grid->clearPictures();
    _grid->update();
}

QString MoonCalendarView::title() const
{
    return _titleLabel->text();
}

QString MoonCalendarView::caption() const
{
    return _captionLabel->text();
}

QRect MoonCalendarView::cellRect(const QDate &day) const
{
    const QRect cell = _grid->cellRect(day);
    return cell.isEmpty() ? QRect() : cell.translated(_grid->pos());
}

QString MoonCalendarView::apsidesCaption() const
{
    return _apsidesText;
}

void MoonCalendarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showApsidesLine();
}

namespace {

// A wrapped label's height for its width, at least a line (see WrappedCaption).
void fitWrappedLabel(QLabel *label)
{
    // Measured from the text itself: QLabel's own heightForWidth never
    // answers less than the height the label has been fixed to.
    const QMargins margins = label->contentsMargins();
    const int width = label->width() - margins.left() - margins.right();
    const QFontMetrics metrics = label->fontMetrics();
    int height = metrics.height();
    if (!label->text().isEmpty() && width > 0)
        height =
            qMax(height, metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, label->text()).height());
    label->setFixedHeight(height + margins.top() + margins.bottom());
}

} // namespace

void MoonCalendarView::showApsidesLine()
{
    _apsidesLabel->setText(_apsidesText);
    fitWrappedLabel(_apsidesLabel);
    fitWrappedLabel(_captionLabel);
}

QStringList MoonCalendarView::skyLines(const QDate &day) const
{
    return _grid->skyLines(day);
}

QString MoonCalendarView::apsisBadge(const QDate &day) const
{
    return _grid->apsisBadge(day);
}

QStringList MoonCalendarView::eclipseMarks(const QDate &day) const
{
    return _grid->eclipseMarks(day);
}

QRect MoonCalendarView::eclipseMarkRect(const QDate &day) const
{
    const QRect area = _grid->eclipseMarkRect(day);
    return area.isEmpty() ? QRect() : area.translated(_grid->pos());
}

QString MoonCalendarView::toolTipText(const QDate &day) const
{
    return _grid->toolTipText(day);
}

QStringList MoonCalendarView::markLines(const QDate &day) const
{
    return _grid->markLines(day);
}

QFont MoonCalendarView::markFont(const QDate &day) const
{
    return _grid->markFont(day);
}

QRect MoonCalendarView::pictureRect(const QDate &day) const
{
    const QRect picture = _grid->pictureRect(day);
    return picture.isEmpty() ? QRect() : picture.translated(_grid->pos());
}

void MoonCalendarView::refresh()
{
    //: QLocale's format of a month and its year
    _titleLabel->setText(localText(_month.firstDay().startOfDay(), tr("MMMM yyyy")));
    _grid->setAccessibleName(tr("The Moon's phase on each day of %1").arg(_titleLabel->text()));
    QString caption;
    for (const MoonCalendarPhase &phase : _month.phases) {
        if (phase.blueMoon)
            caption = tr("Blue Moon on %1: the month's second full Moon").arg(dayText(phase.date));
    }
    _captionLabel->setText(caption);
    fitWrappedLabel(_captionLabel);

    // Short in the line, with the distances in its tooltip.
    QStringList apsides;
    QStringList details;
    for (const LunarApsis &apsis : _month.apsides) {
        apsides.append(tr("%1 %2", "apsis and day").arg(apsisName(apsis), shortDayText(apsis.date)));
        details.append(
            tr("%1 %2 at %3: %4", "apsis, day, time and distance")
                .arg(apsisName(apsis), dayText(apsis.date), timeText(apsis.date), kilometresText(apsis.distanceKm)));
    }
    for (const MoonCalendarPhase &phase : _month.phases) {
        if (!phase.nearPerigee)
            continue;
        apsides.append(tr("Full Moon near perigee %1").arg(shortDayText(phase.date)));
        details.append(tr("Full Moon near perigee %1: %2").arg(dayText(phase.date), kilometresText(phase.distanceKm)));
    }
    _apsidesText = apsides.join(QStringLiteral(" · "));
    showApsidesLine();
    _apsidesLabel->setToolTip(details.join(QLatin1Char('\n')));
    _grid->update();
}
