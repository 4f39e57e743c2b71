// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/standardoutput.h"
#include "cli/subcommandhelp.h"

#include "moon/eclipsetexts.h"
#include "moon/mooncalc.h"
#include "moon/mooncalendar.h"
#include "moon/moondisplay.h"
#include "moon/skytexts.h"
#include "platform/calendardate.h"
#include "platform/clock.h"
#include "platform/filecontents.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "runtime/preferencestore.h"
#include "sky/eclipses.h"
#include "sky/place.h"
#include "sky/riseset.h"
#include "sky/skyposition.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Sends raw UTF-8 bytes and does not look at what fwrite answers. The check is made once, after
// the last record, through statusOfWrittenAnswer(), so a branch that writes an answer has to end
// there to report lost output.
void writeOut(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

// The exit status of a run that wrote its answer: 1 when it did not arrive.
int statusOfWrittenAnswer()
{
    return standardOutputWritten("corvalet moon") ? 0 : 1;
}

// Millions of dates; a larger file is not a list of dates.
constexpr qint64 kMaximumDatesFileBytes = qint64(64) << 20;

// One source for the wording, shared by parseLocalDate() and parseFromInstant(). It is looked up
// at each call, so the language follows the translations installed at that moment.
QString acceptedForms()
{
    return QCoreApplication::translate("Subcommand", "use \"YYYY-MM-DD HH:MM\" or \"YYYY-MM-DD HH:MM:SS\"");
}

// Complaints go to standard error under the command's name, which leaves standard output to the
// records and lets a script read it without filtering.
void writeError(const QString &text)
{
    const QByteArray bytes = (QStringLiteral("corvalet moon: ") + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

// A local date read from the command line, or what is wrong with the text.
struct ParsedDate
{
    // Set exactly when `problem` is empty: the two parsers below fill one or the other. Callers
    // test this one and print `problem` only when it is missing.
    std::optional<QDateTime> date;
    QString problem;
};

// "YYYY-MM-DD HH:MM[:SS]" as a local wall-clock moment; no date for anything
// else, for a day or time that does not exist, and for a local time skipped
// by a daylight-saving change. A time that happens twice (the hour repeated
// when the clocks go back) is read as Qt reads it.
ParsedDate parseLocalDate(const QString &text)
{
    // Compiled once, since --dates runs it for each line. The digit counts are exact, so "2024-3-8
    // 5:48" is refused, and so is a "T" between day and time. Only the seconds may be left out.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2})(?::(\\d{2}))?$"));
    const QString trimmed = text.trimmed();
    const QString unreadable =
        QCoreApplication::translate("Subcommand", "cannot read date \"%1\"; %2").arg(trimmed, acceptedForms());
    const QRegularExpressionMatch match = pattern.match(trimmed);
    if (!match.hasMatch())
        return {std::nullopt, unreadable};
    // The pattern checks digits, not ranges. "2023-02-29 10:00" matches it but gives an invalid
    // QDate, and "24:00" an invalid QTime; both are caught by the validity test below.
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The captured length is 0 when the optional group took no part, so "05:48" is read as
    // 05:48:00.
    const int second = match.capturedLength(6) > 0 ? match.captured(6).toInt() : 0;
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), second);
    if (!day.isValid() || !time.isValid())
        return {std::nullopt, unreadable};
    const QDateTime moment(day, time, Qt::LocalTime);
    // For a time inside a daylight-saving gap Qt may answer an invalid moment or a valid one moved
    // out of the gap. Comparing with what was asked catches both: where clocks jump from 02:00 to
    // 03:00, a request for 02:30 that comes back as 03:30 is refused and not answered for another
    // time.
    if (!moment.isValid() || moment.date() != day || moment.time() != time)
        return {std::nullopt,
                QCoreApplication::translate("Subcommand",
                                            "\"%1\" does not exist in the local time zone (a daylight-saving change "
                                            "skips it)")
                    .arg(trimmed)};
    return {moment, QString()};
}

// Answers the text with its surrounding quotes. Characters beyond ASCII pass through unescaped,
// and writeOut() encodes them as UTF-8, which JSON allows.
QString jsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QString::asprintf("\\u%04x", c.unicode());
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// Seventeen significant digits always read back to the same double.
QString jsonNumber(double value)
{
    // JSON has no spelling for NaN or infinity; writing one would make the whole record unreadable
    // to a parser.
    if (!std::isfinite(value))
        return QStringLiteral("null");
    // The price of exact reading back is long output: 0.1 is written as 0.10000000000000001.
    return QString::asprintf("%.17g", value);
}

// Keeps the order of the set. An entry that is not finite becomes null instead of being dropped,
// so the entries after it keep their positions.
QString jsonArray(const MoonCalc::PhaseSet &phases)
{
    QStringList items;
    for (const double jd : phases)
        items.append(jsonNumber(jd));
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Builds one JSON object with its members in the order they are added.
class JsonObject
{
public:
    // The value is inserted as it stands and must already be valid JSON; plain text belongs in
    // addText(). A key added twice is written twice, as nothing here looks for duplicates.
    void add(const char *key, const QString &jsonValue)
    {
        _members.append(jsonString(QLatin1String(key)) + QLatin1Char(':') + jsonValue);
    }
    void addNumber(const char *key, double value) { add(key, jsonNumber(value)); }
    void addInteger(const char *key, int value) { add(key, QString::number(value)); }
    void addBool(const char *key, bool value) { add(key, value ? QStringLiteral("true") : QStringLiteral("false")); }
    void addText(const char *key, const QString &text) { add(key, jsonString(text)); }
    // The text carries no zone, unlike that of addInstant(), so a reader cannot tell from the
    // member alone which zone it is in.
    void addDate(const char *key, const QDateTime &date)
    {
        addText(key, formatCalendarDate(date, QStringLiteral("%Y-%m-%d %H:%M:%S")));
    }
    // An instant as ISO 8601 in UTC ("2024-03-08T05:48:46Z"), or null.
    void addInstant(const char *key, const std::optional<QDateTime> &instant)
    {
        // The conversion to UTC is what makes Qt end the text in "Z". Qt::ISODate leaves out
        // milliseconds.
        add(key, instant ? jsonString(instant->toUTC().toString(Qt::ISODate)) : QStringLiteral("null"));
    }
    // Leaves the object unchanged, and the result can itself be passed to add() to nest one object
    // in another. Without members it is "{}".
    QString text() const { return QLatin1Char('{') + _members.join(QLatin1Char(',')) + QLatin1Char('}'); }

private:
    QStringList _members;
};

// "MoonPhase7", or "MoonPhase7 (turned 180 degrees)" for the southern hemisphere.
QString pictureText(const QString &name, bool turned)
{
    return turned ? name + QStringLiteral(" (turned 180 degrees)") : name;
}

// The rises and sets of one local day at a place.
void addDaySkyFields(JsonObject &object, const DaySky &sky)
{
    object.addInstant("moonrise", sky.moon.rise);
    object.addInstant("moonset", sky.moon.set);
    object.addInstant("sunrise", sky.sun.rise);
    object.addInstant("sunset", sky.sun.set);
    // Darkness starts when twilight sets and ends when it rises. Both events belong to the same
    // local day, so "darkUntil" is usually the morning's end of the previous night and comes
    // before "darkFrom"; the pair does not bound a single night.
    object.addInstant("darkFrom", sky.twilight.set);
    object.addInstant("darkUntil", sky.twilight.rise);
}

// The place's sky for the record's local day and its moment.
void addSkyFields(JsonObject &object, const Place &place, const DaySky &sky, const QDateTime &moment)
{
    // The rises and sets describe the whole day, but altitude and azimuth hold only for this
    // moment. Milliseconds since the epoch name the same instant whatever zone `moment` is in, so
    // no conversion is needed here.
    const Sky::HorizontalPosition moon =
        Sky::horizontalPosition(Sky::Body::Moon, Sky::julianDateFromMsecs(moment.toMSecsSinceEpoch()), place.point);
    addDaySkyFields(object, sky);
    object.addNumber("moonAltitude", moon.altitude);
    object.addNumber("moonAzimuth", moon.azimuth);
}

// The conversion has to come before the date is taken. In a zone two hours ahead of UTC, a moment
// of 23:30 UTC already belongs to the next local day, and its own date would pick the wrong day's
// rises and sets.
DaySky skyOfLocalDay(const Place &place, const QDateTime &moment)
{
    return RiseSet::localDaySky(place.point, moment.toLocalTime().date());
}

// One text per line and no blank line between records. The sky lines come last and only with a
// place, so the number of lines in a record depends on whether a place is known.
QString plainRecord(const MoonDisplay &display, const std::optional<Place> &place, const QDateTime &moment)
{
    QStringList lines = {
        display.date,         display.phasePercent,
        display.illumination, display.distance,
        display.age,          display.nextFullMoon,
        display.nextNewMoon,  QStringLiteral("Picture: ") + pictureText(display.pictureName(), display.turned)};
    if (place)
        lines += skyTexts(*place, skyOfLocalDay(*place, moment), moment).lines();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// One object on one line, so the output for several dates can be read line by line. Unrounded
// figures come first, then the texts for people under "display". The sky members are left out, not
// set to null, when no place is known; with a place, a missing rise or set is null.
QString jsonRecord(const MoonCalc &calc, const MoonDisplay &display, const std::optional<Place> &place)
{
    JsonObject object;
    object.addNumber("julianDate", calc.julianDate());
    object.addNumber("julianDateGMT", calc.julianDateGMT());
    object.addNumber("moonPhaseAsDouble", calc.moonPhaseAsDouble());
    object.addInteger("moonPhaseAsInteger", calc.moonPhaseAsInteger());
    object.addNumber("moonIllumination", calc.moonIllumination());
    object.addInteger("moonAgeOfPhase", calc.moonAgeOfPhase());
    object.addInteger("moonAgeDays", calc.moonAgeDays());
    object.addInteger("moonAgeHours", calc.moonAgeHours());
    object.addInteger("moonAgeMinutes", calc.moonAgeMinutes());
    object.addNumber("moonDistanceKilometers", calc.moonDistanceKilometers());
    object.addNumber("moonDistanceMiles", calc.moonDistanceMiles());
    object.addNumber("moonAngularDiameter", calc.moonAngularDiameter());
    object.addNumber("solDistanceKilometers", calc.solDistanceKilometers());
    object.addNumber("solDistanceMiles", calc.solDistanceMiles());
    object.addNumber("solAngularDiameter", calc.solAngularDiameter());
    // These three arrays hold Julian dates as numbers. The twelve named members that follow are
    // calendar texts, so the two groups cannot be compared without a conversion.
    object.add("previousPhases", jsonArray(calc.previousPhases()));
    object.add("currentPhases", jsonArray(calc.currentPhases()));
    object.add("nextPhases", jsonArray(calc.nextPhases()));
    object.addDate("lastNewMoon", calc.lastNewMoon());
    object.addDate("lastFirstQuarter", calc.lastFirstQuarter());
    object.addDate("lastFullMoon", calc.lastFullMoon());
    object.addDate("lastLastQuarter", calc.lastLastQuarter());
    object.addDate("currentNewMoon", calc.currentNewMoon());
    object.addDate("currentFirstQuarter", calc.currentFirstQuarter());
    object.addDate("currentFullMoon", calc.currentFullMoon());
    object.addDate("currentLastQuarter", calc.currentLastQuarter());
    object.addDate("nextNewMoon", calc.nextNewMoon());
    object.addDate("nextFirstQuarter", calc.nextFirstQuarter());
    object.addDate("nextFullMoon", calc.nextFullMoon());
    object.addDate("nextLastQuarter", calc.nextLastQuarter());
    object.addBool("isBlueMoon", calc.isBlueMoon());
    object.addInteger("precisePhase", MoonCalc::getPreciseMoonPhaseAsInteger(calc.moonPhaseAsDouble()));
    object.addBool("southernHemisphere", calc.displayForSouthernHemisphere());

    JsonObject shown;
    shown.addText("date", display.date);
    shown.addText("phasePercent", display.phasePercent);
    shown.addText("illumination", display.illumination);
    shown.addText("distance", display.distance);
    shown.addText("age", display.age);
    shown.addText("nextFullMoon", display.nextFullMoon);
    shown.addText("nextNewMoon", display.nextNewMoon);
    shown.addText("picture", display.pictureName());
    // The nested object is finished JSON and goes through add(); addText() would quote it and turn
    // it into a string.
    object.add("display", shown.text());
    if (place)
        addSkyFields(object, *place, skyOfLocalDay(*place, calc.date()), calc.date());
    return object.text() + QLatin1Char('\n');
}

// "Full Moon at 01:35 AM (Blue Moon)" for each principal phase of the day.
QString dayPhasesText(const MoonMonth &month, const QDate &day)
{
    // Stays empty on a day without a principal phase, and plainMonth() then leaves the column out.
    // Several phases on one day are joined with commas.
    QStringList texts;
    for (const MoonCalendarPhase &phase : month.phasesOn(day)) {
        QString text =
            phase.name() + QStringLiteral(" at ") + formatCalendarDate(phase.date, QStringLiteral("%I:%M %p"));
        if (phase.blueMoon)
            text += QStringLiteral(" (Blue Moon)");
        texts.append(text);
    }
    return texts.join(QStringLiteral(", "));
}

// "Moonrise 10:04 AM, Moonset none" for a calendar line.
QString plainMoonRiseSet(const DaySky &sky)
{
    // A missing event is ordinary: the Moon rises roughly 50 minutes later each day, so now and
    // then a local day passes without a moonrise or without a moonset.
    const auto time = [](const std::optional<QDateTime> &event) {
        return event ? eventTimeText(*event) : QStringLiteral("none");
    };
    return QStringLiteral("Moonrise %1, Moonset %2").arg(time(sky.moon.rise), time(sky.moon.set));
}

// One heading line, then one line per day with columns two spaces apart. The phase and rise
// columns appear only when there is something to show, so a column's number does not tell what it
// holds; the JSON form names its values.
QString plainMonth(const MoonMonth &month, bool southern, const std::optional<Place> &place)
{
    // The formatter takes a date with a time. startOfDay() gives the first moment that exists on
    // that day, even in a zone where a clock change skips midnight.
    QString out = QStringLiteral("Moon Calendar for ") +
                  formatCalendarDate(month.firstDay().startOfDay(), QStringLiteral("%B %Y")) + QLatin1Char('\n');
    for (const MoonCalendarDay &day : month.days) {
        QStringList columns = {formatCalendarDate(day.noon, QStringLiteral("%B %d, %Y")), formatPhasePercent(day.phase),
                               QStringLiteral("Picture: ") +
                                   pictureText(QStringLiteral("MoonPhase%1").arg(day.picture), southern)};
        const QString phases = dayPhasesText(month, day.day);
        if (!phases.isEmpty())
            columns.append(phases);
        if (place)
            columns.append(plainMoonRiseSet(RiseSet::localDaySky(place->point, day.day)));
        out += columns.join(QStringLiteral("  ")) + QLatin1Char('\n');
    }
    return out;
}

// The whole month is one object on one line. Phases are listed apart from the days, each with its
// exact date, so a reader has to match them to days by date.
QString jsonMonth(const MoonMonth &month, bool southern, const std::optional<Place> &place)
{
    QStringList days;
    for (const MoonCalendarDay &day : month.days) {
        JsonObject entry;
        entry.addText("date", day.day.toString(Qt::ISODate));
        entry.addDate("noon", day.noon);
        entry.addNumber("moonPhaseAsDouble", day.phase);
        // The same number goes out twice, here as an integer and below as a picture name: 7 gives
        // "MoonPhase7". For the south the name stays the same; only the month's
        // "southernHemisphere" member tells.
        entry.addInteger("moonPhaseAsInteger", day.picture);
        entry.addNumber("moonIllumination", day.illumination);
        entry.addText("phasePercent", formatPhasePercent(day.phase));
        entry.addText("picture", QStringLiteral("MoonPhase%1").arg(day.picture));
        if (place)
            addDaySkyFields(entry, RiseSet::localDaySky(place->point, day.day));
        days.append(entry.text());
    }
    QStringList phases;
    for (const MoonCalendarPhase &phase : month.phases) {
        JsonObject entry;
        entry.addText("phase", phase.name());
        entry.addDate("date", phase.date);
        entry.addNumber("julianDateGMT", phase.julianDateGMT);
        entry.addBool("isBlueMoon", phase.blueMoon);
        phases.append(entry.text());
    }
    JsonObject object;
    object.addText("month", month.firstDay().toString(QStringLiteral("yyyy-MM")));
    object.addBool("southernHemisphere", southern);
    object.addBool("hasBlueMoon", month.hasBlueMoon());
    object.add("days", QLatin1Char('[') + days.join(QLatin1Char(',')) + QLatin1Char(']'));
    object.add("phases", QLatin1Char('[') + phases.join(QLatin1Char(',')) + QLatin1Char(']'));
    return object.text() + QLatin1Char('\n');
}

// "YYYY-MM" as a year and a month.
std::optional<QDate> parseMonth(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // The first day exists in each month, so an invalid date here means a bad month or year:
    // "2024-13" fits the pattern and fails at this point, as does year 0000, which QDate does not
    // have.
    const QDate first(match.captured(1).toInt(), match.captured(2).toInt(), 1);
    if (!first.isValid())
        return std::nullopt;
    return first;
}

// The figures of an eclipse in JSON, to four decimals (the last one is
// already beyond what the shadow's edge allows).
QString jsonFigure(double value, int decimals = 4)
{
    // Writes a fixed number of decimals, trailing zeros included: 12.3 with two decimals becomes
    // 12.30, still a JSON number. Unlike jsonNumber() it has no null for NaN or infinity, so the
    // value must be finite.
    return QString::number(value, 'f', decimals);
}

// What the place sees has its own kind and magnitude, which may differ from those of the eclipse
// as a whole: one that is total somewhere can be partial here. The contacts keep the order they
// have in `local`.
QString jsonLocalCircumstances(const Eclipses::Eclipse &eclipse, const Eclipses::LocalCircumstances &local)
{
    QStringList contacts;
    for (const Eclipses::Contact &contact : local.contacts) {
        JsonObject entry;
        entry.addText("name", contact.name);
        entry.addInstant("time", contact.time);
        entry.add("altitude", jsonFigure(contact.altitude, 2));
        contacts.append(entry.text());
    }
    JsonObject object;
    object.addText("kind", Eclipses::kindName(local.kind));
    object.addBool("visible", local.visible);
    object.add("contacts", QLatin1Char('[') + contacts.join(QLatin1Char(',')) + QLatin1Char(']'));
    object.add("magnitude", jsonFigure(local.magnitude));
    // For a lunar eclipse the member is absent rather than zero, so a reader cannot mistake it for
    // a measured value.
    if (eclipse.isSolar())
        object.add("obscuration", jsonFigure(local.obscuration));
    return object.text();
}

// One line per eclipse, with no array around the list. "penumbralMagnitude" is present for the
// Moon only, and "local" only when a place is known.
QString jsonEclipse(const Eclipses::Eclipse &eclipse, const std::optional<Eclipses::LocalCircumstances> &local)
{
    JsonObject object;
    object.addText("body", eclipse.isSolar() ? QStringLiteral("sun") : QStringLiteral("moon"));
    object.addText("kind", Eclipses::kindName(eclipse.kind));
    object.addInstant("peak", eclipse.peak);
    object.add("magnitude", jsonFigure(eclipse.magnitude));
    if (!eclipse.isSolar())
        object.add("penumbralMagnitude", jsonFigure(eclipse.penumbralMagnitude));
    if (local)
        object.add("local", jsonLocalCircumstances(eclipse, *local));
    return object.text() + QLatin1Char('\n');
}

// "April 08, 2024 06:17 PM: Total solar eclipse, magnitude 1.058; seen here …"
QString plainEclipse(const Eclipses::Eclipse &eclipse, const std::optional<Eclipses::LocalCircumstances> &local)
{
    QString title = eclipseTitle(eclipse);
    // Only the first letter changes, as the title opens the phrase after the colon. This needs a
    // title of at least one character.
    title[0] = title.at(0).toUpper();
    // The plain line gives the peak in local time, while jsonEclipse() gives the same instant in
    // UTC.
    QString line = formatCalendarDate(eclipse.peak.toLocalTime(), QStringLiteral("%B %d, %Y %I:%M %p")) +
                   QStringLiteral(": ") + title + QStringLiteral(", magnitude ") +
                   QString::number(eclipse.magnitude, 'f', 3);
    if (!eclipse.isSolar())
        line += QStringLiteral(" (penumbral %1)").arg(QString::number(eclipse.penumbralMagnitude, 'f', 3));
    if (local)
        line += QStringLiteral("; ") + seenHereText(eclipse, *local);
    return line + QLatin1Char('\n');
}

// "--from": a local date as "--date" takes it, or a UTC time written with Z
// ("2024-04-08T12:00Z", "2024-04-08 12:00:00Z").
ParsedDate parseFromInstant(const QString &text)
{
    // Only a capital Z at the end selects UTC, with either "T" or a space before the time.
    // Anything else is handed to parseLocalDate().
    static const QRegularExpression utc(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})[T ](\\d{2}:\\d{2}(?::\\d{2})?)Z$"));
    const QRegularExpressionMatch match = utc.match(text.trimmed());
    const QString unreadable = QCoreApplication::translate(
                                   "Subcommand", "cannot read date \"%1\"; %2 or a UTC time \"YYYY-MM-DDTHH:MM[:SS]Z\"")
                                   .arg(text.trimmed(), acceptedForms());
    if (!match.hasMatch()) {
        ParsedDate local = parseLocalDate(text);
        // Picks the more helpful complaint. "2024-04-08T12:00" has no space, so it may be a UTC
        // time lacking its Z, and the message then names that form too. Text with a space keeps
        // the local parser's message, including the one about a time skipped by a clock change.
        if (!local.date && !text.trimmed().contains(QLatin1Char(' ')))
            local.problem = unreadable;
        return local;
    }
    const QDate day = QDate::fromString(match.captured(1), Qt::ISODate);
    const QString clock = match.captured(2);
    // The pattern leaves just two lengths: five characters for "12:00" and eight for "12:00:00".
    const QTime time =
        QTime::fromString(clock, clock.size() == 5 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
    if (!day.isValid() || !time.isValid())
        return {std::nullopt, unreadable};
    // No check for a skipped time as in parseLocalDate(), because UTC has no daylight-saving
    // changes.
    return {QDateTime(day, time, Qt::UTC), QString()};
}

// How many eclipses one run lists.
constexpr int kDefaultEclipseCount = 5;
// The help text of --count spells out both this limit and the default as words, so a change here
// has to be made there too.
constexpr int kMaximumEclipseCount = 50;

// The date is set first, because the display and the record are both read from `calc` afterwards.
// The same object serves each line of a --dates file, and the hemisphere chosen before the first
// call applies to them all.
void answer(MoonCalc &calc, const QDateTime &date, bool json, const std::optional<Place> &place)
{
    calc.setDate(date);
    const MoonDisplay display = moonDisplay(calc);
    writeOut(json ? jsonRecord(calc, display, place) : plainRecord(display, place, calc.date()));
}

} // namespace

// Checks the options first, then takes one of four branches: eclipses, a month, a file of dates,
// or a single date. Status 2 means input that cannot be used, 1 an answer that did not arrive, 0
// success. Apart from a --dates file, which can stop midway, nothing of the answer is written
// before the input is accepted.
int runMoonCommand(int argc, char **argv)
{
    // Has to exist before the parser reads QCoreApplication::arguments() and before translations
    // are installed.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvalet moon"));

    QCommandLineParser parser;
    // An optional, so that each branch can drop the translations with reset() just before it
    // writes its answer. It is filled here, ahead of the option descriptions, because those are
    // translated as they are built.
    std::optional<InstalledTranslations> language(std::in_place);
    parser.setApplicationDescription(
        QCoreApplication::translate("Subcommand", "The Moon's phase, illumination, distance and age for a date."));
    const QCommandLineOption helpOption = addSubcommandHelpOption(parser);
    const QCommandLineOption dateOption(
        QStringLiteral("date"),
        QCoreApplication::translate("Subcommand", "Local date \"YYYY-MM-DD HH:MM[:SS]\" (default: now)."),
        QStringLiteral("date"));
    const QCommandLineOption datesOption(
        QStringLiteral("dates"), QCoreApplication::translate("Subcommand", "File with one local date per line."),
        QStringLiteral("file"));
    const QCommandLineOption monthOption(
        QStringLiteral("month"),
        QCoreApplication::translate("Subcommand", "The phase calendar of one month \"YYYY-MM\" of local days."),
        QStringLiteral("month"));
    const QCommandLineOption southernOption(QStringLiteral("southern"),
                                            QCoreApplication::translate("Subcommand", "Southern-hemisphere display."));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QCoreApplication::translate("Subcommand", "One JSON object per date."));
    const QCommandLineOption placeOption(
        QStringLiteral("place"),
        QCoreApplication::translate(
            "Subcommand", "Moonrise, moonset, the Moon's altitude and azimuth, sunrise, sunset and darkness at "
                          "\"LAT,LON\" (degrees, north and east positive; default: the place in the preferences)."),
        QStringLiteral("LAT,LON"));
    const QCommandLineOption eclipsesOption(
        QStringLiteral("eclipses"),
        QCoreApplication::translate("Subcommand",
                                    "The next eclipses of the Sun and the Moon, with what the place sees of them."));
    const QCommandLineOption fromOption(
        QStringLiteral("from"),
        QCoreApplication::translate("Subcommand",
                                    "With --eclipses: from this local date, or a UTC time ending in Z (default: now)."),
        QStringLiteral("date"));
    const QCommandLineOption countOption(
        QStringLiteral("count"),
        QCoreApplication::translate("Subcommand", "With --eclipses: how many, 1 to 50 (default: 5)."),
        QStringLiteral("N"));
    parser.addOptions({dateOption, datesOption, monthOption, southernOption, jsonOption, placeOption, eclipsesOption,
                       fromOption, countOption});

    // parse() only reports an error, where process() would print its own message and exit; this
    // keeps the prefix and the status in our hands. The first argument is the subcommand's name,
    // which the parser takes for the program's.
    if (!parser.parse(QCoreApplication::arguments())) {
        writeError(parser.errorText());
        return 2;
    }
    // Help comes before the checks on combinations, so it is shown even beside options that
    // exclude each other. An unknown option has already ended the run above.
    if (parser.isSet(helpOption))
        return writeSubcommandHelp(parser, "corvalet moon");
    if (!parser.positionalArguments().isEmpty()) {
        writeError(QCoreApplication::translate("Subcommand", "unexpected argument \"%1\"")
                       .arg(parser.positionalArguments().constFirst()));
        return 2;
    }
    // Each flag counts as 0 or 1, so a sum of 2 or 3 is a conflict. A sum of 0 is fine and means
    // the present moment, unless --eclipses is given.
    if (int(parser.isSet(dateOption)) + int(parser.isSet(datesOption)) + int(parser.isSet(monthOption)) > 1) {
        writeError(QCoreApplication::translate("Subcommand", "only one of --date, --dates and --month can be used"));
        return 2;
    }

    const bool eclipses = parser.isSet(eclipsesOption);
    if (eclipses && (parser.isSet(dateOption) || parser.isSet(datesOption) || parser.isSet(monthOption))) {
        writeError(
            QCoreApplication::translate("Subcommand", "--eclipses cannot be used with --date, --dates or --month"));
        return 2;
    }
    // Refused rather than ignored, so that a forgotten --eclipses does not quietly produce a
    // record for the present moment.
    if (!eclipses && (parser.isSet(fromOption) || parser.isSet(countOption))) {
        writeError(QCoreApplication::translate("Subcommand", "--from and --count go with --eclipses"));
        return 2;
    }
    // Stays invalid without --from; the eclipse branch takes that as the sign to start from now.
    QDateTime from;
    int count = kDefaultEclipseCount;
    if (parser.isSet(fromOption)) {
        const ParsedDate parsed = parseFromInstant(parser.value(fromOption));
        if (!parsed.date) {
            writeError(parsed.problem);
            return 2;
        }
        from = *parsed.date;
    }
    if (parser.isSet(countOption)) {
        bool ok = false;
        count = parser.value(countOption).trimmed().toInt(&ok);
        // toInt() refuses "", "5.5" and "five"; the range test then refuses 0 and 51.
        if (!ok || count < 1 || count > kMaximumEclipseCount) {
            writeError(
                QCoreApplication::translate("Subcommand", "cannot read count \"%1\"; use a whole number from 1 to %2")
                    .arg(parser.value(countOption))
                    .arg(kMaximumEclipseCount));
            return 2;
        }
    }

    // The command line wins over the preferences. A --place that cannot be read ends the run
    // instead of falling back to the stored place, which would answer for somewhere else.
    std::optional<Place> place;
    if (parser.isSet(placeOption)) {
        const CoordinatesReading reading = readCoordinates(parser.value(placeOption));
        if (!reading.point) {
            writeError(QCoreApplication::translate("Subcommand", "cannot read place: ") + reading.problem);
            return 2;
        }
        place = Place{QString(), *reading.point};
    } else {
        place = PreferenceStore::readPlace(Settings(Settings::standardFilePath()));
    }

    // The help and the complaints about the arguments are for a person; the
    // answer stays in the program's words, which scripts read.
    const bool json = parser.isSet(jsonOption);
    if (eclipses) {
        language.reset();
        if (!from.isValid())
            from = Clock().now();
        for (const Eclipses::Eclipse &eclipse : Eclipses::eclipsesFrom(from, count)) {
            std::optional<Eclipses::LocalCircumstances> local;
            if (place)
                local = Eclipses::localCircumstances(eclipse, place->point);
            writeOut(json ? jsonEclipse(eclipse, local) : plainEclipse(eclipse, local));
        }
        return statusOfWrittenAnswer();
    }
    if (parser.isSet(monthOption)) {
        // Parsed while the translations are still installed, so that the complaint is in the
        // user's language; they are dropped only once the month is accepted.
        const std::optional<QDate> first = parseMonth(parser.value(monthOption));
        if (!first) {
            writeError(QCoreApplication::translate("Subcommand", "cannot read month \"%1\"; use \"YYYY-MM\"")
                           .arg(parser.value(monthOption)));
            return 2;
        }
        const MoonMonth month = moonMonth(first->year(), first->month());
        const bool southern = parser.isSet(southernOption);
        language.reset();
        writeOut(json ? jsonMonth(month, southern, place) : plainMonth(month, southern, place));
        return statusOfWrittenAnswer();
    }

    const Clock clock;
    // The starting date is only a placeholder, as answer() sets the real one before anything is
    // read.
    MoonCalc calc(clock.now());
    calc.setDisplayForSouthernHemisphere(parser.isSet(southernOption));

    if (parser.isSet(datesOption)) {
        const QString path = parser.value(datesOption);
        QString errorString;
        // The whole file is read before the first record is written. The limit is 64 * 1048576 =
        // 67108864 bytes, which at 17 bytes for a line such as "2024-03-08 05:48" with its newline
        // is about 3.9 million dates.
        const std::optional<QByteArray> bytes = readFileContents(path, kMaximumDatesFileBytes, &errorString);
        if (!bytes) {
            writeError(QCoreApplication::translate("Subcommand", "cannot read \"%1\": %2").arg(path, errorString));
            return 2;
        }
        // Read as text: a line may end in CR LF.
        QStringList lines = QString::fromUtf8(*bytes).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        // The newline that ends the last line starts no line of its own.
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        language.reset();
        // Blank lines are skipped but still counted, so the number in a complaint, i + 1, is the
        // one a text editor shows.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines.at(i).trimmed().isEmpty())
                continue;
            const ParsedDate parsed = parseLocalDate(lines.at(i));
            if (!parsed.date) {
                // Stop here, so that every record written answers its own line.
                writeError(QStringLiteral("line %1: %2").arg(i + 1).arg(parsed.problem));
                // The result is not used: the status is 2 for the unreadable line whether or not
                // the earlier records arrived.
                standardOutputWritten("corvalet moon");
                return 2;
            }
            answer(calc, *parsed.date, json, place);
        }
        return statusOfWrittenAnswer();
    }

    // Only a default. A --date that cannot be read ends the run below instead of being answered
    // with the present moment.
    QDateTime date = clock.now();
    if (parser.isSet(dateOption)) {
        const ParsedDate parsed = parseLocalDate(parser.value(dateOption));
        if (!parsed.date) {
            writeError(parsed.problem);
            return 2;
        }
        date = *parsed.date;
    }
    language.reset();
    answer(calc, date, json, place);
    return statusOfWrittenAnswer();
}
