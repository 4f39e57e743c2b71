#include "groups/imagecontroller.h"
#include "groups/imagewindow.h"
#include "nodes/consolecapture.h"
#include "support/testenvironment.h"
#include "testimages.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QtTest>

namespace {

bool isReddish(const QImage &image)
{
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    return middle.red() > middle.blue() + 50;
}

} // namespace

class TestImageWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pictureThatDoesNotLoadOpensNothing();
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
    void refreshLoadsThePictureAgain();
    void openingAgainBringsBackAMinimisedWindow();
    void userResizeKeepsTheProportions();
    void closeIsSaidOnce();
    void saveCopiesTheFile();
    void saveCopyInTheNamedFormat();

private:
    std::unique_ptr<ImageController> open(QSize pixels, QColor color = QColor(200, 120, 40));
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

std::unique_ptr<ImageController> TestImageWindow::open(QSize pixels, QColor color)
{
    if (!TestImages::picture(pixels.width(), pixels.height(), color).save(picturePath()))
        return nullptr;
    return ImageController::create(picturePath(), QStringLiteral("AIA 94"), QStringLiteral("https://example.org/"),
                                   nullptr);
}

void TestImageWindow::pictureThatDoesNotLoadOpensNothing()
{
    ConsoleCapture console;
    QVERIFY(TestImages::write(picturePath(), "<html><body>Service Unavailable</body></html>"));
    const auto controller = ImageController::create(picturePath(), QStringLiteral("AIA 94"), QString(), nullptr);
    QVERIFY(!controller);
    QCOMPARE(console.lines(), QStringList{QStringLiteral("ImageController (AIA 94): image == nil")});
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                         [](QWidget *widget) { return qobject_cast<ImageWindow *>(widget) && widget->isVisible(); }));
}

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
    QCOMPARE(controller->titleBarHeight(), float(window->height() - 400));
    // The largest zoom (1200 x 600) needs every pixel the file has.
    QCOMPARE(window->imageView()->image().size(), QSize(1000, 500));
}

// A picture taller than the screen opens in a window that fits it, in
// proportion; its limits follow from that size.
void TestImageWindow::opensWithinTheScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize pixels(available.height() * 2, available.height() * 2);
    const auto controller = open(pixels);
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    const QSize content = window->contentSize();
    QVERIFY(content.height() + window->chromeHeight() < available.height());
    QVERIFY(content.height() > available.height() / 2);
    QVERIFY(qAbs(content.width() - content.height()) <= 1);
    QCOMPARE(controller->defaultSize(), QSizeF(content));
    QCOMPARE(window->contentMaxSize(), QSizeF(content) * 1.5);
}

void TestImageWindow::zoomCommands_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QSize>("content");
    QTest::newRow("larger") << QStringList{"larger"} << QSize(528, 264);
    QTest::newRow("larger twice") << QStringList{"larger", "larger"} << QSize(581, 290);
    // 480 / 1.1 and 240 / 1.1, rounded to whole pixels.
    QTest::newRow("smaller") << QStringList{"smaller"} << QSize(436, 218);
    QTest::newRow("smallest") << QStringList{"smallest"} << QSize(120, 60);
    QTest::newRow("largest") << QStringList{"largest"} << QSize(720, 360);
    QTest::newRow("larger stops at the largest") << QStringList{"largest", "larger"} << QSize(720, 360);
    QTest::newRow("smaller stops at the smallest") << QStringList{"smallest", "smaller"} << QSize(120, 60);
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
    const QSize opened = window->contentSize();
    for (int i = 0; i < times; ++i) {
        if (command == "larger")
            controller->zoomOut();
        else
            controller->viewAtMaxSize();
    }
    const QSize content = window->contentSize();
    QVERIFY2(content.width() <= available.width() && content.height() + window->chromeHeight() <= available.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(content.width()).arg(content.height())));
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
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
    QWidget *button = toolbar->widgetForAction(save);
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());
    QVERIFY(toolbar->rect().contains(button->geometry()));
}

void TestImageWindow::zoomKeepsTheTopLeftCorner()
{
    const auto controller = open(QSize(600, 400));
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    window->move(40, 30);
    const QPoint topLeft = window->geometry().topLeft();
    controller->zoomOut();
    QCOMPARE(window->geometry().topLeft(), topLeft);
    QCOMPARE(window->contentSize(), QSize(660, 440));
    controller->zoomToNewSize(QSizeF(300, 200), false);
    QCOMPARE(window->geometry().topLeft(), topLeft);
    QCOMPARE(window->contentSize(), QSize(300, 200));
    controller->zoomToNewSize(QSizeF(450, 300), true);
    QTRY_COMPARE(window->contentSize(), QSize(450, 300));
    QCOMPARE(window->geometry().topLeft(), topLeft);
}

