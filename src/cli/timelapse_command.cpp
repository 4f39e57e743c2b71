// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/standardoutput.h"
#include "cli/subcommandhelp.h"

#include "history/picturehistory.h"
#include "history/timelapse.h"
#include "runtime/datafolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Exports the history of one item as an animation or a folder of frames, from the command line.
// runTimelapseCommand has parseArguments turn the options into an Arguments value, checks that the
// item has history, then collects the frames and hands them to the exporter. Errors and notes go
// through writeError to stderr, which leaves stdout to the final report line. The returned status
// separates input that must be corrected (2) from work that failed (1).
enum ExitStatus {
    Exported = 0,
    // The frames could not be read or the animation not written.
    Failed = 1,
    // Arguments that cannot be used, or an item without history.
    BadInput = 2,
};

void writeError(const QString &text)
{
    const QByteArray bytes = (QStringLiteral("corvalet timelapse: ") + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

struct Arguments
{
    QString item;
    QString out;
    Timelapse::Options options;
    int last = 0;
    bool help = false;
};

// A whole number of at least `minimum`, or none (after saying why).
std::optional<int> wholeNumber(const QCommandLineParser &parser, const QCommandLineOption &option, int fallback,
                               int minimum)
{
    // The fallback is returned unchecked, which lets 0 mean "not given" for --width and --last
    // although the same calls demand at least 1 of the user.
    if (!parser.isSet(option))
        return fallback;
    bool ok = false;
    // toInt leaves ok false for text such as "2.5" or "4x" and for a number too big for int, so
    // --fps 2.5 ends in the message below rather than running as 2.
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < minimum) {
        writeError(QCoreApplication::translate("Subcommand", "--%1 needs a whole number of at least %2, not \"%3\"")
                       .arg(option.names().constFirst())
                       .arg(minimum)
                       .arg(parser.value(option)));
        return std::nullopt;
    }
    return value;
}

// Declares the options, parses the line and then checks the values. An empty result means the
// arguments cannot be used; a result with help set carries no other values.
std::optional<Arguments> parseArguments(int argc, char **argv, QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "Subcommand", "Writes an item's history, its kept copies oldest first and then its current\n"
                      "picture, as an animated WebP (FILE ending in .webp) or a folder of PNG frames."));
    const QCommandLineOption helpOption = addSubcommandHelpOption(parser);
    const QCommandLineOption itemOption(
        QStringLiteral("item"), QCoreApplication::translate("Subcommand", "The item's file name (DestFileName)."),
        QStringLiteral("DESTFILENAME"));
    const QCommandLineOption outOption(
        QStringLiteral("out"),
        QCoreApplication::translate("Subcommand", "The .webp file, or the folder for PNG frames, to write."),
        QStringLiteral("FILE"));
    const QCommandLineOption widthOption(
        QStringLiteral("width"),
        QCoreApplication::translate("Subcommand", "The frames' width in pixels (default: the pictures' own)."),
        QStringLiteral("N"));
    const QCommandLineOption fpsOption(QStringLiteral("fps"),
                                       QCoreApplication::translate("Subcommand", "Frames a second (default 4)."),
                                       QStringLiteral("N"));
    const QCommandLineOption lastOption(QStringLiteral("last"),
                                        QCoreApplication::translate("Subcommand", "Only the newest N frames."),
                                        QStringLiteral("N"));
    parser.addOptions({itemOption, outOption, widthOption, fpsOption, lastOption});

    const std::optional<bool> help = parseSubcommandLine(parser, helpOption, argc, argv, writeError);
    if (!help)
        return std::nullopt;
    Arguments arguments;
    arguments.help = *help;
    // Help returns before the check for required options, so --help works without --item and
    // --out.
    if (arguments.help)
        return arguments;
    arguments.item = parser.value(itemOption);
    arguments.out = parser.value(outOption);
    // isEmpty covers both an option left out and one given an empty value.
    if (arguments.item.isEmpty() || arguments.out.isEmpty()) {
        writeError(QCoreApplication::translate("Subcommand", "--item and --out are needed"));
        return std::nullopt;
    }
    // A file name of the data folder, never a way out of it.
    if (arguments.item.contains(QLatin1Char('/')) || arguments.item == QLatin1String(".") ||
        arguments.item == QLatin1String("..")) {
        writeError(
            QCoreApplication::translate("Subcommand", "--item takes a file name, not \"%1\"").arg(arguments.item));
        return std::nullopt;
    }
    // The three are read before any is tested, so a line with --width 0 and --fps x gets both
    // messages in one run.
    const auto width = wholeNumber(parser, widthOption, 0, 1);
    const auto fps = wholeNumber(parser, fpsOption, 4, 1);
    const auto last = wholeNumber(parser, lastOption, 0, 1);
    if (!width || !fps || !last)
        return std::nullopt;
    arguments.options.width = *width;
    arguments.options.fps = *fps;
    arguments.last = *last;
    return arguments;
}

} // namespace

int runTimelapseCommand(int argc, char **argv)
{
    // Held in a local until the command returns, so an application object it owns outlives the
    // parsing and the export.
    const std::unique_ptr<QCoreApplication> application = ensureCoreApplication();

    QCommandLineParser parser;
    const ParsedArguments<Arguments> parsed =
        parseSubcommandArguments<Arguments>("corvalet timelapse", parser, [argc, argv](QCommandLineParser &with) {
            return parseArguments(argc, argv, with);
        });
    // Without arguments there is nothing to run, and the status that came with the parse result
    // becomes the exit code.
    if (!parsed.arguments)
        return parsed.status;
    const std::optional<Arguments> &arguments = parsed.arguments;

    // Asked before any frames are gathered, so an item without history ends as BadInput and not as
    // a failed export.
    if (!PictureHistory::hasHistory(arguments->item)) {
        writeError(QStringLiteral("\"%1\" has no history").arg(arguments->item));
        return BadInput;
    }
    const QString current =
        DataFolder::pathFromApplicationSupportFolder(DataFolder::name()) + QLatin1Char('/') + arguments->item;
    const QList<Timelapse::Frame> frames = Timelapse::framesOf(arguments->item, current, {}, arguments->last);
    const Timelapse::Result result = Timelapse::exportFrames(frames, arguments->out, arguments->options);
    // Notes are written even when the export succeeded, and before the check of the result, so
    // they come ahead of a final error.
    for (const QString &note : result.notes)
        writeError(note);
    if (!result.ok()) {
        writeError(QStringLiteral("%1: %2").arg(arguments->out, result.error));
        return Failed;
    }
    // Built from the counts above zero: 2 unreadable and 0 too large give ", 2 unreadable left
    // out", and with both at zero it stays empty.
    QString leftOut;
    if (result.framesSkipped > 0)
        leftOut += QStringLiteral(", %1 unreadable left out").arg(result.framesSkipped);
    if (result.framesTooLarge > 0)
        leftOut += QStringLiteral(", %1 too large left out").arg(result.framesTooLarge);
    const QByteArray report =
        QStringLiteral("%1: %2 frames%3\n").arg(arguments->out).arg(result.framesWritten).arg(leftOut).toUtf8();
    std::fwrite(report.constData(), 1, static_cast<size_t>(report.size()), stdout);
    // A report that did not arrive is a failure, as in the other commands.
    return standardOutputWritten("corvalet timelapse") ? Exported : Failed;
}
