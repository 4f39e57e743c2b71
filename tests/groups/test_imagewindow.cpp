// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/imagecontroller.h"
#include "groups/imagewindow.h"
#include "groups/picturedecoder.h"
#include "nodes/consolecapture.h"
#include "platform/resources.h"
#include "support/testencoding.h"
#include "support/testenvironment.h"
#include "testimages.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QToolBar>
#include <QtTest>

namespace {

// Opens real image windows on files in a temporary home and checks what a user would meet: the
// picture or its placeholder, the size and its limits, the place on the screen, the commands,
// closing and saving. Creating a controller shows the window at once and leaves the decoding to
// the window's own decoder, so a test has to let the event loop run until the controller stops
// loading before it looks at the picture or its size. Tests about the time before that create the
// controller themselves; the others use a helper that waits. The pictures are plain colours, so a
// look at the middle pixel tells which file is on show.
bool isReddish(const QImage &image)
{
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    return middle.red() > middle.blue() + 50;
}

} // namespace

// Every test writes its picture to the same path in a fresh home, so writing that path again is
// how a test changes what an open window loads next.
class TestImageWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void missingFileOpensNothing();
    void refusedFileShowsTheRefusal_data();
    void refusedFileShowsTheRefusal();
    void largePictureDecodedWhileTheWindowAnswers_data();
    void largePictureDecodedWhileTheWindowAnswers();
    void newestRequestWins();
    void opensAtTheDisplaySizeWithItsLimits();
    void opensWithinTheScreen();
    void zoomCommands_data();
    void zoomCommands();
    void largerStaysOnTheScreen_data();
    void largerStaysOnTheScreen();
    void saveStaysReachableWhenSmall();
    void zoomKeepsTheTopLeftCorner();
    void defaultSizeCentresTheWindow();
    void commandsAreInToolbarAndMenu();
    void keysClose_data();
    void keysClose();
    void opensCentredOverItsWindow_data();
    void opensCentredOverItsWindow();
    void refreshLoadsThePictureAgain();
    void openingAgainBringsBackAMinimisedWindow();
    void userResizeKeepsTheProportions();
    void closeIsSaidOnce();
    void saveCopiesTheFile();
    void saveCopyInTheNamedFormat();

private:
    // A window on a picture of `pixels`, once the picture is decoded.
    std::unique_ptr<ImageController> open(QSize pixels, QColor color = QColor(200, 120, 40));
    // The window's own decoder, as the window holds it.
    static PictureDecoder *decoderOf(ImageController *controller)
    {
        return controller->window()->findChild<PictureDecoder *>(QStringLiteral("imageWindowDecoder"));
    }
    // Loading first, refused second. The tests compare the placeholder on show with these paths.
    static ImageWindowPlaceholders groupPlaceholders()
    {
        const ResourceFolder resources;
        return {resources.imagePath(QStringLiteral("DownloadingDataSolar")),
                resources.imagePath(QStringLiteral("DataNotLoadedSolar"))};
    }
    // The file name matters too: the save dialog is expected to propose it.
    QString picturePath() const { return _home->path() + QStringLiteral("/AIA_0094.png"); }

    std::unique_ptr<TemporaryHome> _home;
};

void TestImageWindow::init()
{
    _home = std::make_unique<TemporaryHome>();
}

void TestImageWindow::cleanup()
{
    _home.reset();
}

// Returns null if the file cannot be written, no controller is made or the decoding takes over 10
// seconds, so callers check the result before using it.
std::unique_ptr<ImageController> TestImageWindow::open(QSize pixels, QColor color)
{
    if (!TestImages::picture(pixels.width(), pixels.height(), color).save(picturePath()))
        return nullptr;
    auto controller = ImageController::create(picturePath(), QStringLiteral("AIA 94"),
                                              QStringLiteral("https://example.org/"), nullptr);
    // Waits in the event loop, since the decoder's answer could not arrive if this blocked.
    if (!controller || !QTest::qWaitFor([&controller] { return !controller->isLoading(); }, 10000))
        return nullptr;
    return controller;
}

