// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/eventengine.h"

#include "feeds/aurorahere.h"
#include "feeds/conditionsummary.h"
#include "feeds/feedreaders.h"
#include "notifications/notificationkeys.h"
#include "platform/atomicfile.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Notifications {

namespace {

constexpr qint64 kEndAfterSeconds = 3 * 3600;
constexpr qint64 kMessageWindowSeconds = 6 * 3600;
// Seen messages are kept well past the window they can be shown in.
constexpr qint64 kKeepMessagesSeconds = 48 * 3600;
constexpr int kKeepEvents = 50;

const std::array<KindInfo, kKindCount> kKinds = {{
    {EventKind::Geomagnetic, "geomagnetic", "x-corvalet.geomagnetic", View::KpGraph},
    {EventKind::Forecast, "forecast", "x-corvalet.forecast", View::KpGraph},
    {EventKind::Flare, "flare", "x-corvalet.flare", View::GraphsOverview},
    {EventKind::Radiation, "radiation", "x-corvalet.radiation", View::GraphsOverview},
    {EventKind::BzSouth, "bz", "x-corvalet.solarwind", View::GraphsOverview},
    {EventKind::FastWind, "wind", "x-corvalet.solarwind", View::GraphsOverview},
    {EventKind::NoaaMessage, "noaa", "x-corvalet.noaa", View::Bulletins},
    {EventKind::Aurora, "aurora", "x-corvalet.aurora", View::AuroraGroup},
}};

// The measured kinds, in the order their notices come.
constexpr std::array<EventKind, 7> kMeasuredKinds = {EventKind::Geomagnetic, EventKind::Forecast, EventKind::Flare,
                                                     EventKind::Radiation,   EventKind::BzSouth,  EventKind::FastWind,
                                                     EventKind::Aurora};

// An aurora event rises a level with every ten percent of chance.
constexpr int kAuroraPercentPerLevel = 10;

bool isFresh(const QDateTime &time, Feeds::Feed feed, const QDateTime &now)
{
    return time.isValid() && time.secsTo(now) <= 2 * 60 * qint64(Feeds::feedInfo(feed).cadenceMinutes);
}

// A grid is worth its chance for as long as the chance is read from it; an
// estimate for as long as the Kp it comes from is fresh.
bool isFresh(const Feeds::AuroraHere &here, const Feeds::Conditions &conditions, const QDateTime &now)
{
    if (!here.estimated)
        return here.gridObservationTime.isValid() &&
               here.gridObservationTime.secsTo(now) <= Feeds::kAuroraGridFreshSeconds;
    const std::optional<Feeds::KpNow> kp = Feeds::kpNow(conditions);
    return kp && isFresh(kp->time, kp->feed, now);
}

QString hourText(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("HH:mm")) + QStringLiteral(" UTC");
}

QString auroraBody(const Feeds::AuroraHere &here)
{
    const QString source =
        here.estimated
            ? QCoreApplication::translate("Notifications", "estimated from Kp %1 at %2, no fresh aurora grid")
                  .arg(here.kp, 0, 'f', 2)
                  .arg(hourText(here.time))
            : QCoreApplication::translate("Notifications", "OVATION forecast for %1").arg(hourText(here.time));
    return QCoreApplication::translate("Notifications", "%1% chance of seeing an aurora (%2); %3")
        .arg(here.chance)
        .arg(source, Feeds::darknessText(here));
}

QString isoText(const QDateTime &time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

QDateTime fromIso(const QJsonValue &value)
{
    const QString text = value.toString();
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODate);
}

bool isUrgent(EventKind kind, int level, double value)
{
    switch (kind) {
    case EventKind::Geomagnetic: return level >= 4;
    case EventKind::Flare: return level >= 4 || value >= 1e-3;
    case EventKind::Radiation: return level >= 3;
    default: return false;
    }
}

QString kpText(double kp)
{
    return QStringLiteral("Kp %1").arg(kp, 0, 'f', 2);
}

