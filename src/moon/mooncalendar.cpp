// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/mooncalendar.h"

#include "moon/mooncalc.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A month of at most 31 days meets at most three lunations; one more search
// is a margin, never reached.
constexpr int kMaxPhaseSets = 4;

} // namespace

// The translation context is spelled out because this plain struct has no tr() of its own. The
// switch has no default, and a kind outside the four enumerators ends in the empty string below.
QString MoonCalendarPhase::name() const
{
    switch (kind) {
    case NewMoon: return QCoreApplication::translate("MoonCalendar", "New Moon");
    case FirstQuarter: return QCoreApplication::translate("MoonCalendar", "First Quarter");
    case FullMoon: return QCoreApplication::translate("MoonCalendar", "Full Moon");
    case LastQuarter: return QCoreApplication::translate("MoonCalendar", "Last Quarter");
    }
    return {};
}

QList<MoonCalendarPhase> MoonMonth::phasesOn(const QDate &day) const
{
    QList<MoonCalendarPhase> found;
    for (const MoonCalendarPhase &phase : phases) {
        // Works because moonMonth stores the phase's date in local time. A UTC date here could
        // match the neighbouring day.
        if (phase.date.date() == day)
            found.append(phase);
    }
    return found;
}

const MoonCalendarDay *MoonMonth::dayEntry(const QDate &day) const
{
    if (day.year() != year || day.month() != month)
        return nullptr;
    const qsizetype index = day.day() - 1;
    return index < days.size() ? &days.at(index) : nullptr;
}

bool MoonMonth::hasBlueMoon() const
{
    // Reads the flags that moonMonth sets; a month without phases answers false.
    return std::any_of(phases.cbegin(), phases.cend(), [](const MoonCalendarPhase &phase) { return phase.blueMoon; });
}

std::optional<LunarApsis> MoonMonth::apsisOn(const QDate &day) const
{
    for (const LunarApsis &apsis : apsides) {
        if (apsis.date.date() == day)
            return apsis;
    }
    return std::nullopt;
}

QList<MoonCalendarEclipse> MoonMonth::eclipsesOn(const QDate &day) const
{
    QList<MoonCalendarEclipse> found;
    for (const MoonCalendarEclipse &entry : eclipses) {
        if (entry.day == day)
            found.append(entry);
    }
    return found;
}

MoonMonth moonMonth(int year, int month, const std::optional<Sky::GeoPoint> &place)
{
    MoonMonth result;
    result.year = year;
    result.month = month;
    const QDate first(year, month, 1);
    // An impossible month, such as 13, comes back with its year and month set and all its lists
    // empty.
    if (!first.isValid())
        return result;
    const QDate last = first.addDays(first.daysInMonth() - 1);

    for (QDate day = first; day <= last; day = day.addDays(1)) {
        MoonCalendarDay entry;
        entry.day = day;
        entry.noon = MoonCalc::localDate(day, QTime(12, 0));
        // julianDateForDate reads the wall clock in the date's own zone, while the ephemeris wants
        // Universal Time, hence toUTC() first. Two hours east of Greenwich, local noon goes in as
        // 10:00.
        const MoonCalc::Ephemeris moon = MoonCalc::ephemeris(MoonCalc::julianDateForDate(entry.noon.toUTC()));
        entry.phase = moon.phase;
        entry.picture = MoonCalc::getMoonPhaseAsInteger(moon.phase);
        entry.illumination = moon.illumination;
        // Set for every day or for none: the month grid looks only at the first day's sky to
        // decide whether its cells leave room for rise and set lines.
        if (place)
            entry.sky = RiseSet::localDaySky(*place, day);
        result.days.append(entry);
    }

    // From the lunation holding the month's first moment, one lunation after
    // another until one begins after the month's last day.
    MoonCalc::PhaseSet set{};
    MoonCalc::getMoonPhaseArrayForDate(first.startOfDay().toUTC(), set);
    // Counts across lunations, so it must live outside the loop.
    int fullMoons = 0;
    for (int pass = 0; pass < kMaxPhaseSets; ++pass) {
        // Only the first four entries belong to this lunation. Entries 4 and 5 belong to the next
        // one, and taking them here would list its phases twice.
        for (int i = 0; i < 4; ++i) {
            MoonCalendarPhase phase;
            // The cast relies on Kind's values matching the order of the set: index 2 is the full
            // Moon in both.
            phase.kind = static_cast<MoonCalendarPhase::Kind>(i);
            phase.julianDateGMT = set[i];
            phase.date = MoonCalc::localDateForPhase(set[i]);
            const QDate day = phase.date.date();
            // The first lunation usually begins before the 1st and the final one may run past the
            // month's end. Skipped phases never reach the full Moon count.
            if (day < first || day > last)
                continue;
            phase.distanceKm = RiseSet::moonDistanceKm(MoonCalc::universalDateForJulianDate(set[i]));
            if (phase.kind == MoonCalendarPhase::FullMoon) {
                // Incremented before comparing: full Moons on the 1st and the 30th give 1, then 2,
                // and only the latter is marked.
                phase.blueMoon = ++fullMoons == 2;
                phase.nearPerigee = phase.distanceKm < RiseSet::kNearPerigeeKm;
            }
            result.phases.append(phase);
        }
        // Once the next new Moon falls after the last day, so do all later phases. One on the last
        // day itself still needs another pass.
        if (MoonCalc::localDateForPhase(set[4]).date() > last)
            break;
        // The last quarter of the following lunation lies well inside it.
        MoonCalc::getMoonPhaseArrayForDate(MoonCalc::universalDateForJulianDate(set[5]), set);
    }

    // The range ends where the day after the last begins, so the whole last day is searched.
    for (LunarApsis apsis : RiseSet::lunarApsides(first.startOfDay(), last.addDays(1).startOfDay())) {
        // apsisOn compares calendar days, so the date must be local before it is stored.
        apsis.date = apsis.date.toLocalTime();
        result.apsides.append(apsis);
    }
    for (const Eclipses::Eclipse &eclipse :
         Eclipses::eclipsesBetween(first.startOfDay(), last.addDays(1).startOfDay())) {
        MoonCalendarEclipse entry{eclipse.peak.toLocalTime().date(), eclipse, std::nullopt};
        if (place)
            entry.local = Eclipses::localCircumstances(eclipse, *place);
        result.eclipses.append(entry);
    }
    return result;
}
