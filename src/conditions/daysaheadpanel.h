// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/bulletincopies.h"
#include "feeds/bulletinreaders.h"

#include <QDate>
#include <QGroupBox>
#include <QList>
#include <QRectF>
#include <QWidget>

#include <optional>

class QLabel;

// The 27-day outlook's days as a row of cells coloured by the day's largest
// Kp, its 10.7 cm radio flux as a line over them, today framed; beside them
// the 3-day forecast's Kp bins. What lies under the pointer is told by
// hoveredChanged() and the tooltip.
class DaysAheadChart : public QWidget
{
    Q_OBJECT

public:
    explicit DaysAheadChart(QWidget *parent = nullptr);

    // The outlook's rows (none: no row is drawn) and the UTC day that is today.
    void setDays(const QList<Feeds::OutlookDay> &days, const QDate &today);
    // The forecast's 3-hour bins (none: the part is left out) and now, UTC seconds.
    void setForecastBins(const QList<Feeds::ForecastKp> &bins, qint64 now);
    void setUtc(bool utc);
    // Said where the days would be while there are none.
    void setDaysMessage(const QString &message);
    QString daysMessage() const { return _daysMessage; }

    const QList<Feeds::OutlookDay> &days() const { return _days; }
    const QList<Feeds::ForecastKp> &bins() const { return _bins; }
    // The row that is today; none when the outlook does not hold today.
    std::optional<int> todayIndex() const { return _today; }
    QRectF dayRect(int index) const;
    QRectF binRect(int index) const;
    int dayAt(const QPointF &point) const;
    int binAt(const QPointF &point) const;

    // What the readout says of a day or a bin, in the window's locale.
    QString dayText(int index) const;
    QString binText(int index) const;
    // The same with the UTC times or day: the tooltip.
    QString dayToolTip(int index) const;
    QString binToolTip(int index) const;
    // The readout of what is under the pointer, else of today.
    QString readout() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void hoveredChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Layout
    {
        QRectF flux;  // the flux line's area above the cells
        QRectF cells; // the row of days
        QRectF bins;  // the forecast's bars; empty without them
    };
    Layout layout() const;
    void setHovered(int day, int bin);
    void drawDays(QPainter &painter, const Layout &layout) const;
    void drawFlux(QPainter &painter, const Layout &layout) const;
    void drawBins(QPainter &painter, const Layout &layout) const;
    QString binSpan(const Feeds::ForecastKp &bin, bool utc) const;

    QList<Feeds::OutlookDay> _days;
    QList<Feeds::ForecastKp> _bins;
    QString _daysMessage;
    std::optional<int> _today;
    qint64 _now = 0;
    bool _utc = false;
    int _hoveredDay = -1;
    int _hoveredBin = -1;
};

// The panel "The days ahead" under the Conditions view's plots: the chart,
// a readout of the day under the pointer, and, when the outlook is missing,
// damaged or past, a line that says so in place of the days.
class DaysAheadPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit DaysAheadPanel(QWidget *parent = nullptr);

    // The bulletins' copies as read, at `now` (UTC seconds).
    void showBulletins(const Feeds::BulletinCopies &copies, qint64 now);
    void setUtc(bool utc);

    DaysAheadChart *chart() const { return _chart; }
    // Why the outlook or the forecast is not drawn, a line each; empty when
    // both are. Said in the chart's room for the days, else under it.
    QString problems() const { return _problems; }
    QLabel *messageField() const { return _message; }
    QLabel *readoutField() const { return _readout; }

private:
    void showReadout();

    DaysAheadChart *_chart;
    QLabel *_caption;
    QLabel *_message;
    QLabel *_readout;
    QString _problems;
};
