// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/conditions.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The feeds' values as people and status bars see them: the items of the
// conditions strip, the plain lines, the JSON and waybar objects of
// `corvalet now`. All of it is worked out from Conditions and a moment.
namespace Feeds {

// One value at a glance.
struct ConditionItem
{
    enum class Target { KpGraph, GraphsOverview, AuroraView, PlaceSettings };

    // "kp", "scales", "wind", "bz", "xray", "flare", "aurora".
    QString key;
    // "Kp 6.33 G2 · 3 min", "Kp 6.67 est. · 1 min".
    QString text;
    // The same for a line of plain text where it differs ("Kp 6.67 (estimate) · 1 min").
    QString plainText = {};
    // The source, the exact UTC time, and more where there is more.
    QString tooltip;
    // The scale the colour follows ('G', 'S', 'R'; 0: none) and its level 0-5.
    char scale = 0;
    int level = 0;
    // The value is older than twice its feed's cadence, its feed failed, or
    // there is none; the reason is in staleReason.
    bool stale = false;
    QString staleReason;
    bool hasValue = false;
    Target target = Target::GraphsOverview;
};

// The current Kp: the 1-minute estimate when it is newer than the last
// 3-hour value, else that value.
struct KpNow
{
    double value = 0;
    QDateTime time;
    Feed feed = Feed::PlanetaryK;
};
std::optional<KpNow> kpNow(const Conditions &conditions);

// "45 s", "3 min", "5 h", "2 d".
QString ageText(qint64 seconds);
// "2026-11-03 12:34 UTC".
QString utcText(const QDateTime &time);
// An instant as the JSON forms write it, "2026-11-03T12:34:00Z"; null when
// unknown.
QJsonValue isoTime(const QDateTime &time);
// "G2", or an empty text below G1.
QString geomagneticScale(double kp);

QList<ConditionItem> conditionItems(const Conditions &conditions, const QDateTime &now);
// One line per item, with its age and, when stale, why.
QStringList plainLines(const Conditions &conditions, const QDateTime &now);
QJsonObject conditionsJson(const Conditions &conditions, const QDateTime &now);
// {"text", "tooltip", "class", "percentage"} as waybar's custom modules read it.
QJsonObject waybarJson(const Conditions &conditions, const QDateTime &now);
// "quiet" below Kp 4, "active" below 5, then "g1" ... "g5".
QString waybarClass(double kp);

} // namespace Feeds
