#pragma once

#include <QString>

// The application's name and version, as the build gives them.
namespace AppInfo {
QString applicationName();
QString applicationVersion();
} // namespace AppInfo
