// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/daysaheadpanel.h"

#include "conditions/conditionsplot.h"
#include "conditions/plotdata.h"
#include "feeds/feedreaders.h"
#include "platform/translations.h"

#include <QDateTime>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFluxHeight = 84;
constexpr double kGap = 18;
// Length of one forecast bin, 10800 seconds. The spans in the texts, the fading of past bins and
// the line at the present time all count with it, so the bins given to the chart must have this
// length.
constexpr qint64 kBinSeconds = 3 * 3600;
const QColor kFluxColour(0x1F, 0x6F, 0xC8);

QString dayName(const QDate &date)
{
    return windowLocale().toString(date,
                                   DaysAheadChart::tr("ddd d MMM", "a day of the days ahead, as Qt's date format"));
}

// Builds a temporary KpBar to reach its colour scale, so the days and the bins share one mapping
// from Kp to colour.
int colourLevel(double kp)
{
    return Measurements::KpBar{0, kp, Measurements::KpBar::Kind::Predicted}.colourLevel();
}

// Black on green to orange, white on the reds.
QColor textOn(int level)
{
    return level >= 4 ? QColor(Qt::white) : QColor(Qt::black);
}

// Past days and bins keep their hue at alpha 110 of 255, so they recede while their Kp colour can
// still be read.
QColor faded(QColor colour, bool past)
{
    if (past)
        colour.setAlpha(110);
    return colour;
}

} // namespace

DaysAheadChart::DaysAheadChart(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and the readout would
    // not follow a plain hover.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Finds today by matching dates, since the list need not start with it. No match leaves _today
// empty, which takes away the frame, the fading of past days and the default readout. The signal
// goes out even for an unchanged hover, because the text behind that index may be new.
void DaysAheadChart::setDays(const QList<Feeds::OutlookDay> &days, const QDate &today)
{
    _days = days;
    _today.reset();
    for (int index = 0; index < _days.size(); ++index) {
        if (_days[index].date == today)
            _today = index;
    }
    // Drawn again each minute: the pointer's day stays while the row holds it.
    if (_hoveredDay >= _days.size())
        _hoveredDay = -1;
    update();
    Q_EMIT hoveredChanged();
}

// The time is kept beside the bins and decides which bars are faded and where the dashed line
// stands, so both move on only when this is called again.
void DaysAheadChart::setForecastBins(const QList<Feeds::ForecastKp> &bins, qint64 now)
{
    _bins = bins;
    _now = now;
    // A shorter list can leave the old index past its end; it is dropped before the repaint or the
    // readout can use it.
    if (_hoveredBin >= _bins.size())
        _hoveredBin = -1;
    update();
    Q_EMIT hoveredChanged();
}

void DaysAheadChart::setDaysMessage(const QString &message)
{
    _daysMessage = message;
    update();
}

// Changes the forecast part only: the outlook's days are UTC days either way. The signal goes out
// because a hovered bin's text depends on the zone.
void DaysAheadChart::setUtc(bool utc)
{
    _utc = utc;
    update();
    Q_EMIT hoveredChanged();
}

QSize DaysAheadChart::sizeHint() const
{
    return {760, minimumSizeHint().height()};
}

// Adds up the same strips as layout(), plus the labels below the cells. With a line of 16 pixels
// that is 22 + 84 + 24 + 22 = 152. A change to one of the two functions needs the same change in
// the other, or the labels are cut off.
QSize DaysAheadChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    // Caption, flux, cells, labels.
    return {520, int(line + 6 + kFluxHeight + line + 8 + line + 6)};
}

