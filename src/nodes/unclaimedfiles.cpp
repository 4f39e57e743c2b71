// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/unclaimedfiles.h"

#include "nodes/node.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace UnclaimedFiles {

QStringList find(const QString &dataFolder, const QList<Node *> &nodes)
{
    if (dataFolder.isEmpty())
        return {};
    QSet<QString> claimed;
    for (const Node *node : nodes)
        claimed.insert(node->fileName());
    QStringList unclaimed;
    // No symbolic links followed out of the folder, no hidden files.
    const QDir folder(dataFolder);
    for (const QString &name : folder.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        if (!claimed.contains(name))
            unclaimed.append(folder.filePath(name));
    }
    return unclaimed;
}

int remove(const QString &dataFolder, const QList<Node *> &nodes)
{
    int removed = 0;
    for (const QString &path : find(dataFolder, nodes))
        removed += QFile::remove(path) ? 1 : 0;
    return removed;
}

} // namespace UnclaimedFiles
