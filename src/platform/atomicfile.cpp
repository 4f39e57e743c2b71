#include "platform/atomicfile.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

bool writeFileAtomically(const QString &path, QByteArrayView data)
{
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return false;
    if (temporary.write(data.constData(), data.size()) != data.size() || !temporary.flush())
        return false;
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                             QFileDevice::ReadOther);
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(target.absoluteFilePath());
    temporary.close();
    // rename(2) replaces the earlier file in one step, which QFile::rename does not.
    if (std::rename(from.constData(), to.constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}
