// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/standardoutput.h"
#include "cli/subcommandhelp.h"

#include "runtime/datafolder.h"
#include "runtime/preferencedefaults.h"
#include "runtime/preferencestore.h"
#include "runtime/singleinstance.h"

#include "conditions/measurementrecord.h"
#include "conditions/measurementrecorder.h"
#include "feeds/aurorahere.h"
#include "feeds/bulletincopies.h"
#include "feeds/conditions.h"
#include "feeds/conditionsummary.h"
#include "feeds/feedcatalog.h"
#include "feeds/feedkeys.h"
#include "feeds/feedset.h"
#include "feeds/protonflux.h"
#include "feeds/radiojson.h"
#include "feeds/tonight.h"
#include "nodes/definitionreader.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "platform/clock.h"
#include "platform/consolelog.h"
#include "platform/filecontents.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "support/activitylogsink.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Refused arguments do not come through here: parseSubcommandArguments answers
// kArgumentsRefusedStatus for them, which is 2 as well. BadInput is kept equal to it, so that a
// script sees one status for both.
enum ExitStatus {
    // Printed, failed feeds included: a status bar wants its line.
    Printed = 0,
    // The output did not arrive.
    Failed = 1,
    BadInput = 2,
};

enum class Form { Plain, Json, Waybar };

// The count fwrite answers is dropped on purpose. A failed write leaves the stream's error flag
// set, and standardOutputWritten reads that flag for standard output at the end of the run.
void writeBytes(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// Also handed to parseSubcommandLine as a plain function pointer, so it has to stay a free
// function with this signature.
void writeError(const QString &text)
{
    writeBytes(stderr, (QStringLiteral("corvalet now: ") + text + QLatin1Char('\n')).toUtf8());
}

// parseSubcommandArguments reads the `help` flag by name, so the struct has to keep it.
struct Arguments
{
    // Empty when the option was not given. Only the path that downloads reads it; printing from
    // stored copies takes nothing from the resource folder.
    QString resourceDir;
    bool fetch = false;
    Form form = Form::Plain;
    bool help = false;
};

// Answers none only after a complaint has gone to standard error, because the caller then ends
// with a status and no words of its own.
std::optional<Arguments> parseArguments(int argc, char **argv, QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "Subcommand", "Prints the space-weather conditions from the feeds' copies in the data folder\n"
                      "(no network unless --fetch), one line per value with its age, and the HF radio\n"
                      "conditions from the bulletins' copies."));
    const QCommandLineOption helpOption = addSubcommandHelpOption(parser);
    const QCommandLineOption resourceDirOption(
        QStringLiteral("resource-dir"),
        QCoreApplication::translate("Subcommand",
                                    "The resource folder to take DataNow.plist and DataAlerts.plist from."),
        QStringLiteral("dir"));
    const QCommandLineOption fetchOption(
        QStringLiteral("fetch"),
        QCoreApplication::translate("Subcommand", "Download the feeds and the radio bulletins first and store them."));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QCoreApplication::translate("Subcommand", "Print one JSON object."));
    const QCommandLineOption waybarOption(
        QStringLiteral("waybar"),
        QCoreApplication::translate("Subcommand", "Print the object of a waybar custom module."));
    // The parser must know the options before the words are parsed. The help option is not in this
    // list because addSubcommandHelpOption has already added it.
    parser.addOptions({resourceDirOption, fetchOption, jsonOption, waybarOption});

    const std::optional<bool> help = parseSubcommandLine(parser, helpOption, argc, argv, writeError);
    if (!help)
        return std::nullopt;
    Arguments arguments;
    arguments.help = *help;
    // Help leaves before the checks below, so "--help --json --waybar" prints the help instead of
    // a complaint.
    if (arguments.help)
        return arguments;
    if (parser.isSet(jsonOption) && parser.isSet(waybarOption)) {
        writeError(QCoreApplication::translate("Subcommand", "--json and --waybar cannot be used together"));
        return std::nullopt;
    }
    // An absent option and "--resource-dir=" both give an empty value; isSet tells them apart, and
    // only the second is refused.
    if (parser.isSet(resourceDirOption) && parser.value(resourceDirOption).isEmpty()) {
        writeError(QCoreApplication::translate("Subcommand", "--resource-dir needs a value"));
        return std::nullopt;
    }
    arguments.resourceDir = parser.value(resourceDirOption);
    arguments.fetch = parser.isSet(fetchOption);
    arguments.form = parser.isSet(jsonOption) ? Form::Json : parser.isSet(waybarOption) ? Form::Waybar : Form::Plain;
    return arguments;
}

