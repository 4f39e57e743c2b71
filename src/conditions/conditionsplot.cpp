// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conditions/conditionsplot.h"

#include "feeds/conditionsstrip.h"
#include "feeds/feedreaders.h"
#include "platform/translations.h"

#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

using namespace Measurements;

namespace {

// Paints five plots above one shared time axis and lets mouse and keys move a crosshair over them.
// setData supplies what is drawn, and layoutFor turns a size into the rectangles that painting and
// hit testing share. A paint has two passes: drawPlots puts the curves, axes and labels into a
// kept pixmap, and drawOverlay writes headers, values and crosshair over it afresh, so moving the
// crosshair costs no redrawing of curves. Whatever changes the first pass must clear _cacheValid,
// or the old picture stays on screen. render sends both passes to another painter at any size.
constexpr double kLeftMargin = 60;
constexpr double kRightMargin = 64;
constexpr double kTopMargin = 4;
constexpr double kTimeAxisHeight = 22;
constexpr double kHeaderHeight = 18;
constexpr double kPlotGap = 6;
// Each plot's share of the height, Kp to protons.
constexpr double kWeights[kPlotCount] = {1.0, 1.0, 0.9, 1.25, 0.85};

// The log axes: decades from the first to the last exponent.
constexpr double kXrayLow = -9;
constexpr double kXrayHigh = -2;
constexpr double kProtonLow = -2;
constexpr double kProtonHigh = 6;

// Places a value by its power of ten. With exponents -9 to -2, a value of 1e-5 lies (-5 + 9) / 7,
// or four sevenths, of the height above the bottom. Raising the value to 1e-30 first keeps log10
// defined for zero and negative readings, which the clamp then puts on the bottom edge.
double logY(const QRectF &area, double value, double lowExponent, double highExponent)
{
    const double exponent = std::clamp(std::log10(std::max(value, 1e-30)), lowExponent, highExponent);
    return area.bottom() - (exponent - lowExponent) / (highExponent - lowExponent) * area.height();
}

// Values outside the axis are held at its edge instead of leaving the plot. `high` must be greater
// than `low`, as their difference is the divisor.
double linearY(const QRectF &area, double value, double low, double high)
{
    return area.bottom() - (std::clamp(value, low, high) - low) / (high - low) * area.height();
}

// The top of a linear axis: the largest value rounded up to a step, at least `floor`.
double axisTop(const QList<Measurement> &rows, double floor, double step)
{
    // Sizes are compared without their sign, so one top serves an axis that also runs below zero:
    // with a floor of 10 and a step of 5, a reading of -12 gives ceil(2.4) * 5 = 15.
    double top = floor;
    for (const Measurement &row : rows)
        top = std::max(top, std::abs(row.value));
    return std::ceil(top / step) * step;
}

// The spacing of the time axis' ticks for a span of `seconds`.
qint64 tickSeconds(qint64 seconds)
{
    // The steps returned here are whole divisors of a day, which drawTimeAxis needs for midnight
    // to fall on a tick. A span of 24 hours gets 3-hour ticks, one of 7 days gets daily ticks.
    if (seconds <= 8 * 3600)
        return 3600;
    if (seconds <= 36 * 3600)
        return 3 * 3600;
    if (seconds <= 4 * 86400)
        return 12 * 3600;
    return 86400;
}

QString scientific(double value)
{
    return QString::number(value, 'e', 1);
}

} // namespace

QColor kpColour(int colourLevel)
{
    // Levels above zero share the strip's colours. Zero and below have no colour there and get two
    // greens, the yellower one for a negative level.
    if (colourLevel > 0)
        return ConditionsStrip::levelColour(colourLevel);
    return colourLevel < 0 ? QColor(0xB5, 0xD3, 0x3D) : QColor(0x3C, 0xB4, 0x4B);
}

ConditionsPlot::ConditionsPlot(QWidget *parent) : QWidget(parent)
{
    // Without tracking, move events would come just while a button is held, and the crosshair
    // could not follow a hovering mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt then leaves the background unerased, so paintEvent has to cover the whole widget;
    // drawPlots does so by filling its full size first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("conditionsPlot"));
    setAccessibleName(tr("Conditions plots"));
}

QSize ConditionsPlot::sizeHint() const
{
    return {900, 620};
}

QSize ConditionsPlot::minimumSizeHint() const
{
    return {480, 460};
}

void ConditionsPlot::setData(PlotData data)
{
    _data = std::move(data);
    // A crosshair outside the new range is removed, not moved to the nearest edge, so the readouts
    // go back to the newest values.
    if (_crosshair && (*_crosshair < _data.from || *_crosshair > _data.to))
        _crosshair.reset();
    invalidate();
    describeForScreenReaders();
}

void ConditionsPlot::setUtc(bool utc)
{
    if (_utc == utc)
        return;
    // The time labels are part of the kept picture, so a change of zone needs invalidate and not
    // just update.
    _utc = utc;
    invalidate();
}

void ConditionsPlot::setCrosshairTime(std::optional<qint64> time)
{
    // The clamp needs `from` to be no later than `to`. It runs before the comparison below, so
    // pushing against an edge of the range counts as no change.
    if (time)
        time = std::clamp(*time, _data.from, _data.to);
    // Stopping here on an unchanged time also ends the round when a receiver of crosshairMoved
    // sets the same time again.
    if (time == _crosshair)
        return;
    _crosshair = time;
    // The crosshair belongs to the overlay, so a repaint is enough and the kept picture stays
    // valid.
    update();
    describeForScreenReaders();
    Q_EMIT crosshairMoved();
}

