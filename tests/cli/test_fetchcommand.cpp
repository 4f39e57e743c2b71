// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/singleinstance.h"
#include "platform/settings.h"
#include "scriptedhttpserver.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// One download entry of a generated definition file. The name serves twice: as the displayed
// NodeName and, with ".dat" added, as the destination file, so "A" is saved as A.dat. Names must
// therefore differ within one file.
struct Item
{
    QString name;
    QString path; // on the test server
    // Kind of data the item expects. refusedBodiesFail sets 0 for the item whose HTML answer is
    // refused as not being a picture.
    int fileType = 1;
};

// Builds the dictionary of one item. The three-string arg() fills %1 to %3 in one pass and both
// places of %1; the second arg() then fills the lowest marker left, %4. Nothing is XML-escaped, so
// names and paths must not contain "&" or "<".
QString nodeXml(const Item &item, const QUrl &base)
{
    return QStringLiteral("<dict><key>NodeName</key><string>%1</string>"
                          "<key>URL</key><string>%2</string>"
                          "<key>SourceFileName</key><string>%3</string>"
                          "<key>DestFileName</key><string>%1.dat</string>"
                          "<key>FileType</key><integer>%4</integer></dict>")
        .arg(item.name, base.toString(), item.path)
        .arg(item.fileType);
}

// A bulletin file (Node%d at the root) or a group file (one domain).
QByteArray definitionXml(const QList<Item> &items, const QUrl &base, bool group)
{
    QString nodes;
    // Keys are numbered from 0 in list order. A test that adds an entry by hand after a single
    // item therefore calls it Node1.
    for (int i = 0; i < items.size(); ++i)
        nodes += QStringLiteral("<key>Node%1</key>").arg(i) + nodeXml(items[i], base);
    const QString root = group ? QStringLiteral("<key>Domain0</key><dict><key>DomainName</key><string>D</string>%1"
                                                "</dict>")
                                     .arg(nodes)
                               : nodes;
    // The closing tags are written without any space between them. unsafeFileNamesAreNeverFetched
    // and skippedDefinitions search for that exact tail to insert further entries, so new
    // whitespace there would make their replacement find nothing.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>%1</dict></plist>\n")
        .arg(root)
        .toUtf8();
}

// Replaces any earlier content and reports a short write as failure. The folder must exist
// already, since opening a file does not create it. The file is closed on return, before a child
// process is started to read it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Dropping empty parts removes the piece after the final newline: "a\nb\n" gives two lines. No
// output gives an empty list, which the tests can compare with QStringList().
QStringList lines(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// "[2009/01/05 03:04PM] message" -> "message"; anything else as it stands.
QStringList logMessages(const QStringList &lines)
{
    static const QRegularExpression stamp(QStringLiteral("^\\[\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}[AP]M\\] (.*)$"));
    // A line without a stamp adds nothing to the result. Tests that care about such lines look at
    // the raw run.out or run.err as well.
    QStringList out;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = stamp.match(line);
        if (match.hasMatch())
            out.append(match.captured(1));
    }
    return out;
}

// Result of one child process. The exit code stays -1 when the child did not start, did not finish
// in time or crashed; no test expects that value, so all three cases fail the comparison.
struct Run
{
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

} // namespace

// Runs the real program as "corvalet fetch" in a child process against an HTTP server living in
// the test process. A typical test writes a definition file into the temporary home, calls
// runFetch and then compares the exit status, both output streams and the files in the data
// folder. The statuses expected are 0 for success, 1 when a download failed, 2 for bad input and 3
// when the program is already running. Qt Test pairs a test with the function of the same name
// ending in _data and calls init and cleanup around every row.
class TestFetchCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void exitStatus_data();
    void exitStatus();
    void logErrorsOnlyKeepsSuccessesQuiet();
    void offlinePreferenceDoesNotGateTheRun();
    void unsafeFileNamesAreNeverFetched();
    void skippedDefinitions_data();
    void skippedDefinitions();
    void defaultDefinitionsFromTheResourceFolder();
    void badArguments_data();
    void badArguments();
    void declinesWhileTheProgramRuns();
    void refusedBodiesFail();