// Download messages are not the output; failures are told in it, and the
// log's errors go to standard error as well.
class ErrorsOnlyLog : public ActivityLogSink
{
public:
    void addMessageToLog(const QString &) override {}
    void addErrorToLog(const QString &message) override { writeBytes(stderr, (message + QLatin1Char('\n')).toUtf8()); }
};

// The bulletins read into numbers, as items of their own with a queue of
// their own: downloaded beside the feeds, checked by their readers.
class RadioBulletins
{
public:
    // The lambda captures `this` and lists the nodes anew at each call. _queue is initialised
    // before _nodes, so the function may not be called until construction has got past both. The
    // declared destructor and the unique_ptr members keep the object from being moved or copied,
    // which would leave that pointer dangling.
    RadioBulletins(Services &services, const QString &dataFolder, ActivityLogSink *log)
        : _queue(std::make_unique<DownloadQueue>(
              services, DownloadQueue::bulletinQueuedStatus(), [this] { return nodes(); }, nullptr, log))
    {
        const QString path = services.resources().path(QLatin1String(Feeds::kBulletinDefinitionFile));
        // A definition that cannot be read gives an empty list, hence no nodes, and the feeds are
        // then fetched alone. value_or answers a list by value, which the loop keeps alive; a
        // reference into the temporary optional would dangle.
        for (const QVariantMap &definition : readBulletinDefinition(path).value_or(QList<QVariantMap>())) {
            if (!Feeds::isReadBulletin(definition.value(QStringLiteral("DestFileName")).toString()))
                continue;
            _nodes.push_back(std::make_unique<Node>(services, definition, dataFolder, false));
            // The pointer stays good while the vector grows: only the unique_ptrs move, not the
            // nodes they own.
            Node *node = _nodes.back().get();
            // Set before the queue watches the node, so that no download is started through the
            // queue without its check.
            node->setBodyCheck(Feeds::bulletinCheck(node->fileName()));
            _queue->watchNode(node);
        }
    }
    // The body runs before any member is destroyed, so the queue lets go of its entries while the
    // nodes still exist.
    ~RadioBulletins() { _queue->clear(); }

    DownloadQueue *downloadQueue() const { return _queue.get(); }
    void cleanup()
    {
        // The queue goes first, so that it holds no entry for a node being cleaned up.
        _queue->clear();
        for (const std::unique_ptr<Node> &node : _nodes)
            node->cleanup();
    }

private:
    QList<Node *> nodes() const
    {
        // The pointers are borrowed: the nodes stay owned by _nodes and are valid only as long as
        // this object.
        QList<Node *> list;
        for (const std::unique_ptr<Node> &node : _nodes)
            list.append(node.get());
        return list;
    }

    std::unique_ptr<DownloadQueue> _queue;
    // Last, so that the nodes go before the queue that watches them.
    std::vector<std::unique_ptr<Node>> _nodes;
};