// Nothing is written to the path first. The answer is no controller at all and one line on the
// console, unlike a file that exists but cannot be shown, which does get a window.
void TestImageWindow::missingFileOpensNothing()
{
    // Has to exist before the controller is created to catch its message.
    ConsoleCapture console;
    const auto controller = ImageController::create(picturePath(), QStringLiteral("AIA 94"), QString(), nullptr);
    QVERIFY(!controller);
    QCOMPARE(console.lines(), QStringList{QStringLiteral("ImageController (AIA 94): image == nil")});
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                         [](QWidget *widget) { return qobject_cast<ImageWindow *>(widget) && widget->isVisible(); }));
}

// Each row is written under a .png name, so the refusal has to come from the contents. The
// compressed drawing checks that SVG is recognised through gzip as well.
void TestImageWindow::refusedFileShowsTheRefusal_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("HTML page") << QByteArray("<html><body>Service Unavailable</body></html>");
    QTest::newRow("SVG drawing") << TestImages::costlySvg();
    QTest::newRow("gzip-compressed SVG drawing") << TestEncoding::gzip(TestImages::costlySvg());
    // A header alone is enough, as the refusal is due to the size it announces.
    QTest::newRow("beyond the decode limits") << TestImages::pngHeaderOnly(40000, 40000);
}

// A file that is not a picture the program shows opens a window at once, on
// the loading picture; the decoder's answer brings the refusal the pane
// shows, and the window is never given the file to draw.
void TestImageWindow::refusedFileShowsTheRefusal()
{
    QFETCH(QByteArray, contents);
    QVERIFY(TestImages::write(picturePath(), contents));
    const ImageWindowPlaceholders placeholders = groupPlaceholders();
    // No picture is handed over to show meanwhile, so the window has to fall back on the loading
    // placeholder.
    const auto controller =
        ImageController::create(picturePath(), QStringLiteral("AIA 94"), QString(), nullptr, placeholders);
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    QVERIFY(window->isVisible());
    QVERIFY(controller->isLoading());
    QCOMPARE(window->imageView()->placeholder(), placeholders.loading);
    // At the loading picture's own size until the picture's is known.
    QCOMPARE(window->contentSize(), QSize(640, 480));

    QTRY_VERIFY(!controller->isLoading());
    QCOMPARE(window->imageView()->placeholder(), placeholders.refused);
    // Checked besides the placeholder, because a window could show the refusal and still hold an
    // image.
    QVERIFY(window->imageView()->image().isNull());
    QVERIFY(window->isVisible());
    // The refusal is drawn, not an empty area.
    const QImage painted = window->imageView()->grab().toImage();
    QVERIFY(painted.pixelColor(painted.width() / 2, painted.height() / 2) !=
            window->imageView()->palette().color(QPalette::Window));
}

// With the pane's picture the window opens on a smaller copy of the same image; without it, on the
// loading placeholder.
void TestImageWindow::largePictureDecodedWhileTheWindowAnswers_data()
{
    QTest::addColumn<bool>("panePicture");
    QTest::newRow("nothing to show meanwhile") << false;
    QTest::newRow("the pane's picture meanwhile") << true;
}