void ConditionsPlot::setHighlightedPlot(std::optional<Plot> plot)
{
    // Drawn by the overlay as well, hence no invalidate.
    _highlighted = plot;
    update();
}

void ConditionsPlot::describeForScreenReaders()
{
    // What the plots show is said as their readouts: the values at the
    // crosshair, or the newest.
    QStringList lines;
    // The cast relies on the plots being numbered from 0 without gaps, in the order of the
    // layout's arrays.
    for (int plot = 0; plot < kPlotCount; ++plot)
        lines.append(readout(Plot(plot)));
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

void ConditionsPlot::invalidate()
{
    // The flag makes the next paint rebuild the picture and update() asks for that paint; with
    // update() alone the old picture would be shown again.
    _cacheValid = false;
    update();
}

bool ConditionsPlot::isDark() const
{
    return palette().color(QPalette::Base).lightness() < 128;
}

ConditionsPlot::Layout ConditionsPlot::layoutFor(const QSizeF &size) const
{
    // The weights add up to 5, so at 900 by 620 the room is 620 - 4 - 22 - 24 = 570 pixels and the
    // Kp plot gets 570 / 5 = 114: 18 for its header and 96 for its area. The width left between
    // the margins is 776.
    Layout layout;
    layout.size = size;
    double total = 0;
    for (double weight : kWeights)
        total += weight;
    const double width = std::max(10.0, size.width() - kLeftMargin - kRightMargin);
    // At least 5 * 38 = 190 pixels are shared out. In a lower widget the plots run past the bottom
    // edge, but no area gets a negative height.
    const double room = std::max(double(kPlotCount) * (kHeaderHeight + 20),
                                 size.height() - kTopMargin - kTimeAxisHeight - kPlotGap * (kPlotCount - 1));
    double y = kTopMargin;
    for (int plot = 0; plot < kPlotCount; ++plot) {
        const double height = room * kWeights[plot] / total;
        layout.headers[plot] = QRectF(kLeftMargin, y, width, kHeaderHeight);
        layout.areas[plot] = QRectF(kLeftMargin, y + kHeaderHeight, width, height - kHeaderHeight);
        y += height + kPlotGap;
    }
    // The loop leaves y one gap below the last plot; taking the gap back sets the axis directly
    // under it. At a height of 620 that is 604 - 6 = 598, and the 22 pixels of the axis end at
    // 620.
    layout.timeAxis = QRectF(kLeftMargin, y - kPlotGap, width, kTimeAxisHeight);
    return layout;
}

QRectF ConditionsPlot::plotArea(Plot plot) const
{
    return layoutFor(size()).areas[size_t(plot)];
}

double ConditionsPlot::xOf(const QRectF &area, qint64 time) const
{
    // A range of no length would divide by zero; one second is the least span used. Times outside
    // the range give an x outside the area, so callers clip or limit where that matters.
    const double span = std::max<qint64>(1, _data.to - _data.from);
    return area.left() + double(time - _data.from) / span * area.width();
}

double ConditionsPlot::xOfTime(qint64 time) const
{
    // The areas share their left edge and width, so the Kp plot can stand for any of them here and
    // in timeAtX.
    return xOf(plotArea(Plot::Kp), time);
}

qint64 ConditionsPlot::timeAtX(double x) const
{
    const QRectF area = plotArea(Plot::Kp);
    // The reverse of xOf, limited to the range: an x left of the plots gives `from`, one to the
    // right gives `to`. The area's width is taken as at least 1 to keep the division defined.
    const double fraction = std::clamp((x - area.left()) / std::max(1.0, area.width()), 0.0, 1.0);
    return _data.from + qint64(std::llround(fraction * double(_data.to - _data.from)));
}

QString ConditionsPlot::timeText(qint64 time, const QString &format) const
{
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(time, QTimeZone::utc());
    // The conversion is made for the moment itself, so a time before a clock change is shown with
    // the offset that held then.
    return QLocale().toString(_utc ? moment : moment.toLocalTime(), format);
}

QColor ConditionsPlot::seriesColour(Plot plot, const QColor &colour) const
{
    // Stale data are greyed, as in the strip.
    if (_data.stale[size_t(plot)])
        return palette().color(QPalette::Disabled, QPalette::Text);
    // 135 brightens the colour by 35 percent, to keep it apart from a dark background.
    return isDark() ? colour.lighter(135) : colour;
}

void ConditionsPlot::resizeEvent(QResizeEvent *event)
{
    // The flag is enough here, since Qt paints a visible widget again after a resize.
    _cacheValid = false;
    QWidget::resizeEvent(event);
}

void ConditionsPlot::changeEvent(QEvent *event)
{
    // Colours, font sizes and translated words are drawn into the kept picture, so a change to any
    // of them makes it out of date.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange)
        invalidate();
    QWidget::changeEvent(event);
}

void ConditionsPlot::paintEvent(QPaintEvent *)
{
    const Layout layout = layoutFor(size());
    const qreal ratio = devicePixelRatioF();
    // The size is compared in device pixels, so a move to a screen with another scale also
    // rebuilds the picture: 900 by 620 at a ratio of 1.5 needs 1350 by 930.
    if (!_cacheValid || _cache.size() != size() * ratio) {
        _cache = QPixmap(size() * ratio);
        // Set before the painter opens, so that the drawing code can go on using widget
        // coordinates whatever the scale.
        _cache.setDevicePixelRatio(ratio);
        QPainter cachePainter(&_cache);
        drawPlots(cachePainter, layout);
        _cacheValid = true;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, _cache);
    drawOverlay(painter, layout);
}

void ConditionsPlot::render(QPainter &painter, const QSize &size)
{
    // Draws straight to the painter given, without the pixmap. drawPlots also overwrites
    // _drawnBars and _drawnFlares with positions for this size, and the rebuild forced below
    // brings them back to the widget's.
    const Layout layout = layoutFor(size);
    drawPlots(painter, layout);
    drawOverlay(painter, layout);
    // The kept picture is of the widget's size: drawn again when next shown.
    _cacheValid = false;
}

void ConditionsPlot::drawPlots(QPainter &painter, const Layout &layout)
{
    // The drawing below appends to these records; without emptying them first, bars and flares of
    // earlier pictures would pile up.
    _drawnBars.clear();
    _drawnFlares.clear();
    _drawnLines.fill(0);
    // A new pixmap holds undefined pixels, so the whole surface is filled before anything else.
    painter.fillRect(QRectF(QPointF(0, 0), layout.size), palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    grid.setAlpha(isDark() ? 50 : 35);
    QColor future = text;
    future.setAlpha(isDark() ? 18 : 12);

    const qint64 step = tickSeconds(_data.to - _data.from);
    // Shade and grid come first, to lie under the curves; frames and the line for now follow after
    // the curves.
    for (int plot = 0; plot < kPlotCount; ++plot) {
        const QRectF &area = layout.areas[plot];
        // The forecast side of now.
        painter.fillRect(QRectF(QPointF(xOf(area, _data.now), area.top()), area.bottomRight()), future);
        // A width of 0 makes a cosmetic pen, one device pixel wide at any scale.
        painter.setPen(QPen(grid, 0));
        for (qint64 tick = _data.from - _data.from % step + step; tick < _data.to; tick += step)
            painter.drawLine(QLineF(xOf(area, tick), area.top(), xOf(area, tick), area.bottom()));
    }
    drawKp(painter, layout.areas[size_t(Plot::Kp)]);
    drawSolarWind(painter, layout.areas[size_t(Plot::SolarWind)]);
    drawField(painter, layout.areas[size_t(Plot::MagneticField)]);
    drawXRays(painter, layout.areas[size_t(Plot::XRays)]);
    drawProtons(painter, layout.areas[size_t(Plot::Protons)]);

    painter.setRenderHint(QPainter::Antialiasing, false);
    QColor frame = text;
    frame.setAlpha(110);
    for (int plot = 0; plot < kPlotCount; ++plot) {
        const QRectF &area = layout.areas[plot];
        painter.setPen(QPen(frame, 0));
        // A brush left over from the plots would make drawRect fill the frame and hide the curves.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area);
        // Now, across every plot.
        painter.setPen(QPen(text, 1, Qt::DashLine));
        painter.drawLine(QLineF(xOf(area, _data.now), area.top(), xOf(area, _data.now), area.bottom()));
    }
    drawTimeAxis(painter, layout);
}

void ConditionsPlot::drawTimeAxis(QPainter &painter, const Layout &layout) const
{
    const qint64 step = tickSeconds(_data.to - _data.from);
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetricsF metrics(painter.font());
    const QRectF &axis = layout.timeAxis;
    // Ticks fall on whole hours of the zone shown, so that local midnight is a tick.
    const qint64 offset =
        _utc ? 0 : QDateTime::fromSecsSinceEpoch(_data.now, QTimeZone::utc()).toLocalTime().offsetFromUtc();
    const QString zone = _utc ? tr("UTC") : tr("local time");
    painter.drawText(QPointF(4, axis.top() + metrics.ascent() + 4), zone);
    // Starting from the end of the zone's name keeps the first time label from running into it.
    double lastRight = 4 + metrics.horizontalAdvance(zone);
    // The remainder is taken in the shown zone's time, then one step is added. With `from` at
    // 10:30 UTC, an offset of two hours and 3-hour steps, local time is 12:30, the remainder 30
    // minutes, and the first tick 13:00 UTC, which is 15:00 local.
    for (qint64 tick = _data.from - (_data.from + offset) % step + step; tick < _data.to; tick += step) {
        // Midnight shows the date in place of 00:00, which marks where a new day begins.
        const bool midnight = (tick + offset) % 86400 == 0;
        const QString label = timeText(tick, midnight ? QStringLiteral("ddd d MMM") : QStringLiteral("HH:mm"));
        const double width = metrics.horizontalAdvance(label);
        const double x = xOf(axis, tick) - width / 2;
        // A label that would come within 6 pixels of the one before, or pass the right edge, is
        // left out. lastRight then stays as it was, so the next label is measured against the last
        // one really drawn.
        if (x < lastRight + 6 || x + width > layout.size.width())
            continue;
        painter.drawText(QPointF(x, axis.top() + metrics.ascent() + 4), label);
        lastRight = x + width;
    }
}

template <typename YOf>
void ConditionsPlot::drawSeries(QPainter &painter, const QRectF &area, Series series, const QColor &colour,
                                double width, YOf yOf)
{
    // One column per device pixel: an area 776 wide at a ratio of 2 is reduced to 1552 columns,
    // however many readings the series holds.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int columns = std::max(1, int(std::ceil(area.width() * ratio)));
    const QVector<ColumnSpan> spans = reduceToColumns(_data.of(series), _data.from, _data.to, columns);
    // The lines between columns are drawn smooth; a column's own span is
    // upright and needs no smoothing, which halves the drawing's cost.
    QVector<QLineF> lines;
    QVector<QLineF> spansDrawn;
    lines.reserve(columns);
    spansDrawn.reserve(columns);
    const double columnWidth = area.width() / columns;
    // Points to the last column that had data, not to the neighbouring one, so a line can bridge
    // empty columns.
    const ColumnSpan *previous = nullptr;
    double previousX = 0;
    int separate = 0;
    for (int column = 0; column < columns; ++column) {
        const ColumnSpan &span = spans[column];
        if (!span.hasData)
            continue;
        const double x = area.left() + (column + 0.5) * columnWidth;
        // Joins the last reading of the earlier column to the first of this one if they are close
        // enough in time. A longer gap breaks the curve, and `separate` counts the pieces.
        if (previous && span.first.time - previous->last.time <= gapSeconds(series))
            lines.append(QLineF(previousX, yOf(previous->last.value), x, yOf(span.first.value)));
        else
            ++separate;
        // The upright line from least to greatest value keeps a short spike visible when many
        // readings share a column. A column with a single value that starts a new piece gets a
        // dash one pixel wide instead, or a lone reading would leave no mark.
        if (span.max > span.min)
            spansDrawn.append(QLineF(x, yOf(span.min), x, yOf(span.max)));
        else if (!previous || span.first.time - previous->last.time > gapSeconds(series))
            lines.append(QLineF(x - 0.5, yOf(span.min), x + 0.5, yOf(span.min)));
        previous = &span;
        previousX = x;
    }
    _drawnLines[size_t(series)] = separate;
    // save and restore bracket the clip, pen and smoothing, so the caller's settings survive. The
    // clip cuts off line width and round ends that would reach past the area.
    painter.save();
    painter.setClipRect(area);
    // Flat ends stop at the column's least and greatest value; round ones would lengthen the span.
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(spansDrawn);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLines(lines);
    painter.restore();
}

void ConditionsPlot::drawKp(QPainter &painter, const QRectF &area)
{
    const QColor text = palette().color(QPalette::Text);
    const auto y = [&area](double kp) { return linearY(area, kp, 0, 9); };
    // The G1 line and the axis.
    painter.setPen(QPen(QColor(0xFF, 0xC8, 0x00), 1, Qt::DotLine));
    painter.drawLine(QLineF(area.left(), y(5), area.right(), y(5)));
    painter.setPen(text);
    const QFontMetricsF metrics(painter.font());
    for (int kp : {0, 3, 5, 7, 9}) {
        const QString label = QString::number(kp);
        // Labels end 6 pixels left of the plot. drawText takes the baseline, so going down by half
        // the ascent centres the digits on their value.
        painter.drawText(QPointF(area.left() - 6 - metrics.horizontalAdvance(label), y(kp) + metrics.ascent() / 2 - 1),
                         label);
    }
    const bool stale = _data.stale[size_t(Plot::Kp)];
    const QColor base = palette().color(QPalette::Base);
    for (const KpBar &bar : _data.kpBars) {
        // Bars are cut to the range, and the pixel taken off at both sides leaves 2 between
        // neighbours. A bar outside the range ends with right <= left and is passed over, so it is
        // not recorded either.
        const double left = std::max(area.left(), xOf(area, bar.start)) + 1;
        const double right = std::min(area.right(), xOf(area, bar.start + KpBar::kSeconds)) - 1;
        if (right <= left)
            continue;
        // A Kp near 0 is drawn as 0.12, so that it still shows as a bar: in an area 96 pixels high
        // that is about 1.3 pixels.
        const QRectF rect(QPointF(left, y(std::max(bar.kp, 0.12))), QPointF(right, area.bottom()));
        QColor colour = stale ? palette().color(QPalette::Disabled, QPalette::Text) : kpColour(bar.colourLevel());
        switch (bar.kind) {
        case KpBar::Kind::Observed: painter.fillRect(rect, colour); break;
        case KpBar::Kind::Estimated: {
            // Lighter: halfway to the background.
            QColor light = colour;
            light.setRgbF((colour.redF() + base.redF()) / 2, (colour.greenF() + base.greenF()) / 2,
                          (colour.blueF() + base.blueF()) / 2);
            painter.fillRect(rect, light);
            // The top edge in full colour keeps the height readable above the pale fill.
            painter.setPen(QPen(colour, 1));
            painter.drawLine(rect.topLeft(), rect.topRight());
            break;
        }
        case KpBar::Kind::Predicted:
            // Predicted bars are outlines. darker(100) leaves the colour as it is on a dark
            // background; 115 deepens it on a light one.
            painter.setPen(QPen(colour.darker(isDark() ? 100 : 115), 1.5));
            painter.setBrush(Qt::NoBrush);
            // Moving the edges in by 0.75, half the pen's width, keeps the stroke inside the bar.
            painter.drawRect(rect.adjusted(0.75, 0.75, -0.75, 0));
            break;
        }
        _drawnBars.append({bar, rect});
    }
    // Drawn after the bars, so the line stays visible across them.
    drawSeries(painter, area, Series::KpEstimate, isDark() ? QColor(230, 230, 230) : QColor(40, 40, 40), 1.0, y);
}

void ConditionsPlot::drawSolarWind(QPainter &painter, const QRectF &area)
{
    // Speed is read on the left from 200 and density on the right from 0, with tops that grow with
    // the data: a greatest speed of 655 gives 700, and so the labels 200, 450 and 700.
    const double speedTop = axisTop(_data.of(Series::Speed), 600, 100);
    const double speedLow = 200;
    const double densityTop = axisTop(_data.of(Series::Density), 10, 5);
    const auto speedY = [&](double v) { return linearY(area, v, speedLow, speedTop); };
    const auto densityY = [&](double v) { return linearY(area, v, 0, densityTop); };
    const QColor speed = seriesColour(Plot::SolarWind, QColor(0xE0, 0x6C, 0x1A));
    const QColor density = seriesColour(Plot::SolarWind, QColor(0x1F, 0x8E, 0xB8));
    const QFontMetricsF metrics(painter.font());
    // Bottom, middle and top of both axes, with the labels in the colour of their curve to show
    // which axis belongs to it.
    for (int i = 0; i <= 2; ++i) {
        const double v = speedLow + (speedTop - speedLow) * i / 2;
        const QString label = windowNumber(v, 0);
        painter.setPen(speed);
        painter.drawText(
            QPointF(area.left() - 6 - metrics.horizontalAdvance(label), speedY(v) + metrics.ascent() / 2 - 1), label);
        const double d = densityTop * i / 2;
        painter.setPen(density);
        painter.drawText(QPointF(area.right() + 6, densityY(d) + metrics.ascent() / 2 - 1), windowNumber(d, 0));
    }
    // Density goes first, so the thicker speed curve lies on top where they cross.
    drawSeries(painter, area, Series::Density, density, 1.2, densityY);
    drawSeries(painter, area, Series::Speed, speed, 1.5, speedY);
    // A change of spacecraft: a line and the new one's name.
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashDotLine));
    for (const auto &[time, name] : _data.sourceChanges(Series::Speed)) {
        const double x = xOf(area, time);
        painter.drawLine(QLineF(x, area.top(), x, area.bottom()));
        painter.drawText(QPointF(x + 3, area.top() + metrics.ascent() + 2), name);
    }
}

