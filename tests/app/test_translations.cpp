#include "app/appcontroller.h"
#include "app/mainwindow.h"
#include "platform/translations.h"
#include "support/startedcontroller.h"
#include "support/testenvironment.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct HelpRun
{
    int exitCode = -1;
    QString out;
};

// `corvalet <arguments>` in the bare locale of a fresh Debian system (C.UTF-8
// is its only locale) with LANGUAGE naming the language wanted.
HelpRun runInLanguage(const QByteArray &language, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANG"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVALET_BINARY), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// The menu bar's titles, and each menu's item texts, of a window.
QList<QMenu *> menusOf(QWidget *window)
{
    QList<QMenu *> menus;
    for (QAction *action : window->findChild<QMenuBar *>()->actions()) {
        if (action->menu())
            menus.append(action->menu());
    }
    return menus;
}

// The letter after a lone "&", lower-cased; none when the text has no mnemonic.
QChar mnemonic(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("(?<!&)&([^&])"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}

// The mnemonics that two or more of `texts` share, as "F: &File, &Fetch".
QStringList clashingMnemonics(const QStringList &texts)
{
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

QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

// The placeholders ("%1", "%n") a text uses, sorted.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured(0));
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
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("de program") << QByteArray("de") << QStringList{"--help"} << "Aufruf: corvalet [Optionen]"
                                    << "Unterbefehle, die keine Anzeige brauchen:";
        QTest::newRow("de moon") << QByteArray("de") << QStringList{"moon", "--help"}
                                 << "Aufruf: corvalet moon [Optionen]" << "Darstellung für die Südhalbkugel.";
        QTest::newRow("de fetch") << QByteArray("de") << QStringList{"fetch", "--help"}
                                  << "Aufruf: corvalet fetch [Optionen]" << "Zeigt Hilfe zu den Kommandozeilenoptionen an.";
        QTest::newRow("de bulletin") << QByteArray("de:fr") << QStringList{"bulletin", "--help"}
                                     << "Aufruf: corvalet bulletin [Optionen] [FILE]" << "Bereitet eine Meldung zum Lesen auf";
        QTest::newRow("de timelapse") << QByteArray("de_DE") << QStringList{"timelapse", "--help"}
                                      << "Aufruf: corvalet timelapse [Optionen]" << "Nur die neuesten N Bilder.";
        QTest::newRow("de now") << QByteArray("de") << QStringList{"now", "--help"} << "Aufruf: corvalet now [Optionen]"
                                << "Ein JSON-Objekt ausgeben.";
        QTest::newRow("fr program") << QByteArray("fr") << QStringList{"--help"} << "Utilisation : corvalet [options]"
                                    << "Sous-commandes qui n’ont pas besoin d’affichage :";
        // Qt's own French lacks its help option's text: the program's gives it.
        QTest::newRow("fr moon") << QByteArray("fr") << QStringList{"moon", "--help"}
                                 << "Utilisation : corvalet moon [options]"
                                 << "Afficher l’aide sur les options de la ligne de commande.";
        QTest::newRow("fr now") << QByteArray("fr_FR") << QStringList{"now", "--help"}
                                << "Utilisation : corvalet now [options]" << "Afficher un objet JSON.";
        QTest::newRow("untranslated language") << QByteArray("is") << QStringList{"moon", "--help"}
                                               << "Usage: corvalet moon [options]" << "Southern-hemisphere display.";
    }

    void helpIsInTheUsersLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, usage);
        QFETCH(QString, phrase);
        TemporaryHome home;
        const HelpRun run = runInLanguage(language, arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(usage + QLatin1Char('\n')), qPrintable(run.out));
        QVERIFY2(run.out.contains(phrase), qPrintable(run.out));
    }

    // The answer itself stays in the program's words, which scripts read.
    void subcommandOutputStaysAsItIs()
    {
        TemporaryHome home;
        const HelpRun run = runInLanguage("de", {"moon", "--date", "2024-03-08 12:00", "--json"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QStringLiteral("\"date\":\"Moon Phase for March 08, 2024 12:00 PM\"")),
                 qPrintable(run.out));
    }

    // This test runs under LANGUAGE=de: the start-up's translations give the
    // window German menus.
    void windowMenusAreInTheUsersLanguage()
    {
        TemporaryHome home;
        const InstalledTranslations translations;
        QVERIFY(translations.programTranslated());
        StartedController controller = StartedController::start();
        QStringList titles;
        for (const QMenu *menu : menusOf(controller->mainWindow()))
            titles.append(menu->title());
        QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "Da&ten", "&Hilfe"}));
    }

    void menuMnemonicsAreUniqueInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("fr") << QStringLiteral("fr");
    }

    void menuMnemonicsAreUniqueInEachLanguage()
    {
        QFETCH(QString, language);
        TemporaryHome home;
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
            const QStringList clashes = clashingMnemonics(actionTexts(menu->actions()));
            QVERIFY2(clashes.isEmpty(), qPrintable(menu->title() + QStringLiteral(": ") + clashes.join(u"; ")));
        }
        const QStringList clashes = clashingMnemonics(titles);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u"; ")));
        QCoreApplication::removeTranslator(&translator);
    }

    void everyEntryIsTranslated_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(CORVALET_TRANSLATIONS));
        const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
        QCOMPARE(files, (QStringList{"corvalet_de.ts", "corvalet_fr.ts"}));
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }

    // No entry unfinished, empty, obsolete or vanished (lupdate's marks for
    // texts gone from the sources), and each keeps its text's placeholders.
    void everyEntryIsTranslated()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        QStringList problems;
        int entries = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                ++entries;
                const QString type = xml.attributes().value(QStringLiteral("type")).toString();
                const QString where = context + QStringLiteral(" \"") + source + QLatin1Char('"');
                if (!type.isEmpty())
                    problems.append(type + QStringLiteral(": ") + where);
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // Numerus forms arrive joined; each is checked by its content as a whole.
                if (text.trimmed().isEmpty())
                    problems.append(QStringLiteral("empty: ") + where);
                else if (!source.contains(QLatin1String("%n")) && placeholders(text) != placeholders(source))
                    problems.append(QStringLiteral("placeholders differ: ") + where + QStringLiteral(" -> ") + text);
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(entries > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
