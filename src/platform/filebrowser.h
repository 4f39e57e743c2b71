#pragma once

#include <QString>

#include <functional>

// Showing a file in the user's file manager.
namespace FileBrowser {
// Asks the file manager to show `path` selected in its folder (the freedesktop
// org.freedesktop.FileManager1 ShowItems call on the session bus); where no
// file manager answers it, opens the folder that holds the file instead.
// Returns at once: the answer is awaited on the event loop.
void revealFile(const QString &path);

// Replaces what revealFile does (tests); an empty function restores it.
void setRevealHandler(std::function<void(const QString &path)> handler);
} // namespace FileBrowser
