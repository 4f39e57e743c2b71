// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/subcommandhelp.h"

#include "cli/standardoutput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

std::unique_ptr<QCoreApplication> ensureCoreApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    // The object keeps argc and argv for its life: they must outlive it.
    static int applicationArgc = 1;
    static char applicationName[] = "corvalet";
    static char *applicationArgv[] = {applicationName, nullptr};
    return std::make_unique<QCoreApplication>(applicationArgc, applicationArgv);
}

QCommandLineOption addSubcommandHelpOption(QCommandLineParser &parser)
{
    // The names and the text of Qt's own help option (whose translation Qt's
    // own French lacks: ours gives it).
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
    parser.addOption(help);
    return help;
}

int writeSubcommandHelp(const QCommandLineParser &parser, const char *command)
{
    // The parser names the program after the first argument, the subcommand's
    // bare name ("moon") here, on the usage line, whose words are Qt's and
    // may be translated ("Usage: moon", "Aufruf: moon").
    QString help = parser.helpText();
    const QString program = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    const qsizetype at = program.isEmpty() ? -1 : help.indexOf(program);
    if (at >= 0 && at < help.indexOf(QLatin1Char('\n')))
        help.replace(at, program.size(), QString::fromUtf8(command));
    const QByteArray bytes = help.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return standardOutputWritten(command) ? 0 : 1;
}

std::optional<bool> parseSubcommandLine(QCommandLineParser &parser, const QCommandLineOption &helpOption, int argc,
                                        char **argv, void (*complain)(const QString &))
{
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    if (!parser.parse(words)) {
        complain(parser.errorText());
        return std::nullopt;
    }
    if (parser.isSet(helpOption))
        return true;
    if (!parser.positionalArguments().isEmpty()) {
        complain(QCoreApplication::translate("Subcommand", "unexpected argument \"%1\"")
                     .arg(parser.positionalArguments().constFirst()));
        return std::nullopt;
    }
    return false;
}