// Opening a window on a picture that takes long to decode comes back at
// once; the event loop turns while the window's decoder works, and the
// picture comes in at its own size.
void TestImageWindow::largePictureDecodedWhileTheWindowAnswers()
{
    QFETCH(bool, panePicture);
    // 27 million pixels keep the decoder busy long enough for the loading state to be seen.
    QVERIFY(TestImages::picture(6000, 4500, Qt::red).save(picturePath()));
    std::optional<ScaledImage> shown;
    if (panePicture)
        shown = ScaledImage{TestImages::picture(800, 600, Qt::red), QSize(800, 600)};

    int ticks = 0;
    QTimer pulse;
    connect(&pulse, &QTimer::timeout, this, [&ticks] { ++ticks; });
    // An interval of 0 fires on each turn of the event loop, so the count tells how often the loop
    // ran.
    pulse.start(0);
    const ImageWindowPlaceholders placeholders = groupPlaceholders();
    const auto controller =
        ImageController::create(picturePath(), QStringLiteral("AIA 94"), QString(), nullptr, placeholders, shown);
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    QVERIFY(window->isVisible());
    QVERIFY(controller->isLoading());
    if (panePicture) {
        QCOMPARE(window->imageView()->image(), shown->image);
        // The size of the pane's picture is already the final one: 6000 x 4500 divided by 7.5 is
        // 800 x 600, so nothing jumps when the decoded picture arrives.
        QCOMPARE(window->contentSize(), QSize(800, 600));
    } else {
        QCOMPARE(window->imageView()->placeholder(), placeholders.loading);
    }
    // Stays -1 until the decoder answers, then holds the ticks counted so far. A value above 0
    // means that the loop ran before the answer came.
    int ticksWhenDecoded = -1;
    connect(decoderOf(controller.get()), &PictureDecoder::decoded, this,
            [&ticks, &ticksWhenDecoded] { ticksWhenDecoded = ticks; });

    QTRY_VERIFY(!controller->isLoading());
    QVERIFY2(ticksWhenDecoded > 0, "the event loop did not turn while the picture was decoded");
    // The display size times 1.5, the largest zoom, and not the 6000 x 4500 of the file.
    QCOMPARE(window->imageView()->image().size(), QSize(1200, 900));
    QVERIFY(isReddish(window->imageView()->image()));
    QCOMPARE(window->imageView()->placeholder(), QString());
    QCOMPARE(window->contentSize(), QSize(800, 600));
    QCOMPARE(controller->defaultSize(), QSizeF(800, 600));
    QCOMPARE(window->contentMaxSize(), QSizeF(1200, 900));
    QCOMPARE(window->contentAspectRatio(), QSizeF(800, 600));
}

// A refresh asked for while a picture is still being decoded replaces it:
// only the newest file is shown, and the window takes that one's size.
void TestImageWindow::newestRequestWins()
{
    QVERIFY(TestImages::picture(6000, 4500, Qt::red).save(picturePath()));
    const auto controller = ImageController::create(picturePath(), QStringLiteral("AIA 94"), QString(), nullptr);
    QVERIFY(controller);
    QVERIFY(controller->isLoading());
    // Without this wait the file might be replaced before the decoder had taken up the first
    // request, and nothing would be superseded.
    QTRY_VERIFY(decoderOf(controller.get())->isBusy());
    QVERIFY(TestImages::picture(200, 100, Qt::blue).save(picturePath()));
    controller->updateWithOpen(false);
    QSignalSpy decoded(decoderOf(controller.get()), &PictureDecoder::decoded);
    QTRY_VERIFY(!controller->isLoading());
    // Exactly one answer: the superseded request ends without a signal.
    QCOMPARE(decoded.count(), 1);
    QCOMPARE(controller->window()->imageView()->image().size(), QSize(200, 100));
    QVERIFY(!isReddish(controller->window()->imageView()->image()));
    // The window had not yet taken a size from a picture, so it takes this one's. After a finished
    // load a refresh keeps the size instead.
    QCOMPARE(controller->window()->contentSize(), QSize(200, 100));
    QCOMPARE(controller->defaultSize(), QSizeF(200, 100));
}

