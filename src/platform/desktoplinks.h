// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Opening addresses with the desktop's application for them. Addresses come
// from definition files that may come from anywhere, so only web pages and
// mail addresses are handed on: a file: or other address could start a program.
namespace DesktopLinks {
// The address `text` names when it is http or https with a host, or mailto with
// a recipient; none for anything else.
std::optional<QUrl> openableAddress(const QString &text);

// Opens the address `text` names (see openableAddress); false when nothing was opened.
bool openLinkText(const QString &text);

// Replaces what opens an address (tests); an empty handler restores the desktop's.
using Opener = std::function<bool(const QUrl &)>;
void setOpener(Opener opener);
} // namespace DesktopLinks
