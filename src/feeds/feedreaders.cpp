// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feedreaders.h"

#include "feeds/protonflux.h"

#include "feeds/jsoncursor.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Feeds {

namespace {

using Kind = JsonCursor::Kind;

QString missingField(const QString &name)
{
    return QStringLiteral("no field \"%1\"").arg(name);
}

// Ask for this once the cursor has failed, since the text comes from the cursor's own error().
QString notJson(const JsonCursor &cursor)
{
    return QStringLiteral("not JSON (%1)").arg(cursor.error());
}

// Why the body is no JSON before it is walked: nothing, or an HTML page
// (what a proxy or an outage answers with).
QString openingProblem(QByteArrayView body)
{
    // Blank bytes are stepped over before the body is judged, so a body of nothing but line breaks
    // is told as empty, the same as one of zero length.
    qsizetype at = 0;
    while (at < body.size() && QByteArrayView(" \t\r\n\f\v").contains(body[at]))
        ++at;
    if (at == body.size())
        return QStringLiteral("an empty file");
    // 64 bytes are enough to know a page by its opening tag, so a long body is not copied and
    // lowered as a whole. The min() keeps sliced() within a body shorter than that.
    const QByteArray start = body.sliced(at, std::min<qsizetype>(64, body.size() - at)).toByteArray().toLower();
    if (start.startsWith("<!doctype html") || start.startsWith("<html"))
        return QStringLiteral("an HTML page, not JSON");
    // An empty answer means that the walk may start. It does not say that the body is JSON; the
    // cursor finds that out.
    return QString();
}

// Where the walk of a body ended: why it is not JSON, or nothing. Notes
// whether a whole document came with more bytes after it.
QString finishWalk(JsonCursor &cursor, ReadNotes &notes)
{
    // Call this after the outermost value has been walked. The note on further bytes is taken on
    // the failing path, so a body that ends cleanly leaves it as it was.
    if (cursor.finish())
        return QString();
    notes.moreAfterDocument = cursor.moreAfterDocument();
    return notJson(cursor);
}

// The refusal of a body that is not of the expected shape at its top: a
// fault in the JSON itself is told as such.
QString shapeProblem(JsonCursor &cursor, ReadNotes &notes, const QString &expected)
{
    // No value starts here. The attempt to read one comes before the error text is asked for, so
    // that the cursor has met the fault it is to describe.
    if (cursor.peek() == Kind::None) {
        cursor.readScalar();
        return notJson(cursor);
    }
    // A document of another shape followed by more bytes is still a
    // rewritten body.
    cursor.skipValue();
    // The walk is finished even though the body is refused either way, because it may find bytes
    // after the document. Those outrank the shape: "{}" sent for a table gives `expected`, while
    // "{}" with more behind it gives the finishWalk() text.
    const QString problem = finishWalk(cursor, notes);
    return notes.moreAfterDocument ? problem : expected;
}

// The digits at `at`, `count` of them; -1 when they are not all digits.
int digitsAt(QByteArrayView text, qsizetype at, qsizetype count)
{
    // The length is checked here, so callers may pass a position at or past the end of the text
    // and get -1, not a read beyond it.
    if (at + count > text.size())
        return -1;
    // Signs and blanks are no digits here: "08" gives 8, while "-8" and " 8" give -1. A negative
    // result therefore cannot be mistaken for a value read.
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool isSpaceByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

QByteArrayView trimmedBytes(QByteArrayView text)
{
    // The view is narrowed at both ends without copying, so the result points into the same bytes
    // as `text` and lives no longer than they do.
    while (!text.isEmpty() && isSpaceByte(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpaceByte(text.back()))
        text.chop(1);
    return text;
}

// "2026-10-27T00:00:00", "2026-02-02 00:00:00.000", "2026-08-06T01:28Z",
// "2026-11-03T20:00:00+05:00": read by hand, since a feed holds thousands
// and Qt's parser goes through the local time zone for each.
QDateTime feedTimeOfBytes(QByteArrayView raw)
{
    const QByteArrayView text = trimmedBytes(raw);
    // 16 characters are the shortest form, "2026-08-06T01:28". The length is tested first, as the
    // separators are then read at fixed positions.
    if (text.size() < 16 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':')
        return QDateTime();
    // A part that is not all digits comes back as -1 and is carried along; one test further down
    // refuses them together.
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    int second = 0;
    int millisecond = 0;
    qsizetype at = 16;
    if (at < text.size() && text[at] == ':') {
        // The position moves on by three even when the seconds are cut short. "…01:28:3" then ends
        // past the text with second at -1, and the last test refuses it.
        second = digitsAt(text, at + 1, 2);
        at += 3;
        if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
            const qsizetype start = ++at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                // Three digits of the fraction are kept and the rest are stepped over, so
                // ".123456" gives 123 ms, cut and not rounded.
                if (at - start < 3)
                    millisecond = millisecond * 10 + (text[at] - '0');
                ++at;
            }
            // A point or comma with no digit after it is refused.
            if (at == start)
                return QDateTime();
            // A short fraction is filled up to thousandths: ".5" is read as 5 and becomes 500 ms,
            // ".25" becomes 250 ms.
            for (qsizetype digits = at - start; digits < 3; ++digits)
                millisecond *= 10;
        }
    }
    int offsetSeconds = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        // Offsets are taken as "+05:00", "+0500" or "+05". The sign is held apart and applied to
        // hours and minutes together, so "-03:30" gives -12600 seconds.
        const int sign = text[at] == '-' ? -1 : 1;
        const int hours = digitsAt(text, at + 1, 2);
        at += 3;
        int minutes = 0;
        if (at < text.size() && text[at] == ':')
            ++at;
        if (at < text.size()) {
            minutes = digitsAt(text, at, 2);
            at += 2;
        }
        // Unreadable digits are -1 and fail here as well, so an odd offset refuses the time and is
        // not taken for zero.
        if (hours < 0 || hours > 14 || minutes < 0 || minutes > 59)
            return QDateTime();
        offsetSeconds = sign * (hours * 3600 + minutes * 60);
    }
    // The whole text must have been used up. Anything left after the time or its zone makes it
    // invalid, so a longer form is not cut down quietly.
    if (at != text.size() || year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return QDateTime();
    // The digits may still name no real moment: 30 February, hour 24 and second 60 pass the
    // reading above and are refused by isValid().
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, millisecond);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // A time without a zone counts as UTC. An offset is taken off to get there: 20:00 at "+05:00"
    // has an offset of 18000 seconds and becomes 15:00 UTC.
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

// A string's bytes as they stand, or its text in Latin-1 where it had escapes.
QByteArray plainBytes(const JsonScalar &value)
{
    // The raw bytes of an escaped string still hold its backslashes, so its decoded text is used.
    // The time forms are plain ASCII, for which Latin-1 gives one byte per character, as the fixed
    // positions in feedTimeOfBytes() need.
    return value.escaped ? value.text().toLatin1() : value.raw.toByteArray();
}

// One row of a table feed: its keys and values where they lie in the body.
class Row
{
public:
    // One Row serves a whole table and is cleared between rows, so its storage is used again. What
    // it holds is valid until the next row is read; a reader that wants to keep a value copies it
    // out.
    void clear() { _fields.clear(); }
    void add(const JsonScalar &key, const JsonScalar &value) { _fields.append({key, value}); }
    // The last value under `key`, as a parsed object would keep; Absent
    // when there is none.
    JsonScalar value(QLatin1StringView key) const
    {
        // Searching from the end makes a repeated key answer with its last value: {"Kp":1,"Kp":2}
        // gives 2.
        for (qsizetype i = _fields.size(); i-- > 0;) {
            if (_fields[i].key.is(key))
                return _fields[i].value;
        }
        return JsonScalar();
    }
    bool has(QLatin1StringView key) const { return !value(key).isAbsent(); }

private:
    struct Field
    {
        JsonScalar key;
        JsonScalar value;
    };
    // Up to 48 fields lie inside the Row itself, without a heap allocation; a wider row still
    // works but moves to the heap.
    QVarLengthArray<Field, 48> _fields;
};

// Reads the object at the cursor into `row`; false when it is none.
bool readObjectRow(JsonCursor &cursor, Row &row)
{
    // A false here means that no object was entered, so the value still has to be skipped by the
    // caller, or tested with peek() beforehand.
    if (!cursor.enterObject())
        return false;
    row.clear();
    JsonScalar key;
    while (cursor.nextMember(&key))
        row.add(key, cursor.readScalar());
    // A row broken off by a JSON fault is withheld, although its first fields may have been read,
    // so half a row does not reach a reader.
    return !cursor.failed();
}

// Walks the rows of a table feed, handing each to `take`, from either form:
// an array of objects, or an array of arrays whose first row holds the keys.
// A row not of the table's form is skipped. Answers why the body is no
// table at all.
template <typename Take> QString walkTable(QByteArrayView body, ReadNotes &notes, const QString &notAnArray, Take take)
{
    if (const QString problem = openingProblem(body); !problem.isEmpty())
        return problem;
    JsonCursor cursor(body);
    if (!cursor.enterArray())
        return shapeProblem(cursor, notes, notAnArray);
    // An empty array and a broken one both give no first element; failed() tells them apart.
    if (!cursor.nextElement())
        return cursor.failed() ? notJson(cursor) : QStringLiteral("no rows");
    Row row;
    // The first element decides the form for the whole table. It is peeked at and not consumed,
    // since in the object form it is already data.
    const Kind form = cursor.peek();
    if (form == Kind::Array) {
        QList<JsonScalar> keys;
        cursor.enterArray();
        while (cursor.nextElement())
            keys.append(cursor.readScalar());
        qsizetype rows = 0;
        while (cursor.nextElement()) {
            // Malformed rows are counted too. A table with nothing but such rows is thus not
            // called empty; the reader then reports how many were skipped.
            ++rows;
            if (!cursor.enterArray()) {
                ++notes.incomplete;
                cursor.skipValue();
                continue;
            }
            row.clear();
            // Cells belong to keys by position. Cells beyond the header are read, to move the
            // cursor on, and dropped. With three keys and a row of two cells the third key is
            // absent from the row.
            for (qsizetype column = 0; cursor.nextElement(); ++column) {
                const JsonScalar cell = cursor.readScalar();
                if (column < keys.size())
                    row.add(keys[column], cell);
            }
            // A fault inside the row ends the walk, and the part read so far is not handed on.
            if (!cursor.failed())
                take(row);
        }
        // `take` has been called for the good rows by now, yet a fault anywhere in the body
        // refuses all of it. Callers must look at the answer before they use what `take` gathered.
        if (const QString problem = finishWalk(cursor, notes); !problem.isEmpty())
            return problem;
        return rows == 0 ? QStringLiteral("no rows below the header") : QString();
    }
    if (form != Kind::Object)
        return shapeProblem(cursor, notes, QStringLiteral("rows are neither objects nor arrays"));
    // The loop tests at its end because the first element was already stepped to above. `continue`
    // jumps to that test, so a skipped row still moves on to the next element.
    do {
        if (cursor.peek() != Kind::Object) {
            ++notes.incomplete;
            cursor.skipValue();
            continue;
        }
        if (readObjectRow(cursor, row))
            take(row);
    } while (cursor.nextElement());
    return finishWalk(cursor, notes);
}

void sortByTime(QList<TimedValue> &series)
{
    // The sort is stable, so rows with the same time keep the order the feed gave them.
    std::stable_sort(series.begin(), series.end(),
                     [](const TimedValue &a, const TimedValue &b) { return a.time < b.time; });
}

// Which of a reader's fields some row had, so that a body without any
// readable row says which field it lacks.
class Presence
{
public:
    // The pointers are kept and the names are not copied, so they have to outlive the object; the
    // readers pass string literals.
    Presence(std::initializer_list<const char *> names) : _names(names), _seen(names.size(), false) {}
    void note(const Row &row)
    {
        for (size_t i = 0; i < _names.size(); ++i) {
            // A name once seen is not looked up again, which spares a search of the row for each
            // of a feed's many rows.
            if (!_seen[i] && row.has(QLatin1StringView(_names[i])))
                _seen[i] = true;
        }
    }
    // "no field "Kp"" for the first field no row had; empty when all were.
    QString missing() const
    {
        // The names are tried in the order they were given, so a reader's list also decides which
        // of several lacking fields is reported.
        for (size_t i = 0; i < _names.size(); ++i) {
            if (!_seen[i])
                return missingField(QLatin1String(_names[i]));
        }
        return QString();
    }

private:
    std::vector<const char *> _names;
    std::vector<bool> _seen;
};

QString noReadableRow(const Presence &presence, const QString &text, const ReadNotes &notes)
{
    // A lacking field is told before the count of skipped rows, as it explains why they were
    // unreadable. A feed whose rows have no "Kp" gives the field's name, not a number of skipped
    // rows.
    if (const QString missing = presence.missing(); !missing.isEmpty())
        return missing;
    if (notes.skipped() > 0)
        return QStringLiteral("%1 (%2 skipped as unreadable)").arg(text).arg(notes.skipped());
    return text;
}

// A number given as a number or as text; nothing for null, NaN or anything
// else. An infinite one is kept for the range to refuse.
std::optional<double> number(const JsonScalar &value)
{
    // A JSON number is passed on as it stands; the range tests of the readers come afterwards.
    if (value.isNumber())
        return value.number;
    if (!value.isString())
        return std::nullopt;
    // Most are plain decimals ("2.33"); anything else goes the long way.
    if (!value.escaped) {
        const QByteArrayView text = trimmedBytes(value.raw);
        double parsed = 0;
        const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The parse must reach the end of the text, else "2.33abc" would pass as 2.33. "inf" is
        // accepted here and fails the range test later; "nan" is taken for unknown.
        if (!text.isEmpty() && result.ec == std::errc() && result.ptr == text.data() + text.size())
            return std::isnan(parsed) ? std::nullopt : std::optional<double>(parsed);
    }
    bool ok = false;
    // The longer way takes forms that from_chars refuses, such as a leading plus in "+2.33", and
    // strings with escapes.
    const double parsed = value.text().trimmed().toDouble(&ok);
    if (ok && !std::isnan(parsed))
        return parsed;
    return std::nullopt;
}

bool within(double value, double minimum, double maximum)
{
    // Both ends belong to the range. NaN fails either comparison and so lies in no range.
    return value >= minimum && value <= maximum;
}

// An optional value outside its range; an unknown one is not.
bool outside(const std::optional<double> &value, double minimum, double maximum)
{
    // An unknown value passes, so a row can be kept with a gap in it. Readers that cannot do
    // without the value test for its presence separately.
    return value && !within(*value, minimum, maximum);
}

// A time given as a string; invalid for anything else.
QDateTime timeOf(const JsonScalar &value)
{
    // A number is not read as a time, so a count of seconds gives an invalid time here.
    if (!value.isString())
        return QDateTime();
    return value.escaped ? feedTimeOfBytes(plainBytes(value)) : feedTimeOfBytes(value.raw);
}

QDateTime timeOf(const Row &row)
{
    return timeOf(row.value(QLatin1StringView("time_tag")));
}

// `time` lies more than `seconds` after `now` (no check without a `now`).
bool aheadOf(const QDateTime &time, const QDateTime &now, qint64 seconds)
{
    // A time exactly at the limit still passes. An invalid `time` passes as well, so readers that
    // need one have to test isValid() themselves.
    return now.isValid() && time.isValid() && time > now.addSecs(seconds);
}

bool measuredAhead(const QDateTime &time, const QDateTime &now)
{
    return aheadOf(time, now, Plausible::kMeasuredAheadSeconds);
}

// The notes to write into: the caller's, or a scratch copy.
class NotesFor
{
public:
    // The caller's notes are emptied first, so counts from an earlier read are not added to.
    // `_notes` may point at this object's own `_own`; keep it as a local of the reader and do not
    // copy it.
    explicit NotesFor(ReadNotes *notes) : _notes(notes ? notes : &_own) { *_notes = ReadNotes(); }
    ReadNotes &operator*() { return *_notes; }
    ReadNotes *operator->() { return _notes; }

private:
    ReadNotes _own;
    ReadNotes *_notes;
};

bool isActive(const Row &row)
{
    // The flag may come as a JSON true or as the text "true" in any case. Anything else, a missing
    // field included, leaves the row inactive.
    const JsonScalar active = row.value(QLatin1StringView("active"));
    return active.kind == JsonScalar::Kind::True ||
           active.text().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The newest readable row from the spacecraft marked active, for the two
// real-time solar-wind feeds: its time and its values in the order of
// `fields`, each with its range.
struct FieldRange
{
    const char *name;
    double minimum;
    double maximum;
};
template <size_t N> struct ActiveReading
{
    QDateTime time;
    std::array<std::optional<double>, N> values;
    // One field's readable rows from the active spacecraft, ascending.
    QList<TimedValue> series = {};
};

template <size_t N>
Reading<ActiveReading<N>> readActiveSpacecraft(QByteArrayView body, const QDateTime &now, ReadNotes &notes,
                                               const std::array<FieldRange, N> &fields, Presence presence,
                                               size_t seriesField)
{
    // Rows may come in any order: the newest is tracked by its time while the series is gathered,
    // and the series is sorted at the end.
    std::optional<ActiveReading<N>> newest;
    QList<TimedValue> series;
    const QString problem = walkTable(body, notes, QStringLiteral("not an array of rows"), [&](const Row &row) {
        presence.note(row);
        // Rows of an inactive spacecraft are not counted as skipped. They have been noted for
        // their fields before, so a feed with no active row is not said to lack a field.
        if (!isActive(row))
            return;
        ActiveReading<N> reading;
        reading.time = timeOf(row);
        if (!reading.time.isValid()) {
            ++notes.incomplete;
            return;
        }
        for (size_t i = 0; i < N; ++i) {
            const JsonScalar value = row.value(QLatin1StringView(fields[i].name));
            // A field missing from the row drops the row, while a field that is there but null
            // stays as an unknown value. A row with a null density can thus still be the newest.
            if (value.isAbsent()) {
                ++notes.incomplete;
                return;
            }
            reading.values[i] = number(value);
            // One value out of range drops the whole row, its good values included, as the reading
            // is used as a unit.
            if (outside(reading.values[i], fields[i].minimum, fields[i].maximum)) {
                ++notes.outOfRange;
                return;
            }
        }
        if (measuredAhead(reading.time, now)) {
            ++notes.ahead;
            return;
        }
        // An unknown value is appended too and stands in the series as a gap at its time.
        series.append({reading.time, reading.values[seriesField]});
        // The comparison is strict: of two active rows with the same time the one earlier in the
        // feed stays.
        if (!newest || reading.time > newest->time)
            newest = reading;
    });
    if (!problem.isEmpty())
        return problem;
    if (!newest)
        return noReadableRow(presence, QStringLiteral("no row from an active spacecraft"), notes);
    sortByTime(series);
    // The series is attached once, after the walk, so `newest = reading` copies no growing list on
    // the way.
    newest->series = std::move(series);
    return *newest;
}

// A scale's level ("G2" as "2", or a number); null and absent are 0.
std::optional<int> scaleLevel(const JsonScalar &value)
{
    // Null and absent mean level 0, but text that is no number, "G2" with its letter included,
    // gives nothing and makes the caller refuse the entry.
    if (value.isNull() || value.isAbsent())
        return 0;
    const std::optional<double> level = number(value);
    if (!level || !within(*level, 0, Plausible::kMaximumScale))
        return std::nullopt;
    // The range has been tested, so clamping changes nothing here; what remains is the rounding,
    // 2.4 to 2.
    return roundedWithin(*level, 0, Plausible::kMaximumScale);
}

// A probability in percent; null and absent are 0.
std::optional<int> percentage(const JsonScalar &value)
{
    // No probability counts as 0 percent, while 101 or unreadable text gives nothing. A missing
    // figure thus does not cost the day, and a bad one does.
    if (value.isNull() || value.isAbsent())
        return 0;
    const std::optional<double> percent = number(value);
    if (!percent || !within(*percent, 0, 100))
        return std::nullopt;
    return roundedWithin(*percent, 0, 100);
}

// One day of the scales: its stamps and its three scales' fields.
struct ScaleFields
{
    // Tells a scale that came as an object from one that was missing or of another kind. Without
    // it both would look like level 0, since scaleLevel() takes absent for 0.
    bool present = false;
    JsonScalar scale;
    JsonScalar minorProb;
    JsonScalar majorProb;
    JsonScalar prob;
};
struct DayFields
{
    bool present = false;
    QString dateStamp;
    QString timeStamp;
    ScaleFields g, s, r;
};

ScaleFields readScaleFields(JsonCursor &cursor)
{
    ScaleFields fields;
    // Whatever stands here must be consumed, or the walk of the day around it would lose its
    // place.
    if (!cursor.enterObject()) {
        cursor.skipValue();
        return fields;
    }
    fields.present = true;
    JsonScalar key;
    while (cursor.nextMember(&key)) {
        // The value is read before its key is compared, so members of no interest are consumed as
        // well.
        const JsonScalar value = cursor.readScalar();
        if (key.is(QLatin1StringView("Scale")))
            fields.scale = value;
        else if (key.is(QLatin1StringView("MinorProb")))
            fields.minorProb = value;
        else if (key.is(QLatin1StringView("MajorProb")))
            fields.majorProb = value;
        else if (key.is(QLatin1StringView("Prob")))
            fields.prob = value;
    }
    return fields;
}

DayFields readDayFields(JsonCursor &cursor)
{
    DayFields day;
    if (!cursor.enterObject()) {
        cursor.skipValue();
        return day;
    }
    day.present = true;
    JsonScalar key;
    while (cursor.nextMember(&key)) {
        // Each branch consumes exactly one value, and a new one has to do the same. The branch for
        // unknown keys is what lets the feed add members without breaking the walk.
        if (key.is(QLatin1StringView("G")))
            day.g = readScaleFields(cursor);
        else if (key.is(QLatin1StringView("S")))
            day.s = readScaleFields(cursor);
        else if (key.is(QLatin1StringView("R")))
            day.r = readScaleFields(cursor);
        else if (key.is(QLatin1StringView("DateStamp")))
            day.dateStamp = cursor.readScalar().text();
        else if (key.is(QLatin1StringView("TimeStamp")))
            day.timeStamp = cursor.readScalar().text();
        else
            cursor.skipValue();
    }
    return day;
}

// A flare class field: empty while unknown (null or empty), else a class.
std::optional<QString> flareClassField(const JsonScalar &value)
{
    // There are three outcomes: null or "" gives an empty string (unknown), "M1.2" gives itself,
    // and "Z9" gives nothing, which the caller counts as out of range. Test the optional first and
    // the string after it.
    const QString text = value.text().trimmed();
    if (text.isEmpty() && (value.isNull() || value.isString()))
        return QString();
    if (!isFlareClass(text))
        return std::nullopt;
    return text;
}

// An integer given as a whole number; nothing for anything else.
std::optional<int> wholeNumber(const JsonScalar &value)
{
    // The bounds come before the cast: they fit an int and also refuse NaN and infinity. 3.5 fails
    // the floor test; 3.0 gives 3.
    if (!value.isNumber() || !within(value.number, -1e9, 1e9) || std::floor(value.number) != value.number)
        return std::nullopt;
    return int(value.number);
}

} // namespace

QDateTime feedTime(const QString &text)
{
    // The text takes the same path as the bytes of a feed, so the same forms are accepted and a
    // time without a zone is UTC.
    return feedTimeOfBytes(text.toLatin1());
}

int roundedWithin(double value, int minimum, int maximum)
{
    // NaN would pass through clamp() and its cast to int is undefined, hence the early answer.
    // Infinities are clamped to the nearer end, and clamping before rounding keeps the cast within
    // the int's range.
    if (std::isnan(value))
        return minimum;
    return int(std::round(std::clamp(value, double(minimum), double(maximum))));
}

int geomagneticLevel(double kp)
{
    // Written as a negation so that NaN is caught along with negative values.
    if (!(kp >= 0))
        return 0;
    // Kp comes in thirds; 4.67 (5-) already counts as G1.
    const double rounded = std::floor(std::min(kp, 100.0) + 1.0 / 3.0 + 0.01);
    // Worked through: 4.67 + 0.343 is 5.013, floored to 5, so G1; 4.33 gives 4.673, floored to 4,
    // so 0; 9 gives 9.343, floored to 9, so G5. Anything higher is held at 5.
    return roundedWithin(rounded - 4, 0, 5);
}

QString flareClassForFlux(double flux)
{
    // NaN, zero and negative fluxes have no class and give an empty string.
    if (!(flux > 0))
        return QString();
    static const struct
    {
        char letter;
        double base;
    } kClasses[] = {{'X', 1e-4}, {'M', 1e-5}, {'C', 1e-6}, {'B', 1e-7}, {'A', 1e-8}};
    // The classes run from the strongest down, and the search stops at A whatever the flux. A flux
    // of 5e-9 lies below A's base and gives "A0.5".
    int index = 0;
    while (index < 4 && flux < kClasses[index].base)
        ++index;
    // The flux is expressed in units of its class and rounded to one decimal: 2.34e-5 / 1e-5 is
    // 2.34, giving "M2.3".
    double mantissa = std::round(flux / kClasses[index].base * 10.0) / 10.0;
    // 9.96e-6 rounds to C10.0, which is M1.0.
    if (index > 0 && mantissa >= 10.0) {
        // X has no class above it and keeps counting, so 1e-3 stays "X10.0".
        --index;
        mantissa /= 10.0;
    }
    return QLatin1Char(kClasses[index].letter) + QString::number(mantissa, 'f', 1);
}

bool isFlareClass(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[ABCMX][0-9]+(\\.[0-9]+)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The form alone would admit "A0.0"; a class must also stand for some flux. The form has no
    // room for blanks, so callers trim first.
    return form.match(text).hasMatch() && text.mid(1).toDouble() > 0;
}

double fluxForFlareClass(const QString &flareClass)
{
    static const QString letters = QStringLiteral("ABCMX");
    const QString text = flareClass.trimmed().toUpper();
    // A letter's place in the list is its power of ten above A. The empty text is tested first,
    // since front() needs a character.
    const qsizetype decade = text.isEmpty() ? -1 : letters.indexOf(text.front());
    bool ok = false;
    const double mantissa = text.mid(1).toDouble(&ok);
    // Zero stands for "no flux known": an unknown letter, a missing or unreadable number, a
    // negative or an infinite one.
    if (decade < 0 || !ok || !(mantissa >= 0) || !std::isfinite(mantissa))
        return 0;
    // "M2.5" has M at place 3, so 2.5 times 10 to the power of 3 - 8, which is 2.5e-5. This undoes
    // flareClassForFlux() to its one decimal.
    return mantissa * std::pow(10.0, double(decade) - 8.0);
}

int radioBlackoutLevel(double flux)
{
    // A hair below each threshold still counts: classes carry one decimal.
    static const double thresholds[] = {2e-3, 1e-3, 1e-4, 5e-5, 1e-5};
    // The thresholds fall from the strongest, so the first one reached gives the level: 6e-5
    // misses three, meets 5e-5 at index 3 and gives 2. The slight reduction keeps a class like
    // "M1.0", whose flux is computed with pow(), from falling just short of 1e-5. NaN meets none
    // and gives 0.
    for (int index = 0; index < 5; ++index) {
        if (flux >= thresholds[index] * (1 - 1e-9))
            return 5 - index;
    }
    return 0;
}

int AuroraGrid::at(int longitude, int latitude) const
{
    // Longitudes are not wrapped: -1 and kLongitudes both give 0, as does a latitude beyond the
    // poles.
    if (longitude < 0 || longitude >= kLongitudes || latitude < -90 || latitude > 90)
        return 0;
    // The values lie longitude by longitude, with latitudes from -90 up inside each; the 90 added
    // moves -90 to index 0. readAuroraGrid() writes with the same formula, so change both
    // together. The grid must have been filled, as that reader does, before a point is asked for.
    return probability[longitude * kLatitudes + latitude + 90];
}

Reading<QList<KpValue>> readPlanetaryKIndex(QByteArrayView body, const QDateTime &now, ReadNotes *readNotes)
{
    NotesFor notes(readNotes);
    // Field names are told apart by case: this feed has "Kp" where the forecast has "kp".
    Presence presence({"time_tag", "Kp"});
    QList<KpValue> values;
    const QString problem = walkTable(body, *notes, QStringLiteral("not an array of rows"), [&](const Row &row) {
        presence.note(row);
        const QDateTime time = timeOf(row);
        const std::optional<double> kp = number(row.value(QLatin1StringView("Kp")));
        // The tests form one chain, so a row is counted under a single reason, the first that
        // applies: unreadable, out of range, ahead of the clock.
        if (!time.isValid() || !kp) {
            ++notes->incomplete;
        } else if (!within(*kp, 0, Plausible::kMaximumKp) ||
                   outside(number(row.value(QLatin1StringView("a_running"))), 0, Plausible::kMaximumAIndex)) {
            ++notes->outOfRange;
        } else if (measuredAhead(time, now)) {
            ++notes->ahead;
        } else {
            values.append({time, *kp});
        }
    });
    if (!problem.isEmpty())
        return problem;
    // An empty list is not handed out as a success; a reading that succeeds holds at least one
    // row.
    if (values.isEmpty())
        return noReadableRow(presence, QStringLiteral("no row with a time and a Kp value"), *notes);
    std::stable_sort(values.begin(), values.end(), [](const KpValue &a, const KpValue &b) { return a.time < b.time; });
    return values;
}

Reading<QList<KpForecastEntry>> readKpForecast(QByteArrayView body, const QDateTime &now, ReadNotes *readNotes)
{
    NotesFor notes(readNotes);
    Presence presence({"time_tag", "kp", "observed"});
    QList<KpForecastEntry> entries;
    const QString problem = walkTable(body, *notes, QStringLiteral("not an array of rows"), [&](const Row &row) {
        presence.note(row);
        const QDateTime time = timeOf(row);
        const std::optional<double> kp = number(row.value(QLatin1StringView("kp")));
        const JsonScalar observed = row.value(QLatin1StringView("observed"));
        // A row must say whether it was observed or predicted, since the limit on how far ahead it
        // may lie depends on that.
        if (!time.isValid() || !kp || !observed.isString()) {
            ++notes->incomplete;
            return;
        }
        QString scale = row.value(QLatin1StringView("noaa_scale")).text().trimmed();
        static const QRegularExpression scaleForm(QStringLiteral("^G[0-5]$"));
        // A missing or empty scale is fine, but one of another form, "G7" or "2", drops the row
        // even when its kp is good.
        if (!within(*kp, 0, Plausible::kMaximumKp) || (!scale.isEmpty() && !scaleForm.match(scale).hasMatch())) {
            ++notes->outOfRange;
            return;
        }
        // Predicted rows may lie as far ahead as the forecast reaches. Any other label is held to
        // the limit for measured values.
        const bool predicted = observed.is(QLatin1StringView("predicted"));
        if (aheadOf(time, now, predicted ? Plausible::kKpForecastAheadSeconds : Plausible::kMeasuredAheadSeconds)) {
            ++notes->ahead;
            return;
        }
        // "G0" and no scale are made the same, so users of an entry need to test for an empty
        // string and nothing else. This comes after the form test, which has to see the original
        // text.
        if (scale == QLatin1String("G0"))
            scale.clear();
        entries.append({time, *kp, observed.text(), scale});
    });
    if (!problem.isEmpty())
        return problem;
    if (entries.isEmpty())
        return noReadableRow(presence, QStringLiteral("no row with a time and a kp value"), *notes);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const KpForecastEntry &a, const KpForecastEntry &b) { return a.time < b.time; });
    return entries;
}

