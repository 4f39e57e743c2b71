// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/conditions.h"
#include "sky/place.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTime>

#include <array>
#include <optional>
#include <utility>

class Settings;

// What the space weather does, as events worth a notification: one event per
// kind at a time, whichever feeds show it. An event begins when its value
// reaches the user's threshold, may rise to higher levels, and ends when it
// has stayed below for three hours. NOAA's own messages are notices of their
// own, one per message. All of it is worked out from the feeds' values and a
// moment handed in, so that it runs the same under a test's clock.
namespace Notifications {

enum class EventKind { Geomagnetic, Forecast, Flare, Radiation, BzSouth, FastWind, NoaaMessage, Aurora };

// Where the window opens when a notification is clicked.
enum class View { KpGraph, GraphsOverview, Bulletins, AuroraGroup };

// One kind of event: its stored name, the notification's category and the
// view that shows it. A kind the engine measures has a measure of its own in
// eventengine.cpp; a new kind is a new row here and a new measure there.
struct KindInfo
{
    EventKind kind;
    const char *key;
    const char *category;
    View view;
};
inline constexpr int kKindCount = 8;
const std::array<KindInfo, kKindCount> &allKinds();
const KindInfo &kindInfo(EventKind kind);
std::optional<EventKind> kindForKey(const QString &key);

// The ranges the thresholds are offered in.
inline constexpr double kMaximumBzThreshold = 100;
inline constexpr int kMaximumBzMinutes = 240;
inline constexpr std::pair<double, double> kWindSpeedRange{300, 2500};

// The stored number of `key` when it reads as one within [low, high];
// otherwise none (nothing stored, no number, out of range).
std::optional<double> storedNumberWithin(const Settings &settings, const QString &key, double low, double high);

// The user's thresholds, as the settings hold them.
struct Thresholds
{
    bool enabled = true;
    double kp = 5;
    bool kpForecast = false;
    // W/m2 (M5: 5e-5).
    double flareFlux = 5e-5;
    int radiationLevel = 1;
    // nT south, for minutes.
    double bzSouth = 10;
    int bzMinutes = 15;
    double windSpeed = 600;
    bool noaaScaled = true;
    bool noaaAll = false;
    bool quietHours = false;
    QTime quietStart{22, 0};
    QTime quietEnd{7, 0};
    // Percent, at the user's place, while it is dark there.
    int auroraChance = 30;

    static Thresholds read(const Settings &settings);
    // Whether `moment` (in local time) falls in the quiet hours, when they are on.
    bool isQuiet(const QDateTime &moment) const;
};

// An event, ongoing (ended invalid) or over.
struct Event
{
    EventKind kind = EventKind::Geomagnetic;
    QDateTime began;
    // The last moment its value was at the threshold.
    QDateTime lastReached;
    QDateTime ended;
    int level = 0;
    double peak = 0;
    QDateTime peakTime;
    // What the peak reads as ("Kp 6.33", "X1.2", "S2", "45%").
    QString peakText;
    // The place an aurora was likely at, as its title names it.
    QString place;

    bool isOngoing() const { return !ended.isValid(); }
    // The key its notification goes by, so that a rise replaces it.
    QString noticeKey() const;
};

// What is to be shown.
struct Notice
{
    EventKind kind = EventKind::Geomagnetic;
    // The event's or message's key; a notice with the key of one already
    // shown replaces it.
    QString key;
    QString title;
    QString body;
    // 1 (normal) or 2 (critical).
    int urgency = 1;
    QString category;
    View view = View::GraphsOverview;
    // A higher level of an event already shown.
    bool isUpdate = false;
};

class EventEngine
{
public:
    explicit EventEngine(const Thresholds &thresholds = {});

    void setThresholds(const Thresholds &thresholds) { _thresholds = thresholds; }
    const Thresholds &thresholds() const { return _thresholds; }

    // The notices that the feeds' values at `now` give, once each; the
    // chance of an aurora is worked out for `place` (none: no aurora
    // events). During the quiet hours they are held; the first update after
    // them answers one summary of what was held.
    QList<Notice> update(const Feeds::Conditions &conditions, const QDateTime &now,
                         const std::optional<Place> &place = std::nullopt);

    // Ongoing and ended events, newest first.
    const QList<Event> &recentEvents() const { return _events; }
    // The notices held during the quiet hours.
    const QList<Notice> &heldNotices() const { return _held; }

    // The notification server's id a notice was shown under, for replacing it.
    void noteShown(const QString &noticeKey, uint notificationId);
    uint shownId(const QString &noticeKey) const { return _shownIds.value(noticeKey); }

    QJsonObject toJson() const;
    void restore(const QJsonObject &state);
    // "notifications.json" beside the settings file.
    static QString stateFilePath(const Settings &settings);
    bool load(const QString &path);
    bool save(const QString &path) const;
    // What save() writes.
    QByteArray stateBytes() const;

private:
    struct Measure;
    std::optional<Measure> measure(EventKind kind, const Feeds::Conditions &conditions, const QDateTime &now,
                                   const std::optional<Place> &place);
    void followEvent(EventKind kind, const std::optional<Measure> &measure, const QDateTime &now,
                     QList<Notice> &notices);
    void readMessages(const Feeds::Conditions &conditions, const QDateTime &now, QList<Notice> &notices);
    Event *ongoingEvent(EventKind kind);
    void forgetOldEntries(const QDateTime &now);
    QList<Notice> deliverOrHold(QList<Notice> notices, const QDateTime &now);

    Thresholds _thresholds;
    QList<Event> _events;
    // Keys of the NOAA messages already handled, with their issue times.
    QHash<QString, QDateTime> _seenMessages;
    QHash<QString, uint> _shownIds;
    QList<Notice> _held;
    // Since when Bz has been south of the threshold without a break.
    QDateTime _bzSouthSince;
};

// The event's title: "Geomagnetic storm G2 (Kp 6.33)", "Aurora likely at Tromsø: 45%".
QString eventTitle(const Event &event);
// The level of NOAA's scale a message speaks of ('G', 'R', 'S'; 0 for none).
struct MessageScale
{
    char scale = 0;
    int level = 0;
};
MessageScale messageScale(const Feeds::NoaaMessage &alert);
// How far from the pole an aurora may be seen at a G level, in degrees of
// geomagnetic latitude.
int auroraLatitude(int geomagneticLevel);

} // namespace Notifications