// Works the areas out afresh at each call from the current width, font and bins, so painting and
// hit testing agree without a cached copy to keep in step.
DaysAheadChart::Layout DaysAheadChart::layout() const
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double left = metrics.horizontalAdvance(QStringLiteral("000")) + 8;
    const double right = 4;
    const double top = line + 6;
    const double cellHeight = line + 8;
    const double width = std::max(0.0, double(this->width()) - left - right);
    // The bins take 30% of the width but at least 170 pixels, and the days get the rest less the
    // gap. Of 700 usable pixels the bins get 210 and the days 472; of 500 they get 170 and 312.
    const double binsWidth = _bins.isEmpty() ? 0 : std::max(170.0, width * 0.3);
    const double daysWidth = std::max(0.0, width - (binsWidth > 0 ? binsWidth + kGap : 0));
    Layout layout;
    layout.flux = QRectF(left, top, daysWidth, kFluxHeight);
    layout.cells = QRectF(left, layout.flux.bottom(), daysWidth, cellHeight);
    if (binsWidth > 0)
        layout.bins = QRectF(left + daysWidth + kGap, top, binsWidth, kFluxHeight + cellHeight);
    return layout;
}

QRectF DaysAheadChart::dayRect(int index) const
{
    // An index outside the list gives an empty rectangle, and the test also keeps an empty list
    // from the division below.
    if (index < 0 || index >= _days.size())
        return {};
    const QRectF cells = layout().cells;
    const double width = cells.width() / _days.size();
    return QRectF(cells.left() + index * width, cells.top(), width, cells.height());
}

QRectF DaysAheadChart::binRect(int index) const
{
    if (index < 0 || index >= _bins.size())
        return {};
    const QRectF area = layout().bins;
    const double width = area.width() / _bins.size();
    // Kp 9 fills the whole height and Kp 4.5 half of it. The lower limit of 0.3 keeps a Kp of 0 in
    // sight as a sliver, a thirtieth of the height.
    const double height = area.height() * std::clamp(_bins[index].kp, 0.3, 9.0) / 9.0;
    return QRectF(area.left() + index * width + 0.5, area.bottom() - height, width - 1, height);
}

int DaysAheadChart::dayAt(const QPointF &point) const
{
    const Layout areas = layout();
    // The whole column answers, the flux line above the cell included.
    const QRectF column = areas.flux.united(areas.cells);
    if (_days.isEmpty() || !column.contains(point))
        return -1;
    // QRectF::contains() counts the right edge as inside, where the product equals the number of
    // days; the minimum turns 27 of 27 days back into index 26. An area without width contains no
    // point, so the division is never by zero.
    return std::min(int((point.x() - column.left()) / column.width() * _days.size()), int(_days.size()) - 1);
}

// The whole height of a bin's column answers, not just its bar, so a low Kp is as easy to point at
// as a high one. The gap beside the days gives -1.
int DaysAheadChart::binAt(const QPointF &point) const
{
    const QRectF area = layout().bins;
    if (_bins.isEmpty() || !area.contains(point))
        return -1;
    return std::min(int((point.x() - area.left()) / area.width() * _bins.size()), int(_bins.size()) - 1);
}

QString DaysAheadChart::dayText(int index) const
{
    if (index < 0 || index >= _days.size())
        return {};
    const Feeds::OutlookDay &day = _days[index];
    const QString date = index == _today ? tr("Today, %1").arg(dayName(day.date)) : dayName(day.date);
    return tr("%1: radio flux %2, A index %3, largest Kp %4")
        .arg(date, windowNumber(day.solarFlux, 0), windowNumber(day.aIndex, 0), windowIndexNumber(day.kp));
}

QString DaysAheadChart::dayToolTip(int index) const
{
    if (index < 0 || index >= _days.size())
        return {};
    return dayText(index) + QLatin1Char('\n') +
           tr("From the 27-day outlook, for the UTC day %1").arg(_days[index].date.toString(Qt::ISODate));
}

QString DaysAheadChart::binSpan(const Feeds::ForecastKp &bin, bool utc) const
{
    const QDateTime start = utc ? bin.start.toUTC() : bin.start.toLocalTime();
    // addSecs() counts elapsed seconds, so a local span across a clock change shows its true end.
    // The date named is that of the start: a bin from 21:00 to 00:00 stands under the day it
    // begins on.
    const QDateTime end = start.addSecs(kBinSeconds);
    const QLocale locale = windowLocale();
    const QString span = QStringLiteral("%1 %2–%3")
                             .arg(dayName(start.date()), locale.toString(start.time(), QStringLiteral("HH:mm")),
                                  locale.toString(end.time(), QStringLiteral("HH:mm")));
    return utc ? tr("%1 UTC").arg(span) : span;
}

