#pragma once

#include <QString>
#include <QVariant>

// Reads an XML property list into Qt values: dict -> QVariantMap, array ->
// QVariantList, string -> QString, integer -> qint64, real -> double,
// true/false -> bool, date -> QDateTime (UTC), data -> QByteArray.
//
// Any failure (missing or unreadable file, malformed XML, an unknown element,
// nesting deeper than the reader allows) answers an invalid QVariant. External
// entities are never fetched.
QVariant readPropertyList(const QString &path);
QVariant readPropertyListData(const QByteArray &xml);

// The same, for files whose root must be a dictionary; any other root answers
// an empty map and *ok false.
QVariantMap readPropertyListDictionary(const QString &path, bool *ok = nullptr);
