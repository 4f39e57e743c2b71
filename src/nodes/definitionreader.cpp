// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/definitionreader.h"

#include "nodes/addressplaceholders.h"

#include "platform/consolelog.h"
#include "platform/httpconnection.h"
#include "platform/propertylist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

const QString kDomainNameKey = QStringLiteral("DomainName");
constexpr qsizetype kLongestFileName = 255;

bool isText(const QVariant &value)
{
    // Compares the stored type instead of asking whether it converts, since a number would convert
    // to text too. A missing key yields an invalid value and so fails here as well.
    return value.typeId() == QMetaType::QString;
}

bool isDictionary(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap;
}

// Below U+0020, and DEL.
bool isControlCharacter(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

bool hasControlCharacter(const QString &name)
{
    return std::any_of(name.cbegin(), name.cend(), isControlCharacter);
}

// Line breaks and tabs as in C, the other control characters as \x1B.
QString withControlCharactersEscaped(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // The three named escapes must be tried before the general case, as these are control
        // characters too and would come out as \x0A, \x0D and \x09. In the general case the
        // padding keeps two digits: U+0007 becomes \x07.
        if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else if (isControlCharacter(c))
            escaped +=
                QLatin1String("\\x") + QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            escaped += c;
    }
    return escaped;
}

// Says on the console what is left out and why, and counts it.
void reportSkipped(const QString &line, int *skipped)
{
    consoleLog(line);
    if (skipped)
        ++*skipped;
}

// Probes "Node0" .. "Node<count - 1>" of `container` and keeps the usable ones.
// `where` names the container in console lines ("Domain0 of DataSun.plist").
QList<QVariantMap> probeNodes(const QVariantMap &container, qsizetype count, const QString &where, int *skipped)
{
    QList<QVariantMap> nodes;
    // `count` limits the numbers tried, not the nodes found. With Node0 and Node2 and a count of
    // 2, only 0 and 1 are tried and Node2 is not reached.
    for (qsizetype j = 0; j < count; ++j) {
        const QString key = QStringLiteral("Node%1").arg(j);
        const auto found = container.constFind(key);
        // An absent number is passed over without a console line and is not counted as skipped;
        // only entries that exist but cannot be used are.
        if (found == container.constEnd())
            continue;
        if (!isDictionary(found.value())) {
            reportSkipped(QStringLiteral("Skipping %1 of %2: not a dictionary").arg(key, where), skipped);
            continue;
        }
        const QVariantMap definition = found.value().toMap();
        const QString problem = nodeDefinitionProblem(definition);
        if (!problem.isEmpty()) {
            // "NodeName" is not needed for a usable node. It only helps to find the entry in the
            // file, so it joins the label when it is text and is otherwise left out.
            const QVariant name = definition.value(QStringLiteral("NodeName"));
            const QString label = isText(name) ? QStringLiteral("%1 (\"%2\")").arg(key, name.toString()) : key;
            reportSkipped(QStringLiteral("Skipping %1 of %2: %3").arg(label, where, problem), skipped);
            continue;
        }
        nodes.append(definition);
    }
    return nodes;
}

} // namespace

