// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/radiojson.h"

#include "feeds/conditionsummary.h"
#include "feeds/radio.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace Feeds {

namespace {

// The X-ray reading, when there is a usable one.
std::optional<XRay> xrayReading(const Conditions &conditions)
{
    if (conditions.xray && conditions.xray->hasReading())
        return conditions.xray;
    return std::nullopt;
}

// Shared by radioJson() and radioPlainLine(), so that both work from the same scales and X-ray
// reading.
RadioNow radioAt(const Conditions &conditions, const std::optional<WwvIndices> &wwv,
                 const std::optional<Sky::GeoPoint> &place)
{
    return radioNow(wwv, conditions.scales, conditions.xray, place);
}

// "100", "1.67": as short as the value allows.
QString numberText(double value)
{
    // Six significant digits without trailing zeros; from a million up this format would turn to
    // an exponent, "1e+06".
    return QString::number(value, 'g', 6);
}

} // namespace

// Once there is an index bulletin, a scales reading or a usable X-ray time, the object has its
// full set of keys, with null for an index, R level, absorption or sunlit that is not known. With
// none of the three the whole value is null.
QJsonValue radioJson(const Conditions &conditions, const std::optional<WwvIndices> &wwv,
                     const std::optional<Sky::GeoPoint> &place)
{
    const RadioNow radio = radioAt(conditions, wwv, place);
    // Asks for the scales themselves, because radio.r is 0 both at R0 and without scales. The "R"
    // entry below makes the same distinction.
    if (!radio.indices && !conditions.scales && !radio.time.isValid())
        return QJsonValue();
    // Takes a pointer to member so that the three indices share one null check; without a bulletin
    // all of them are null.
    const auto indexValue = [&radio](double WwvIndices::*member) {
        return radio.indices ? QJsonValue((*radio.indices).*member) : QJsonValue();
    };
    // A tenth of a MHz is as fine as the relation means anything.
    const QJsonValue absorption =
        radio.absorptionMHz ? QJsonValue(std::round(*radio.absorptionMHz * 10.0) / 10.0) : QJsonValue();
    return QJsonObject{
        {QStringLiteral("solarFlux"), indexValue(&WwvIndices::solarFlux)},
        {QStringLiteral("aIndex"), indexValue(&WwvIndices::aIndex)},
        {QStringLiteral("kIndex"), indexValue(&WwvIndices::kIndex)},
        {QStringLiteral("indicesTime"), isoTime(radio.indices ? radio.indices->issued : QDateTime())},
        {QStringLiteral("R"), conditions.scales ? QJsonValue(radio.r) : QJsonValue()},
        {QStringLiteral("absorptionMHz"), absorption},
        {QStringLiteral("sunlit"), radio.sunlit ? QJsonValue(*radio.sunlit) : QJsonValue()},
        {QStringLiteral("time"), isoTime(radio.time)},
    };
}

// Null means no outlook at all; an outlook without days gives an empty array. The days keep the
// order they have in the outlook.
QJsonValue outlookJson(const std::optional<Outlook> &outlook)
{
    if (!outlook)
        return QJsonValue();
    QJsonArray days;
    for (const OutlookDay &day : outlook->days) {
        days.append(QJsonObject{{QStringLiteral("date"), day.date.toString(Qt::ISODate)},
                                {QStringLiteral("solarFlux"), day.solarFlux},
                                {QStringLiteral("aIndex"), day.aIndex},
                                {QStringLiteral("kp"), day.kp}});
    }
    return days;
}

// Joins the parts that are known with a middle dot: the indices, their age, then the HF line. A
// missing part leaves no separator behind, and with nothing known the result is empty.
QString radioPlainLine(const Conditions &conditions, const std::optional<WwvIndices> &wwv,
                       const std::optional<Sky::GeoPoint> &place, const QDateTime &now)
{
    QStringList parts;
    if (wwv) {
        parts.append(QCoreApplication::translate("Radio", "Solar flux %1, A %2, K %3")
                         .arg(numberText(wwv->solarFlux), numberText(wwv->aIndex), numberText(wwv->kIndex)));
        // An issue time ahead of `now`, as with a slow local clock, counts as age 0 instead of a
        // negative one.
        if (wwv->issued.isValid())
            parts.append(ageText(std::max<qint64>(0, wwv->issued.secsTo(now))));
    }
    // As in the strip: a stale X-ray reading says nothing of the bands now.
    const std::optional<XRay> xray = xrayReading(conditions);
    // A reading exactly at the limit is still fresh, and so is one later than `now`. An invalid
    // time passes too, since secsTo() gives 0 for it, but radioNow() then leaves sunlit unset and
    // radioLine() returns nothing.
    const bool fresh = xray && xray->time.secsTo(now) <= staleAfterSeconds(Feed::XRays);
    // Without a place the line is empty even for a fresh reading, hence the test before it is
    // appended.
    if (const QString line = fresh ? radioLine(radioAt(conditions, wwv, place)) : QString(); !line.isEmpty())
        parts.append(line);
    return parts.join(QStringLiteral(" \u00b7 "));
}

} // namespace Feeds
