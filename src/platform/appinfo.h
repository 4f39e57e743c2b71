// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The application's name and version, as the build gives them.
namespace AppInfo {
QString applicationName();
QString applicationVersion();
} // namespace AppInfo
