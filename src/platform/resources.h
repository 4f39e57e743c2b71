// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of definition files, texts and pictures. Found, unless one is
// given on the command line, in this order: $CORVALET_RESOURCE_DIR, the
// installed share/corvalet beside the executable's bin/, the resources/ folder
// of the source tree the program was built from, share/corvalet under the
// install prefix.
class ResourceFolder
{
public:
    // `folder` as given, or the one found when it is empty.
    explicit ResourceFolder(const QString &folder = QString());

    QString folder() const { return _folder; }
    // folder() + "/" + name.
    QString path(const QString &name) const;
    // The picture named `name`: images/name.svg, else images/name.png; empty when neither exists.
    QString imagePath(const QString &name) const;

    // The language of the window's texts, as the resources' file names write
    // it ("de", "fr"); empty for the program's own English.
    static QString textLanguage();
    // A text or picture in that language where the folder has one, else the
    // English: "DefaultDescription.txt" as "DefaultDescription.de.txt",
    // the picture "SplashSolar" as images/SplashSolar.de.svg.
    QString pathInTextLanguage(const QString &name) const;
    QString imagePathInTextLanguage(const QString &name) const;

private:
    static QString located();

    QString _folder;
};
