// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontroller.h"
#include "app/mainwindow.h"
#include "app/preferencespanel.h"
#include "feeds/conditionsstrip.h"
#include "groups/groupview.h"
#include "notifications/eventengine.h"
#include "platform/resources.h"
#include "platform/translations.h"
#include "runtime/preferencestore.h"
#include "support/programrun.h"
#include "support/startedcontroller.h"
#include "support/testenvironment.h"
#include <QTextEdit>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <optional>

namespace {

// What the program wrote, as text.
struct HelpRun
{
    // The -1 stands until a run supplies its own code, so an unfilled HelpRun does not pass for a
    // success.
    int exitCode = -1;
    QString out;
};

// `corvalet <arguments>` in the bare locale of a fresh Debian system (C.UTF-8
// is its only locale) with LANGUAGE naming the language wanted.
HelpRun runInLanguage(const QByteArray &language, const QStringList &arguments)
{
    // Starts from this process's environment as it stands at the call, so what the caller has set
    // by then carries over and only the language variables are replaced.
    ProgramRunOptions options;
    options.environment = QProcessEnvironment::systemEnvironment();
    options.environment.remove(QStringLiteral("LANG"));
    options.environment.remove(QStringLiteral("LC_MESSAGES"));
    // LC_ALL outranks LANG and the LC_* variables, so the machine's own locale cannot leak in.
    // That leaves LANGUAGE as the one variable naming a language.
    options.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    options.environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
    // The output is decoded as UTF-8 to match the character set forced above; otherwise accented
    // German and French phrases would not compare equal.
    const ProgramRun run = runProgram(arguments, options, QStringLiteral(CORVALET_BINARY));
    return {run.exitCode, QString::fromUtf8(run.out)};
}

// The menu bar's titles, and each menu's item texts, of a window.
QList<QMenu *> menusOf(QWidget *window)
{
    // Precondition: the window has a QMenuBar among its descendants. The returned menus stay the
    // window's, so they are good only while it lives.
    QList<QMenu *> menus;
    for (QAction *action : window->findChild<QMenuBar *>()->actions()) {
        // An action placed directly on the bar opens no menu and is left out.
        if (action->menu())
            menus.append(action->menu());
    }
    return menus;
}

// The letter after a lone "&", lower-cased; none when the text has no mnemonic.
QChar mnemonic(const QString &text)
{
    // The look-behind and the "not &" after it skip Qt's escaped "&&": "Da&ten" captures "t",
    // while "A && B" has no match. A trailing "&" with nothing after it does not match either.
    static const QRegularExpression pattern(QStringLiteral("(?<!&)&([^&])"));
    const QRegularExpressionMatch match = pattern.match(text);
    // Lower-casing makes "&File" and "&file" count as the same key, as they are on the keyboard.
    // The null QChar is what clashingMnemonics() tests for.
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}

// The mnemonics that two or more of `texts` share, as "F: &File, &Fetch".
QStringList clashingMnemonics(const QStringList &texts)
{
    // Groups the texts by letter, then reports the groups with more than one member: "&File",
    // "&Fetch" and "&Edit" give the single entry "f: &File, &Fetch". A QHash has no fixed order,
    // so the order of the entries must not be relied on; the callers only ask whether the list is
    // empty and print it.
    QHash<QChar, QStringList> byLetter;
    for (const QString &text : texts) {
        if (const QChar letter = mnemonic(text); !letter.isNull())
            byLetter[letter].append(text);
    }
    QStringList clashes;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        if (it.value().size() > 1)
            clashes.append(QString(it.key()) + QStringLiteral(": ") + it.value().join(QStringLiteral(", ")));
    }
    return clashes;
}

// The texts of a menu's actions in menu order, without separators. Visibility is not asked, so
// hidden items count too, and a submenu appears by its title because it is an action as well.
QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