void TestImageWindow::defaultSizeCentresTheWindow()
{
    const auto controller = open(QSize(400, 300));
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    window->move(0, 0);
    controller->zoomOut();
    controller->viewAtDefaultSize();
    QCOMPARE(window->contentSize(), QSize(400, 300));
    const QPoint centre = window->screen()->availableGeometry().center();
    QVERIFY2((window->frameGeometry().center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(window->frameGeometry().center().x()).arg(centre.x())));
}

void TestImageWindow::commandsAreInToolbarAndMenu()
{
    const auto controller = open(QSize(400, 300));
    QVERIFY(controller);
    const QList<QAction *> commands = controller->commands();
    QCOMPARE(commands.size(), 8);
    QToolBar *toolbar = controller->window()->findChild<QToolBar *>();
    QVERIFY(toolbar);
    QList<QAction *> menuCommands;
    for (QAction *menu : controller->window()->menuBar()->actions())
        menuCommands += menu->menu()->actions();
    QSet<QKeyCombination> withoutShift;
    for (QAction *action : commands) {
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
        QVERIFY(toolbar->actions().contains(action));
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
    QCOMPARE(controller->window()->contentSize(), QSize(440, 330));
    commands.at(1)->trigger();
    QCOMPARE(controller->window()->contentSize(), QSize(400, 300));
    commands.at(5)->trigger();
    QVERIFY(controller->window()->isMinimized());
}

void TestImageWindow::refreshLoadsThePictureAgain()
{
    const auto controller = open(QSize(400, 300), Qt::red);
    QVERIFY(controller);
    ImageWindow *window = controller->window();
    controller->zoomIn();
    const QSize zoomed = window->contentSize();
    QVERIFY(isReddish(window->imageView()->image()));
    // What is painted is the picture, filling the content.
    const QImage painted = window->imageView()->grab().toImage();
    QVERIFY(isReddish(painted));
    QVERIFY(qAbs(painted.pixelColor(2, 2).red() - 255) < 30);

    QVERIFY(TestImages::picture(200, 100, Qt::blue).save(picturePath()));
    controller->updateWithOpen(false);
    QCOMPARE(window->imageView()->image().size(), QSize(200, 100));
    QVERIFY(!isReddish(window->imageView()->image()));
    // The size stays, limits and all.
    QCOMPARE(window->contentSize(), zoomed);
    QCOMPARE(controller->defaultSize(), QSizeF(400, 300));

    QVERIFY(QFile::remove(picturePath()));
    controller->updateWithOpen(true);
    QVERIFY(window->imageView()->image().isNull());
    QVERIFY(window->isVisible());
}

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

void TestImageWindow::closeIsSaidOnce()
{
    auto controller = open(QSize(400, 300));
    QVERIFY(controller);
    QPointer<ImageWindow> window = controller->window();
    QSignalSpy closed(controller.get(), &ImageController::windowClosed);
    // Said while the window closes: it is still on show then.
    bool visibleWhenSaid = false;
    connect(controller.get(), &ImageController::windowClosed, this, [&] { visibleWhenSaid = window->isVisible(); });
    QVERIFY(window->close());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().first().value<ImageController *>(), controller.get());
    QVERIFY(visibleWhenSaid);
    QVERIFY(!window->isVisible());
    // The window outlives its close and goes with its controller.
    QVERIFY(window);
    QCoreApplication::processEvents();
    controller.reset();
    QVERIFY(!window);
    QCOMPARE(closed.count(), 1);
}

void TestImageWindow::saveCopiesTheFile()
{
    const auto controller = open(QSize(400, 300));
    QVERIFY(controller);
    controller->saveDocument();
    QFileDialog *dialog = controller->window()->findChild<QFileDialog *>();
    QVERIFY(dialog);
    QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("AIA_0094.png"));
    // A file already there (the dialog has asked) is replaced by the copy.
    const QString target = _home->path() + QStringLiteral("/copy.png");
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier file");
    earlier.close();
    dialog->selectFile(target);
    // The user's "Replace" in the dialog's question.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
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
    const auto saveAs = [&controller](const QString &target) {
        controller->saveDocument();
        QFileDialog *dialog = controller->window()->findChild<QFileDialog *>();
        QVERIFY(dialog);
        dialog->selectFile(target);
        static_cast<QDialog *>(dialog)->accept();
    };
    const QString jpeg = _home->path() + QStringLiteral("/copy.jpg");
    saveAs(jpeg);
    QCOMPARE(QImageReader::imageFormat(jpeg), QByteArray("jpeg"));
    QCOMPARE(QImageReader(jpeg).size(), QSize(400, 300));
    QCOMPARE(controller->window()->findChild<QMessageBox *>(), nullptr);

    saveAs(_home->path() + QStringLiteral("/copy.xyz"));
    QVERIFY(!QFile::exists(_home->path() + QStringLiteral("/copy.xyz")));
    QMessageBox *box = controller->window()->findChild<QMessageBox *>();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("The picture could not be saved as \"copy.xyz\"."));
    box->close();
}

QTEST_MAIN(TestImageWindow)
#include "test_imagewindow.moc"
