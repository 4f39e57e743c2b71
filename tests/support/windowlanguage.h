// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

// For the life of the object: the program's translation `translation` ("de";
// empty for its own English), from the test's embedded :/i18n, spoken in
// `locale`. Both are undone at the end, back to English (United States).
class WindowLanguage
{
public:
    WindowLanguage(const QString &translation, const QLocale &locale)
    {
        QLocale::setDefault(locale);
        if (translation.isEmpty())
            return;
        _loaded = _translator.load(QStringLiteral(":/i18n/corvalet_") + translation);
        if (_loaded)
            QCoreApplication::installTranslator(&_translator);
    }
    ~WindowLanguage()
    {
        QCoreApplication::removeTranslator(&_translator);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    WindowLanguage(const WindowLanguage &) = delete;
    WindowLanguage &operator=(const WindowLanguage &) = delete;

    // Whether the translation asked for is in force (always, for English).
    bool ready(const QString &translation) const { return translation.isEmpty() || _loaded; }

private:
    QTranslator _translator;
    bool _loaded = false;
};
