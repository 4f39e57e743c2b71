// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/recenteventswindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Notifications;

namespace {

// Shows the engine's events as a table, newest first, or a short text while there are none. Each
// call of showEvents() replaces the whole content from the list it is given; the window keeps no
// events of its own. The static helpers turn one event into the texts of its cells, with times in
// the user's zone and locale. These values are page indexes, so they must match the order in which
// the constructor adds the pages.
enum Page { EmptyPage, ListPage };

// The locale's short format to the minute: the seconds of a feed's time say nothing.
QString toTheMinute(QString format)
{
    // Cuts the separator along with the seconds: "HH:mm:ss" becomes "HH:mm", and "h:mm:ss AP"
    // keeps its AP. A format without seconds comes back unchanged.
    static const QRegularExpression seconds(QStringLiteral("[:.]ss?"));
    return format.remove(seconds);
}

} // namespace

RecentEventsWindow::RecentEventsWindow(QWidget *parent)
    : QDialog(parent), _pages(new QStackedWidget(this)), _emptyText(new QLabel(this)), _list(new QTreeWidget(this))
{
    setWindowTitle(tr("Recent Events"));
    setObjectName(QStringLiteral("recentEventsWindow"));

    _emptyText->setObjectName(QStringLiteral("noEventsText"));
    _emptyText->setAlignment(Qt::AlignCenter);
    _emptyText->setWordWrap(true);
    _emptyText->setText(tr("<p><b>No events yet</b></p><p>A storm, flare or other event that reaches your "
                           "notification levels is listed here.</p>"));

    _list->setObjectName(QStringLiteral("recentEventsList"));
    _list->setColumnCount(ColumnCount);
    // The labels have to stand in the order of the column constants that showEvents() fills by.
    _list->setHeaderLabels({tr("Event"), tr("Level"), tr("Began"), tr("Peak"), tr("Ended")});
    _list->setRootIsDecorated(false);
    _list->setUniformRowHeights(true);
    _list->setAlternatingRowColors(true);
    _list->setSelectionMode(QAbstractItemView::SingleSelection);
    _list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    _list->header()->setStretchLastSection(true);

    _pages->addWidget(_emptyText);
    _pages->addWidget(_list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it arrives as `rejected`.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_pages);
    layout->addWidget(buttons);
    resize(720, 360);
    // Puts the window in its empty state, so that it has a defined page before the first real list
    // comes.
    showEvents({});
}

void RecentEventsWindow::showEvents(const QList<Event> &events)
{
    QList<Event> newestFirst = events;
    // Sorts a copy, as the caller's list is const. Being stable, it leaves events that began at
    // the same moment in the order they were given.
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const Event &a, const Event &b) { return a.began > b.began; });
    // Deletes the old rows, and the selection goes with them.
    _list->clear();
    for (const Event &event : std::as_const(newestFirst)) {
        // Giving the list as parent appends the row and hands over its ownership.
        auto *item = new QTreeWidgetItem(_list);
        item->setText(KindColumn, kindName(event.kind));
        item->setText(LevelColumn, levelText(event));
        item->setText(BeganColumn, timeText(event.began));
        item->setText(PeakColumn, peakText(event));
        item->setText(EndedColumn, event.isOngoing() ? tr("ongoing") : timeText(event.ended));
        item->setToolTip(KindColumn, eventTitle(event));
    }
    _pages->setCurrentIndex(newestFirst.isEmpty() ? EmptyPage : ListPage);
}

bool RecentEventsWindow::isEmptyShown() const
{
    return _pages->currentIndex() == EmptyPage;
}

// The switch has no default, so a compiler can warn when a new kind is left out; the empty string
// after it covers a value outside the enum.
QString RecentEventsWindow::kindName(EventKind kind)
{
    switch (kind) {
    case EventKind::Geomagnetic: return tr("Geomagnetic storm");
    case EventKind::Forecast: return tr("Storm forecast");
    case EventKind::Flare: return tr("Solar flare");
    case EventKind::Radiation: return tr("Radiation storm");
    case EventKind::BzSouth: return tr("Bz south");
    case EventKind::FastWind: return tr("Fast solar wind");
    case EventKind::NoaaMessage: return tr("NOAA message");
    case EventKind::Aurora: return tr("Aurora at your place");
    case EventKind::Radio: return tr("Radio blackout at your place");
    }
    return QString();
}

// The letter names the NOAA scale of the kind: a flare of level 2 reads "R2", a radiation storm of
// level 2 "S2". The other kinds get a dash whatever their level, as does any event with a level of
// 0 or less.
QString RecentEventsWindow::levelText(const Event &event)
{
    if (event.level <= 0)
        return QStringLiteral("\u2013");
    switch (event.kind) {
    case EventKind::Geomagnetic:
    case EventKind::Forecast: return QStringLiteral("G%1").arg(event.level);
    case EventKind::Flare: return QStringLiteral("R%1").arg(event.level);
    case EventKind::Radiation: return QStringLiteral("S%1").arg(event.level);
    default: return QStringLiteral("\u2013");
    }
}

QString RecentEventsWindow::peakText(const Event &event)
{
    // A flare known so far by its R level alone has no peak to name.
    if (event.peakText.isEmpty())
        return QStringLiteral("\u2013");
    if (!event.peakTime.isValid())
        return event.peakText;
    // The day only when it is not the day the event began.
    const QDateTime peak = event.peakTime.toLocalTime();
    // Both dates are compared in local time. An event that began at 23:50 and peaked at 00:10 gets
    // the full date and time; a peak at 23:55 gets the time only.
    const QString when = peak.date() == event.began.toLocalTime().date()
                             ? QLocale().toString(peak.time(), toTheMinute(QLocale().timeFormat(QLocale::ShortFormat)))
                             : timeText(peak);
    // Both texts go in with one call, so a "%" sequence within the peak's text is not taken for a
    // placeholder.
    return tr("%1 at %2").arg(event.peakText, when);
}

QString RecentEventsWindow::timeText(const QDateTime &time)
{
    // A time that is not set leaves its cell blank.
    if (!time.isValid())
        return QString();
    const QLocale locale;
    return locale.toString(time.toLocalTime(), toTheMinute(locale.dateTimeFormat(QLocale::ShortFormat)));
}