void ConditionsPlot::drawField(QPainter &painter, const QRectF &area)
{
    // The axis runs equally far both ways, which puts zero in the middle. A greatest Bt of 12
    // gives 15, a Bz of -18 gives 20, and the larger sets the axis to -20 to 20.
    double top = std::max(axisTop(_data.of(Series::Bt), 10, 5), axisTop(_data.of(Series::Bz), 10, 5));
    const auto y = [&](double v) { return linearY(area, v, -top, top); };
    const QColor bt = seriesColour(Plot::MagneticField, isDark() ? QColor(0xB0, 0xB0, 0xB0) : QColor(0x55, 0x55, 0x55));
    const QColor bz = seriesColour(Plot::MagneticField, QColor(0xD6, 0x27, 0x28));
    const QFontMetricsF metrics(painter.font());
    painter.setPen(palette().color(QPalette::Text));
    for (double v : {-top, 0.0, top}) {
        const QString label = windowNumber(v, 0);
        painter.drawText(QPointF(area.left() - 6 - metrics.horizontalAdvance(label), y(v) + metrics.ascent() / 2 - 1),
                         label);
    }
    QColor zero = palette().color(QPalette::Text);
    zero.setAlpha(90);
    painter.setPen(QPen(zero, 0));
    painter.drawLine(QLineF(area.left(), y(0), area.right(), y(0)));
    // Bz below zero (southward, what drives storms) shaded down to its least value.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The same count of columns as in drawSeries, so the shade lines up with the Bz curve drawn
    // over it.
    const int columns = std::max(1, int(std::ceil(area.width() * ratio)));
    const QVector<ColumnSpan> spans = reduceToColumns(_data.of(Series::Bz), _data.from, _data.to, columns);
    QVector<QRectF> shade;
    const double columnWidth = area.width() / columns;
    // Columns between readings a minute apart are shaded with the reading before them.
    const ColumnSpan *previous = nullptr;
    for (int column = 0; column < columns; ++column) {
        const ColumnSpan &span = spans[column];
        const ColumnSpan *source = span.hasData ? &span : previous;
        if (span.hasData)
            previous = &span;
        // Passed over when no reading has come yet, or when the middle of an empty column lies
        // further behind the last reading than the gap limit. The shade thus stops soon after the
        // data do.
        if (!source ||
            (!span.hasData && (column + 1) * columnWidth > 0 &&
             _data.from + qint64((column + 0.5) / columns * double(_data.to - _data.from)) - source->last.time >
                 gapSeconds(Series::Bz)))
            continue;
        // A column with readings is shaded to the least of them, an empty one to the last reading
        // before it.
        const double low = span.hasData ? span.min : source->last.value;
        if (low < 0)
            shade.append(QRectF(QPointF(area.left() + column * columnWidth, y(0)),
                                QPointF(area.left() + (column + 1) * columnWidth, y(low))));
    }
    QColor fill = bz;
    fill.setAlpha(70);
    // With a pen, the narrow rectangles would be outlined one by one and the shade would show as
    // stripes.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRects(shade);
    // Cleared so that shapes drawn later are not filled with the shade's colour.
    painter.setBrush(Qt::NoBrush);
    drawSeries(painter, area, Series::Bt, bt, 1.2, y);
    drawSeries(painter, area, Series::Bz, bz, 1.5, y);
}

