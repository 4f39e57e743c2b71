// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class Node;

// The data folder's files that no item claims: those of items a definition
// file no longer has (a retired address, an edited definition). Nothing reads
// them, and Empty Cache is what takes them away.
namespace UnclaimedFiles {

// The plain files directly in `dataFolder` that none of `nodes` stores its data
// in. Hidden files (a download being written beside its place) and folders
// are never among them.
QStringList find(const QString &dataFolder, const QList<Node *> &nodes);
// Removes them; answers how many went.
int remove(const QString &dataFolder, const QList<Node *> &nodes);

} // namespace UnclaimedFiles
