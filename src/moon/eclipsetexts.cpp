// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/eclipsetexts.h"

#include "moon/skytexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

using Eclipses::Kind;

// The percentage shown: whole numbers, 100 only for the whole disc.
int percentOf(double fraction)
{
    // 0.996 rounds to 100 but is held at 99, since the disc is not whole; 0.004 gives 0.
    const int percent = int(std::lround(fraction * 100.0));
    return fraction >= 1.0 ? 100 : std::clamp(percent, 0, 99);
}

// Reads `deepestSeen` unchecked: seenHereText calls it only once that is known to be set.
QString coverageText(const Eclipses::Eclipse &eclipse, const Eclipses::LocalCircumstances &local)
{
    const QString time = eventTimeText(*local.deepestSeen);
    const int percent = percentOf(local.deepestSeenCoverage);
    // Solar eclipses leave here, so the tests below concern the Moon alone.
    if (eclipse.isSolar())
        return QCoreApplication::translate("EclipseTexts", "%1% of the Sun covered at %2").arg(percent).arg(time);
    // Seen only in the penumbra, the eclipse is the penumbra's.
    if (eclipse.kind == Kind::Penumbral || local.deepestSeenCoverage <= 0.0)
        return QCoreApplication::translate("EclipseTexts", "%1% of the Moon in the Earth's penumbra at %2")
            .arg(eclipse.kind == Kind::Penumbral ? percent : percentOf(local.deepestSeenPenumbral))
            .arg(time);
    // Reached only by a coverage of 1.0 or more; 0.999 stays at 99 and takes the percentage
    // wording below.
    if (percent == 100)
        return QCoreApplication::translate("EclipseTexts", "the Moon wholly in the Earth's shadow at %1").arg(time);
    return QCoreApplication::translate("EclipseTexts", "%1% of the Moon in the Earth's shadow at %2")
        .arg(percent)
        .arg(time);
}

// Raises the first letter only, so that a title or phrase worded for mid-sentence can open a line.
QString capitalized(QString text)
{
    // An empty text has no first character to write to.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

QString eclipseTitle(const Eclipses::Eclipse &eclipse)
{
    // The kind alone does not settle the title: Total and Partial occur for both bodies. In each
    // switch the default takes the kinds not listed, so a solar one becomes partial and a lunar
    // one penumbral.
    if (eclipse.isSolar()) {
        switch (eclipse.kind) {
        case Kind::Annular: return QCoreApplication::translate("EclipseTexts", "annular solar eclipse");
        case Kind::Total: return QCoreApplication::translate("EclipseTexts", "total solar eclipse");
        case Kind::Hybrid: return QCoreApplication::translate("EclipseTexts", "hybrid solar eclipse");
        default: return QCoreApplication::translate("EclipseTexts", "partial solar eclipse");
        }
    }
    switch (eclipse.kind) {
    case Kind::Total: return QCoreApplication::translate("EclipseTexts", "total lunar eclipse");
    case Kind::Partial: return QCoreApplication::translate("EclipseTexts", "partial lunar eclipse");
    default: return QCoreApplication::translate("EclipseTexts", "penumbral lunar eclipse");
    }
}

QString seenHereText(const Eclipses::Eclipse &eclipse, const Eclipses::LocalCircumstances &local)
{
    // All three times are dereferenced below or in coverageText, so one missing is enough to count
    // as not seen.
    if (!local.visible || !local.seenFrom || !local.seenUntil || !local.deepestSeen)
        return QCoreApplication::translate("EclipseTexts", "not seen from here");
    // One arg() call fills the three places at once, so a percent sign in the coverage text cannot
    // be taken for a place marker.
    return QCoreApplication::translate("EclipseTexts", "seen here %1–%2, %3")
        .arg(eventTimeText(*local.seenFrom), eventTimeText(*local.seenUntil), coverageText(eclipse, local));
}

// The day is that of the peak in local time: a peak at 23:30 UTC falls on the following date two
// hours east.
QString nextEclipseText(const Eclipses::Eclipse &eclipse, const std::optional<Eclipses::LocalCircumstances> &local,
                        const QLocale &dateNames)
{
    //: QLocale's format of a whole date ("April 08, 2024")
    const QString day = dateNames.toString(eclipse.peak.toLocalTime().date(),
                                           QCoreApplication::translate("EclipseTexts", "MMMM dd, yyyy"));
    // No place given drops the last part; a place that sees nothing keeps it, as "not seen from
    // here".
    if (!local)
        return QCoreApplication::translate("EclipseTexts", "Next eclipse: %1 on %2").arg(eclipseTitle(eclipse), day);
    return QCoreApplication::translate("EclipseTexts", "Next eclipse: %1 on %2, %3")
        .arg(eclipseTitle(eclipse), day, seenHereText(eclipse, *local));
}

QString eclipseDayText(const Eclipses::Eclipse &eclipse, const std::optional<Eclipses::LocalCircumstances> &local)
{
    const QString first = QCoreApplication::translate("EclipseTexts", "%1, greatest at %2")
                              .arg(capitalized(eclipseTitle(eclipse)), eventTimeText(eclipse.peak));
    if (!local)
        return first;
    // The second line stands as its own sentence, hence "Seen here" or "Not seen from here".
    return first + QLatin1Char('\n') + capitalized(seenHereText(eclipse, *local));
}
