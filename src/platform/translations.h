// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTranslator>

// The locale the window writes its dates, times and numbers in: the user's
// while the program speaks a translation, and English (with the fixed forms
// of its English texts) while it speaks English, whatever English locale,
// or other locale without a translation, the user has.
QLocale windowLocale();

// A number with `decimals` places as the window writes it: "6.33" in English,
// "6,33" in German.
QString windowNumber(double value, int decimals);
// An index as the bulletins write it, in the window's form: whole values bare,
// thirds with two decimals ("2", "1.67").
QString windowIndexNumber(double value);

// The program's texts and Qt's own in the user's languages, installed into the
// application object (which must exist) for this object's life. The languages
// are those of QLocale::system().uiLanguages(): LANGUAGE first, then
// LC_ALL, LC_MESSAGES and LANG. A language with no translation keeps the
// program's own English.
class InstalledTranslations
{
public:
    InstalledTranslations();
    InstalledTranslations(const InstalledTranslations &) = delete;
    InstalledTranslations &operator=(const InstalledTranslations &) = delete;

    // Whether the program's texts were found in one of the user's languages.
    bool programTranslated() const { return _programLoaded; }

private:
    // Destroyed, each takes itself out of the application.
    QTranslator _qt;
    QTranslator _program;
    bool _programLoaded = false;
};