private:
    Run runFetch(const QStringList &arguments);

    // Set by init and emptied by cleanup, so both pointers are null while a _data function runs.
    // Rows that depend on the server's address or the home folder carry a placeholder that the
    // test itself fills in.
    std::unique_ptr<TemporaryHome> _home;
    std::unique_ptr<ScriptedHttpServer> _server;
};

// Every row starts with a new home and a new server. Files, settings and counted requests of one
// row cannot influence the next, which the exact request counts in several tests rely on.
void TestFetchCommand::init()
{
    _home = std::make_unique<TemporaryHome>();
    _server = std::make_unique<ScriptedHttpServer>();
    QVERIFY(_server->listen());
    _server->route("/a", ScriptedHttpServer::Script::ok("first body"));
    _server->route("/b", ScriptedHttpServer::Script::ok("second body"));
    _server->route("/missing", ScriptedHttpServer::Script::status(404, "no such file"));
    // No announced length: the body cannot be checked, so it is refused.
    _server->route("/chunked", ScriptedHttpServer::Script::chunked({"abc", "def"}));
}

// Qt Test calls this after a failed test too. The server goes first, then the folder.
void TestFetchCommand::cleanup()
{
    _server.reset();
    _home.reset();
}

// Starts the program with "fetch" in front of the given arguments and returns once it has ended.
// The call keeps this thread's event loop turning, because the server needs it to answer the
// child.
Run TestFetchCommand::runFetch(const QStringList &arguments)
{
    QProcess process;
    // The child inherits the caller's environment, then has its home, configuration and cache
    // folders moved into the temporary home, so the user's own settings stay out of the test. The
    // fixed time zone makes its local time independent of the machine.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", _home->path());
    environment.insert("XDG_CONFIG_HOME", _home->path() + "/config");
    environment.insert("XDG_CACHE_HOME", _home->path() + "/cache");
    environment.insert("TZ", "UTC");
    // A resource folder set in the caller's shell must not reach the child, or the tests could
    // read different definitions from one machine to another.
    environment.remove("CORVALET_RESOURCE_DIR");
    process.setProcessEnvironment(environment);
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral(CORVALET_BINARY), QStringList{"fetch"} + arguments);
    // The server answers on this thread, so wait with the event loop running.
    Run run;
    // On a failed start or after 60 seconds the default Run is returned, with -1 and no output. A
    // child still running then is killed when the QProcess is destroyed.
    if (!process.waitForStarted() || !finished.wait(60000))
        return run;
    // After a crash exitCode() has no meaning, so -1 is reported in its place.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = lines(process.readAllStandardOutput());
    run.err = lines(process.readAllStandardError());
    return run;
}

// Each row gives the server paths of items A and B, in that order, then the stamped messages
// expected on standard output and on standard error. Both lists are compared in order.
void TestFetchCommand::exitStatus_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("group");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("all succeed") << QStringList{"a", "b"} << false << 0
                                 << QStringList{"Download of \"A\" Successful", "Download of \"B\" Successful"}
                                 << QStringList();
    QTest::newRow("group file") << QStringList{"a", "b"} << true << 0
                                << QStringList{"Download of \"A\" Successful", "Download of \"B\" Successful"}
                                << QStringList();
    // The server's address is not known while the rows are built, so %1 stands for its root URL
    // until exitStatus fills it in.
    QTest::newRow("one fails") << QStringList{"a", "missing"} << false << 1
                               << QStringList{"Download of \"A\" Successful"}
                               << QStringList{"Download of \"B\" Failed: HTTP status 404 Not Found %1missing"};
    // The failing item comes first in its group, which shows that the item behind it is still
    // fetched.
    QTest::newRow("no announced length") << QStringList{"chunked", "b"} << true << 1
                                         << QStringList{"Download of \"B\" Successful"}
                                         << QStringList{
                                                "Download of \"A\" Failed: data length does not match expected size "
                                                "(the file may not be available at this time)"};
}

