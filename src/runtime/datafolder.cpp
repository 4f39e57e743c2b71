// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/datafolder.h"

#include <QDir>
#include <QFileInfo>

namespace DataFolder {

QString pathFromApplicationSupportFolder(const QString &name)
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    // A relative path counts as unset, since it would make the folder depend on the working
    // directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QLatin1Char('/') + name;
}

bool folderExists(const QString &path)
{
    return QFileInfo::exists(path);
}

bool checkCreateFolder(const QString &name)
{
    const QString path = pathFromApplicationSupportFolder(name);
    if (folderExists(path))
        return true;
    // The parent of the folder: "/home/u/.cache" for "/home/u/.cache/Corvalet Data". It has to
    // exist first, as mkdir makes a single level and fails without its parent.
    const QString base = QFileInfo(path).absolutePath();
    if (!folderExists(base) && !QDir().mkpath(base))
        return false;
    return QDir().mkdir(path);
}

} // namespace DataFolder
