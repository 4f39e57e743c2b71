// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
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