QString eventBody(const Event &event)
{
    switch (event.kind) {
    case EventKind::Geomagnetic: {
        const QString kp = QString::number(event.peak, 'f', 2);
        if (event.level > 0)
            return QCoreApplication::translate("Notifications",
                                               "Kp reached %1 at %2; aurora may be seen down to about %3 degrees "
                                               "geomagnetic latitude")
                .arg(kp, hourText(event.peakTime))
                .arg(auroraLatitude(event.level));
        return QCoreApplication::translate("Notifications", "Kp reached %1 at %2").arg(kp, hourText(event.peakTime));
    }
    case EventKind::Forecast:
        return QCoreApplication::translate("Notifications", "%1 is forecast").arg(kpText(event.peak));
    case EventKind::Flare:
        // Known from NOAA's scales alone, before any X-ray reading.
        if (event.peak <= 0)
            return QCoreApplication::translate("Notifications", "NOAA's scales show a radio blackout R%1 since %2")
                .arg(event.level)
                .arg(hourText(event.began));
        return QCoreApplication::translate("Notifications", "X-ray flux reached %1 at %2")
            .arg(event.peakText, hourText(event.peakTime));
    case EventKind::Radiation:
        return QCoreApplication::translate("Notifications", "Solar radiation storm level S%1 since %2")
            .arg(event.level)
            .arg(hourText(event.began));
    case EventKind::BzSouth:
        return QCoreApplication::translate("Notifications", "Bz reached %1 nT at %2")
            .arg(event.peak, 0, 'f', 1)
            .arg(hourText(event.peakTime));
    case EventKind::FastWind:
        return QCoreApplication::translate("Notifications", "Solar wind speed reached %1 km/s at %2")
            .arg(qRound(event.peak))
            .arg(hourText(event.peakTime));
    case EventKind::Aurora:
        return QCoreApplication::translate("Notifications", "%1 chance of seeing an aurora at %2")
            .arg(event.peakText, hourText(event.peakTime));
    case EventKind::NoaaMessage: break;
    }
    return QString();
}

// `body` in place of the event's own, for a measure that says more.
Notice noticeOf(const Event &event, bool isUpdate, const QString &body)
{
    const KindInfo &info = kindInfo(event.kind);
    Notice notice;
    notice.kind = event.kind;
    notice.key = event.noticeKey();
    notice.title = eventTitle(event);
    notice.body = body.isEmpty() ? eventBody(event) : body;
    notice.urgency = isUrgent(event.kind, event.level, event.peak) ? 2 : 1;
    notice.category = QLatin1String(info.category);
    notice.view = info.view;
    notice.isUpdate = isUpdate;
    return notice;
}

QJsonObject noticeJson(const Notice &notice)
{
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
    notice.urgency = object.value(QStringLiteral("urgency")).toInt(1);
    notice.isUpdate = object.value(QStringLiteral("update")).toBool();
    notice.category = QLatin1String(kindInfo(*kind).category);
    notice.view = kindInfo(*kind).view;
    return notice;
}

QString messageKey(const Feeds::NoaaMessage &alert)
{
    return QStringLiteral("noaa:%1/%2/%3").arg(alert.code, alert.serial, isoText(alert.issued));
}

} // namespace

const std::array<KindInfo, kKindCount> &allKinds()
{
    return kKinds;
}

const KindInfo &kindInfo(EventKind kind)
{
    return kKinds[size_t(kind)];
}

std::optional<EventKind> kindForKey(const QString &key)
{
    for (const KindInfo &info : kKinds) {
        if (key == QLatin1String(info.key))
            return info.kind;
    }
    return std::nullopt;
}

std::optional<double> storedNumberWithin(const Settings &settings, const QString &key, double low, double high)
{
    if (!settings.hasStoredValue(key))
        return std::nullopt;
    const std::optional<double> stored = SettingsConversion::toDouble(settings.stringForKey(key));
    if (!stored || !std::isfinite(*stored) || *stored < low || *stored > high)
        return std::nullopt;
    return stored;
}

