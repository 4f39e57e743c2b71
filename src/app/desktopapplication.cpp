#include "app/desktopapplication.h"

#include "app/appcontroller.h"
#include "platform/appinfo.h"
#include "platform/resources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void forwardSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM, SIGINT and SIGHUP quit through the event loop, so that the shutdown
// sequence runs and no preference is lost when the session ends.
void installQuitSignals(QObject *owner)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Space weather and the Moon on the desktop.\n\n"
                                                    "Subcommands that need no display:\n"
                                                    "  corvalet moon [--help]     the Moon for now or a given date\n"
                                                    "  corvalet fetch [--help]    download every item once\n"
                                                    "  corvalet bulletin [--help] a bulletin reformatted for reading"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("version"), QStringLiteral("Prints the version and exits.")});
    parser.addOption({QStringLiteral("resource-dir"), QStringLiteral("Reads definitions and pictures from <dir>."),
                      QStringLiteral("dir")});
    parser.addOption({QStringLiteral("quit-after-launch"),
                      QStringLiteral("Starts up, finishes launching, then shuts down and exits.")});
}

// --help and --version answer before a display is needed.
int answerWithoutDisplay(int argc, char **argv, bool *answered)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describeOptions(parser);
    parser.parse(arguments);
    *answered = true;
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s version %s\n", qPrintable(AppInfo::applicationName()),
                    qPrintable(AppInfo::applicationVersion()));
        return 0;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // Without an application object the parser cannot know the program's name.
        QString program = QFileInfo(arguments.value(0)).fileName();
        if (program.isEmpty())
            program = QStringLiteral("corvalet");
        QString help = parser.helpText();
        help.replace(QStringLiteral("<executable_name>"), program);
        std::fputs(qPrintable(help), stdout);
        return 0;
    }
    *answered = false;
    return 0;
}

} // namespace

int runDesktopApplication(int argc, char **argv)
{
    bool answered = false;
    const int status = answerWithoutDisplay(argc, argv, &answered);
    if (answered)
        return status;

    QApplication application(argc, argv);
    QApplication::setApplicationName(AppInfo::applicationName());
    QApplication::setApplicationVersion(AppInfo::applicationVersion());
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(application);
    if (parser.isSet(QStringLiteral("resource-dir")))
        Resources::setFolderOverride(parser.value(QStringLiteral("resource-dir")));

    std::unique_ptr<AppController> controller = AppController::create();
    AppController *app = controller.get();
    installQuitSignals(&application);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, app, [app] { app->applicationWillTerminate(); });
    // The session manager asks for a save before logging out (and may ask
    // mid-session, too): write what can be written without shutting down. The
    // session's end itself quits, which runs the whole shutdown sequence.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, app,
                     [app](QSessionManager &) { app->saveState(); });

    app->awakeFromNib();
    QTimer::singleShot(0, app, [app, &parser] {
        app->applicationDidFinishLaunching();
        if (parser.isSet(QStringLiteral("quit-after-launch")))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    const int result = QApplication::exec();
    app->applicationWillTerminate();
    return result;
}
