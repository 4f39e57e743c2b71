// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// Reading of the definition files that say what a downloading view fetches.
//
// Both formats are probed by numbered keys ("Domain%d", "Node%d"), and the number
// of entries in the enclosing dictionary bounds the probe: numbering is expected
// to run from 0 without gaps, and each gap costs the highest-numbered entry.

// One section of a group file.
struct DomainDefinition
{
    // Absent when the section has no "DomainName".
    std::optional<QString> domainName;
    // The usable node definitions, in definition order.
    QList<QVariantMap> nodes;
};

// The root dictionary of a definition file. Answers nothing, after "Failed to
// load rootDict!" and a line that names the file and what is wrong with it on
// the console, when the file cannot be read as a dictionary.
std::optional<QVariantMap> readDefinitionRoot(const QString &path);

// A group file: "Domain0", "Domain1", ... each with a "DomainName" and "Node0",
// "Node1", ... Answers nothing when its root cannot be read (as above).
std::optional<QList<DomainDefinition>> readGroupDefinition(const QString &path);
// `skipped`, when given, counts the sections and nodes left out.
QList<DomainDefinition> groupDefinitionFromDictionary(const QVariantMap &root, const QString &fileLabel,
                                                      int *skipped = nullptr);

// A bulletin file: "Node0", "Node1", ... at the root. Same failure as above.
std::optional<QList<QVariantMap>> readBulletinDefinition(const QString &path);
QList<QVariantMap> bulletinDefinitionFromDictionary(const QVariantMap &root, const QString &fileLabel,
                                                    int *skipped = nullptr);

// Whether a root dictionary is laid out as a group file (it holds "Domain0").
bool isGroupDefinition(const QVariantMap &root);

// Why a node definition cannot make a node (an empty text when it can): "URL"
// or "SourceFileName" missing or together not an http or https address, or a
// "DestFileName" that holds a control character (below U+0020, or U+007F) or
// is not a plain file name inside the data folder.
QString nodeDefinitionProblem(const QVariantMap &definition);

// Whether `name` names a file directly inside a folder: not empty, not "." or
// "..", and free of "/" and NUL.
bool isPlainFileName(const QString &name);
