// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "moon/mooncalendar.h"
#include "platform/resources.h"

#include <QDate>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;
class QToolButton;
class MonthGrid;

// A month of the Moon: one cell per day with the day's phase picture at local
// noon, the principal phases marked on their days with their local times, the
// Blue Moon and the full Moons near perigee marked, the perigees and apogees
// flagged on their days, with a place each day's moonrise and moonset where
// the cell has room, buttons to step by a month, and a click on a day to show
// it. Pictures are turned by 180 degrees for the southern hemisphere.
class MoonCalendarView : public QWidget
{
    Q_OBJECT

public:
    // The phase pictures come from `resources`.
    explicit MoonCalendarView(const ResourceFolder &resources, QWidget *parent = nullptr);
    ~MoonCalendarView() override;

    // Shows the month holding `day`; recomputes only when the month changes.
    void showMonthOf(const QDate &day);
    void showPreviousMonth();
    void showNextMonth();
    // The day the Moon view shows, and the present day, both outlined.
    void setShownDay(const QDate &day);
    void setToday(const QDate &day);
    void setTurned(bool turned);
    // The place whose moonrise and moonset the cells show; none shows none.
    void setPlace(const std::optional<Sky::GeoPoint> &place);

    const MoonMonth &month() const { return _month; }
    QDate shownDay() const { return _shownDay; }
    QDate today() const { return _today; }
    bool isTurned() const { return _turned; }
    const ResourceFolder &resources() const { return _resources; }
    // The title ("August 2023") and the Blue Moon line under the grid.
    QString title() const;
    QString caption() const;
    // The line of perigees and apogees (and full Moons near perigee) under
    // the Blue Moon line.
    QString apsidesCaption() const;
    // Where a day's cell lies, in this widget's coordinates; empty for a day
    // outside the month.
    QRect cellRect(const QDate &day) const;
    // Where the day's phase picture is drawn, likewise.
    QRect pictureRect(const QDate &day) const;
    // The phase mark drawn under a day's picture (none on most days), and the
    // font it is drawn in, which shrinks to keep the mark whole in a narrow cell.
    QStringList markLines(const QDate &day) const;
    QFont markFont(const QDate &day) const;
    // The moonrise and moonset lines of a day's cell, when there is a place
    // and the cell has room for them; otherwise none.
    QStringList skyLines(const QDate &day) const;
    // "P" on a perigee's day, "A" on an apogee's, else empty.
    QString apsisBadge(const QDate &day) const;
    // The eclipse mark drawn on a day: "sun", "moon", both, or none.
    QStringList eclipseMarks(const QDate &day) const;
    // Where the marks are drawn, left of the apsis badge; empty without one.
    QRect eclipseMarkRect(const QDate &day) const;
    // The text of the day's tooltip.
    QString toolTipText(const QDate &day) const;

Q_SIGNALS:
    // The user clicked a day of the month.
    void daySelected(const QDate &day);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void recompute();
    // The apsides' line, cut short with an ellipsis where it is wider than
    // the calendar (centred, a clipped line would lose both of its ends).
    void showApsidesLine();

    ResourceFolder _resources;
    MoonMonth _month;
    std::optional<Sky::GeoPoint> _place;
    QDate _shownDay;
    QDate _today;
    bool _turned = false;
    QLabel *_titleLabel = nullptr;
    QLabel *_captionLabel = nullptr;
    QLabel *_apsidesLabel = nullptr;
    QString _apsidesText;
    QToolButton *_previousButton = nullptr;
    QToolButton *_nextButton = nullptr;
    MonthGrid *_grid = nullptr;
};