// The limits derive from the display size of 800 x 400: a quarter of it is the minimum and one and
// a half times it the maximum.
void TestImageWindow::opensAtTheDisplaySizeWithItsLimits()
{
    const auto controller = open(QSize(1000, 500));
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("AIA 94"));
    QCOMPARE(controller->name(), QStringLiteral("AIA 94"));
    QCOMPARE(controller->path(), picturePath());
    QCOMPARE(controller->URL(), QStringLiteral("https://example.org/"));
    QCOMPARE(window->contentSize(), QSize(800, 400));
    QCOMPARE(controller->defaultSize(), QSizeF(800, 400));
    QCOMPARE(window->contentMinSize(), QSizeF(200, 100));
    QCOMPARE(window->contentMaxSize(), QSizeF(1200, 600));
    QCOMPARE(window->contentAspectRatio(), QSizeF(800, 400));
    // What remains of the window's height above the 400 of content.
    QCOMPARE(controller->titleBarHeight(), float(window->height() - 400));
    // The largest zoom (1200 x 600) needs every pixel the file has.
    QCOMPARE(window->imageView()->image().size(), QSize(1000, 500));
}

// A picture taller than the screen opens in a window that fits it, in
// proportion; its limits follow from that size.
void TestImageWindow::opensWithinTheScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Taken from the screen the test runs on, as its size is not known beforehand.
    const QSize pixels(available.height() * 2, available.height() * 2);
    const auto controller = open(pixels);
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    const QSize content = window->contentSize();
    QVERIFY(content.height() + window->chromeHeight() < available.height());
    // Guards against the opposite error, a window made far smaller than it needs to be.
    QVERIFY(content.height() > available.height() / 2);
    QVERIFY(qAbs(content.width() - content.height()) <= 1);
    QCOMPARE(controller->defaultSize(), QSizeF(content));
    // The maximum is one and a half times the fitted size, not the size the picture would have had
    // on a larger screen.
    QCOMPARE(window->contentMaxSize(), QSizeF(content) * 1.5);
}

// All rows start at 480 x 240, so the limits are 120 x 60 and 720 x 360. The commands of a row run
// in order.
void TestImageWindow::zoomCommands_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QSize>("content");
    QTest::newRow("larger") << QStringList{"larger"} << QSize(528, 264);
    // 528 * 1.1 = 580.8 and 264 * 1.1 = 290.4, rounded to 581 and 290.
    QTest::newRow("larger twice") << QStringList{"larger", "larger"} << QSize(581, 290);
    // 480 / 1.1 and 240 / 1.1, rounded to whole pixels.
    QTest::newRow("smaller") << QStringList{"smaller"} << QSize(436, 218);
    QTest::newRow("smallest") << QStringList{"smallest"} << QSize(120, 60);
    QTest::newRow("largest") << QStringList{"largest"} << QSize(720, 360);
    QTest::newRow("larger stops at the largest") << QStringList{"largest", "larger"} << QSize(720, 360);
    QTest::newRow("smaller stops at the smallest") << QStringList{"smallest", "smaller"} << QSize(120, 60);
    // 720 / 1.1 is about 654.5; one step up from there has to land on the limit again, without a
    // pixel lost to rounding.
    QTest::newRow("larger from near the largest") << QStringList{"largest", "smaller", "larger"} << QSize(720, 360);
    QTest::newRow("back to the default") << QStringList{"largest", "default"} << QSize(480, 240);
}

void TestImageWindow::zoomCommands()
{
    QFETCH(QStringList, commands);
    QFETCH(QSize, content);

    // Small enough that even the largest zoom fits the screen.
    const auto controller = open(QSize(480, 240));
    QVERIFY(controller);
    // The words say what the user sees, while zoomOut() is the call that enlarges and zoomIn() the
    // one that reduces. A word not handled here would do nothing.
    for (const QString &command : commands) {
        if (command == "larger")
            controller->zoomOut();
        else if (command == "smaller")
            controller->zoomIn();
        else if (command == "smallest")
            controller->viewAtMinSize();
        else if (command == "largest")
            controller->viewAtMaxSize();
        else if (command == "default")
            controller->viewAtDefaultSize();
    }
    QCOMPARE(controller->window()->contentSize(), content);
    // The limits do not follow the zoom.
    QCOMPARE(controller->window()->contentMaxSize(), QSizeF(720, 360));
}

