// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The leading whole number of a text, as a text field reads it: blanks, then
// an optional sign and digits ("45x" is 45, "2.9" is 2, "abc" is 0). Beyond
// the range of int it stops at the nearest bound.
int leadingIntValue(const QString &text);
