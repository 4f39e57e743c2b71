// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/jsoncursor.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Feeds {

namespace {

// Deeper than any feed, shallow enough that no walk runs out of anything.
constexpr size_t kMaximumDepth = 512;

// Exactly the four characters JSON allows between tokens; std::isspace would take more and depends
// on the locale.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The four hex digits at `at`, or -1.
int codeUnitAt(QByteArrayView text, qsizetype at)
{
    if (at + 4 > text.size())
        return -1;
    int unit = 0;
    for (qsizetype i = at; i < at + 4; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0)
            return -1;
        // For 00e9 the unit goes 0, 0, 14, then 14 * 16 + 9 = 233.
        unit = unit * 16 + digit;
    }
    return unit;
}

} // namespace

// Copies the runs between escapes whole and decodes each escape singly. For the four bytes a\nb
// the backslash at 1 ends the run "a", the newline is added, the next run starts at 3 and the last
// line adds "b".
QString JsonScalar::text() const
{
    if (kind != Kind::String)
        return QString();
    if (!escaped)
        return QString::fromUtf8(raw);
    // The cursor has checked every escape; undo them.
    QString text;
    text.reserve(raw.size());
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < raw.size(); ++at) {
        if (raw[at] != '\\')
            continue;
        text += QString::fromUtf8(raw.sliced(runStart, at - runStart));
        // There is a byte after the backslash, since readString() steps over escapes in pairs and
        // never ends a string on half of one.
        const char escape = raw[at + 1];
        at += 1;
        switch (escape) {
        case 'b': text += QLatin1Char('\b'); break;
        case 'f': text += QLatin1Char('\f'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'u':
            // Each escape adds one UTF-16 unit, so the two halves of a surrogate pair, written as
            // two escapes, join into one character.
            text += QChar(char16_t(codeUnitAt(raw, at + 1)));
            at += 4;
            break;
        default: text += QLatin1Char(escape); break;
        }
        // Here the index is on the escape's last byte, so the next run starts one further on.
        runStart = at + 1;
    }
    text += QString::fromUtf8(raw.sliced(runStart));
    return text;
}

bool JsonScalar::is(QLatin1StringView name) const
{
    if (kind != Kind::String)
        return false;
    if (escaped)
        return text() == name;
    return raw == QByteArrayView(name.data(), name.size());
}

// Only a view is kept, and the strings read later are slices of it, so the text must outlive both
// the cursor and its scalars.
JsonCursor::JsonCursor(QByteArrayView text) : _text(text)
{
    // A byte order mark is not part of the document.
    if (_text.startsWith("\xEF\xBB\xBF"))
        _at = 3;
}

// The first error stays, with its position, and later ones are ignored, so callers may report a
// broader reason after a narrower one. Only the pointer is kept, so the reason must be a string
// literal. The result is false so that callers can return it directly.
bool JsonCursor::fail(const char *what)
{
    if (!_error) {
        _error = what;
        _errorAt = _at;
    }
    return false;
}

QString JsonCursor::error() const
{
    if (!_error)
        return QString();
    return QStringLiteral("%1 at byte %2").arg(QLatin1String(_error)).arg(_errorAt);
}

void JsonCursor::skipSpace()
{
    while (_at < _text.size() && isSpace(_text[_at]))
        ++_at;
}

// Judges by the first byte alone and moves past nothing but space. A misspelled literal such as
// "tru" still answers True here and fails only in readLiteral().
JsonCursor::Kind JsonCursor::peek()
{
    if (failed())
        return Kind::None;
    skipSpace();
    if (_at >= _text.size())
        return Kind::None;
    switch (_text[_at]) {
    case '{': return Kind::Object;
    case '[': return Kind::Array;
    case '"': return Kind::String;
    case 't': return Kind::True;
    case 'f': return Kind::False;
    case 'n': return Kind::Null;
    default: return _text[_at] == '-' || _text[_at] == '.' || isDigit(_text[_at]) ? Kind::Number : Kind::None;
    }
}

// A different character is no error: the answer is false and the cursor can still be asked for
// another kind. Only nesting beyond the limit makes it fail.
bool JsonCursor::enter(char open, bool object)
{
    if (failed())
        return false;
    skipSpace();
    if (_at >= _text.size() || _text[_at] != open)
        return false;
    if (_frames.size() >= kMaximumDepth)
        return fail("too deeply nested");
    ++_at;
    _frames.push_back({object, false});
    return true;
}

