// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <vector>

namespace Feeds {

// A JSON value that holds no other: what the feeds' rows are made of. A
// string stays where it stands in the body; its escapes are undone only when
// its text is asked for.
struct JsonScalar
{
    enum class Kind : quint8 { Absent, Null, False, True, Number, String, Container };

    Kind kind = Kind::Absent;
    // A string with a backslash in it.
    bool escaped = false;
    double number = 0;
    // A string's bytes between the quotes.
    QByteArrayView raw;

    bool isAbsent() const { return kind == Kind::Absent; }
    bool isNull() const { return kind == Kind::Null; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isString() const { return kind == Kind::String; }
    bool isBool() const { return kind == Kind::True || kind == Kind::False; }
    // A string's text; empty for anything else.
    QString text() const;
    // Whether this is the string `name` (keys and markers are plain ASCII).
    bool is(QLatin1StringView name) const;
};

// Reads a JSON document where it lies, value by value, without building it
// in memory: a document tree costs many times the body (Qt's about 9 times
// for the header-row Kp form, 18 for the aurora grid), and a feed may be
// large. The readers walk it once and keep only what they take.
//
// It takes what Qt's parser takes (which is a little more than the standard:
// control characters in strings, any escaped character, ".5"), so that a
// body Qt read is read still. The first fault ends the walk: from then on every call answers false,
// None or Absent, and error() tells what and where.
class JsonCursor
{
public:
    enum class Kind : quint8 { None, Object, Array, String, Number, True, False, Null };

    explicit JsonCursor(QByteArrayView text);

    // The kind of the value at the cursor; None when failed or at the end.
    Kind peek();
    // Steps into the array or object at the cursor; false when it is none.
    bool enterArray();
    bool enterObject();
    // In an array: whether another element follows (it is then at the
    // cursor, to be read or skipped); false once past the array's end.
    bool nextElement();
    // In an object: whether another member follows, its key in `key` and
    // its value at the cursor; false once past the object's end.
    bool nextMember(JsonScalar *key = nullptr);
    // Reads the value at the cursor; an array or object is passed over and
    // answered as a Container.
    JsonScalar readScalar();
    bool skipValue();
    // Leaves every array and object still open, reading nothing more.
    bool skipToEnd();
    // The document has ended: nothing but white space may follow it.
    bool finish();

    bool failed() const { return _error != nullptr; }
    // "unterminated string at byte 41"; empty while all is well.
    QString error() const;
    // The document was whole and more bytes followed it, as when a file
    // is served while it is being rewritten.
    bool moreAfterDocument() const { return _moreAfterDocument; }

private:
    struct Frame
    {
        bool object = false;
        bool started = false;
    };

    bool fail(const char *what);
    void skipSpace();
    bool enter(char open, bool object);
    // Whether another item follows in the open container, passing the comma
    // before it or the closing bracket after the last.
    bool nextItem(char close);
    bool readString(JsonScalar &value);
    bool readNumber(JsonScalar &value);
    bool readLiteral(QByteArrayView word);

    QByteArrayView _text;
    qsizetype _at = 0;
    std::vector<Frame> _frames;
    const char *_error = nullptr;
    qsizetype _errorAt = 0;
    bool _moreAfterDocument = false;
};

} // namespace Feeds
