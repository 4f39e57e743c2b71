// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/imagecontroller.h"
#include "groups/imagewindow.h"
#include "groups/timelapseplayer.h"
#include "history/picturehistory.h"
#include "history/timelapseexport.h"
#include "nodes/node.h"
#include "support/testenvironment.h"
#include "support/testfiles.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolBar>
#include <QtTest>

#include <memory>

// The image window of an item with a history, driven as a user would: the
// time slider, Play/Pause on Space, Left and Right, speed and loop.
class TestTimelapsePlayer : public QObject
{
    Q_OBJECT

private:
    // Encodes a one-colour picture as PNG bytes in memory. PNG is lossless, so a pixel read back
    // after decoding equals `colour` exactly, and the tests can compare colours without a
    // tolerance.
    static QByteArray picture(const QColor &colour, const QSize &size = QSize(120, 90))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // QImage::save() needs a device open for writing; the buffer then fills `bytes` directly.
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // Kept: red, green, an unreadable copy, yellow; current: blue.
    void makeHistory()
    {
        // The kept copies are named by their UTC time, so they come out as frames 0 to 3 in the
        // order written, and the current picture is frame 4.
        const QString folder = PictureHistory::itemFolder("c2.png");
        writeFile(folder + "/2026-12-18T18:40:00Z.png", picture(Qt::red));
        writeFile(folder + "/2026-12-18T18:52:00Z.png", picture(Qt::green));
        // The text is no PNG, so decoding fails, yet the file still counts as a frame: index 2
        // exists on the slider and has no picture.
        writeFile(folder + "/2026-12-18T19:04:00Z.png", "damaged");
        writeFile(folder + "/2026-12-18T19:16:00Z.png", picture(Qt::yellow));
        writeFile(_home->dataFolder() + "/c2.png", picture(Qt::blue));
    }

    // `count` kept copies of `colour`, a minute apart, and a current picture of it.
    void makeLongHistory(int count, const QColor &colour, const QSize &size = QSize(120, 90))
    {
        // Encoded once and written `count` times, so that a long history of large pictures stays
        // cheap to set up.
        const QByteArray bytes = picture(colour, size);
        // Minute i becomes hour i / 60 and minute i % 60, so i = 39 gives 00:39 and i = 61 would
        // give 01:01. Each i has its own file name as long as `count` stays within a day's 1440
        // minutes. With the current picture there are `count` + 1 frames.
        for (int i = 0; i < count; ++i)
            writeFile(PictureHistory::itemFolder("c2.png") + "/" +
                          PictureHistory::copyFileName(QDateTime(QDate(2026, 12, 18), QTime(i / 60, i % 60), Qt::UTC),
                                                       "c2.png"),
                      bytes);
        writeFile(_home->dataFolder() + "/c2.png", bytes);
    }

