// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/noticetexts.h"

#include "feeds/conditionsummary.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace Notifications {

namespace {

// Turns events, readings and NOAA messages into the words of a notification. Small formatters fix
// the decimals, sign and unit of a single value, and the title and body builders put those pieces
// into translated sentences chosen by the event's kind and level. Times meant for reading are in
// the user's time zone, while the text that goes into keys is in UTC. Each call works from its
// arguments alone, so the order of calls does not matter.
QString translated(const char *text)
{
    return QCoreApplication::translate("Notifications", text);
}

// How far from the pole an aurora may be seen at a G level, in degrees of
// geomagnetic latitude.
int auroraLatitude(int geomagneticLevel)
{
    // Five degrees nearer the equator for each level: G1 gives 60, G3 gives 50, G5 gives 45. The
    // clamp holds other levels to those ends.
    return 65 - 5 * std::clamp(geomagneticLevel, 1, 5);
}

QString geomagneticBody(const Event &event)
{
    const QString kp = QString::number(event.peak, 'f', 2);
    const QString hour = hourText(event.peakTime);
    if (event.level > 0) {
        // QT_TRANSLATE_NOOP only marks the literal for extraction; the lookup is in translated(),
        // so both must name the same context or the text stays untranslated.
        const char *text = event.estimated
                               ? QT_TRANSLATE_NOOP("Notifications", "Estimated Kp reached %1 at %2; aurora may be seen "
                                                                    "down to about %3 degrees geomagnetic latitude")
                               : QT_TRANSLATE_NOOP("Notifications", "Kp reached %1 at %2; aurora may be seen down to "
                                                                    "about %3 degrees geomagnetic latitude");
        // The two strings fill %1 and %2 in one pass; the next arg() takes the lowest marker left,
        // %3.
        return translated(text).arg(kp, hour).arg(auroraLatitude(event.level));
    }
    return translated(event.estimated ? QT_TRANSLATE_NOOP("Notifications", "Estimated Kp reached %1 at %2")
                                      : QT_TRANSLATE_NOOP("Notifications", "Kp reached %1 at %2"))
        .arg(kp, hour);
}

} // namespace

QString hourText(const QDateTime &time)
{
    // The user's clock: a notification has no tooltip to give UTC in.
    return time.toLocalTime().toString(QStringLiteral("HH:mm"));
}

// An invalid time gets words here, where hourText() would give an empty string. The words are
// looked up under "Conditions", not this file's usual context.
QString localDateTimeText(const QDateTime &time)
{
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                          : QCoreApplication::translate("Conditions", "time unknown");
}

QString kpText(double kp, bool estimated)
{
    const QString value = QString::number(kp, 'f', 2);
    return estimated ? QCoreApplication::translate("Notifications", "estimated Kp %1").arg(value)
                     : QStringLiteral("Kp %1").arg(value);
}

QString forecastDayText(int level, const QDate &date)
{
    return QCoreApplication::translate("Notifications", "G%1 on %2").arg(level).arg(date.toString(Qt::ISODate));
}

QString signedText(double value, int decimals)
{
    // Rounded before the sign is chosen: to one decimal, -0.04 becomes "0.0" and stays bare, while
    // -0.06 becomes "0.1" and gets its minus.
    const QString size = QString::number(std::abs(value), 'f', decimals);
    // What rounds to nought has no sign.
    return value < 0 && size.toDouble() != 0 ? QStringLiteral("\u2212") + size : size;
}

QString bzText(double bz)
{
    return QStringLiteral("%1 nT").arg(signedText(bz, 1));
}

QString speedText(double speed)
{
    return QStringLiteral("%1 km/s").arg(qRound(speed));
}

QString megahertzText(double megahertz)
{
    // Rounding is for reading only: 13.6 shows as "14 MHz", though bandsReached() works on the
    // unrounded value and does not count the 14.0 band.
    return QStringLiteral("%1 MHz").arg(std::lround(megahertz));
}

QString chanceText(int percent, bool estimated)
{
    // The last percent sign has no digit after it, so arg() leaves it as text.
    const QString text = QStringLiteral("%1%").arg(percent);
    return estimated ? QCoreApplication::translate("Notifications", "%1 (estimate)").arg(text) : text;
}

