// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/standardoutput.h"
#include "cli/subcommandhelp.h"

#include "bulletins/bulletinfile.h"
#include "bulletins/reformatting.h"
#include "platform/filecontents.h"
#include "platform/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <optional>

namespace {

// The count from fwrite is not checked here; for standard output, runBulletinCommand takes its
// exit status from standardOutputWritten. The size is passed explicitly, so a null character in
// the text does not cut it short.
void writeBytes(std::FILE *stream, const QByteArray &bytes)
{
    // Standard error is unbuffered; standard output is flushed once, at the end.
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void writeError(const QString &text)
{
    writeBytes(stderr, (QStringLiteral("corvalet bulletin: ") + text + QLatin1Char('\n')).toUtf8());
}

// `errorString` must not be null, since a failed open writes through it. An absent result means
// failure, never an empty text.
std::optional<QString> readStandardInput(QString *errorString)
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        *errorString = input.errorString();
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = readDeviceContents(input, kMaximumBulletinBytes, errorString);
    if (!bytes)
        return std::nullopt;
    return bulletinTextFromBytes(*bytes);
}

} // namespace

// Returns 2 for bad arguments or unreadable input and 1 when the output could not be written.
// Arguments are checked before any input is read, so a mistyped call does not sit waiting on
// standard input.
int runBulletinCommand(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvalet bulletin"));

    QCommandLineParser parser;
    // Made before the first translate call, which looks its text up at once; the optional lets it
    // end before the function does.
    std::optional<InstalledTranslations> language(std::in_place);
    parser.setApplicationDescription(QCoreApplication::translate(
        "Subcommand", "Reformats a bulletin for reading, as the bulletin view shows it, and writes\n"
                      "it to standard output as UTF-8.\n\n"
                      "FILE (standard input when absent) is read as Unicode when it begins with a\n"
                      "byte-order mark, else as UTF-8 when it is valid UTF-8, else as Mac OS Roman.\n"
                      "The file name chooses the reformatting: \"RSGA.txt\" the daily report,\n"
                      "\"WKHF.txt\" the weekly highlights, any other name the plain one."));
    const QCommandLineOption helpOption = addSubcommandHelpOption(parser);
    const QCommandLineOption fileNameOption(
        QStringLiteral("file-name"),
        QCoreApplication::translate("Subcommand", "The bulletin's file name, which chooses the reformatting."),
        QStringLiteral("name"));
    parser.addOption(fileNameOption);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("Subcommand", "The bulletin file (default: standard input)."),
        QStringLiteral("[FILE]"));
    // parse() leaves errors to this function, whereas process() would print them itself and exit.
    if (!parser.parse(QCoreApplication::arguments())) {
        writeError(parser.errorText());
        return 2;
    }
    // Comes before the check for --file-name, so that help can be asked for on its own.
    if (parser.isSet(helpOption))
        return writeSubcommandHelp(parser, "corvalet bulletin");
    // The name is required even with a FILE, whose own name plays no part: `--file-name WKHF.txt
    // copy.txt` is reformatted as the highlights.
    if (!parser.isSet(fileNameOption)) {
        writeError(QCoreApplication::translate("Subcommand", "missing --file-name NAME"));
        return 2;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        writeError(QCoreApplication::translate("Subcommand", "unexpected argument \"%1\"").arg(files.at(1)));
        return 2;
    }
    // The help and the complaints about the arguments are for a person; the
    // run's own output stays in the program's words, which scripts read.
    language.reset();

    QString errorString;
    const std::optional<QString> text =
        files.isEmpty() ? readStandardInput(&errorString) : readBulletinFile(files.first(), &errorString);
    if (!text) {
        const QString source = files.isEmpty() ? QStringLiteral("standard input") : files.first();
        writeError(QStringLiteral("cannot read \"%1\": %2").arg(source, errorString));
        return 2;
    }
    // The highlights keep their issue line joined to the title: ":Product: Weekly\n:Issued: 2026"
    // comes out as "Weekly Issued: 2026". No line feed is added at the end.
    writeBytes(stdout, reformatBulletin(parser.value(fileNameOption), *text).toUtf8());
    return standardOutputWritten("corvalet bulletin") ? 0 : 1;
}
