// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/propertylist.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cmath>
#include <optional>

// Whether the two property-list readers agree on a document: the quick one
// declines it, or answers exactly what the general XML reader answers. Shared
// by the ordinary test and the fuzz target, so that a case the fuzzer finds
// is checked the same way when it becomes a row of the test.
namespace PropertyListAgreement {

inline bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.typeId() != b.typeId())
        return false;
    switch (a.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap first = a.toMap();
        const QVariantMap second = b.toMap();
        if (first.keys() != second.keys())
            return false;
        for (auto it = first.cbegin(); it != first.cend(); ++it) {
            if (!sameValue(it.value(), second.value(it.key())))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantList: {
        const QVariantList first = a.toList();
        const QVariantList second = b.toList();
        if (first.size() != second.size())
            return false;
        for (qsizetype i = 0; i < first.size(); ++i) {
            if (!sameValue(first[i], second[i]))
                return false;
        }
        return true;
    }
    case QMetaType::Double: {
        // Both readers read <real>nan</real> alike; NaN equals nothing.
        const double x = a.toDouble();
        const double y = b.toDouble();
        return (std::isnan(x) && std::isnan(y)) || x == y;
    }
    case QMetaType::QString:
        // Exactly, character by character: QVariant compares texts alike.
        return a.toString() == b.toString();
    default: return a == b;
    }
}

// Empty when they agree; otherwise how they differ.
inline QString disagreement(const QByteArray &xml)
{
    const std::optional<QVariant> quick = readPlainPropertyListData(xml);
    if (!quick)
        return QString();
    QString problem;
    const QVariant general = readPropertyListDataByXmlReader(xml, &problem);
    if (!general.isValid())
        return QStringLiteral("the quick reader takes what the XML reader refuses (%1)").arg(problem);
    if (!sameValue(*quick, general))
        return QStringLiteral("the readers read different values");
    return QString();
}

} // namespace PropertyListAgreement