// The program's texts in `language` ("de", "fr") for the object's life.
class ProgramLanguage
{
public:
    // Installs the translator only when the catalogue was found in the program's resources, so a
    // missing one leaves the texts untranslated and callers must check loaded(). Create the object
    // before the widgets under test: a text is looked up when tr() runs, and widgets already built
    // do not change by themselves.
    explicit ProgramLanguage(const QString &language)
    {
        _loaded = _translator.load(QStringLiteral(":/i18n/corvalet_") + language);
        if (_loaded)
            QCoreApplication::installTranslator(&_translator);
    }
    bool loaded() const { return _loaded; }

private:
    // Destroying a QTranslator also takes it out of the application, so no explicit removal is
    // needed and the next data row starts without this language.
    QTranslator _translator;
    bool _loaded = false;
};

// NOAA's codes and the names of the sources in a text, mnemonics aside
// ("B&z"): they read the same in every language.
QStringList codes(QString text)
{
    // Works on its own copy of the text. The ampersands go first, since "B&z" would otherwise not
    // be recognised as "Bz".
    text.remove(QLatin1Char('&'));
    // G, R or S counts only with a placeholder digit ("G%1") or a lone level from 1 to 5: "R3"
    // matches, "G6" and "G12" do not. The other names need a word boundary only in front, so
    // compounds such as "Kp-Wert" still yield "Kp".
    static const QRegularExpression pattern(
        QStringLiteral("\\b(?:[GRS](?:%\\d|[1-5]\\b)|Kp|Bz|Bt|NOAA|OVATION|UTC|km/s|nT)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured(0));
    // Sorted and without repeats, the result compares as a set: a translation may move a code or
    // mention it twice, but not drop or add one. "Kp above G2, Kp" gives "G2", "Kp".
    found.sort();
    found.removeDuplicates();
    return found;
}

// The placeholders ("%1", "%n") a text uses, sorted.
QStringList placeholders(const QString &text)
{
    // Takes the whole number after the percent sign, so "%12" is one placeholder and not "%1"
    // followed by a 2.
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured(0));
    // Word order differs between languages: "%1 of %2" and a translation with "%2" first both give
    // "%1", "%2". The sort is by text, which is enough since both sides are sorted alike.
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

// The program speaks the user's language: in the help of the window program
// and of each subcommand, in the window, with every .ts entry translated.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpIsInTheUsersLanguage_data()
    {
        // The rows wrap this value in QByteArray explicitly, because a bare literal is stored as a
        // QString and Qt Test rejects a value whose type differs from its column's.
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("de program") << QByteArray("de") << QStringList{"--help"} << "Aufruf: corvalet [Optionen]"
                                    << "Unterbefehle, die keine Anzeige brauchen:";
        // Same command as the row above, with a phrase from another option's description. The
        // phrase is cut short because it has to lie within one line of the wrapped help.
        QTest::newRow("de program --hidden")
            << QByteArray("de") << QStringList{"--help"} << "Aufruf: corvalet [Optionen]"
            << "Startet im Panel mit verborgenem";
        QTest::newRow("de moon") << QByteArray("de") << QStringList{"moon", "--help"}
                                 << "Aufruf: corvalet moon [Optionen]"
                                 << "Darstellung für die Südhalbkugel.";
        QTest::newRow("de fetch") << QByteArray("de") << QStringList{"fetch", "--help"}
                                  << "Aufruf: corvalet fetch [Optionen]"
                                  << "Zeigt Hilfe zu den Kommandozeilenoptionen an.";
        // LANGUAGE may hold a list in order of preference; with "de:fr" German has to win.
        QTest::newRow("de bulletin") << QByteArray("de:fr") << QStringList{"bulletin", "--help"}
                                     << "Aufruf: corvalet bulletin [Optionen] [FILE]"
                                     << "Bereitet eine Meldung zum Lesen auf";
        // A language with a territory, "de_DE", has to find the plain "de" catalogue. The "fr_FR"
        // row further down checks the same for French.
        QTest::newRow("de timelapse") << QByteArray("de_DE") << QStringList{"timelapse", "--help"}
                                      << "Aufruf: corvalet timelapse [Optionen]"
                                      << "Nur die neuesten N Bilder.";
        QTest::newRow("de now") << QByteArray("de") << QStringList{"now", "--help"} << "Aufruf: corvalet now [Optionen]"
                                << "Ein JSON-Objekt ausgeben.";
        QTest::newRow("fr program") << QByteArray("fr") << QStringList{"--help"} << "Utilisation : corvalet [options]"
                                    << "Sous-commandes qui n’ont pas besoin d’affichage :";
        QTest::newRow("fr program --hidden")
            << QByteArray("fr") << QStringList{"--help"} << "Utilisation : corvalet [options]"
            << "Démarre dans le panneau,";
        // Qt's own French lacks its help option's text: the program's gives it.
        QTest::newRow("fr moon") << QByteArray("fr") << QStringList{"moon", "--help"}
                                 << "Utilisation : corvalet moon [options]"
                                 << "Afficher l’aide sur les options de la ligne de commande.";
        QTest::newRow("fr now") << QByteArray("fr_FR") << QStringList{"now", "--help"}
                                << "Utilisation : corvalet now [options]"
                                << "Afficher un objet JSON.";
        // There are catalogues for German and French only, so Icelandic has to fall back to the
        // English source texts and not to one of the other two.
        QTest::newRow("untranslated language")
            << QByteArray("is") << QStringList{"moon", "--help"} << "Usage: corvalet moon [options]"
            << "Southern-hemisphere display.";
    }

    void helpIsInTheUsersLanguage()
    {
        // Runs the real program once per row and checks the first line of its help exactly and one
        // phrase anywhere after it.
        QFETCH(QByteArray, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, usage);
        QFETCH(QString, phrase);
        TemporaryHome home;
        const HelpRun run = runInLanguage(language, arguments);
        QCOMPARE(run.exitCode, 0);
        // The added line break pins the whole first line: a usage line with something more after
        // "[Optionen]" fails, which is why the bulletin row spells out "[FILE]".
        QVERIFY2(run.out.startsWith(usage + QLatin1Char('\n')), qPrintable(run.out));
        QVERIFY2(run.out.contains(phrase), qPrintable(run.out));
    }

    void subcommandOutputStaysAsItIs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("phrases");
        // The fixed date makes the answer independent of the day the test runs.
        QTest::newRow("moon --json") << QStringList{"moon", "--date", "2024-03-08 12:00", "--json"}
                                     << QStringList{"\"date\":\"Moon Phase for March 08, 2024 12:00 PM\""};
        // An empty data folder: every value is missing, and says why.
        QTest::newRow("now") << QStringList{"now"}
                             << QStringList{"Kp \u2013 (stale: Not downloaded yet)", "X-ray \u2013", "Flare \u2013"};
        // The closing quote right after the dash shows that the short text carries no reason; the
        // reason is expected elsewhere in the output, with the X-ray value.
        QTest::newRow("now --waybar") << QStringList{"now", "--waybar"}
                                      << QStringList{"\"text\":\"Kp \u2013\"",
                                                     "X-ray \u2013 (stale: Not downloaded yet)"};
    }

    // The answer itself stays in the program's words, which scripts read.
    void subcommandOutputStaysAsItIs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, phrases);
        TemporaryHome home;
        // The folder exists but holds nothing, which is the state the "now" rows describe.
        QVERIFY(QDir().mkpath(home.dataFolder()));
        // German is asked for on purpose: the English phrases prove that the answer ignores the
        // language. In the window the same reason reads "Noch nicht heruntergeladen".
        const HelpRun run = runInLanguage("de", arguments);
        QCOMPARE(run.exitCode, 0);
        for (const QString &phrase : phrases)
            QVERIFY2(run.out.contains(phrase), qPrintable(run.out));
    }

    void conditionsStripIsInTheUsersLanguage_data()
    {
        // xray and aurora are compared as whole label texts, missingReason only as the end of the
        // X-ray label's tool tip.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("xray");
        QTest::addColumn<QString>("missingReason");
        QTest::addColumn<QString>("aurora");
        QTest::newRow("de") << "de"
                            << "R\u00f6ntgen \u2013"
                            << "Noch nicht heruntergeladen"
                            << "Polarlicht: Ort festlegen";
        QTest::newRow("fr") << "fr"
                            << "Rayons X \u2013"
                            << "Pas encore t\u00e9l\u00e9charg\u00e9"
                            << "Aurore : choisir un lieu";
    }

    // Without stored copies or a place, offline: each value says it is missing.
    void conditionsStripIsInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, xray);
        QFETCH(QString, missingReason);
        QFETCH(QString, aurora);
        TemporaryHome home;
        // The settings file's folder is created first so that the value below has somewhere to go.
        QDir().mkpath(QFileInfo(home.configFile()).absolutePath());
        // The unnamed QSettings is destroyed at the end of this statement, which writes the value
        // out. It must happen before the controller starts, so that the start finds the program
        // offline.
        QSettings(home.configFile(), QSettings::IniFormat).setValue("isOnline", "0");
        // Declared before the controller, so the language is in place while the window is built
        // and is removed only after the controller is gone.
        const ProgramLanguage translation(language);
        QVERIFY(translation.loaded());
        StartedController controller = StartedController::start();
        const ConditionsStrip *strip = controller->mainWindow()->conditionsStrip();
        // The labels are found by object name, and the number is part of it: item 4 is expected to
        // hold the X-ray value and item 0 Kp. Reordering the strip's items means changing these
        // names here.
        const auto *xrayItem = strip->findChild<QLabel *>(QStringLiteral("conditionsItem4"));
        QCOMPARE(xrayItem->text(), xray);
        QVERIFY2(xrayItem->toolTip().endsWith(missingReason), qPrintable(xrayItem->toolTip()));
        // NOAA's codes stay as NOAA writes them.
        QCOMPARE(strip->findChild<QLabel *>(QStringLiteral("conditionsItem0"))->text(), QStringLiteral("Kp \u2013"));
        QCOMPARE(strip->findChild<QLabel *>(QStringLiteral("auroraHereItem"))->text(), aurora);
    }

    void notificationsAreInTheUsersLanguage_data()
    {
        // The titles stand in the order the notices are expected: geomagnetic storm, radio
        // blackout, radiation storm. stormBody belongs to the first.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("stormBody");
        QTest::newRow("de") << "de"
                            << QStringList{"Geomagnetischer Sturm G2 (gesch\u00e4tzter Kp 6.33)",
                                           "Sonneneruption: Funkausfall R3", "Strahlungssturm S2"}
                            << "Gesch\u00e4tzter Kp erreichte 6.33 um 11:59; Polarlicht ist bis hinab zu etwa 55 Grad "
                               "geomagnetischer Breite m\u00f6glich";
        QTest::newRow("fr")
            << "fr"
            << QStringList{"Orage g\u00e9omagn\u00e9tique G2 (Kp estim\u00e9 6.33)",
                           "\u00c9ruption solaire : black-out radio R3", "Temp\u00eate de radiations solaires S2"}
            << "Le Kp estim\u00e9 a atteint 6.33 \u00e0 11:59 ; aurores polaires possibles jusque vers 55 "
               "degr\u00e9s de latitude g\u00e9omagn\u00e9tique";
    }

    // A storm, a radio blackout and a radiation storm told in the user's words
    // around NOAA's codes.
    void notificationsAreInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        QFETCH(QString, stormBody);
        const ProgramLanguage translation(language);
        QVERIFY(translation.loaded());
        // A fixed time instead of the clock, because the storm's text contains the hour: 12:00
        // less 60 seconds gives the "11:59" in the expected body.
        const QDateTime now(QDate(2026, 11, 3), QTime(12, 0), Qt::UTC);
        const QDateTime measured = now.addSecs(-60);
        Feeds::Conditions conditions;
        // An estimate of 6.33 lies in NOAA's G2 band, which begins at Kp 6, hence "G2" in the
        // first title. The r and s levels set below give "R3" and "S2".
        conditions.kpEstimate = Feeds::KpEstimate{measured, 6.33};
        Feeds::Scales scales;
        scales.time = measured;
        scales.r = 3;
        scales.s = 2;
        conditions.scales = scales;
        // A new engine has seen no earlier conditions, so this single update has to yield all
        // three notices.
        Notifications::EventEngine engine;
        const QList<Notifications::Notice> notices = engine.update(conditions, now);
        QStringList shown;
        for (const Notifications::Notice &notice : notices)
            shown.append(notice.title);
        // Comparing whole lists checks the number and order of notices too, and returns on a
        // mismatch. Keep it ahead of the next line, which needs a first notice to exist.
        QCOMPARE(shown, titles);
        QCOMPARE(notices.first().body, stormBody);
    }

    // This test runs under LANGUAGE=de: the start-up's translations give the
    // window German menus.
    void windowMenusAreInTheUsersLanguage()
    {
        TemporaryHome home;
        const InstalledTranslations translations;
        // Fails at once when the test was started without German in the environment, before the
        // less obvious mismatches further down.
        QVERIFY(translations.programTranslated());
        StartedController controller = StartedController::start();
        QStringList titles;
        for (const QMenu *menu : menusOf(controller->mainWindow()))
            titles.append(menu->title());
        // The ampersands are part of the comparison. "Da&ten" uses its "t" because "&Datei"
        // already holds the "d".
        QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "Da&ten", "&Hilfe"}));
        // The pictures with words in them, and the description before an
        // item is chosen, come from their German files where there are ones.
        const ResourceFolder resources;
        // The language goes between the base name and the extension: SplashSolar becomes
        // SplashSolar.de.svg.
        QVERIFY2(
            resources.imagePathInTextLanguage(QStringLiteral("SplashSolar")).endsWith("/images/SplashSolar.de.svg"),
            qPrintable(resources.imagePathInTextLanguage(QStringLiteral("SplashSolar"))));
        // A picture without a German file has to give the same path as the plain lookup, not an
        // empty or a missing one.
        QCOMPARE(resources.imagePathInTextLanguage(QStringLiteral("MoonPhase3")),
                 resources.imagePath(QStringLiteral("MoonPhase3")));
        QVERIFY(resources.pathInTextLanguage(QStringLiteral("DefaultDescription.txt"))
                    .endsWith("/DefaultDescription.de.txt"));
        QCOMPARE(resources.pathInTextLanguage(QStringLiteral("Cities.tsv")),
                 resources.path(QStringLiteral("Cities.tsv")));
        // Its letters beyond ASCII are written as character references, so
        // that the description view's ASCII keeps them.
        GroupView *sun = controller->groupView(MainWindow::SunView);
        sun->ensureWidgets();
        const auto *description = sun->findChild<QTextEdit *>(QStringLiteral("nodeDescriptionTextField"));
        QVERIFY(description);
        // Polls while events are processed, since the text may not be there right after the
        // widgets are made. The "ä" in the phrase also shows that the character references were
        // decoded.
        QTRY_VERIFY2(description->toPlainText().contains(QStringLiteral("Wählen Sie ein Element")),
                     qPrintable(description->toPlainText()));
    }

    void menuMnemonicsAreUniqueInEachLanguage_data()
    {
        // An empty language stands for the English source texts, for which no catalogue is loaded.
        // The preferences test shares these rows and has to treat the empty value the same way.
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("fr") << QStringLiteral("fr");
    }

    void menuMnemonicsAreUniqueInEachLanguage()
    {
        QFETCH(QString, language);
        TemporaryHome home;
        // Declared before the controller so that it outlives the window. If a check returns early,
        // its destructor still takes it out of the application.
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/corvalet_") + language));
            QCoreApplication::installTranslator(&translator);
        }
        StartedController controller = StartedController::start();
        QWidget *window = controller->mainWindow();
        QStringList titles;
        for (QMenu *menu : menusOf(window)) {
            titles.append(menu->title());
            // Items shown only in some states (Go Online, Go Offline) are all there.
            QMetaObject::invokeMethod(menu, "aboutToShow");
            // Letters must be unique within one menu only, as one menu's items compete for a key;
            // two menus may both use "s". The titles form a set of their own, checked after the
            // loop.
            const QStringList clashes = clashingMnemonics(actionTexts(menu->actions()));
            QVERIFY2(clashes.isEmpty(), qPrintable(menu->title() + QStringLiteral(": ") + clashes.join(u"; ")));
        }
        const QStringList clashes = clashingMnemonics(titles);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u"; ")));
        // In the English row nothing was installed, and the call then does nothing.
        QCoreApplication::removeTranslator(&translator);
    }

    // Each page of the preferences shows beside the tabs: its mnemonics and
    // theirs are one set.
    void preferencesMnemonicsAreUniqueInEachLanguage_data() { menuMnemonicsAreUniqueInEachLanguage_data(); }

    void preferencesMnemonicsAreUniqueInEachLanguage()
    {
        QFETCH(QString, language);
        TemporaryHome home;
        // Stays empty for English. emplace() builds the object in place, which is needed because a
        // QTranslator member can be neither copied nor moved.
        std::optional<ProgramLanguage> translation;
        if (!language.isEmpty()) {
            translation.emplace(language);
            QVERIFY(translation->loaded());
        }
        StartedController controller = StartedController::start();
        auto *tabs = controller->mainWindow()->preferencesPanel()->findChild<QTabWidget *>();
        QVERIFY(tabs);
        QStringList tabTexts;
        for (int index = 0; index < tabs->count(); ++index)
            tabTexts.append(tabs->tabText(index));
        // One page is visible at a time, so pages are not compared with each other: each is
        // checked together with a fresh copy of the tab texts. A tab "&General" and a check box
        // "Show &grid" would clash on "g".
        for (int index = 0; index < tabs->count(); ++index) {
            QStringList texts = tabTexts;
            // Searches the page at every depth and covers push buttons, check boxes and radio
            // buttons alike, all of which derive from QAbstractButton.
            for (const QAbstractButton *button : tabs->widget(index)->findChildren<QAbstractButton *>())
                texts.append(button->text());
            // Labels count because a label's mnemonic moves the focus to its buddy widget and so
            // takes up a key.
            for (const QLabel *label : tabs->widget(index)->findChildren<QLabel *>())
                texts.append(label->text());
            const QStringList clashes = clashingMnemonics(texts);
            QVERIFY2(clashes.isEmpty(), qPrintable(tabTexts[index] + QStringLiteral(": ") + clashes.join(u"; ")));
        }
    }

    void everyEntryIsTranslated_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(CORVALET_TRANSLATIONS));
        const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
        // entryList() sorts by name, so the order is stable. A catalogue added to or gone from the
        // folder fails here until this list is changed, and the other tests' language rows should
        // be extended with it.
        QCOMPARE(files, (QStringList{"corvalet_de.ts", "corvalet_fr.ts"}));
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }

    // No entry unfinished, empty, obsolete or vanished (lupdate's marks for
    // texts gone from the sources), and each keeps its text's placeholders
    // and NOAA's codes.
    void everyEntryIsTranslated()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // context and source hold the last values read. In a .ts file a context's name precedes
        // its messages and each source precedes its translation, so both belong to the translation
        // being checked.
        QString context;
        QString source;
        QStringList problems;
        int entries = 0;
        // A parse error also ends the loop, so the checks after it must ask hasError() before the
        // findings count for anything.
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                // Counted so that a file without a single entry cannot pass just because it shows
                // no problems.
                ++entries;
                // The attributes must be read before readElementText(), which moves the reader on
                // to the closing tag.
                const QString type = xml.attributes().value(QStringLiteral("type")).toString();
                const QString where = context + QStringLiteral(" \"") + source + QLatin1Char('"');
                // A finished translation has no type attribute. This check is separate from those
                // on the content, so an entry both unfinished and empty is listed twice.
                if (!type.isEmpty())
                    problems.append(type + QStringLiteral(": ") + where);
                // Plural entries keep their texts in child elements, which the default mode would
                // treat as an error. Sources with "%n" skip the placeholder comparison below but
                // still have their codes compared.
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // Numerus forms arrive joined; each is checked by its content as a whole.
                if (text.trimmed().isEmpty())
                    problems.append(QStringLiteral("empty: ") + where);
                else if (!source.contains(QLatin1String("%n")) && placeholders(text) != placeholders(source))
                    problems.append(QStringLiteral("placeholders differ: ") + where + QStringLiteral(" -> ") + text);
                else if (codes(text) != codes(source))
                    problems.append(QStringLiteral("codes differ: ") + where + QStringLiteral(" -> ") + text);
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(entries > 0);
        // Problems are gathered and reported together, one per line, so a single run shows
        // everything left to translate.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
