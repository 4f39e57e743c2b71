// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groupfixture.h"

#include "groups/imagecontroller.h"
#include "groups/imagepane.h"
#include "groups/imagewindow.h"
#include "groups/picturedecoder.h"
#include "nodes/consolecapture.h"
#include "platform/filebrowser.h"
#include "support/testencoding.h"
#include "testimages.h"

#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

QVariantMap oneNode(const QString &fileName)
{
    QVariantMap node = GroupFixture::node(QStringLiteral("a"));
    node[QStringLiteral("DestFileName")] = fileName;
    return {{QStringLiteral("Domain0"), QVariantMap{{QStringLiteral("DomainName"), QStringLiteral("D")},
                                                    {QStringLiteral("Node0"), node},
                                                    {QStringLiteral("Node1"), GroupFixture::node("b")}}}};
}

QMessageBox *openBox(QWidget *window)
{
    const QList<QMessageBox *> boxes = window->findChildren<QMessageBox *>();
    return boxes.size() == 1 ? boxes.first() : nullptr;
}

} // namespace

// The selected node's picture: decoded off the GUI thread, raster formats
// only; and the commands on its file, Save Image and Show File.
class TestGroupPictures : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<GroupFixture> fixture;

    GroupView *shownView(const QVariantMap &root)
    {
        GroupView *view = fixture->load(root);
        view->resize(900, 700);
        view->show();
        if (!QTest::qWaitForWindowExposed(view))
            return nullptr;
        return view;
    }