QString auroraBody(const Feeds::AuroraHere &here)
{
    const QString source =
        here.estimated
            ? QCoreApplication::translate("Notifications", "estimated from Kp %1 at %2, no fresh aurora grid")
                  .arg(here.kp, 0, 'f', 2)
                  .arg(hourText(here.time))
            : QCoreApplication::translate("Notifications", "OVATION forecast for %1").arg(hourText(here.time));
    // The source already has its own values filled in. It goes in together with the darkness text,
    // so nothing inside it can be taken for a marker.
    return QCoreApplication::translate("Notifications", "%1% chance of seeing an aurora (%2); %3")
        .arg(here.chance)
        .arg(source, Feeds::darknessText(here));
}

QString eventTitle(const Event &event)
{
    switch (event.kind) {
    case EventKind::Geomagnetic:
        // Level 0 has no G number to show, so the title speaks of activity and lets the Kp text
        // tell how much.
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
        // Known from NOAA's scales alone, before an X-ray reading as new.
        if (event.peakText.isEmpty())
            return QCoreApplication::translate("Notifications", "Solar flare: radio blackout R%1").arg(event.level);
        return QCoreApplication::translate("Notifications", "Solar flare %1 (R%2)")
            .arg(event.peakText)
            .arg(event.level);
    case EventKind::Radiation:
        return QCoreApplication::translate("Notifications", "Solar radiation storm S%1").arg(event.level);
    case EventKind::BzSouth:
        // The peak counts nT southward, as bzSouth() measures it, so it is negated to read as Bz
        // again: 15.4 becomes "−15.4".
        return QCoreApplication::translate("Notifications", "Bz south (%1 nT)").arg(signedText(-event.peak, 1));
    case EventKind::FastWind:
        return QCoreApplication::translate("Notifications", "Fast solar wind (%1 km/s)").arg(qRound(event.peak));
    case EventKind::Aurora:
        // Both strings go in with one arg() call: a place name that held "%2" would otherwise
        // swallow the chance.
        return QCoreApplication::translate("Notifications", "Aurora likely at %1: %2").arg(event.place, event.peakText);
    case EventKind::Radio:
        return QCoreApplication::translate("Notifications", "Radio blackout at %1: up to %2")
            .arg(event.place, event.peakText);
    // Messages are worded by messageBody() instead. With no default label, a compiler can warn
    // when a new kind is not handled here.
    case EventKind::NoaaMessage: break;
    }
    return QString();
}

QString eventBody(const Event &event)
{
    switch (event.kind) {
    case EventKind::Geomagnetic: return geomagneticBody(event);
    case EventKind::Forecast:
        return QCoreApplication::translate("Notifications", "%1 is forecast").arg(kpText(event.peak, false));
    case EventKind::Flare:
        // Without a class there is no flux to quote, so the body gives the scale's level and the
        // event's start in place of a peak.
        if (event.peakText.isEmpty())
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
            .arg(signedText(-event.peak, 1), hourText(event.peakTime));
    case EventKind::FastWind:
        return QCoreApplication::translate("Notifications", "Solar wind speed reached %1 km/s at %2")
            .arg(qRound(event.peak))
            .arg(hourText(event.peakTime));
    case EventKind::Aurora:
        return QCoreApplication::translate("Notifications", "%1 chance of seeing an aurora at %2")
            .arg(event.peakText, hourText(event.peakTime));
    case EventKind::Radio:
        // Three separate facts of the run: the highest frequency, when it was reached, and when
        // the threshold was first met.
        return QCoreApplication::translate("Notifications",
                                           "The flare's absorption blacks out HF radio up to %1 on the sunlit side, "
                                           "at its highest at %2 (since %3)")
            .arg(event.peakText, hourText(event.peakTime), hourText(event.began));
    case EventKind::NoaaMessage: break;
    }
    return QString();
}

QString messageBody(const Feeds::NoaaMessage &message)
{
    return QCoreApplication::translate("Notifications", "NOAA %1, serial %2, issued %3")
        .arg(message.code, message.serial, localDateTimeText(message.issued));
}

QString quietSummaryTitle(int count)
{
    // The count fills %n and also picks the plural form in the user's language; nullptr stands in
    // the disambiguation's position before it.
    return QCoreApplication::translate("Notifications", "%n notifications during the quiet hours", nullptr, count);
}

// UTC keeps the text the same when the user's time zone changes. Fractions of a second are
// dropped, and an invalid time gives an empty string.
QString isoText(const QDateTime &time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

// The start is part of the key, so a later event of the same kind gets its own, while a new peak
// or level leaves the key as it is. Moving the start changes it.
QString Event::noticeKey() const
{
    return QStringLiteral("%1:%2").arg(QLatin1String(kindInfo(kind).key), isoText(began));
}

} // namespace Notifications
