// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/skytexts.h"

#include "platform/calendardate.h"
#include "sky/skyposition.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Turns one local day's rise, set and twilight crossings, plus the Moon's position at one moment,
// into translated lines of text. skyTexts() is the entry: it hands the crossings to small helpers
// that each return a finished line, and clock times go through eventTimeText(), so the lines share
// one time format. Only the position line is calculated here; the others word what the DaySky
// already holds.
const QString kDot = QStringLiteral(" · ");

QString moonEventText(const QString &label, const std::optional<QDateTime> &event, const HorizonCrossings &moon)
{
    if (event)
        return QCoreApplication::translate("SkyTexts", "%1: %2").arg(label, eventTimeText(*event));
    if (moon.staysAbove())
        return QCoreApplication::translate("SkyTexts", "%1: none this day (the Moon is up all day)").arg(label);
    if (moon.staysBelow())
        return QCoreApplication::translate("SkyTexts", "%1: none this day (the Moon is down all day)").arg(label);
    // The Moon rises roughly 50 minutes later from day to day, so a local day can hold one
    // crossing without the other.
    return QCoreApplication::translate("SkyTexts", "%1: none this day").arg(label);
}

QString sunText(const HorizonCrossings &sun)
{
    // Tested first, so that a day without crossings gets a sentence instead of "Sunrise: none ·
    // Sunset: none".
    if (sun.staysAbove())
        return QCoreApplication::translate("SkyTexts", "The Sun is up all day");
    if (sun.staysBelow())
        return QCoreApplication::translate("SkyTexts", "The Sun is down all day");
    const QString none = QCoreApplication::translate("SkyTexts", "none");
    const QString rise = sun.rise ? eventTimeText(*sun.rise) : none;
    const QString set = sun.set ? eventTimeText(*sun.set) : none;
    return QCoreApplication::translate("SkyTexts", "Sunrise: %1").arg(rise) + kDot +
           QCoreApplication::translate("SkyTexts", "Sunset: %1").arg(set);
}

QString darknessText(const HorizonCrossings &twilight)
{
    // These crossings are of -12°, not of the horizon: at `rise` the Sun climbs past it and
    // darkness ends, at `set` darkness begins. Staying above therefore means no darkness.
    if (twilight.staysAbove())
        return QCoreApplication::translate("SkyTexts", "Not dark this day (the Sun stays above -12°)");
    if (twilight.staysBelow())
        return QCoreApplication::translate("SkyTexts", "Dark (Sun below -12°) all day");
    if (twilight.rise && twilight.set)
        return QCoreApplication::translate("SkyTexts", "Dark (Sun below -12°) until %1 and from %2")
            .arg(eventTimeText(*twilight.rise), eventTimeText(*twilight.set));
    // After this rise the Sun does not sink below -12° again within the day, so darkness has an
    // end but no new start.
    if (twilight.rise)
        return QCoreApplication::translate("SkyTexts", "Dark (Sun below -12°) until %1")
            .arg(eventTimeText(*twilight.rise));
    if (twilight.set)
        return QCoreApplication::translate("SkyTexts", "Dark (Sun below -12°) from %1")
            .arg(eventTimeText(*twilight.set));
    return QCoreApplication::translate("SkyTexts", "Dark (Sun below -12°)") + QLatin1Char(' ');
}

// A figure with one decimal: "23.4" in English and the command line's C
// locale, "23,4" in German.
QString oneDecimal(double value, const QLocale &numbers)
{
    // asprintf() writes a point whatever the user's locale; the other languages get their own
    // decimal sign.
    if (numbers.language() == QLocale::English || numbers.language() == QLocale::C)
        return QString::asprintf("%.1f", value);
    return numbers.toString(value, 'f', 1);
}

QString positionText(const Place &place, const QDateTime &moment, const QLocale &numbers)
{
    // Milliseconds since the epoch count in UTC, so the time zone `moment` carries does not affect
    // the position.
    const Sky::HorizontalPosition moon =
        Sky::horizontalPosition(Sky::Body::Moon, Sky::julianDateFromMsecs(moment.toMSecsSinceEpoch()), place.point);
    // The words carry the sign, so a negative altitude is negated: -5.3 gives "5.3° below the
    // horizon". Exactly 0 counts as above.
    const QString height =
        moon.altitude >= 0.0
            ? QCoreApplication::translate("SkyTexts", "%1° above the horizon").arg(oneDecimal(moon.altitude, numbers))
            : QCoreApplication::translate("SkyTexts", "%1° below the horizon").arg(oneDecimal(-moon.altitude, numbers));
    // Rounding can reach 360: an azimuth of 359.7 becomes 360 and is shown as 0°, in step with the
    // "N" that compassPoint() gives it.
    return QCoreApplication::translate("SkyTexts", "Moon at %1: %2, azimuth %3° (%4)")
        .arg(eventTimeText(moment), height, QString::number(std::lround(moon.azimuth) % 360),
             compassPoint(moon.azimuth));
}

} // namespace

QString compassPoint(double azimuth)
{
    static const char *const points[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                         "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    // fmod() keeps the sign of its argument, so one call is not enough: -10 stays -10, becomes 350
    // after the addition, and the outer call brings 370 back to 10.
    const double turned = std::fmod(std::fmod(azimuth, 360.0) + 360.0, 360.0);
    // Adding 0.5 before the floor picks the nearest point: 135 / 22.5 is 6, "SE". From 348.75
    // upwards the index is 16, which the remainder wraps to "N".
    return QLatin1String(points[static_cast<int>(std::floor(turned / 22.5 + 0.5)) % 16]);
}

QString eventTimeText(const QDateTime &event)
{
    // The pattern itself is translatable, so a language can choose the 24-hour clock.
    return formatCalendarDate(event.toLocalTime(),
                              QCoreApplication::translate("SkyTexts", "%I:%M %p",
                                                          "strftime form of a time of day: %I hour of 12, "
                                                          "%H hour of 24, %M minute, %p AM/PM"));
}

// `sky` must belong to `place` and to the local day of `moment`. Nothing here checks that, and a
// mismatch would put another day's times beside the position.
SkyTexts skyTexts(const Place &place, const DaySky &sky, const QDateTime &moment, const QLocale &numbers)
{
    SkyTexts texts;
    const QString coordinates = formatCoordinates(place.point);
    // Both values go into one arg() call, which replaces in a single pass, so a "%2" inside a
    // place name stays as typed.
    texts.place = place.name.isEmpty()
                      ? QCoreApplication::translate("SkyTexts", "Sky at %1").arg(coordinates)
                      : QCoreApplication::translate("SkyTexts", "Sky over %1 (%2)").arg(place.name, coordinates);
    texts.moonrise = moonEventText(QCoreApplication::translate("SkyTexts", "Moonrise"), sky.moon.rise, sky.moon);
    texts.moonset = moonEventText(QCoreApplication::translate("SkyTexts", "Moonset"), sky.moon.set, sky.moon);
    // Joining the two single lines would give the same all-day reason twice, so these cases have a
    // sentence of their own.
    if (sky.moon.staysAbove())
        texts.moonRiseSet = QCoreApplication::translate("SkyTexts", "No moonrise or moonset: the Moon is up all day");
    else if (sky.moon.staysBelow())
        texts.moonRiseSet = QCoreApplication::translate("SkyTexts", "No moonrise or moonset: the Moon is down all day");
    else
        texts.moonRiseSet = texts.moonrise + kDot + texts.moonset;
    texts.moonPosition = positionText(place, moment, numbers);
    texts.sun = sunText(sky.sun);
    texts.darkness = darknessText(sky.twilight);
    return texts;
}
