#pragma once

#include <QCommandLineOption>

#include <memory>

class QCommandLineParser;
class QCoreApplication;

// A core application object for a subcommand that runs an event loop, made
// when there is none yet (a test may have made one already); nullptr then.
std::unique_ptr<QCoreApplication> ensureCoreApplication();

// Adds "-h, --help" to a subcommand's parser. Qt's own help option brings
// --help-all as well, which lists the options of a display: no subcommand
// opens one, so none offers them.
QCommandLineOption addSubcommandHelpOption(QCommandLineParser &parser);

// Writes the parser's help to standard output with the usage line naming the
// subcommand (`command`, "corvalet moon"), and answers the exit status: 0, or
// 1 when the help did not arrive.
int writeSubcommandHelp(const QCommandLineParser &parser, const char *command);