// However often it is made larger, a window stays within the screen's free
// area, in the picture's proportions.
void TestImageWindow::largerStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("times");
    QTest::newRow("larger three times") << "larger" << 3;
    QTest::newRow("largest") << "largest" << 1;
}

void TestImageWindow::largerStaysOnTheScreen()
{
    QFETCH(QString, command);
    QFETCH(int, times);

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Opens at nearly the screen's height, so that every step up would leave it.
    const auto controller = open(QSize(available.height(), available.height()));
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    // Kept to show afterwards that the limit of the screen never makes the window smaller than it
    // was.
    const QSize opened = window->contentSize();
    for (int i = 0; i < times; ++i) {
        if (command == "larger")
            controller->zoomOut();
        else
            controller->viewAtMaxSize();
    }
    const QSize content = window->contentSize();
    // The height includes the window's chrome, because the whole window has to fit and not just
    // the picture.
    QVERIFY2(content.width() <= available.width() && content.height() + window->chromeHeight() <= available.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(content.width()).arg(content.height())));
    // One pixel of difference is allowed for rounding.
    QVERIFY(qAbs(content.width() - content.height()) <= 1);
    QVERIFY(content.height() >= opened.height());
}

// At the smallest size not every button fits; Save a Copy stays on show.
void TestImageWindow::saveStaysReachableWhenSmall()
{
    const auto controller = open(QSize(400, 200));
    QVERIFY(controller);
    controller->viewAtMinSize();
    QToolBar *toolbar = controller->window()->findChild<QToolBar *>();
    QVERIFY(toolbar);
    QAction *save = controller->commands().last();
    // Confirms that the last command is indeed the save command before its button is judged.
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
    QWidget *button = toolbar->widgetForAction(save);
    QVERIFY(button);
    // The toolbar may lay itself out again only after the resize, so this waits for it.
    QTRY_VERIFY(button->isVisible());
    // Visible alone is not enough: the button must lie inside the toolbar and not be cut off at
    // its edge.
    QVERIFY(toolbar->rect().contains(button->geometry()));
}

// Resizes by command, at once and animated, and expects the content's corner to stay in place each
// time.
void TestImageWindow::zoomKeepsTheTopLeftCorner()
{
    const auto controller = open(QSize(600, 400));
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    window->move(40, 30);
    // geometry() leaves out the frame, so this is the corner of the content area and not that of
    // the title bar.
    const QPoint topLeft = window->geometry().topLeft();
    controller->zoomOut();
    QCOMPARE(window->geometry().topLeft(), topLeft);
    QCOMPARE(window->contentSize(), QSize(660, 440));
    // Without animation the new size holds on return, so it can be compared directly.
    controller->zoomToNewSize(QSizeF(300, 200), false);
    QCOMPARE(window->geometry().topLeft(), topLeft);
    QCOMPARE(window->contentSize(), QSize(300, 200));
    // With animation the size is reached step by step while the event loop runs, hence the waiting
    // comparison.
    controller->zoomToNewSize(QSizeF(450, 300), true);
    QTRY_COMPARE(window->contentSize(), QSize(450, 300));
    QCOMPARE(window->geometry().topLeft(), topLeft);
}

// Unlike the zoom steps, going back to the default size also moves the window.
void TestImageWindow::defaultSizeCentresTheWindow()
{
    const auto controller = open(QSize(400, 300));
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    // Starts in the corner, so that a window that was merely resized would be far from the centre.
    window->move(0, 0);
    controller->zoomOut();
    controller->viewAtDefaultSize();
    QCOMPARE(window->contentSize(), QSize(400, 300));
    const QPoint centre = window->screen()->availableGeometry().center();
    // Two pixels are allowed, as the centre of an even width or height falls between pixels.
    QVERIFY2((window->frameGeometry().center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(window->frameGeometry().center().x()).arg(centre.x())));
}

