// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/statefile.h"

#include "platform/atomicfile.h"
#include "platform/filecontents.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace Notifications::StateFile {

namespace {

// Far above what the bounds let the state grow to.
constexpr qint64 kMaximumBytes = 64 * 1024 * 1024;

// A missing key or a value that is not text gives a null time, and text that is no ISO date gives
// an invalid one. Neither is an error here, so a caller that needs the time must check isValid().
QDateTime fromIso(const QJsonValue &value)
{
    const QString text = value.toString();
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODate);
}

// The id comes in from outside because the state keeps it in a map of its own, not in the event.
// Stored in the event's object it needs no second list in the file, and 0 stands for none.
QJsonObject eventJson(const Event &event, uint shownId)
{
    // The kind goes in as its key text, not as its number, so the order of the enum can change
    // without old files being misread.
    return {{QStringLiteral("kind"), QLatin1String(kindInfo(event.kind).key)},
            {QStringLiteral("began"), isoText(event.began)},
            {QStringLiteral("lastReached"), isoText(event.lastReached)},
            {QStringLiteral("ended"), isoText(event.ended)},
            {QStringLiteral("level"), event.level},
            {QStringLiteral("peak"), event.peak},
            {QStringLiteral("peakTime"), isoText(event.peakTime)},
            {QStringLiteral("peakText"), event.peakText},
            {QStringLiteral("place"), event.place},
            {QStringLiteral("estimated"), event.estimated},
            {QStringLiteral("namedAfter"), isoText(event.namedAfter)},
            {QStringLiteral("shownId"), qint64(shownId)}};
}

// Only the kind and the beginning are required. Any other field that is missing or of the wrong
// type becomes zero, false, empty or a null time, and the event is still kept.
std::optional<Event> eventFromJson(const QJsonObject &object)
{
    const std::optional<EventKind> kind = kindForKey(object.value(QStringLiteral("kind")).toString());
    Event event;
    event.began = fromIso(object.value(QStringLiteral("began")));
    // The test for a kind must come before the one that dereferences it. NoaaMessage is a known
    // key but is refused as an event, while noticeFromJson() accepts it.
    if (!kind || *kind == EventKind::NoaaMessage || !event.began.isValid())
        return std::nullopt;
    event.kind = *kind;
    event.lastReached = fromIso(object.value(QStringLiteral("lastReached")));
    event.ended = fromIso(object.value(QStringLiteral("ended")));
    event.level = object.value(QStringLiteral("level")).toInt();
    event.peak = object.value(QStringLiteral("peak")).toDouble();
    event.peakTime = fromIso(object.value(QStringLiteral("peakTime")));
    event.peakText = object.value(QStringLiteral("peakText")).toString();
    event.place = object.value(QStringLiteral("place")).toString();
    event.estimated = object.value(QStringLiteral("estimated")).toBool();
    event.namedAfter = fromIso(object.value(QStringLiteral("namedAfter")));
    return event;
}

QJsonObject noticeJson(const Notice &notice)
{
    // Category and view are left out, since noticeFromJson() takes them from the kind again.
    return {{QStringLiteral("kind"), QLatin1String(kindInfo(notice.kind).key)},
            {QStringLiteral("key"), notice.key},
            {QStringLiteral("title"), notice.title},
            {QStringLiteral("body"), notice.body},
            {QStringLiteral("urgency"), notice.urgency},
            {QStringLiteral("update"), notice.isUpdate}};
}

std::optional<Notice> noticeFromJson(const QJsonObject &object)
{
    const std::optional<EventKind> kind = kindForKey(object.value(QStringLiteral("kind")).toString());
    if (!kind)
        return std::nullopt;
    Notice notice;
    notice.kind = *kind;
    notice.key = object.value(QStringLiteral("key")).toString();
    notice.title = object.value(QStringLiteral("title")).toString();
    notice.body = object.value(QStringLiteral("body")).toString();
    // Without a stored number the urgency is 1, not the 0 that toInt() would give by itself.
    notice.urgency = object.value(QStringLiteral("urgency")).toInt(1);
    notice.isUpdate = object.value(QStringLiteral("update")).toBool();
    notice.category = QLatin1String(kindInfo(*kind).category);
    notice.view = kindInfo(*kind).view;
    return notice;
}

// The messages as pairs [key, issued]: an array grows in linear time where
// an object, kept sorted by key, grows in quadratic time.
QJsonArray messagesJson(const QHash<QString, QDateTime> &messages)
{
    QJsonArray pairs;
    // A QHash has no fixed order, so the same state can be written with its pairs in another
    // order. Two files must not be compared byte by byte to see whether the state changed.
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        pairs.append(QJsonArray{it.key(), isoText(it.value())});
    return pairs;
}

