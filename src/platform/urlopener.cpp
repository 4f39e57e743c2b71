/*
 * Checks an address against three schemes, then passes it to the one handler kept for the whole
 * process, or to the desktop while that handler is empty.
 */
#include "platform/urlopener.h"

#include <QDesktopServices>

namespace {

std::function<bool(const QUrl &)> &openHandler()
{
    static std::function<bool(const QUrl &)> handler;
    return handler;
}

bool isOpenableScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

} // namespace

namespace UrlOpener {

bool openURL(const QUrl &url)
{
    if (!url.isValid() || !isOpenableScheme(url))
        return false;
    if (openHandler())
        return openHandler()(url);
    return QDesktopServices::openUrl(url);
}

void setOpenHandler(std::function<bool(const QUrl &)> handler)
{
    openHandler() = std::move(handler);
}

} // namespace UrlOpener
