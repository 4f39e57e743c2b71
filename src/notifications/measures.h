// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/conditions.h"
#include "notifications/eventkinds.h"
#include "notifications/thresholds.h"
#include "sky/place.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// How far each kind of event has got: one small measure per kind, from the
// feeds' values at a moment, under the user's thresholds.
namespace Notifications {

struct MeasureInput
{
    const Feeds::Conditions &conditions;
    const QDateTime &now;
    const std::optional<Place> &place;
    const Thresholds &thresholds;
};

struct Measure
{
    // How far: the larger is the peak (Kp, flux, nT south, km/s, percent).
    double value = 0;
    int level = 0;
    // The newest reading's time.
    QDateTime time;
    // What the value reads as; empty for a flare whose class is not known.
    QString text;
    bool reached = false;
    // The first row of the run at the threshold that ends in the newest, and
    // the run's highest row (invalid: `time`).
    QDateTime began = {};
    QDateTime peakTime = {};
    // The reading that reached the threshold (invalid: `time`); the text is
    // from a reading of `textTime` (invalid: `time`).
    QDateTime reachedAt = {};
    QDateTime textTime = {};
    bool estimated = false;
    // The notice's text, where the event alone does not say enough.
    QString body = {};
    // The place the value is for.
    QString place = {};

    QDateTime beganOrTime() const { return began.isValid() ? began : time; }
    QDateTime peakTimeOrTime() const { return peakTime.isValid() ? peakTime : time; }
    QDateTime reachedAtOrTime() const { return reachedAt.isValid() ? reachedAt : time; }
    QDateTime textTimeOrTime() const { return textTime.isValid() ? textTime : time; }
};

// The kinds that are measured, in the order their notices come.
const QList<EventKind> &measuredKinds();
std::optional<Measure> measure(EventKind kind, const MeasureInput &input);

// The run of rows at or above `threshold` (at or below, for `below`) that
// ends in the newest row with a value: its first row, its extreme and when.
// Rows without a value are passed over unless they leave a gap longer than
// `maximumGapSeconds` (negative: any gap).
struct Run
{
    QDateTime began;
    QDateTime newest;
    double extreme = 0;
    QDateTime extremeTime;
};
std::optional<Run> newestRun(const QList<Feeds::TimedValue> &rows, double threshold, bool below,
                             qint64 maximumGapSeconds = -1);

} // namespace Notifications
