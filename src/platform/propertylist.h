// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Reads an XML property list into Qt values: dict -> QVariantMap, array ->
// QVariantList, string -> QString, integer -> qint64, real -> double,
// true/false -> bool, date -> QDateTime (UTC), data -> QByteArray.
//
// Any failure (missing, unreadable or very large file, malformed XML, an
// unknown element, nesting deeper than the reader allows) answers an invalid
// QVariant, and what went wrong and on which line in `problem` when given.
// External entities are never fetched.
QVariant readPropertyList(const QString &path, QString *problem = nullptr);
QVariant readPropertyListData(const QByteArray &xml, QString *problem = nullptr);

// The two readers behind readPropertyListData: the quick one for plain files
// (UTF-8, no attributes, no entity declarations, no error), which declines
// anything else with no value, and Qt's general XML reader. Where the quick
// one answers, both answer the same.
std::optional<QVariant> readPlainPropertyListData(const QByteArray &xml);
QVariant readPropertyListDataByXmlReader(const QByteArray &xml, QString *problem = nullptr);

// The same, for files whose root must be a dictionary; any other root answers
// an empty map and *ok false.
QVariantMap readPropertyListDictionary(const QString &path, bool *ok = nullptr, QString *problem = nullptr);
