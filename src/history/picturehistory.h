// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class Settings;

// The earlier copies of the pictures, kept when a download brings a picture
// that differs from the one before it.
//
// They live under the XDG data base ($XDG_DATA_HOME, ~/.local/share), in
// "Corvalet/History/<DestFileName>/", one file per copy named by the moment
// it was downloaded, in UTC ("2026-12-18T18:40:00Z.jpg"). Not in the data
// folder: that is a cache, and what is kept here cannot be fetched again.
namespace PictureHistory {

// One kept copy.
struct Copy
{
    QString path;
    // When it was downloaded, from its name.
    QDateTime time;
    qint64 size = 0;
};

// The limits in force: the settings stored in `settings`, with unusable
// values read as the defaults (a negative count or budget).
struct Limits
{
    qint64 copiesPerItem = 48;
    qint64 budgetBytes = qint64(500) << 20;
    static Limits stored(const Settings &settings);
};

// "$XDG_DATA_HOME/Corvalet/History".
QString rootPath();
// The folder of one item's copies.
QString itemFolder(const QString &destFileName);
// The name of a copy made at `time`, with the suffix of the item's file
// name: "2026-12-18T18:40:00Z.jpg".
QString copyFileName(const QDateTime &time, const QString &destFileName);
// The moment a copy's file name stands for; invalid for any other name.
QDateTime timeFromFileName(const QString &fileName);

// The item's copies, oldest first.
QList<Copy> copiesOf(const QString &destFileName);
// Whether the item has at least one copy.
bool hasHistory(const QString &destFileName);

// Called before a new download replaces the item's file: when the file at
// `currentPath` differs from the new body at `newBodyPath`, it is copied into
// the history under `fetchedAt` (written beside its place and renamed, so
// never half written); then the history is trimmed to `limits`. Answers
// whether a copy was made. A history that cannot be written never stops the
// download.
bool keepEarlierCopy(const QString &destFileName, const QString &currentPath, const QString &newBodyPath,
                     const QDateTime &fetchedAt, const Limits &limits);

// Removes the oldest copies beyond the item's count and then, over all items,
// the oldest beyond the budget.
void trim(const QString &destFileName, const Limits &limits);

// Deletes every kept copy; false when something could not be removed.
bool clearAll();

} // namespace PictureHistory