void TestImageWindow::commandsAreInToolbarAndMenu()
{
    const auto controller = open(QSize(400, 300));
    QVERIFY(controller);
    const QList<QAction *> commands = controller->commands();
    // The positions used below depend on this list: larger is first, smaller second, and minimise
    // has index 5.
    QCOMPARE(commands.size(), 8);
    QToolBar *toolbar = controller->window()->findChild<QToolBar *>();
    QVERIFY(toolbar);
    // Gathers the actions of all menus, so that it does not matter which menu a command is in.
    QList<QAction *> menuCommands;
    for (QAction *menu : controller->window()->menuBar()->actions())
        menuCommands += menu->menu()->actions();
    // Holds the shortcuts seen so far without Shift; a second command on the same keys is found
    // when its turn comes.
    QSet<QKeyCombination> withoutShift;
    for (QAction *action : commands) {
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
        // Minimising is the window manager's: in the menu, not the toolbar.
        QCOMPARE(toolbar->actions().contains(action), action->text() != QLatin1String("Minimize"));
        QVERIFY(menuCommands.contains(action));
        // Where a symbol is typed with Shift, Ctrl+Shift+X and Ctrl+X are the same keys.
        const QKeyCombination keys = action->shortcut()[0];
        const QKeyCombination unshifted(keys.keyboardModifiers() & ~Qt::ShiftModifier, keys.key());
        QVERIFY2(!withoutShift.contains(unshifted), qPrintable(action->text()));
        withoutShift.insert(unshifted);
    }
    // The first command makes the window larger, with the usual "bigger" keys.
    QCOMPARE(commands.first()->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    commands.first()->trigger();
    // 400 x 300 times 1.1; the second command divides by 1.1 and so comes back to the start.
    QCOMPARE(controller->window()->contentSize(), QSize(440, 330));
    commands.at(1)->trigger();
    QCOMPARE(controller->window()->contentSize(), QSize(400, 300));
    commands.at(5)->trigger();
    QVERIFY(controller->window()->isMinimized());
}

void TestImageWindow::keysClose_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
}

// Either key has to close the window and have the controller say so exactly once.
void TestImageWindow::keysClose()
{
    QFETCH(QKeyCombination, keys);
    const auto controller = open(QSize(400, 300));
    QVERIFY(controller);
    QSignalSpy closed(controller.get(), &ImageController::windowClosed);
    // The keys are sent only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(controller->window()));
    QTest::keyClick(controller->window(), keys.key(), keys.keyboardModifiers());
    QCOMPARE(closed.size(), 1);
    QVERIFY(!controller->window()->isVisible());
}

void TestImageWindow::opensCentredOverItsWindow_data()
{
    // Where the window it is opened from lies, as fractions of the screen's
    // free area: its centre, and whether the image window fits around it.
    QTest::addColumn<QPointF>("mainCentre");
    QTest::addColumn<bool>("centred");
    QTest::newRow("in the middle") << QPointF(0.5, 0.5) << true;
    QTest::newRow("off centre") << QPointF(0.4, 0.45) << true;
    QTest::newRow("at the bottom-right corner") << QPointF(1.0, 1.0) << false;
}

