#include "cli/commands.h"

#include "cli/standardoutput.h"

#include "app/datafolder.h"
#include "app/preferencedefaults.h"
#include "app/singleinstance.h"

#include "nodes/definitionreader.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "platform/consolelog.h"
#include "platform/services.h"
#include "support/activitylogsink.h"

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

const char *const kUsage = "usage: corvalet fetch [--resource-dir DIR] [--definition FILE]...\n"
                           "Fetches every item of the definition files (by default those of the\n"
                           "resource folder) into the data folder, one download at a time per file.\n";

const char *const kDefaultDefinitions[] = {"DataSun.plist", "DataGraphs.plist", "DataAurora.plist", "DataEarth.plist",
                                           "DataAlerts.plist"};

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

// Answers nothing (after saying why) for anything it does not know.
std::optional<Arguments> parseArguments(int argc, char **argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            arguments.help = true;
            continue;
        }
        QString value;
        QString option = argument;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1String("--")) && equals > 0) {
            option = argument.left(equals);
            value = argument.mid(equals + 1);
        } else if (argument == QLatin1String("--resource-dir") || argument == QLatin1String("--definition")) {
            if (i + 1 >= argc) {
                writeError(QStringLiteral("%1 needs a value").arg(argument));
                return std::nullopt;
            }
            value = QString::fromLocal8Bit(argv[++i]);
        }
        if (option == QLatin1String("--resource-dir") && !value.isEmpty()) {
            arguments.resourceDir = value;
        } else if (option == QLatin1String("--definition") && !value.isEmpty()) {
            arguments.definitions.append(value);
        } else {
            writeError(QStringLiteral("unknown argument \"%1\"").arg(argument));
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

// The node definitions of one file, or nothing when it cannot be read.
std::optional<QList<QVariantMap>> readDefinitions(const QString &path, DownloadQueue::QueuedStatus *queuedStatus)
{
    const std::optional<QVariantMap> read = readDefinitionRoot(path);
    if (!read)
        return std::nullopt;
    const QVariantMap &root = *read;
    const QString label = QFileInfo(path).fileName();
    if (!isGroupDefinition(root)) {
        *queuedStatus = DownloadQueue::bulletinQueuedStatus();
        return bulletinDefinitionFromDictionary(root, label);
    }
    *queuedStatus = DownloadQueue::groupQueuedStatus();
    QList<QVariantMap> definitions;
    for (const DomainDefinition &domain : groupDefinitionFromDictionary(root, label))
        definitions += domain.nodes;
    return definitions;
}

} // namespace

int runFetchCommand(int argc, char **argv)
{
    const std::optional<Arguments> arguments = parseArguments(argc, argv);
    if (!arguments) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (arguments->help) {
        std::fputs(kUsage, stdout);
        return standardOutputWritten("corvalet fetch") ? 0 : 1;
    }

    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance()) {
        static int applicationArgc = 1;
        static char applicationName[] = "corvalet";
        static char *applicationArgv[] = {applicationName, nullptr};
        application = std::make_unique<QCoreApplication>(applicationArgc, applicationArgv);
    }

    // The running program keeps these files and settings itself.
    if (SingleInstance::isHeld(QFileInfo(Settings::standardFilePath()).absolutePath())) {
        std::fputs("corvalet fetch: Corvalet is running and fetches its items itself; quit it first.\n", stderr);
        return 1;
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

    for (const QString &path : definitionPaths) {
        DownloadQueue::QueuedStatus queuedStatus;
        const std::optional<QList<QVariantMap>> definitions = readDefinitions(path, &queuedStatus);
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
            run->queue->watchNode(run->nodes.back().get());
        }
        runs.push_back(std::move(run));
    }

    if (runs.empty()) {
        writeError(QStringLiteral("no definition file could be read"));
        return 2;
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
    return log.errorCount() > 0 || !logWritten ? 1 : 0;
}
