// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/propertylist.h"

#include "platform/filecontents.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <cctype>
#include <cstring>
#include <optional>

namespace {

// Definition files nest three or four levels; anything this deep is hostile.
constexpr int kMaxDepth = 64;
// Bounds what internal entity declarations may expand to.
constexpr int kEntityExpansionLimit = 1024;
// The shipped files are tens of kilobytes; this leaves room for very many items.
constexpr qint64 kMaximumFileBytes = qint64(64) << 20;

// A value held as text (<string>, <integer>, <real>, <date>, <data>): the
// value, or what the text is not; neither for an element of no known type.
struct Scalar
{
    std::optional<QVariant> value;
    // Carries its article, since it ends the sentence "... is not an integer" that parseValue puts
    // together.
    const char *notA = nullptr;
};

// Both readers below turn text into values here, so a file gives the same values whichever of them
// reads it. The text of a <string> is kept as it stands, white space included; the other types
// ignore white space around the value.
Scalar scalarFromText(QStringView type, const QString &text)
{
    if (type == QLatin1String("string"))
        return {QVariant(text)};
    if (type == QLatin1String("integer")) {
        bool ok = false;
        // Base ten and 64 bits: "0x1F" or a number past the qint64 range is refused, not cut
        // short.
        const qint64 value = text.trimmed().toLongLong(&ok);
        return ok ? Scalar{QVariant(value)} : Scalar{std::nullopt, "an integer"};
    }
    if (type == QLatin1String("real")) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        return ok ? Scalar{QVariant(value)} : Scalar{std::nullopt, "a real number"};
    }
    if (type == QLatin1String("date")) {
        const QDateTime value = QDateTime::fromString(text.trimmed(), Qt::ISODate);
        // Kept in UTC: "2024-05-01T12:00:00+02:00" becomes 10:00 UTC.
        return value.isValid() ? Scalar{QVariant(value.toUTC())} : Scalar{std::nullopt, "a date"};
    }
    if (type == QLatin1String("data")) {
        // Base64 in these files is often wrapped and indented, and the strict decoder stops at
        // white space. simplified() turns tabs and line ends into plain spaces, which replace()
        // then removes. Characters outside Latin-1 become '?', which is not base64 and so fails
        // the decoding.
        const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1().simplified().replace(' ', ""),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? Scalar{QVariant(*decoded)} : Scalar{std::nullopt, "base64 data"};
    }
    // Neither member is set, which parseValue takes to mean an unknown element.
    return {};
}

// Recursive descent over Qt's XML stream. Each parse function is entered with the reader on the
// value's start element and, when it succeeds, leaves it on the matching end element, so that the
// next nextElement() finds the sibling. A failure travels up as nullopt, its reason kept in
// _problem or in the reader. An instance serves one parse(), after which problem() explains an
// invalid result.
class PlistParser
{
public:
    explicit PlistParser(const QByteArray &xml) : _xml(xml) { _xml.setEntityExpansionLimit(kEntityExpansionLimit); }

    QVariant parse()
    {
        // nextElement() passes over the XML declaration, comments and the DOCTYPE, so the first
        // element met must be <plist>.
        if (!nextElement() || _xml.name() != QLatin1String("plist")) {
            refuse(QStringLiteral("no <plist> element"));
            return {};
        }
        if (!nextElement()) {
            refuse(QStringLiteral("nothing inside <plist>"));
            return {};
        }
        std::optional<QVariant> root = parseValue(0);
        if (!root || _xml.hasError())
            return {};
        // Only the closing </plist> and whitespace may follow the root value.
        while (!_xml.atEnd()) {
            _xml.readNext();
            if (_xml.isStartElement() || (_xml.isCharacters() && !_xml.isWhitespace())) {
                refuse(QStringLiteral("more than one value inside <plist>"));
                return {};
            }
        }
        // A broken or cut-off end of the file shows only once the reader has got there. The value
        // is then given up although it was read in full.
        if (_xml.hasError())
            return {};
        return *root;
    }

    // What went wrong, with where: the XML reader's own error first.
    QString problem() const
    {
        if (_xml.hasError())
            return QStringLiteral("line %1, column %2: %3")
                .arg(_xml.lineNumber())
                .arg(_xml.columnNumber())
                .arg(_xml.errorString());
        return _problem.isEmpty() ? QStringLiteral("not a property list") : _problem;
    }

private:
    // Notes the first reason for giving up, at the line the reader stands on.
    std::nullopt_t refuse(const QString &what)
    {
        // The reason goes in last, so that a "%1" quoted from the file is not taken for a
        // placeholder.
        if (_problem.isEmpty())
            _problem = QStringLiteral("line %1: %2").arg(_xml.lineNumber()).arg(what);
        // Lets a parse function leave with "return refuse(...)", whatever its optional holds.
        return std::nullopt;
    }

