// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/eventengine.h"

#include "notifications/measures.h"

#include <algorithm>

namespace Notifications {

namespace {

constexpr qint64 kEndAfterSeconds = 3 * 3600;
constexpr qint64 kMessageWindowSeconds = 6 * 3600;

// `body` in place of the event's own, for a measure that says more.
Notice noticeOf(const Event &event, bool isUpdate, const QString &body)
{
    const KindInfo &info = kindInfo(event.kind);
    Notice notice;
    notice.kind = event.kind;
    notice.key = event.noticeKey();
    notice.title = eventTitle(event);
    notice.body = body.isEmpty() ? eventBody(event) : body;
    notice.urgency = urgencyOf(info.scale, event.level);
    notice.category = QLatin1String(info.category);
    notice.view = info.view;
    notice.isUpdate = isUpdate;
    return notice;
}

// Whether the measure's text may name an event begun by a reading of
// `namedAfter`: an older reading does not know what began it.
bool names(const Measure &measure, const QDateTime &namedAfter)
{
    // An equal time is enough, so that the very reading that began an event can name it.
    return !measure.text.isEmpty() && measure.textTimeOrTime() >= namedAfter;
}

// The last reading at the threshold; a forecast's is its time to come, so
// that one as far ahead as the forecast reaches is as of now.
QDateTime lastReachedOf(const Measure &measure, const QDateTime &now)
{
    // A forecast for 21:00 read at 12:00 counts as reached at 12:00. With 21:00 kept, an event
    // whose forecast is withdrawn would stay ongoing until midnight.
    return std::min(measure.time, now);
}

void takePeak(Event &event, const Measure &measure)
{
    event.peak = measure.value;
    event.peakTime = measure.peakTimeOrTime();
    event.peakText = measure.text;
    event.estimated = measure.estimated;
}

} // namespace

EventEngine::EventEngine(const Thresholds &thresholds) : _thresholds(thresholds)
{
}

// Points into _state.events, so it must not be used after the list has grown.
Event *EventEngine::ongoingEvent(EventKind kind)
{
    for (Event &event : _state.events) {
        if (event.kind == kind && event.isOngoing())
            return &event;
    }
    return nullptr;
}

void EventEngine::beginEvent(EventKind kind, const Measure &measure, const QDateTime &now, QList<Notice> &notices)
{
    Event begun;
    begun.kind = kind;
    begun.began = measure.beganOrTime();
    begun.lastReached = lastReachedOf(measure, now);
    begun.level = measure.level;
    begun.place = measure.place;
    begun.namedAfter = measure.reachedAtOrTime();
    begun.peakTime = measure.time;
    // If the reading may not name the event, the peak stays 0 and its text empty. That empty text
    // is what lets followEvent() fill in the peak later and tell of it.
    if (names(measure, begun.namedAfter))
        takePeak(begun, measure);
    _state.events.prepend(begun);
    _changed = true;
    notices.append(noticeOf(_state.events.first(), false, measure.body));
}

void EventEngine::followEvent(EventKind kind, const std::optional<Measure> &measure, const QDateTime &now,
                              QList<Notice> &notices)
{
    Event *event = ongoingEvent(kind);
    // A missing measure counts like one below the threshold, so a silent feed ends an event too.
    // Last reached at 12:00, the event is still ongoing at 14:59; at 15:00 it is over, with 12:00
    // as its end. No notice is given for an end.
    if (!measure || !measure->reached) {
        // Over once it has stayed below for three hours; it ended with its
        // last row at the threshold.
        if (event && event->lastReached.secsTo(now) >= kEndAfterSeconds) {
            event->ended = event->lastReached;
            _changed = true;
        }
        return;
    }
    if (!event) {
        beginEvent(kind, *measure, now, notices);
        return;
    }
    bool tell = false;
    // Moves forward only: an older copy of a feed cannot bring the end nearer.
    if (const QDateTime reached = lastReachedOf(*measure, now); reached > event->lastReached) {
        event->lastReached = reached;
        _changed = true;
    }
    // A higher peak within the same level is recorded without a notice; it is told only if the
    // event had no peak text until now.
    if (names(*measure, event->namedAfter) && (event->peakText.isEmpty() || measure->value > event->peak)) {
        // A flare known so far by its R level alone gets its class in place.
        tell = event->peakText.isEmpty();
        takePeak(*event, *measure);
        _changed = true;
    }
    // The level never falls while the event lasts, so going from 3 to 2 and back to 3 tells
    // nothing new.
    if (measure->level > event->level) {
        event->level = measure->level;
        tell = true;
        _changed = true;
    }
    // A new level and a first peak text in the same update make one notice.
    if (tell)
        notices.append(noticeOf(*event, true, measure->body));
}

void EventEngine::readMessages(const Feeds::Conditions &conditions, const QDateTime &now, QList<Notice> &notices)
{
    if (!conditions.alerts)
        return;
    for (const Feeds::NoaaMessage &message : *conditions.alerts) {
        const QString key = messageKey(message);
        // Messages past the window are not noted as seen, since their age alone keeps them out.
        // The keys that are noted outlast the window (48 hours against six), so a message cannot
        // count as new twice.
        if (!message.issued.isValid() || message.issued.secsTo(now) > kMessageWindowSeconds ||
            _state.seenMessages.contains(key))
            continue;
        // Noted before the settings are asked: a message they turn away now does not come up later
        // when the user lowers a threshold.
        _state.seenMessages.insert(key, message.issued);
        _changed = true;
        const MessageScale scale = messageScale(message);
        int needed = 0;
        if (scale.scale == 'G')
            needed = _thresholds.geomagneticLevel();
        else if (scale.scale == 'R')
            needed = _thresholds.radioBlackoutLevel();
        else if (scale.scale == 'S')
            needed = _thresholds.radiationLevel;
        // With a threshold of 3, a G2 message does not reach and passes only if all messages are
        // wanted. One without a scale never reaches, though `needed` is 0 for it.
        const bool reaches = scale.scale != 0 && scale.level >= needed;
        if (!_thresholds.noaaAll && !(_thresholds.noaaScaled && reaches))
            continue;
        Notice notice;
        notice.kind = EventKind::NoaaMessage;
        notice.key = key;
        notice.title = message.headline.isEmpty() ? message.code : message.headline;
        notice.body = messageBody(message);
        notice.urgency = urgencyOf(scale.scale, scale.level);
        notice.category = QLatin1String(kindInfo(EventKind::NoaaMessage).category);
        notice.view = kindInfo(EventKind::NoaaMessage).view;
        notices.append(notice);
    }
}

QList<Notice> EventEngine::deliverOrHold(QList<Notice> notices, const QDateTime &now)
{
    if (_thresholds.isQuiet(now)) {
        for (Notice &notice : notices) {
            // An event that rises during the quiet hours keeps its one place with its newest text,
            // and so counts once in the summary.
            const auto same = std::find_if(_state.held.begin(), _state.held.end(),
                                           [&](const Notice &held) { return held.key == notice.key; });
            if (same != _state.held.end())
                *same = notice;
            else
                _state.held.append(notice);
            _changed = true;
        }
        return {};
    }
    if (_state.held.isEmpty())
        return notices;
    // The most urgent held notice leads the summary and gives it its kind.
    const auto lead = std::max_element(_state.held.cbegin(), _state.held.cend(),
                                       [](const Notice &a, const Notice &b) { return a.urgency < b.urgency; });
    // A copy, because `lead` points into the list that is cleared below. Among equally urgent
    // notices the one held first leads.
    Notice summary = *lead;
    // A key of its own, so that the summary does not take the place of the notice it was copied
    // from.
    summary.key = QStringLiteral("summary:%1").arg(isoText(now));
    summary.isUpdate = false;
    summary.title = _state.held.size() == 1 ? lead->title : quietSummaryTitle(int(_state.held.size()));
    QStringList lines;
    for (const Notice &held : std::as_const(_state.held))
        lines.append(held.title);
    summary.body = lines.join(QLatin1Char('\n'));
    _state.held.clear();
    _changed = true;
    // What was held comes before what this update found.
    notices.prepend(summary);
    return notices;
}

// The events and the seen messages are brought up to date first, and only then is it decided what
// goes out.
QList<Notice> EventEngine::update(const Feeds::Conditions &conditions, const QDateTime &now,
                                  const std::optional<Place> &place)
{
    QList<Notice> notices;
    const MeasureInput input{conditions, now, place, _thresholds};
    for (EventKind kind : measuredKinds())
        followEvent(kind, measure(kind, input), now, notices);
    readMessages(conditions, now, notices);
    if (_state.bound(now))
        _changed = true;
    // Events are followed even while the notifications are off, so that turning them on does not
    // announce what had already begun. Notices held earlier stay held meanwhile.
    if (!_thresholds.enabled)
        return {};
    return deliverOrHold(notices, now);
}

void EventEngine::noteShown(const QString &noticeKey, uint notificationId)
{
    if (_state.shownIds.value(noticeKey) == notificationId)
        return;
    // Ids of anything but an ongoing event last only until the next update, where bound() drops
    // them.
    _state.shownIds.insert(noticeKey, notificationId);
    _changed = true;
}

QString EventEngine::stateFilePath(const Settings &settings)
{
    return StateFile::filePath(settings);
}

StateFile::Status EventEngine::load(const QString &path, const QDateTime &now)
{
    StateFile::Loaded loaded = StateFile::load(path, now);
    // With any other status the present state and its unsaved changes stay untouched.
    if (loaded.status == StateFile::Status::Loaded)
        restore(std::move(loaded.state));
    return loaded.status;
}

bool EventEngine::save(const QString &path)
{
    // After a failure the changes still count as unsaved, so a later save can be tried.
    if (!StateFile::save(path, _state))
        return false;
    _changed = false;
    return true;
}

} // namespace Notifications