void TestFetchCommand::exitStatus()
{
    QFETCH(QStringList, paths);
    QFETCH(bool, group);
    QFETCH(int, exitCode);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, errors);

    // Every row must supply at least two paths, since both are read without a check.
    const QList<Item> items{{"A", paths[0]}, {"B", paths[1]}};
    const QString definition = _home->path() + "/definition.plist";
    QVERIFY(writeFile(definition, definitionXml(items, _server->url("/"), group)));
    // An earlier file that a failed download must leave alone.
    const QString data = _home->dataFolder();
    QVERIFY(QDir().mkpath(data));
    // Both destinations get old content. A successful item must replace it and a failed one must
    // keep it, so the final loop can tell the two apart.
    QVERIFY(writeFile(data + "/B.dat", "earlier"));
    QVERIFY(writeFile(data + "/A.dat", "earlier"));

    const Run run = runFetch({"--definition", definition});
    // QVERIFY2 is used in place of QCOMPARE so that a wrong status prints what the child wrote to
    // standard error.
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err.join("\n")));
    QCOMPARE(logMessages(run.out), messages);
    QStringList expectedErrors;
    // Only texts with a marker go through arg(), which warns when there is nothing to replace.
    // "Not Found %1missing" becomes "Not Found ", the root URL and "missing".
    for (const QString &error : errors)
        expectedErrors.append(error.contains("%1") ? error.arg(_server->url("/").toString()) : error);
    QCOMPARE(logMessages(run.err), expectedErrors);
    // Every line on standard output is a log entry.
    QCOMPARE(run.out.size(), messages.size());

    for (const Item &item : items) {
        QFile file(data + "/" + item.name + ".dat");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // Success is derived from the expected messages, so the rows need no column for file
        // contents.
        const bool succeeded = messages.contains("Download of \"" + item.name + "\" Successful");
        if (succeeded)
            QCOMPARE(content, item.path == "a" ? QByteArray("first body") : QByteArray("second body"));
        else
            QCOMPARE(content, QByteArray("earlier"));
    }

    // The last updates are stored as at shutdown, failures included.
    Settings stored(_home->configFile());
    // Only the form can be checked, as the time differs on each run. "Monday, Jan 05 2009 at 03:04
    // PM" matches.
    static const QRegularExpression longForm("^[A-Z][a-z]+day, [A-Z][a-z]{2} \\d{2} \\d{4} at \\d{2}:\\d{2} [AP]M$");
    for (const Item &item : items) {
        // The key is built from the destination file name, as in "lastUpdateForNodeA.dat", not
        // from the item's name alone.
        const QString text = stored.stringForKey("lastUpdateForNode" + item.name + ".dat");
        QVERIFY2(longForm.match(text).hasMatch(), qPrintable(text));
    }
}

// With the setting on, the success of A leaves no line while the failure of B still leaves one.
// The file check at the end proves that A was fetched and merely not reported.
void TestFetchCommand::logErrorsOnlyKeepsSuccessesQuiet()
{
    {
        // The setting must be on disk before the child starts, hence the explicit synchronize; the
        // scope ends this Settings object before the child uses the same file.
        Settings settings(_home->configFile());
        settings.setInteger("logErrorsOnly", 1);
        QVERIFY(settings.synchronize());
    }
    const QString definition = _home->path() + "/definition.plist";
    QVERIFY(writeFile(definition, definitionXml({{"A", "a"}, {"B", "missing"}}, _server->url("/"), false)));

    // Passes the option as one argument with "=", where most other tests use two, so both
    // spellings are covered.
    const Run run = runFetch({"--definition=" + definition});
    QCOMPARE(run.exitCode, 1);
    // Compares the raw lines, so that an unstamped line would fail the test as well.
    QCOMPARE(run.out, QStringList());
    QCOMPARE(logMessages(run.err).size(), 1);
    QVERIFY(QFile::exists(_home->dataFolder() + "/A.dat"));
}