Reading<KpEstimate> readKpEstimate(QByteArrayView body, const QDateTime &now, ReadNotes *readNotes)
{
    NotesFor notes(readNotes);
    Presence presence({"time_tag", "estimated_kp"});
    std::optional<KpEstimate> newest;
    QList<TimedValue> series;
    const QString problem = walkTable(body, *notes, QStringLiteral("not an array of rows"), [&](const Row &row) {
        presence.note(row);
        const QDateTime time = timeOf(row);
        const std::optional<double> kp = number(row.value(QLatin1StringView("estimated_kp")));
        if (!time.isValid() || !kp) {
            ++notes->incomplete;
        } else if (!within(*kp, 0, Plausible::kMaximumKp) ||
                   outside(number(row.value(QLatin1StringView("kp_index"))), 0, Plausible::kMaximumKp)) {
            ++notes->outOfRange;
        } else if (measuredAhead(time, now)) {
            ++notes->ahead;
        } else {
            series.append({time, kp});
            // The row with the latest time is the estimate, wherever it stands in the feed; with
            // equal times the earlier row stays.
            if (!newest || time > newest->time)
                newest = KpEstimate{time, *kp};
        }
    });
    if (!problem.isEmpty())
        return problem;
    if (!newest)
        return noReadableRow(presence, QStringLiteral("no row with a time and an estimated_kp value"), *notes);
    sortByTime(series);
    newest->rows = std::move(series);
    return *newest;
}