QString DaysAheadChart::binText(int index) const
{
    if (index < 0 || index >= _bins.size())
        return {};
    const Feeds::ForecastKp &bin = _bins[index];
    // The level given with the bin comes first; without one it is derived from the Kp. If that
    // gives 0 as well, the text has no G suffix.
    const int g = bin.g > 0 ? bin.g : Feeds::geomagneticLevel(bin.kp);
    const QString level = g > 0 ? QStringLiteral(" (G%1)").arg(g) : QString();
    return tr("%1: Kp %2 forecast%3").arg(binSpan(bin, _utc), windowIndexNumber(bin.kp), level);
}

QString DaysAheadChart::binToolTip(int index) const
{
    if (index < 0 || index >= _bins.size())
        return {};
    const QString text = binText(index) + QLatin1Char('\n') + tr("From the 3-day forecast");
    // In local time a third line repeats the span in UTC; in UTC mode the first line already holds
    // it.
    return _utc ? text : text + QLatin1Char('\n') + binSpan(_bins[index], true);
}

// The pointer sets a day or a bin but not both, as their areas do not overlap. With neither, the
// text falls back to today, and is empty when the outlook does not hold today.
QString DaysAheadChart::readout() const
{
    if (_hoveredDay >= 0)
        return dayText(_hoveredDay);
    if (_hoveredBin >= 0)
        return binText(_hoveredBin);
    return _today ? dayText(*_today) : QString();
}

void DaysAheadChart::setHovered(int day, int bin)
{
    // Moves within one column end here, so the chart is repainted and the readout rewritten only
    // when the pointer crosses into another.
    if (day == _hoveredDay && bin == _hoveredBin)
        return;
    _hoveredDay = day;
    _hoveredBin = bin;
    update();
    Q_EMIT hoveredChanged();
}

void DaysAheadChart::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(dayAt(event->position()), binAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

void DaysAheadChart::leaveEvent(QEvent *event)
{
    setHovered(-1, -1);
    QWidget::leaveEvent(event);
}

bool DaysAheadChart::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const int day = dayAt(help->pos());
    // Away from the days and the bins both lookups give -1; binToolTip() then returns an empty
    // text, and the branch below hides the tip.
    const QString text = day >= 0 ? dayToolTip(day) : binToolTip(binAt(help->pos()));
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // Above the chart, so that the readout under it stays in sight.
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        // The height is estimated from the line count, as the tip has to be placed before it is
        // shown. Two lines in a 16-pixel font give 44, which puts the point 60 pixels above the
        // flux area.
        const int height = lines * QFontMetrics(QToolTip::font()).height() + 12;
        const QPoint above(help->pos().x(), int(layout().flux.top()) - height - 16);
        QToolTip::showText(mapToGlobal(above), text, this);
    }
    return true;
}

void DaysAheadChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Layout areas = layout();
    if (!_days.isEmpty()) {
        // Must come before drawFlux(), because it shades today's column and the flux line belongs
        // on top of the shade. Both are called only with at least one day, which drawFlux() relies
        // on when it reads the first.
        drawDays(painter, areas);
        drawFlux(painter, areas);
    } else if (!_daysMessage.isEmpty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(areas.flux.united(areas.cells).adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         _daysMessage);
    }
    if (!_bins.isEmpty())
        drawBins(painter, areas);
}

