// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontroller.h"
#include "bulletins/bulletinview.h"
#include "nodes/node.h"
#include "nodes/nodekeys.h"
#include "nodes/nodescheduler.h"
#include "platform/preferences.h"
#include "scriptedhttpserver.h"
#include "support/activitylogsink.h"
#include "support/testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimeZone>
#include <QVBoxLayout>
#include <QtTest>

#include <array>
#include <memory>

namespace {

// The status label's text after a failed download. The tests wait for it to know that the attempt
// is over.
const QString kDownloadFailed = QStringLiteral("Error, please see Activity Window for details");

// Keeps messages and errors in one list, each marked with its kind, so that a single comparison
// checks text, kind, number and order, as in "log Download of \"Daily Report\" Successful".
class RecordingLog : public ActivityLogSink
{
public:
    void addMessageToLog(const QString &message) override { entries.append(QStringLiteral("log ") + message); }
    void addErrorToLog(const QString &message) override { entries.append(QStringLiteral("error ") + message); }
    QStringList entries;
};

// One entry of the definition file, as writeDefinition() puts it into the property list.
struct Bulletin
{
    // Becomes the key, Node0 for 0. Numbers may leave gaps, which one test does on purpose.
    int number;
    QString name;
    QString title;
    QString source; // path on the test server
    // The name in the data folder. It also decides how the text is laid out and is part of the
    // bulletin's settings keys, such as autoUpdateNodeRSGA.txt.
    QString fileName;
};

// Gives an empty array for a missing file too, so tests that compare against a fixture first check
// that it is not empty.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text the command line is tested against as well, so the view and the command are held to the
// same layout.
QString checkedOutput(const QString &fixture)
{
    return QString::fromUtf8(readBytes(QStringLiteral(CORVALET_TEST_DATA "/expected/") + fixture));
}

QByteArray fixture(const QString &name)
{
    return readBytes(QStringLiteral(CORVALET_FIXTURES "/bulletins/") + name);
}

void setModificationTime(const QString &path, const QDateTime &moment)
{
    // ReadWrite, because setting the time needs an open file and WriteOnly would empty it. A
    // failing QVERIFY leaves this helper only; the calling test runs on, already marked as failed.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(moment, QFileDevice::FileModificationTime));
}

// A private HOME, a resource folder holding only the bulletin definition, the
// services of the test's own (settings, clock, preferences) and a local server
// the definitions point at.
class BulletinEnvironment
{
public:
    // Leaves an environment with a listening server but no definition file and no data. A test
    // adds those, then settings and preferences, and loads the view last.
    BulletinEnvironment()
    {
        // writeData() creates files but no folders, so the folder has to be there first.
        QDir().mkpath(home.dataFolder());
        preferences.timeout = 0.0f; // stalled test connections must not time out
        services->setPreferences(&preferences);
        QVERIFY(server.listen());
        // The two routes that the definitions name as "stall" and "fail": one keeps a download
        // running for as long as a test wants to look at it, the other ends it with a 404.
        server.route(QStringLiteral("/stall"), ScriptedHttpServer::Script().stall());
        server.route(QStringLiteral("/fail"), ScriptedHttpServer::Script::status(404, "gone"));
    }

    // Writes the bulletins as a property list into the resource folder, replacing an earlier one.
    // The server must already be listening, since its address goes into each entry. An empty list
    // gives a valid file with no bulletin in it.
    void writeDefinition(const QList<Bulletin> &bulletins)
    {
        QByteArray plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (const Bulletin &b : bulletins) {
            // The number is filled in first, as %1, and the five strings in one call as %2 to %6,
            // so a percent sign in a title is not taken for a place to fill. The strings go in
            // unescaped and must hold no XML special characters.
            plist += QStringLiteral("<key>Node%1</key><dict>"
                                    "<key>NodeName</key><string>%2</string>"
                                    "<key>NodeTitle</key><string>%3</string>"
                                    "<key>URL</key><string>%4</string>"
                                    "<key>SourceFileName</key><string>%5</string>"
                                    "<key>DestFileName</key><string>%6</string>"
                                    "<key>FileType</key><integer>1</integer></dict>\n")
                         .arg(b.number)
                         .arg(b.name, b.title, server.url(QStringLiteral("/")).toString(), b.source, b.fileName)
                         .toUtf8();
        }
        plist += "</dict>\n</plist>\n";
        QFile file(resources.filePath(QStringLiteral("DataAlerts.plist")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(plist);
    }

    // Two bulletins that the server never finishes sending.
    void writeStalledPair()
    {
        // Downloads run one after the other, so when both are queued the first stays in progress
        // and the second stays waiting. That gives the tests a fixed state to check.
        writeDefinition({{0, "Daily Report", "Solar and Geophysical Activity Report", "stall", "RSGA.txt"},
                         {1, "Forecast", "3-Day Forecast", "stall", "3-day-forecast.txt"}});
    }

    QString dataFile(const QString &fileName) const { return home.dataFolder() + QLatin1Char('/') + fileName; }

    // Stands in for an earlier download. Empty bytes still make a file, which the view treats
    // differently from no file at all.
    void writeData(const QString &fileName, const QByteArray &bytes)
    {
        QFile file(dataFile(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Does what a program start does for the view. Definition, data files, settings and
    // preferences must be in place before, because loading reads them, selects a bulletin and may
    // at once queue the selected one if its file is missing. The view is handed this environment's
    // services and log, so tests declare the environment first and the view goes before it.
    std::unique_ptr<BulletinView> loadedView()
    {
        auto view = std::make_unique<BulletinView>(*services, &log);
        view->loadDictionaryData(QStringLiteral("DataAlerts.plist"), home.dataFolder());
        return view;
    }

    // A separate reader of the same settings file, so tests see what was stored and not what the
    // view remembers.
    QSettings stored() const { return QSettings(services.settingsFile(), QSettings::IniFormat); }

    // Members are built in the order they are declared: services takes its paths from home and
    // resources, so those two must stay above it.
    TemporaryHome home;
    QTemporaryDir resources;
    TestServices services{home.configFile(), resources.path()};
    ScriptedHttpServer server;
    FixedPreferences preferences;
    RecordingLog log;
};

// A widget of the view by its object name, the view's widgets made first if
// need be. A missing widget ends the test run rather than leave a null to crash on.
template <typename T, typename ViewPointer> T *part(const ViewPointer &viewPointer, const char *name)
{
    // Dereferencing and taking the address again gives a plain pointer from both a unique_ptr and
    // a raw pointer, so the tests can pass either.
    BulletinView *view = &*viewPointer;
    // The view makes its widgets late. A test that checks they are not there yet must therefore
    // call findChild() itself and not this helper.
    view->ensureWidgets();
    T *found = view->template findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("The bulletin view has no %s named \"%s\"", T::staticMetaObject.className(), name);
    return found;
}

// The text on display, exactly as the reader sees it. Asking for it makes the widgets, as part()
// does.
QString shownText(BulletinView &view)
{
    return part<QPlainTextEdit>(&view, "nodeDataTextView")->toPlainText();
}

} // namespace

// Tests the bulletin window from its definition file to the text on screen. Each test has its own
// environment: it writes what a start would find, loads the view, then acts through the buttons,
// the menu or the download queue and compares labels, text, queue, log and stored settings.
// Stalled routes hold a download in a known state, and the settable clock makes ages and due times
// exact. Where a download is to finish, the QTRY macros run the event loop until the result is
// there.
class TestBulletinView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuFollowsDefinition_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("three in order") << QList<int>{0, 1, 2} << QStringList{"Title 0", "Title 1", "Title 2"};
        // Two entries probe Node0 and Node1 only.
        QTest::newRow("gap costs the last") << QList<int>{0, 2} << QStringList{"Title 0"};
    }
    void menuFollowsDefinition()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, titles);
        BulletinEnvironment env;
        QList<Bulletin> bulletins;
        // Names and titles differ, so a menu filled from the wrong one of the two is noticed.
        for (int n : numbers)
            bulletins.append({n, QStringLiteral("Name %1").arg(n), QStringLiteral("Title %1").arg(n), "stall",
                              QStringLiteral("b%1.txt").arg(n)});
        env.writeDefinition(bulletins);
        // With this preference off, loading queues nothing, so these tests look at the menu and
        // the selection alone.
        env.preferences.missingData = false;
        auto view = env.loadedView();

        QStringList shown;
        for (int i = 0; i < part<QComboBox>(view, "nodeListMenu")->count(); ++i)
            shown.append(part<QComboBox>(view, "nodeListMenu")->itemText(i));
        QCOMPARE(shown, titles);
        QCOMPARE(view->nodes().size(), titles.size());
        // With no choice stored the first bulletin is selected, and the reload action below
        // carries its title, not its name.
        QCOMPARE(view->selectedNode(), view->nodes().first());
        QCOMPARE(view->refreshDailyWeatherAction()->text(), QStringLiteral("Reload \"Title 0\""));
    }