    // Moves to the next start element; false at an end element, the end or an error.
    bool nextElement()
    {
        while (!_xml.atEnd()) {
            _xml.readNext();
            if (_xml.isStartElement())
                return true;
            if (_xml.isEndElement())
                return false;
            // The reader stays on the text it stopped at. parseDict and parseArray tell this from
            // a proper end by asking isEndElement() afterwards.
            if (_xml.isCharacters() && !_xml.isWhitespace())
                return false;
        }
        return false;
    }

    std::optional<QString> elementText()
    {
        // Reads through to the element's end tag. A child element is an error of the reader
        // itself, so <string>a<b/></string> fails with the reader's message.
        const QString text = _xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (_xml.hasError())
            return std::nullopt;
        return text;
    }

    std::optional<QVariant> parseValue(int depth)
    {
        // Bounds the recursion, and with it the stack a file can use. The root value has depth 0,
        // so values at depth 64 still pass and those at 65 are refused.
        if (depth > kMaxDepth)
            return refuse(QStringLiteral("nested more than %1 levels deep").arg(kMaxDepth));
        const QStringView name = _xml.name();
        if (name == QLatin1String("dict"))
            return parseDict(depth);
        if (name == QLatin1String("array"))
            return parseArray(depth);
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            // Settled before elementText() moves the reader on, because name is only a view of the
            // current element's name.
            const bool value = name == QLatin1String("true");
            // Read only to reach the end tag; text inside <true> or <false> is ignored.
            if (!elementText())
                return std::nullopt;
            return QVariant(value);
        }
        // A copy, since the view does not outlast the reading of the text and the type is needed
        // afterwards, for the conversion and the message.
        const QString type = name.toString();
        const std::optional<QString> text = elementText();
        if (!text)
            return std::nullopt;
        const Scalar scalar = scalarFromText(type, *text);
        if (scalar.value)
            return scalar.value;
        if (!scalar.notA)
            return refuse(QStringLiteral("unknown element <%1>").arg(type));
        // The start of the text is enough to find it by.
        const QString shown = text->trimmed();
        // Both arguments go in with one arg() call: chained calls would replace a "%2" that came
        // from the file's own text.
        return refuse(
            QStringLiteral("\"%1\" is not %2")
                .arg(shown.size() > 40 ? shown.left(40) + QStringLiteral("...") : shown, QLatin1String(scalar.notA)));
    }

    // Takes keys and values in turn, the reader standing on <dict> at entry. The map is sorted by
    // key, so the order in the file is lost.
    std::optional<QVariant> parseDict(int depth)
    {
        QVariantMap dict;
        while (nextElement()) {
            if (_xml.name() != QLatin1String("key"))
                return refuse(QStringLiteral("<%1> where a <key> belongs").arg(_xml.name()));
            const std::optional<QString> key = elementText();
            if (!key)
                return std::nullopt;
            // Also false at the closing </dict>, as in <dict><key>a</key></dict>, where the last
            // key has no value.
            if (!nextElement())
                return refuse(QStringLiteral("no value for the key \"%1\"").arg(*key));
            std::optional<QVariant> value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            // A key that comes twice keeps its later value.
            dict.insert(*key, *value);
        }
        // The loop ends at </dict>, at stray text or at an XML error. Only the first is a success;
        // for an error, problem() prefers the reader's own message to this one.
        if (_xml.hasError() || !_xml.isEndElement())
            return refuse(QStringLiteral("text where a <key> belongs"));
        return QVariant(dict);
    }

    std::optional<QVariant> parseArray(int depth)
    {
        QVariantList array;
        while (nextElement()) {
            std::optional<QVariant> value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            array.append(*value);
        }
        // As in parseDict, only a real end element closes the list.
        if (_xml.hasError() || !_xml.isEndElement())
            return refuse(QStringLiteral("text where a value belongs"));
        return QVariant(array);
    }

    QXmlStreamReader _xml;
    QString _problem;
};

