// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notifications/eventengine.h"

#include <QDialog>
#include <QList>

class QLabel;
class QStackedWidget;
class QTreeWidget;

// The notifications' recent events in a window of their own: kind, level,
// when each began, its peak, and when it ended or that it goes on, newest
// first, in local time. Until there is one, it says so.
class RecentEventsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit RecentEventsWindow(QWidget *parent = nullptr);

    void showEvents(const QList<Notifications::Event> &events);
    QTreeWidget *list() const { return _list; }
    bool isEmptyShown() const;

    enum Column { KindColumn, LevelColumn, BeganColumn, PeakColumn, EndedColumn, ColumnCount };

    // What the columns say of an event.
    static QString kindName(Notifications::EventKind kind);
    static QString levelText(const Notifications::Event &event);
    static QString peakText(const Notifications::Event &event);
    static QString timeText(const QDateTime &time);

private:
    QStackedWidget *_pages;
    QLabel *_emptyText;
    QTreeWidget *_list;
};
