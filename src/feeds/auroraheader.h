// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/conditions.h"
#include "feeds/conditionsummary.h"
#include "sky/skyposition.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class Clock;
class QLabel;
class QPushButton;

// The line over the Aurora view: the chance of an aurora at the user's place,
// when it is dark there, and whether the chance is only an estimate; without
// a place, a note with a button that asks for one. Worked out again every
// half minute, as darkness comes and goes between downloads.
class AuroraHeader : public QWidget
{
    Q_OBJECT

public:
    // `clock` must outlive the header.
    explicit AuroraHeader(const Clock &clock, QWidget *parent = nullptr);

    void showConditions(const Feeds::Conditions &conditions);
    void setPlace(const std::optional<Sky::GeoPoint> &place);
    const Feeds::ConditionItem &item() const { return _item; }

Q_SIGNALS:
    void placeRequested();

private:
    void refresh();

    const Clock &_clock;
    Feeds::Conditions _conditions;
    std::optional<Sky::GeoPoint> _place;
    Feeds::ConditionItem _item;
    QLabel *_label = nullptr;
    QLabel *_detail = nullptr;
    QPushButton *_placeButton = nullptr;
    QTimer _refreshTimer;
};
