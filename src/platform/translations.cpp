// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cmath>

namespace {

// Where the build embeds the compiled .ts files.
const QString kProgramTranslations = QStringLiteral(":/i18n");

} // namespace

QLocale windowLocale()
{
    const QString language =
        QCoreApplication::translate("ResourceFolder", "en",
                                    "the code of this translation's language (de, fr), which the names of the texts "
                                    "and pictures written in it carry: DefaultDescription.de.txt");
    return language == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale();
}

QString windowNumber(double value, int decimals)
{
    return windowLocale().toString(value, 'f', decimals);
}

QString windowIndexNumber(double value)
{
    return windowNumber(value, std::abs(value - std::round(value)) < 1e-6 ? 0 : 2);
}

InstalledTranslations::InstalledTranslations()
{
    // Its languages are the user's even when the locale is C or C.UTF-8.
    const QLocale locale = QLocale::system();
    // Qt's own dialogs and the command-line parser's words ("Usage:").
    if (_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&_qt);
    _programLoaded = _program.load(locale, QStringLiteral("corvalet"), QStringLiteral("_"), kProgramTranslations);
    if (_programLoaded)
        QCoreApplication::installTranslator(&_program);
}
