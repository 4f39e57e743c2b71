// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QToolBar;
class QWidget;

// What a screen reader is told about widgets of our own that Qt's accessible
// interfaces do not know: a painted picture is an image (its accessible name
// says what it shows), and a link-like text field is a link that can be
// pressed. Call before the widget is first shown, so that the interface made
// for it is this one.
namespace Accessibility {

void markAsPicture(QWidget *widget);
// `widget` is a ClickableText: pressed, it sends its clicked().
void markAsLink(QWidget *widget);
// Names the button a toolbar shows for the items it has no room for.
void nameOverflowButton(QToolBar *toolbar);

} // namespace Accessibility