// The definition files are plain property lists: UTF-8, elements without
// attributes inside <plist>, the five named entities and character
// references, comments, and the property list DOCTYPE. This reader
// takes such a file in one pass over its bytes, several times faster than the
// general XML reader, and declines anything else (other encodings, CDATA,
// processing instructions, entity declarations, any error at all), which the
// general reader then reads, with its own messages.
class PlainPlistReader
{
public:
    // Keeps pointers into the bytes without copying them, so `xml` must outlive the reader and
    // stay unchanged.
    explicit PlainPlistReader(const QByteArray &xml) : _at(xml.constData()), _end(xml.constData() + xml.size()) {}

    // Each step moves _at past what it accepted. A refusal does not move it back, since one
    // refusal gives up the whole reading and the general reader starts afresh from the bytes.
    std::optional<QVariant> read()
    {
        if (!skipDeclaration() || !skipMisc(true) || !openTag("plist", true))
            return std::nullopt;
        if (!skipMisc(false))
            return std::nullopt;
        std::optional<QVariant> root = value(0);
        // The steps follow the order of the file and stop at the first that fails. Ending exactly
        // at _end means that nothing but white space and comments follows </plist>.
        if (!root || !skipMisc(false) || !closeTag("plist") || !skipMisc(false) || _at != _end)
            return std::nullopt;
        return root;
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    bool startsWith(const char *text) const
    {
        // The length is compared first, so that memcmp does not read past _end.
        const qsizetype length = qsizetype(std::strlen(text));
        return _end - _at >= length && std::memcmp(_at, text, size_t(length)) == 0;
    }

    // <?xml version="1.0" encoding="UTF-8"?>, or none; no other encoding.
    bool skipDeclaration()
    {
        // A file may do without a declaration, but one that opens with a UTF-8 byte order mark is
        // left to the general reader.
        if (!startsWith("<?xml"))
            return !startsWith("\xEF\xBB\xBF");
        const char *close = static_cast<const char *>(memmem(_at, size_t(_end - _at), "?>", 2));
        if (!close)
            return false;
        // Only XML's own white space may stand before "?>": QByteArray's
        // trimmed() would take form feeds and vertical tabs too, which the
        // XML reader refuses.
        const char *end = close;
        while (end > _at && isSpace(end[-1]))
            --end;
        const QByteArray declaration(_at, end - _at);
        // Compared as whole strings: other spacing or single quotes, though good XML, are
        // declined, which costs only the slower reading.
        static const QByteArrayList accepted = {"<?xml version=\"1.0\"", "<?xml version=\"1.0\" encoding=\"UTF-8\"",
                                                "<?xml version=\"1.0\" encoding=\"utf-8\"",
                                                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"",
                                                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\""};
        if (!accepted.contains(declaration))
            return false;
        _at = close + 2;
        return true;
    }

    // White space and comments; the property list DOCTYPE where one may
    // stand (before the root).
    bool skipMisc(bool doctypeAllowed)
    {
        for (;;) {
            while (_at < _end && isSpace(*_at))
                ++_at;
            if (startsWith("<!--")) {
                // XML forbids "--" inside a comment, so the first one found must be the start of
                // "-->". <!-- a -- b --> is declined here.
                const char *close = static_cast<const char *>(memmem(_at + 4, size_t(_end - _at - 4), "--", 2));
                if (!close || close + 2 >= _end || close[2] != '>' || !plainBytes(_at + 4, close) ||
                    !checkedUtf8(QByteArrayView(_at + 4, close - _at - 4)))
                    return false;
                _at = close + 3;
            } else if (doctypeAllowed && startsWith("<!DOCTYPE")) {
                // A DOCTYPE with declarations of its own has a '>' inside its brackets. What
                // stands before that matches neither accepted form, so entity declarations do not
                // get past this point.
                const char *close = static_cast<const char *>(std::memchr(_at, '>', size_t(_end - _at)));
                if (!close)
                    return false;
                static const QByteArrayList accepted = {"<!DOCTYPE plist",
                                                        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                                        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\""};
                if (!accepted.contains(QByteArray(_at, close - _at).trimmed()))
                    return false;
                _at = close + 1;
                // A second DOCTYPE is not skipped; it is left standing, and the openTag() that
                // follows fails on it.
                doctypeAllowed = false;
            } else {
                return true;
            }
        }
    }

    // No byte that XML forbids (controls other than tab and line ends; CR,
    // which XML would turn into a line feed, is left to the general reader).
    static bool plainBytes(const char *from, const char *to)
    {
        for (const char *c = from; c < to; ++c) {
            // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and
            // would pass for control characters without the cast.
            const auto byte = static_cast<unsigned char>(*c);
            if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F)
                return false;
        }
        return true;
    }

