// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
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

// A given folder is made absolute against the working directory of that moment, so a later change
// of directory does not move it. Whether it exists is not checked.
ResourceFolder::ResourceFolder(const QString &folder)
    : _folder(folder.isEmpty() ? located() : QDir(folder).absolutePath())
{
}

QString ResourceFolder::located()
{
    const QString fromEnvironment = qEnvironmentVariable("CORVALET_RESOURCE_DIR");
    // Taken without an isFolder() test: a wrong value here is not passed over for the candidates
    // below.
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath();
    // An installed program reads its own tree, even while the source tree it
    // was built from is still there; a program in its build tree has none.
    if (QCoreApplication::instance()) {
        // applicationDirPath() needs the application object, hence the test above. For a binary in
        // /opt/x/bin, absolutePath() then folds the ".." away, giving /opt/x/share/corvalet.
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

QString ResourceFolder::textLanguage()
{
    // With no translation loaded, translate() hands back the source text "en". Asked anew at each
    // call, so the answer follows the translators installed at that time.
    const QString language = QCoreApplication::translate(
        "ResourceFolder", "en", "the code of this translation's language (de, fr), which the names of the texts "
                                "and pictures written in it carry: DefaultDescription.de.txt");
    return language == QLatin1String("en") ? QString() : language;
}

QString ResourceFolder::pathInTextLanguage(const QString &name) const
{
    const QString language = textLanguage();
    const QFileInfo english(name);
    if (!language.isEmpty()) {
        // QFileInfo gives "." as the path of a bare name, which must not end up in the result.
        const QString dir = english.path() == QLatin1String(".") ? QString() : english.path() + QLatin1Char('/');
        const QString suffix = english.suffix().isEmpty() ? QString() : QLatin1Char('.') + english.suffix();
        // The language goes before the last suffix only: in German, "texts/Notes.v2.txt" becomes
        // "texts/Notes.v2.de.txt", and "README" becomes "README.de".
        const QString localised = path(dir + english.completeBaseName() + QLatin1Char('.') + language + suffix);
        if (QFileInfo(localised).isFile())
            return localised;
    }
    return path(name);
}

QString ResourceFolder::imagePathInTextLanguage(const QString &name) const
{
    const QString language = textLanguage();
    if (!language.isEmpty()) {
        // Both suffixes are tried with the language first, so a localised PNG wins over an English
        // SVG.
        const QString localised = imagePath(name + QLatin1Char('.') + language);
        if (!localised.isEmpty())
            return localised;
    }
    return imagePath(name);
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