bool JsonCursor::enterArray()
{
    return enter('[', false);
}

bool JsonCursor::enterObject()
{
    return enter('{', true);
}

// Moves to the next item or closes the container. In [1,2] the first call stops at 1, the second
// takes the comma and stops at 2, the third takes the bracket, pops the frame and answers false.
// The caller must have read or skipped the previous value, or its first byte is reported as a
// missing comma. False means either the end or a failure, which failed() tells apart.
bool JsonCursor::nextItem(char close)
{
    skipSpace();
    if (_at >= _text.size())
        return fail(close == ']' ? "unterminated array" : "unterminated object");
    Frame &frame = _frames.back();
    if (_text[_at] == close && !frame.started) {
        ++_at;
        // The frame reference is dead after the pop, so nothing may use it before the return.
        _frames.pop_back();
        return false;
    }
    if (frame.started) {
        if (_text[_at] == close) {
            ++_at;
            _frames.pop_back();
            return false;
        }
        if (_text[_at] != ',')
            return fail(close == ']' ? "missing comma in an array" : "missing comma in an object");
        // The closing bracket is not looked for after a comma, so [1,] answers true here and then
        // fails when the value is read.
        ++_at;
        skipSpace();
    }
    frame.started = true;
    return true;
}

bool JsonCursor::nextElement()
{
    // Also false when the innermost open container is an object, so the wrong call moves nothing.
    if (failed() || _frames.empty() || _frames.back().object)
        return false;
    return nextItem(']');
}

// Leaves the cursor behind the colon, ready for the value. The key is written only once the whole
// "name": part has been read, and may be null when the caller does not need it.
bool JsonCursor::nextMember(JsonScalar *key)
{
    if (failed() || _frames.empty() || !_frames.back().object)
        return false;
    if (!nextItem('}'))
        return false;
    JsonScalar name;
    // When readString() has failed, its own error is the one that stays.
    if (_at >= _text.size() || _text[_at] != '"' || !readString(name))
        return fail("a key is not a string");
    skipSpace();
    if (_at >= _text.size() || _text[_at] != ':')
        return fail("missing colon after a key");
    ++_at;
    if (key)
        *key = name;
    return true;
}

// Finds the closing quote and checks the escapes, but decodes nothing: the value gets a slice of
// the text and a flag telling text() whether there is anything to undo. On failure the value is
// left unchanged.
bool JsonCursor::readString(JsonScalar &value)
{
    // At the opening quote.
    const qsizetype start = ++_at;
    bool escaped = false;
    while (_at < _text.size()) {
        const char c = _text[_at];
        if (c == '"') {
            value.kind = JsonScalar::Kind::String;
            value.escaped = escaped;
            value.raw = _text.sliced(start, _at - start);
            ++_at;
            return true;
        }
        if (c == '\\') {
            escaped = true;
            // A backslash as the last byte leaves the loop and is reported as an unterminated
            // string.
            if (_at + 1 >= _text.size())
                break;
            const char escape = _text[_at + 1];
            if (escape == 'u') {
                if (codeUnitAt(_text, _at + 2) < 0)
                    return fail("a bad \\u escape");
                // The backslash, the u and four digits. Other escapes take two bytes, which is
                // what keeps an escaped quote from ending the string.
                _at += 6;
                continue;
            }
            // Any other escaped character stands for itself, as Qt reads it.
            _at += 2;
            continue;
        }
        ++_at;
    }
    return fail("unterminated string");
}

