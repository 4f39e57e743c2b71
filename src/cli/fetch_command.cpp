// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/standardoutput.h"
#include "cli/subcommandhelp.h"

#include "runtime/datafolder.h"
#include "runtime/preferencedefaults.h"
#include "runtime/singleinstance.h"

#include "feeds/bulletincopies.h"
#include "nodes/definitionreader.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "platform/consolelog.h"
#include "platform/services.h"
#include "support/activitylogsink.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The exit statuses, as the README lists them.
enum ExitStatus {
    Fetched = 0,
    // A download failed, or the log on standard output did not arrive.
    Failed = 1,
    // Arguments, or definition files or items, that cannot be used.
    BadInput = 2,
    // Corvalet runs and keeps the files itself.
    ProgramRunning = 3,
};

const char *const kDefaultDefinitions[] = {"DataSun.plist",   "DataGraphs.plist", "DataAurora.plist",
                                           "DataEarth.plist", "DataAlerts.plist", "DataNow.plist"};

void writeError(const QString &text)
{
    const QByteArray bytes = (QStringLiteral("corvalet fetch: ") + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

struct Arguments
{
    QString resourceDir;
    QStringList definitions;
    bool help = false;
};

// Answers nothing (after saying why) for anything it cannot use. `parser` is
// left set up for the help text.
std::optional<Arguments> parseArguments(int argc, char **argv, QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "Subcommand", "Fetches every item of the definition files (by default those of the\n"
                      "resource folder) into the data folder, one download at a time per file."));
    const QCommandLineOption helpOption = addSubcommandHelpOption(parser);
    const QCommandLineOption resourceDirOption(
        QStringLiteral("resource-dir"),
        QCoreApplication::translate("Subcommand", "The resource folder to take the definition files from."),
        QStringLiteral("dir"));
    const QCommandLineOption definitionOption(
        QStringLiteral("definition"),
        QCoreApplication::translate("Subcommand", "A definition file to fetch (repeatable)."), QStringLiteral("file"));
    parser.addOptions({resourceDirOption, definitionOption});

    const std::optional<bool> help = parseSubcommandLine(parser, helpOption, argc, argv, writeError);
    if (!help)
        return std::nullopt;
    Arguments arguments;
    arguments.help = *help;
    if (arguments.help)
        return arguments;
    arguments.resourceDir = parser.value(resourceDirOption);
    arguments.definitions = parser.values(definitionOption);
    // "--definition=" names no file at all.
    for (const QCommandLineOption &option : {resourceDirOption, definitionOption}) {
        if (parser.values(option).contains(QString())) {
            writeError(QStringLiteral("--%1 needs a value").arg(option.names().constFirst()));
            return std::nullopt;
        }
    }
    return arguments;
}

// One definition file: its own queue, as each view of the application has.
struct DefinitionRun
{
    std::unique_ptr<DownloadQueue> queue;
    // Last, so that the nodes go before the queue that watches them.
    std::vector<std::unique_ptr<Node>> nodes;
};

// $XDG_CACHE_HOME/Corvalet Data, made when missing.
QString dataFolderPath()
{
    if (!DataFolder::checkCreateFolder(DataFolder::name()))
        consoleLog(QStringLiteral("Can't create Data Folder!"));
    return DataFolder::pathFromApplicationSupportFolder(DataFolder::name());
}

// The items that are fetched: a drawn item is made by the window from data
// of other items, neither fetched nor counted as left out.
QList<QVariantMap> fetchedOnly(QList<QVariantMap> definitions)
{
    definitions.removeIf(isDrawnDefinition);
    return definitions;
}

// The node definitions of one file, or nothing when it cannot be read.
// `unusable` counts what is left out: the file itself, or its items.
std::optional<QList<QVariantMap>> readDefinitions(const QString &path, DownloadQueue::QueuedStatus *queuedStatus,
                                                  int *unusable)
{
    const std::optional<QVariantMap> read = readDefinitionRoot(path);
    if (!read) {
        ++*unusable;
        return std::nullopt;
    }
    const QVariantMap &root = *read;
    const QString label = QFileInfo(path).fileName();
    if (!isGroupDefinition(root)) {
        *queuedStatus = DownloadQueue::bulletinQueuedStatus();
        return fetchedOnly(bulletinDefinitionFromDictionary(root, label, unusable));
    }
    *queuedStatus = DownloadQueue::groupQueuedStatus();
    QList<QVariantMap> definitions;
    for (const DomainDefinition &domain : groupDefinitionFromDictionary(root, label, unusable))
        definitions += domain.nodes;
    return fetchedOnly(definitions);
}

} // namespace

