// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktoplinks.h"

#include <QDesktopServices>

namespace DesktopLinks {
namespace {
Opener &opener()
{
    static Opener current;
    return current;
}
} // namespace

std::optional<QUrl> openableAddress(const QString &text)
{
    // Strict parsing makes a malformed address invalid, where Qt's tolerant default would try to
    // repair it.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return url;
    // A mailto address has no host: its recipient is the path, so "mailto:" alone, or with only a
    // subject, is refused.
    if (scheme == QLatin1String("mailto") && !url.path().isEmpty())
        return url;
    return std::nullopt;
}

bool openLinkText(const QString &text)
{
    const std::optional<QUrl> url = openableAddress(text);
    if (!url)
        return false;
    // An empty std::function tests false and would throw if called, so this check is also what
    // selects the desktop's handler.
    if (opener())
        return opener()(*url);
    return QDesktopServices::openUrl(*url);
}

void setOpener(Opener replacement)
{
    opener() = std::move(replacement);
}
} // namespace DesktopLinks