Thresholds Thresholds::read(const Settings &settings)
{
    using namespace NotificationKeys;
    // A stored value that is no number, or one beyond what the preferences
    // offer, counts as not set: "strong" for Kp must not mean Kp 0.
    const auto number = [&settings](const auto &key, double low, double high) {
        return storedNumberWithin(settings, key.key(), low, high).value_or(double(key.defaultValue()));
    };
    Thresholds thresholds;
    thresholds.enabled = Enabled.read(settings);
    thresholds.kp = number(Kp, 0, 9);
    thresholds.kpForecast = KpForecast.read(settings);
    const double flux = Feeds::fluxForFlareClass(FlareClass.read(settings).trimmed().toUpper());
    thresholds.flareFlux = flux > 0 ? flux : Feeds::fluxForFlareClass(FlareClass.defaultValue());
    thresholds.radiationLevel = int(number(RadiationLevel, 1, 5));
    thresholds.bzSouth = std::abs(number(BzSouth, -kMaximumBzThreshold, kMaximumBzThreshold));
    thresholds.bzMinutes = int(number(BzMinutes, 0, kMaximumBzMinutes));
    thresholds.windSpeed = number(WindSpeed, kWindSpeedRange.first, kWindSpeedRange.second);
    thresholds.noaaScaled = NoaaScaled.read(settings);
    thresholds.noaaAll = NoaaAll.read(settings);
    thresholds.quietHours = QuietHours.read(settings);
    const auto time = [](const StringSetting &key, const Settings &from) {
        const QTime read = QTime::fromString(key.read(from).trimmed(), QStringLiteral("HH:mm"));
        return read.isValid() ? read : QTime::fromString(key.defaultValue(), QStringLiteral("HH:mm"));
    };
    thresholds.quietStart = time(QuietStart, settings);
    thresholds.quietEnd = time(QuietEnd, settings);
    thresholds.auroraChance = int(number(Aurora, 1, 100));
    return thresholds;
}

bool Thresholds::isQuiet(const QDateTime &moment) const
{
    if (!quietHours || quietStart == quietEnd)
        return false;
    const QTime time = moment.toLocalTime().time();
    if (quietStart < quietEnd)
        return time >= quietStart && time < quietEnd;
    return time >= quietStart || time < quietEnd;
}

QString Event::noticeKey() const
{
    return QStringLiteral("%1:%2").arg(QLatin1String(kindInfo(kind).key), isoText(began));
}

int auroraLatitude(int geomagneticLevel)
{
    return 65 - 5 * std::clamp(geomagneticLevel, 1, 5);
}

QString eventTitle(const Event &event)
{
    switch (event.kind) {
    case EventKind::Geomagnetic:
        if (event.level <= 0)
            return QCoreApplication::translate("Notifications", "Geomagnetic activity (%1)").arg(event.peakText);
        return QCoreApplication::translate("Notifications", "Geomagnetic storm G%1 (%2)")
            .arg(event.level)
            .arg(event.peakText);
    case EventKind::Forecast:
        if (event.level <= 0)
            return QCoreApplication::translate("Notifications", "Geomagnetic activity forecast (%1)")
                .arg(event.peakText);
        return QCoreApplication::translate("Notifications", "Geomagnetic storm G%1 forecast (%2)")
            .arg(event.level)
            .arg(event.peakText);
    case EventKind::Flare:
        if (event.peak <= 0)
            return QCoreApplication::translate("Notifications", "Solar flare: radio blackout R%1").arg(event.level);
        return QCoreApplication::translate("Notifications", "Solar flare %1 (R%2)")
            .arg(event.peakText)
            .arg(event.level);
    case EventKind::Radiation:
        return QCoreApplication::translate("Notifications", "Solar radiation storm S%1").arg(event.level);
    case EventKind::BzSouth:
        return QCoreApplication::translate("Notifications", "Bz south (%1 nT)").arg(event.peak, 0, 'f', 1);
    case EventKind::FastWind:
        return QCoreApplication::translate("Notifications", "Fast solar wind (%1 km/s)").arg(qRound(event.peak));
    case EventKind::Aurora:
        return QCoreApplication::translate("Notifications", "Aurora likely at %1: %2").arg(event.place, event.peakText);
    case EventKind::NoaaMessage: break;
    }
    return QString();
}

