// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appcontroller.h"
#include "app/mainwindow.h"
#include "app/preferencespanel.h"
#include "notifications/eventengine.h"
#include "platform/textvalue.h"
#include "runtime/preferencestore.h"
#include "support/startedcontroller.h"
#include "support/testenvironment.h"
#include "support/workerhold.h"

#include "bulletins/bulletinview.h"
#include "feeds/panelicon.h"
#include "groups/groupview.h"
#include "history/picturehistory.h"
#include "moon/moonview.h"
#include "nodes/downloadqueue.h"
#include "nodes/node.h"
#include "platform/desktoplinks.h"
#include "scriptedhttpserver.h"
#include "support/activitylog.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {

// Counts the paint events of a widget and everything in it.
class PaintCounter : public QObject
{
public:
    // The filter goes on the view and on the child widgets that exist at this moment; children
    // made later are not counted. A counter therefore has to be built after the view's widgets are
    // made, and before the step whose repaints matter.
    explicit PaintCounter(QWidget *view)
    {
        view->installEventFilter(this);
        for (QWidget *child : view->findChildren<QWidget *>())
            child->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is only counted, then handed to the base filter, which lets it through, so the
        // watched widgets paint as usual.
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
    // Total since construction. Qt may merge several update requests into one paint event, so the
    // tests ask only whether this is zero or above zero, not for an exact number.
    int paints = 0;
};

} // namespace

// Each test starts the controller in a private HOME, as a new user would.
class TestAppController : public QObject
{
    Q_OBJECT

private:
    // Makes missing parent folders and replaces earlier content completely. The file is closed
    // when the function returns, so a controller started afterwards reads the whole content. A
    // failed open is recorded by QVERIFY, but that macro returns only from this helper and the
    // calling test runs on.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // For tests that create the controller by hand, either to step in between its creation and its
    // start or to choose how it starts. The settings path is worked out at the call, so the test
    // makes its TemporaryHome first.
    std::unique_ptr<TestServices> newServices() const
    {
        return std::make_unique<TestServices>(Settings::standardFilePath(), _resources->path());
    }

    // The resource folder's path is handed over here, so a test that needs resource files writes
    // them into it before this call.
    StartedController startedController() const { return StartedController::start(_resources->path()); }

