// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windowframe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {
// Moves and, if need be, shrinks the window so that it lies on its screen.
void keepWindowOnScreen(QWidget *window)
{
    // A maximised or full-screen window gets its frame from the window manager.
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect geometry = window->geometry();
    const QScreen *screen = QGuiApplication::screenAt(geometry.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect area = contentAreaOnScreen(window, screen);
    QRect fitted(geometry.topLeft(), geometry.size().boundedTo(area.size()).expandedTo(window->minimumSize()));
    fitted.moveLeft(qBound(area.left(), fitted.left(), qMax(area.left(), area.right() + 1 - fitted.width())));
    fitted.moveTop(qBound(area.top(), fitted.top(), qMax(area.top(), area.bottom() + 1 - fitted.height())));
    if (fitted != geometry)
        window->setGeometry(fitted);
}
} // namespace

QRect contentAreaOnScreen(const QWidget *window, const QScreen *screen)
{
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return screen->availableGeometry().adjusted(0, titleBar, 0, 0);
}

bool restoreWindowFrame(QWidget *window, const QByteArray &frame)
{
    if (frame.isEmpty() || !window->restoreGeometry(frame))
        return false;
    keepWindowOnScreen(window);
    return true;
}
