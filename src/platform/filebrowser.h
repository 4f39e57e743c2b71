// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Showing a file in the user's file manager.
namespace FileBrowser {
// What revealFile calls when no file manager could show the file.
using RevealFailed = std::function<void(const QString &path)>;

// Asks the file manager to show `path` selected in its folder (the freedesktop
// org.freedesktop.FileManager1 ShowItems call on the session bus); where no
// file manager answers it, opens the folder that holds the file instead, and
// where nothing can open that either, calls `failed` with the path.
// Returns at once: the answer is awaited on the event loop.
void revealFile(const QString &path, RevealFailed failed = {});

// Replaces what revealFile does (tests): the handler answers whether the
// file could be shown. An empty function restores it.
void setRevealHandler(std::function<bool(const QString &path)> handler);
} // namespace FileBrowser
