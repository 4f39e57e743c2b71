// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/moondisplay.h"

#include "moon/mooncalc.h"
#include "platform/calendardate.h"
#include "platform/consolelog.h"
#include "platform/propertylist.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

// Turns a calculator's current values into finished, translated texts plus the picture number and
// its orientation. moonDisplay reads the calculator and passes each value to a small formatter,
// which works from its arguments alone, so the formatters can be called in any order. Two locales
// run through the code: one shapes the numbers, the other names the months. readPhaseNames stands
// apart: it loads the list that a caller may hand to moonDisplay, which works without it too.
QString displayDate(const QDateTime &date, const QLocale &names)
{
    return formatCalendarDate(
        date,
        QCoreApplication::translate("MoonDisplay", "%B %d, %Y %I:%M %p",
                                    "strftime form of the Moon's dates: %B month, %d day, %Y year, "
                                    "%I hour of 12, %H hour of 24, %M minute, %p AM/PM"),
        names);
}

QString MoonDisplay::pictureName() const
{
    return QStringLiteral("MoonPhase%1").arg(picture);
}

MoonDisplay moonDisplay(const MoonCalc &calc, const QStringList &phaseNames, const QLocale &locale,
                        const QLocale &dateNames)
{
    MoonDisplay display;
    display.date =
        QCoreApplication::translate("MoonDisplay", "Moon Phase for %1").arg(displayDate(calc.date(), dateNames));
    // Handed over as a fraction, since formatPhasePercent multiplies by 100 itself; the
    // illumination below is scaled here, 0.2714 becoming 27.14.
    display.phasePercent = formatPhasePercent(calc.moonPhaseAsDouble(), locale);
    display.illumination = QCoreApplication::translate("MoonDisplay", "Illumination: %1")
                               .arg(formatPercent(calc.moonIllumination() * 100.0, locale));
    display.distance = QCoreApplication::translate("MoonDisplay", "Distance: %1 km")
                           .arg(formatMoonDistance(calc.moonDistanceKilometers(), locale));
    display.age = QCoreApplication::translate("MoonDisplay", "Age: %1")
                      .arg(formatAgeString(calc.moonAgeDays(), calc.moonAgeHours(), calc.moonAgeMinutes()));
    display.nextFullMoon = QCoreApplication::translate("MoonDisplay", "Next Full Moon: %1")
                               .arg(displayDate(calc.nextFullMoon(), dateNames));
    display.nextNewMoon =
        QCoreApplication::translate("MoonDisplay", "Next New Moon: %1").arg(displayDate(calc.nextNewMoon(), dateNames));
    display.picture = calc.moonPhaseAsInteger();
    display.turned = calc.displayForSouthernHemisphere();
    // The list is empty by default and QList::at must not be given an index outside it, so the
    // name then stays empty.
    if (display.picture >= 0 && display.picture < phaseNames.size())
        display.phaseName = phaseNames.at(display.picture);
    return display;
}

// Expects a value already scaled to percent, 82.56 and not 0.8256.
QString formatPercent(double percent, const QLocale &locale)
{
    // English (and the C locale of the command line) writes "82.56%"; other
    // languages as their locale writes numbers, the sign after a space.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return QString::asprintf("%0.02f%%", percent);
    // U+00A0 is a no-break space, which keeps the sign on the same line as its number.
    return locale.toString(percent, 'f', 2) + QChar(0x00A0) + locale.percent();
}

QString formatPhasePercent(double phase, const QLocale &locale)
{
    return QCoreApplication::translate("MoonDisplay", "Phase Percent: %1").arg(formatPercent(phase * 100.0, locale));
}

QString formatAgeString(int days, int hours, int minutes)
{
    QStringList pieces;
    // Separate texts for one and for more, as the English differs; each
    // language gives its own plural forms of both.
    if (days == 1)
        pieces.append(QCoreApplication::translate("MoonDisplay", "%n day", nullptr, days));
    else if (days >= 2)
        pieces.append(QCoreApplication::translate("MoonDisplay", "%n days", nullptr, days));
    // Zero passes the second test here, unlike for days and minutes, so a span of 0, 0, 0 gives "0
    // hours" rather than an empty text; 3, 0, 1 gives "3 days, 0 hours, 1 minute".
    if (hours == 1)
        pieces.append(QCoreApplication::translate("MoonDisplay", "%n hour", nullptr, hours));
    else if (hours >= 0)
        pieces.append(QCoreApplication::translate("MoonDisplay", "%n hours", nullptr, hours));
    if (minutes == 1)
        pieces.append(QCoreApplication::translate("MoonDisplay", "%n minute", nullptr, minutes));
    else if (minutes >= 2)
        pieces.append(QCoreApplication::translate("MoonDisplay", "%n minutes", nullptr, minutes));
    return pieces.join(QStringLiteral(", "));
}

QString formatMoonDistance(double kilometres, const QLocale &locale)
{
    // The C locale leaves group separators out unless asked; the pattern
    // always has them.
    QLocale withGroups = locale;
    // Clears this one flag on the copy and keeps the locale's other number options.
    withGroups.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);

    // Exact zero leaves early to keep its integer digit, "0.00"; the stripping below would make it
    // ".00".
    if (kilometres == 0.0)
        return withGroups.toString(0.0, 'f', 2);
    // Formatted without its sign, because a negative value is marked by parentheses: -1234.5
    // becomes "(1,234.50)". That branch returns before the zero is stripped, so -0.5 gives
    // "(0.50)" while 0.5 gives ".50".
    QString digits = withGroups.toString(std::fabs(kilometres), 'f', 2);
    if (kilometres < 0.0)
        return QLatin1Char('(') + digits + QLatin1Char(')');
    // "#,###.00" asks for no integer digit: below one the leading zero goes.
    if (digits.section(withGroups.decimalPoint(), 0, 0) == withGroups.zeroDigit())
        digits.remove(0, withGroups.zeroDigit().size());
    return digits;
}

QStringList readPhaseNames(const QString &path)
{
    bool ok = false;
    QString problem;
    const QVariantMap root = readPropertyListDictionary(path, &ok, &problem);
    const QVariant entry = root.value(QStringLiteral("PhaseNames"));
    // The type is checked too, since toMap() on a plain string, say, would give an empty map and
    // so eight empty names instead of a logged failure. The ok flag only selects which reason is
    // logged.
    if (!entry.isValid() || entry.typeId() != QMetaType::QVariantMap) {
        consoleLog(QStringLiteral("phaseNamesDict failed to load"));
        // Which file, and what is wrong with it, so that it can be mended.
        consoleLog(QStringLiteral("%1: %2").arg(QFileInfo(path).absoluteFilePath(),
                                                ok ? QStringLiteral("no \"PhaseNames\" dictionary") : problem));
        return {};
    }
    const QVariantMap names = entry.toMap();
    QStringList list;
    // Looks the keys up by number, so the list has eight entries in phase order; a missing key
    // leaves an empty string in its place and the later names keep their index.
    for (int i = 0; i < 8; ++i)
        list.append(names.value(QString::number(i)).toString());
    return list;
}