Reading<Scales> readScales(QByteArrayView body, const QDateTime &now, ReadNotes *readNotes)
{
    NotesFor notes(readNotes);
    if (const QString problem = openingProblem(body); !problem.isEmpty())
        return problem;
    JsonCursor cursor(body);
    if (!cursor.enterObject())
        return shapeProblem(cursor, *notes, QStringLiteral("not an object of days"));
    // A day's place in this list is its place in `days`: today, "0", is at 1, and the days to come
    // are at 2 to 4.
    static const char *const kDays[] = {"-1", "0", "1", "2", "3"};
    std::array<DayFields, 5> days;
    JsonScalar key;
    while (cursor.nextMember(&key)) {
        const auto day = std::find_if(std::begin(kDays), std::end(kDays),
                                      [&key](const char *name) { return key.is(QLatin1StringView(name)); });
        if (day == std::end(kDays))
            cursor.skipValue();
        else
            days[size_t(day - std::begin(kDays))] = readDayFields(cursor);
    }
    // The JSON is judged as a whole before any day is looked at, so a body that breaks off after
    // today's entry is refused and not half used.
    if (const QString problem = finishWalk(cursor, *notes); !problem.isEmpty())
        return problem;

    const DayFields &today = days[1];
    if (!today.present)
        return QStringLiteral("no entry for today (\"0\")");
    const std::array<std::pair<const char *, const ScaleFields *>, 3> todays = {
        {{"G", &today.g}, {"S", &today.s}, {"R", &today.r}}};
    // Today's three scales must be there as objects. For the days to come a missing scale is let
    // through and counts as 0.
    for (const auto &[name, fields] : todays) {
        if (!fields->present)
            return missingField(QLatin1String(name));
    }
    const std::optional<int> g = scaleLevel(today.g.scale);
    const std::optional<int> s = scaleLevel(today.s.scale);
    const std::optional<int> r = scaleLevel(today.r.scale);
    // Today's levels are the point of the reading, so one bad level refuses it all; a bad forecast
    // day further down costs that day alone.
    if (!g || !s || !r) {
        ++notes->outOfRange;
        return QStringLiteral("today's scales are out of range");
    }
    Scales scales;
    // The two stamps are joined into the form feedTime() reads. If they do not make a time,
    // scales.time is invalid and the reading still goes on, since measuredAhead() lets an invalid
    // time pass.
    scales.time = feedTime(today.dateStamp + QLatin1Char('T') + today.timeStamp);
    if (measuredAhead(scales.time, now)) {
        ++notes->ahead;
        return QStringLiteral("today's entry is dated ahead of the clock");
    }
    scales.g = *g;
    scales.s = *s;
    scales.r = *r;
    for (size_t index = 2; index < days.size(); ++index) {
        const DayFields &day = days[index];
        const QDate date = QDate::fromString(day.dateStamp, Qt::ISODate);
        // A day that is missing or has no readable date is left out without being counted. The
        // forecast may therefore hold fewer than three days; go by an entry's date and not by its
        // index.
        if (!day.present || !date.isValid())
            continue;
        const std::optional<int> r1 = percentage(day.r.minorProb);
        const std::optional<int> r3 = percentage(day.r.majorProb);
        const std::optional<int> s1 = percentage(day.s.prob);
        const std::optional<int> level = scaleLevel(day.g.scale);
        if (!r1 || !r3 || !s1 || !level) {
            ++notes->outOfRange;
            continue;
        }
        scales.forecast.append({date, *r1, *r3, *s1, *level});
    }
    return scales;
}