    // Reads the settings file itself instead of asking the controller, so it shows what was really
    // written. QSettings can be neither copied nor moved; returning it works because the object is
    // built directly in the caller, which needs the plain return expression. Keys of the [General]
    // section are read without a prefix.
    static QSettings storedSettings(const TemporaryHome &home)
    {
        return QSettings(home.configFile(), QSettings::IniFormat);
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and again before every data row. Each run
    // therefore gets an empty resource folder, and the previous one is deleted with its
    // QTemporaryDir.
    void init() { _resources.reset(new QTemporaryDir); }

    // A copy into the history that a quit stopped half way left its hidden
    // temporary file: the next start removes it and keeps the copies.
    void startRemovesTheHistorysLeftoverTemporaries()
    {
        // The home is the first local in each test, so it is destroyed last: the controller made
        // after it is gone before its folders are.
        TemporaryHome home;
        const QString folder = PictureHistory::itemFolder("c2.jpg");
        QVERIFY(QDir().mkpath(folder));
        const QString kept = folder + "/2026-12-18T18:40:00Z.jpg";
        // It differs from a finished copy only by the leading dot and the six-letter ending behind
        // ".jpg"; that is all the clean-up has to tell the two apart.
        const QString leftover = folder + "/.2026-12-18T18:41:00Z.jpg.AbCdEf";
        for (const QString &path : {kept, leftover}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("JPEG");
        }
        auto controller = startedController();
        // Polls, because the removal need not be finished when the start returns. The kept copy is
        // checked only once the leftover is gone, that is, when the clean-up has demonstrably run;
        // the other way round the check could pass before anything was touched.
        QTRY_VERIFY(!QFile::exists(leftover));
        QVERIFY(QFile::exists(kept));
    }

    // A body whose check is still on the worker when the program quits never
    // replaces the earlier file.
    void quittingDropsAPendingBody()
    {
        TemporaryHome home;
        ScriptedHttpServer server;
        QVERIFY(server.listen());
        // The server leaves this request unanswered, so the response, data and end that the node
        // sees are exactly the ones the test passes in by hand below.
        server.route("/stall/latest", ScriptedHttpServer::Script().stall());
        auto controller = startedController();
        const QString file = home.dataFolder() + "/pending.txt";
        {
            // The inner block closes the file, so "earlier" is on disk before the node starts.
            QFile earlier(file);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        // The request address is URL plus SourceFileName, "/stall/" and "latest", which matches
        // the stalled route. DestFileName in the data folder is the file already filled with
        // "earlier", so a body that got through would show as changed content.
        Node node(controller.services->services(),
                  {{"URL", server.url("/stall/").toString()},
                   {"SourceFileName", "latest"},
                   {"DestFileName", "pending.txt"},
                   {"NodeName", "Pending"},
                   {"FileType", 1}},
                  home.dataFolder(), false);
        node.beginDownloadingData();
        // Must be in place before the loading ends. Held here, the worker cannot finish the body's
        // check, which makes sure that the shutdown below really meets a pending one.
        WorkerHold hold(Worker::Bodies);
        HttpResponse response;
        response.statusCode = 200;
        // Five bytes, the length of "newer" passed in below, so the body counts as complete and is
        // not turned down for its length.
        response.expectedContentLength = 5;
        node.connectionDidReceiveResponse(response);
        node.connectionDidReceiveData("newer");
        node.connectionDidFinishLoading();
        // All data has arrived, yet the node still counts as downloading, because the outcome of
        // the held check is outstanding.
        QVERIFY(node.isDownloading());

        controller->shutDown();
        // Released only after the shutdown. Draining the worker then gives the queued job its full
        // chance to do damage; without the wait the comparison could read "earlier" simply because
        // the job had not run yet.
        hold.release();
        QVERIFY(drainWorker(Worker::Bodies));
        // Still downloading: the outcome of the check was not carried through to the node after
        // the shutdown.
        QVERIFY(node.isDownloading());
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArrayLiteral("earlier"));
    }

    // The fresh home holds no settings file, so every value checked here is a built-in default.
    // Changing a default in the program means changing it here, and in shutdownWritesEveryKey,
    // which expects the same values in their stored form.
    void newUserDefaults()
    {
        TemporaryHome home;
        auto controller = startedController();
        QVERIFY(controller->preferences().isOnline());
        QVERIFY(!controller->preferences().logErrorsOnly());
        QVERIFY(!controller->preferences().beepOnErrors());
        QVERIFY(controller->preferences().downloadMissingData());
        QCOMPARE(controller->preferences().timeoutSeconds(), 60.0f);
        QVERIFY(!controller->preferences().southernHemisphere());
        QCOMPARE(controller->preferences().lastView(), 0);
        // View 0 is the Sun view, so the default of lastView and the group view on show have to
        // agree.
        QCOMPARE(controller->mainWindow()->selectedGroupView(), controller->groupView(MainWindow::SunView));
        QVERIFY(controller->schedulerRunning());
        QCOMPARE(controller->mainWindow()->timeoutValueField()->text(), QStringLiteral("60"));
        QCOMPARE(controller->mainWindow()->windowTitle(),
                 QStringLiteral("Corvalet version ") + QStringLiteral(CORVALET_VERSION));
        QCOMPARE(controller->mainWindow()->aboutBoxVersionText(), QStringLiteral("Version Number ") + CORVALET_VERSION);
        // Compares addresses, not values: the services must hand out the controller's own
        // preferences object, so that a change made through one is seen through the other. The
        // cast brings both pointers to the same base type.
        QCOMPARE(&controller.services->services().preferences(),
                 static_cast<const Preferences *>(&controller->preferences()));
        QVERIFY(QFileInfo(home.dataFolder()).isDir());
        QCOMPARE(controller->dataFolderPath(), home.dataFolder());
        // No description file among the resources: empty, and start-up went on.
        QVERIFY(controller->preferences().defaultDescription().isEmpty());
    }

    // The data-source field of a group reaches the desktop only for web and
    // mail addresses.
    void dataSourceLinkOpensOnlyWebAndMail_data()
    {
        // An empty "opened" means that the opener must not be called at all. The third text has no
        // scheme, so it is turned down for another reason than the file address.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https") << "https://www.swpc.noaa.gov/"
                               << "https://www.swpc.noaa.gov/";
        QTest::newRow("file") << "file:///usr/bin/xterm"
                              << "";
        QTest::newRow("plain words") << "NOAA SWPC"
                                     << "";
    }
    void dataSourceLinkOpensOnlyWebAndMail()
    {
        QFETCH(QString, text);
        QFETCH(QString, opened);
        TemporaryHome home;
        auto controller = startedController();
        QString openedUrl;
        // Takes the place of the desktop's opener, so the test launches no browser. It has to be
        // set before the signal is emitted.
        DesktopLinks::setOpener([&](const QUrl &url) {
            openedUrl = url.toString();
            return true;
        });
        GroupView *sun = controller->groupView(MainWindow::SunView);
        Q_EMIT sun->dataSourceLinkClicked(text);
        // The opener is shared by the whole process and captures the local openedUrl by reference,
        // so it is taken out before this function ends. That happens ahead of QCOMPARE, because a
        // failing comparison returns at once.
        DesktopLinks::setOpener({});
        QCOMPARE(openedUrl, opened);
    }

    // One controller at a time: a second is refused while the first lives,
    // and its preferences stay the ones in force.
    void onlyOneController()
    {
        TemporaryHome home;
        // Declared before the controllers, so the services outlive each controller that refers to
        // them.
        const std::unique_ptr<TestServices> services = newServices();
        auto first = AppController::create(**services);
        QVERIFY(first);
        // Has to be announced before the call that causes it. Qt Test also fails the test when the
        // message does not appear, so this checks the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, "Attempt to allocate more than one AppController object!");
        QVERIFY(!AppController::create(**services));
        // The refused attempt must not leave the services pointing at the preferences of an object
        // that was never handed out.
        QCOMPARE(&(*services)->preferences(), static_cast<const Preferences *>(&first->preferences()));
        // Destroying the first controller frees the single place; only then does the next create()
        // succeed, and the services' preferences move on to the new one.
        first.reset();
        auto next = AppController::create(**services);
        QVERIFY(next);
        QCOMPARE(&(*services)->preferences(), static_cast<const Preferences *>(&next->preferences()));
    }

    // Nothing is changed between start and shutdown, so this shows that defaults are written too,
    // not just altered values. Booleans are stored as "1" and "0", and the timeout of 60.0 as "60"
    // without a fraction.
    void shutdownWritesEveryKey()
    {
        TemporaryHome home;
        {
            auto controller = startedController();
            controller->shutDown();
        }
        QSettings stored = storedSettings(home);
        const QHash<QString, QString> expected = {
            {"lastView", "0"},
            {"isOnline", "1"},
            {"logErrorsOnly", "0"},
            {"beepOnErrors", "0"},
            {"downloadMissingData", "1"},
            {"timeoutSeconds", "60"},
            {"southernHemisphere", "0"},
        };
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(stored.value(it.key()).toString(), it.value());
        // Only the presence of the two window keys is checked, since their content depends on
        // where and how large the windows are.
        QVERIFY(stored.contains(QStringLiteral("MainWindow")));
        QVERIFY(stored.contains(QStringLiteral("ActivityLogWindow")));
    }

    void moonViewMadeOnFirstShow_data()
    {
        QTest::addColumn<int>("lastView");
        QTest::addColumn<bool>("southern");
        // View 0 is the Sun, so the Moon view has to be made later; view 5 is the Moon, so it is
        // there from the start. Both hemispheres are tried for the late case, so a view that
        // ignored the preference would fail one of the rows.
        QTest::newRow("Sun on show, northern") << 0 << false;
        QTest::newRow("Sun on show, southern") << 0 << true;
        QTest::newRow("Moon on show, southern") << 5 << true;
    }

    // Until it is first shown the Moon view is not made; shown, it has the
    // hemisphere in force, and it cleans up. One never shown keeps its stored size.
    void moonViewMadeOnFirstShow()
    {
        QFETCH(int, lastView);
        QFETCH(bool, southern);
        TemporaryHome home;
        // The size is quoted because QSettings reads an unquoted comma in an INI value as a list
        // separator, and the text "{512, 384}" would come back in two parts.
        writeFile(home.configFile(), QStringLiteral("[General]\nlastView=%1\nsouthernHemisphere=%2\n"
                                                    "MoonViewSize=\"{512, 384}\"\n")
                                         .arg(lastView)
                                         .arg(southern ? 1 : 0)
                                         .toUtf8());
        {
            auto controller = startedController();
            const bool moonOnShow = lastView == MainWindow::MoonViewIndex;
            // Looks with findChild, which only searches. The window's moonView() will not do here,
            // since it yields a view even with the Sun on show, as hemisphereReachesMoonView
            // relies on.
            QCOMPARE(bool(controller->mainWindow()->findChild<MoonView *>()), moonOnShow);
            if (!moonOnShow) {
                // Switches to the other hemisphere and back while no Moon view exists. Neither
                // change may make one, and the view made later has to start with the final value.
                controller->preferences().setSouthernHemisphere(!southern);
                controller->preferences().setSouthernHemisphere(southern);
                QVERIFY(!controller->mainWindow()->findChild<MoonView *>());
                // Shut down with the view still unmade: there is no real size to store, so the
                // earlier "{512, 384}" has to survive. Only after that is the view shown for the
                // first time.
                controller->shutDown();
                QCOMPARE(storedSettings(home).value("MoonViewSize").toString(), QStringLiteral("{512, 384}"));
                controller->mainWindow()->setGroupView(MainWindow::MoonViewIndex);
            }
            MoonView *moon = controller->mainWindow()->findChild<MoonView *>();
            QVERIFY(moon);
            QCOMPARE(controller->mainWindow()->moonView(), moon);
            QVERIFY(moon->isVisibleTo(controller->mainWindow()));
            // The view is not itself a page of the stack but sits inside one, so the test asks
            // whether the current page contains it.
            QVERIFY(controller->mainWindow()->findChild<QStackedWidget *>()->currentWidget()->isAncestorOf(moon));
            // Making the view late must not add a page. The count stays at ViewCount, and with it
            // the link between a view's number and its page.
            QCOMPARE(controller->mainWindow()->findChild<QStackedWidget *>()->count(), int(MainWindow::ViewCount));
            QCOMPARE(moon->isSouthernHemisphere(), southern);
            if (moonOnShow) {
                // Gives the view a real size other than the stored 512 by 384. The resize reaches
                // the layouts through the event loop, hence processEvents before width and height
                // are read; if the size did not differ, the check after the shutdown would prove
                // nothing.
                controller->mainWindow()->resize(980, 720);
                QCoreApplication::processEvents();
                const QString shownSize = QStringLiteral("{%1, %2}").arg(moon->width()).arg(moon->height());
                QVERIFY(shownSize != QStringLiteral("{512, 384}"));
                controller->shutDown();
                QCOMPARE(storedSettings(home).value("MoonViewSize").toString(), shownSize);
            }
        }
    }

    // At the window's first size, with a place's five lines, the whole Moon
    // view shows without a scroll bar, whatever size it was last stored with
    // in a larger window.
    void moonViewFitsTheFirstWindowSize_data()
    {
        QTest::addColumn<QString>("storedSize");
        // An empty value stands for no MoonViewSize line at all; the test leaves the key out
        // instead of storing an empty text.
        QTest::newRow("none stored") << QString();
        QTest::newRow("stored in a larger window") << "{1186, 780}";
    }
    void moonViewFitsTheFirstWindowSize()
    {
        QFETCH(QString, storedSize);
        TemporaryHome home;
        // The place is what gives the view its additional lines of text. The check on skyTexts()
        // below makes sure they are really there, since without them the view would need less
        // height and the test would be too easy.
        QString settings = QStringLiteral("[General]\nlastView=5\nplaceName=Berlin\nplaceLatitude=52.52\n"
                                          "placeLongitude=13.40\n");
        if (!storedSize.isEmpty())
            settings += QStringLiteral("MoonViewSize=\"%1\"\n").arg(storedSize);
        writeFile(home.configFile(), settings.toUtf8());
        auto controller = startedController();
        MainWindow *window = controller->mainWindow();
        window->resize(900, 640);
        window->show();
        // The final geometry is known only once the window is on screen, so the sizes below are
        // not read earlier.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        MoonView *moon = window->moonView();
        QVERIFY(moon);
        QVERIFY(!moon->skyTexts().isEmpty());
        // A QScrollArea puts its content inside a viewport widget, so the scroll area is the
        // view's grandparent, not its parent.
        auto *page = qobject_cast<QScrollArea *>(moon->parentWidget()->parentWidget());
        QVERIFY(page);
        // The layout may take several passes of the event loop to settle, so the heights are
        // polled. A scroll bar range of 0 afterwards means there is nothing left to scroll to.
        QTRY_COMPARE(moon->height(), page->viewport()->height());
        QCOMPARE(page->verticalScrollBar()->maximum(), 0);
    }

    // A window made small stays as it is when the Moon view is first shown:
    // the view scrolls instead.
    void moonViewKeepsTheWindowsSize()
    {
        TemporaryHome home;
        auto controller = startedController();
        controller->mainWindow()->show();
        // Taken while the Moon view has never been shown, as the value to compare with once it has
        // been.
        const QSize smallest = controller->mainWindow()->minimumSizeHint();
        controller->mainWindow()->resize(smallest);
        QCoreApplication::processEvents();
        // Read back after the events have run instead of being assumed equal to the requested
        // size, because the window system may grant another one.
        const QSize before = controller->mainWindow()->size();
        controller->mainWindow()->setGroupView(MainWindow::MoonViewIndex);
        QCoreApplication::processEvents();
        // The Moon view's own needs must not feed into the window's minimum. If they did, the
        // window would be forced to grow as soon as the view is shown.
        QCOMPARE(controller->mainWindow()->minimumSizeHint(), smallest);
        QCOMPARE(controller->mainWindow()->size(), before);
        // At a usual size the Moon view fills its page without scrolling.
        controller->mainWindow()->resize(1000, 760);
        QCoreApplication::processEvents();
        // Equal sizes mean that neither a scroll bar nor a margin takes room from the view.
        QCOMPARE(controller->mainWindow()->moonView()->size(),
                 controller->mainWindow()->findChild<QStackedWidget *>()->size());
    }

    void closingMainWindowQuits()
    {
        TemporaryHome home;
        auto controller = startedController();
        AppController *app = controller.get();
        bool closed = false;
        // The window is closed from inside the running event loop, as a user would do it. The
        // result of close() is kept, because the program could also end by the time limit of
        // quitsAfter without the window having accepted the close.
        QVERIFY(quitsAfter(app, [app, &closed] { closed = app->mainWindow()->close(); }));
        QVERIFY(closed);
        QVERIFY(!app->schedulerRunning());
        // The home started without a settings file, so a stored value here shows that the shutdown
        // sequence ran when the program quit.
        QCOMPARE(storedSettings(home).value("isOnline").toString(), QStringLiteral("1"));
    }

    // File > Quit ends the program even while the panel
    // icon is on, where closing the window only hides it.
    void quitMenuItemQuits_data()
    {
        QTest::addColumn<bool>("panelIcon");
        QTest::newRow("panel icon off") << false;
        QTest::newRow("panel icon on") << true;
    }

    void quitMenuItemQuits()
    {
        QFETCH(bool, panelIcon);
        TemporaryHome home;
        // The setting is written in both rows, so the test does not lean on the default for the
        // panel icon.
        writeFile(home.configFile(), panelIcon ? "[General]\nshowInPanel=1\n" : "[General]\nshowInPanel=0\n");
        auto controller = startedController();
        AppController *app = controller.get();
        MainWindow *window = app->mainWindow();
        QCOMPARE(window->panelIconShown(), panelIcon);
        const QList<QAction *> items = window->menuItems();
        // The label carries an "&" that marks its shortcut letter, so it is removed before
        // comparing. text() returns a copy, so the menu itself stays unchanged.
        const auto quitItem = std::find_if(items.cbegin(), items.cend(), [](const QAction *item) {
            return item->text().remove('&') == QLatin1String("Quit");
        });
        QVERIFY(quitItem != items.cend());
        // The action pointer is copied into the lambda, which runs later, inside the event loop of
        // quitsAfter.
        QVERIFY(quitsAfter(app, [item = *quitItem] { item->trigger(); }));
        QVERIFY(!app->schedulerRunning());
        // The shutdown sequence wrote the settings.
        QCOMPARE(storedSettings(home).value("isOnline").toString(), QStringLiteral("1"));
    }

    // What the session manager's save request runs: everything written, nothing stopped.
    void saveStateWritesWithoutShuttingDown()
    {
        TemporaryHome home;
        auto controller = startedController();
        // Changes one value away from its default, so that the "1" found below must come from this
        // saveState() and not from a default.
        controller->preferences().setLogErrorsOnly(true);
        controller->saveState();
        QSettings stored = storedSettings(home);
        QCOMPARE(stored.value("logErrorsOnly").toString(), QStringLiteral("1"));
        QVERIFY(stored.contains(QStringLiteral("ActivityLogWindow")));
        QVERIFY(controller->schedulerRunning());
    }

    // Every stored value here is the opposite of, or at least different from, the default checked
    // in newUserDefaults, so a value that was not read would show.
    void storedSettingsAreUsed()
    {
        TemporaryHome home;
        writeFile(home.configFile(), "[General]\nlastView=4\nisOnline=0\nlogErrorsOnly=1\nbeepOnErrors=1\n"
                                     "downloadMissingData=0\ntimeoutSeconds=30.5\nsouthernHemisphere=1\n");
        auto controller = startedController();
        QVERIFY(!controller->preferences().isOnline());
        QVERIFY(controller->preferences().logErrorsOnly());
        QVERIFY(controller->preferences().beepOnErrors());
        QVERIFY(!controller->preferences().downloadMissingData());
        QVERIFY(controller->preferences().southernHemisphere());
        QCOMPARE(controller->preferences().lastView(), 4);
        // View 4 is not one of the group views, so there is no selected group view and the answer
        // is null.
        QVERIFY(!controller->mainWindow()->selectedGroupView());
        // The fraction is kept for downloads; the field shows whole seconds.
        QCOMPARE(controller->preferences().timeoutSeconds(), 30.5f);
        QCOMPARE(controller->mainWindow()->timeoutValueField()->text(), QStringLiteral("30"));
        // Started offline: the timer runs all the same.
        QVERIFY(controller->schedulerRunning());
    }

    void timeoutFieldShowsStoredWholeSeconds_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<float>("seconds");
        QTest::addColumn<QString>("shown");
        // The field cuts the fraction off towards zero, so -2.5 shows as -2 and not -3. The last
        // two rows lie far outside the range of int, where a plain conversion from float is
        // undefined in C++; the field has to show the nearest limit instead, 2147483647 or
        // -2147483648.
        QTest::newRow("fraction") << QByteArray("30.5") << 30.5f << "30";
        QTest::newRow("negative fraction") << QByteArray("-2.5") << -2.5f << "-2";
        QTest::newRow("beyond int") << QByteArray("1e20") << 1e20f << "2147483647";
        QTest::newRow("below int") << QByteArray("-1e20") << -1e20f << "-2147483648";
    }