// Walks the number's form first and converts afterwards, so that from_chars gets exactly the bytes
// of one number. After a leading zero no further digit is taken: 012 reads as 0, and the 1 then
// fails as a missing comma or as garbage.
bool JsonCursor::readNumber(JsonScalar &value)
{
    const qsizetype start = _at;
    const auto digits = [this] {
        const qsizetype from = _at;
        while (_at < _text.size() && isDigit(_text[_at]))
            ++_at;
        return _at > from;
    };
    if (_at < _text.size() && _text[_at] == '-')
        ++_at;
    // ".5" without its zero is taken, as Qt takes it.
    if (_at < _text.size() && _text[_at] == '0')
        ++_at;
    else if (!digits() && !(_at < _text.size() && _text[_at] == '.'))
        return fail("illegal number");
    if (_at < _text.size() && _text[_at] == '.') {
        ++_at;
        if (!digits())
            return fail("illegal number");
    }
    // Remembered because from_chars reports too large and too small with the same error and leaves
    // the number unset. The exponent's sign decides: 1e400 becomes infinity, 1e-400 zero.
    bool negativeExponent = false;
    if (_at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
        ++_at;
        if (_at < _text.size() && (_text[_at] == '+' || _text[_at] == '-'))
            negativeExponent = _text[_at++] == '-';
        if (!digits())
            return fail("illegal number");
    }
    const char *first = _text.data() + start;
    const char *last = _text.data() + _at;
    double number = 0;
    // Unlike strtod this does not depend on the locale, and it needs no terminating zero, which a
    // view does not promise.
    const std::from_chars_result result = std::from_chars(first, last, number);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large is infinite (no range takes it), too small is zero.
        number = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
        if (*first == '-')
            number = -number;
    } else if (result.ec != std::errc() || result.ptr != last) {
        return fail("illegal number");
    }
    value.kind = JsonScalar::Kind::Number;
    value.number = number;
    return true;
}

// Compares only the word's own length: in nullx the null is taken and the x fails at the next
// step. The position does not move on a mismatch.
bool JsonCursor::readLiteral(QByteArrayView word)
{
    if (_text.sliced(_at).startsWith(word)) {
        _at += word.size();
        return true;
    }
    return fail("illegal value");
}

// Reads whatever value comes next, so that a caller meeting an unexpected kind still moves past
// it. An array or object is skipped whole and answered as Container, without its contents.
JsonScalar JsonCursor::readScalar()
{
    JsonScalar value;
    switch (peek()) {
    case Kind::String: readString(value); break;
    case Kind::Number: readNumber(value); break;
    case Kind::True:
        if (readLiteral("true"))
            value.kind = JsonScalar::Kind::True;
        break;
    case Kind::False:
        if (readLiteral("false"))
            value.kind = JsonScalar::Kind::False;
        break;
    case Kind::Null:
        if (readLiteral("null"))
            value.kind = JsonScalar::Kind::Null;
        break;
    case Kind::Object:
    case Kind::Array:
        if (skipValue())
            value.kind = JsonScalar::Kind::Container;
        break;
    case Kind::None:
        if (!failed())
            fail(_at >= _text.size() ? "unexpected end of the document" : "illegal value");
        break;
    }
    // After any failure the answer is an absent scalar, so no half-read value gets out.
    if (failed())
        return JsonScalar();
    return value;
}

// Steps in and out until the stack is back at its starting depth. For [1,[2]] from depth 0 it goes
// to 1, reads 1, goes to 2, reads 2, then both brackets bring it back to 0. A scalar opens no
// frame, so the loop does not run.
bool JsonCursor::skipValue()
{
    const size_t depth = _frames.size();
    // Without recursion: the frames are the walk's own stack.
    const auto stepIn = [this] {
        const Kind kind = peek();
        if (kind == Kind::Object)
            return enterObject();
        if (kind == Kind::Array)
            return enterArray();
        // Only scalars get here, so readScalar() does not call skipValue() again and the two
        // cannot recurse into each other without end.
        return !readScalar().isAbsent();
    };
    if (!stepIn())
        return false;
    while (_frames.size() > depth) {
        const bool more = _frames.back().object ? nextMember() : nextElement();
        if (failed())
            return false;
        // When a container has just closed there is no value to step into, and the loop goes on
        // with the one around it.
        if (more && !stepIn())
            return false;
    }
    return !failed();
}

// Closes every container still open, from wherever the caller stopped. The last value reached must
// already have been read or skipped, as for nextItem().
bool JsonCursor::skipToEnd()
{
    while (!_frames.empty() && !failed()) {
        const bool more = _frames.back().object ? nextMember() : nextElement();
        if (more)
            skipValue();
    }
    return !failed();
}

// Walks the rest of the document even when the caller has all it wants, so that a broken or
// cut-off end is found too.
bool JsonCursor::finish()
{
    if (!skipToEnd())
        return false;
    skipSpace();
    if (_at < _text.size()) {
        // Kept apart from the error so that a caller can tell a whole document with bytes behind
        // it from a broken one.
        _moreAfterDocument = true;
        return fail("garbage at the end of the document");
    }
    return true;
}

} // namespace Feeds