// Downloads every feed through its node, as `corvalet fetch` does, and the
// bulletins read into numbers beside them; answers what was read then (the
// stored copy where a download failed).
Feeds::Conditions fetchedConditions(Services &services, const QString &dataFolder, ActivityLogSink *log,
                                    bool *definitionRead)
{
    FixedPreferences preferences;
    PreferenceDefaults::load(services.settings(), preferences);
    // Services gets a bare pointer to a local here. It is taken back before the return, and
    // `preferences` is declared before `feeds` so that it outlives it.
    services.setPreferences(&preferences);

    FeedSet feeds(services, log);
    const QString definitionPath = services.resources().path(QLatin1String(Feeds::kDefinitionFile));
    *definitionRead = feeds.load(definitionPath, dataFolder);
    if (*definitionRead) {
        RadioBulletins bulletins(services, dataFolder, log);
        // Declared after the queues' owners and so destroyed first, which also ends the
        // connections below, since the loop is their context object.
        QEventLoop loop;
        // Either queue may finish first. If the feeds are done while two bulletins are still
        // loading, the first signal changes nothing, and the bulletins' own signal ends the loop.
        const auto quitWhenBothEmpty = [&] {
            if (feeds.downloadQueue()->isEmpty() && bulletins.downloadQueue()->isEmpty())
                loop.quit();
        };
        QObject::connect(feeds.downloadQueue(), &DownloadQueue::emptied, &loop, quitWhenBothEmpty);
        QObject::connect(bulletins.downloadQueue(), &DownloadQueue::emptied, &loop, quitWhenBothEmpty);
        feeds.downloadQueue()->refreshAllNodeData();
        bulletins.downloadQueue()->refreshAllNodeData();
        // With both queues already empty, no further signal would come to end the loop, and a
        // quit() made before exec() has no effect: the command would hang. Hence the test before
        // entering it.
        if (!feeds.downloadQueue()->isEmpty() || !bulletins.downloadQueue()->isEmpty())
            loop.exec();
        // Only after the loop, when the downloads have ended, so that the new copies are read, or
        // the older one where a download failed.
        feeds.readStoredCopies();
        feeds.cleanup();
        bulletins.cleanup();
        // Settings that cannot be written are only logged: the conditions are still worth
        // printing.
        if (!services.settings().synchronize())
            consoleLog(QStringLiteral("Could not write the settings to %1").arg(services.settings().filePath()));
    }
    Feeds::Conditions conditions = feeds.conditions();
    // `preferences` dies with this function while `services` belongs to the caller and lives on.
    services.setPreferences(nullptr);
    return conditions;
}

// The stored place's point, if the user gave one.
std::optional<Sky::GeoPoint> storedPlace()
{
    // The settings file is opened anew at each call, apart from the Settings object that a fetch
    // gives to Services.
    const Settings settings(Settings::standardFilePath());
    const std::optional<Place> place = PreferenceStore::readPlace(settings);
    // The type is spelled out because a point and nullopt have no common type for the two
    // branches.
    return place ? std::optional<Sky::GeoPoint>(place->point) : std::nullopt;
}

// The user asked for the cloud forecast (it is read only then).
bool cloudsAsked()
{
    return FeedKeys::FetchCloudForecast.read(Settings(Settings::standardFilePath()));
}

// Builds the whole output before a byte is written, each form ending in a newline. The one `now`
// is passed to every part that needs a time, so that ages within an output agree.
QByteArray output(const Feeds::Conditions &conditions, const Feeds::BulletinCopies &bulletins, Form form,
                  const QDateTime &now)
{
    switch (form) {
    case Form::Json: {
        // The feeds' object is the base and the other parts become keys beside its own. insert()
        // replaces a key of the same name, so a new part needs a name not yet taken. The order of
        // the calls does not show: QJsonObject keeps its keys sorted.
        QJsonObject json = Feeds::conditionsJson(conditions, now);
        json.insert(QStringLiteral("aurora"), Feeds::auroraHereJson(conditions, storedPlace(), now));
        json.insert(QStringLiteral("tonight"),
                    Feeds::tonightJson(conditions, storedPlace(), now, cloudsAsked(), conditions.clouds));
        json.insert(QStringLiteral("protons"), Feeds::protonsJson(conditions.protons));
        json.insert(QStringLiteral("radio"), Feeds::radioJson(conditions, bulletins.wwv.value, storedPlace()));
        json.insert(QStringLiteral("outlook"), Feeds::outlookJson(bulletins.outlook.value));
        return QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n';
    }
    // The compact form holds no line breaks, so the object is exactly one line. The bulletins are
    // not used here, and the caller passes empty ones.
    case Form::Waybar: return QJsonDocument(Feeds::waybarJson(conditions, now)).toJson(QJsonDocument::Compact) + '\n';
    case Form::Plain: break;
    }
    QStringList lines = Feeds::plainLines(conditions, now);
    // After the feeds' lines, whose order scripts may rely on.
    if (const QString radio = Feeds::radioPlainLine(conditions, bulletins.wwv.value, storedPlace(), now);
        !radio.isEmpty())
        lines.append(radio);
    // join() puts newlines only between lines; the last line gets its own here.
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

} // namespace