    void storedMenuIndex_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        // A null string stands for no stored value; the test then leaves the setting out instead
        // of storing an empty one.
        QTest::newRow("nothing stored") << QString() << 0;
        QTest::newRow("third") << "2" << 2;
        QTest::newRow("beyond the bulletins") << "3" << 0;
        QTest::newRow("negative") << "-1" << 0;
        // This is 2^32 + 2. Cut down to 32 bits it would become 2, a valid choice here, so 0
        // proves that the range is checked on the whole number.
        QTest::newRow("beyond int") << "4294967298" << 0;
    }
    void storedMenuIndex()
    {
        QFETCH(QString, stored);
        QFETCH(int, shown);
        BulletinEnvironment env;
        env.writeDefinition({{0, "A", "Alpha", "stall", "a.txt"},
                             {1, "B", "Beta", "stall", "b.txt"},
                             {2, "C", "Gamma", "stall", "c.txt"}});
        // Only the third bulletin has a file, so the text on show tells whether the selection
        // really reached it or only the menu moved.
        env.writeData(QStringLiteral("c.txt"), "gamma text");
        if (!stored.isNull())
            env.services.settings().setString(QStringLiteral("lastAlertMenuIndex"), stored);
        env.preferences.missingData = false;
        auto view = env.loadedView();
        QCOMPARE(part<QComboBox>(view, "nodeListMenu")->currentIndex(), shown);
        QCOMPARE(view->selectedNode(), view->nodes().at(shown));
        // The remembered index is corrected as well, so menu, node and index agree after a bad
        // stored value.
        QCOMPARE(view->lastAlertMenuIndex(), shown);
        QCOMPARE(shownText(*view), shown == 2 ? QStringLiteral("gamma text") : BulletinView::notLoadedText());
    }

    void menuIndexAcrossRestart()
    {
        BulletinEnvironment env;
        env.writeStalledPair();
        env.writeData(QStringLiteral("3-day-forecast.txt"), ":Product: 3-Day Forecast\n# comment\n");
        {
            auto view = env.loadedView();
            part<QComboBox>(view, "nodeListMenu")->setCurrentIndex(1);
            // QComboBox sends activated() for a choice by the user, not for setCurrentIndex(). The
            // tests set the index and then send the signal themselves to act as the user would.
            Q_EMIT part<QComboBox>(view, "nodeListMenu")->activated(1);
            QCOMPARE(view->selectedNode(), view->nodes().at(1));
            QCOMPARE(view->lastAlertMenuIndex(), 1);
            // The stored file is raw; the markers ":Product: " and "# " are taken off on display.
            QCOMPARE(shownText(*view), QStringLiteral("3-Day Forecast\ncomment\n"));
            // Cleanup writes the choice and the window size. The block then destroys this view, so
            // the second one can know the choice only from the settings.
            view->cleanup();
        }
        QCOMPARE(env.stored().value("lastAlertMenuIndex").toString(), QStringLiteral("1"));
        QVERIFY(env.stored().contains("AlertsViewSize"));
        auto again = env.loadedView();
        QCOMPARE(part<QComboBox>(again, "nodeListMenu")->currentIndex(), 1);
        QCOMPARE(again->selectedNode(), again->nodes().at(1));
    }

