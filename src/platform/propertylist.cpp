#include "platform/propertylist.h"

#include <QDateTime>
#include <QFile>
#include <QXmlStreamReader>

#include <optional>

namespace {

// Definition files nest three or four levels; anything this deep is hostile.
constexpr int kMaxDepth = 64;
// Bounds what internal entity declarations may expand to.
constexpr int kEntityExpansionLimit = 1024;

class PlistParser
{
public:
    explicit PlistParser(const QByteArray &xml) : _xml(xml) { _xml.setEntityExpansionLimit(kEntityExpansionLimit); }

    QVariant parse()
    {
        if (!nextElement() || _xml.name() != QLatin1String("plist"))
            return {};
        if (!nextElement())
            return {};
        std::optional<QVariant> root = parseValue(0);
        if (!root || _xml.hasError())
            return {};
        // Only the closing </plist> and whitespace may follow the root value.
        while (!_xml.atEnd()) {
            _xml.readNext();
            if (_xml.isStartElement() || (_xml.isCharacters() && !_xml.isWhitespace()))
                return {};
        }
        if (_xml.hasError())
            return {};
        return *root;
    }

private:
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
            return std::nullopt;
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
        if (type == QLatin1String("string"))
            return QVariant(*text);
        if (type == QLatin1String("integer")) {
            bool ok = false;
            const qint64 value = text->trimmed().toLongLong(&ok);
            return ok ? std::optional<QVariant>(value) : std::nullopt;
        }
        if (type == QLatin1String("real")) {
            bool ok = false;
            const double value = text->trimmed().toDouble(&ok);
            return ok ? std::optional<QVariant>(value) : std::nullopt;
        }
        if (type == QLatin1String("date")) {
            QDateTime value = QDateTime::fromString(text->trimmed(), Qt::ISODate);
            if (!value.isValid())
                return std::nullopt;
            return QVariant(value.toUTC());
        }
        if (type == QLatin1String("data")) {
            const auto decoded = QByteArray::fromBase64Encoding(text->toLatin1().simplified().replace(' ', ""),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                return std::nullopt;
            return QVariant(*decoded);
        }
        return std::nullopt;
    }

    std::optional<QVariant> parseDict(int depth)
    {
        QVariantMap dict;
        while (nextElement()) {
            if (_xml.name() != QLatin1String("key"))
                return std::nullopt;
            const std::optional<QString> key = elementText();
            if (!key || !nextElement())
                return std::nullopt;
            std::optional<QVariant> value = parseValue(depth + 1);
            if (!value)
                return std::nullopt;
            dict.insert(*key, *value);
        }
        if (_xml.hasError() || !_xml.isEndElement())
            return std::nullopt;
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
            return std::nullopt;
        return QVariant(array);
    }

    QXmlStreamReader _xml;
};

} // namespace

QVariant readPropertyListData(const QByteArray &xml)
{
    return PlistParser(xml).parse();
}

QVariant readPropertyList(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readPropertyListData(file.readAll());
}

QVariantMap readPropertyListDictionary(const QString &path, bool *ok)
{
    const QVariant root = readPropertyList(path);
    const bool isDict = root.typeId() == QMetaType::QVariantMap;
    if (ok)
        *ok = isDict;
    return isDict ? root.toMap() : QVariantMap();
}