MessageScale messageScale(const Feeds::NoaaMessage &alert)
{
    static const QRegularExpression stormLevel(QStringLiteral("\\bG([1-5])\\b"));
    static const QRegularExpression kIndex(QStringLiteral("K-index of ([0-9])"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression xrayClass(QStringLiteral("X-ray Flux exceeded ([MX][0-9.]*)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression protons(QStringLiteral("10MeV Integral Flux exceeded ([0-9,]+) ?pfu"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString &text = alert.headline;
    if (const QRegularExpressionMatch match = stormLevel.match(text); match.hasMatch())
        return {'G', match.captured(1).toInt()};
    if (const QRegularExpressionMatch match = kIndex.match(text); match.hasMatch())
        return {'G', std::max(0, match.captured(1).toInt() - 4)};
    if (const QRegularExpressionMatch match = xrayClass.match(text); match.hasMatch())
        return {'R', Feeds::radioBlackoutLevel(Feeds::fluxForFlareClass(match.captured(1).toUpper()))};
    if (const QRegularExpressionMatch match = protons.match(text); match.hasMatch()) {
        const double pfu = match.captured(1).remove(QLatin1Char(',')).toDouble();
        return {'S', pfu >= 10 ? std::min(5, int(std::floor(std::log10(pfu) + 1e-9))) : 0};
    }
    return {};
}

struct EventEngine::Measure
{
    double value = 0;
    int level = 0;
    QDateTime time;
    QString text;
    bool reached = false;
    // The notice's text, where the event alone does not say enough.
    QString body = {};
    // The place the value is for.
    QString place = {};
};

EventEngine::EventEngine(const Thresholds &thresholds) : _thresholds(thresholds)
{
}

std::optional<EventEngine::Measure> EventEngine::measure(EventKind kind, const Feeds::Conditions &conditions,
                                                         const QDateTime &now, const std::optional<Place> &place)
{
    using Feeds::Feed;
    const Thresholds &limits = _thresholds;
    const bool freshScales = conditions.scales && isFresh(conditions.scales->time, Feed::Scales, now);
    switch (kind) {
    case EventKind::Geomagnetic: {
        std::optional<Measure> found;
        const auto consider = [&](double kp, const QDateTime &time, Feed feed) {
            if (!isFresh(time, feed, now) || (found && found->value >= kp))
                return;
            found = Measure{kp, Feeds::geomagneticLevel(kp), time, kpText(kp), kp >= limits.kp};
        };
        if (conditions.planetaryK && !conditions.planetaryK->isEmpty())
            consider(conditions.planetaryK->constLast().kp, conditions.planetaryK->constLast().time, Feed::PlanetaryK);
        if (conditions.kpEstimate)
            consider(conditions.kpEstimate->estimatedKp, conditions.kpEstimate->time, Feed::KpEstimate);
        if (freshScales && conditions.scales->g > 0) {
            if (!found)
                found = Measure{0, 0, conditions.scales->time, QStringLiteral("G%1").arg(conditions.scales->g), false};
            found->level = std::max(found->level, conditions.scales->g);
            found->reached = found->reached || conditions.scales->g >= std::max(1, Feeds::geomagneticLevel(limits.kp));
        }
        return found;
    }
    case EventKind::Forecast: {
        if (!limits.kpForecast || !conditions.kpForecast)
            return std::nullopt;
        std::optional<Measure> found;
        for (const Feeds::KpForecastEntry &entry : *conditions.kpForecast) {
            if (entry.observed != QLatin1String("predicted") || entry.time < now)
                continue;
            if (!found || entry.kp > found->value)
                found = Measure{entry.kp, Feeds::geomagneticLevel(entry.kp), entry.time, kpText(entry.kp),
                                entry.kp >= limits.kp};
        }
        if (freshScales) {
            for (const Feeds::ScaleDay &day : conditions.scales->forecast) {
                if (day.g < std::max(1, Feeds::geomagneticLevel(limits.kp)))
                    continue;
                if (!found)
                    found = Measure{0, 0, QDateTime(day.date, QTime(0, 0), Qt::UTC),
                                    QCoreApplication::translate("Notifications", "G%1 on %2")
                                        .arg(day.g)
                                        .arg(day.date.toString(Qt::ISODate)),
                                    true};
                found->level = std::max(found->level, day.g);
                found->reached = true;
            }
        }
        return found;
    }
    case EventKind::Flare: {
        std::optional<Measure> found;
        if (conditions.xray && isFresh(conditions.xray->time, Feed::XRays, now)) {
            const double flux = conditions.xray->flux;
            found = Measure{flux, Feeds::radioBlackoutLevel(flux), conditions.xray->time,
                            Feeds::flareClassForFlux(flux), flux >= limits.flareFlux};
        }
        if (freshScales && conditions.scales->r > 0) {
            if (!found)
                found = Measure{0, 0, conditions.scales->time, QStringLiteral("R%1").arg(conditions.scales->r), false};
            found->level = std::max(found->level, conditions.scales->r);
            found->reached =
                found->reached || conditions.scales->r >= std::max(1, Feeds::radioBlackoutLevel(limits.flareFlux));
        }
        return found;
    }
    case EventKind::Radiation:
        if (!freshScales)
            return std::nullopt;
        return Measure{double(conditions.scales->s), conditions.scales->s, conditions.scales->time,
                       QStringLiteral("S%1").arg(conditions.scales->s), conditions.scales->s >= limits.radiationLevel};
    case EventKind::BzSouth: {
        if (!conditions.magneticField || !conditions.magneticField->bz ||
            !isFresh(conditions.magneticField->time, Feed::MagneticField, now)) {
            _bzSouthSince = QDateTime();
            return std::nullopt;
        }
        const double bz = *conditions.magneticField->bz;
        const QDateTime &time = conditions.magneticField->time;
        if (bz > -limits.bzSouth)
            _bzSouthSince = QDateTime();
        else if (!_bzSouthSince.isValid() || _bzSouthSince > time)
            _bzSouthSince = time;
        const bool lasted = _bzSouthSince.isValid() && _bzSouthSince.secsTo(time) >= 60 * qint64(limits.bzMinutes);
        // South is the larger for the peak: the value is how far south.
        return Measure{-bz, 1, time, QStringLiteral("%1 nT").arg(bz, 0, 'f', 1), lasted};
    }
    case EventKind::FastWind:
        if (!conditions.solarWind || !conditions.solarWind->speed ||
            !isFresh(conditions.solarWind->time, Feed::SolarWind, now))
            return std::nullopt;
        return Measure{*conditions.solarWind->speed, 1, conditions.solarWind->time,
                       QStringLiteral("%1 km/s").arg(qRound(*conditions.solarWind->speed)),
                       *conditions.solarWind->speed >= limits.windSpeed};
    case EventKind::Aurora: {
        if (!place)
            return std::nullopt;
        const std::optional<Feeds::AuroraHere> here = Feeds::auroraHere(conditions, place->point, now);
        // At start-up Kp often comes before the grid: an estimate stands in
        // for an old or missing grid only once the grid has been tried.
        if (!here || !isFresh(*here, conditions, now) ||
            (here->estimated && !conditions.statusOf(Feeds::Feed::Aurora).tried))
            return std::nullopt;
        QString text = QStringLiteral("%1%").arg(here->chance);
        if (here->estimated)
            text = QCoreApplication::translate("Notifications", "%1 (estimate)").arg(text);
        // The chance is none while it is light; a daytime chance starts nothing either way.
        const bool reached = here->dark && here->chance >= limits.auroraChance;
        return Measure{
            double(here->chance), here->chance / kAuroraPercentPerLevel, here->time, text, reached, auroraBody(*here),
            place->title()};
    }
    case EventKind::NoaaMessage: break;
    }
    return std::nullopt;
}

Event *EventEngine::ongoingEvent(EventKind kind)
{
    for (Event &event : _events) {
        if (event.kind == kind && event.isOngoing())
            return &event;
    }
    return nullptr;
}

void EventEngine::followEvent(EventKind kind, const std::optional<Measure> &measure, const QDateTime &now,
                              QList<Notice> &notices)
{
    Event *event = ongoingEvent(kind);
    const bool reached = measure && measure->reached;
    if (!reached) {
        if (event && event->lastReached.secsTo(now) >= kEndAfterSeconds)
            event->ended = now;
        return;
    }
    if (!event) {
        Event begun;
        begun.kind = kind;
        begun.began = measure->time;
        begun.lastReached = now;
        begun.level = measure->level;
        begun.peak = measure->value;
        begun.peakTime = measure->time;
        begun.peakText = measure->text;
        begun.place = measure->place;
        _events.prepend(begun);
        notices.append(noticeOf(_events.first(), false, measure->body));
        return;
    }
    event->lastReached = now;
    if (measure->value > event->peak) {
        event->peak = measure->value;
        event->peakTime = measure->time;
        event->peakText = measure->text;
    }
    if (measure->level > event->level) {
        event->level = measure->level;
        notices.append(noticeOf(*event, true, measure->body));
    }
}

void EventEngine::readMessages(const Feeds::Conditions &conditions, const QDateTime &now, QList<Notice> &notices)
{
    if (!conditions.alerts)
        return;
    for (const Feeds::NoaaMessage &alert : *conditions.alerts) {
        const QString key = messageKey(alert);
        if (!alert.issued.isValid() || _seenMessages.contains(key) || alert.issued.secsTo(now) > kMessageWindowSeconds)
            continue;
        _seenMessages.insert(key, alert.issued);
        const MessageScale scale = messageScale(alert);
        int needed = 0;
        if (scale.scale == 'G')
            needed = std::max(1, Feeds::geomagneticLevel(_thresholds.kp));
        else if (scale.scale == 'R')
            needed = std::max(1, Feeds::radioBlackoutLevel(_thresholds.flareFlux));
        else if (scale.scale == 'S')
            needed = _thresholds.radiationLevel;
        const bool reaches = scale.scale != 0 && scale.level >= needed;
        if (!_thresholds.noaaAll && !(_thresholds.noaaScaled && reaches))
            continue;
        Notice notice;
        notice.kind = EventKind::NoaaMessage;
        notice.key = key;
        notice.title = alert.headline.isEmpty() ? alert.code : alert.headline;
        notice.body = QCoreApplication::translate("Notifications", "NOAA %1, serial %2, issued %3")
                          .arg(alert.code, alert.serial, Feeds::utcText(alert.issued));
        notice.urgency = (scale.scale == 'G' && scale.level >= 4) || (scale.scale == 'R' && scale.level >= 4) ||
                                 (scale.scale == 'S' && scale.level >= 3)
                             ? 2
                             : 1;
        notice.category = QLatin1String(kindInfo(EventKind::NoaaMessage).category);
        notice.view = View::Bulletins;
        notices.append(notice);
    }
}

void EventEngine::forgetOldEntries(const QDateTime &now)
{
    for (auto it = _seenMessages.begin(); it != _seenMessages.end();) {
        if (it.value().secsTo(now) > kKeepMessagesSeconds)
            it = _seenMessages.erase(it);
        else
            ++it;
    }
    while (_events.size() > kKeepEvents && !_events.constLast().isOngoing())
        _events.removeLast();
    QHash<QString, uint> kept;
    for (const Event &event : std::as_const(_events)) {
        if (event.isOngoing() && _shownIds.contains(event.noticeKey()))
            kept.insert(event.noticeKey(), _shownIds.value(event.noticeKey()));
    }
    _shownIds = kept;
}

QList<Notice> EventEngine::deliverOrHold(QList<Notice> notices, const QDateTime &now)
{
    if (_thresholds.isQuiet(now)) {
        for (Notice &notice : notices) {
            const auto same =
                std::find_if(_held.begin(), _held.end(), [&](const Notice &held) { return held.key == notice.key; });
            if (same != _held.end())
                *same = notice;
            else
                _held.append(notice);
        }
        return {};
    }
    if (_held.isEmpty())
        return notices;
    // The most urgent held notice leads the summary and gives it its kind.
    const auto lead = std::max_element(_held.cbegin(), _held.cend(),
                                       [](const Notice &a, const Notice &b) { return a.urgency < b.urgency; });
    Notice summary = *lead;
    summary.key = QStringLiteral("summary:%1").arg(isoText(now));
    summary.isUpdate = false;
    summary.title = _held.size() == 1
                        ? lead->title
                        : QCoreApplication::translate("Notifications", "%n notifications during the quiet hours",
                                                      nullptr, int(_held.size()));
    QStringList lines;
    for (const Notice &held : std::as_const(_held))
        lines.append(held.title);
    summary.body = lines.join(QLatin1Char('\n'));
    _held.clear();
    notices.prepend(summary);
    return notices;
}

QList<Notice> EventEngine::update(const Feeds::Conditions &conditions, const QDateTime &now,
                                  const std::optional<Place> &place)
{
    QList<Notice> notices;
    for (EventKind kind : kMeasuredKinds)
        followEvent(kind, measure(kind, conditions, now, place), now, notices);
    readMessages(conditions, now, notices);
    forgetOldEntries(now);
    if (!_thresholds.enabled)
        return {};
    return deliverOrHold(notices, now);
}

void EventEngine::noteShown(const QString &noticeKey, uint notificationId)
{
    _shownIds.insert(noticeKey, notificationId);
}

QJsonObject EventEngine::toJson() const
{
    QJsonArray events;
    for (const Event &event : _events) {
        events.append(QJsonObject{{QStringLiteral("kind"), QLatin1String(kindInfo(event.kind).key)},
                                  {QStringLiteral("began"), isoText(event.began)},
                                  {QStringLiteral("lastReached"), isoText(event.lastReached)},
                                  {QStringLiteral("ended"), isoText(event.ended)},
                                  {QStringLiteral("level"), event.level},
                                  {QStringLiteral("peak"), event.peak},
                                  {QStringLiteral("peakTime"), isoText(event.peakTime)},
                                  {QStringLiteral("peakText"), event.peakText},
                                  {QStringLiteral("place"), event.place},
                                  {QStringLiteral("shownId"), qint64(_shownIds.value(event.noticeKey()))}});
    }
    QJsonObject messages;
    for (auto it = _seenMessages.cbegin(); it != _seenMessages.cend(); ++it)
        messages.insert(it.key(), isoText(it.value()));
    QJsonArray held;
    for (const Notice &notice : _held)
        held.append(noticeJson(notice));
    return {{QStringLiteral("events"), events},
            {QStringLiteral("messages"), messages},
            {QStringLiteral("held"), held},
            {QStringLiteral("bzSouthSince"), isoText(_bzSouthSince)}};
}

void EventEngine::restore(const QJsonObject &state)
{
    _events.clear();
    _shownIds.clear();
    _seenMessages.clear();
    _held.clear();
    for (const QJsonValue &value : state.value(QStringLiteral("events")).toArray()) {
        const QJsonObject object = value.toObject();
        const std::optional<EventKind> kind = kindForKey(object.value(QStringLiteral("kind")).toString());
        Event event;
        event.began = fromIso(object.value(QStringLiteral("began")));
        if (!kind || *kind == EventKind::NoaaMessage || !event.began.isValid())
            continue;
        event.kind = *kind;
        event.lastReached = fromIso(object.value(QStringLiteral("lastReached")));
        event.ended = fromIso(object.value(QStringLiteral("ended")));
        event.level = object.value(QStringLiteral("level")).toInt();
        event.peak = object.value(QStringLiteral("peak")).toDouble();
        event.peakTime = fromIso(object.value(QStringLiteral("peakTime")));
        event.peakText = object.value(QStringLiteral("peakText")).toString();
        event.place = object.value(QStringLiteral("place")).toString();
        // Only one event of a kind goes on at a time.
        if (event.isOngoing() && ongoingEvent(event.kind))
            event.ended = event.lastReached;
        if (const qint64 id = object.value(QStringLiteral("shownId")).toInteger(); id > 0)
            _shownIds.insert(event.noticeKey(), uint(id));
        _events.append(event);
    }
    const QJsonObject messages = state.value(QStringLiteral("messages")).toObject();
    for (auto it = messages.constBegin(); it != messages.constEnd(); ++it)
        _seenMessages.insert(it.key(), fromIso(it.value()));
    for (const QJsonValue &value : state.value(QStringLiteral("held")).toArray()) {
        if (const std::optional<Notice> notice = noticeFromJson(value.toObject()))
            _held.append(*notice);
    }
    _bzSouthSince = fromIso(state.value(QStringLiteral("bzSouthSince")));
}

QString EventEngine::stateFilePath(const Settings &settings)
{
    return QFileInfo(settings.filePath()).dir().filePath(QStringLiteral("notifications.json"));
}

bool EventEngine::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    restore(document.object());
    return true;
}

bool EventEngine::save(const QString &path) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFileAtomically(path, stateBytes());
}

QByteArray EventEngine::stateBytes() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Indented);
}

} // namespace Notifications