    void timeoutFieldShowsStoredWholeSeconds()
    {
        QFETCH(QByteArray, stored);
        QFETCH(float, seconds);
        QFETCH(QString, shown);
        TemporaryHome home;
        writeFile(home.configFile(), "[General]\ntimeoutSeconds=" + stored + "\n");
        auto controller = startedController();
        // The preference keeps the stored number untouched; only the text in the field is cut and
        // limited.
        QCOMPARE(controller->preferences().timeoutSeconds(), seconds);
        QCOMPARE(controller->mainWindow()->timeoutValueField()->text(), shown);
    }

    // Covers both ways the value gets there: the stored hemisphere when the view is made, and a
    // later change while the view exists. The Sun is on show throughout, so this works on a hidden
    // view too.
    void hemisphereReachesMoonView()
    {
        TemporaryHome home;
        writeFile(home.configFile(), "[General]\nsouthernHemisphere=1\n");
        auto controller = startedController();
        QVERIFY(controller->mainWindow()->moonView()->isSouthernHemisphere());
        controller->preferences().setSouthernHemisphere(false);
        QVERIFY(!controller->mainWindow()->moonView()->isSouthernHemisphere());
    }

    // The panel's boxes show the preferences when it opens, and each sets its own.
    void panelCheckBoxes_data()
    {
        QTest::addColumn<int>("box");
        // The number is used three times in the test: as the place among the page's check boxes,
        // in the list from the preferences lambda, and in the expected list. All of them have to
        // keep this order.
        QTest::newRow("log errors only") << 0;
        QTest::newRow("beep on errors") << 1;
        QTest::newRow("download missing data") << 2;
        QTest::newRow("southern hemisphere") << 3;
    }

