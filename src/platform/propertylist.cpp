#include "platform/propertylist.h"

#include "platform/filecontents.h"

#include <QDateTime>
#include <QXmlStreamReader>

#include <optional>

namespace {

// Definition files nest three or four levels; anything this deep is hostile.
constexpr int kMaxDepth = 64;
// Bounds what internal entity declarations may expand to.
constexpr int kEntityExpansionLimit = 1024;
// The shipped files are tens of kilobytes; this leaves room for very many items.
constexpr qint64 kMaximumFileBytes = qint64(64) << 20;

class PlistParser
{
public:
    explicit PlistParser(const QByteArray &xml) : _xml(xml) { _xml.setEntityExpansionLimit(kEntityExpansionLimit); }

    QVariant parse()
    {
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
        if (_problem.isEmpty())
            _problem = QStringLiteral("line %1: %2").arg(_xml.lineNumber()).arg(what);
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
            if (_xml.isCharacters() && !_xml.isWhitespace())
                return false;
        }
        return false;
    }

    std::optional<QString> elementText()
    {
        const QString text = _xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (_xml.hasError())
            return std::nullopt;
        return text;
    }

    std::optional<QVariant> parseValue(int depth)
    {
        if (depth > kMaxDepth)
            return refuse(QStringLiteral("nested more than %1 levels deep").arg(kMaxDepth));
        const QStringView name = _xml.name();
        if (name == QLatin1String("dict"))
            return parseDict(depth);
        if (name == QLatin1String("array"))
            return parseArray(depth);
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            const bool value = name == QLatin1String("true");
            if (!elementText())
                return std::nullopt;
            return QVariant(value);
        }
        const QString type = name.toString();
        const std::optional<QString> text = elementText();
        if (!text)
            return std::nullopt;
        const auto notA = [this, &text](const char *what) {
            // The start of the text is enough to find it by.
            const QString shown = text->trimmed();
            return refuse(
                QStringLiteral("\"%1\" is not %2")
                    .arg(shown.size() > 40 ? shown.left(40) + QStringLiteral("...") : shown, QLatin1String(what)));
        };
        if (type == QLatin1String("string"))
            return QVariant(*text);
        if (type == QLatin1String("integer")) {
            bool ok = false;
            const qint64 value = text->trimmed().toLongLong(&ok);
            return ok ? std::optional<QVariant>(value) : notA("an integer");
        }
        if (type == QLatin1String("real")) {
            bool ok = false;
            const double value = text->trimmed().toDouble(&ok);
            return ok ? std::optional<QVariant>(value) : notA("a real number");
        }
        if (type == QLatin1String("date")) {
            QDateTime value = QDateTime::fromString(text->trimmed(), Qt::ISODate);
            if (!value.isValid())
                return notA("a date");
            return QVariant(value.toUTC());
        }
        if (type == QLatin1String("data")) {
            const auto decoded = QByteArray::fromBase64Encoding(text->toLatin1().simplified().replace(' ', ""),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                return notA("base64 data");
            return QVariant(*decoded);
        }
        return refuse(QStringLiteral("unknown element <%1>").arg(type));
    }

    std::optional<QVariant> parseDict(int depth)
    {
        QVariantMap dict;
        while (nextElement()) {
            if (_xml.name() != QLatin1String("key"))
                return refuse(QStringLiteral("<%1> where a <key> belongs").arg(_xml.name()));
            const std::optional<QString> key = elementText();
            if (!key)
                return std::nullopt;
            if (!nextElement())
                return refuse(QStringLiteral("no value for the key \"%1\"").arg(*key));
            std::optional<QVariant> value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            dict.insert(*key, *value);
        }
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
        if (_xml.hasError() || !_xml.isEndElement())
            return refuse(QStringLiteral("text where a value belongs"));
        return QVariant(array);
    }

    QXmlStreamReader _xml;
    QString _problem;
};

} // namespace

QVariant readPropertyListData(const QByteArray &xml, QString *problem)
{
    PlistParser parser(xml);
    QVariant root = parser.parse();
    if (!root.isValid() && problem)
        *problem = parser.problem();
    return root;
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
    const bool isDict = root.typeId() == QMetaType::QVariantMap;
    if (ok)
        *ok = isDict;
    if (root.isValid() && !isDict && problem)
        *problem = QStringLiteral("the root is not a <dict>");
    return isDict ? root.toMap() : QVariantMap();
}