    // What a folder holds, hidden entries too.
    static QStringList entries(const QString &folder)
    {
        // QDir sorts by name by default, so two listings of an unchanged folder compare equal.
        // Hidden entries are asked for so that a temporary with a leading dot can't go unnoticed.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Waits for the player's export to end; answers whether it was stopped.
    static bool waitForExportEnd(TimelapsePlayer *player, bool *stopped)
    {
        // Must be called while the export is still running: with none there it answers false at
        // once and leaves `stopped` untouched.
        TimelapseExport *running = player->runningExport();
        if (!running)
            return false;
        // A spy records only what is emitted after it is attached, so it is made before the wait.
        // The wait runs the event loop, which also lets the window go on working meanwhile.
        QSignalSpy finished(running, &TimelapseExport::finished);
        if (!finished.wait(60000))
            return false;
        *stopped = finished.at(0).at(1).toBool();
        // `stopped` is written only once the signal has arrived, so callers preset it to the
        // opposite of what they expect. The answer is true only if the player has also let go of
        // its export by then.
        return !player->runningExport();
    }

    // Needs `_home`, so it works only between init() and cleanup(). The tests declare the node
    // before the controller: locals are destroyed in reverse order, so the node outlives the
    // window that was given a pointer to it.
    std::unique_ptr<Node> makeNode()
    {
        // DestFileName must stay "c2.png", the name under which the helpers write the current
        // picture and look up its history folder. The tests put the pictures on disk themselves,
        // so nothing has to answer at the URL.
        const QVariantMap dict = {{"URL", "http://127.0.0.1:1/"},
                                  {"SourceFileName", "latest.png"},
                                  {"DestFileName", "c2.png"},
                                  {"NodeName", "LASCO C2"},
                                  {"FileType", 0}};
        return std::make_unique<Node>(*_services, dict, _home->dataFolder(), false);
    }

    // The colour in the middle of what the window shows.
    static QColor shownColour(ImageController *controller)
    {
        const QImage &image = controller->window()->imageView()->image();
        // Without an image the answer is an invalid QColor, which equals none of the colours the
        // tests wait for, so a wait goes on until a picture is there.
        return image.isNull() ? QColor() : QColor(image.pixel(image.width() / 2, image.height() / 2));
    }

    static bool waitForColour(ImageController *controller, const QColor &colour)
    {
        // Frames are decoded after the step that asks for them, so the colour is polled with the
        // event loop running, for up to ten seconds, rather than checked once.
        return QTest::qWaitFor([&] { return shownColour(controller) == colour; }, 10000);
    }

    // A fresh home for each test, so no history or export of one test is seen by the next.
    std::unique_ptr<TemporaryHome> _home;
    TestServices _services;

    // The item's window, once its picture is decoded.
    static std::unique_ptr<ImageController> openWindow(Node *node)
    {
        auto controller = ImageController::create(node->filePath(), "LASCO C2", QString(), node);
        // Null means either that no controller was made or that its picture was still loading
        // after ten seconds. The tests change frames only after this, so a late first load can't
        // be mistaken for a step.
        if (!controller || !QTest::qWaitFor([&controller] { return !controller->isLoading(); }, 10000))
            return nullptr;
        return controller;
    }

private Q_SLOTS:
    // QtTest calls init() before each test function, and before each data row of one, and
    // cleanup() after it. By cleanup() the test's own locals, windows included, are already gone,
    // so the folder is removed last.
    void init() { _home = std::make_unique<TemporaryHome>(); }
    void cleanup() { _home.reset(); }

    void noHistoryNoBar()
    {
        // A current picture alone is one frame, with nothing to play: neither player nor bar may
        // be made.
        writeFile(_home->dataFolder() + "/c2.png", picture(Qt::blue));
        auto node = makeNode();
        auto controller = openWindow(node.get());
        QVERIFY(controller);
        QVERIFY(!controller->timelapse());
        QVERIFY(!controller->window()->findChild<QToolBar *>("timelapseBar"));
    }

    // The first kept copy brings the bar to a window already open.
    void barComesWithTheFirstCopy()
    {
        writeFile(_home->dataFolder() + "/c2.png", picture(Qt::blue));
        auto node = makeNode();
        auto controller = openWindow(node.get());
        QVERIFY(QTest::qWaitForWindowExposed(controller->window()));
        // Remembered before the bar exists and compared after it has come: the bar must add to the
        // window's height and not take it from the picture.
        const QSize content = controller->window()->contentSize();
        // An update without any kept copy must not bring the bar; this is the control for the same
        // call below, after a copy is written.
        controller->updateWithOpen(false);
        QVERIFY(!controller->timelapse());

        writeFile(PictureHistory::itemFolder("c2.png") + "/2026-12-18T18:40:00Z.png", picture(Qt::red));
        controller->updateWithOpen(false);
        QVERIFY(controller->timelapse());
        // One kept copy and the current picture make two frames, so the last index is 1.
        QCOMPARE(controller->timelapse()->slider()->maximum(), 1);
        QCOMPARE(controller->window()->contentSize(), content);
        // Kept to compare by address later: the second update must reuse this player, not build
        // another.
        TimelapsePlayer *player = controller->timelapse();

        // A second copy: the same bar, with the new frames, at the newest.
        writeFile(PictureHistory::itemFolder("c2.png") + "/2026-12-18T18:52:00Z.png", picture(Qt::green));
        controller->updateWithOpen(false);
        QCOMPARE(controller->timelapse(), player);
        QCOMPARE(player->slider()->maximum(), 2);
        // The view was at the newest frame, index 1, and follows to the new newest, index 2,
        // instead of staying at its old number.
        QCOMPARE(player->currentFrame(), 2);
        QCOMPARE(controller->window()->findChildren<QToolBar *>("timelapseBar").size(), 1);
    }

    void sliderAndKeys()
    {
        // The bar speaks local time, with UTC in its tooltip.
        TimeZoneScope zone("Europe/Berlin");
        // The history must be on disk before the window opens, since the player is expected
        // straight after openWindow().
        makeHistory();
        auto node = makeNode();
        auto controller = openWindow(node.get());
        QVERIFY(controller);
        TimelapsePlayer *player = controller->timelapse();
        QVERIFY(player);
        ImageWindow *window = controller->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QToolBar *bar = window->findChild<QToolBar *>("timelapseBar");
        QVERIFY(bar);
        QCOMPARE(window->toolBarArea(bar), Qt::BottomToolBarArea);
        // The bar is chrome: the picture keeps its proportions above it.
        QCOMPARE(window->contentSize(), QSize(120, 90));

        QSlider *slider = player->slider();
        // Four kept copies and the current picture are frames 0 to 4, and the window opens on the
        // newest.
        QCOMPARE(slider->maximum(), 4);
        QCOMPARE(slider->value(), 4);
        QVERIFY(waitForColour(controller.get(), Qt::blue));

        // Left steps back, and over the copy that cannot be read.
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(slider->value(), 3);
        QVERIFY(waitForColour(controller.get(), Qt::yellow));
        // Berlin is one hour ahead of UTC in December, so 19:16 UTC reads 20:16.
        QCOMPARE(slider->toolTip(), "2026-12-18 20:16 (19:16 UTC)");
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(slider->value(), 2);
        // That the copy is unreadable is known only once decoding has been tried, so the texts
        // that say so are checked after this wait.
        QVERIFY(QTest::qWaitFor([&] { return player->cache()->isUnreadable(2); }, 10000));
        QCOMPARE(slider->toolTip(), "2026-12-18 20:04 (19:04 UTC): this copy cannot be read, it is skipped");
        QVERIFY(bar->findChild<QLabel *>());
        QCOMPARE(bar->findChild<QLabel *>()->text(), "2026-12-18 20:04 (unreadable)");
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(slider->value(), 1);
        QVERIFY(waitForColour(controller.get(), Qt::green));
        QCOMPARE(bar->findChild<QLabel *>()->text(), "2026-12-18 19:52");
        // Frame 2 is marked unreadable by now, so Right goes from 1 straight to 3.
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(slider->value(), 3);
        QVERIFY(waitForColour(controller.get(), Qt::yellow));

        // Dragging the slider shows its frame.
        slider->setValue(0);
        QVERIFY(waitForColour(controller.get(), Qt::red));
        // At the first frame Left has nowhere to go: it stays at 0 and doesn't wrap round to the
        // newest.
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(slider->value(), 0);
    }

    void playPauseAndLoop()
    {
        makeHistory();
        auto node = makeNode();
        auto controller = openWindow(node.get());
        TimelapsePlayer *player = controller->timelapse();
        ImageWindow *window = controller->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A high speed keeps the runs short; the loop button is set explicitly so that the test
        // doesn't depend on its default.
        player->speedField()->setValue(30);
        player->loopButton()->setChecked(false);

        // From the last frame, Space plays from the first, through the
        // unreadable one, and stops at the end without loop.
        QList<int> seen;
        // Notes the order in which frames come up. An unreadable frame has a null image and is
        // left out, and a frame reported twice running is noted once, so one pass over frames 0 to
        // 4 reads 0, 1, 3, 4.
        connect(player->cache(), &FrameCache::frameReady, this, [&](int index, const QImage &image) {
            if (!image.isNull() && (seen.isEmpty() || seen.last() != index))
                seen << index;
        });
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(player->isPlaying());
        QCOMPARE(player->playAction()->text(), "Pause");
        // Nothing pauses it here: playing has to end by itself at the last frame.
        QVERIFY(QTest::qWaitFor([&] { return !player->isPlaying(); }, 10000));
        QCOMPARE(seen, QList<int>({0, 1, 3, 4}));
        QCOMPARE(player->currentFrame(), 4);
        QCOMPARE(player->playAction()->text(), "Play");

        // With loop it goes round until paused.
        player->loopButton()->setChecked(true);
        // Cleared before Space, so that the second run is counted from its own first frame.
        seen.clear();
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(QTest::qWaitFor([&] { return seen.size() >= 6; }, 10000));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(!player->isPlaying());
        // More frames may arrive before the pause takes effect, so only the first six are
        // compared: one whole round of four, then 0 and 1 of the next.
        QCOMPARE(seen.mid(0, 6), QList<int>({0, 1, 3, 4, 0, 1}));
        const int stopped = player->currentFrame();
        // The event loop runs on for 200 ms, so a step still pending after the pause would show as
        // a changed frame.
        QTest::qWait(200);
        QCOMPARE(player->currentFrame(), stopped);
    }

    // However long the history, only the frames around the one shown stay decoded.
    void memoryIsBounded()
    {
        const QString folder = PictureHistory::itemFolder("c2.png");
        // Forty copies a minute apart, with hues 9 degrees apart: the last is 39 * 9 = 351, still
        // below the limit of 360. Each frame therefore has its own colour.
        for (int i = 0; i < 40; ++i)
            writeFile(folder + "/" +
                          PictureHistory::copyFileName(QDateTime(QDate(2026, 12, 18), QTime(i / 60, i % 60), Qt::UTC),
                                                       "c2.png"),
                      picture(QColor::fromHsv(i * 9, 255, 255)));
        writeFile(_home->dataFolder() + "/c2.png", picture(Qt::blue));
        auto node = makeNode();
        auto controller = openWindow(node.get());
        TimelapsePlayer *player = controller->timelapse();
        QCOMPARE(player->slider()->maximum(), 40);
        // Starts at the current picture, frame 40, so the first step shows 39 and the last shows
        // 0. Each step waits until its frame is really shown, so decoding happens for all of them,
        // and the bound is checked at each one, not only at the end.
        for (int i = 39; i >= 0; --i) {
            player->stepBackward();
            QVERIFY(QTest::qWaitFor([&] { return player->shownFrame() == i; }, 10000));
            QVERIFY(player->cache()->decodedCount() <= player->cache()->capacity());
        }
        // Room for the frame shown and kNeighbours on either side of it.
        QCOMPARE(player->cache()->capacity(), 1 + 2 * FrameCache::kNeighbours);
        // The ones beside the frame shown come next, unasked.
        QVERIFY(QTest::qWaitFor([&] { return player->cache()->isDecoded(1) && player->cache()->isDecoded(2); }, 10000));
        // Frame 10 was decoded when the walk passed it, so its absence proves that frames left
        // behind are dropped.
        QVERIFY(!player->cache()->isDecoded(10));
    }

    // Drawing the time needs fonts, so it is checked here, with a GUI.
    void exportDrawsTheTimeWhenAsked()
    {
        makeHistory();
        // Reads the frames straight from disk, without a window. The unreadable copy is among the
        // five; it is only found out, and skipped, when the export tries to decode it.
        const QList<Timelapse::Frame> frames =
            Timelapse::framesOf("c2.png", _home->dataFolder() + "/c2.png", QDateTime());
        QCOMPARE(frames.size(), 5);
        Timelapse::Options options;
        // The pictures are 120 by 90, so a width of 240 gives 240 by 180 with the proportions
        // kept.
        options.width = 240;
        const QString plain = _home->path() + "/plain";
        const QString stamped = _home->path() + "/stamped";
        QCOMPARE(Timelapse::exportFrames(frames, plain, options).framesWritten, 4);
        // The only option changed between the two exports, so any difference between their
        // pictures comes from the stamp.
        options.stampTime = true;
        const Timelapse::Result result = Timelapse::exportFrames(frames, stamped, options);
        QVERIFY(result.ok());
        QCOMPARE(result.framesSkipped, 1);
        // Exported frames are numbered from 1, so this is the oldest one, the red copy.
        const QImage without(plain + "/" + Timelapse::frameFileName(1));
        const QImage with(stamped + "/" + Timelapse::frameFileName(1));
        QCOMPARE(with.size(), QSize(240, 180));
        // The lower left corner carries the time; the middle is the picture.
        QCOMPARE(with.pixel(120, 60), without.pixel(120, 60));
        bool differs = false;
        // Looks along one row, 12 pixels above the bottom edge, from x = 8 to 107, and stops at
        // the first pixel that differs. One is enough, so the check doesn't depend on which font
        // draws the text.
        for (int x = 0; x < 100 && !differs; ++x)
            differs = with.pixel(x + 8, 180 - 12) != without.pixel(x + 8, 180 - 12);
        QVERIFY(differs);

        // Stopped half way, it says so.
        int calls = 0;
        // The callback is asked after each frame and stops the export by returning false. With 5
        // frames total / 2 is 2: at 1 it goes on, at 2 it stops, hence two calls.
        const Timelapse::Result stopped =
            Timelapse::exportFrames(frames, _home->path() + "/stopped.webp", options, [&](int done, int total) {
                ++calls;
                return done < total / 2;
            });
        QCOMPARE(stopped.error, "stopped");
        QCOMPARE(calls, 2);
        QVERIFY(!QFileInfo::exists(_home->path() + "/stopped.webp"));
    }

    // A download replacing the player's frames while an export runs changes
    // nothing of what is written: the worker has its own copy.
    void exportWritesItsOwnCopy()
    {
        // Twelve copies and the current picture are thirteen frames, the number the progress bar
        // and the output are checked against.
        makeLongHistory(12, Qt::red);
        auto node = makeNode();
        auto controller = openWindow(node.get());
        TimelapsePlayer *player = controller->timelapse();
        QVERIFY(player);
        writeFile(_home->path() + "/blue.png", picture(Qt::blue));
        // A single frame of another colour: if the worker read the player's list, blue pictures or
        // a shorter output would give it away.
        const QList<Timelapse::Frame> replacement = {{_home->path() + "/blue.png", QDateTime::currentDateTimeUtc()}};
        const QString out = _home->path() + "/frames";
        Timelapse::Options options;
        options.width = 60;
        QVERIFY(player->startExport(out, options));
        // One export at a time: a second start is refused while the first runs, and the first goes
        // on undisturbed.
        QVERIFY(!player->startExport(_home->path() + "/second", options));
        // isVisibleTo() asks whether the widget would show if the window did, so the answer
        // doesn't depend on the window being on screen.
        QVERIFY(player->exportProgress()->isVisibleTo(controller->window()));
        QCOMPARE(player->exportProgress()->maximum(), 13);
        QVERIFY(!player->exportAction()->isEnabled());
        // Replaced at once, and again with every frame written.
        player->setFrames(replacement);
        connect(player->runningExport(), &TimelapseExport::progressed, this, [&] { player->setFrames(replacement); });
        // Preset to the wrong answer, so that the check below passes only if the signal really
        // delivered false.
        bool stopped = true;
        QVERIFY(waitForExportEnd(player, &stopped));
        QVERIFY(!stopped);
        // The player itself did take the replacement: one frame, so the last index is 0. Only the
        // export kept to the old list.
        QCOMPARE(player->slider()->maximum(), 0);
        QVERIFY(!player->exportProgress()->isVisibleTo(controller->window()));
        QVERIFY(player->exportAction()->isEnabled());

        // The first list's thirteen red frames, none of the blue one.
        const QStringList written = QDir(out).entryList(QDir::Files);
        QCOMPARE(written.size(), 13);
        // A width of 60 makes the frames 60 by 45, so (30, 20) is close to the middle.
        for (int number = 1; number <= 13; ++number)
            QCOMPARE(QImage(out + "/" + Timelapse::frameFileName(number)).pixelColor(30, 20), QColor(Qt::red));
        // The output folder is "frames", without a dot, so this filter leaves it out and catches
        // only leftovers with ".frames" in their name.
        QCOMPARE(entries(_home->path()).filter(".frames"), QStringList());
        // It says where, with the button that shows it.
        auto *box = controller->window()->findChild<QMessageBox *>("exportWrittenBox");
        QVERIFY(box);
        QVERIFY(box->text().contains(out));
        QVERIFY(box->findChild<QPushButton *>("showExportButton"));
    }

    // Cancel leaves no file, no temporary, and a folder's earlier frames as they were.
    void cancelLeavesNothing_data()
    {
        // The column names must match the QFETCH names in cancelLeavesNothing(), which runs once
        // for each row.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existingFolder");
        QTest::newRow("webp") << "out.webp" << false;
        QTest::newRow("new folder") << "frames" << false;
        QTest::newRow("existing folder") << "frames" << true;
    }

    void cancelLeavesNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, existingFolder);
        makeLongHistory(8, Qt::red);
        // A folder of its own, so that its listing holds only what the export made and not the
        // home's other contents.
        const QString parent = _home->path() + "/exports";
        const QString out = parent + "/" + name;
        QVERIFY(QDir().mkpath(parent));
        if (existingFolder) {
            // Green, while the history is red: an earlier frame that was overwritten would show by
            // its colour.
            writeFile(out + "/" + Timelapse::frameFileName(1), picture(Qt::green));
            writeFile(out + "/" + Timelapse::frameFileName(2), picture(Qt::green));
        }
        // Taken before the window and the export exist. For a new output the folder to compare is
        // the parent, which is still empty.
        const QStringList before = entries(existingFolder ? out : parent);
        auto node = makeNode();
        auto controller = openWindow(node.get());
        TimelapsePlayer *player = controller->timelapse();
        QVERIFY(player);
        QVERIFY(player->startExport(out, Timelapse::Options()));
        QVERIFY(player->cancelExportButton()->isVisibleTo(controller->window()));
        // Clicked right after the start, with no event loop run in between, so the cancel comes as
        // early as a user's could.
        player->cancelExportButton()->click();
        bool stopped = false;
        QVERIFY(waitForExportEnd(player, &stopped));
        QVERIFY(stopped);
        QCOMPARE(entries(existingFolder ? out : parent), before);
        // Looks beside the output too: a temporary next to an existing folder would not show in
        // that folder's own listing.
        QCOMPARE(entries(parent), QStringList(existingFolder ? QStringList{name} : QStringList()));
        // The listing compares names only; the colour shows that the file behind the name is still
        // the earlier one.
        if (existingFolder)
            QCOMPARE(QImage(out + "/" + Timelapse::frameFileName(1)).pixelColor(10, 10), QColor(Qt::green));
        // The box that reports a written export must not appear for a cancelled one.
        QVERIFY(!controller->window()->findChild<QMessageBox *>());
        QVERIFY(!player->cancelExportButton()->isVisibleTo(controller->window()));
        QVERIFY(player->exportAction()->isEnabled());
    }

    // An export into a folder that exists replaces its earlier frames only
    // once it is whole.
    void exportReplacesEarlierFramesWhenWhole()
    {
        makeHistory();
        const QList<Timelapse::Frame> frames =
            Timelapse::framesOf("c2.png", _home->dataFolder() + "/c2.png", QDateTime());
        const QString out = _home->path() + "/frames";
        // Six earlier frames against four new ones: 1 to 4 must be replaced, and 5 and 6 must go,
        // or the old tail would play on after the new animation.
        for (int number = 1; number <= 6; ++number)
            writeFile(out + "/" + Timelapse::frameFileName(number), picture(Qt::black));
        // Not a frame by its name, so replacing the frames must leave it alone.
        writeFile(out + "/notes.txt", "kept");
        const Timelapse::Result result = Timelapse::exportFrames(frames, out, Timelapse::Options());
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.notes, QStringList{"removed 6 earlier frames from " + out});
        // The unreadable copy leaves no gap in the numbers: four frames are written as 1 to 4. The
        // list is built in the name order that entries() returns.
        QStringList expected;
        for (int number = 1; number <= 4; ++number)
            expected << Timelapse::frameFileName(number);
        expected << "notes.txt";
        QCOMPARE(entries(out), expected);
        QCOMPARE(QImage(out + "/" + Timelapse::frameFileName(1)).pixelColor(10, 10), QColor(Qt::red));
    }

    // The window's event loop goes on while an export runs: a timer set off
    // before it fires while it still runs (and stops it, to be quick).
    void windowAnswersDuringExport()
    {
        // Forty-one large frames, so that the export is still busy when the timer fires.
        makeLongHistory(40, Qt::red, QSize(1024, 768));
        auto node = makeNode();
        auto controller = openWindow(node.get());
        TimelapsePlayer *player = controller->timelapse();
        QVERIFY(player);
        bool firedWhileRunning = false;
        // A zero timer fires only when the event loop next runs, which here is inside
        // waitForExportEnd(). Had startExport() done the work itself before returning, no export
        // would be running by then and the flag would stay false.
        QTimer::singleShot(0, this, [&] {
            firedWhileRunning = player->runningExport() && player->runningExport()->isRunning();
            // Cancelled from inside the event loop; the wait then ends with `stopped` true and
            // without encoding all the frames.
            if (player->runningExport())
                player->runningExport()->cancel();
        });
        QVERIFY(player->startExport(_home->path() + "/busy.webp", Timelapse::Options()));
        bool stopped = false;
        QVERIFY(waitForExportEnd(player, &stopped));
        QVERIFY(firedWhileRunning);
        QVERIFY(stopped);
        QVERIFY(!QFileInfo::exists(_home->path() + "/busy.webp"));
    }

    // Closing the window stops its export and leaves nothing of it.
    void closingStopsTheExport()
    {
        makeLongHistory(20, Qt::red, QSize(1024, 768));
        auto node = makeNode();
        auto controller = openWindow(node.get());
        QVERIFY(controller->timelapse()->startExport(_home->path() + "/closed.webp", Timelapse::Options()));
        // Destroys the window with the export still under way. The folder is checked directly
        // afterwards, with no event loop run between, so stopping the worker and removing its
        // files must be finished when the destructor returns.
        controller.reset();
        // Matches any name containing "closed", so a temporary named after the output is caught as
        // well as the output itself.
        QCOMPARE(entries(_home->path()).filter("closed"), QStringList());
    }

    void exportMenu()
    {
        makeHistory();
        auto node = makeNode();
        auto controller = openWindow(node.get());
        const QList<QAction *> menus = controller->window()->menuBar()->actions();
        QCOMPARE(menus.value(0)->text(), "&File");
        // Compares the action itself, not its text: the menu holds the player's own action, so
        // when the player disables it during an export the menu entry is disabled too.
        QCOMPARE(menus.value(0)->menu()->actions().value(0), controller->timelapse()->exportAction());
        QCOMPARE(controller->timelapse()->exportAction()->text(), "Export Animation...");
    }
};

// Supplies main() with the application object that widgets need. The include after it is required
// because a Q_OBJECT class defined in a .cpp file needs its generated code compiled in the same
// file, after the class.
QTEST_MAIN(TestTimelapsePlayer)
#include "test_timelapseplayer.moc"
