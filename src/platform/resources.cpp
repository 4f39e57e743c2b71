#include "platform/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

ResourceFolder::ResourceFolder(const QString &folder)
    : _folder(folder.isEmpty() ? located() : QDir(folder).absolutePath())
{
}

QString ResourceFolder::located()
{
    const QString fromEnvironment = qEnvironmentVariable("CORVALET_RESOURCE_DIR");
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath();
    // An installed program reads its own tree, even while the source tree it
    // was built from is still there; a program in its build tree has none.
    if (QCoreApplication::instance()) {
        const QString besideBinary = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/corvalet");
        if (isFolder(besideBinary))
            return QDir(besideBinary).absolutePath();
    }
    const QString sourceTree = QStringLiteral(CORVALET_SOURCE_RESOURCES);
    if (isFolder(sourceTree))
        return sourceTree;
    return QStringLiteral(CORVALET_INSTALLED_RESOURCES);
}

QString ResourceFolder::path(const QString &name) const
{
    return _folder + QLatin1Char('/') + name;
}

QString ResourceFolder::imagePath(const QString &name) const
{
    for (const char *suffix : {".svg", ".png"}) {
        const QString candidate = path(QStringLiteral("images/") + name + QLatin1String(suffix));
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}
