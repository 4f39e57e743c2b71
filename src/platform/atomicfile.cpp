#include "platform/atomicfile.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

AtomicFileWriter::AtomicFileWriter(const QString &path) : _path(path)
{
    const QFileInfo target(path);
    _temporary = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                                  QStringLiteral(".XXXXXX"));
    _failed = !_temporary->open();
}

// The temporary file removes itself unless the commit handed it on.
AtomicFileWriter::~AtomicFileWriter() = default;

bool AtomicFileWriter::write(QByteArrayView data)
{
    if (_failed)
        return false;
    if (_temporary->write(data.constData(), data.size()) != data.size())
        _failed = true;
    return !_failed;
}

bool AtomicFileWriter::commit()
{
    if (_failed || !_temporary->flush()) {
        _failed = true;
        return false;
    }
    _temporary->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::ReadOther);
    const QByteArray from = QFile::encodeName(_temporary->fileName());
    const QByteArray to = QFile::encodeName(QFileInfo(_path).absoluteFilePath());
    _temporary->close();
    // rename(2) replaces the earlier file in one step, which QFile::rename does not.
    if (std::rename(from.constData(), to.constData()) != 0) {
        _failed = true;
        return false;
    }
    _temporary->setAutoRemove(false);
    return true;
}

bool writeFileAtomically(const QString &path, QByteArrayView data)
{
    AtomicFileWriter writer(path);
    writer.write(data);
    return writer.commit();
}