    void noBulletins_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("no definition file") << false;
        QTest::newRow("no bulletin in it") << true;
    }
    void noBulletins()
    {
        QFETCH(bool, fileExists);
        BulletinEnvironment env;
        if (fileExists)
            env.writeDefinition({});
        else
            QTest::ignoreMessage(QtWarningMsg, "Failed to load rootDict!");
        // A choice from an earlier run in which there were bulletins. It must neither select
        // anything now nor be overwritten.
        env.services.settings().setInteger(QStringLiteral("lastAlertMenuIndex"), 2);
        auto view = env.loadedView();
        QVERIFY(!view->selectedNode());
        QCOMPARE(part<QComboBox>(view, "nodeListMenu")->count(), 0);
        // The list's type is spelled out because pointers to different widget classes give the
        // compiler no common type to deduce.
        for (QWidget *control : std::initializer_list<QWidget *>{
                 part<QComboBox>(view, "nodeListMenu"), part<QPushButton>(view, "refreshNodeButton"),
                 part<QPushButton>(view, "cancelNodeDownloadButton"), part<QPushButton>(view, "scheduleNodeButton")})
            QVERIFY(!control->isEnabled());
        QVERIFY(!view->refreshDailyWeatherAction()->isEnabled());
        QCOMPARE(part<QLabel>(view, "nodeStatusField")->text(), QString());
        QCOMPARE(part<QLabel>(view, "nodeLastUpdateField")->text(), QString());

        // With no node selected each of these commands must do nothing: queue nothing, open no
        // sheet and not crash. The menu action is disabled, but the functions can still be called
        // directly.
        view->refreshDailyWeatherNode();
        view->downloadQueue()->refreshSelectedNodeData();
        view->openScheduleWindowForNode();
        QVERIFY(view->downloadQueue()->isEmpty());
        QVERIFY(!part<NodeScheduler>(view, "nodeScheduler")->isVisible());
        // The stored choice is kept for when the bulletins come back.
        view->cleanup();
        QCOMPARE(env.stored().value("lastAlertMenuIndex").toString(), QStringLiteral("2"));
    }

    void textOnShow_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<bool>("missingData");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("queued");
        QTest::newRow("file, reformatted by its name")
            << QByteArray(":Product: Report\nIA. first\n") << true << true << "Report\n\n1A. first\n"
            << false;
        // An empty string literal makes an array that is empty but not null, so the file is
        // written with no bytes. It counts as present: nothing is fetched, and the view says that
        // nothing is loaded.
        QTest::newRow("empty file") << QByteArray("") << true << true << BulletinView::notLoadedText() << false;
        // Nine bytes, counted out because of the NUL: "one", NUL, "two", a line feed and 0x96. The
        // NUL must not cut off the text, and 0x96 is shown as a hyphen.
        QTest::newRow("NUL bytes") << QByteArray("one\0two\n\x96", 9) << true << true
                                   << QStringView(u"one\0two\n-", 9).toString() << false;
        QTest::newRow("no file, fetched") << QByteArray() << true << true << BulletinView::downloadingText() << true;
        // Fetching by itself takes three things: a missing file, the preference, and being online.
        // This row and the next each take one of the last two away.
        QTest::newRow("no file, preference off")
            << QByteArray() << false << true << BulletinView::notLoadedText() << false;
        QTest::newRow("no file, offline") << QByteArray() << true << false << BulletinView::notLoadedText() << false;
    }
    void textOnShow()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, missingData);
        QFETCH(bool, online);
        QFETCH(QString, text);
        QFETCH(bool, queued);
        BulletinEnvironment env;
        env.writeStalledPair();
        // Tests null and not empty, which keeps the rows "no file" and "empty file" apart.
        if (!file.isNull())
            env.writeData(QStringLiteral("RSGA.txt"), file);
        env.preferences.missingData = missingData;
        env.preferences.online = online;
        auto view = env.loadedView();
        Node *node = view->nodes().first();

        QCOMPARE(shownText(*view), text);
        QCOMPARE(view->downloadQueue()->nodeIsInDownloadQueue(node), queued);
        // The cancel button follows the selected bulletin's place in the queue, while scheduling
        // is possible in every row.
        QCOMPARE(part<QPushButton>(view, "cancelNodeDownloadButton")->isEnabled(), queued);
        QVERIFY(part<QPushButton>(view, "scheduleNodeButton")->isEnabled());
        QCOMPARE(part<QLabel>(view, "nodeStatusField")->text(), node->longStatus());

        // Shown again while it waits: queued no second time.
        part<QComboBox>(view, "nodeListMenu")->setCurrentIndex(0);
        // Called directly, as choosing the same entry again would do. A second entry in the queue
        // would show as a count of 2.
        view->selectNodeFromList();
        QCOMPARE(shownText(*view), text);
        QCOMPARE(view->downloadQueue()->count(), queued ? 1 : 0);
    }

    // No bulletin has such lines; a file that is none must still not hold the window.
    void overlongLinesShownInPieces_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<qsizetype>("length");
        // Pieces are 4096 characters long, so 9000 gives (9000 + 4095) / 4096 = 3 lines of 4096,
        // 4096 and 808.
        QTest::newRow("table, just over") << "RSGA.txt" << qsizetype(9000);
        // 10485767 characters give 2560 full pieces and one of 7, so 2561 lines. A length must not
        // be a multiple of 4096: the remainder would be 0, while the last line would be full.
        QTest::newRow("paragraphs, 10 MB on one line") << "WKHF.txt" << qsizetype(10 * 1024 * 1024 + 7);
        QTest::newRow("table, 10 MB on one line") << "RSGA.txt" << qsizetype(10 * 1024 * 1024 + 7);
    }
    void overlongLinesShownInPieces()
    {
        QFETCH(QString, fileName);
        QFETCH(qsizetype, length);
        BulletinEnvironment env;
        env.writeDefinition({{0, "Huge", "Huge", "stall", fileName}});
        env.writeData(fileName, QByteArray(length, 'x'));
        auto view = env.loadedView();
        // The window is really shown, so the time for laying out the lines is part of the test.
        view->resize(800, 500);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        const QStringList lines = shownText(*view).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), (length + 4095) / 4096);
        QCOMPARE(lines.first(), QString(4096, QLatin1Char('x')));
        QCOMPARE(lines.last().size(), length % 4096);
    }

    void downloadShownInView()
    {
        BulletinEnvironment env;
        // The route has to exist before the view is loaded, since loading already starts the
        // download.
        env.server.route(QStringLiteral("/sgarf.txt"),
                         ScriptedHttpServer::Script::ok(fixture(QStringLiteral("sgarf-2026-11-04.txt")), "text/plain"));
        env.writeDefinition({{0, "Daily Report", "Solar and Geophysical Activity Report", "sgarf.txt", "RSGA.txt"},
                             {1, "Forecast", "3-Day Forecast", "stall", "3-day-forecast.txt"}});
        auto view = env.loadedView();
        Node *node = view->nodes().first();
        // Checked before the event loop runs again, so the answer cannot have arrived yet.
        QCOMPARE(shownText(*view), BulletinView::downloadingText());
        QVERIFY(part<QPushButton>(view, "cancelNodeDownloadButton")->isEnabled());

        QTRY_COMPARE(shownText(*view), checkedOutput(QStringLiteral("sgarf-2026-11-04.txt")));
        // The log uses the bulletin's name, not its title. The single entry also shows that the
        // second bulletin, which is missing too, was not fetched: only the selected one is.
        QCOMPARE(env.log.entries, QStringList{"log Download of \"Daily Report\" Successful"});
        QVERIFY(QFile::exists(env.dataFile(QStringLiteral("RSGA.txt"))));
        QVERIFY(view->downloadQueue()->isEmpty());
        QVERIFY(!part<QPushButton>(view, "cancelNodeDownloadButton")->isEnabled());
        QCOMPARE(part<QLabel>(view, "nodeStatusField")->text(), node->longStatus());
        QCOMPARE(part<QLabel>(view, "nodeLastUpdateField")->text(),
                 QStringLiteral("Last Updated: ") + node->lastUpdate());
        QVERIFY(node->lastUpdate() != QLatin1String("Unknown"));
    }

    // The bulletins read into numbers keep their last good copy: a body their
    // reader cannot read fails the download, leaves the earlier file and
    // tells the log once why. Another bulletin takes any text.
    void anUnreadableBulletinKeepsTheLastGoodCopy_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("good");
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<bool>("refused");
        const QByteArray outlook = fixture(QStringLiteral("27-day-outlook-2026-11-02.txt"));
        const QByteArray forecast = fixture(QStringLiteral("3-day-forecast-2026-11-04.txt"));
        const QByteArray wwv = fixture(QStringLiteral("wwv-2026-11-03.txt"));
        // Cut just before the first day's row: the header is intact, but there are no numbers to
        // read.
        QTest::newRow("27-day outlook cut short")
            << "27-day-outlook.txt" << outlook << outlook.left(outlook.indexOf("2026 Nov 02 ")) << true;
        QTest::newRow("3-day forecast without its radio blackout table")
            << "3-day-forecast.txt" << forecast << forecast.left(forecast.indexOf("C. NOAA Radio")) << true;
        // Only the wording of one sentence differs; the rest is a complete message. The new
        // wording is seven characters shorter, which the size check in the test relies on.
        QTest::newRow("WWV in the wording before August 2026")
            << "wwv.txt" << wwv
            << QByteArray(wwv).replace("Solar flux 100 and estimated planetary A-index 5.",
                                       "Solar flux 100 and mid-latitude A-index 4.")
            << true;
        // Damaged just as badly, but nothing reads numbers from it, so the new text simply
        // replaces the old.
        QTest::newRow("a bulletin only shown")
            << "discussion.txt" << fixture(QStringLiteral("discussion-2026-11-04.txt"))
            << QByteArray(":Product: Forecast Discussion\nshort\n") << false;
    }
    void anUnreadableBulletinKeepsTheLastGoodCopy()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, good);
        QFETCH(QByteArray, damaged);
        QFETCH(bool, refused);
        // Guards the rows themselves: a missing fixture would be empty, and a phrase not found in
        // it would leave the text unchanged and so no shorter.
        QVERIFY(!good.isEmpty() && damaged.size() < good.size());
        BulletinEnvironment env;
        env.writeDefinition({{0, "Bulletin", "A Bulletin", "bulletin", fileName}});
        env.server.route(QStringLiteral("/bulletin"), ScriptedHttpServer::Script::ok(good, "text/plain"));
        // No fetch on loading, so the two refreshes below are the only requests and the count of 2
        // holds.
        env.preferences.missingData = false;
        auto view = env.loadedView();
        view->downloadQueue()->refreshAllNodeData();
        QTRY_VERIFY(view->downloadQueue()->isEmpty());
        QCOMPARE(env.log.entries, QStringList{"log Download of \"Bulletin\" Successful"});
        QCOMPARE(readBytes(env.dataFile(fileName)), good);

        // The same address now answers with the damaged body. The HTTP request still succeeds, so
        // a refusal can come only from the content.
        env.server.route(QStringLiteral("/bulletin"), ScriptedHttpServer::Script::ok(damaged, "text/plain"));
        view->downloadQueue()->refreshAllNodeData();
        QTRY_VERIFY(view->downloadQueue()->isEmpty());
        QCOMPARE(env.server.requestCount(QStringLiteral("/bulletin")), 2);
        QCOMPARE(env.log.entries.size(), 2);
        if (!refused) {
            QCOMPARE(readBytes(env.dataFile(fileName)), damaged);
            QCOMPARE(env.log.entries[1], QStringLiteral("log Download of \"Bulletin\" Successful"));
            return;
        }
        // The file must be byte for byte the earlier one, so the damaged body has not touched it
        // even in part.
        QCOMPARE(readBytes(env.dataFile(fileName)), good);
        QVERIFY2(env.log.entries[1].startsWith(
                     QStringLiteral("error Download of \"Bulletin\" Failed: the bulletin could not be read: ")),
                 qPrintable(env.log.entries[1]));
        // The earlier text stays on show.
        QVERIFY(!shownText(*view).isEmpty());
        QVERIFY(shownText(*view) != BulletinView::notLoadedText());
    }

    void failureKeepsText_data()
    {
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<QString>("text");
        QTest::newRow("earlier text") << QByteArray(":Product: Kept\n") << "Kept\n";
        // Nothing is downloading any more: the waiting text does not stay.
        QTest::newRow("no earlier text") << QByteArray() << BulletinView::notLoadedText();
    }
    void failureKeepsText()
    {
        QFETCH(QByteArray, earlier);
        QFETCH(QString, text);
        BulletinEnvironment env;
        env.writeDefinition({{0, "Daily Report", "Solar and Geophysical Activity Report", "fail", "RSGA.txt"}});
        // Without a file, loading queues the download itself; with one, the click below does.
        // Either way exactly one download is waiting afterwards.
        if (!earlier.isNull())
            env.writeData(QStringLiteral("RSGA.txt"), earlier);
        auto view = env.loadedView();
        // With a file nothing is fetched by itself: Reload asks for it.
        if (!earlier.isNull())
            QTest::mouseClick(part<QPushButton>(view, "refreshNodeButton"), Qt::LeftButton);
        QCOMPARE(view->downloadQueue()->count(), 1);

        QTRY_COMPARE(part<QLabel>(view, "nodeStatusField")->text(), kDownloadFailed);
        QCOMPARE(shownText(*view), text);
        // One failed attempt gives one log entry, and it is an error.
        QCOMPARE(env.log.entries.size(), 1);
        QVERIFY(env.log.entries.first().startsWith(QLatin1String("error ")));
        QVERIFY(!part<QPushButton>(view, "cancelNodeDownloadButton")->isEnabled());
    }

    // A failure shows as the status, with the time of the attempt; the update
    // line keeps the last success, and the age beside it says the data is stale.
    void failureShowsWhatIsTrue_data()
    {
        QTest::addColumn<bool>("hadFile");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("age");
        QTest::newRow("never fetched") << false << "Last Updated: Unknown" << QString();
        // The clock stands at 02:00 PM, so the last success is 30 minutes old. The failed attempt
        // must not move that time forward.
        QTest::newRow("fetched before") << true << "Last Updated: Friday, Dec 18 2026 at 01:30 PM"
                                        << "Age: 30 min (stale)";
    }
    void failureShowsWhatIsTrue()
    {
        QFETCH(bool, hadFile);
        QFETCH(QString, line);
        QFETCH(QString, age);
        // The stored time names no zone and is read as local time. Fixing the zone makes ages and
        // texts the same on every machine.
        TimeZoneScope zone("UTC");
        BulletinEnvironment env;
        env.services.clock().setNow(QDateTime(QDate(2026, 12, 18), QTime(14, 0), Qt::UTC));
        env.writeDefinition({{0, "Daily Report", "Solar and Geophysical Activity Report", "fail", "RSGA.txt"}});
        if (hadFile) {
            env.writeData(QStringLiteral("RSGA.txt"), ":Product: Kept\n");
            // The key is built from the data file's name, by the same definition the program uses.
            env.services.settings().setString(NodeKeys::lastSuccess.name(QStringLiteral("RSGA.txt")),
                                              QStringLiteral("Friday, Dec 18 2026 at 01:30 PM"));
        }
        auto view = env.loadedView();
        if (hadFile)
            QTest::mouseClick(part<QPushButton>(view, "refreshNodeButton"), Qt::LeftButton);
        QTRY_COMPARE(part<QLabel>(view, "nodeStatusField")->text(), kDownloadFailed);
        QCOMPARE(part<QLabel>(view, "nodeLastUpdateField")->text(), line);
        // The last attempt is at the clock's 02:00 PM, while the label keeps the last success. The
        // tooltip also gives the reason, taken from the server's 404.
        QCOMPARE(part<QLabel>(view, "nodeStatusField")->toolTip(),
                 kDownloadFailed +
                     QStringLiteral("\nWhy: not found (404)\nLast attempt: Friday, Dec 18 2026 at 02:00 PM"
                                    "\nThe details are in View > Activity Log (Ctrl+L)."));
        QCOMPARE(part<QLabel>(view, "nodeAgeField")->text(), age);
        // Disabled only to be greyed out as stale. This holds for the bulletin never fetched too,
        // although its age is empty.
        QVERIFY(!part<QLabel>(view, "nodeAgeField")->isEnabled());
        QVERIFY(part<QLabel>(view, "nodeAgeField")->toolTip().startsWith(QStringLiteral("The last download failed")));
        QVERIFY(
            part<QLabel>(view, "nodeLastUpdateField")->toolTip().contains(QStringLiteral("The last download failed")));
    }

    void ageBesideTheUpdateLine()
    {
        TimeZoneScope zone("UTC");
        BulletinEnvironment env;
        env.services.clock().setNow(QDateTime(QDate(2026, 12, 18), QTime(14, 0), Qt::UTC));
        env.writeStalledPair();
        env.writeData(QStringLiteral("RSGA.txt"), "text");
        env.services.settings().setString(NodeKeys::lastSuccess.name(QStringLiteral("RSGA.txt")),
                                          QStringLiteral("Friday, Dec 18 2026 at 01:56 PM"));
        auto view = env.loadedView();
        Node *node = view->nodes().first();
        // The update interval is left at five minutes, which the limit for stale data further down
        // is worked out from.
        node->setAutoUpdates(true);
        QCOMPARE(part<QLabel>(view, "nodeAgeField")->text(), QStringLiteral("Age: 4 min"));
        QVERIFY(part<QLabel>(view, "nodeAgeField")->isEnabled());
        QCOMPARE(part<QLabel>(view, "nodeLastUpdateField")->toolTip(), QStringLiteral("Age: 4 min"));
        // Beyond twice its five minutes.
        env.services.clock().advanceSeconds(7 * 60);
        // Brings the labels up to date with the clock at once, so the test need not wait for it to
        // happen by itself. From 01:56 to 02:07 is 11 minutes, more than twice five.
        view->showFreshness();
        QCOMPARE(part<QLabel>(view, "nodeAgeField")->text(), QStringLiteral("Age: 11 min (stale)"));
        QVERIFY(!part<QLabel>(view, "nodeAgeField")->isEnabled());
        QVERIFY(part<QLabel>(view, "nodeAgeField")
                    ->toolTip()
                    .contains(QStringLiteral("twice its update interval of 5 min")));
        QCOMPARE(
            part<QLabel>(view, "nodeLastUpdateField")->text(),
            QStringLiteral("Last Updated: Friday, Dec 18 2026 at 01:56 PM, Next Update: %1").arg(node->nextUpdate()));
        // The second bulletin has no data: no age at all.
        part<QComboBox>(view, "nodeListMenu")->setCurrentIndex(1);
        view->selectNodeFromList();
        QCOMPARE(part<QLabel>(view, "nodeAgeField")->text(), QString());
        QCOMPARE(part<QLabel>(view, "nodeLastUpdateField")->toolTip(), QStringLiteral("No data held"));
    }

    // A report issued 61 days ago and fetched a minute ago is 61 days old; the
    // download's age is in the tooltip. One without an issue line keeps the
    // download's age.
    void ageOfABulletinIsItsIssue_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("dayLater");
        // Issued on 2 November at 22:00 UTC and looked at on 2 January at 22:01 UTC: 28 days left
        // in November, 31 in December and 2 in January make 61.
        QTest::newRow("issue line") << fixture(QStringLiteral("sgarf-2026-11-02.txt")) << "Age: 61 d"
                                    << "Downloaded 1 min ago"
                                    << "Age: 62 d";
        // Issued on 4 November at 12:30 UTC, so 59 days and some hours; the part of a day is
        // dropped.
        QTest::newRow("issue line, time first")
            << fixture(QStringLiteral("daily-geomagnetic-indices-2026-11-04.txt")) << "Age: 59 d"
            << "Downloaded 1 min ago"
            << "Age: 60 d";
        // No tooltip, since the age shown is the download's own. A day later it is 24 hours and
        // one minute, shown as 1 d.
        QTest::newRow("no issue line") << QByteArray(":Product: Plain\ntext\n") << "Age: 1 min" << QString()
                                       << "Age: 1 d";
    }

    void ageOfABulletinIsItsIssue()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, age);
        QFETCH(QString, tip);
        QFETCH(QString, dayLater);
        // A zone other than UTC, while the header, the file time and the clock are all given in
        // UTC: they must be compared as moments, not as wall-clock times.
        TimeZoneScope zone("Europe/Berlin");
        BulletinEnvironment env;
        env.services.clock().setNow(QDateTime(QDate(2027, 1, 2), QTime(22, 1), QTimeZone::utc()));
        env.writeDefinition({{0, "Daily Report", "Solar and Geophysical Activity Report", "stall", "RSGA.txt"}});
        env.writeData(QStringLiteral("RSGA.txt"), text);
        // Has to follow writeData(), because writing sets the file's time to now. With no last
        // success stored, this time serves as the time of the download.
        setModificationTime(env.home.dataFolder() + QStringLiteral("/RSGA.txt"),
                            QDateTime(QDate(2027, 1, 2), QTime(22, 0), QTimeZone::utc()));
        auto view = env.loadedView();
        QCOMPARE(part<QLabel>(view, "nodeAgeField")->text(), age);
        QCOMPARE(part<QLabel>(view, "nodeAgeField")->toolTip(), tip);
        // The age moves on with the clock, from the same moment.
        env.services.clock().advanceSeconds(24 * 3600);
        view->showFreshness();
        QCOMPARE(part<QLabel>(view, "nodeAgeField")->text(), dayLater);
    }

    void cancelButton()
    {
        BulletinEnvironment env;
        env.writeStalledPair();
        env.writeData(QStringLiteral("RSGA.txt"), "earlier");
        auto view = env.loadedView();
        Node *node = view->nodes().first();
        QVERIFY(!part<QPushButton>(view, "cancelNodeDownloadButton")->isEnabled());

        QTest::mouseClick(part<QPushButton>(view, "refreshNodeButton"), Qt::LeftButton);
        // Nothing else is queued, so the click starts the download at once and does not merely
        // line it up.
        QVERIFY(node->isDownloading());
        QVERIFY(part<QPushButton>(view, "cancelNodeDownloadButton")->isEnabled());
        // Queuing leaves the earlier text on show.
        QCOMPARE(shownText(*view), QStringLiteral("earlier"));

        QTest::mouseClick(part<QPushButton>(view, "cancelNodeDownloadButton"), Qt::LeftButton);
        QVERIFY(!node->isDownloading());
        QVERIFY(view->downloadQueue()->isEmpty());
        QVERIFY(!part<QPushButton>(view, "cancelNodeDownloadButton")->isEnabled());
        QCOMPARE(shownText(*view), QStringLiteral("earlier"));
    }

    // A bulletin without a file, fetched when shown and then cancelled, no
    // longer says it is downloading.
    void cancelEndsTheWaitingText()
    {
        BulletinEnvironment env;
        env.writeStalledPair();
        auto view = env.loadedView();
        QVERIFY(view->nodes().first()->isDownloading());
        QCOMPARE(shownText(*view), BulletinView::downloadingText());
        // The route never answers, so cancelling is the only way this download can end.
        QTest::mouseClick(part<QPushButton>(view, "cancelNodeDownloadButton"), Qt::LeftButton);
        QVERIFY(view->downloadQueue()->isEmpty());
        QCOMPARE(shownText(*view), BulletinView::notLoadedText());
    }

    // The update line with the schedule off and on, and the sheet's changes reaching the node.
    void scheduleSheetAndUpdateLine()
    {
        TimeZoneScope zone("UTC");
        BulletinEnvironment env;
        env.services.clock().setNow(QDateTime(QDate(2026, 12, 18), QTime(14, 0), Qt::UTC));
        env.writeStalledPair();
        env.writeData(QStringLiteral("RSGA.txt"), "text");
        // A file from before the last success was kept: its own time is shown.
        setModificationTime(env.dataFile(QStringLiteral("RSGA.txt")),
                            QDateTime(QDate(2026, 12, 18), QTime(13, 30), Qt::UTC));
        auto view = env.loadedView();
        Node *node = view->nodes().first();
        QCOMPARE(part<QLabel>(view, "nodeLastUpdateField")->text(),
                 QStringLiteral("Last Updated: Friday, Dec 18 2026 at 01:30 PM"));

        QTest::mouseClick(part<QPushButton>(view, "scheduleNodeButton"), Qt::LeftButton);
        // Found as a child of the view by its object name, like the view's other widgets.
        NodeScheduler *sheet = part<NodeScheduler>(view, "nodeScheduler");
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->myNode(), node);

        // On the box's mark: the sheet may be wider than the box's text.
        QCheckBox *updates = sheet->autoUpdatesButton();
        QTest::mouseClick(updates, Qt::LeftButton, {}, QPoint(updates->height() / 2, updates->height() / 2));
        QVERIFY(node->autoUpdates());
        // The next update is counted from now, 14:00 plus five minutes, and not from the last
        // update at 13:30, which would already be past.
        QCOMPARE(part<QLabel>(view, "nodeLastUpdateField")->text(),
                 QStringLiteral("Last Updated: Friday, Dec 18 2026 at 01:30 PM, Next Update: 12/18 at 02:05 PM"));

        sheet->autoUpdateTimeMenu()->setCurrentIndex(3);
        // As with the bulletin menu, the signal is sent by hand. The fourth interval is an hour,
        // hence 03:00 PM.
        Q_EMIT sheet->autoUpdateTimeMenu()->activated(3);
        QCOMPARE(node->autoUpdateRate(), 3);
        QCOMPARE(part<QLabel>(view, "nodeLastUpdateField")->text(),
                 QStringLiteral("Last Updated: Friday, Dec 18 2026 at 01:30 PM, Next Update: 12/18 at 03:00 PM"));
        // The change is stored at once, without waiting for cleanup(), under a key that ends in
        // the file name.
        QCOMPARE(env.stored().value("autoUpdateRateNodeRSGA.txt").toString(), QStringLiteral("3"));

        QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
        QVERIFY(!sheet->isVisible());
        // Changed on the node itself with the sheet closed: the update line must follow the node,
        // not the sheet.
        node->setAutoUpdates(false);
        QCOMPARE(part<QLabel>(view, "nodeLastUpdateField")->text(),
                 QStringLiteral("Last Updated: Friday, Dec 18 2026 at 01:30 PM"));
    }

    void refreshDailyWeatherNodeQueuesTheFirst()
    {
        BulletinEnvironment env;
        env.writeStalledPair();
        env.preferences.missingData = false;
        auto view = env.loadedView();
        part<QComboBox>(view, "nodeListMenu")->setCurrentIndex(1);
        Q_EMIT part<QComboBox>(view, "nodeListMenu")->activated(1);
        view->refreshDailyWeatherAction()->trigger();
        // The action reloads the first bulletin whichever is selected. The cancel button stays off
        // because it belongs to the selected second one, which is not in the queue.
        QCOMPARE(view->downloadQueue()->queuedNodes(), QList<Node *>{view->nodes().first()});
        QVERIFY(!part<QPushButton>(view, "cancelNodeDownloadButton")->isEnabled());
    }

    void startupAndScheduledDownloads()
    {
        TimeZoneScope zone("UTC");
        const QDateTime start(QDate(2026, 12, 18), QTime(14, 0), Qt::UTC);
        BulletinEnvironment env;
        env.services.clock().setNow(start);
        env.writeStalledPair();
        env.writeData(QStringLiteral("RSGA.txt"), "one");
        // Both files exist, so nothing is queued for being missing and the queue shows only what
        // the two settings below cause.
        env.writeData(QStringLiteral("3-day-forecast.txt"), "two");
        // Both settings are read when the view is loaded, so they must be stored before it.
        env.services.settings().setInteger(QStringLiteral("downloadAtStartupNode3-day-forecast.txt"), 1);
        env.services.settings().setInteger(QStringLiteral("autoUpdateNodeRSGA.txt"), 1);
        auto view = env.loadedView();
        const QList<Node *> nodes = view->nodes();

        view->downloadQueue()->runScheduledUpdates(); // not due yet: five minutes from creation
        QVERIFY(view->downloadQueue()->isEmpty());
        view->downloadQueue()->runStartupDownloads();
        QCOMPARE(view->downloadQueue()->queuedNodes(), QList<Node *>{nodes[1]});

        // One minute past the five, so the first bulletin is now due.
        env.services.clock().setNow(start.addSecs(6 * 60));
        view->downloadQueue()->runScheduledUpdates();
        // The startup download has stalled and keeps its place at the head of the queue, so the
        // scheduled one lines up behind it. That is why the selected first bulletin reads
        // "Queued..." below.
        QCOMPARE(view->downloadQueue()->queuedNodes(), (QList<Node *>{nodes[1], nodes[0]}));
        QCOMPARE(part<QLabel>(view, "nodeStatusField")->text(), QStringLiteral("Queued..."));
        QVERIFY(part<QPushButton>(view, "cancelNodeDownloadButton")->isEnabled());
    }

    // A view never shown has no widgets, yet selects its bulletin and fetches
    // what is missing; shown, or asked for a widget, it shows what it would
    // have shown all along.
    void widgetsMadeOnFirstShow_data()
    {
        QTest::addColumn<QString>("how"); // how the view is first shown
        QTest::newRow("a page of a window opened later") << "page";
        QTest::newRow("a child of a window opened later") << "child";
        QTest::newRow("a widget asked for") << "asked";
    }

    void widgetsMadeOnFirstShow()
    {
        QFETCH(QString, how);
        BulletinEnvironment env;
        env.writeStalledPair();
        env.writeData(QStringLiteral("RSGA.txt"), "one");
        env.services.settings().setInteger(QStringLiteral("lastAlertMenuIndex"), 1);
        QWidget window;
        window.resize(500, 400);
        auto *layout = new QVBoxLayout(&window);
        // Declared after the window on purpose. The view becomes the window's child but belongs to
        // this pointer; destroyed first, it takes itself out of the window, which would otherwise
        // delete it a second time.
        auto view = env.loadedView();
        if (how == "page") {
            // As in the main window: the page is shown before its window opens.
            auto *pages = new QStackedWidget(&window);
            layout->addWidget(pages);
            pages->addWidget(view.get());
        } else {
            layout->addWidget(view.get());
        }
        QVERIFY(!view->widgetsMade());
        // Uses findChild() directly, since part() would make the very widgets that must not exist
        // yet.
        QVERIFY(!view->findChild<QPlainTextEdit *>());
        // The missing bulletin is on its way although nothing shows it.
        QCOMPARE(view->downloadQueue()->queuedNodes(), QList<Node *>{view->nodes()[1]});
        QVERIFY(view->refreshDailyWeatherAction()->isEnabled());
        QCOMPARE(view->refreshDailyWeatherAction()->text(),
                 QStringLiteral("Reload \"Solar and Geophysical Activity Report\""));
        // Working on the queue must not make the widgets either, so downloads can go on with no
        // window open.
        view->downloadQueue()->runStartupDownloads();
        view->downloadQueue()->refreshAllNodeData();
        QVERIFY(!view->widgetsMade());

        if (how != "asked") {
            // Made and on show with the window, not an event later.
            window.show();
            // Checked straight after show(), before any event is handled, so widgets made by a
            // later event would fail here.
            QVERIFY(view->widgetsMade());
            QVERIFY(view->findChild<QPlainTextEdit *>()->isVisible());
            QVERIFY(view->findChild<QComboBox *>()->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        // In the "asked" row this is the call that makes the widgets. They must catch up with a
        // state reached earlier: the selected bulletin, its download in progress and the filled
        // menu.
        QCOMPARE(shownText(*view), BulletinView::downloadingText());
        QCOMPARE(part<QComboBox>(view, "nodeListMenu")->currentIndex(), 1);
        QCOMPARE(part<QComboBox>(view, "nodeListMenu")->count(), 2);
        QCOMPARE(part<QLabel>(view, "nodeStatusField")->text(), view->nodes()[1]->longStatus());
        QVERIFY(part<QPushButton>(view, "cancelNodeDownloadButton")->isEnabled());
    }

    void viewCommandsReachTheQueue()
    {
        BulletinEnvironment env;
        env.writeStalledPair();
        env.writeData(QStringLiteral("RSGA.txt"), "one");
        env.writeData(QStringLiteral("3-day-forecast.txt"), "two");
        auto view = env.loadedView();
        const QList<Node *> nodes = view->nodes();

        view->downloadQueue()->refreshAllNodeData();
        QCOMPARE(view->downloadQueue()->queuedNodes(), nodes);
        // The first download starts at once and the second waits for it, so one cancel has to end
        // both a running and a waiting download.
        QVERIFY(nodes[0]->isDownloading());
        QCOMPARE(nodes[1]->longStatus(), QStringLiteral("Queued..."));
        view->downloadQueue()->cancelAllDownloads();
        QVERIFY(view->downloadQueue()->isEmpty());
        QVERIFY(!nodes[0]->isDownloading());

        view->downloadQueue()->refreshAllNodeData();
        // Called while both downloads are under way. They have to be ended too, or one could write
        // its file again after the cache was emptied.
        view->downloadQueue()->emptyGroupCache();
        QVERIFY(view->downloadQueue()->isEmpty());
        QVERIFY(!QFile::exists(env.dataFile(QStringLiteral("RSGA.txt"))));
        QVERIFY(!QFile::exists(env.dataFile(QStringLiteral("3-day-forecast.txt"))));
        // The display shows what is left: nothing.
        QCOMPARE(shownText(*view), BulletinView::notLoadedText());
        // The node falls back to its state before any download, and the status line asks for a
        // reload.
        QCOMPARE(nodes[0]->itemStatus(), QStringLiteral("!"));
        QCOMPARE(part<QLabel>(view, "nodeStatusField")->text(), QStringLiteral("Press \"Reload\" to begin"));
    }

    void textIsFixedWidthSelectableAndFindable()
    {
        BulletinEnvironment env;
        env.writeStalledPair();
        env.writeData(QStringLiteral("RSGA.txt"), fixture(QStringLiteral("sgarf-2026-11-04.txt")));
        auto view = env.loadedView();
        QPlainTextEdit *text = part<QPlainTextEdit>(view, "nodeDataTextView");
        QCOMPARE(text->font().pointSizeF(), 10.0);
        // Columns line up: narrow and wide letters take the same room. (Some
        // monospaced faces, Noto Sans Mono among them, do not say so through
        // QFontInfo::fixedPitch.)
        const QFontMetrics metrics(text->font());
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiiiiiii")),
                 metrics.horizontalAdvance(QStringLiteral("MMMMMMMM")));
        QVERIFY(text->isReadOnly());
        // The desktop's text colours: on a dark desktop the text stays readable.
        QPalette dark = view->palette();
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        // The palette is set on the view, not on the text. The text must take it over, which it
        // would not with colours of its own.
        view->setPalette(dark);
        QCOMPARE(text->palette().color(QPalette::Base), QColor(30, 30, 30));
        QCOMPARE(text->palette().color(QPalette::Text), QColor(230, 230, 230));

        text->selectAll();
        text->copy();
        // Copied text must have plain line ends and no characters of the editor's internal format,
        // so it equals the shown text exactly.
        QCOMPARE(QGuiApplication::clipboard()->text(), shownText(*view));

        text->moveCursor(QTextCursor::Start);
        // Upper and lower case do not matter: the search word is in small letters, the selected
        // text is as printed.
        QVERIFY(view->findInText(QStringLiteral("penticton")));
        QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Penticton"));
        const int first = text->textCursor().selectionStart();
        // Only one Penticton: the next search goes round to it again.
        QVERIFY(view->findInText(QStringLiteral("penticton")));
        QCOMPARE(text->textCursor().selectionStart(), first);
        QVERIFY(!view->findInText(QStringLiteral("no such word")));
        // A search that finds nothing leaves the earlier match selected.
        QCOMPARE(text->textCursor().selectionStart(), first);

        view->show();
        // The shortcut is delivered only to an active window, so being merely exposed is not
        // enough here.
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        text->setFocus();
        text->moveCursor(QTextCursor::Start);
        QTest::keySequence(view.get(), QKeySequence::Find);
        QVERIFY(part<QLineEdit>(view, "findField")->isVisible());
        QVERIFY(part<QLineEdit>(view, "findField")->hasFocus());
        // No Return key is pressed: the search follows the typing. The cursor was put back to the
        // start, so the earlier match cannot be what is compared.
        QTest::keyClicks(part<QLineEdit>(view, "findField"), QStringLiteral("Major-severe"));
        QCOMPARE(text->textCursor().selectedText(), QStringLiteral("Major-severe"));
        QTest::keyClick(part<QLineEdit>(view, "findField"), Qt::Key_Escape);
        QVERIFY(!part<QLineEdit>(view, "findField")->isVisible());
    }

    // The shipped definition file, its addresses moved to the local server, which
    // serves a real bulletin under each source name.
    void shippedBulletinsDownloadedAndShown()
    {
        BulletinEnvironment env;
        QByteArray shipped = readBytes(QStringLiteral(CORVALET_SOURCE_RESOURCES "/DataAlerts.plist"));
        // Makes sure that the replacement below meets all twelve addresses. If one were written
        // differently, the test would ask the public server for it.
        QCOMPARE(shipped.count("<string>https://services.swpc.noaa.gov/text/</string>"), 12);
        shipped.replace("https://services.swpc.noaa.gov/text/", env.server.url(QStringLiteral("/")).toEncoded());
        QFile definition(env.resources.filePath(QStringLiteral("DataAlerts.plist")));
        QVERIFY(definition.open(QIODevice::WriteOnly));
        definition.write(shipped);
        // Closed before the view is loaded, so that the whole text is in the file when it is read.
        definition.close();

        // Source name, fixture (none: a crafted text), title.
        const QList<std::array<QString, 3>> served = {
            {"sgarf.txt", "sgarf-2026-11-04.txt", "Solar and Geophysical Activity Report"},
            {"weekly.txt", "weekly-2026-11-02.txt", "Weekly Highlights and Forecasts"},
            {"3-day-forecast.txt", "3-day-forecast-2026-11-04.txt", "3-Day Forecast"},
            {"3-day-geomag-forecast.txt", "geomag-forecast-2026-11-02.txt", "3-Day Geomagnetic Forecast"},
            {"27-day-outlook.txt", "27-day-outlook-2026-11-02.txt",
             "27-Day Outlook of Radio Flux and Geomagnetic Indices"},
            {"discussion.txt", "discussion-2026-11-04.txt", "Forecast Discussion"},
            {"advisory-outlook.txt", "advisory-outlook-2026-11-02.txt", "Space Weather Advisory Outlook"},
            {"srs.txt", "srs-2015-09-06-archive.txt", "Solar Region Summary"},
            {"current-space-weather-indices.txt", "current-indices-2026-08-01.txt", "Current Space Weather Indices"},
            {"daily-solar-indices.txt", "", "Daily Solar Indices, Last 30 Days"},
            {"daily-geomagnetic-indices.txt", "daily-geomagnetic-indices-2026-11-04.txt",
             "Daily Geomagnetic Indices, Last 30 Days"},
            {"wwv.txt", "wwv-2026-11-03.txt", "Geophysical Alert Message"},
        };
        const QByteArray crafted = ":Product: Daily Solar Data DSD.txt\n#   Date  Radio Flux\n2026 11 04   111\n";
        for (const auto &[source, fixtureName, title] : served) {
            const QByteArray body = fixtureName.isEmpty() ? crafted : fixture(fixtureName);
            QVERIFY(!body.isEmpty());
            env.server.route(QLatin1Char('/') + source, ScriptedHttpServer::Script::ok(body, "text/plain"));
        }
        // The selected bulletin is then fetched only by the refresh, with the rest, which gives
        // one request and one log entry for each.
        env.preferences.missingData = false;
        auto view = env.loadedView();
        QCOMPARE(view->nodes().size(), served.size());
        view->downloadQueue()->refreshAllNodeData();
        // Twelve downloads one after the other may take longer than the usual five seconds of
        // QTRY_VERIFY.
        QTRY_VERIFY_WITH_TIMEOUT(view->downloadQueue()->isEmpty(), 20000);
        // Only the number is compared. A bulletin refused by its reader would also give one entry,
        // but its text would then differ below.
        QCOMPARE(env.log.entries.size(), served.size());

        for (int i = 0; i < served.size(); ++i) {
            const auto &[source, fixtureName, title] = served[i];
            QCOMPARE(part<QComboBox>(view, "nodeListMenu")->itemText(i), title);
            part<QComboBox>(view, "nodeListMenu")->setCurrentIndex(i);
            Q_EMIT part<QComboBox>(view, "nodeListMenu")->activated(i);
            // The crafted text has no file of checked output, so its expected layout is written
            // out here.
            QString expected = fixtureName.isEmpty()
                                   ? QStringLiteral("Daily Solar Data DSD.txt\n  Date  Radio Flux\n2026 11 04   111\n")
                                   : checkedOutput(fixtureName);
            // The command line joins the weekly title and its issue line; the view does not.
            if (source == QLatin1String("weekly.txt"))
                expected.replace(QStringLiteral("Forecasts Issued:"), QStringLiteral("Forecasts\nIssued:"));
            QCOMPARE(shownText(*view), expected);
            // Tables scroll sideways; only the highlights' paragraphs wrap.
            QCOMPARE(part<QPlainTextEdit>(view, "nodeDataTextView")->lineWrapMode(),
                     source == QLatin1String("weekly.txt") ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        }
    }

    // The weekly highlights: the title on a line of its own, and paragraphs
    // wrapped at the view's width but never past a hundred characters.
    void weeklyReportLaidOutForReading_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("limitedByWidth");
        // Wide enough that the limit of a hundred characters ends the lines, not the window. In
        // the narrow row it is the other way round.
        QTest::newRow("maximised") << 2400 << false;
        QTest::newRow("narrow") << 420 << true;
    }
    void weeklyReportLaidOutForReading()
    {
        QFETCH(int, width);
        QFETCH(bool, limitedByWidth);
        BulletinEnvironment env;
        env.writeDefinition({{0, "Weekly", "Weekly", "stall", "WKHF.txt"}});
        env.writeData(QStringLiteral("WKHF.txt"), fixture(QStringLiteral("weekly-2026-11-02.txt")));
        auto view = env.loadedView();
        view->resize(width, 700);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));

        const QStringList lines = shownText(*view).split(QLatin1Char('\n'));
        // The downloaded text is split so that title and issue time each have a line; value()
        // gives an empty string instead of failing hard if there are too few lines.
        QCOMPARE(lines.value(0), QStringLiteral("Weekly Highlights and Forecasts"));
        QCOMPARE(lines.value(1), QStringLiteral("Issued: 2026 Nov 02 0217 UTC"));

        auto *text = part<QPlainTextEdit>(view, "nodeDataTextView");
        qsizetype longest = 0;
        // Goes through the lines as laid out on screen, since a wrapped paragraph is still a
        // single line in the text. The window must have been shown for the layout to exist.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                // A wrapped line keeps the space it broke at.
                const QString shown = block.text().mid(line.textStart(), line.textLength());
                longest = qMax(longest, shown.trimmed().size());
            }
        }
        QVERIFY2(longest <= 100, qPrintable(QString::number(longest)));
        // A paragraph of the copy runs to several hundred characters: at any
        // width it fills its lines to near the limit that applies.
        const qreal charWidth = QFontMetricsF(text->font()).horizontalAdvance(u'M');
        // The font is fixed-width, so the width of one letter gives the number of characters that
        // fit.
        const qsizetype limit = limitedByWidth ? qsizetype(text->viewport()->width() / charWidth) : 100;
        // Up to 15 characters may be missing, because a word that no longer fits moves to the next
        // line whole. The check catches paragraphs wrapped much too early, which the upper limit
        // alone would let pass.
        QVERIFY2(longest >= limit - 15, qPrintable(QStringLiteral("%1 of %2").arg(longest).arg(limit)));
        QVERIFY(!text->horizontalScrollBar()->isVisible());
    }

    void cleanupStoresAndForgetsNodes()
    {
        BulletinEnvironment env;
        env.writeStalledPair();
        env.writeData(QStringLiteral("RSGA.txt"), "text");
        auto view = env.loadedView();
        view->downloadQueue()->refreshAllNodeData();
        view->downloadQueue()->cancelAllDownloads(); // sets a last update
        // Opens the sheet on a node, so that cleanup finds one to close.
        QTest::mouseClick(part<QPushButton>(view, "scheduleNodeButton"), Qt::LeftButton);
        view->cleanup();
        QVERIFY(view->nodes().isEmpty());
        QVERIFY(!view->selectedNode());
        // The nodes are gone after cleanup, so the sheet must not keep a pointer to one.
        QVERIFY(!part<NodeScheduler>(view, "nodeScheduler")->myNode());
        QVERIFY(!part<NodeScheduler>(view, "nodeScheduler")->isVisible());
        QVERIFY(!part<QPushButton>(view, "scheduleNodeButton")->isEnabled());
        QSettings stored = env.stored();
        // The time set by the cancelled download is stored although nothing was ever received.
        QVERIFY(!stored.value("lastUpdateForNodeRSGA.txt").toString().isEmpty());
        QVERIFY(!stored.value("AlertsViewSize").toString().isEmpty());
    }

    // The controller's update-all and empty-cache commands act on the bulletins.
    void controllerCommandsReachTheView()
    {
        BulletinEnvironment env;
        env.writeStalledPair();
        env.writeData(QStringLiteral("RSGA.txt"), "one");
        env.writeData(QStringLiteral("3-day-forecast.txt"), "two");
        std::unique_ptr<AppController> controller = AppController::create(*env.services);
        // The controller is taken through its start in order: create, load the state, start. The
        // bulletins are there only after that.
        controller->loadState();
        controller->start();
        // The view belongs to the controller and is still looked at after shutDown(), so the
        // controller must live to the end of the test.
        BulletinView *view = controller->bulletinView();
        QCOMPARE(view->nodes().size(), 2);
        QCOMPARE(view->dataFolderPath(), env.home.dataFolder());
        QCOMPARE(shownText(*view), QStringLiteral("one"));

        controller->updateAllNodes();
        QCOMPARE(view->downloadQueue()->queuedNodes(), view->nodes());
        controller->cancelAllDownloads();
        QVERIFY(view->downloadQueue()->isEmpty());

        controller->updateAllNodes();
        bool answered = false;
        // emptyCache() asks in a modal box and does not return until it is answered. The timer is
        // therefore set before the call: it fires in the box's own event loop and presses the
        // button.
        QTimer::singleShot(0, controller.get(), [&answered] {
            auto *alert = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!alert)
                return;
            for (QAbstractButton *button : alert->buttons()) {
                // The button is found by its text, so renaming it would leave the box open and the
                // test waiting.
                if (button->text() == QLatin1String("Empty")) {
                    answered = true;
                    button->click();
                }
            }
        });
        controller->emptyCache();
        // Proves that the question was really asked, and that the files were not deleted without
        // an answer.
        QVERIFY(answered);
        QVERIFY(view->downloadQueue()->isEmpty());
        QVERIFY(!QFile::exists(env.dataFile(QStringLiteral("RSGA.txt"))));
        QVERIFY(!QFile::exists(env.dataFile(QStringLiteral("3-day-forecast.txt"))));

        // Shutting down must run the view's cleanup: the nodes are dropped and their last updates
        // stored.
        controller->shutDown();
        QVERIFY(view->nodes().isEmpty());
        QVERIFY(env.stored().contains("lastUpdateForNodeRSGA.txt"));
    }
};

// Widgets, clipboard and window focus need a full QApplication, which this macro creates here.
QTEST_MAIN(TestBulletinView)
#include "test_bulletinview.moc"
