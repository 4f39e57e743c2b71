// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/uifonts.h"

#include <QFontDatabase>

namespace UiFonts {

QFont font(const QString &family, qreal points)
{
    // The family is looked up first because QFont accepts an unknown name silently; the size is
    // set last to override the system font's own.
    QFont chosen = QFontDatabase::hasFamily(family) ? QFont(family)
                                                    : QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    chosen.setPointSizeF(points);
    return chosen;
}

} // namespace UiFonts