// Places a window of half the screen's size, opens an image window from it, and checks the place
// the image window takes once its picture is known.
void TestImageWindow::opensCentredOverItsWindow()
{
    QFETCH(QPointF, mainCentre);
    QFETCH(bool, centred);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Declared before the controller, so it is destroyed after it and outlives the image window
    // opened from it.
    QWidget main;
    main.resize(available.width() / 2, available.height() / 2);
    QRect mainFrame(QPoint(), main.size());
    mainFrame.moveCenter(QPoint(available.left() + int(mainCentre.x() * available.width()),
                                available.top() + int(mainCentre.y() * available.height())));
    // move() places the frame, so the chosen centre is met only as far as the frame adds nothing;
    // the check below uses the real frame instead.
    main.move(mainFrame.topLeft());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    QVERIFY(TestImages::picture(200, 150, Qt::blue).save(picturePath()));
    const auto controller =
        ImageController::create(picturePath(), QStringLiteral("AIA 94"), QString(), nullptr, {}, std::nullopt, &main);
    QVERIFY(controller);
    // The final size and place are known only after decoding, because the window opens before its
    // picture is there.
    QTRY_VERIFY(!controller->isLoading());
    QCOMPARE(controller->window()->contentSize(), QSize(200, 150));
    const QRect frame = controller->window()->frameGeometry();
    QVERIFY2(
        available.contains(frame),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    // At the corner an image window centred on the other would hang over two edges, so it is
    // expected to be pushed back until it touches both.
    if (centred)
        QVERIFY((frame.center() - main.frameGeometry().center()).manhattanLength() <= 2);
    else
        QCOMPARE(frame.bottomRight(), available.bottomRight());
}

// Goes through three states of the same file: red, replaced by a smaller blue one, and removed.
// The window keeps its size and stays open throughout.
void TestImageWindow::refreshLoadsThePictureAgain()
{
    const auto controller = open(QSize(400, 300), Qt::red);
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    // Leaves the default size, so that a refresh which reset the zoom would be noticed.
    controller->zoomIn();
    const QSize zoomed = window->contentSize();
    QVERIFY(isReddish(window->imageView()->image()));
    // What is painted is the picture, filling the content.
    const QImage painted = window->imageView()->grab().toImage();
    QVERIFY(isReddish(painted));
    // A point close to the corner, to show that the picture reaches the edges and has no margin.
    QVERIFY(qAbs(painted.pixelColor(2, 2).red() - 255) < 30);

    QVERIFY(TestImages::picture(200, 100, Qt::blue).save(picturePath()));
    controller->updateWithOpen(false);
    // The picture on show stays until the new one is decoded.
    QVERIFY(controller->isLoading());
    QVERIFY(isReddish(window->imageView()->image()));
    QTRY_VERIFY(!controller->isLoading());
    QCOMPARE(window->imageView()->image().size(), QSize(200, 100));
    QVERIFY(!isReddish(window->imageView()->image()));
    // The size stays, limits and all.
    QCOMPARE(window->contentSize(), zoomed);
    // The new picture is 200 x 100, yet the default size is still that of the first, so the
    // refresh does not change what the default command goes back to.
    QCOMPARE(controller->defaultSize(), QSizeF(400, 300));

    QVERIFY(QFile::remove(picturePath()));
    controller->updateWithOpen(true);
    QTRY_VERIFY(!controller->isLoading());
    // The old picture must not stay on show as if it were still current.
    QVERIFY(window->imageView()->image().isNull());
    QVERIFY(window->isVisible());
}

// The argument decides: false only loads the picture again and leaves the window minimised, true
// also brings it back.
void TestImageWindow::openingAgainBringsBackAMinimisedWindow()
{
    const auto controller = open(QSize(400, 300));
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    controller->miniaturizeWindow();
    QVERIFY(window->isMinimized());
    controller->updateWithOpen(false);
    QVERIFY(window->isMinimized());
    controller->updateWithOpen(true);
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    QCOMPARE(window->contentSize(), QSize(400, 300));
}

// Window managers may hand over any size, so the window corrects itself after the resize; the
// waiting comparisons give it time for that.
void TestImageWindow::userResizeKeepsTheProportions()
{
    const auto controller = open(QSize(800, 400));
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    // The user drags the right edge: the height follows.
    window->resize(600, window->chromeHeight() + 400);
    QTRY_COMPARE(window->contentSize(), QSize(600, 300));
    // Past the largest size, the largest size.
    window->resize(1400, window->chromeHeight() + 300);
    QTRY_COMPARE(window->contentSize(), QSize(1200, 600));
}

// Follows the one signal from the close of the window to the end of its controller.
void TestImageWindow::closeIsSaidOnce()
{
    auto controller = open(QSize(400, 300));
    QVERIFY(controller);
    // Becomes null when the window is destroyed, which is how the test tells a hidden window from
    // a deleted one.
    QPointer<ImageWindow> window = controller->window();
    QSignalSpy closed(controller.get(), &ImageController::windowClosed);
    // Said while the window closes: it is still on show then.
    bool visibleWhenSaid = false;
    connect(controller.get(), &ImageController::windowClosed, this, [&] { visibleWhenSaid = window->isVisible(); });
    QVERIFY(window->close());
    QCOMPARE(closed.count(), 1);
    // The signal carries the controller, so a receiver that holds several knows which one to let
    // go.
    QCOMPARE(closed.first().first().value<ImageController *>(), controller.get());
    QVERIFY(visibleWhenSaid);
    QVERIFY(!window->isVisible());
    // The window outlives its close and goes with its controller.
    QVERIFY(window);
    QCoreApplication::processEvents();
    controller.reset();
    QVERIFY(!window);
    // Destroying the controller after its window was closed must not announce the close a second
    // time.
    QCOMPARE(closed.count(), 1);
}

void TestImageWindow::saveCopiesTheFile()
{
    const auto controller = open(QSize(400, 300));
    QVERIFY(controller);
    // Returns with the dialog open, so the test can find it as a child of the window and answer
    // it.
    controller->saveDocument();
    QFileDialog *dialog = controller->window()->findChild<QFileDialog *>();
    QVERIFY(dialog);
    QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("AIA_0094.png"));
    // A file already there (the dialog has asked) is replaced by the copy.
    const QString target = _home->path() + QStringLiteral("/copy.png");
    // Puts plain text at the target; if the copy did not replace it, no picture size could be read
    // there.
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier file");
    earlier.close();
    dialog->selectFile(target);
    // The user's "Replace" in the dialog's question.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // Goes through QDialog because accept() is protected in QFileDialog; being virtual, the file
    // dialog's own version still runs.
    static_cast<QDialog *>(dialog)->accept();
    QVERIFY(QFile::exists(target));
    QCOMPARE(QImageReader(target).size(), QSize(400, 300));
}

