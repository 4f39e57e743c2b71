// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

// Sizes and rectangles as texts: "{width, height}" and "{{x, y}, {width, height}}".
// Numbers are written in their shortest form ("{640, 480.5}"). Reading takes the
// numbers in order, each bounded to what a widget can measure (±16777215); a
// text without the right count of numbers reads as zero.
QString stringFromSize(const QSizeF &size);
QSizeF sizeFromString(const QString &text);
QString stringFromRect(const QRectF &rect);
QRectF rectFromString(const QString &text);
