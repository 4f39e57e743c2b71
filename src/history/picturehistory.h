// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>
#include <optional>

class Settings;

// The earlier copies of the pictures, kept when a download brings a picture
// that differs from the one before it.
//
// They live under the XDG data base ($XDG_DATA_HOME, ~/.local/share), in
// "Corvalet/History/<DestFileName>/", one file per copy named by the moment
// it was downloaded, in UTC to the second ("2026-12-18T18:40:07Z.jpg"); where
// that second already names a copy, the next free second does. Not in the data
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

// The most earlier copies of one picture that may be kept, whatever is stored.
inline constexpr qint64 kMostCopiesPerItem = 100000;

// The limits in force: the settings stored in `settings`, with unusable
// values read as the defaults (a negative count or budget), a count above
// kMostCopiesPerItem as that.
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

// Keeps copies and trims the history, remembering between calls what the
// history holds, so that a trim lists the one item's folder rather than every
// folder. What it remembers is read from the folders at its first trim and
// follows what it writes and deletes itself; a copy removed by someone else
// is merely counted until then. One keeper at a time should write the
// history (the program's history worker): it is not shared between threads.
class Keeper
{
public:
    // Called before a new download replaces the item's file: when the file at
    // `currentPath` differs from the new body at `newBodyPath`, it is copied
    // into the history under `fetchedAt`, or the file's own time when that is
    // invalid (written beside its place and renamed, so never half written);
    // then the history is trimmed to `limits`. Answers whether a copy was
    // made. A history that cannot be written never stops the download. Once
    // `abandon` (when given) is set, a copy under way stops between two pieces
    // and leaves nothing behind.
    bool keepEarlierCopy(const QString &destFileName, const QString &currentPath, const QString &newBodyPath,
                         const QDateTime &fetchedAt, const Limits &limits, const std::atomic_bool *abandon = nullptr);
    // Removes the oldest copies beyond the item's count and then, over all
    // items, the oldest beyond the budget.
    void trim(const QString &destFileName, const Limits &limits);
    // Deletes every kept copy; false when something could not be removed.
    bool clearAll();

private:
    void addCopy(const Copy &copy);
    void forget(const QString &path);
    // Every item's copies, oldest first, and their total size.
    std::optional<QList<Copy>> _all;
    qint64 _total = 0;
};

// One keeper's keepEarlierCopy, for a single call.
bool keepEarlierCopy(const QString &destFileName, const QString &currentPath, const QString &newBodyPath,
                     const QDateTime &fetchedAt, const Limits &limits);
// One keeper's trim, for a single call: lists every folder.
void trim(const QString &destFileName, const Limits &limits);
// Deletes every kept copy; false when something could not be removed.
bool clearAll();

// Removes what a copy stopped half way leaves in the items' folders (a
// temporary file, hidden, beside where the copy was to go). Answers how many
// were removed.
int removeLeftoverTemporaries();

} // namespace PictureHistory
