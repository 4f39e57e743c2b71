// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QRect;
class QScreen;
class QWidget;

// Restores a window's frame stored by saveGeometry(). Answers false when there
// is none or it cannot be read. A frame stored on a larger screen, or one since
// rearranged, is brought onto the window's screen: as large as that allows and
// with room for the title bar, so that the whole window can be seen and moved.
bool restoreWindowFrame(QWidget *window, const QByteArray &frame);

// The part of `screen` a window's content may take before the window is shown:
// its available area less room for the title bar, whose height is not known
// until the window manager has framed the window.
QRect contentAreaOnScreen(const QWidget *window, const QScreen *screen);
