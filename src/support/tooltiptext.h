// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// A tooltip a person can read: rich text, so that Qt wraps it, at most about
// sixty characters wide (a reason on one line ran off the screen). Line
// breaks of the text stay; an empty text stays empty, so that no tooltip
// shows; a text that is rich already is left as it is.
QString readableToolTip(const QString &text);

// The width, in average characters of the tooltip font, past which a
// tooltip wraps.
inline constexpr int kToolTipCharacters = 60;

// Shows every plain tooltip of the application as readableToolTip makes it,
// those of item views' rows too, so that widgets and models keep setting
// plain texts. Installed once on the application.
class ReadableToolTips : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
