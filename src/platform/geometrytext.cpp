// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/geometrytext.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// No widget is larger than this (QWIDGETSIZE_MAX). A stored number beyond it
// is nonsense, and bounding it keeps its conversion to a pixel count defined.
constexpr qreal kLargestCoordinate = (1 << 24) - 1;

QString number(qreal value)
{
    // Seventeen significant digits are enough to read any double back unchanged, and 'g' leaves
    // 640 without trailing zeros.
    return QString::number(value, 'g', 17);
}

QList<qreal> numbersIn(const QString &text)
{
    static const QRegularExpression numberPattern(QStringLiteral("[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    QList<qreal> numbers;
    auto it = numberPattern.globalMatch(text);
    while (it.hasNext()) {
        const qreal value = it.next().captured().toDouble();
        // Too large for a double becomes 0, not the bound: 1e999 gives 0, while 1e9 gives
        // 16777215.
        numbers.append(std::isfinite(value) ? std::clamp(value, -kLargestCoordinate, kLargestCoordinate) : 0.0);
    }
    return numbers;
}

} // namespace

QString stringFromSize(const QSizeF &size)
{
    return QStringLiteral("{%1, %2}").arg(number(size.width()), number(size.height()));
}

QSizeF sizeFromString(const QString &text)
{
    const QList<qreal> n = numbersIn(text);
    // A rectangle's text holds four numbers, so it reads as a zero size.
    if (n.size() != 2)
        return {0, 0};
    return {n[0], n[1]};
}

QString stringFromRect(const QRectF &rect)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(number(rect.x()), number(rect.y()), number(rect.width()), number(rect.height()));
}

QRectF rectFromString(const QString &text)
{
    const QList<qreal> n = numbersIn(text);
    if (n.size() != 4)
        return {0, 0, 0, 0};
    return {n[0], n[1], n[2], n[3]};
}