int runFetchCommand(int argc, char **argv)
{
    const std::unique_ptr<QCoreApplication> application = ensureCoreApplication();

    QCommandLineParser parser;
    const ParsedArguments<Arguments> parsed = parseSubcommandArguments<Arguments>(
        "corvalet fetch", parser, [argc, argv](QCommandLineParser &with) { return parseArguments(argc, argv, with); });
    if (!parsed.arguments)
        return parsed.status;
    const std::optional<Arguments> &arguments = parsed.arguments;

    // The running program keeps these files and settings itself.
    if (SingleInstance::isHeld(QFileInfo(Settings::standardFilePath()).absolutePath())) {
        writeError(QStringLiteral("Corvalet is running and fetches its items itself; quit it first."));
        return ProgramRunning;
    }

    Services services(std::make_unique<Settings>(Settings::standardFilePath()), ResourceFolder(arguments->resourceDir));

    QStringList definitionPaths;
    if (!arguments->definitions.isEmpty()) {
        definitionPaths = arguments->definitions;
    } else {
        for (const char *name : kDefaultDefinitions) {
            const QString path = services.resources().path(QLatin1String(name));
            if (QFileInfo::exists(path))
                definitionPaths.append(path);
        }
    }

    FixedPreferences preferences;
    PreferenceDefaults::load(services.settings(), preferences);
    services.setPreferences(&preferences);
    const QString dataFolder = dataFolderPath();

    StreamLog log(services.clock(), stdout, stderr);
    QEventLoop loop;
    std::vector<std::unique_ptr<DefinitionRun>> runs;
    bool looping = false;
    const auto allQueuesEmpty = [&runs] {
        for (const std::unique_ptr<DefinitionRun> &run : runs) {
            if (!run->queue->isEmpty())
                return false;
        }
        return true;
    };
    // The run ends when every file's queue has emptied.
    const auto queueEmptied = [&] {
        if (looping && allQueuesEmpty())
            loop.quit();
    };

    int unusableDefinitions = 0;
    for (const QString &path : definitionPaths) {
        DownloadQueue::QueuedStatus queuedStatus;
        const std::optional<QList<QVariantMap>> definitions =
            readDefinitions(path, &queuedStatus, &unusableDefinitions);
        if (!definitions)
            continue;
        auto run = std::make_unique<DefinitionRun>();
        DefinitionRun *current = run.get();
        const auto nodes = [current] {
            QList<Node *> list;
            for (const std::unique_ptr<Node> &node : current->nodes)
                list.append(node.get());
            return list;
        };
        run->queue = std::make_unique<DownloadQueue>(services, queuedStatus, nodes, nullptr, &log);
        QObject::connect(run->queue.get(), &DownloadQueue::emptied, run->queue.get(), queueEmptied);
        for (const QVariantMap &definition : *definitions) {
            run->nodes.push_back(std::make_unique<Node>(services, definition, dataFolder, false));
            Node *node = run->nodes.back().get();
            // As in the window: a bulletin read into numbers keeps its last good copy.
            node->setBodyCheck(Feeds::bulletinCheck(node->fileName()));
            run->queue->watchNode(node);
        }
        runs.push_back(std::move(run));
    }

    if (runs.empty()) {
        writeError(QStringLiteral("no definition file could be read"));
        return BadInput;
    }

    // Every file's first node starts at once, so up to one download per file runs.
    for (const std::unique_ptr<DefinitionRun> &run : runs)
        run->queue->refreshAllNodeData();
    if (!allQueuesEmpty()) {
        looping = true;
        loop.exec();
        looping = false;
    }

    for (const std::unique_ptr<DefinitionRun> &run : runs) {
        for (const std::unique_ptr<Node> &node : run->nodes)
            node->cleanup();
    }
    if (!services.settings().synchronize())
        consoleLog(QStringLiteral("Could not write the settings to %1").arg(services.settings().filePath()));

    runs.clear();
    // A log that could not be written is a failure too, even when every download worked.
    const bool logWritten = standardOutputWritten("corvalet fetch");
    if (log.errorCount() > 0 || !logWritten)
        return Failed;
    return unusableDefinitions > 0 ? BadInput : Fetched;
}
