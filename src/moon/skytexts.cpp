#include "moon/skytexts.h"

#include "sky/skyposition.h"
#include "platform/calendardate.h"

#include <cmath>

namespace {

const QString kDot = QStringLiteral(" · ");

QString moonEventText(const QString &label, const std::optional<QDateTime> &event, const HorizonCrossings &moon)
{
    if (event)
        return label + QStringLiteral(": ") + eventTimeText(*event);
    QString text = label + QStringLiteral(": none this day");
    if (moon.staysAbove())
        text += QStringLiteral(" (the Moon is up all day)");
    else if (moon.staysBelow())
        text += QStringLiteral(" (the Moon is down all day)");
    return text;
}

QString sunText(const HorizonCrossings &sun)
{
    if (sun.staysAbove())
        return QStringLiteral("The Sun is up all day");
    if (sun.staysBelow())
        return QStringLiteral("The Sun is down all day");
    const QString rise = sun.rise ? eventTimeText(*sun.rise) : QStringLiteral("none");
    const QString set = sun.set ? eventTimeText(*sun.set) : QStringLiteral("none");
    return QStringLiteral("Sunrise: ") + rise + kDot + QStringLiteral("Sunset: ") + set;
}

QString darknessText(const HorizonCrossings &twilight)
{
    const QString dark = QStringLiteral("Dark (Sun below -12°)");
    if (twilight.staysAbove())
        return QStringLiteral("Not dark this day (the Sun stays above -12°)");
    if (twilight.staysBelow())
        return dark + QStringLiteral(" all day");
    QStringList parts;
    if (twilight.rise)
        parts.append(QStringLiteral("until ") + eventTimeText(*twilight.rise));
    if (twilight.set)
        parts.append(QStringLiteral("from ") + eventTimeText(*twilight.set));
    return dark + QLatin1Char(' ') + parts.join(QStringLiteral(" and "));
}

QString positionText(const Place &place, const QDateTime &moment)
{
    const Sky::HorizontalPosition moon =
        Sky::horizontalPosition(Sky::Body::Moon, Sky::julianDateFromMsecs(moment.toMSecsSinceEpoch()), place.point);
    const QString height = moon.altitude >= 0.0 ? QString::asprintf("%.1f° above the horizon", moon.altitude)
                                                : QString::asprintf("%.1f° below the horizon", -moon.altitude);
    return QStringLiteral("Moon at %1: %2, azimuth %3° (%4)")
        .arg(eventTimeText(moment), height, QString::number(std::lround(moon.azimuth) % 360),
             compassPoint(moon.azimuth));
}

} // namespace

QString compassPoint(double azimuth)
{
    static const char *const points[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                         "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    const double turned = std::fmod(std::fmod(azimuth, 360.0) + 360.0, 360.0);
    return QLatin1String(points[static_cast<int>(std::floor(turned / 22.5 + 0.5)) % 16]);
}

QString eventTimeText(const QDateTime &event)
{
    return formatCalendarDate(event.toLocalTime(), QStringLiteral("%I:%M %p"));
}

SkyTexts skyTexts(const Place &place, const DaySky &sky, const QDateTime &moment)
{
    SkyTexts texts;
    const QString coordinates = formatCoordinates(place.point);
    texts.place = place.name.isEmpty() ? QStringLiteral("Sky at ") + coordinates
                                       : QStringLiteral("Sky over %1 (%2)").arg(place.name, coordinates);
    texts.moonrise = moonEventText(QStringLiteral("Moonrise"), sky.moon.rise, sky.moon);
    texts.moonset = moonEventText(QStringLiteral("Moonset"), sky.moon.set, sky.moon);
    if (sky.moon.staysAbove())
        texts.moonRiseSet = QStringLiteral("No moonrise or moonset: the Moon is up all day");
    else if (sky.moon.staysBelow())
        texts.moonRiseSet = QStringLiteral("No moonrise or moonset: the Moon is down all day");
    else
        texts.moonRiseSet = texts.moonrise + kDot + texts.moonset;
    texts.moonPosition = positionText(place, moment);
    texts.sun = sunText(sky.sun);
    texts.darkness = darknessText(sky.twilight);
    return texts;
}