// Save a Copy writes the format its name asks for, and says why when it
// cannot.
void TestImageWindow::saveCopyInTheNamedFormat()
{
    const auto controller = open(QSize(400, 300));
    QVERIFY(controller);
    // A QVERIFY that fails in here leaves only the lambda and not the test, so the checks after
    // each call still run.
    const auto saveAs = [&controller](const QString &target) {
        controller->saveDocument();
        QFileDialog *dialog = controller->window()->findChild<QFileDialog *>();
        QVERIFY(dialog);
        dialog->selectFile(target);
        static_cast<QDialog *>(dialog)->accept();
    };
    const QString jpeg = _home->path() + QStringLiteral("/copy.jpg");
    saveAs(jpeg);
    // Reads the format from the contents, so a PNG merely copied under a .jpg name would be found
    // out.
    QCOMPARE(QImageReader::imageFormat(jpeg), QByteArray("jpeg"));
    QCOMPARE(QImageReader(jpeg).size(), QSize(400, 300));
    // A save that worked stays silent.
    QCOMPARE(controller->window()->findChild<QMessageBox *>(), nullptr);

    saveAs(_home->path() + QStringLiteral("/copy.xyz"));
    // Nothing may be left behind under the refused name, not even an empty file.
    QVERIFY(!QFile::exists(_home->path() + QStringLiteral("/copy.xyz")));
    QMessageBox *box = controller->window()->findChild<QMessageBox *>();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("The picture could not be saved as \"copy.xyz\"."));
    box->close();
}

QTEST_MAIN(TestImageWindow)
#include "test_imagewindow.moc"
