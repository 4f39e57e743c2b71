// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/translations.h"

#include <QCommandLineOption>

#include <memory>
#include <optional>
#include <utility>

class QCommandLineParser;
class QCoreApplication;

// A core application object for a subcommand that runs an event loop, made
// when there is none yet (a test may have made one already); nullptr then.
std::unique_ptr<QCoreApplication> ensureCoreApplication();

// Adds "-h, --help" to a subcommand's parser. Qt's own help option brings
// --help-all as well, which lists the options of a display: no subcommand
// opens one, so none offers them.
QCommandLineOption addSubcommandHelpOption(QCommandLineParser &parser);

// Parses a subcommand's command line (`argc`, `argv`) with `parser`, which
// has its options: none when the words cannot be used, an unknown option or
// any argument beyond the options, said through `complain`; otherwise
// whether `helpOption` was given.
std::optional<bool> parseSubcommandLine(QCommandLineParser &parser, const QCommandLineOption &helpOption, int argc,
                                        char **argv, void (*complain)(const QString &));

// Writes the parser's help to standard output with the usage line naming the
// subcommand (`command`, "corvalet moon"), and answers the exit status: 0, or
// 1 when the help did not arrive.
int writeSubcommandHelp(const QCommandLineParser &parser, const char *command);

// The exit status of arguments a subcommand cannot use.
inline constexpr int kArgumentsRefusedStatus = 2;

// What a subcommand's arguments come to: those to run with, or the exit
// status of a run that ends here (the help written, or the arguments refused).
template <typename Arguments> struct ParsedArguments
{
    std::optional<Arguments> arguments;
    int status = 0;
};

// Reads a subcommand's arguments with `parse` (which answers none when it
// refuses them, having said why). The help and the complaints about the
// arguments are for a person, in the user's language; the run's own output
// stays in the program's words, which scripts read: the translations are
// gone once this answers. `Arguments` has a `help` flag.
template <typename Arguments, typename Parse>
ParsedArguments<Arguments> parseSubcommandArguments(const char *command, QCommandLineParser &parser, Parse parse)
{
    const InstalledTranslations language;
    std::optional<Arguments> arguments = parse(parser);
    if (!arguments)
        return {std::nullopt, kArgumentsRefusedStatus};
    if (arguments->help)
        return {std::nullopt, writeSubcommandHelp(parser, command)};
    return {std::move(arguments), 0};
}