int runNowCommand(int argc, char **argv)
{
    // Null when an application exists already, so the pointer is not to be tested or used. It is
    // held to the end because the event loop of a fetch needs the application.
    const std::unique_ptr<QCoreApplication> application = ensureCoreApplication();

    QCommandLineParser parser;
    const ParsedArguments<Arguments> parsed = parseSubcommandArguments<Arguments>(
        "corvalet now", parser, [argc, argv](QCommandLineParser &with) { return parseArguments(argc, argv, with); });
    // Also the way out after the help: the status is then 0, or 1 if the help did not arrive.
    if (!parsed.arguments)
        return parsed.status;
    const std::optional<Arguments> &arguments = parsed.arguments;

    const QString dataFolder = DataFolder::pathFromApplicationSupportFolder(DataFolder::name());
    // A copy, because a running program overrules the option below.
    bool fetch = arguments->fetch;
    // The running program keeps the copies fresh and owns the files.
    if (fetch && SingleInstance::isHeld(QFileInfo(Settings::standardFilePath()).absolutePath())) {
        // Goes to standard error, so that a script reading standard output still gets only the
        // conditions.
        writeError(QStringLiteral("Corvalet is running and keeps the feeds itself; reading its copies."));
        fetch = false;
    }

    // Declared before all that logs: the feeds hold its address and the lambdas below a reference
    // to it.
    ErrorsOnlyLog log;
    Feeds::Conditions conditions;
    if (fetch) {
        if (!DataFolder::checkCreateFolder(DataFolder::name()))
            consoleLog(QStringLiteral("Can't create Data Folder!"));
        bool definitionRead = false;
        Services services(std::make_unique<Settings>(Settings::standardFilePath()),
                          ResourceFolder(arguments->resourceDir));
        conditions = fetchedConditions(services, dataFolder, &log, &definitionRead);
        // Ends before anything is written to standard output, so a reader gets no output instead
        // of empty conditions.
        if (!definitionRead) {
            writeError(QStringLiteral("%1 could not be read").arg(QLatin1String(Feeds::kDefinitionFile)));
            return BadInput;
        }
        // What was fetched goes into the measurement record too.
        Measurements::recordStoredCopies(Measurements::MeasurementRecord::standardPath(), dataFolder,
                                         [&log](const QString &message) { log.addErrorToLog(message); });
    } else {
        // Must outlive the reader, whose second function refers to it.
        const Clock clock;
        Feeds::ConditionsReader reader([&log](const QString &message) { log.addErrorToLog(message); },
                                       [&clock] { return clock.now(); });
        reader.readFolder(dataFolder);
        const QString clouds = QDir(dataFolder).filePath(QLatin1String(Feeds::kCloudFileName));
        // A missing forecast file is passed over, while one that readFileContents gives nothing
        // for reaches the reader as empty bytes.
        if (cloudsAsked() && QFileInfo::exists(clouds))
            reader.readClouds(readFileContents(clouds, Feeds::kMaximumCloudBytes).value_or(QByteArray()));
        conditions = reader.conditions();
    }

    // The bulletins' copies, those just fetched or those stored before; the
    // waybar module has no radio part.
    const Feeds::BulletinCopies bulletins =
        arguments->form == Form::Waybar
            ? Feeds::BulletinCopies()
            : Feeds::readBulletinCopies(dataFolder, [&log](const QString &message) { log.addErrorToLog(message); });
    // The time is taken here, after any downloads, so that ages count from the moment of printing.
    writeBytes(stdout, output(conditions, bulletins, arguments->form, Clock().now()));
    return standardOutputWritten("corvalet now") ? Printed : Failed;
}
