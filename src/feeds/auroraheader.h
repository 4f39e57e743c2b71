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

// The lines over the Aurora view: the chance of an aurora at the user's place,
// when it is dark there, and whether the chance is only an estimate; under it
// tonight's verdict with its hours as a small table. Without a place, a note
// with a button that asks for one. Worked out again every
// half minute, as darkness comes and goes between downloads.
class AuroraHeader : public QWidget
{
    Q_OBJECT

public:
    // `clock` must outlive the header.
    explicit AuroraHeader(const Clock &clock, QWidget *parent = nullptr);

    void showConditions(const Feeds::Conditions &conditions);
    void setPlace(const std::optional<Sky::GeoPoint> &place);
    // The user has asked for the cloud forecast.
    void setCloudsAsked(bool asked);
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
    // Tonight at the place: the verdict, the hours, the clouds' credit.
    QLabel *_tonightLabel = nullptr;
    QLabel *_hoursTable = nullptr;
    QLabel *_cloudCredit = nullptr;
    bool _cloudsAsked = false;
    QTimer _refreshTimer;
};
