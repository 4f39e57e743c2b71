#include "platform/atomicfile.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// The longest name a folder entry may have (NAME_MAX), in encoded bytes.
constexpr qsizetype kLongestName = 255;

// The temporary file's name pattern: the target's name, hidden, with a unique
// ending; shortened when needed, so that a target whose own name is near the
// longest allowed can still be written.
QString temporaryPattern(const QFileInfo &target)
{
    const QString ending = QStringLiteral(".XXXXXX");
    QString stem = target.fileName();
    while (!stem.isEmpty() && QFile::encodeName(QLatin1Char('.') + stem + ending).size() > kLongestName)
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    return target.absolutePath() + QStringLiteral("/.") + stem + ending;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &path) : _path(path)
{
    _temporary = std::make_unique<QTemporaryFile>(temporaryPattern(QFileInfo(path)));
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

bool AtomicFileWriter::flush()
{
    if (!_failed && !_temporary->flush())
        _failed = true;
    return !_failed;
}

QString AtomicFileWriter::temporaryPath() const
{
    return _temporary->fileName();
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