// Stores both preferences as 0 and expects the fetch to download A regardless: an explicit command
// is not held back by them.
void TestFetchCommand::offlinePreferenceDoesNotGateTheRun()
{
    {
        Settings settings(_home->configFile());
        settings.setInteger("isOnline", 0);
        settings.setInteger("downloadMissingData", 0);
        QVERIFY(settings.synchronize());
    }
    const QString definition = _home->path() + "/definition.plist";
    QVERIFY(writeFile(definition, definitionXml({{"A", "a"}}, _server->url("/"), false)));

    const Run run = runFetch({"--definition", definition});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(logMessages(run.out), QStringList{"Download of \"A\" Successful"});
    QVERIFY(QFile::exists(_home->dataFolder() + "/A.dat"));
}

void TestFetchCommand::unsafeFileNamesAreNeverFetched()
{
    const QString base = _server->url("/").toString();
    // Written by hand because nodeXml would put the same text into NodeName and DestFileName, and
    // the complaint has to show the two separately.
    const QString escaping =
        QStringLiteral("<key>Node1</key><dict><key>NodeName</key><string>Up</string>"
                       "<key>URL</key><string>%1</string><key>SourceFileName</key><string>b</string>"
                       "<key>DestFileName</key><string>../escape.dat</string></dict>")
            .arg(base);
    // The tail occurs once, after the last item, so the new entry lands beside Node0 in the root
    // dictionary.
    const QByteArray xml = definitionXml({{"A", "a"}}, _server->url("/"), false)
                               .replace("</dict></plist>", escaping.toUtf8() + "</dict></plist>");
    const QString definition = _home->path() + "/definition.plist";
    QVERIFY(writeFile(definition, xml));

    const Run run = runFetch({"--definition", definition});
    // Bad input, though the rest was fetched.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(logMessages(run.out), QStringList{"Download of \"A\" Successful"});
    const QString err = run.err.join("\n");
    QVERIFY2(err.contains("Node1 (\"Up\")") && err.contains("\"../escape.dat\" is not a plain file name"),
             qPrintable(err));
    // The one request is for item A. Path /b is routed and would have answered, so the count shows
    // that the rejected entry was dropped before any request was made.
    QCOMPARE(_server->requests().size(), 1);
    // This is where the file would land if the destination name were followed out of the data
    // folder.
    QVERIFY(!QFile::exists(QFileInfo(_home->dataFolder() + "/../escape.dat").absoluteFilePath()));
}

