// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The desktop's autostart entry that starts the program at login in the
// panel: $XDG_CONFIG_HOME/autostart (default ~/.config/autostart), under the
// program's desktop name. Only that one file is ever written or removed.
namespace AutostartEntry {

QString filePath();
// The entry's text, starting `program` (a path) with --hidden.
QString contents(const QString &program);
// The Exec line's command: `program` quoted as desktop entries want it where
// needed, then --hidden.
QString execCommand(const QString &program);
// Writes or removes the entry; answers whether the file is now as asked.
bool write(const QString &program);
bool remove();
bool setEnabled(bool enabled, const QString &program);

} // namespace AutostartEntry
