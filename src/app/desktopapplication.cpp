// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktopapplication.h"

#include "app/appcontroller.h"
#include "app/stalltracer.h"
#include "platform/appinfo.h"
#include "platform/heapuse.h"
#include "platform/services.h"
#include "platform/translations.h"
#include "runtime/singleinstance.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/socket.h>
#include <tuple>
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

// Qt's own words for its help options, which Qt's own French lacks: ours give them.
[[maybe_unused]] const char *const kQtHelpTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "DesktopApplication", "Space weather and the Moon on the desktop.\n\n"
                              "Subcommands that need no display:\n"
                              "  corvalet moon [--help]      the Moon for now or a given date\n"
                              "  corvalet fetch [--help]     download every item once\n"
                              "  corvalet bulletin [--help]  a bulletin reformatted for reading\n"
                              "  corvalet timelapse [--help] an item's history as an animation\n"
                              "  corvalet now [--help]       the space-weather conditions now\n"
                              "  corvalet series [--help]    a series of the measurement record as CSV"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("version"),
                      QCoreApplication::translate("DesktopApplication", "Prints the version and exits.")});
    parser.addOption({QStringLiteral("resource-dir"),
                      QCoreApplication::translate("DesktopApplication", "Reads definitions and pictures from <dir>."),
                      QStringLiteral("dir")});
    parser.addOption({QStringLiteral("hidden"),
                      QCoreApplication::translate("DesktopApplication",
                                                  "Starts in the panel with the window hidden, when the panel icon "
                                                  "is on (as at login); otherwise the window shows as usual.")});
    parser.addOption({QStringLiteral("quit-after-launch"),
                      QCoreApplication::translate("DesktopApplication",
                                                  "Starts up, finishes launching, then shuts down and exits.")});
}

// The help in the user's language. Translations live in an application
// object; without a display only a core one can be made, for the help alone.
QString translatedHelp(const QString &program)
{
    int argc = 1;
    QByteArray name = program.toLocal8Bit();
    char *argv[] = {name.data(), nullptr};
    const QCoreApplication application(argc, argv);
    const InstalledTranslations translations;
    QCommandLineParser parser;
    describeOptions(parser);
    QString help = parser.helpText();
    help.replace(QStringLiteral("<executable_name>"), program);
    return help;
}

// --help, --help-all and --version answer before a display is needed. Qt's
// own options, which --help-all would add, are known only to an application
// object, and making one would need the display: both list ours.
int answerWithoutDisplay(int argc, char **argv, bool *answered)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describeOptions(parser);
    // As Qt reads its own options: "-stylesheet" is one word, not -s -t ... -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(arguments);
    *answered = true;
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s version %s\n", qPrintable(AppInfo::applicationName()),
                    qPrintable(AppInfo::applicationVersion()));
        return 0;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object the parser cannot know the program's name.
        QString program = QFileInfo(arguments.value(0)).fileName();
        if (program.isEmpty())
            program = QStringLiteral("corvalet");
        std::fputs(translatedHelp(program).toLocal8Bit().constData(), stdout);
        return 0;
    }
    *answered = false;
    return 0;
}

// The platform Qt is asked for: -platform NAME on the command line, else
// $QT_QPA_PLATFORM; empty for Qt's own choice.
QString requestedPlatform(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if ((argument == "-platform" || argument == "--platform") && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        if (argument.startsWith("-platform=") || argument.startsWith("--platform="))
            return QString::fromLocal8Bit(argument.mid(argument.indexOf('=') + 1));
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

// Whether every platform asked for shows windows on a display server (X11 or
// Wayland), as Qt's own choice does. Offscreen, minimal, vnc and the like need none.
bool platformNeedsDisplay(const QString &platforms)
{
    for (const QString &entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
            return false;
    }
    return true;
}

QString programName(char **argv)
{
    const QString name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    return name.isEmpty() ? QStringLiteral("corvalet") : name;
}

QString &programNameForMessages()
{
    static QString name;
    return name;
}

[[noreturn]] void exitForNoDisplay(const QString &why)
{
    const QString &program = programNameForMessages();
    std::fprintf(stderr, "%s: %s; without a display, run `%s moon` or `%s fetch` instead (see --help).\n",
                 qPrintable(program), qPrintable(why), qPrintable(program), qPrintable(program));
    std::fflush(stderr);
    std::_Exit(1);
}

QtMessageHandler previousMessageHandler = nullptr;
QList<std::tuple<QtMsgType, QString, QString>> heldPlatformMessages;

// While the application object is made: a platform that cannot start ends the
// program with our one line instead of Qt's abort, and the platform's own
// complaints wait until it is known whether they matter.
void platformStartMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY"));
        exitForNoDisplay(display.isEmpty() ? QStringLiteral("cannot start the window system")
                                           : QStringLiteral("cannot open the display %1").arg(display));
    }
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (category.startsWith(QLatin1String("qt.qpa"))) {
        heldPlatformMessages.append({type, category, message});
        return;
    }
    previousMessageHandler(type, context, message);
}

