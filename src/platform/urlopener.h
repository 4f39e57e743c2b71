#pragma once

#include <QUrl>

#include <functional>

// Hands web and mail addresses to the user's default application for them.
namespace UrlOpener {
// Opens http, https and mailto addresses; answers false for any other, for an
// invalid one, and when nothing could open it.
bool openURL(const QUrl &url);
// Replaces the desktop while set (tests); an empty function restores it.
void setOpenHandler(std::function<bool(const QUrl &)> handler);
} // namespace UrlOpener