private Q_SLOTS:
    void init() { fixture = std::make_unique<GroupFixture>(); }
    void cleanup() { fixture.reset(); }

    // A view that never shows a picture costs no thread: the decoder's own
    // starts with the first picture asked for.
    void decoderThreadStartsWithTheFirstPicture()
    {
        const auto threads = [] {
            return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        };
        const qsizetype before = threads();
        PictureDecoder decoder;
        QCOMPARE(threads(), before);
        GroupFixture::writeFile(fixture->dataFile("a.png"), TestEncoding::picture("PNG", 8, 6));
        QSignalSpy decoded(&decoder, &PictureDecoder::decoded);
        decoder.decode(fixture->dataFile("a.png"), 1.0);
        QVERIFY(decoded.wait());
        const auto picture = decoded.first().at(1).value<std::optional<ScaledImage>>();
        QVERIFY(picture);
        QCOMPARE(picture->image.size(), QSize(8, 6));
        QCOMPARE(threads(), before + 1);
    }

    void notShown_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("SVG drawing") << TestImages::costlySvg();
        QTest::newRow("gzip-compressed SVG drawing") << TestEncoding::gzip(TestImages::costlySvg());
        QTest::newRow("BMP picture") << TestEncoding::picture("BMP");
    }

    // A file of the data folder that is not a raster picture the program
    // shows is never decoded, whatever its name: the pane shows the no-data
    // picture, and the view answers while the decoder looks at the file.
    void notShown()
    {
        QFETCH(QByteArray, contents);
        GroupFixture::writeFile(fixture->dataFile("a.jpg"), contents);
        GroupView *view = shownView(oneNode("a.jpg"));
        QVERIFY(view);

        fixture->selectWithoutWaiting(fixture->nodeNamed("a"));
        // Back from the click before anything was decoded.
        QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DownloadingDataSolar"));
        QVERIFY(part<PictureDecoder>(view, "pictureDecoder")->isBusy());
        QCOMPARE(part<QLabel>(view, "nodeTitleField")->text(), QStringLiteral("a title"));
        fixture->waitForPicture();
        QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DataNotLoadedSolar"));

        // Nor does its window show it: the window opens on the downloading
        // picture and shows the same refusal once its decoder has looked.
        view->zoomSelectedNodeData();
        QCOMPARE(view->imageWindows().size(), 1);
        ImageController *controller = view->imageWindows().first();
        QVERIFY(controller->window()->isVisible());
        QCOMPARE(QFileInfo(controller->window()->imageView()->placeholder()).baseName(),
                 QStringLiteral("DownloadingDataSolar"));
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(QFileInfo(controller->window()->imageView()->placeholder()).baseName(),
                 QStringLiteral("DataNotLoadedSolar"));
        QVERIFY(controller->window()->imageView()->image().isNull());
    }

    // A picture larger than the decode limits allow shows the no-data picture.
    void beyondTheDecodeLimit()
    {
        GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(1024, 512)));
        GroupView *view = shownView(oneNode("a.png"));
        QVERIFY(view);
        const int savedLimit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(1);
        fixture->select(fixture->nodeNamed("a"));
        QImageReader::setAllocationLimit(savedLimit);
        QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DataNotLoadedSolar"));
    }

    // A large picture is decoded while the window goes on: the pane shows the
    // downloading picture meanwhile, then the picture.
    void largePictureShownWhenDecoded()
    {
        GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(6000, 4500), Qt::darkRed));
        GroupView *view = shownView(oneNode("a.png"));
        QVERIFY(view);
        fixture->selectWithoutWaiting(fixture->nodeNamed("a"));
        QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("DownloadingDataSolar"));
        QVERIFY(part<PictureDecoder>(view, "pictureDecoder")->isBusy());
        // The buttons are up to date at once: the file is there.
        QVERIFY(part<QPushButton>(view, "zoomImageButton")->isEnabled());
        fixture->waitForPicture();
        QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QString());
        QCOMPARE(part<ImagePane>(view, "imageView")->displaySize(), QSizeF(800, 600));
        const QImage shot = part<ImagePane>(view, "imageView")->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::darkRed));

        // Its window opens at once on the pane's picture, at the picture's
        // size, and gets the larger decode for its zoom when that is done.
        view->zoomSelectedNodeData();
        QCOMPARE(view->imageWindows().size(), 1);
        ImageController *controller = view->imageWindows().first();
        QVERIFY(controller->isLoading());
        QCOMPARE(controller->window()->imageView()->image(), part<ImagePane>(view, "imageView")->image());
        QCOMPARE(controller->window()->contentSize(), QSize(800, 600));
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(controller->window()->imageView()->image().size(), QSize(1200, 900));
        QCOMPARE(controller->defaultSize(), QSizeF(800, 600));
    }

    // The newest selection wins: a picture still being decoded when another
    // row is chosen is never shown.
    void newestSelectionWins()
    {
        GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(6000, 4500), Qt::darkRed));
        GroupFixture::writeFile(fixture->dataFile("b.png"), pngBytes(QSize(120, 90), Qt::darkCyan));
        GroupView *view = shownView(oneNode("a.png"));
        QVERIFY(view);
        fixture->selectWithoutWaiting(fixture->nodeNamed("a"));
        fixture->selectWithoutWaiting(fixture->nodeNamed("b"));
        fixture->waitForPicture();
        QCOMPARE(view->selectedNode(), fixture->nodeNamed("b"));
        QCOMPARE(part<ImagePane>(view, "imageView")->displaySize(), QSizeF(120, 90));
        const QImage shot = part<ImagePane>(view, "imageView")->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::darkCyan));

        // A domain chosen while a picture decodes keeps the splash picture.
        fixture->selectWithoutWaiting(fixture->nodeNamed("a"));
        fixture->select(view->domains().first());
        fixture->waitForPicture();
        QCOMPARE(part<ImagePane>(view, "imageView")->imageName(), QStringLiteral("SplashSolar"));
    }

    void saveImage_data()
    {
        QTest::addColumn<QByteArray>("contents"); // of the node's file, a.jpg
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format"); // of the file written
        QTest::addColumn<bool>("sameBytes");

        const QByteArray jpeg = jpegBytes(QSize(64, 48));
        QTest::newRow("a name of the file's own format") << jpeg << "copy.jpg"
                                                         << "copy.jpg" << QByteArray("jpeg") << true;
        QTest::newRow("the other spelling of its format") << jpeg << "copy.JPEG"
                                                          << "copy.JPEG" << QByteArray("jpeg") << true;
        QTest::newRow("a name that asks for PNG") << jpeg << "copy.png"
                                                  << "copy.png" << QByteArray("png") << false;
        QTest::newRow("a PNG under a JPEG name, saved as PNG") << pngBytes(QSize(64, 48)) << "copy.png"
                                                               << "copy.png" << QByteArray("png") << true;
        QTest::newRow("a name that asks for BMP") << jpeg << "copy.bmp"
                                                  << "copy.bmp" << QByteArray("bmp") << false;
        QTest::newRow("a name without a suffix keeps the file's own") << jpeg << "copy"
                                                                      << "copy.jpg" << QByteArray("jpeg") << true;
    }

    // Save Image writes the format the chosen name asks for.
    void saveImage()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        QFETCH(bool, sameBytes);
        GroupFixture::writeFile(fixture->dataFile("a.jpg"), contents);
        GroupView *view = shownView(oneNode("a.jpg"));
        QVERIFY(view);
        fixture->select(fixture->nodeNamed("a"));

        const QString folder = fixture->home.path() + QStringLiteral("/saved");
        QVERIFY(QDir().mkpath(folder));
        view->savePanelDidEnd(true, folder + QLatin1Char('/') + chosen);
        QCOMPARE(openBox(view), nullptr);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{written});
        const QString path = folder + QLatin1Char('/') + written;
        QCOMPARE(QImageReader::imageFormat(path), format);
        QImageReader reader(path);
        QCOMPARE(reader.size(), QSize(64, 48));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll() == contents, sameBytes);
    }

    void saveImageFails_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail");
        QTest::newRow("a format the program cannot write")
            << "saved/copy.xyz"
            << "The picture could not be saved as \"copy.xyz\"."
            << "Pictures cannot be saved in the \"xyz\" format. Choose a name that ends in .png or .jpg, for "
               "example.";
        QTest::newRow("a folder that is not there") << "missing/copy.jpg"
                                                    << "The picture could not be saved as \"copy.jpg\"." << QString();
    }

    // A failed save says why, in a message box on the view's window, and
    // writes nothing.
    void saveImageFails()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, text);
        QFETCH(QString, detail);
        GroupFixture::writeFile(fixture->dataFile("a.jpg"), jpegBytes(QSize(64, 48)));
        GroupView *view = shownView(oneNode("a.jpg"));
        QVERIFY(view);
        fixture->select(fixture->nodeNamed("a"));
        QVERIFY(QDir().mkpath(fixture->home.path() + QStringLiteral("/saved")));

        ConsoleCapture console;
        view->savePanelDidEnd(true, fixture->home.path() + QLatin1Char('/') + chosen);
        QMessageBox *box = openBox(view);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Save Image"));
        QCOMPARE(box->text(), text);
        if (detail.isEmpty())
            QVERIFY(!box->informativeText().isEmpty());
        else
            QCOMPARE(box->informativeText(), detail);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QVERIFY(QDir(fixture->home.path() + QStringLiteral("/saved")).isEmpty());
        box->close();
        QTRY_COMPARE(openBox(view), nullptr);
    }

    // Show File with nothing to show the file with says so, with the path.
    void showFileWithoutAFileManager_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("a file manager showed it") << true;
        QTest::newRow("nothing could show it") << false;
    }

    void showFileWithoutAFileManager()
    {
        QFETCH(bool, shown);
        QStringList asked;
        FileBrowser::setRevealHandler([&asked, shown](const QString &path) {
            asked.append(path);
            return shown;
        });
        GroupFixture::writeFile(fixture->dataFile("a.png"), pngBytes(QSize(40, 30)));
        GroupView *view = shownView(oneNode("a.png"));
        QVERIFY(view);
        fixture->select(fixture->nodeNamed("a"));
        part<QPushButton>(view, "revealImageButton")->click();
        FileBrowser::setRevealHandler({});
        QCOMPARE(asked, QStringList{fixture->dataFile("a.png")});
        QMessageBox *box = openBox(view);
        if (shown) {
            QCOMPARE(box, nullptr);
            return;
        }
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Show File"));
        QCOMPARE(box->text(), QStringLiteral("No file manager could show the file."));
        QCOMPARE(box->informativeText(), QStringLiteral("The file is ") + fixture->dataFile("a.png"));
        box->close();
    }
};

QTEST_MAIN(TestGroupPictures)
#include "test_grouppictures.moc"
