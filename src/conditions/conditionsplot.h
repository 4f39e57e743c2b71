// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conditions/plotdata.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <array>
#include <optional>

class QPainter;

// The colour of a Kp bar's level (KpBar::colourLevel): green, yellow-green,
// then NOAA's G scale colours.
QColor kpColour(int colourLevel);

// The Conditions view's stacked plots on one time axis, drawn with QPainter:
// Kp bars (observed, estimated, predicted) with the 1-minute estimate; the
// solar wind's speed and density; Bt and Bz; the X-rays on a log scale with
// their classes and the range's flares; the >=10 MeV protons with the S
// levels. Long series are reduced to the least and greatest value of each
// pixel column. The plots are drawn once into a picture kept until the data,
// the size or the look change; the crosshair and the readouts are drawn over
// it, so that following the pointer costs a copy of that picture.
class ConditionsPlot : public QWidget
{
    Q_OBJECT

public:
    explicit ConditionsPlot(QWidget *parent = nullptr);

    void setData(Measurements::PlotData data);
    const Measurements::PlotData &data() const { return _data; }
    // Times on the axis and in the readouts in UTC, else in local time.
    void setUtc(bool utc);
    bool isUtc() const { return _utc; }

    // The moment under the crosshair; none: the readouts give the newest values.
    void setCrosshairTime(std::optional<qint64> time);
    std::optional<qint64> crosshairTime() const { return _crosshair; }
    // What the readout of a plot says (at the crosshair, or the newest values).
    QString readout(Measurements::Plot plot) const;
    // The plot drawn with its frame marked (the one a click on the strip asked for).
    void setHighlightedPlot(std::optional<Measurements::Plot> plot);
    std::optional<Measurements::Plot> highlightedPlot() const { return _highlighted; }

    // Where each plot's data is drawn, in the widget's coordinates.
    QRectF plotArea(Measurements::Plot plot) const;
    double xOfTime(qint64 time) const;
    qint64 timeAtX(double x) const;

    // What the last drawing drew, for the tests: each Kp bar, each flare
    // mark with its label, and the number of separate lines of each series.
    struct DrawnBar
    {
        Measurements::KpBar bar;
        QRectF rect;
    };
    struct DrawnFlare
    {
        Measurements::FlareMark flare;
        QPointF peak;
    };
    const QList<DrawnBar> &drawnKpBars() const { return _drawnBars; }
    const QList<DrawnFlare> &drawnFlares() const { return _drawnFlares; }
    int drawnLineCount(Measurements::Series series) const { return _drawnLines[size_t(series)]; }

    // Draws everything, crosshair and readouts included, at `size`, for
    // Save Image (a PNG at the screen's pixel ratio, or an SVG).
    void render(QPainter &painter, const QSize &size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void crosshairMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Layout
    {
        QSizeF size;
        QRectF timeAxis;
        std::array<QRectF, Measurements::kPlotCount> areas;
        std::array<QRectF, Measurements::kPlotCount> headers;
    };
    Layout layoutFor(const QSizeF &size) const;
    void invalidate();
    void describeForScreenReaders();
    void drawPlots(QPainter &painter, const Layout &layout);
    void drawOverlay(QPainter &painter, const Layout &layout) const;
    void drawTimeAxis(QPainter &painter, const Layout &layout) const;
    void drawKp(QPainter &painter, const QRectF &area);
    void drawSolarWind(QPainter &painter, const QRectF &area);
    void drawField(QPainter &painter, const QRectF &area);
    void drawXRays(QPainter &painter, const QRectF &area);
    void drawProtons(QPainter &painter, const QRectF &area);
    // One series as lines through the columns' spans, broken at gaps.
    template <typename YOf>
    void drawSeries(QPainter &painter, const QRectF &area, Measurements::Series series, const QColor &colour,
                    double width, YOf yOf);
    QColor seriesColour(Measurements::Plot plot, const QColor &colour) const;
    QString headerText(Measurements::Plot plot) const;
    QString timeText(qint64 time, const QString &format) const;
    bool isDark() const;
    double xOf(const QRectF &area, qint64 time) const;

    Measurements::PlotData _data;
    bool _utc = false;
    std::optional<qint64> _crosshair;
    std::optional<Measurements::Plot> _highlighted;
    QPixmap _cache;
    bool _cacheValid = false;
    QList<DrawnBar> _drawnBars;
    QList<DrawnFlare> _drawnFlares;
    std::array<int, Measurements::kSeriesCount> _drawnLines{};
};