// Both forms: the pairs, and the object of earlier versions.
void readMessages(const QJsonValue &value, QHash<QString, QDateTime> &messages)
{
    if (value.isArray()) {
        const QJsonArray pairs = value.toArray();
        messages.reserve(pairs.size());
        for (const QJsonValue &pair : pairs) {
            const QJsonArray both = pair.toArray();
            // An entry that is no array reads as an empty one and is skipped here, as is a pair of
            // the wrong size. A time that does not parse still keeps its key, with an invalid
            // time.
            if (both.size() == 2 && both.at(0).isString())
                messages.insert(both.at(0).toString(), fromIso(both.at(1)));
        }
        return;
    }
    // A value that is neither array nor object, or is missing, becomes an empty object, so no
    // messages are added.
    const QJsonObject object = value.toObject();
    messages.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        messages.insert(it.key(), fromIso(it.value()));
}

} // namespace

QString filePath(const Settings &settings)
{
    return QFileInfo(settings.filePath()).dir().filePath(QStringLiteral("notifications.json"));
}

QByteArray toBytes(const EngineState &state)
{
    // An event without a shown id gets 0 from value(), which fromBytes() ignores. Ids are written
    // only along with their events: one whose key belongs to no event in the list is not stored.
    QJsonArray events;
    for (const Event &event : state.events)
        events.append(eventJson(event, state.shownIds.value(event.noticeKey())));
    QJsonArray held;
    for (const Notice &notice : state.held)
        held.append(noticeJson(notice));
    const QJsonObject root{{QStringLiteral("events"), events},
                           {QStringLiteral("messages"), messagesJson(state.seenMessages)},
                           {QStringLiteral("held"), held}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<EngineState> fromBytes(const QByteArray &bytes, const QDateTime &now)
{
    // Bytes that do not parse give a null document, which is no object either, so one test covers
    // both. An object without the expected keys is accepted: "{}" gives an empty state, not a
    // failure.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    EngineState state;
    // One flag for each kind, indexed by the enum's value, all false at first. Of two ongoing
    // events of one kind, the first finds false and stays as it is; the second finds true and is
    // ended at its last reached time, or at its beginning when that is not valid. Events that have
    // ended do not touch the flag.
    std::array<bool, kKindCount> ongoing{};
    for (const QJsonValue &value : root.value(QStringLiteral("events")).toArray()) {
        const QJsonObject object = value.toObject();
        std::optional<Event> event = eventFromJson(object);
        if (!event)
            continue;
        // Only one event of a kind goes on at a time: the newest (first).
        if (event->isOngoing() && std::exchange(ongoing[size_t(event->kind)], true))
            event->ended = event->lastReached.isValid() ? event->lastReached : event->began;
        // The id is filed under the key of the event as read, so it is found again only if
        // noticeKey() gives the same text as when the state was saved.
        if (const qint64 id = object.value(QStringLiteral("shownId")).toInteger(); id > 0)
            state.shownIds.insert(event->noticeKey(), uint(id));
        state.events.append(*event);
    }
    readMessages(root.value(QStringLiteral("messages")), state.seenMessages);
    for (const QJsonValue &value : root.value(QStringLiteral("held")).toArray()) {
        if (const std::optional<Notice> notice = noticeFromJson(value.toObject()))
            state.held.append(*notice);
    }
    // Bounded last, when events, messages and held notices are all in, so that the limits see the
    // whole state.
    state.bound(now);
    return state;
}

Loaded load(const QString &path, const QDateTime &now)
{
    // Tested apart from reading, so that a first run is told as Missing, the default status, and
    // not as Damaged. A file that exists but cannot be read does count as damaged.
    if (!QFileInfo::exists(path))
        return {};
    const std::optional<QByteArray> bytes = readFileContents(path, kMaximumBytes);
    if (!bytes)
        return {Status::Damaged, {}};
    std::optional<EngineState> state = fromBytes(*bytes, now);
    if (!state)
        return {Status::Damaged, {}};
    return {Status::Loaded, std::move(*state)};
}

bool save(const QString &path, const EngineState &state)
{
    // The result is not needed: without the folder the temporary file cannot be created, and the
    // write below answers false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFileAtomically(path, toBytes(state));
}

QString setAside(const QString &path)
{
    const QString aside = path + QStringLiteral(".damaged");
    // QFile::rename() does not replace an existing file, so the earlier one has to go first. If it
    // cannot be removed, the rename fails and the answer is empty.
    QFile::remove(aside);
    return QFile::rename(path, aside) ? aside : QString();
}

} // namespace Notifications::StateFile