// The rows combine three conditions: an entry that cannot be used, a definition file that cannot
// be read, and a failed download. Without any of them the status is 0; a failed download gives 1
// even beside the other two, which otherwise give 2.
void TestFetchCommand::skippedDefinitions_data()
{
    QTest::addColumn<QString>("secondItem"); // beside item A from /a in the same file
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("unreadableFileBeside");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("errors");

    const QString noAddress = "<key>Node1</key><dict><key>NodeName</key><string>B</string>"
                              "<key>DestFileName</key><string>B.dat</string></dict>";
    const QString notADictionary = "<key>Node1</key><string>B</string>";
    // A well-formed entry whose path answers 404. The test replaces %1 with the server's root URL.
    const QString failing = "<key>Node1</key><dict><key>NodeName</key><string>B</string>"
                            "<key>URL</key><string>%1</string><key>SourceFileName</key><string>missing</string>"
                            "<key>DestFileName</key><string>B.dat</string></dict>";
    // Node1 is usable but fails to download; Node2 has no URL and is skipped. Both outcomes thus
    // come from one file.
    const QString skippedAndFailing = "<key>Node1</key><dict><key>NodeName</key><string>B</string>"
                                      "<key>URL</key><string>%1</string><key>SourceFileName</key>"
                                      "<string>missing</string><key>DestFileName</key><string>B.dat</string></dict>"
                                      "<key>Node2</key><dict><key>NodeName</key><string>C</string></dict>";

    QTest::newRow("nothing skipped") << QString() << false << false << 0 << QStringList();
    QTest::newRow("item without an address")
        << noAddress << false << false << 2
        << QStringList{"Skipping Node1 (\"B\") of definition.plist: no \"URL\" text"};
    // In a group file the complaint names the domain too, so the entry can be found among several
    // domains.
    QTest::newRow("item without an address, group file")
        << noAddress << true << false << 2
        << QStringList{"Skipping Node1 (\"B\") of Domain0 of definition.plist: no \"URL\" text"};
    QTest::newRow("item not a dictionary")
        << notADictionary << false << false << 2 << QStringList{"Skipping Node1 of definition.plist: not a dictionary"};
    QTest::newRow("unreadable file beside")
        << QString() << false << true << 2 << QStringList{"Failed to load rootDict!"};
    // A failed download says more than bad input, so it wins.
    QTest::newRow("download failed, nothing skipped") << failing << false << false << 1 << QStringList();
    QTest::newRow("item skipped and a download failed")
        << skippedAndFailing << false << false << 1
        << QStringList{"Skipping Node2 (\"C\") of definition.plist: no \"URL\" text"};
    QTest::newRow("unreadable file beside and a download failed")
        << failing << false << true << 1 << QStringList{"Failed to load rootDict!"};
}

// Items and files that cannot be used are skipped, the rest is fetched all the
// same, and the exit status says that the input was bad.
void TestFetchCommand::skippedDefinitions()
{
    QFETCH(QString, secondItem);
    QFETCH(bool, group);
    QFETCH(bool, unreadableFileBeside);
    QFETCH(int, exitCode);
    QFETCH(QStringList, errors);

    QByteArray xml = definitionXml({{"A", "a"}}, _server->url("/"), group);
    // The entry has to go inside the innermost dictionary that holds the nodes. A group file has
    // one more level to close, the domain's, so its tail has one more "</dict>". Using the short
    // tail there would place the entry beside Domain0 in place of inside it.
    const QString insertBefore = group ? "</dict></dict></plist>" : "</dict></plist>";
    xml.replace(insertBefore.toUtf8(), secondItem.arg(_server->url("/").toString()).toUtf8() + insertBefore.toUtf8());
    const QString definition = _home->path() + "/definition.plist";
    QVERIFY(writeFile(definition, xml));
    QStringList arguments{"--definition", definition};
    if (unreadableFileBeside) {
        const QString unreadable = _home->path() + "/unreadable.plist";
        QVERIFY(writeFile(unreadable, "not a property list"));
        // Gives the option a second time, so the child has to read both files and carry on past
        // the bad one.
        arguments += {"--definition", unreadable};
    }

    const Run run = runFetch(arguments);
    const QString err = run.err.join("\n");
    QVERIFY2(run.exitCode == exitCode, qPrintable(err));
    // Looks for the texts within standard error and does not compare the whole, because rows with
    // a failed download list no line for that failure.
    for (const QString &error : errors)
        QVERIFY2(err.contains(error), qPrintable(err));
    // The usable items were all fetched, in every case.
    QCOMPARE(logMessages(run.out), QStringList{"Download of \"A\" Successful"});
    QFile fetched(_home->dataFolder() + "/A.dat");
    QVERIFY(fetched.open(QIODevice::ReadOnly));
    QCOMPARE(fetched.readAll(), QByteArray("first body"));
}

