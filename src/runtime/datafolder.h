// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The per-user folder of downloaded files. Everything in it can be fetched
// again, so it lives under the XDG cache base ($XDG_CACHE_HOME, ~/.cache).
namespace DataFolder {
inline QString name()
{
    return QStringLiteral("Corvalet Data");
}
// The cache base + "/" + name.
QString pathFromApplicationSupportFolder(const QString &name);
// True when anything is at the path, a folder or a plain file alike.
bool folderExists(const QString &path);
// Makes sure the folder of that name exists under the cache base: the base is
// made when a new account has none, the folder itself without further parents.
bool checkCreateFolder(const QString &name);
} // namespace DataFolder