    void panelCheckBoxes()
    {
        QFETCH(int, box);
        TemporaryHome home;
        // Stored as 1, 0, 1, 0, so neighbouring values differ and two boxes wired to each other's
        // preference would be noticed when the panel opens.
        writeFile(home.configFile(), "[General]\nlogErrorsOnly=1\nbeepOnErrors=0\ndownloadMissingData=1\n"
                                     "southernHemisphere=0\n");
        auto controller = startedController();
        // Reads the live values at each call, so the same lambda serves for the state before,
        // after opening the panel and after the click.
        const auto preferences = [&controller] {
            return QList<bool>{controller->preferences().logErrorsOnly(), controller->preferences().beepOnErrors(),
                               controller->preferences().downloadMissingData(),
                               controller->preferences().southernHemisphere()};
        };
        const QList<bool> before = preferences();
        controller->mainWindow()->openPreferencesPanel();
        PreferencesPanel *panel = controller->mainWindow()->preferencesPanel();
        // Searches the General page only, and findChildren returns the boxes in the order they
        // belong to the page. The test addresses them by position, so a check box added to this
        // page shifts the numbers used below.
        const QList<QCheckBox *> boxes =
            panel->pages()->widget(PreferencesPanel::GeneralPage)->findChildren<QCheckBox *>();
        // The four preferences, then the panel icon's box and the cloud
        // forecast's (both off for a new user) around the radio conditions'
        // (on); the notifications' (on) is on a page of its own.
        QCOMPARE(boxes.size(), 7);
        QVERIFY(!boxes[6]->isChecked());
        QVERIFY(boxes[6]->text().startsWith(QStringLiteral("Fetch the cloud forecast for this place from Open-Meteo")));
        QCOMPARE(boxes[5]->text(), QStringLiteral("Sho&w radio conditions"));
        QVERIFY(boxes[5]->isChecked());
        auto *notifications = panel->findChild<QCheckBox *>("notificationsButton");
        QVERIFY(notifications);
        QVERIFY(notifications->isChecked());
        QVERIFY(panel->pages()->widget(PreferencesPanel::NotificationsPageIndex)->isAncestorOf(notifications));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(boxes[i]->isChecked(), before[i]);
        QCOMPARE(boxes[4]->text(), QStringLiteral("Show in the &panel"));
        QVERIFY(!boxes[4]->isChecked());
        // Opening the panel sets nothing.
        QCOMPARE(preferences(), before);

        // click() acts as a user's click, toggling the box and sending its signals. Comparing the
        // entire list afterwards shows that the clicked box changed its own preference and left
        // the other three alone.
        boxes[box]->click();
        QList<bool> expected = before;
        expected[box] = !expected[box];
        QCOMPARE(preferences(), expected);
        QCOMPARE(controller->mainWindow()->moonView()->isSouthernHemisphere(), expected[3]);
    }

    // Values that cannot be read fall back one by one: the readable beepOnErrors=1 between them
    // still counts. A key the program does not know has to be in the file after the shutdown as
    // well.
    void garbageSettingsFallBackToDefaults()
    {
        TemporaryHome home;
        writeFile(home.configFile(), "[General]\nlastView=sun\nisOnline=maybe\ntimeoutSeconds=soon\n"
                                     "beepOnErrors=1\nsomethingElse=kept\n");
        {
            auto controller = startedController();
            QCOMPARE(controller->preferences().lastView(), 0);
            QVERIFY(controller->preferences().isOnline());
            QCOMPARE(controller->preferences().timeoutSeconds(), 60.0f);
            QVERIFY(controller->preferences().beepOnErrors());
            controller->shutDown();
        }
        QCOMPARE(storedSettings(home).value("somethingElse").toString(), QStringLiteral("kept"));
    }

