// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/conditionsummary.h"

#include "platform/translations.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonValue>

#include <cmath>
#include <functional>

namespace Feeds {

namespace {

// Turns downloaded conditions and a given moment into display items, plain text lines and JSON.
// The item builders pick out one value each, then fill in its age, freshness and tooltip, mostly
// through finish(); a value that isn't there goes through missingItem() instead. plainLines()
// flattens the items, and waybarJson() uses those lines as its tooltip. conditionsJson() takes
// another path: it reads the conditions directly, through feedObject() and feedList(). The moment
// is passed in, so nothing here reads a clock and no state is kept between calls.
const QString kDot = QStringLiteral(" \u00b7 ");

// An absent measurement becomes JSON null, so a reader can tell it from a measured 0.
QJsonValue optionalNumber(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Same idea for text: an empty string is written as null, so a Kp below G1 gives "scale": null.
QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// Never negative: a time ahead of `now` counts as 0 s. An unknown time gives 0 too, so callers
// that must tell "just now" from "unknown" have to check isValid() themselves, as feedObject() and
// judgeFreshness() do.
qint64 ageSeconds(const QDateTime &time, const QDateTime &now)
{
    return time.isValid() ? std::max<qint64>(0, time.secsTo(now)) : 0;
}

// A feed's object: its fields with "ageSeconds" and, after a failure,
// "error"; {"error"} when a try left no good copy; null when never tried.
QJsonValue feedObject(const Conditions &conditions, Feed feed, const QDateTime &measured, const QDateTime &now,
                      const std::function<QJsonObject()> &fields)
{
    const FeedStatus &status = conditions.statusOf(feed);
    // `fields` is called only past this check, so its lambda may read the feed's values freely. It
    // runs before feedObject() returns, which is why the callers can capture their locals by
    // reference.
    if (!conditions.hasValue(feed)) {
        if (!status.tried)
            return QJsonValue(QJsonValue::Null);
        return QJsonObject{{QStringLiteral("error"), status.error()}};
    }
    QJsonObject object = fields();
    // The age is null when the time is unknown; ageSeconds() alone would report 0 and make the
    // value look brand new.
    object.insert(QStringLiteral("ageSeconds"),
                  measured.isValid() ? QJsonValue(ageSeconds(measured, now)) : QJsonValue(QJsonValue::Null));
    // A value kept from an earlier download is still written after a failed one, with the error
    // beside it.
    if (!status.error().isEmpty())
        object.insert(QStringLiteral("error"), status.error());
    return object;
}

// The list of a feed whose values are a list; its error, if any, is in the
// top-level "errors".
QJsonValue feedList(const Conditions &conditions, Feed feed, const std::function<QJsonArray()> &entries)
{
    // Mirrors feedObject(): null when never tried, an object with "error" when a try left nothing.
    // A reader must therefore expect null, an object or an array under the same key.
    if (!conditions.hasValue(feed)) {
        if (!conditions.statusOf(feed).tried)
            return QJsonValue(QJsonValue::Null);
        return QJsonObject{{QStringLiteral("error"), conditions.statusOf(feed).error()}};
    }
    return entries();
}

// The sign is split off, and the magnitude formatted without it, so that windowNumber() doesn't
// write a hyphen of its own.
QString signedNumber(double value, int decimals)
{
    // A real minus sign reads better than a hyphen next to a number.
    return value < 0 ? QStringLiteral("\u2212") + windowNumber(-value, decimals) : windowNumber(value, decimals);
}

// Marks the item stale when its value is old or its feed failed.
void judgeFreshness(ConditionItem &item, const Conditions &conditions, Feed feed, const QDateTime &measured,
                    const QDateTime &now)
{
    const QString error = conditions.statusOf(feed).error();
    const qint64 limit = staleAfterSeconds(feed);
    // A failure is checked before the age, so its message wins when the value is also old: the
    // failure explains the age.
    if (!error.isEmpty()) {
        item.stale = true;
        // The limit itself still counts as fresh. For a feed with a 5-minute cadence the limit is
        // 600 s: at 600 s the value is fresh, at 601 s it is stale with "Older than 10 minutes". A
        // value without a time is stale as well.
        item.staleReason = readFailureMessage(feed, error);
    } else if (!measured.isValid() || ageSeconds(measured, now) > limit) {
        item.stale = true;
        item.staleReason = QCoreApplication::translate("Conditions", "Older than %1 minutes").arg(limit / 60);
    }
}

// Stands in for a value that can't be shown, so that the item keeps its place in the list: the
// label with a dash, stale from the start. hasValue and level keep their defaults, false and 0.
ConditionItem missingItem(const QString &key, const QString &label, const Conditions &conditions, Feed feed)
{
    ConditionItem item;
    item.key = key;
    item.text = label + QStringLiteral(" \u2013");
    item.stale = true;
    const QString error = conditions.statusOf(feed).error();
    // No error means that no failure explains the gap, so the reason falls back to the plain
    // message.
    item.staleReason = error.isEmpty() ? QCoreApplication::translate("Conditions", "Not downloaded yet")
                                       : readFailureMessage(feed, error);
    item.tooltip = feedName(feed) + QLatin1Char('\n') + item.staleReason;
    return item;
}

// The common last step of an item. The caller must have completed text and plainText before it,
// because the age is appended to both.
void finish(ConditionItem &item, Feed feed, const QDateTime &measured, const QDateTime &now, const QString &extra,
            const Conditions &conditions)
{
    item.hasValue = true;
    const QString age = kDot + ageText(ageSeconds(measured, now));
    item.text += age;
    // An empty plainText means "same as text" to plainLines(). Appending the age to it regardless
    // would leave a line made of the age alone.
    if (!item.plainText.isEmpty())
        item.plainText += age;
    // Must come before the tooltip is put together, whose last line depends on stale and
    // staleReason.
    judgeFreshness(item, conditions, feed, measured, now);
    item.tooltip = feedName(feed) + QLatin1Char('\n') + utcText(measured);
    if (!extra.isEmpty())
        item.tooltip += QLatin1Char('\n') + extra;
    if (item.stale)
        item.tooltip += QLatin1Char('\n') + item.staleReason;
}

// The 1-minute estimate says so wherever it shows, and its G level only by
// its colour: the G level beside it is NOAA's, in the scales.
ConditionItem kpItem(const Conditions &conditions, const QDateTime &now)
{
    // kpNow() chooses between the two Kp feeds. The choice comes back in kp->feed, which decides
    // the wording below and which feed finish() names and judges.
    const std::optional<KpNow> kp = kpNow(conditions);
    if (!kp) {
        ConditionItem missing = missingItem(QStringLiteral("kp"), QStringLiteral("Kp"), conditions, Feed::PlanetaryK);
        // Set here as well as on the normal path, so that a click leads to the Kp graph even while
        // there is no value.
        missing.target = ConditionItem::Target::KpGraph;
        return missing;
    }
    ConditionItem item;
    item.key = QStringLiteral("kp");
    item.target = ConditionItem::Target::KpGraph;
    item.scale = 'G';
    item.level = geomagneticLevel(kp->value);
    const QString value = windowNumber(kp->value, 2);
    QString extra;
    if (kp->feed == Feed::KpEstimate) {
        item.text = QCoreApplication::translate("Conditions", "Kp %1 est.").arg(value);
        item.plainText = QCoreApplication::translate("Conditions", "Kp %1 (estimate)").arg(value);
        // The level goes into the tooltip only, and only from G1 up; below that there is no level
        // to name.
        extra = item.level > 0
                    ? QCoreApplication::translate("Conditions", "Estimated from the 1-minute data; G%1 if it holds")
                          .arg(item.level)
                    : QCoreApplication::translate("Conditions", "Estimated from the 1-minute data");
    } else {
        item.text = QStringLiteral("Kp %1").arg(value);
        // Asks for level > 0 first, because geomagneticScale() is empty below G1 and the text
        // would end in a stray space.
        if (item.level > 0)
            item.text += QLatin1Char(' ') + geomagneticScale(kp->value);
    }
    finish(item, kp->feed, kp->time, now, extra, conditions);
    return item;
}

ConditionItem scalesItem(const Conditions &conditions, const QDateTime &now)
{
    if (!conditions.scales)
        return missingItem(QStringLiteral("scales"), QStringLiteral("NOAA G S R"), conditions, Feed::Scales);
    const Scales &scales = *conditions.scales;
    ConditionItem item;
    item.key = QStringLiteral("scales");
    item.text = QStringLiteral("NOAA G%1 S%2 R%3").arg(scales.g).arg(scales.s).arg(scales.r);
    // The colour follows the highest of the three levels. With G1 S0 R3, S0 doesn't exceed 1 but
    // R3 does, which gives 'R' and 3. The comparisons are strict, so a tie keeps the earlier
    // letter: G2 S2 R1 stays 'G' and 2.
    item.scale = 'G';
    item.level = scales.g;
    if (scales.s > item.level) {
        item.scale = 'S';
        item.level = scales.s;
    }
    if (scales.r > item.level) {
        item.scale = 'R';
        item.level = scales.r;
    }
    QStringList forecast;
    // One tooltip line per forecast day. G is a level, while the R and S figures are chances in
    // per cent. Without forecast days the joined text is empty and finish() adds no line.
    for (const ScaleDay &day : scales.forecast) {
        forecast.append(QStringLiteral("%1: G%2, R1-R2 %3 %, R3+ %4 %, S1+ %5 %")
                            .arg(day.date.toString(Qt::ISODate))
                            .arg(day.g)
                            .arg(day.r1)
                            .arg(day.r3)
                            .arg(day.s1));
    }
    finish(item, Feed::Scales, scales.time, now, forecast.join(QLatin1Char('\n')), conditions);
    return item;
}

ConditionItem windItem(const Conditions &conditions, const QDateTime &now)
{
    // Speed is the one value this item can't do without: a reading that holds only a density
    // counts as missing.
    if (!conditions.solarWind || !conditions.solarWind->speed)
        return missingItem(QStringLiteral("wind"), QCoreApplication::translate("Conditions", "Wind"), conditions,
                           Feed::SolarWind);
    const SolarWind &wind = *conditions.solarWind;
    ConditionItem item;
    item.key = QStringLiteral("wind");
    item.text = QCoreApplication::translate("Conditions", "Wind %1 km/s")
                    .arg(roundedWithin(*wind.speed, 0, int(Plausible::kMaximumSpeed)));
    QString extra;
    // Density is optional and goes to the tooltip; without it `extra` stays empty and its line is
    // left out.
    if (wind.density)
        extra += QCoreApplication::translate("Conditions", "Density %1 p/cm³").arg(windowNumber(*wind.density, 1));
    finish(item, Feed::SolarWind, wind.time, now, extra, conditions);
    return item;
}

ConditionItem bzItem(const Conditions &conditions, const QDateTime &now)
{
    // As with the wind, a reading without its main value is treated as missing, even if it holds a
    // Bt.
    if (!conditions.magneticField || !conditions.magneticField->bz)
        return missingItem(QStringLiteral("bz"), QStringLiteral("Bz"), conditions, Feed::MagneticField);
    const MagneticField &field = *conditions.magneticField;
    ConditionItem item;
    item.key = QStringLiteral("bz");
    const QString bz = signedNumber(*field.bz, 1);
    // A negative Bz is a southward field, so -3.2 reads "Bz −3.2 nT south". Zero and above get no
    // direction.
    item.text = *field.bz < 0 ? QCoreApplication::translate("Conditions", "Bz %1 nT south").arg(bz)
                              : QStringLiteral("Bz %1 nT").arg(bz);
    QString extra;
    if (field.bt)
        extra = QStringLiteral("Bt %1 nT").arg(windowNumber(*field.bt, 1));
    finish(item, Feed::MagneticField, field.time, now, extra, conditions);
    return item;
}

ConditionItem xrayItem(const Conditions &conditions, const QDateTime &now)
{
    if (!conditions.xray)
        return missingItem(QStringLiteral("xray"), QCoreApplication::translate("Conditions", "X-ray"), conditions,
                           Feed::XRays);
    const XRay &xray = *conditions.xray;
    ConditionItem item;
    item.key = QStringLiteral("xray");
    // Set before the early return below, so an item without a reading still belongs to the R
    // scale, at level 0.
    item.scale = 'R';
    // This differs from missingItem(): the feed did deliver, so finish() runs, hasValue becomes
    // true and the age is that of the feed's time.
    if (!xray.hasReading()) {
        // The feed came, but none of its rows holds a flux (a satellite switch).
        item.text = QCoreApplication::translate("Conditions", "X-ray: no usable reading");
        finish(item, Feed::XRays, xray.time, now, QCoreApplication::translate("Conditions", "No usable reading"),
               conditions);
        return item;
    }
    item.text = QCoreApplication::translate("Conditions", "X-ray %1").arg(xray.flareClass);
    item.level = radioBlackoutLevel(xray.flux);
    // The flux is shown in scientific notation with two decimals, such as "1.50e-05 W/m²"; values
    // this small would vanish in fixed notation.
    finish(item, Feed::XRays, xray.time, now, QStringLiteral("%1 W/m\u00b2").arg(xray.flux, 0, 'e', 2), conditions);
    return item;
}

ConditionItem flareItem(const Conditions &conditions, const QDateTime &now)
{
    // A flare record without a maximum class has nothing to show and counts as missing.
    if (!conditions.flare || conditions.flare->maxClass.isEmpty())
        return missingItem(QStringLiteral("flare"), QCoreApplication::translate("Conditions", "Flare"), conditions,
                           Feed::Flare);
    const Flare &flare = *conditions.flare;
    ConditionItem item;
    item.key = QStringLiteral("flare");
    // The day's largest flare so far.
    item.text = QCoreApplication::translate("Conditions", "Max %1").arg(flare.maxClass);
    item.scale = 'R';
    // The class is turned back into a flux so that both X-ray items get their level from the same
    // function and the same limits.
    item.level = radioBlackoutLevel(fluxForFlareClass(flare.maxClass));
    // The flare's peak time, or the record's own time when the peak is unknown.
    const QDateTime measured = flare.maxTime.isValid() ? flare.maxTime : flare.time;
    const QString unknown = QCoreApplication::translate("Conditions", "unknown");
    QString extra = QCoreApplication::translate("Conditions", "Begin %1, end %2")
                        .arg(flare.beginTime.isValid() ? utcText(flare.beginTime) : unknown,
                             flare.endTime.isValid() ? utcText(flare.endTime) : unknown);
    // The day's largest flare is as fresh as the file that names it.
    item.hasValue = true;
    // finish() isn't used here because it takes one time for both age and freshness. This item
    // needs two: a peak 5 hours ago in a record 3 minutes old reads "5 h" and is still fresh.
    item.text += kDot + ageText(ageSeconds(measured, now));
    judgeFreshness(item, conditions, Feed::Flare, flare.time, now);
    item.tooltip = feedName(Feed::Flare) + QLatin1Char('\n') +
                   QCoreApplication::translate("Conditions", "Maximum %1").arg(utcText(measured)) + QLatin1Char('\n') +
                   extra;
    // Comes after judgeFreshness(), as in finish(), since it reads that call's result.
    if (item.stale)
        item.tooltip += QLatin1Char('\n') + item.staleReason;
    return item;
}

} // namespace

// Empty when neither feed has a value. The last entry of the 3-hour list is taken as the newest,
// so the list must be in order of time, oldest first.
std::optional<KpNow> kpNow(const Conditions &conditions)
{
    std::optional<KpNow> kp;
    if (conditions.planetaryK && !conditions.planetaryK->isEmpty())
        kp = KpNow{conditions.planetaryK->constLast().kp, conditions.planetaryK->constLast().time, Feed::PlanetaryK};
    // Strictly newer: at equal times the 3-hour value stays. With a 3-hour value of 12:00, an
    // estimate of 12:01 replaces it and one of 11:59 doesn't.
    if (conditions.kpEstimate && (!kp || conditions.kpEstimate->time > kp->time))
        kp = KpNow{conditions.kpEstimate->estimatedKp, conditions.kpEstimate->time, Feed::KpEstimate};
    return kp;
}

QString ageText(qint64 seconds)
{
    // Units are cut, not rounded: 119 s gives "1 min". Hours run on to 47, so days begin at "2 d"
    // and "1 d" never appears.
    seconds = std::max<qint64>(0, seconds);
    if (seconds < 60)
        return QCoreApplication::translate("Conditions", "%1 s").arg(seconds);
    if (seconds < 3600)
        return QCoreApplication::translate("Conditions", "%1 min").arg(seconds / 60);
    if (seconds < 48 * 3600)
        return QCoreApplication::translate("Conditions", "%1 h").arg(seconds / 3600);
    return QCoreApplication::translate("Conditions", "%1 d").arg(seconds / 86400);
}

// Converted to UTC first, so that the text ends in "Z" whatever time zone the value carries.
// Qt::ISODate leaves out the milliseconds.
QJsonValue isoTime(const QDateTime &time)
{
    return time.isValid() ? QJsonValue(time.toUTC().toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null);
}

QString utcText(const QDateTime &time)
{
    if (!time.isValid())
        return QCoreApplication::translate("Conditions", "time unknown");
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral(" UTC");
}

// The empty result below G1 has a meaning: textOrNull() turns it into null, and waybarJson()
// leaves the scale out.
QString geomagneticScale(double kp)
{
    const int level = geomagneticLevel(kp);
    return level > 0 ? QStringLiteral("G%1").arg(level) : QString();
}

QString waybarClass(double kp)
{
    if (kp < 4)
        return QStringLiteral("quiet");
    // The level is asked as well as the number, so a Kp just under 5 that already counts as G1
    // gets "g1" and not "active". At 5 and above the class is at least "g1", even if the level
    // were 0.
    const int level = geomagneticLevel(kp);
    if (kp < 5 && level == 0)
        return QStringLiteral("active");
    return QStringLiteral("g%1").arg(std::max(level, 1));
}

// The order here is the order of the items and of plainLines(). The aurora isn't among them, as
// its chance also depends on a place.
QList<ConditionItem> conditionItems(const Conditions &conditions, const QDateTime &now)
{
    return {kpItem(conditions, now), scalesItem(conditions, now), windItem(conditions, now),
            bzItem(conditions, now), xrayItem(conditions, now),   flareItem(conditions, now)};
}

QStringList plainLines(const Conditions &conditions, const QDateTime &now)
{
    QStringList lines;
    for (const ConditionItem &item : conditionItems(conditions, now)) {
        // Only the estimated Kp sets a plainText, so the other items use the same text as on
        // screen.
        QString line = item.plainText.isEmpty() ? item.text : item.plainText;
        if (item.stale)
            line += QStringLiteral(" (stale: %1)").arg(item.staleReason);
        lines.append(line);
    }
    return lines;
}

// The keys and the null, error and value forms are what scripts read, so they are not translated.
// Each object feed is copied or defaulted first, because its time is needed outside the lambda.
QJsonObject conditionsJson(const Conditions &c, const QDateTime &now)
{
    QJsonObject root;
    root.insert(QStringLiteral("time"), isoTime(now));

    // The default KpValue never reaches the output as a reading: without a value feedObject()
    // doesn't call the lambda.
    const KpValue lastKp = c.planetaryK && !c.planetaryK->isEmpty() ? c.planetaryK->constLast() : KpValue();
    root.insert(QStringLiteral("kp"), feedObject(c, Feed::PlanetaryK, lastKp.time, now, [&] {
                    return QJsonObject{{QStringLiteral("value"), lastKp.kp},
                                       {QStringLiteral("time"), isoTime(lastKp.time)},
                                       {QStringLiteral("scale"), textOrNull(geomagneticScale(lastKp.kp))}};
                }));

    const KpEstimate estimate = c.kpEstimate.value_or(KpEstimate());
    root.insert(QStringLiteral("kpEstimate"), feedObject(c, Feed::KpEstimate, estimate.time, now, [&] {
                    return QJsonObject{{QStringLiteral("value"), estimate.estimatedKp},
                                       {QStringLiteral("time"), isoTime(estimate.time)}};
                }));

    root.insert(QStringLiteral("kpForecast"), feedList(c, Feed::KpForecast, [&] {
                    QJsonArray entries;
                    for (const KpForecastEntry &entry : *c.kpForecast) {
                        // The feed mixes past and coming values, and `observed` holds the kind as
                        // text. Only predictions are kept; if there are none the result is an
                        // empty array, not null.
                        if (entry.observed != QLatin1String("predicted"))
                            continue;
                        entries.append(QJsonObject{{QStringLiteral("time"), isoTime(entry.time)},
                                                   {QStringLiteral("value"), entry.kp},
                                                   {QStringLiteral("scale"), textOrNull(entry.scale)}});
                    }
                    return entries;
                }));

    const Scales scales = c.scales.value_or(Scales());
    root.insert(QStringLiteral("scales"), feedObject(c, Feed::Scales, scales.time, now, [&] {
                    QJsonArray forecast;
                    for (const ScaleDay &day : scales.forecast) {
                        forecast.append(QJsonObject{{QStringLiteral("date"), day.date.toString(Qt::ISODate)},
                                                    {QStringLiteral("R1"), day.r1},
                                                    {QStringLiteral("R3"), day.r3},
                                                    {QStringLiteral("S1"), day.s1},
                                                    {QStringLiteral("G"), day.g}});
                    }
                    return QJsonObject{{QStringLiteral("G"), scales.g},
                                       {QStringLiteral("S"), scales.s},
                                       {QStringLiteral("R"), scales.r},
                                       {QStringLiteral("time"), isoTime(scales.time)},
                                       {QStringLiteral("forecast"), forecast}};
                }));

    const SolarWind wind = c.solarWind.value_or(SolarWind());
    root.insert(QStringLiteral("solarWind"), feedObject(c, Feed::SolarWind, wind.time, now, [&] {
                    return QJsonObject{{QStringLiteral("speed"), optionalNumber(wind.speed)},
                                       {QStringLiteral("density"), optionalNumber(wind.density)},
                                       {QStringLiteral("temperature"), optionalNumber(wind.temperature)},
                                       {QStringLiteral("time"), isoTime(wind.time)}};
                }));

    const MagneticField field = c.magneticField.value_or(MagneticField());
    root.insert(QStringLiteral("magneticField"), feedObject(c, Feed::MagneticField, field.time, now, [&] {
                    return QJsonObject{{QStringLiteral("bt"), optionalNumber(field.bt)},
                                       {QStringLiteral("bz"), optionalNumber(field.bz)},
                                       {QStringLiteral("time"), isoTime(field.time)}};
                }));

    const XRay xray = c.xray.value_or(XRay());
    QJsonValue xrayObject = feedObject(c, Feed::XRays, xray.time, now, [&] {
        // Without a reading the flux is null, as a default QJsonValue is, so that no placeholder
        // number passes for a measurement.
        return QJsonObject{{QStringLiteral("flux"), xray.hasReading() ? QJsonValue(xray.flux) : QJsonValue()},
                           {QStringLiteral("class"), textOrNull(xray.flareClass)},
                           {QStringLiteral("time"), isoTime(xray.time)}};
    });
    // A feed without a usable row says so where a reading would be.
    if (c.xray && !xray.hasReading() && xrayObject.isObject() &&
        !xrayObject.toObject().contains(QLatin1String("error"))) {
        // toObject() returns a copy, so the changed object has to be assigned back. An "error"
        // from a failed download is already present by then and is not overwritten.
        QJsonObject object = xrayObject.toObject();
        object.insert(QStringLiteral("error"), QStringLiteral("no usable reading"));
        xrayObject = object;
    }
    root.insert(QStringLiteral("xray"), xrayObject);

    const Flare flare = c.flare.value_or(Flare());
    root.insert(QStringLiteral("flare"),
                feedObject(c, Feed::Flare, flare.maxTime.isValid() ? flare.maxTime : flare.time, now, [&] {
                    return QJsonObject{{QStringLiteral("maxClass"), textOrNull(flare.maxClass)},
                                       {QStringLiteral("maxTime"), isoTime(flare.maxTime)},
                                       {QStringLiteral("beginTime"), isoTime(flare.beginTime)},
                                       {QStringLiteral("endTime"), isoTime(flare.endTime)}};
                }));

    root.insert(QStringLiteral("alerts"), feedList(c, Feed::Alerts, [&] {
                    QJsonArray alerts;
                    for (const NoaaMessage &alert : *c.alerts) {
                        alerts.append(QJsonObject{{QStringLiteral("code"), alert.code},
                                                  {QStringLiteral("serial"), alert.serial},
                                                  {QStringLiteral("issued"), isoTime(alert.issued)},
                                                  {QStringLiteral("headline"), alert.headline}});
                    }
                    return alerts;
                }));

    // Every failing feed by name, so that the lists' failures are told too.
    QJsonObject errors;
    // Goes through the whole catalogue, so feeds without an object of their own above, such as the
    // aurora and the protons, are reported too. The keys are names like "Kp forecast", not JSON
    // keys like "kpForecast". Without failures the object is empty but present.
    for (const FeedInfo &info : allFeeds()) {
        const QString error = c.statusOf(info.feed).error();
        if (!error.isEmpty())
            errors.insert(feedName(info.feed), error);
    }
    root.insert(QStringLiteral("errors"), errors);
    return root;
}

QJsonObject waybarJson(const Conditions &conditions, const QDateTime &now)
{
    const QString tooltip = plainLines(conditions, now).join(QLatin1Char('\n'));
    const std::optional<KpNow> kp = kpNow(conditions);
    // Without any Kp the same four keys are still written, with class "unknown" and 0 per cent, so
    // a bar's configuration can rely on them.
    if (!kp) {
        return QJsonObject{{QStringLiteral("text"), QStringLiteral("Kp \u2013")},
                           {QStringLiteral("tooltip"), tooltip},
                           {QStringLiteral("class"), QStringLiteral("unknown")},
                           {QStringLiteral("percentage"), 0}};
    }
    // Rounding touches only the text. Scale, class and percentage come from the full value, so
    // 4.67 shows as 4.7 but is judged as 4.67.
    QString text = QStringLiteral("Kp %1").arg(kp->value, 0, 'f', 1);
    if (const QString scale = geomagneticScale(kp->value); !scale.isEmpty())
        text += QLatin1Char(' ') + scale;
    // Kp runs from 0 to 9, so the percentage is its share of 9: Kp 4.5 gives 50 and Kp 9 gives
    // 100.
    return QJsonObject{{QStringLiteral("text"), text},
                       {QStringLiteral("tooltip"), tooltip},
                       {QStringLiteral("class"), waybarClass(kp->value)},
                       {QStringLiteral("percentage"), roundedWithin(kp->value * 100.0 / 9.0, 0, 100)}};
}

} // namespace Feeds