// With no --definition given, the child takes its definitions from the resource folder. One is a
// group file, one a flat file, and the third is broken.
void TestFetchCommand::defaultDefinitionsFromTheResourceFolder()
{
    // Two files, two queues: the slow head of one does not hold up the other.
    _server->route("/slow", ScriptedHttpServer::Script().head(200, {{"Content-Length", "4"}}).pause(3000).send("slow"));
    const QString resources = _home->path() + "/resources";
    QVERIFY(QDir().mkpath(resources));
    QVERIFY(writeFile(resources + "/DataSun.plist", definitionXml({{"S", "slow"}}, _server->url("/"), true)));
    QVERIFY(writeFile(resources + "/DataAlerts.plist", definitionXml({{"T", "a"}}, _server->url("/"), false)));
    // A file that is there but unreadable is skipped with its console line.
    QVERIFY(writeFile(resources + "/DataEarth.plist", "not a property list"));

    const Run run = runFetch({"--resource-dir", resources});
    // The unreadable file makes it bad input, after the other two were fetched.
    QCOMPARE(run.exitCode, 2);
    // The order is the proof of separate queues: S waits 3 seconds between its head and its body,
    // so T is logged first. In a single queue starting with S the order would be reversed.
    QCOMPARE(logMessages(run.out), (QStringList{"Download of \"T\" Successful", "Download of \"S\" Successful"}));
    QVERIFY2(run.err.join("\n").contains("Failed to load rootDict!"), qPrintable(run.err.join("\n")));
    QVERIFY(QFile::exists(_home->dataFolder() + "/S.dat"));
    QVERIFY(QFile::exists(_home->dataFolder() + "/T.dat"));
}

// Each row pairs arguments with a text that standard error must contain. A last argument of "."
// stands for the temporary home, which does not exist yet when the rows are built.
void TestFetchCommand::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("complaint");

    QTest::newRow("unknown option") << QStringList{"--everything"} << "corvalet fetch: Unknown option 'everything'.";
    QTest::newRow("stray word") << QStringList{"now"} << "corvalet fetch: unexpected argument \"now\"";
    QTest::newRow("missing value") << QStringList{"--definition"}
                                   << "corvalet fetch: Missing value after '--definition'.";
    QTest::newRow("empty value") << QStringList{"--definition="} << "corvalet fetch: --definition needs a value";
    QTest::newRow("empty folder value") << QStringList{"--resource-dir="}
                                        << "corvalet fetch: --resource-dir needs a value";
    // Its options are a display's, and it opens none.
    QTest::newRow("Qt's full help") << QStringList{"--help-all"} << "corvalet fetch: Unknown option 'help-all'.";
    QTest::newRow("unreadable definition")
        << QStringList{"--definition", "no-such.plist"} << "Failed to load rootDict!";
    // The folder exists but holds no definition file, unlike the row above, where a named file
    // cannot be loaded.
    QTest::newRow("empty resource folder") << QStringList{"--resource-dir", "."} << "no definition file could be read";
}

void TestFetchCommand::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, complaint);

    QStringList resolved = arguments;
    // last() needs a non-empty list, so every row must have at least one argument.
    if (resolved.last() == ".")
        resolved.last() = _home->path();
    const Run run = runFetch(resolved);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QStringList());
    QVERIFY2(run.err.join("\n").contains(complaint), qPrintable(run.err.join("\n")));
    // Bad arguments must end the run before anything is requested.
    QCOMPARE(_server->requests().size(), 0);
}