    void lastViewOutsideRangeShowsSun_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // One value below the range of views and one above it, both valid numbers, unlike the
        // words in garbageSettingsFallBackToDefaults.
        QTest::newRow("-1") << QByteArray("-1");
        QTest::newRow("7") << QByteArray("7");
    }

    void lastViewOutsideRangeShowsSun()
    {
        QFETCH(QByteArray, stored);
        TemporaryHome home;
        writeFile(home.configFile(), "[General]\nlastView=" + stored + "\n");
        {
            auto controller = startedController();
            QCOMPARE(controller->mainWindow()->selectedGroupView(), controller->groupView(MainWindow::SunView));
            controller->shutDown();
        }
        // Showing the Sun is only a way out for the display. The preference itself is not
        // corrected, so the shutdown writes back the very number that was read.
        QCOMPARE(storedSettings(home).value("lastView").toByteArray(), stored);
    }

    void timeoutField_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<int>("seconds");
        // Reading stops at the first character that does not belong to a whole number: "45x" gives
        // 45, "2.9" gives 2, and text without a leading number gives 0. The last row exceeds int
        // and is held at 2147483647.
        QTest::newRow("number then letter") << "45x" << 45;
        QTest::newRow("no leading number") << "abc" << 0;
        QTest::newRow("fraction") << "2.9" << 2;
        QTest::newRow("blanks before") << "  90" << 90;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("beyond int") << "99999999999" << 2147483647;
    }

    void timeoutField()
    {
        QFETCH(QString, entered);
        QFETCH(int, seconds);
        // Checks the conversion alone first, so a failure here can be told apart from one in the
        // way from the field to the preference.
        QCOMPARE(leadingIntValue(entered), seconds);

        TemporaryHome home;
        auto controller = startedController();
        controller->mainWindow()->timeoutValueField()->setText(entered);
        // setText() does not send editingFinished, which a line edit sends on Return or when it
        // loses focus, so the test emits it.
        Q_EMIT controller->mainWindow()->timeoutValueField()->editingFinished();
        QCOMPARE(controller->preferences().timeoutSeconds(), float(seconds));
        // The field is rewritten with the number that was understood: after "45x" it reads "45",
        // and after an empty entry "0".
        QCOMPARE(controller->mainWindow()->timeoutValueField()->text(), QString::number(seconds));
    }

    void panelChangesActAtOnceAndReachStoreAtShutdown()
    {
        TemporaryHome home;
        {
            auto controller = startedController();
            controller->mainWindow()->openPreferencesPanel();
            controller->preferences().setLogErrorsOnly(true);
            controller->preferences().setSouthernHemisphere(true);
            QVERIFY(controller->preferences().logErrorsOnly());
            // The change must not be in the file yet. Both states are right at this point: no file
            // at all, or a file that lacks the key.
            QVERIFY(!QFileInfo::exists(home.configFile()) ||
                    !storedSettings(home).contains(QStringLiteral("logErrorsOnly")));
            controller->shutDown();
        }
        QSettings stored = storedSettings(home);
        QCOMPARE(stored.value("logErrorsOnly").toString(), QStringLiteral("1"));
        QCOMPARE(stored.value("southernHemisphere").toString(), QStringLiteral("1"));
    }

    // Going offline stops the scheduler and going online starts it, whether asked for directly or
    // through the toggle. This differs from a start in the offline state, where the timer runs, as
    // storedSettingsAreUsed checks.
    void onlineState()
    {
        TemporaryHome home;
        auto controller = startedController();
        controller->goOffline();
        QVERIFY(!controller->preferences().isOnline());
        QVERIFY(!controller->schedulerRunning());
        controller->goOnline();
        // The second call is deliberate: going online when already online must not leave two
        // timers running. Hence the count of active timers with the 5000 ms interval, which has to
        // be exactly one.
        controller->goOnline();
        QVERIFY(controller->preferences().isOnline());
        const QList<QTimer *> timers = controller->findChildren<QTimer *>();
        QCOMPARE(std::count_if(timers.cbegin(), timers.cend(),
                               [](const QTimer *t) { return t->interval() == 5000 && t->isActive(); }),
                 1);
        controller->toggleOnlineStatus();
        QVERIFY(!controller->preferences().isOnline());
        QVERIFY(!controller->schedulerRunning());
        controller->toggleOnlineStatus();
        QVERIFY(controller->preferences().isOnline());
        QVERIFY(controller->schedulerRunning());
    }

    void defaultDescriptionIsReadAsUtf8()
    {
        TemporaryHome home;
        // Written before the start, since the description is in place once the controller is up.
        // Its accents and curly apostrophe take more than one byte each in UTF-8, so reading the
        // file in a one-byte encoding would give a different text.
        writeFile(_resources->filePath(QStringLiteral("DefaultDescription.txt")),
                  QStringLiteral("<p>Météo de l’espace</p>").toUtf8());
        auto controller = startedController();
        QCOMPARE(controller->preferences().defaultDescription(), QStringLiteral("<p>Météo de l’espace</p>"));
    }

    void dataFolderCases()
    {
        TemporaryHome home;
        // A new account without a cache base: the base is made, then the folder.
        QVERIFY(!QFileInfo::exists(home.path() + "/cache"));
        QVERIFY(AppController::checkCreateFolder(AppController::dataFolderName()));
        QVERIFY(QFileInfo(home.dataFolder()).isDir());
        // Existing: answers true again.
        QVERIFY(AppController::checkCreateFolder(AppController::dataFolderName()));

        // A plain file in its place counts as existing and stays a file.
        QVERIFY(QDir(home.dataFolder()).removeRecursively());
        // Possible only because the folder was removed just before; a file cannot be opened for
        // writing at the path of a folder.
        writeFile(home.dataFolder(), "not a folder");
        QVERIFY(AppController::checkCreateFolder(AppController::dataFolderName()));
        QVERIFY(QFileInfo(home.dataFolder()).isFile());
    }

    // The commands on every view's downloads reach the queues in one order:
    // the automatic ones (start-up, cancel) the groups Sun, Aurora, Graphs,
    // Earth, Update All in view order; the bulletins after the groups.
    void commandsReachTheQueuesInTheirOrder()
    {
        TemporaryHome home;
        ScriptedHttpServer server;
        QVERIFY(server.listen());
        // Nothing ends while the order is watched.
        for (const char *file : {"/sun", "/graphs", "/aurora", "/earth", "/alerts"})
            server.route(file, ScriptedHttpServer::Script().stall());
        // Ends in a slash, so an item's address is this base followed by its SourceFileName, for
        // example "/sun", which matches the routes above.
        const QByteArray base = server.url("/").toEncoded();
        // Builds a definition with a single item whose name, source and destination are all the
        // given word. Groups wrap their items in a Domain0 dictionary with a name, while the
        // bulletins have Node0 directly at the top; that is what the flag selects.
        const auto definition = [&base](const QByteArray &file, bool group) {
            const QByteArray node =
                "<key>Node0</key><dict><key>NodeName</key><string>" + file + "</string><key>URL</key><string>" + base +
                "</string><key>SourceFileName</key><string>" + file + "</string><key>DestFileName</key><string>" +
                file + "</string><key>FileType</key><integer>1</integer></dict>";
            const QByteArray body =
                group ? "<key>Domain0</key><dict><key>DomainName</key><string>" + file + "</string>" + node + "</dict>"
                      : node;
            return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
                   "</dict></plist>\n";
        };
        writeFile(_resources->filePath("DataSun.plist"), definition("sun", true));
        writeFile(_resources->filePath("DataGraphs.plist"), definition("graphs", true));
        writeFile(_resources->filePath("DataAurora.plist"), definition("aurora", true));
        writeFile(_resources->filePath("DataEarth.plist"), definition("earth", true));
        writeFile(_resources->filePath("DataAlerts.plist"), definition("alerts", false));
        // The Moon on show, so that no selection fetches anything; every item
        // fetched at start-up.
        QByteArray settings = "[General]\nlastView=5\ndownloadMissingData=0\n";
        // The key ends in the item's file name, not in its title; viewsAnswerBeforeTheyAreShown
        // shows the difference with item "B" and its file b.txt.
        for (const char *file : {"sun", "graphs", "aurora", "earth", "alerts"})
            settings += QByteArray("downloadAtStartupNode") + file + "=1\n";
        writeFile(home.configFile(), settings);

        // Done by hand because the watchers belong in the middle: the items exist after
        // loadState(), but nothing is queued until start(). Connected any later, they would miss
        // the start-up downloads.
        auto services = newServices();
        auto controller = AppController::create(services->services());
        controller->loadState();
        QStringList reached;
        // Notes a queue's name only when it differs from the last one noted. Several changes in a
        // row from Sun give one "Sun", while a return to Sun after Aurora is noted again, so mixed
        // orders are not hidden.
        const auto watch = [&reached](DownloadQueue *queue, const QString &name) {
            QObject::connect(queue, &DownloadQueue::nodeChanged, queue, [&reached, name] {
                if (reached.isEmpty() || reached.last() != name)
                    reached << name;
            });
        };
        watch(controller->groupView(MainWindow::SunView)->downloadQueue(), "Sun");
        watch(controller->groupView(MainWindow::GraphsView)->downloadQueue(), "Graphs");
        watch(controller->groupView(MainWindow::AuroraView)->downloadQueue(), "Aurora");
        watch(controller->groupView(MainWindow::EarthView)->downloadQueue(), "Earth");
        watch(controller->bulletinView()->downloadQueue(), "Alerts");

        // Differs from the order of Update All below in one place: Aurora comes before Graphs
        // here, after it there.
        const QStringList automatic{"Sun", "Aurora", "Graphs", "Earth", "Alerts"};
        controller->start();
        // Compared right after the call, without running the event loop, so the queues must report
        // their changes within start() itself. The same holds for the cancel and update commands
        // below.
        QCOMPARE(reached, automatic);
        reached.clear();
        controller->cancelAllDownloads();
        QCOMPARE(reached, automatic);
        reached.clear();
        controller->updateAllNodes();
        QCOMPARE(reached, QStringList({"Sun", "Graphs", "Aurora", "Earth", "Alerts"}));
        // The routes never answer, so the downloads begun by Update All are still open and are
        // cancelled before the shutdown.
        controller->cancelAllDownloads();
        controller->shutDown();
    }

    // Views are made when first shown, yet every view answers the controller
    // from launch: start-up downloads, update all and cleanup run in full with
    // no downloading view ever shown.
    void viewsAnswerBeforeTheyAreShown()
    {
        TemporaryHome home;
        ScriptedHttpServer server;
        QVERIFY(server.listen());
        server.route("/a.txt", ScriptedHttpServer::Script::ok("alpha"));
        server.route("/b.txt", ScriptedHttpServer::Script::ok("beta"));
        // A small picture made in memory, so that the download brings real image data. Its pixels
        // do not matter. It is PNG data although the item is called sun.gif, and the download is
        // expected to succeed all the same.
        QByteArray picture;
        QBuffer pictureBuffer(&picture);
        QImage(4, 4, QImage::Format_RGB32).save(&pictureBuffer, "PNG");
        server.route("/sun.gif", ScriptedHttpServer::Script::ok(picture));
        const QByteArray base = server.url("/").toEncoded();
        // Bulletins are items of type 1, pictures of type 0.
        const auto node = [&base](const char *key, const char *name, const char *file, int fileType = 1) {
            return QByteArray("<key>") + key + "</key><dict><key>NodeName</key><string>" + name +
                   "</string><key>NodeTitle</key><string>" + name + "</string><key>URL</key><string>" + base +
                   "</string><key>SourceFileName</key><string>" + file + "</string><key>DestFileName</key><string>" +
                   file + "</string><key>FileType</key><integer>" + QByteArray::number(fileType) + "</integer></dict>";
        };
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
        writeFile(_resources->filePath("DataAlerts.plist"),
                  head + node("Node0", "A", "a.txt") + node("Node1", "B", "b.txt") + "</dict></plist>\n");
        writeFile(_resources->filePath("DataSun.plist"), head +
                                                             "<key>Domain0</key><dict><key>DomainName</key>"
                                                             "<string>Disc</string>" +
                                                             node("Node0", "Sun", "sun.gif", 0) +
                                                             "</dict></dict></plist>\n");
        // The Moon on show; nothing fetched for being selected.
        writeFile(home.configFile(), "[General]\nlastView=5\ndownloadMissingData=0\ndownloadAtStartupNodeb.txt=1\n");

        auto controller = startedController();
        BulletinView *alerts = controller->bulletinView();
        const QString dataFolder = home.dataFolder() + "/";
        // Only b.txt is marked for start-up. The absence of a.txt is checked after b.txt has
        // arrived, when the start-up downloads have demonstrably begun.
        QTRY_VERIFY(QFile::exists(dataFolder + "b.txt"));
        QVERIFY(!QFile::exists(dataFolder + "a.txt"));
        controller->updateAllNodes();
        // Waiting for the file alone would not do: the queue may still be busy with the item when
        // the file appears, and the log and the item's status are read straight afterwards.
        QTRY_VERIFY(QFile::exists(dataFolder + "a.txt") && alerts->downloadQueue()->isEmpty());
        const QString log = controller->activityLog()->plainText();
        QVERIFY2(log.contains("Download of \"B\" Successful"), qPrintable(log));
        QVERIFY2(log.contains("Download of \"A\" Successful"), qPrintable(log));
        QCOMPARE(alerts->nodes().value(0)->itemStatus(), QString(QChar(0x221A)));

        // The Sun item has a queue of its own, so the empty bulletins queue says nothing about it.
        // Its file and its log entry are awaited separately, since they need not come at the same
        // moment.
        QTRY_VERIFY(QFile::exists(dataFolder + "sun.gif"));
        QTRY_VERIFY(controller->activityLog()->plainText().contains("Download of \"Sun\" Successful"));

        controller->shutDown();
        // Asked after the shutdown, so it covers the clean-up too: storing a view's state must not
        // make its widgets either.
        QVERIFY(!alerts->widgetsMade());
        // Relies on the group views having consecutive numbers from SunView to EarthView.
        for (int index = MainWindow::SunView; index <= MainWindow::EarthView; ++index)
            QVERIFY(!controller->groupView(index)->widgetsMade());
        // The log window has no child widgets, yet plainText() returned its entries above, so the
        // log's text is kept apart from the widgets that display it.
        QVERIFY(!controller->activityLog()->findChild<QWidget *>());
        QSettings stored = storedSettings(home);
        QVERIFY(!stored.value("lastUpdateForNodea.txt").toString().isEmpty());
        QVERIFY(!stored.value("lastUpdateForNodeb.txt").toString().isEmpty());
        QVERIFY(!stored.value("lastUpdateForNodesun.gif").toString().isEmpty());
        QCOMPARE(stored.value("lastAlertMenuIndex").toString(), QStringLiteral("0"));
        // Cleanup stores a size for the bulletins even though that view was never shown.
        QVERIFY(stored.contains("AlertsViewSize"));
    }

    // A hidden view's timers and node events change what it would show, but
    // nothing of it repaints until it is shown again.
    void hiddenViewsDoNotRepaint()
    {
        TemporaryHome home;
        // One item is enough to have a status that changes. Its URL points to the local machine,
        // so the test needs no outside server.
        writeFile(_resources->filePath("DataSun.plist"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>Domain0</key><dict>"
                  "<key>DomainName</key><string>Disc</string><key>Node0</key><dict><key>NodeName</key>"
                  "<string>Sun</string><key>URL</key><string>http://127.0.0.1:9/</string><key>SourceFileName</key>"
                  "<string>sun.gif</string><key>DestFileName</key><string>sun.gif</string></dict></dict></dict>"
                  "</plist>\n");
        auto controller = startedController();
        QVERIFY(QTest::qWaitForWindowExposed(controller->mainWindow()));
        // Asking for the Moon view makes it while the Sun stays on show. It has to exist before
        // its PaintCounter, which covers only widgets already there.
        MoonView *moon = controller->mainWindow()->moonView();
        GroupView *sun = controller->groupView(MainWindow::SunView);
        Node *item = sun->allNodes().value(0);
        QVERIFY(item);

        // The Moon view hidden, its commands and timer tick run.
        PaintCounter moonPaints(moon);
        moon->setDateAddOneDay();
        moon->updateMoonDate();
        moon->setDateToToday();
        // Requests to repaint turn into paint events only while the event loop runs. Without this
        // wait the count would be zero even for a view that did ask to be repainted.
        QTest::qWait(50);
        QCOMPARE(moonPaints.paints, 0);

        // The Sun view hidden in turn, its item's status runs.
        controller->mainWindow()->setGroupView(MainWindow::MoonViewIndex);
        QTest::qWait(50);
        // The counter-check: once the view is shown, the same counter does see paint events, so
        // the zero above was not due to a counter that fails to notice them.
        QVERIFY(moonPaints.paints > 0);
        // Begun only after the Sun view has left the screen, so its earlier, rightful painting is
        // not counted.
        PaintCounter sunPaints(sun);
        sun->downloadQueue()->refreshAllNodeData();
        // The status goes to "." when the refresh queues the item and to empty once it is
        // cancelled. Both are real changes of what the view would show, which gives the zero paint
        // count below its meaning.
        QCOMPARE(item->itemStatus(), QStringLiteral("."));
        sun->downloadQueue()->cancelAllDownloads();
        QTest::qWait(50);
        QCOMPARE(item->itemStatus(), QString());
        QCOMPARE(sunPaints.paints, 0);
    }

    // Windows without a parent (the log, the image windows) show the
    // application's icon as the main window does.
    void everyWindowCarriesTheApplicationIcon()
    {
        TemporaryHome home;
        // QImage::save() does not create folders, so this one is made first. The picture has to be
        // there before the controller starts.
        QDir(_resources->path()).mkpath(QStringLiteral("images"));
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QVERIFY(picture.save(_resources->path() + QStringLiteral("/images/Corvalet.png")));
        auto controller = startedController();
        QVERIFY(!controller->mainWindow()->windowIcon().isNull());
        QVERIFY(!controller->activityLog()->windowIcon().isNull());
        // A plain window without a parent and without an icon of its own. Qt then answers with the
        // application's icon, so this stands for any such window the program opens.
        QWidget imageWindow;
        QVERIFY(!imageWindow.windowIcon().isNull());
    }

    void emptyCacheAsksAboutTheHistory_data()
    {
        // The third row shows that the ticked box alone deletes nothing: the history goes only
        // when the tick is confirmed with "Empty".
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("historyKept");
        QTest::newRow("cache only") << false << "Empty" << true;
        QTest::newRow("cache and history") << true << "Empty" << false;
        QTest::newRow("ticked, then cancelled") << true << "Cancel" << true;
    }

    // The history is not a cache: it goes only when the user ticks the box.
    void emptyCacheAsksAboutTheHistory()
    {
        QFETCH(bool, tick);
        QFETCH(QString, button);
        QFETCH(bool, historyKept);
        TemporaryHome home;
        auto controller = startedController();
        const QString kept = PictureHistory::itemFolder("c2.jpg") + "/2026-12-18T18:40:00Z.jpg";
        QVERIFY(QDir().mkpath(QFileInfo(kept).absolutePath()));
        writeFile(kept, "earlier picture");

        // Set in the last line of the lambda. A failed check inside it returns only from the
        // lambda, so this flag tells the test whether the dialog was really answered to the end.
        bool answered = false;
        // Queued before emptyCache(), which does not return until its dialog is answered. The
        // timer then fires in the dialog's own event loop, where the dialog is the active modal
        // widget.
        QTimer::singleShot(0, this, [&] {
            auto *alert = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(alert);
            QVERIFY(alert->checkBox());
            QCOMPARE(alert->checkBox()->text(), "Also delete the pictures' history");
            // The box must start without a tick, so that confirming without reading keeps the
            // history.
            QVERIFY(!alert->checkBox()->isChecked());
            alert->checkBox()->setChecked(tick);
            for (QAbstractButton *candidate : alert->buttons())
                if (candidate->text() == button)
                    candidate->click();
            answered = true;
        });
        controller->emptyCache();
        QVERIFY(answered);
        QCOMPARE(QFileInfo::exists(kept), historyKept);
    }

    void preferencesPanelSetsTheHistoryLimits()
    {
        TemporaryHome home;
        auto controller = startedController();
        controller->mainWindow()->openPreferencesPanel();
        PreferencesPanel *panel = controller->mainWindow()->preferencesPanel();
        QCOMPARE(panel->historyCopiesField()->value(), 48);
        QCOMPARE(panel->historyBudgetField()->value(), 500);
        Settings &settings = controller.services->settings();
        // Opening the panel shows the defaults of 48 and 500 but does not store them; a key
        // appears only when the user changes a field.
        QVERIFY(!settings.hasStoredValue("historyCopiesPerItem"));
        panel->historyCopiesField()->setValue(12);
        // Zero is an accepted budget and has to be stored as such, not mistaken for a missing
        // value that brings back the 500.
        panel->historyBudgetField()->setValue(0);
        QCOMPARE(settings.integerForKey("historyCopiesPerItem"), 12);
        QCOMPARE(settings.integerForKey("historyBudgetMB"), 0);
        // Reads the limits the way the history does, from the settings: the field and its key
        // count in megabytes, the limit in bytes.
        const PictureHistory::Limits limits = PictureHistory::Limits::stored(settings);
        QCOMPARE(limits.copiesPerItem, 12);
        QCOMPARE(limits.budgetBytes, 0);
        // Shown again as stored.
        settings.setInteger("historyCopiesPerItem", 3);
        panel->showHistoryLimits();
        QCOMPARE(panel->historyCopiesField()->value(), 3);
    }

    // --hidden leaves the window in the panel only while the panel icon is on;
    // without it the window could not be reached, so it shows. The program
    // goes on as ever: its timer runs.
    void startInThePanel_data()
    {
        QTest::addColumn<bool>("panelIcon");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("windowShown");
        // The window stays away in only one of the four combinations, when both the option and the
        // icon are on.
        QTest::newRow("--hidden, panel icon on") << true << true << false;
        QTest::newRow("--hidden, panel icon off") << false << true << true;
        QTest::newRow("panel icon on") << true << false << true;
        QTest::newRow("neither") << false << false << true;
    }

    void startInThePanel()
    {
        QFETCH(bool, panelIcon);
        QFETCH(bool, hidden);
        QFETCH(bool, windowShown);
        TemporaryHome home;
        writeFile(home.configFile(), panelIcon ? "[General]\nshowInPanel=1\n" : "[General]\nshowInPanel=0\n");
        // Made by hand so that start() can be given the window's mode, with loadState() before it,
        // because the stored showInPanel decides whether the panel icon is there.
        const std::unique_ptr<TestServices> services = newServices();
        std::unique_ptr<AppController> controller = AppController::create(services->services());
        controller->loadState();
        controller->start(hidden ? AppController::WindowStart::InPanel : AppController::WindowStart::Shown);
        QCOMPARE(controller->mainWindow()->panelIconShown(), panelIcon);
        QCOMPARE(controller->mainWindow()->isVisible(), windowShown);
        QVERIFY(controller->schedulerRunning());
        // The panel icon's menu item brings a hidden window up.
        Q_EMIT controller->mainWindow()->panelIcon()->showWindowRequested();
        QVERIFY(controller->mainWindow()->isVisible());
        controller->shutDown();
    }

    // The notifications' page asks for the place on the General page.
    void notificationsPageLeadsToThePlace()
    {
        TemporaryHome home;
        auto controller = startedController();
        controller->mainWindow()->openPreferencesPanel();
        PreferencesPanel *panel = controller->mainWindow()->preferencesPanel();
        QCOMPARE(panel->pages()->tabText(PreferencesPanel::GeneralPage), QStringLiteral("&General"));
        QCOMPARE(panel->pages()->tabText(PreferencesPanel::NotificationsPageIndex), QStringLiteral("N&otifications"));
        panel->showPage(PreferencesPanel::NotificationsPageIndex);
        auto *note = panel->findChild<QLabel *>("auroraNote");
        QVERIFY(note);
        // isHidden() asks whether the note itself was hidden, whatever its window is doing;
        // isVisible() would also depend on the panel being on screen. The new home has no place
        // stored, which is when the note is needed.
        QVERIFY(!note->isHidden());
        // Stands for a click on the link in the note's text; "place" is the link target that the
        // panel acts on.
        Q_EMIT note->linkActivated(QStringLiteral("place"));
        QCOMPARE(panel->pages()->currentIndex(), int(PreferencesPanel::GeneralPage));
        // Asks the panel for its own focus widget, which is remembered even while the window is
        // not the active one, so the test does not depend on the window manager.
        QCOMPARE(panel->focusWidget(), static_cast<QWidget *>(panel->cityList()));
    }

    // On at first; the box turns the notices off at once, and shows what is stored.
    void preferencesPanelSwitchesNotifications()
    {
        TemporaryHome home;
        auto controller = startedController();
        controller->mainWindow()->openPreferencesPanel();
        auto *box = controller->mainWindow()->preferencesPanel()->findChild<QCheckBox *>("notificationsButton");
        QVERIFY(box);
        QVERIFY(box->isChecked());
        Settings &settings = controller.services->settings();
        // Read through the same function as the program's notices, with nothing stored yet, so the
        // default is checked along with the box.
        QVERIFY(Notifications::Thresholds::read(settings).enabled);
        box->setChecked(false);
        // Looked up without a shutdown in between: the box writes to the settings at the click,
        // unlike the preferences in panelChangesActAtOnceAndReachStoreAtShutdown.
        QCOMPARE(settings.integerForKey("notifyEnabled"), 0);
        QVERIFY(!Notifications::Thresholds::read(settings).enabled);
    }

    void uncreatableDataFolderIsReportedAndStartUpGoesOn()
    {
        TemporaryHome home;
        // A cache base beneath a plain file can never be made, not even by root.
        writeFile(home.path() + "/blocker", "file");
        // Declared after the home and therefore undone before it, so the changed variable does not
        // reach the next test.
        const EnvironmentScope cacheBase("XDG_CACHE_HOME", (home.path() + "/blocker/cache").toLocal8Bit());
        QTest::ignoreMessage(QtWarningMsg, "Can't create Data Folder!");
        auto controller = startedController();
        // The path is kept although the folder could not be made, and it follows the changed cache
        // base.
        QCOMPARE(controller->dataFolderPath(), home.path() + "/blocker/cache/Corvalet Data");
        QVERIFY(controller->preferences().isOnline());
    }

private:
    // Runs the event loop until the program quits after `action`, with the
    // shutdown sequence on quitting as the program has it; false when no
    // quit came within 30 s.
    static bool quitsAfter(AppController *app, const std::function<void()> &action)
    {
        // Tied to this call and removed below, because the application object lives on through all
        // tests and a later quit must not run this shutdown sequence again.
        const QMetaObject::Connection shutdown =
            connect(qApp, &QCoreApplication::aboutToQuit, app, [app] { app->shutDown(); });
        // Delayed until the event loop runs, because quit() has no effect before exec() has been
        // entered; an action called directly here could leave the loop running until the time
        // limit.
        QTimer::singleShot(0, app, action);
        bool gaveUp = false;
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, qApp, [&gaveUp] {
            // Set before quitting, since exec() returns in the same way in both cases and only
            // this flag tells them apart. The shutdown sequence runs on this path too.
            gaveUp = true;
            QCoreApplication::quit();
        });
        safety.start(30000);
        QCoreApplication::exec();
        disconnect(shutdown);
        return !gaveUp;
    }

    // Replaced only by the next init(), so the folder outlives the controller of the running test.
    std::unique_ptr<QTemporaryDir> _resources;
};

// One application object serves all tests of the class, which is why whatever a test sets for the
// entire process, such as the link opener or the quit connection, is taken back by that test. The
// moc file is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAppController)
#include "test_appcontroller.moc"