bool isPlainFileName(const QString &name)
{
    // A slash would lead into another folder, "." and ".." name folders themselves, and a NUL
    // would end the name early in system calls that take C strings.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString drawnKind(const QVariantMap &definition)
{
    const QVariant kind = definition.value(QStringLiteral("Drawn"));
    return isText(kind) ? kind.toString() : QString();
}

bool isDrawnDefinition(const QVariantMap &definition)
{
    return definition.contains(QStringLiteral("Drawn"));
}

namespace {

QString drawnDefinitionProblem(const QVariantMap &definition)
{
    const QString kind = drawnKind(definition);
    const QStringList known{QLatin1String(kDrawnAuroraMap), QLatin1String(kDrawnViewLineTonight),
                            QLatin1String(kDrawnViewLineTomorrow)};
    if (!known.contains(kind))
        return QStringLiteral("\"Drawn\" is not one of %1").arg(known.join(QStringLiteral(", ")));
    // Drawn or fetched, never both: an address would never be used.
    if (definition.contains(QStringLiteral("URL")) || definition.contains(QStringLiteral("SourceFileName")))
        return QStringLiteral("a drawn item has no \"URL\" or \"SourceFileName\"");
    return QString();
}

// The file name's own checks, for fetched and drawn items alike.
QString destFileNameProblem(const QVariantMap &definition);

} // namespace

QString nodeDefinitionProblem(const QVariantMap &definition)
{
    if (isDrawnDefinition(definition)) {
        const QString problem = drawnDefinitionProblem(definition);
        return problem.isEmpty() ? destFileNameProblem(definition) : problem;
    }
    if (!isText(definition.value(QStringLiteral("URL"))))
        return QStringLiteral("no \"URL\" text");
    if (!isText(definition.value(QStringLiteral("SourceFileName"))))
        return QStringLiteral("no \"SourceFileName\" text");
    // Read as the node reads it; anything else would only ever fail to start.
    // Placeholders of the place are checked filled, as they are fetched.
    const QString address =
        AddressPlaceholders::withStandIn(definition.value(QStringLiteral("URL")).toString() +
                                         definition.value(QStringLiteral("SourceFileName")).toString());
    if (!HttpConnection::isValidHttpUrl(QUrl(address, QUrl::StrictMode)))
        return QStringLiteral("\"URL\" and \"SourceFileName\" make \"%1\", not an http or https address")
            .arg(HttpConnection::displayString(QUrl(address)));
    return destFileNameProblem(definition);
}

namespace {

QString destFileNameProblem(const QVariantMap &definition)
{
    const QVariant dest = definition.value(QStringLiteral("DestFileName"));
    if (!isText(dest))
        return QStringLiteral("no \"DestFileName\" text");
    // Before the plain-name check, a NUL included: the name is shown escaped,
    // so that the console line stays one line.
    if (hasControlCharacter(dest.toString()))
        return QStringLiteral("\"DestFileName\" \"%1\" holds a control character")
            .arg(withControlCharactersEscaped(dest.toString()));
    if (!isPlainFileName(dest.toString()))
        return QStringLiteral("\"DestFileName\" \"%1\" is not a plain file name").arg(dest.toString());
    // No folder entry has a longer name (NAME_MAX): every download would fail.
    if (QFile::encodeName(dest.toString()).size() > kLongestFileName)
        return QStringLiteral("\"DestFileName\" \"%1\" is longer than %2 bytes")
            .arg(dest.toString())
            .arg(kLongestFileName);
    return QString();
}

} // namespace

bool isGroupDefinition(const QVariantMap &root)
{
    return root.contains(QStringLiteral("Domain0"));
}

QList<DomainDefinition> groupDefinitionFromDictionary(const QVariantMap &root, const QString &fileLabel, int *skipped)
{
    QList<DomainDefinition> domains;
    const qsizetype n = root.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QString key = QStringLiteral("Domain%1").arg(i);
        const auto found = root.constFind(key);
        if (found == root.constEnd())
            continue;
        if (!isDictionary(found.value())) {
            reportSkipped(QStringLiteral("Skipping %1 of %2: not a dictionary").arg(key, fileLabel), skipped);
            continue;
        }
        const QVariantMap domainDict = found.value().toMap();
        DomainDefinition domain;
        const QVariant name = domainDict.value(kDomainNameKey);
        if (name.isValid())
            domain.domainName = name.toString();
        // One entry is expected to be the name, so a section of k entries holds
        // at most k - 1 nodes.
        domain.nodes =
            probeNodes(domainDict, domainDict.size() - 1, QStringLiteral("%1 of %2").arg(key, fileLabel), skipped);
        domains.append(domain);
    }
    return domains;
}

QList<QVariantMap> bulletinDefinitionFromDictionary(const QVariantMap &root, const QString &fileLabel, int *skipped)
{
    // A bulletin has no name entry to allow for, so the full size is the bound here, where a
    // section uses one less.
    return probeNodes(root, root.size(), fileLabel, skipped);
}

std::optional<QVariantMap> readDefinitionRoot(const QString &path)
{
    bool ok = false;
    QString problem;
    QVariantMap root = readPropertyListDictionary(path, &ok, &problem);
    if (!ok) {
        consoleLog(QStringLiteral("Failed to load rootDict!"));
        // Which file, and where it goes wrong, so that it can be mended.
        consoleLog(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), problem));
        return std::nullopt;
    }
    return root;
}

std::optional<QList<DomainDefinition>> readGroupDefinition(const QString &path)
{
    const std::optional<QVariantMap> root = readDefinitionRoot(path);
    if (!root)
        return std::nullopt;
    // No counter is passed, so for a caller of this function the omissions show only on the
    // console. A root that reads well but holds no section gives an empty list, which is distinct
    // from the empty optional above.
    return groupDefinitionFromDictionary(*root, QFileInfo(path).fileName());
}

std::optional<QList<QVariantMap>> readBulletinDefinition(const QString &path)
{
    const std::optional<QVariantMap> root = readDefinitionRoot(path);
    if (!root)
        return std::nullopt;
    return bulletinDefinitionFromDictionary(*root, QFileInfo(path).fileName());
}
