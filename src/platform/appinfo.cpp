/*
 * Turns the build's name and version macros into strings.
 */
#include "platform/appinfo.h"

namespace AppInfo {

QString applicationName()
{
    return QStringLiteral(CORVALET_NAME);
}

QString applicationVersion()
{
    return QStringLiteral(CORVALET_VERSION);
}

} // namespace AppInfo