    // <name> (with attributes only when allowed), or <name/> with *empty set.
    bool openTag(const char *name, bool attributesAllowed, bool *empty = nullptr)
    {
        const qsizetype length = qsizetype(std::strlen(name));
        // Two more bytes than the name, for '<' and '>': <dict> needs at least 6. The check also
        // keeps memcmp within the input.
        if (_end - _at < length + 2 || _at[0] != '<' || std::memcmp(_at + 1, name, size_t(length)) != 0)
            return false;
        const char *after = _at + 1 + length;
        // A '>' inside an attribute value cuts the tag short. The value's closing quote is then
        // missing, and plainAttributes() declines.
        const char *close = static_cast<const char *>(std::memchr(after, '>', size_t(_end - after)));
        if (!close)
            return false;
        const bool selfClosing = close[-1] == '/';
        const char *attributesEnd = selfClosing ? close - 1 : close;
        // The name was compared only as a prefix; this is what keeps <keys> from passing as <key>.
        if (after < attributesEnd && !isSpace(*after))
            return false;
        if (!attributesAllowed) {
            for (const char *c = after; c < attributesEnd; ++c) {
                if (!isSpace(*c))
                    return false;
            }
        } else if (!plainAttributes(after, attributesEnd)) {
            return false;
        }
        // Without `empty` the caller has no way to learn that there is no closing tag. So <plist/>
        // is declined, and the general reader reports that nothing is inside it.
        if (selfClosing && !empty)
            return false;
        if (empty)
            *empty = selfClosing;
        _at = close + 1;
        return true;
    }

    // name="value" pairs with ASCII names (a letter or '_' first, as XML
    // wants), each name once, and values of UTF-8 text without markup.
    static bool plainAttributes(const char *from, const char *to)
    {
        QByteArrayList names;
        const char *c = from;
        for (;;) {
            while (c < to && isSpace(*c))
                ++c;
            if (c == to)
                return true;
            const char *nameStart = c;
            if (!std::isalpha(static_cast<unsigned char>(*c)) && *c != '_')
                return false;
            while (c < to && (std::isalnum(static_cast<unsigned char>(*c)) || *c == '_' || *c == '-' || *c == '.'))
                ++c;
            // The '=' must follow the name directly and the quote must follow the '='; XML allows
            // white space there, but such a tag is left to the general reader. Testing c + 1 first
            // keeps both reads inside the tag.
            if (c + 1 >= to || c[0] != '=' || (c[1] != '"' && c[1] != '\''))
                return false;
            const QByteArray name(nameStart, c - nameStart);
            if (names.contains(name))
                return false;
            names.append(name);
            const char quote = c[1];
            const char *valueStart = c + 2;
            const char *valueEnd = static_cast<const char *>(std::memchr(valueStart, quote, size_t(to - valueStart)));
            if (!valueEnd)
                return false;
            for (const char *v = valueStart; v < valueEnd; ++v) {
                if (*v == '<' || *v == '&' || static_cast<unsigned char>(*v) < 0x20 || *v == 0x7F)
                    return false;
            }
            if (!checkedUtf8(QByteArrayView(valueStart, valueEnd - valueStart)))
                return false;
            c = valueEnd + 1;
            // XML wants white space between attributes, so a="1"b="2" is declined.
            if (c < to && !isSpace(*c))
                return false;
        }
    }

    bool closeTag(const char *name)
    {
        const qsizetype length = qsizetype(std::strlen(name));
        // Three more bytes than the name, for "</" and '>'.
        if (_end - _at < length + 3 || _at[0] != '<' || _at[1] != '/' ||
            std::memcmp(_at + 2, name, size_t(length)) != 0)
            return false;
        const char *c = _at + 2 + length;
        while (c < _end && isSpace(*c))
            ++c;
        // Also refuses a longer name that merely begins with this one, such as </dictionary> for
        // dict.
        if (c == _end || *c != '>')
            return false;
        _at = c + 1;
        return true;
    }