// Refuses to start without a display, before Qt would abort for want of one.
void checkForDisplay(int argc, char **argv)
{
    programNameForMessages() = programName(argv);
    if (!platformNeedsDisplay(requestedPlatform(argc, argv)))
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        exitForNoDisplay(QStringLiteral("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"));
}

void beginPlatformStart()
{
    previousMessageHandler = qInstallMessageHandler(platformStartMessageHandler);
}

void endPlatformStart()
{
    qInstallMessageHandler(previousMessageHandler);
    for (const auto &[type, category, message] : std::as_const(heldPlatformMessages)) {
        const QByteArray categoryName = category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, categoryName.constData());
        previousMessageHandler(type, context, message);
    }
    heldPlatformMessages.clear();
}

// One program per user's settings: a later launch raises the running window
// and leaves. Answers the exit status when this program is not to go on.
std::optional<int> becomeTheOnlyInstance(SingleInstance &instance)
{
    switch (instance.start()) {
    case SingleInstance::Primary: return std::nullopt;
    case SingleInstance::Secondary:
        std::fprintf(stderr, "%s is already running; its window was brought to the front.\n",
                     qPrintable(AppInfo::applicationName()));
        return 0;
    case SingleInstance::Unanswered:
        std::fprintf(stderr, "%s is already running (lock file %s) but does not answer; not starting a second one.\n",
                     qPrintable(AppInfo::applicationName()), qPrintable(instance.lockFilePath()));
        return 1;
    case SingleInstance::NoLock:
        std::fprintf(stderr, "%s: cannot make the lock file %s; going on without a check for a second program.\n",
                     qPrintable(programNameForMessages()), qPrintable(instance.lockFilePath()));
        return std::nullopt;
    }
    return std::nullopt;
}

// Once the settings are written and no file is open, what is left to take
// down is memory, threads and connections, which the process's end takes
// with it: waiting for them (a host lookup runs to its own time-out, the
// network manager and the D-Bus connection go one by one) only keeps the
// process alive after its window has gone. The lock and the socket of the
// single-instance check are the only things the system would keep. (A
// sanitizer's build takes everything down, for its leak check.)
#ifndef CORVALET_FULL_TEARDOWN
[[noreturn]] void leaveAtOnce(SingleInstance &instance, int status)
{
    instance.release();
    std::fflush(nullptr);
    std::_Exit(status);
}
#endif

void bringToFront(QWidget *window)
{
    window->show();
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}

} // namespace

int runDesktopApplication(int argc, char **argv)
{
    bool answered = false;
    const int status = answerWithoutDisplay(argc, argv, &answered);
    if (answered)
        return status;

    checkForDisplay(argc, argv);
    HeapUse::returnLargeBlocksToTheSystem();
    beginPlatformStart();
    QApplication application(argc, argv);
    endPlatformStart();
    StallTracer::installFromEnvironment();
    QApplication::setApplicationName(AppInfo::applicationName());
    QApplication::setApplicationVersion(AppInfo::applicationVersion());
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral(CORVALET_APP_ID));
    const InstalledTranslations translations;

    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(application);
    SingleInstance instance(QFileInfo(Settings::standardFilePath()).absolutePath());
    if (const std::optional<int> leave = becomeTheOnlyInstance(instance))
        return *leave;

    // Made after the application object and gone before it, with its network
    // manager; the controller, made after it, goes first.
    Services services(std::make_unique<Settings>(Settings::standardFilePath()),
                      ResourceFolder(parser.value(QStringLiteral("resource-dir"))));
    std::unique_ptr<AppController> controller = AppController::create(services);
    AppController *app = controller.get();
    QObject::connect(&instance, &SingleInstance::activationRequested, app, [app] { bringToFront(app->mainWindow()); });
    installQuitSignals(&application);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, app, [app] { app->shutDown(); });
    // The session manager asks for a save before logging out (and may ask
    // mid-session, too): write what can be written without shutting down. The
    // session's end itself quits, which runs the whole shutdown sequence.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, app,
                     [app](QSessionManager &) { app->saveState(); });

    app->loadState();
    QTimer::singleShot(0, app, [app, &parser] {
        app->start(parser.isSet(QStringLiteral("hidden")) ? AppController::WindowStart::InPanel
                                                          : AppController::WindowStart::Shown);
        if (parser.isSet(QStringLiteral("quit-after-launch")))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    const int result = QApplication::exec();
    app->shutDown();
#ifndef CORVALET_FULL_TEARDOWN
    leaveAtOnce(instance, result);
#endif
    return result;
}