void ConditionsPlot::drawXRays(QPainter &painter, const QRectF &area)
{
    const auto y = [&area](double flux) { return logY(area, flux, kXrayLow, kXrayHigh); };
    const QColor text = palette().color(QPalette::Text);
    const QFontMetricsF metrics(painter.font());
    // The classes' bands, every other one lightly shaded, and their letters.
    static const char *const kLetters[] = {"A", "B", "C", "M", "X"};
    QColor band = text;
    band.setAlpha(isDark() ? 16 : 10);
    for (int decade = 0; decade < 5; ++decade) {
        // Class A covers 1e-8 to 1e-7, and the next letters start a decade higher in turn, up to X
        // at 1e-4. X has no upper limit of its own and runs to the top of the axis, 1e-2, so its
        // letter stands in the middle of two decades.
        const double low = std::pow(10.0, -8 + decade);
        const double high = decade == 4 ? 1e-2 : low * 10;
        if (decade % 2 == 1)
            painter.fillRect(QRectF(QPointF(area.left(), y(high)), QPointF(area.right(), y(low))), band);
        painter.setPen(text);
        painter.drawText(QPointF(area.right() + 8, (y(low) + y(high)) / 2 + metrics.ascent() / 2 - 1),
                         QLatin1String(kLetters[decade]));
    }
    for (int exponent = int(kXrayLow); exponent <= int(kXrayHigh); exponent += 1) {
        // Leaves out even exponents except the axis' top, which gives labels at -9, -7, -5, -3 and
        // -2.
        if (exponent % 2 == 0 && exponent != -2)
            continue;
        const QString label = QStringLiteral("1e%1").arg(exponent);
        painter.drawText(QPointF(area.left() - 6 - metrics.horizontalAdvance(label),
                                 y(std::pow(10.0, exponent)) + metrics.ascent() / 2 - 1),
                         label);
    }
    // The long band, which the flare classes and the readout go by, is drawn second and thicker.
    drawSeries(painter, area, Series::XrayShort, seriesColour(Plot::XRays, QColor(0x26, 0x8B, 0xD2)), 1.2, y);
    drawSeries(painter, area, Series::XrayLong, seriesColour(Plot::XRays, QColor(0xDC, 0x32, 0x2F)), 1.5, y);
    // Each flare at its peak, with its class.
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor mark = isDark() ? QColor(0xFF, 0xE0, 0x80) : QColor(0x80, 0x40, 0x00);
    double lastRight = -1e9;
    for (const FlareMark &flare : _data.flares) {
        // The height comes from the flare's class, not from a reading, so a flare can be marked
        // even where the curve has a gap.
        const QPointF peak(xOf(area, flare.peakTime), y(Feeds::fluxForFlareClass(flare.peakClass)));
        QPainterPath triangle;
        triangle.moveTo(peak);
        // Screen y grows downward, so the triangle stands above the peak with its tip on it.
        triangle.lineTo(peak + QPointF(-4, -7));
        triangle.lineTo(peak + QPointF(4, -7));
        triangle.closeSubpath();
        painter.fillPath(triangle, mark);
        const double width = metrics.horizontalAdvance(flare.peakClass);
        const double left = peak.x() - width / 2;
        // A class that would overlap the one before is not written, though its triangle is drawn
        // and recorded. The test looks at the last label alone, so it counts on flares in order of
        // time.
        if (left > lastRight + 2) {
            painter.setPen(mark);
            // Near the top of the plot the text is held down, so that it does not rise into the
            // header.
            painter.drawText(QPointF(left, std::max(area.top() + metrics.ascent(), peak.y() - 9)), flare.peakClass);
            lastRight = left + width;
        }
        _drawnFlares.append({flare, peak});
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void ConditionsPlot::drawProtons(QPainter &painter, const QRectF &area)
{
    const auto y = [&area](double flux) { return logY(area, flux, kProtonLow, kProtonHigh); };
    const QFontMetricsF metrics(painter.font());
    const QColor text = palette().color(QPalette::Text);
    for (int level = 1; level <= 5; ++level) {
        // S1 to S5 start at 10, 100, 1000, 10000 and 100000 pfu. On this axis of eight decades
        // from 1e-2, S1 lies 3/8 of the way up.
        const double flux = std::pow(10.0, level);
        const QColor colour = ConditionsStrip::levelColour(level);
        painter.setPen(QPen(colour, 1, Qt::DashLine));
        painter.drawLine(QLineF(area.left(), y(flux), area.right(), y(flux)));
        painter.setPen(text);
        painter.drawText(QPointF(area.right() + 8, y(flux) + metrics.ascent() / 2 - 1),
                         QStringLiteral("S%1").arg(level));
    }
    for (int exponent : {-2, 0, 2, 4, 6}) {
        const QString label = QStringLiteral("1e%1").arg(exponent);
        painter.drawText(QPointF(area.left() - 6 - metrics.horizontalAdvance(label),
                                 y(std::pow(10.0, exponent)) + metrics.ascent() / 2 - 1),
                         label);
    }
    drawSeries(painter, area, Series::Protons10MeV, seriesColour(Plot::Protons, QColor(0x85, 0x59, 0xD6)), 1.5, y);
}

QString ConditionsPlot::headerText(Plot plot) const
{
    // The newest reading names the source, so after a change of spacecraft the header shows the
    // current one.
    const auto sourceOf = [this](Series s) {
        const QList<Measurement> &rows = _data.of(s);
        return rows.isEmpty() ? QString() : rows.constLast().source;
    };
    QString title;
    // The starting value is replaced in the switch by the series whose coverage the header reports
    // on.
    Series first = Series::Kp;
    switch (plot) {
    case Plot::Kp:
        title = tr("Kp");
        first = Series::KpEstimate;
        break;
    case Plot::SolarWind:
        title = tr("Solar wind: speed (km/s), density (p/cm³)");
        first = Series::Speed;
        if (const QString source = sourceOf(Series::Speed); !source.isEmpty())
            title += QStringLiteral(" · ") + source;
        break;
    case Plot::MagneticField:
        title = tr("Magnetic field: Bt, Bz GSM (nT)");
        first = Series::Bz;
        break;
    case Plot::XRays:
        title = tr("X-rays (W/m²): 0.1–0.8 nm, 0.05–0.4 nm");
        first = Series::XrayLong;
        if (const QString source = sourceOf(Series::XrayLong); !source.isEmpty())
            title += QStringLiteral(" · ") + source;
        break;
    case Plot::Protons:
        title = tr("Protons ≥10 MeV (pfu)");
        first = Series::Protons10MeV;
        if (const QString source = sourceOf(Series::Protons10MeV); !source.isEmpty())
            title += QStringLiteral(" · ") + source;
        break;
    }
    // The record fills as the program runs: say from when it holds data.
    const std::optional<qint64> since = _data.firstTime[size_t(first)];
    // Kp is left out of this note. For the others there are three outcomes: no readings, a start
    // later than the range's, which is stated, or a record reaching back to the start, which needs
    // no words.
    if (plot != Plot::Kp) {
        if (!since || _data.of(first).isEmpty())
            title += QStringLiteral(" · ") + tr("no data recorded in this range yet");
        else if (*since > _data.from)
            title +=
                QStringLiteral(" · ") + tr("recorded since %1").arg(timeText(*since, QStringLiteral("d MMM HH:mm")));
    }
    if (_data.stale[size_t(plot)])
        title += QStringLiteral(" · ") + tr("stale: %1").arg(_data.staleReason[size_t(plot)]);
    return title;
}

QString ConditionsPlot::readout(Plot plot) const
{
    // With a crosshair the value is the one at its time, and without one the newest reading.
    // Either can be empty, and a dash is then written in its place.
    const auto at = [this](Series s) -> std::optional<Measurement> {
        if (_crosshair)
            return _data.valueAt(s, *_crosshair);
        const QList<Measurement> &rows = _data.of(s);
        return rows.isEmpty() ? std::nullopt : std::optional<Measurement>(rows.constLast());
    };
    const QString none = QStringLiteral("–");
    QStringList parts;
    switch (plot) {
    case Plot::Kp: {
        // Without a crosshair the bar covering now is preferred, since the last in the list may be
        // a prediction for days ahead; it is used just when no bar covers now.
        const std::optional<KpBar> bar =
            _crosshair ? _data.kpBarAt(*_crosshair)
                       : (_data.kpBarAt(_data.now)
                              ? _data.kpBarAt(_data.now)
                              : (_data.kpBars.isEmpty() ? std::nullopt : std::optional<KpBar>(_data.kpBars.last())));
        if (bar) {
            // Indexed by the bar's kind, so the order must follow that of KpBar::Kind. QT_TR_NOOP
            // marks the words for translation, and tr() below looks them up when they are shown.
            static const char *const kKinds[] = {QT_TR_NOOP("observed"), QT_TR_NOOP("estimated"),
                                                 QT_TR_NOOP("predicted")};
            QString text = tr("Kp %1 (%2)").arg(windowNumber(bar->kp, 2), tr(kKinds[int(bar->kind)]));
            if (const QString scale = Feeds::geomagneticLevel(bar->kp) > 0
                                          ? QStringLiteral("G%1").arg(Feeds::geomagneticLevel(bar->kp))
                                          : QString();
                !scale.isEmpty())
                text += QLatin1Char(' ') + scale;
            parts.append(text);
        } else {
            parts.append(tr("Kp %1").arg(none));
        }
        const std::optional<Measurement> estimate = at(Series::KpEstimate);
        parts.append(tr("1-minute estimate %1").arg(estimate ? windowNumber(estimate->value, 2) : none));
        break;
    }
    case Plot::SolarWind: {
        const std::optional<Measurement> speed = at(Series::Speed);
        const std::optional<Measurement> density = at(Series::Density);
        parts.append(tr("%1 km/s").arg(speed ? windowNumber(speed->value, 0) : none));
        parts.append(tr("%1 p/cm³").arg(density ? windowNumber(density->value, 1) : none));
        break;
    }
    case Plot::MagneticField: {
        const std::optional<Measurement> bt = at(Series::Bt);
        const std::optional<Measurement> bz = at(Series::Bz);
        parts.append(tr("Bt %1 nT").arg(bt ? windowNumber(bt->value, 1) : none));
        parts.append(tr("Bz %1 nT").arg(bz ? windowNumber(bz->value, 1) : none));
        break;
    }
    case Plot::XRays: {
        const std::optional<Measurement> flux = at(Series::XrayLong);
        const std::optional<Measurement> shortBand = at(Series::XrayShort);
        parts.append(flux
                         ? QStringLiteral("%1 (%2)").arg(Feeds::flareClassForFlux(flux->value), scientific(flux->value))
                         : none);
        parts.append(tr("short %1").arg(shortBand ? scientific(shortBand->value) : none));
        break;
    }
    case Plot::Protons: {
        const std::optional<Measurement> flux = at(Series::Protons10MeV);
        // Two decimals below 10 pfu, where quiet values would otherwise round to the same few
        // numbers; none from 10 up.
        QString text = tr("%1 pfu").arg(flux ? windowNumber(flux->value, flux->value < 10 ? 2 : 0) : none);
        if (flux && Feeds::radiationStormLevel(flux->value) > 0)
            text += QStringLiteral(" S%1").arg(Feeds::radiationStormLevel(flux->value));
        parts.append(text);
        break;
    }
    }
    return parts.join(QStringLiteral(" · "));
}

void ConditionsPlot::drawOverlay(QPainter &painter, const Layout &layout) const
{
    const QColor text = palette().color(QPalette::Text);
    const QColor highlight = palette().color(QPalette::Highlight);
    const QFontMetricsF metrics(painter.font());
    QFont bold = painter.font();
    bold.setBold(true);
    // The value is written in bold and must be measured in bold, or it would run over the header's
    // right edge.
    const QFontMetricsF boldMetrics(bold);
    for (int plot = 0; plot < kPlotCount; ++plot) {
        // The kept picture leaves the header lines empty: they are written here.
        const QRectF &header = layout.headers[plot];
        const QString value = readout(Plot(plot));
        const double valueWidth = boldMetrics.horizontalAdvance(value);
        const double baseline = header.top() + metrics.ascent() + 2;
        painter.setFont(bold);
        painter.setPen(_data.stale[size_t(plot)] ? palette().color(QPalette::Disabled, QPalette::Text) : text);
        painter.drawText(QPointF(header.right() - valueWidth, baseline), value);
        // Back to the plain font, which `metrics` measures and the title is shortened by.
        painter.setFont(font());
        painter.setPen(text);
        // The title gets what the value leaves, less 12 pixels: with a header of 776 and a value
        // of 200 that is 564. The lower limit of 0 covers a value wider than the header.
        const QString title =
            metrics.elidedText(headerText(Plot(plot)), Qt::ElideRight, std::max(0.0, header.width() - valueWidth - 12));
        painter.drawText(QPointF(header.left(), baseline), title);
        // An empty _highlighted equals no plot, so no separate test is needed.
        if (_highlighted == Plot(plot)) {
            painter.setPen(QPen(highlight, 2));
            painter.setBrush(Qt::NoBrush);
            // One pixel outside the area, so the frame does not cover the curve at the edge.
            painter.drawRect(layout.areas[plot].adjusted(-1, -1, 1, 1));
        }
    }
    if (!_crosshair)
        return;
    // The time axis has the same left edge and width as the plots, so one x serves for them and
    // for the box below.
    const double x = xOf(layout.timeAxis, *_crosshair);
    painter.setPen(QPen(highlight, 1));
    for (const QRectF &area : layout.areas)
        painter.drawLine(QLineF(x, area.top(), x, area.bottom()));
    // The moment, on the time axis.
    const QString moment = timeText(*_crosshair, QStringLiteral("ddd d MMM HH:mm"));
    const double width = metrics.horizontalAdvance(moment) + 8;
    // The box is centred on the crosshair but held inside the picture, so the time stays readable
    // at both ends of the range.
    const QRectF box(std::clamp(x - width / 2, 0.0, layout.size.width() - width), layout.timeAxis.top() + 1, width,
                     metrics.height() + 4);
    painter.fillRect(box, highlight);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(box, Qt::AlignCenter, moment);
}

void ConditionsPlot::mouseMoveEvent(QMouseEvent *event)
{
    const Layout layout = layoutFor(size());
    const QPointF at = event->position();
    // Just the horizontal position matters, so the crosshair also follows over headers and gaps.
    // In the margins it stays where it was.
    if (at.x() >= layout.timeAxis.left() && at.x() <= layout.timeAxis.right())
        setCrosshairTime(timeAtX(at.x()));
    QWidget::mouseMoveEvent(event);
}

void ConditionsPlot::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void ConditionsPlot::keyPressEvent(QKeyEvent *event)
{
    // One pixel column a press, ten with Shift; from now when there is no crosshair yet.
    const double columnSeconds = double(_data.to - _data.from) / std::max(1.0, plotArea(Plot::Kp).width());
    // Whole minutes, at least one. A day across 776 pixels is 111 seconds a column and steps by
    // 60; seven days are 779 seconds and step by 720, or 7200 with Shift.
    const qint64 step = std::max<qint64>(60, qint64(std::llround(columnSeconds)) / 60 * 60) *
                        ((event->modifiers() & Qt::ShiftModifier) ? 10 : 1);
    const qint64 from = _crosshair.value_or(_data.now);
    switch (event->key()) {
    // No limits are needed here, since setCrosshairTime holds the time inside the range. Returning
    // without the base class keeps the key from being passed on to the parent.
    case Qt::Key_Left: setCrosshairTime(from - step); return;
    case Qt::Key_Right: setCrosshairTime(from + step); return;
    case Qt::Key_Home: setCrosshairTime(_data.from); return;
    case Qt::Key_End: setCrosshairTime(_data.to); return;
    case Qt::Key_Escape: setCrosshairTime(std::nullopt); return;
    // The base class ignores keys it has no use for, which lets the parent widget handle them.
    default: QWidget::keyPressEvent(event);
    }
}