    // The text up to the next '<', entities and references resolved.
    std::optional<QString> text()
    {
        const char *start = _at;
        // Stops at whatever markup comes next. If that is a comment or CDATA and not the closing
        // tag, the caller's closeTag() fails and the file is declined.
        const char *stop = static_cast<const char *>(std::memchr(_at, '<', size_t(_end - _at)));
        if (!stop || !plainBytes(start, stop))
            return std::nullopt;
        _at = stop;
        const QByteArrayView raw(start, stop - start);
        // XML does not allow this sequence in plain text.
        if (raw.contains("]]>"))
            return std::nullopt;
        if (!raw.contains('&'))
            return checkedUtf8(raw);
        QString result;
        qsizetype from = 0;
        // Alternates runs of text with references. For "a&amp;b" the first round decodes "a",
        // finds '&' at 1 and ';' at 5, resolves "amp" and goes on from 6; the second decodes "b",
        // finds no '&' and returns "a&b".
        for (;;) {
            const qsizetype amp = raw.indexOf('&', from);
            // Cutting at '&' cannot split a character, since the bytes of a multi-byte UTF-8
            // sequence are all above 0x7F.
            const std::optional<QString> run = checkedUtf8(raw.sliced(from, (amp < 0 ? raw.size() : amp) - from));
            if (!run)
                return std::nullopt;
            result += *run;
            if (amp < 0)
                return result;
            const qsizetype semicolon = raw.indexOf(';', amp);
            if (semicolon < 0)
                return std::nullopt;
            const std::optional<char32_t> character = reference(raw.sliced(amp + 1, semicolon - amp - 1));
            if (!character)
                return std::nullopt;
            // Built from UCS-4 because a character above U+FFFF takes two QChars.
            result += QString::fromUcs4(&*character, 1);
            from = semicolon + 1;
        }
    }

    static std::optional<QString> checkedUtf8(QByteArrayView bytes)
    {
        // A U+FEFF that begins a text is a character of it, as the XML reader
        // keeps it: QString::fromUtf8 would drop it as a byte order mark.
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
        QString text = decoder.decode(bytes);
        // Bytes that are not UTF-8 come out as U+FFFD; U+FFFE and U+FFFF are not XML.
        for (const QChar c : std::as_const(text)) {
            // A U+FFFD that really stands in the file is declined as well, which costs only the
            // slower reading. Surrogate pairs lie below this bound, so characters above U+FFFF
            // pass.
            if (c.unicode() >= 0xFFFD)
                return std::nullopt;
        }
        return text;
    }

