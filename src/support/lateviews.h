// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Helpers for views that make their widgets when they are first shown.
namespace LateViews {

// Whether a widget being shown comes into sight now: a window, or a child of
// a visible parent. A page shown inside a hidden window (the main window
// before it opens) only comes into sight with that window's show event.
inline bool comesIntoSight(const QWidget *widget)
{
    return widget->isWindow() || (widget->parentWidget() && widget->parentWidget()->isVisible());
}

// Shows the children just made from within `parent`'s show event, now: Qt
// would show them only later, from the event loop, after the first paint.
// Children hidden on purpose stay hidden.
inline void showChildrenMadeDuringShow(QWidget *parent)
{
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
}

} // namespace LateViews
