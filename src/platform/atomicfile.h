// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <memory>

class QTemporaryFile;

// A file written piece by piece into a temporary file beside `path` and moved
// over `path` by commit(), so that readers see the earlier file or the new one,
// never a part. Until commit() succeeds `path` is untouched; a writer that is
// destroyed without committing, or whose commit fails, removes its temporary
// file.
//
// Unlike QSaveFile it does not force the data to disk first: the files it
// writes are downloads that can be fetched again, and the flush would cost
// more than the transfer.
class AtomicFileWriter
{
public:
    // Creates the temporary file at once; failed() tells whether that worked.
    explicit AtomicFileWriter(const QString &path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Appends `data`. After the first failure nothing more is written.
    bool write(QByteArrayView data);
    // Renames the temporary file over the target; false when any step failed.
    bool commit();
    bool failed() const { return _failed; }
    // Writes out what is buffered, so that the temporary file can be read
    // back (checked) before it is committed.
    bool flush();
    // The temporary file the data goes to until commit().
    QString temporaryPath() const;
    // Why the first failing step failed, as the system words it ("No space
    // left on device"); empty while nothing failed.
    QString errorString() const { return _errorString; }

private:
    void fail(const QString &reason);

    QString _path;
    std::unique_ptr<QTemporaryFile> _temporary;
    bool _failed = false;
    QString _errorString;
};

// Removes from `folder` the temporary files that writers of a process that
// ended without cleaning up left (a quick exit mid-download): hidden files of
// the writers' pattern last written before `before`, so that a writer of
// another process at work now keeps its own. Answers how many went.
int removeAbandonedTemporaries(const QString &folder, const QDateTime &before);

// The whole of `data` through an AtomicFileWriter.
bool writeFileAtomically(const QString &path, QByteArrayView data);