    // Takes what stands between '&' and ';': one of XML's five named entities, or a number such as
    // #233 or #xE9, which both give U+00E9. Other names are declined.
    static std::optional<char32_t> reference(QByteArrayView name)
    {
        if (name == "amp")
            return U'&';
        if (name == "lt")
            return U'<';
        if (name == "gt")
            return U'>';
        if (name == "quot")
            return U'"';
        if (name == "apos")
            return U'\'';
        if (name.size() < 2 || name[0] != '#')
            return std::nullopt;
        const bool hex = name[1] == 'x';
        const QByteArrayView digits = name.sliced(hex ? 2 : 1);
        // Eight digits, hexadecimal or decimal, fit a 32-bit uint, so the conversion below cannot
        // overflow. Longer references, even with leading zeros, go to the general reader.
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        // Digits only: toUInt would pass over white space ("&#65 ;"), which XML refuses.
        for (const char digit : digits) {
            if (!(hex ? std::isxdigit(static_cast<unsigned char>(digit))
                      : std::isdigit(static_cast<unsigned char>(digit))))
                return std::nullopt;
        }
        bool ok = false;
        const uint code = QByteArray(digits.data(), digits.size()).toUInt(&ok, hex ? 16 : 10);
        // The characters XML 1.0 allows. The gap from 0xD800 to 0xDFFF keeps out lone surrogates,
        // which are not characters.
        const bool isXmlCharacter = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                                    (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (!ok || !isXmlCharacter || !std::isxdigit(static_cast<unsigned char>(digits[0])))
            return std::nullopt;
        return char32_t(code);
    }

    // The element's name, without consuming it, when it is one a value may be.
    const char *valueName() const
    {
        static constexpr const char *kNames[] = {"dict", "array", "string", "integer", "real",
                                                 "true", "false", "date",   "data"};
        if (_at >= _end || *_at != '<')
            return nullptr;
        for (const char *name : kNames) {
            const qsizetype length = qsizetype(std::strlen(name));
            // The byte after the name must end it, so <dictionary> is not a dict; the length check
            // makes sure that this byte exists.
            if (_end - _at > length + 1 && std::memcmp(_at + 1, name, size_t(length)) == 0 &&
                (isSpace(_at[1 + length]) || _at[1 + length] == '>' || _at[1 + length] == '/'))
                return name;
        }
        return nullptr;
    }

    std::optional<QVariant> value(int depth)
    {
        const char *name = valueName();
        // The same depth limit as in PlistParser. A deeper file is declined here and then refused
        // there, with a message.
        if (!name || depth > kMaxDepth)
            return std::nullopt;
        bool empty = false;
        if (!openTag(name, false, &empty))
            return std::nullopt;
        const QLatin1StringView type(name);
        if (type == QLatin1String("dict"))
            return empty ? std::optional<QVariant>(QVariantMap()) : dict(depth);
        if (type == QLatin1String("array"))
            return empty ? std::optional<QVariant>(QVariantList()) : array(depth);
        QString content;
        // <string/> and <string></string> both arrive below with empty content.
        if (!empty) {
            std::optional<QString> read = text();
            if (!read || !closeTag(name))
                return std::nullopt;
            content = std::move(*read);
        }
        if (type == QLatin1String("true") || type == QLatin1String("false"))
            return QVariant(type == QLatin1String("true"));
        // Text that does not fit its type gives nullopt and so declines the file; the general
        // reader then meets the same text and words the complaint.
        return scalarFromText(QString::fromLatin1(name), content).value;
    }

    std::optional<QVariant> dict(int depth)
    {
        QVariantMap map;
        for (;;) {
            if (!skipMisc(false))
                return std::nullopt;
            // Any closing tag ends the entries, but closeTag() accepts only </dict>, so wrongly
            // nested elements are declined.
            if (startsWith("</"))
                return closeTag("dict") ? std::optional<QVariant>(map) : std::nullopt;
            bool empty = false;
            if (!openTag("key", false, &empty))
                return std::nullopt;
            QString key;
            if (!empty) {
                std::optional<QString> read = text();
                if (!read || !closeTag("key"))
                    return std::nullopt;
                key = std::move(*read);
            }
            // Comments may stand between a key and its value too.
            if (!skipMisc(false))
                return std::nullopt;
            std::optional<QVariant> item = value(depth + 1);
            if (!item)
                return std::nullopt;
            // The later of two equal keys wins, as in parseDict().
            map.insert(key, *item);
        }
    }

    // The counterpart of dict() without keys: values, with white space and comments between them,
    // up to </array>.
    std::optional<QVariant> array(int depth)
    {
        QVariantList list;
        for (;;) {
            if (!skipMisc(false))
                return std::nullopt;
            if (startsWith("</"))
                return closeTag("array") ? std::optional<QVariant>(list) : std::nullopt;
            std::optional<QVariant> item = value(depth + 1);
            if (!item)
                return std::nullopt;
            list.append(*item);
        }
    }

    // The next byte to read; it moves only forward, up to _end, which is one past the last byte.
    const char *_at;
    const char *_end;
};

} // namespace

// Answering nullopt means only that the quick reader declined; the file may still be a good
// property list.
std::optional<QVariant> readPlainPropertyListData(const QByteArray &xml)
{
    return PlainPlistReader(xml).read();
}

// An invalid QVariant means failure. `problem` may be null and is written only on failure.
QVariant readPropertyListDataByXmlReader(const QByteArray &xml, QString *problem)
{
    PlistParser parser(xml);
    QVariant root = parser.parse();
    if (!root.isValid() && problem)
        *problem = parser.problem();
    return root;
}

QVariant readPropertyListData(const QByteArray &xml, QString *problem)
{
    // Tried first for its speed. It gives no reasons, so each message about the content comes from
    // the second reading.
    if (std::optional<QVariant> plain = readPlainPropertyListData(xml))
        return *std::move(plain);
    return readPropertyListDataByXmlReader(xml, problem);
}

QVariant readPropertyList(const QString &path, QString *problem)
{
    const std::optional<QByteArray> bytes = readFileContents(path, kMaximumFileBytes, problem);
    if (!bytes)
        return {};
    return readPropertyListData(*bytes, problem);
}

QVariantMap readPropertyListDictionary(const QString &path, bool *ok, QString *problem)
{
    const QVariant root = readPropertyList(path, problem);
    // Judged by the type of the root, so a failed reading, whose root is invalid, counts as no
    // dictionary too.
    const bool isDict = root.typeId() == QMetaType::QVariantMap;
    if (ok)
        *ok = isDict;
    // Only for a root that was read but is of another type; after a failed reading the reason
    // already noted must stay.
    if (root.isValid() && !isDict && problem)
        *problem = QStringLiteral("the root is not a <dict>");
    // A failure and an empty <dict> both answer an empty map; `ok` tells them apart.
    return isDict ? root.toMap() : QVariantMap();
}