void DaysAheadChart::drawDays(QPainter &painter, const Layout &areas) const
{
    const QColor text = palette().color(QPalette::Text);
    const QFontMetricsF metrics(font());
    // Right end of the last label under the row. It starts far to the left, so that the first
    // month's name passes the overlap test.
    double lastLabelRight = -1e9;
    for (int index = 0; index < _days.size(); ++index) {
        const QRectF cell = dayRect(index).adjusted(0.5, 0, -0.5, 0);
        const bool past = _today && index < *_today;
        const int level = colourLevel(_days[index].kp);
        painter.fillRect(cell, faded(kpColour(level), past));
        const QString day = QString::number(_days[index].date.day());
        if (metrics.horizontalAdvance(day) + 2 < cell.width()) {
            painter.setPen(faded(textOn(level), past));
            painter.drawText(cell, Qt::AlignCenter, day);
        }
        // The month's name under its first day, and under the row's first.
        if (index == 0 || _days[index].date.day() == 1) {
            const QString month = windowLocale().monthName(_days[index].date.month(), QLocale::ShortFormat);
            // A month's name that would touch the one before is left out. In a row that begins on
            // the 31st, the next month starts one cell later and is named only if the cells are
            // wide enough.
            if (cell.left() > lastLabelRight + 6) {
                painter.setPen(text);
                painter.drawText(QPointF(cell.left(), cell.bottom() + metrics.ascent() + 3), month);
                lastLabelRight = cell.left() + metrics.horizontalAdvance(month);
            }
        }
    }
    if (_today) {
        // Today framed, with its column shaded behind the flux line.
        const QRectF cell = dayRect(*_today);
        QColor shade = palette().color(QPalette::Highlight);
        shade.setAlpha(40);
        painter.fillRect(QRectF(cell.left(), areas.flux.top(), cell.width(), areas.flux.height()), shade);
        painter.setPen(QPen(text, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(1, 1, -1, -1));
        const QString label = tr("today");
        const double width = metrics.horizontalAdvance(label);
        const double x = std::clamp(cell.center().x() - width / 2, areas.cells.left(), areas.cells.right() - width);
        // The months' names are already drawn and take precedence: this label appears only when it
        // starts more than 6 pixels to the right of the last one.
        if (x > lastLabelRight + 6)
            painter.drawText(QPointF(x, cell.bottom() + metrics.ascent() + 3), label);
    }
    if (_hoveredDay >= 0) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(dayRect(_hoveredDay).adjusted(1, 1, -1, -1));
    }
}

