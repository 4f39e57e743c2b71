// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace UiFonts {
// The named family at `points`; a family this system lacks (such as "Geneva")
// gives the system's small UI font at the same size.
QFont font(const QString &family, qreal points);
} // namespace UiFonts
