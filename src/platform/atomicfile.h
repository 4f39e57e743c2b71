#pragma once

#include <QByteArrayView>
#include <QString>

// Writes `data` to a temporary file beside `path` and renames it over `path`,
// so that readers see the earlier file or the new one, never a part. On any
// failure the temporary file is removed and `path` is untouched.
//
// Unlike QSaveFile it does not force the data to disk first: the files it
// writes are downloads that can be fetched again, and the flush would cost
// more than the transfer.
bool writeFileAtomically(const QString &path, QByteArrayView data);