// The running program keeps the data folder and settings itself.
void TestFetchCommand::declinesWhileTheProgramRuns()
{
    // The test process plays the running program by holding the instance for the configuration
    // folder the child will use. The object must live until runFetch returns, or the child would
    // find nobody running.
    SingleInstance running(QFileInfo(_home->configFile()).absolutePath());
    // Without this check a failed claim would let the child start normally and the test would fail
    // for a misleading reason.
    QCOMPARE(running.start(), SingleInstance::Primary);
    const QString definition = _home->path() + "/definition.plist";
    QVERIFY(writeFile(definition, definitionXml({{"A", "a"}}, _server->url("/"), false)));

    const Run run = runFetch({"--definition", definition});
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QStringList());
    QCOMPARE(run.err, QStringList{"corvalet fetch: Corvalet is running and fetches its items itself; quit it first."});
    QCOMPARE(_server->requests().size(), 0);
    // Neither the data folder nor the settings file was created by this test, so their absence
    // shows that the child gave up before writing anything.
    QVERIFY(!QFileInfo::exists(_home->dataFolder()));
    QVERIFY(!QFileInfo::exists(_home->configFile()));
}

// A body that is not of its item's kind is reported as a failure, and the
// earlier file stays as it was.
void TestFetchCommand::refusedBodiesFail()
{
    const QByteArray page = "<!DOCTYPE html><html><title>Service Unavailable</title></html>";
    _server->route("/page", ScriptedHttpServer::Script::ok(page, "text/html"));
    // A header line far past what Qt parses: its head comes without fields.
    _server->route("/longHeader", ScriptedHttpServer::Script()
                                      .head(200, {{"Content-Length", "11"}, {"X-Padding", QByteArray(1 << 20, 'p')}})
                                      .send("third body")
                                      .close());
    // The announced length matches the 11 bytes of "second body", so the encoding is the only
    // reason left to refuse it.
    _server->route("/encoded", ScriptedHttpServer::Script()
                                   .head(200, {{"Content-Length", "11"}, {"Content-Encoding", "br"}})
                                   .send("second body")
                                   .close());
    // C is a good item placed between bad ones, so the test also shows that a refusal does not
    // stop the group.
    const QList<Item> items{{"A", "page", 0}, {"B", "encoded", 1}, {"C", "a", 1}, {"D", "longHeader", 1}};
    const QString definition = _home->path() + "/definition.plist";
    QVERIFY(writeFile(definition, definitionXml(items, _server->url("/"), true)));
    const QString data = _home->dataFolder();
    QVERIFY(QDir().mkpath(data));
    QVERIFY(writeFile(data + "/A.dat", "earlier picture"));
    QVERIFY(writeFile(data + "/B.dat", "earlier bulletin"));
    QVERIFY(writeFile(data + "/D.dat", "earlier data"));

    const Run run = runFetch({"--definition", definition});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(logMessages(run.out), QStringList{"Download of \"C\" Successful"});
    // The failures are expected in the order of the items, with C missing because its success goes
    // to standard output.
    QCOMPARE(logMessages(run.err),
             QStringList({"Download of \"A\" Failed: the server sent an HTML page, not a picture",
                          "Download of \"B\" Failed: the server sent the data encoded as \"br\", which this "
                          "program cannot decode",
                          "Download of \"D\" Failed: The server's answer had a header too long to read. " +
                              _server->url("/longHeader").toString()}));
    // A file that cannot be opened gives an empty array. None of the expected contents is empty,
    // so a missing file still fails the comparison.
    const auto content = [&data](const QString &name) {
        QFile file(data + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QCOMPARE(content("A.dat"), QByteArray("earlier picture"));
    QCOMPARE(content("B.dat"), QByteArray("earlier bulletin"));
    QCOMPARE(content("C.dat"), QByteArray("first body"));
    QCOMPARE(content("D.dat"), QByteArray("earlier data"));
    // Hidden files are listed too, so a partial or temporary file left by a refused download would
    // show up here. The listing is sorted by name.
    QCOMPARE(QDir(data).entryList(QDir::Files | QDir::Hidden), QStringList({"A.dat", "B.dat", "C.dat", "D.dat"}));
}

// Creates a QCoreApplication, which provides the event loop for the server and the child process
// without needing a display.
QTEST_GUILESS_MAIN(TestFetchCommand)
#include "test_fetchcommand.moc"