void DaysAheadChart::drawFlux(QPainter &painter, const Layout &areas) const
{
    double low = _days.first().solarFlux;
    double high = low;
    for (const Feeds::OutlookDay &day : _days) {
        low = std::min(low, day.solarFlux);
        high = std::max(high, day.solarFlux);
    }
    // Whole tens, at least forty units apart, so that a quiet month is not
    // drawn as a storm of ups and downs.
    low = std::floor(low / 10) * 10;
    // Fluxes from 113 to 128 give an axis from 110 to 150: rounding up alone would end at 130. The
    // forty units also keep yOf() from dividing by zero when the flux is the same on all days.
    high = std::max(std::ceil(high / 10) * 10, low + 40);
    const QRectF area = areas.flux.adjusted(0, 6, 0, -6);
    // Maps flux to pixels, larger values higher up. The area is 72 pixels high after the margins,
    // so on an axis from 110 to 150 a flux of 130 lies 36 above its bottom.
    const auto yOf = [&](double flux) { return area.bottom() - (flux - low) / (high - low) * area.height(); };

    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    grid.setAlpha(40);
    painter.setPen(QPen(grid, 1));
    painter.drawLine(QPointF(area.left(), yOf(high)), QPointF(area.right(), yOf(high)));
    painter.drawLine(QPointF(area.left(), yOf(low)), QPointF(area.right(), yOf(low)));
    const QFontMetricsF metrics(font());
    painter.setPen(text);
    for (const double value : {low, high}) {
        const QString label = windowNumber(value, 0);
        painter.drawText(
            QPointF(area.left() - metrics.horizontalAdvance(label) - 4, yOf(value) + metrics.ascent() / 2 - 1), label);
    }
    // A base colour of low lightness means a dark theme, where the blue is lightened to stand out.
    const QColor colour = palette().color(QPalette::Base).lightness() < 128 ? kFluxColour.lighter(150) : kFluxColour;
    painter.setPen(colour);
    painter.drawText(QPointF(areas.flux.left(), areas.flux.top() - 4), tr("Radio flux 10.7 cm (sfu)"));

    QPainterPath line;
    for (int index = 0; index < _days.size(); ++index) {
        const QPointF point(dayRect(index).center().x(), yOf(_days[index].solarFlux));
        if (index == 0)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    painter.setBrush(colour);
    for (int index = 0; index < _days.size(); ++index)
        painter.drawEllipse(QPointF(dayRect(index).center().x(), yOf(_days[index].solarFlux)), 2.5, 2.5);
}

void DaysAheadChart::drawBins(QPainter &painter, const Layout &areas) const
{
    const QColor text = palette().color(QPalette::Text);
    const QFontMetricsF metrics(font());
    painter.setPen(text);
    painter.drawText(QPointF(areas.bins.left(), areas.bins.top() - 4), tr("Kp, the next three days"));
    QColor grid = text;
    grid.setAlpha(40);
    painter.setPen(QPen(grid, 1));
    // The G1 line (Kp 5).
    const double g1 = areas.bins.bottom() - areas.bins.height() * 5 / 9;
    painter.drawLine(QPointF(areas.bins.left(), g1), QPointF(areas.bins.right(), g1));
    const QString g1Label = QStringLiteral("G1");
    QColor labelColour = text;
    labelColour.setAlpha(140);
    painter.setPen(labelColour);
    painter.drawText(QPointF(areas.bins.right() - metrics.horizontalAdvance(g1Label), g1 - 3), g1Label);
    painter.setPen(QPen(grid, 1));
    painter.drawLine(areas.bins.bottomLeft(), areas.bins.bottomRight());
    for (int index = 0; index < _bins.size(); ++index) {
        // A bin is past only when its three hours are over: one that starts at 00:00 fades from
        // 03:00 on, and the running one keeps its full colour.
        const bool past = _bins[index].start.toSecsSinceEpoch() + kBinSeconds <= _now;
        painter.fillRect(binRect(index), faded(kpColour(colourLevel(_bins[index].kp)), past));
    }
    if (_hoveredBin >= 0) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(binRect(_hoveredBin));
    }
    // Each day's name under its first bin of the day (local or UTC midnight).
    painter.setPen(text);
    double lastRight = -1e9;
    for (int index = 0; index < _bins.size(); ++index) {
        const QDateTime start = _utc ? _bins[index].start.toUTC() : _bins[index].start.toLocalTime();
        // Steps back one bin length to see whether the date changes. In local time a bin need not
        // start at midnight: one at 02:00 is the first of its day, because 23:00 belongs to the
        // day before.
        const QDateTime previous = start.addSecs(-kBinSeconds);
        if (index > 0 && previous.date() == start.date())
            continue;
        const QString label = windowLocale().toString(start.date(), tr("ddd d", "a forecast day, as Qt's date format"));
        const double x = binRect(index).left();
        if (x < lastRight + 6 || x + metrics.horizontalAdvance(label) > areas.bins.right() + 4)
            continue;
        painter.drawText(QPointF(x, areas.bins.bottom() + metrics.ascent() + 3), label);
        lastRight = x + metrics.horizontalAdvance(label);
    }
    // Places the present by elapsed time, which takes the bins as one unbroken run. With 24 bins
    // the span is 72 hours, so 18 hours in puts the line at a quarter of the width. Outside the
    // span no line is drawn.
    const double first = double(_bins.first().start.toSecsSinceEpoch());
    const double span = double(_bins.size() * kBinSeconds);
    if (_now >= first && _now < first + span) {
        const double x = areas.bins.left() + (_now - first) / span * areas.bins.width();
        painter.setPen(QPen(text, 1, Qt::DashLine));
        painter.drawLine(QPointF(x, areas.bins.top()), QPointF(x, areas.bins.bottom()));
    }
}