Reading<QList<NoaaMessage>> readAlerts(QByteArrayView body, const QDateTime &now, ReadNotes *readNotes)
{
    NotesFor notes(readNotes);
    static const QRegularExpression lineBreak(QStringLiteral("\\r?\\n"));
    // The label is the first capture and its value, with the blanks around it cut off by the
    // pattern, the second.
    static const QRegularExpression header(QStringLiteral("^\\s*(space weather message code|serial number|issue time)"
                                                          "\\s*:\\s*(.*?)\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    Presence presence({"message", "issue_datetime"});
    QList<NoaaMessage> alerts;
    const QString problem = walkTable(body, *notes, QStringLiteral("not an array of messages"), [&](const Row &row) {
        presence.note(row);
        const JsonScalar message = row.value(QLatin1StringView("message"));
        const JsonScalar issued = row.value(QLatin1StringView("issue_datetime"));
        if (!message.isString() || issued.isAbsent()) {
            ++notes->incomplete;
            return;
        }
        NoaaMessage alert;
        // The field must be present, but a time that cannot be read does not drop the message; it
        // is kept with an invalid `issued`.
        alert.issued = timeOf(issued);
        if (measuredAhead(alert.issued, now)) {
            ++notes->ahead;
            return;
        }
        // The headers end at the first blank line and the next line with text is the headline.
        // "Serial Number: 12", a blank line and "ALERT: …" give serial "12" and headline "ALERT:
        // …". After that blank line a text that looks like a header is taken as the headline.
        bool headerDone = false;
        for (const QString &line : message.text().split(lineBreak)) {
            const QRegularExpressionMatch match = header.match(line);
            if (!headerDone && match.hasMatch()) {
                const QString key = match.captured(1).toLower();
                if (key.startsWith(QLatin1String("space")))
                    alert.code = match.captured(2);
                else if (key.startsWith(QLatin1String("serial")))
                    alert.serial = match.captured(2);
                // The issue time is matched so that its line is passed over; the time itself comes
                // from "issue_datetime".
                continue;
            }
            if (line.trimmed().isEmpty()) {
                headerDone = true;
                continue;
            }
            if (headerDone) {
                alert.headline = line.trimmed();
                break;
            }
        }
        // Without a code line in its text the message takes the row's product_id.
        if (alert.code.isEmpty())
            alert.code = row.value(QLatin1StringView("product_id")).text();
        alerts.append(alert);
    });
    if (!problem.isEmpty())
        return problem;
    if (alerts.isEmpty())
        return noReadableRow(presence, QStringLiteral("no message"), *notes);
    // Newest first, unlike the measured series, which ascend.
    std::stable_sort(alerts.begin(), alerts.end(),
                     [](const NoaaMessage &a, const NoaaMessage &b) { return a.issued > b.issued; });
    return alerts;
}

Reading<SolarWind> readSolarWind(QByteArrayView body, const QDateTime &now, ReadNotes *readNotes)
{
    NotesFor notes(readNotes);
    const std::array<FieldRange, 3> fields = {{{"proton_speed", 0, Plausible::kMaximumSpeed},
                                               {"proton_density", 0, Plausible::kMaximumDensity},
                                               {"proton_temperature", 0, Plausible::kMaximumTemperature}}};
    // The last argument is an index into `fields`: 0 makes proton_speed the series. The values
    // come back in the order of `fields`, so the two places below depend on that order.
    const auto read = readActiveSpacecraft(
        body, now, *notes, fields,
        Presence({"time_tag", "active", "proton_speed", "proton_density", "proton_temperature"}), 0);
    // The result holds either the row or the text of the problem, so when it is not the row, the
    // string can be taken without a test.
    if (const auto *row = std::get_if<ActiveReading<3>>(&read))
        return SolarWind{row->time, row->values[0], row->values[1], row->values[2], row->series};
    return std::get<QString>(read);
}

Reading<MagneticField> readMagneticField(QByteArrayView body, const QDateTime &now, ReadNotes *readNotes)
{
    NotesFor notes(readNotes);
    // bt is a strength and starts at 0, while bz_gsm has a direction and may be negative.
    const std::array<FieldRange, 2> fields = {
        {{"bt", 0, Plausible::kMaximumField}, {"bz_gsm", -Plausible::kMaximumField, Plausible::kMaximumField}}};
    // Index 1 makes bz_gsm the series.
    const auto read =
        readActiveSpacecraft(body, now, *notes, fields, Presence({"time_tag", "active", "bt", "bz_gsm"}), 1);
    if (const auto *row = std::get_if<ActiveReading<2>>(&read))
        return MagneticField{row->time, row->values[0], row->values[1], row->series};
    return std::get<QString>(read);
}

Reading<XRay> readXRays(QByteArrayView body, const QDateTime &now, ReadNotes *readNotes)
{
    NotesFor notes(readNotes);
    Presence presence({"time_tag", "flux", "energy"});
    std::optional<XRay> newestUsable;
    QList<TimedValue> series;
    // The newest row of the band without a positive flux, for a feed that
    // holds no usable one.
    QDateTime newestUnusable;
    const QString problem = walkTable(body, *notes, QStringLiteral("not an array of rows"), [&](const Row &row) {
        presence.note(row);
        const JsonScalar energy = row.value(QLatin1StringView("energy"));
        const bool longBand = energy.is(QLatin1StringView("0.1-0.8nm"));
        // Rows of any other band are passed over without being counted as skipped.
        if (!longBand && !energy.is(QLatin1StringView("0.05-0.4nm")))
            return;
        const QDateTime time = timeOf(row);
        const std::optional<double> flux = number(row.value(QLatin1StringView("flux")));
        if (!time.isValid()) {
            ++notes->incomplete;
            return;
        }
        if (measuredAhead(time, now)) {
            ++notes->ahead;
            return;
        }
        // A null, zero or negative flux is a gap in the measurement and not a value out of range,
        // so it is kept from the range test.
        const bool positive = flux && *flux > 0;
        const auto &range = longBand ? Plausible::kLongBandFlux : Plausible::kShortBandFlux;
        if (positive && !within(*flux, range[0], range[1])) {
            ++notes->outOfRange;
            return;
        }
        // Short-band rows serve the range test and its count, and go no further; the reading and
        // its series are of the long band alone.
        if (!longBand)
            return;
        // A row without a positive flux is no reading.
        series.append({time, positive ? flux : std::nullopt});
        if (!positive) {
            // Kept apart from the usable rows, so that a later gap does not displace an older good
            // reading.
            if (!newestUnusable.isValid() || time > newestUnusable)
                newestUnusable = time;
        } else if (!newestUsable || time > newestUsable->time) {
            newestUsable = XRay{time, *flux, QString()};
        }
    });
    if (!problem.isEmpty())
        return problem;
    sortByTime(series);
    if (newestUsable) {
        // The class is worked out once for the row that won, not for each candidate on the way.
        newestUsable->flareClass = flareClassForFlux(newestUsable->flux);
        newestUsable->fluxRows = std::move(series);
        return *newestUsable;
    }
    // The band is there but has no flux: the reading succeeds with flux 0 and no class, dated by
    // its newest row. That tells a gap in the measurement from a feed that cannot be read.
    if (newestUnusable.isValid())
        return XRay{newestUnusable, 0, QString(), std::move(series)};
    return noReadableRow(presence, QStringLiteral("no row of the 0.1-0.8nm band"), *notes);
}

Reading<Flare> readLatestFlare(QByteArrayView body, const QDateTime &now, ReadNotes *readNotes)
{
    NotesFor notes(readNotes);
    if (const QString problem = openingProblem(body); !problem.isEmpty())
        return problem;
    Presence presence({"time_tag", "current_class", "max_class"});
    std::optional<Flare> flare;
    const auto consider = [&](const Row &row) {
        presence.note(row);
        // The first row that passes is the answer, in the order of the feed and not by time. A
        // refused row leaves `flare` empty, so the next one gets its turn; later rows are still
        // noted for their fields.
        if (flare)
            return;
        const auto time = [&row](const char *field) { return timeOf(row.value(QLatin1StringView(field))); };
        const JsonScalar current = row.value(QLatin1StringView("current_class"));
        const JsonScalar maximum = row.value(QLatin1StringView("max_class"));
        if (!row.has(QLatin1StringView("time_tag")) || current.isAbsent() || maximum.isAbsent()) {
            ++notes->incomplete;
            return;
        }
        const std::optional<QString> currentClass = flareClassField(current);
        const std::optional<QString> maxClass = flareClassField(maximum);
        if (!currentClass || !maxClass) {
            ++notes->outOfRange;
            return;
        }
        // Times that are null or unreadable become invalid and stay so in the flare; a flare under
        // way can thus lack its end. Whoever uses them must test isValid().
        Flare read{time("time_tag"), *currentClass, *maxClass, time("max_time"), time("begin_time"), time("end_time")};
        // One moment too far ahead drops the row; invalid ones pass the test.
        for (const QDateTime &moment : {read.time, read.maxTime, read.beginTime, read.endTime}) {
            if (measuredAhead(moment, now)) {
                ++notes->ahead;
                return;
            }
        }
        flare = read;
    };
    JsonCursor cursor(body);
    Row row;
    // A single flare may come bare or inside an array; both end in consider().
    if (cursor.peek() == Kind::Object) {
        if (readObjectRow(cursor, row))
            consider(row);
    } else if (cursor.enterArray()) {
        while (cursor.nextElement()) {
            if (readObjectRow(cursor, row)) {
                consider(row);
            } else {
                // An element that is no object has not been consumed by readObjectRow(), so it is
                // skipped here to reach the next.
                ++notes->incomplete;
                cursor.skipValue();
            }
        }
    } else {
        return shapeProblem(cursor, *notes, QStringLiteral("not an array holding one flare"));
    }
    if (const QString problem = finishWalk(cursor, *notes); !problem.isEmpty())
        return problem;
    if (!flare)
        return noReadableRow(presence, QStringLiteral("no flare"), *notes);
    return *flare;
}

Reading<AuroraGrid> readAuroraGrid(QByteArrayView body, const QDateTime &now, ReadNotes *readNotes)
{
    NotesFor notes(readNotes);
    if (const QString problem = openingProblem(body); !problem.isEmpty())
        return problem;
    JsonCursor cursor(body);
    if (!cursor.enterObject())
        return shapeProblem(cursor, *notes, QStringLiteral("not an object"));
    AuroraGrid grid;
    bool hasCoordinates = false;
    JsonScalar key;
    while (cursor.nextMember(&key)) {
        if (key.is(QLatin1StringView("Observation Time"))) {
            grid.observationTime = timeOf(cursor.readScalar());
        } else if (key.is(QLatin1StringView("Forecast Time"))) {
            grid.forecastTime = timeOf(cursor.readScalar());
        } else if (key.is(QLatin1StringView("coordinates")) && cursor.enterArray()) {
            hasCoordinates = true;
            // The grid is set to its full size with zeros before the points are read, so a point
            // the feed leaves out reads as 0. at() relies on this size.
            grid.probability.fill(0, AuroraGrid::kLongitudes * AuroraGrid::kLatitudes);
            while (cursor.nextElement()) {
                std::array<std::optional<int>, 3> point;
                int count = 0;
                if (cursor.enterArray()) {
                    // Cells past the third are still counted, so that a point of four is refused
                    // below and not cut to three.
                    for (; cursor.nextElement(); ++count) {
                        const JsonScalar value = cursor.readScalar();
                        if (count < 3)
                            point[size_t(count)] = wholeNumber(value);
                    }
                } else {
                    cursor.skipValue();
                }
                // A fault in the JSON also leaves the count short. Leaving the loop first lets
                // finishWalk() name the real cause instead of a malformed point.
                if (cursor.failed())
                    break;
                // An element that is no array has a count of 0 and is refused here. Unlike the
                // rows of a table, one bad point refuses the whole grid.
                if (count != 3)
                    return QStringLiteral("a point is not [longitude, latitude, aurora]");
                // A cell that is no whole number gets a value outside its range, so the test below
                // refuses it too. For the latitude that is -999, because -1 is a real latitude.
                const int longitude = point[0].value_or(-1);
                const int latitude = point[1].value_or(-999);
                const int aurora = point[2].value_or(-1);
                if (longitude < 0 || longitude >= AuroraGrid::kLongitudes || latitude < -90 || latitude > 90 ||
                    aurora < 0 || aurora > 100)
                    return QStringLiteral("a point outside the grid: [%1, %2, %3]")
                        .arg(longitude)
                        .arg(latitude)
                        .arg(aurora);
                // This is the layout at() reads. The value was tested to be 0 to 100, so it fits
                // the quint8.
                grid.probability[longitude * AuroraGrid::kLatitudes + latitude + 90] = quint8(aurora);
                ++grid.points;
            }
        } else {
            cursor.skipValue();
        }
    }
    if (const QString problem = finishWalk(cursor, *notes); !problem.isEmpty())
        return problem;
    if (!hasCoordinates)
        return missingField(QStringLiteral("coordinates"));
    if (grid.points == 0)
        return QStringLiteral("no points");
    // The two times have different limits, since the forecast is meant to lie ahead of the clock.
    // Either may be missing: an invalid time passes.
    if (measuredAhead(grid.observationTime, now) ||
        aheadOf(grid.forecastTime, now, Plausible::kAuroraForecastAheadSeconds)) {
        ++notes->ahead;
        return QStringLiteral("dated ahead of the clock");
    }
    return grid;
}

namespace {

// `notes` is taken by reference for a reason. readFeed() passes it in the same call that runs the
// reader, and the order of arguments is not fixed; a copy could be made before the reader has
// written its counts. Read inside the body, it is complete.
template <typename T> FeedReading feedReading(Feed feed, Reading<T> &&reading, const ReadNotes &notes)
{
    FeedReading result;
    result.feed = feed;
    result.notes = notes;
    // Either `values` or `problem` is set, by which of the two the reading holds. The values are
    // moved out, so `reading` is spent afterwards.
    if (T *read = std::get_if<T>(&reading))
        result.values = FeedValues(std::move(*read));
    else
        result.problem = std::get<QString>(reading);
    return result;
}

} // namespace

FeedReading readFeed(Feed feed, QByteArrayView body, const QDateTime &now)
{
    ReadNotes notes;
    // There is no default case, so a compiler that warns about unhandled enumerators will point
    // here when a Feed is added.
    switch (feed) {
    case Feed::PlanetaryK: return feedReading(feed, readPlanetaryKIndex(body, now, &notes), notes);
    case Feed::KpForecast: return feedReading(feed, readKpForecast(body, now, &notes), notes);
    case Feed::KpEstimate: return feedReading(feed, readKpEstimate(body, now, &notes), notes);
    case Feed::Scales: return feedReading(feed, readScales(body, now, &notes), notes);
    case Feed::Alerts: return feedReading(feed, readAlerts(body, now, &notes), notes);
    case Feed::SolarWind: return feedReading(feed, readSolarWind(body, now, &notes), notes);
    case Feed::MagneticField: return feedReading(feed, readMagneticField(body, now, &notes), notes);
    case Feed::XRays: return feedReading(feed, readXRays(body, now, &notes), notes);
    case Feed::Flare: return feedReading(feed, readLatestFlare(body, now, &notes), notes);
    case Feed::Aurora: return feedReading(feed, readAuroraGrid(body, now, &notes), notes);
    // This reader is given neither the clock nor the notes, so the notes of a proton reading stay
    // as they were made. It takes a QByteArray, hence the copy of the body.
    case Feed::Protons: return feedReading(feed, readProtonFlux(body.toByteArray()), notes);
    }
    // Reached for a value that is none of the enumerators; the reading then is a default one,
    // without the feed it was asked for.
    return FeedReading();
}

} // namespace Feeds
