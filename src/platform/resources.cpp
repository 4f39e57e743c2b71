#include "platform/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

namespace Resources {

void setFolderOverride(const QString &folder)
{
    folderOverride() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString folder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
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

QString path(const QString &name)
{
    return folder() + QLatin1Char('/') + name;
}

QString imagePath(const QString &name)
{
    for (const char *suffix : {".svg", ".png"}) {
        const QString candidate = path(QStringLiteral("images/") + name + QLatin1String(suffix));
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

} // namespace Resources