DaysAheadPanel::DaysAheadPanel(QWidget *parent)
    : QGroupBox(tr("The days ahead"), parent), _chart(new DaysAheadChart(this)), _caption(new QLabel(this)),
      _message(new QLabel(this)), _readout(new QLabel(this))
{
    setObjectName(QStringLiteral("daysAhead"));
    _caption->setWordWrap(true);
    _message->setWordWrap(true);
    _message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_caption);
    layout->addWidget(_chart);
    layout->addWidget(_readout);
    layout->addWidget(_message);
    connect(_chart, &DaysAheadChart::hoveredChanged, this, &DaysAheadPanel::showReadout);
    // Empty copies give the caption, message and readout a defined state before the first
    // bulletins are shown. The call needs the child widgets, so it comes last.
    showBulletins({}, 0);
}

void DaysAheadPanel::setUtc(bool utc)
{
    _chart->setUtc(utc);
}

void DaysAheadPanel::showBulletins(const Feeds::BulletinCopies &copies, qint64 now)
{
    // Both bulletins are judged by the UTC day, whichever zone the chart shows, since the
    // outlook's rows are UTC days.
    const QDate today = QDateTime::fromSecsSinceEpoch(now, Qt::UTC).date();
    QString outlookProblem;
    const Feeds::BulletinCopy<Feeds::Outlook> &outlook = copies.outlook;
    if (outlook.value && Feeds::outlookCurrent(*outlook.value, today)) {
        _chart->setDays(outlook.value->days, today);
        _caption->setText(tr("The 27-day outlook issued %1, by UTC day: each day coloured by its largest Kp, the "
                             "line its radio flux.")
                              .arg(dayName(outlook.value->issued.date())));
    } else {
        // Empties the row so that an outdated outlook does not stay on view. The reasons are then
        // tried in order: read but over, not there yet, there but unreadable.
        _chart->setDays({}, today);
        _caption->clear();
        if (outlook.value)
            outlookProblem =
                tr("The last 27-day outlook (issued %1) ends before today.").arg(dayName(outlook.value->issued.date()));
        else if (outlook.missing)
            outlookProblem = tr("No 27-day outlook yet: it comes with the bulletins.");
        else
            outlookProblem = tr("The 27-day outlook cannot be read: %1").arg(outlook.problem);
    }
    QString forecastProblem;
    const Feeds::BulletinCopy<Feeds::ThreeDayForecast> &forecast = copies.forecast;
    if (forecast.value && Feeds::forecastCurrent(*forecast.value, today)) {
        _chart->setForecastBins(forecast.value->kp, now);
    } else {
        _chart->setForecastBins({}, now);
        if (forecast.value)
            forecastProblem = tr("The last 3-day forecast (issued %1) ends before today.")
                                  .arg(dayName(forecast.value->issued.date()));
        else if (forecast.missing)
            forecastProblem = tr("No 3-day forecast yet: it comes with the bulletins.");
        else
            forecastProblem = tr("The 3-day forecast cannot be read: %1").arg(forecast.problem);
    }
    QStringList problems;
    for (const QString &problem : {outlookProblem, forecastProblem}) {
        if (!problem.isEmpty())
            problems << problem;
    }
    _problems = problems.join(QLatin1Char('\n'));
    // With the forecast's bins drawn, the outlook's problem takes the room
    // of its days; without either, the chart goes and the lines say why.
    const bool chartShown = !_chart->days().isEmpty() || !_chart->bins().isEmpty();
    _chart->setVisible(chartShown);
    _chart->setDaysMessage(chartShown ? outlookProblem : QString());
    // The label under the chart holds what the chart does not say itself: the forecast's problem
    // while the chart shows, both problems when it is hidden. With only the outlook failing it is
    // empty, and that text stands in the chart.
    const QString below = chartShown ? forecastProblem : _problems;
    _caption->setVisible(!_caption->text().isEmpty());
    _message->setText(below);
    _message->setVisible(!below.isEmpty());
    // Comes after the chart's visibility is set, because the readout follows it. The earlier runs,
    // started by hoveredChanged(), still saw the former state.
    showReadout();
}

void DaysAheadPanel::showReadout()
{
    _readout->setText(_chart->readout());
    // Kept while the chart shows, so that the panel does not jump as the pointer moves.
    _readout->setVisible(_chart->isVisibleTo(this));
}
