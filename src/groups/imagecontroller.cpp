// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/imagecontroller.h"

#include "groups/imagescaling.h"
#include "groups/imagewindow.h"
#include "groups/namedpicture.h"
#include "groups/picturedecoder.h"
#include "groups/picturesaving.h"
#include "groups/timelapseplayer.h"
#include "history/picturehistory.h"
#include "nodes/freshness.h"
#include "nodes/node.h"
#include "platform/consolelog.h"
#include "support/accessibility.h"
#include "support/warningbox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QToolBar>

namespace {
constexpr float MinimumZoom = 0.25f;
constexpr float MaximumZoom = 1.5f;
// The content of a window opened with neither a picture nor a placeholder to
// show, until its picture comes.
constexpr QSizeF ProvisionalContentSize(400, 300);
} // namespace

qreal imageDecodeScale()
{
    return qreal(MaximumZoom) * qGuiApp->devicePixelRatio();
}

std::unique_ptr<ImageController> ImageController::create(const QString &path, const QString &name, const QString &url,
                                                         Node *node, const ImageWindowPlaceholders &placeholders,
                                                         const std::optional<ScaledImage> &shown, const QWidget *over)
{
    // Whether the file is a picture to show is the decoder's to find out.
    if (!QFileInfo(path).isFile()) {
        consoleLog(QStringLiteral("ImageController (%1): image == nil").arg(name));
        return nullptr;
    }
    std::unique_ptr<ImageController> controller(new ImageController(path, name, url, node, placeholders));
    ImageWindow *window = controller->window();
    QSizeF content = ProvisionalContentSize;
    if (shown && !shown->image.isNull() && !shown->size.isEmpty()) {
        window->imageView()->setImage(shown->image);
        content = shown->size.toSizeF();
        controller->_sizedToPicture = true;
    } else {
        window->imageView()->setPlaceholder(placeholders.loading);
        if (const QSizeF own = NamedPicture::atPath(placeholders.loading).size(); !own.isEmpty())
            content = own;
    }
    // Before the size is set: the time-lapse bar is part of the window's chrome.
    controller->attachTimelapse();
    // As large as the picture is shown, unless the screen is smaller.
    window->setContentSize(window->contentSizeFittingScreen(content));
    controller->_openedOver = over;
    controller->setWindowFrameAttributes();
    controller->requestPicture();
    return controller;
}

ImageController::ImageController(const QString &path, const QString &name, const QString &url, Node *node,
                                 const ImageWindowPlaceholders &placeholders)
    : _path(path), _name(name), _URL(url), _node(node), _placeholders(placeholders),
      _imageWindow(std::make_unique<ImageWindow>())
{
    _imageWindow->setWindowTitle(name);
    Accessibility::markAsPicture(_imageWindow->imageView());
    _imageWindow->imageView()->setAccessibleName(name);
    connect(_imageWindow.get(), &ImageWindow::closed, this, [this] { Q_EMIT windowClosed(this); });
    _decoder = new PictureDecoder(_imageWindow.get());
    _decoder->setObjectName(QStringLiteral("imageWindowDecoder"));
    connect(_decoder, &PictureDecoder::decoded, this, &ImageController::showDecodedPicture);
    buildCommands();
}

ImageController::~ImageController() = default;

void ImageController::buildCommands()
{
    struct Command
    {
        QString text;
        QKeySequence shortcut;
        void (ImageController::*run)();
        // Minimising is the window manager's; it stays in the menu only.
        bool inToolbar = true;
    };
    // zoomOut enlarges, so it takes the shortcut users know for "bigger". The
    // extremes are not Shift and the same key: on many layouts "+" is typed
    // with Shift already, so Ctrl+Shift++ would never be told from Ctrl++.
    const Command table[] = {
        {tr("Larger"), QKeySequence(QKeySequence::ZoomIn), &ImageController::zoomOut},
        {tr("Smaller"), QKeySequence(QKeySequence::ZoomOut), &ImageController::zoomIn},
        {tr("Smallest"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), &ImageController::viewAtMinSize},
        {tr("Largest"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), &ImageController::viewAtMaxSize},
        {tr("Default Size"), QKeySequence(Qt::CTRL | Qt::Key_0), &ImageController::viewAtDefaultSize},
        {tr("Minimize"), QKeySequence(Qt::CTRL | Qt::Key_M), &ImageController::miniaturizeWindow, false},
        {tr("Center"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &ImageController::centerWindow},
        {tr("Save a Copy..."), QKeySequence(QKeySequence::Save), &ImageController::saveDocument},
    };

    QToolBar *toolbar = _imageWindow->addToolBar(tr("Image"));
    toolbar->setObjectName(QStringLiteral("imageToolbar"));
    toolbar->setMovable(false);
    Accessibility::nameOverflowButton(toolbar);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QMenu *viewMenu = _imageWindow->menuBar()->addMenu(tr("&View"));
    QList<QAction *> toolbarCommands;
    for (const Command &command : table) {
        auto *action = new QAction(command.text, _imageWindow.get());
        action->setShortcut(command.shortcut);
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(command.text, command.shortcut.toString(QKeySequence::NativeText)));
        connect(action, &QAction::triggered, this, command.run);
        viewMenu->addAction(action);
        _commands.append(action);
        if (command.inToolbar)
            toolbarCommands.append(action);
    }
    // Saving comes first in the toolbar: a small window hides the buttons
    // that do not fit from the right, and the zoom steps are on the keyboard.
    toolbar->addAction(toolbarCommands.takeLast());
    toolbar->addActions(toolbarCommands);
    viewMenu->addSeparator();
    QAction *close =
        viewMenu->addAction(tr("Close"), QKeySequence(QKeySequence::Close), _imageWindow.get(), &QWidget::close);
    // Escape closes it too, as a window that only shows something does.
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    closeKeys.append(QKeySequence(Qt::Key_Escape));
    close->setShortcuts(closeKeys);
    _imageWindow->addAction(close);
}

void ImageController::fixFrameLimits()
{
    const QSize content = _imageWindow->contentSize();
    _dwidth = float(content.width());
    _dheight = float(content.height());
    _titleBarHeight = float(_imageWindow->chromeHeight());
    _imageWindow->setContentMinSize(QSizeF(MinimumZoom * _dwidth, MinimumZoom * _dheight));
    _imageWindow->setContentMaxSize(QSizeF(MaximumZoom * _dwidth, MaximumZoom * _dheight));
    _imageWindow->setContentAspectRatio(QSizeF(_dwidth, _dheight));
}

void ImageController::setWindowFrameAttributes()
{
    fixFrameLimits();
    _imageWindow->show();
    // Placed once shown, when the frame's size is known.
    centerOverOpener();
    _imageWindow->raise();
    _imageWindow->activateWindow();
}

QList<Timelapse::Frame> ImageController::timelapseFrames() const
{
    if (!_node || !PictureHistory::hasHistory(_node->fileName()))
        return {};
    return Timelapse::framesOf(_node->fileName(), _path, _node->lastSuccessDate());
}

void ImageController::attachTimelapse()
{
    const QList<Timelapse::Frame> frames = timelapseFrames();
    if (frames.isEmpty())
        return;
    if (_timelapse)
        _timelapse->setFrames(frames);
    else
        _timelapse = new TimelapsePlayer(_imageWindow.get(), frames);
}

void ImageController::requestPicture()
{
    _pictureRequest = _decoder->decode(_path, imageDecodeScale());
}

void ImageController::showDecodedPicture(quint64 request, const std::optional<ScaledImage> &picture)
{
    if (request != _pictureRequest)
        return;
    _pictureRequest = 0;
    if (!picture) {
        _imageWindow->imageView()->setPlaceholder(_placeholders.refused);
        return;
    }
    _imageWindow->imageView()->setImage(picture->image);
    // What it shows and from when, for a screen reader.
    if (_node && _node->lastSuccessDate().isValid())
        _imageWindow->imageView()->setAccessibleName(tr("%1, fetched %2").arg(_name, shownLastSuccess(*_node)));
    if (_sizedToPicture)
        return;
    // Opened at the placeholder's size: the picture's own is known now, and
    // the zoom steps follow from it.
    _sizedToPicture = true;
    _imageWindow->clearContentLimits();
    _imageWindow->setContentSize(_imageWindow->contentSizeFittingScreen(picture->size.toSizeF()));
    fixFrameLimits();
    centerOverOpener();
}

void ImageController::centerOverOpener()
{
    if (_openedOver)
        _imageWindow->centerOver(_openedOver);
}

void ImageController::updateWithOpen(bool open)
{
    requestPicture();
    // A new picture may have left the one before it in the history: the
    // first copy brings the bar, and the picture keeps its size above it.
    const QSize content = _imageWindow->contentSize();
    const bool hadBar = _timelapse != nullptr;
    attachTimelapse();
    if (!hadBar && _timelapse) {
        _titleBarHeight = float(_imageWindow->chromeHeight());
        _imageWindow->setContentSize(content.toSizeF());
    }
    if (open) {
        // A minimised window is brought back too: show() alone leaves it an icon.
        _imageWindow->setWindowState(_imageWindow->windowState() & ~Qt::WindowMinimized);
        _imageWindow->show();
        _imageWindow->raise();
        _imageWindow->activateWindow();
    }
}

void ImageController::zoomOut()
{
    zoomToNewSize(zoomedOutSize(_imageWindow->contentSize().toSizeF(), _imageWindow->contentMaxSize()), false);
}

void ImageController::zoomIn()
{
    zoomToNewSize(zoomedInSize(_imageWindow->contentSize().toSizeF(), _imageWindow->contentMinSize()), false);
}

void ImageController::viewAtMinSize()
{
    zoomToNewSize(_imageWindow->contentMinSize(), false);
}

void ImageController::viewAtMaxSize()
{
    zoomToNewSize(_imageWindow->contentMaxSize(), false);
}

void ImageController::viewAtDefaultSize()
{
    zoomToNewSize(QSizeF(_dwidth, _dheight), false);
    _imageWindow->center();
}

void ImageController::miniaturizeWindow()
{
    _imageWindow->showMinimized();
}

void ImageController::centerWindow()
{
    _imageWindow->center();
}

void ImageController::saveDocument()
{
    const QString proposed = QDir::home().filePath(QFileInfo(_path).fileName());
    auto *dialog = new QFileDialog(_imageWindow.get(), tr("Save a Copy"), proposed);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // A name typed without a suffix keeps the file's own, and the dialog asks
    // before that replaces a file.
    dialog->setDefaultSuffix(QFileInfo(_path).suffix());
    connect(dialog, &QFileDialog::fileSelected, this, [this, source = _path, name = _name](const QString &target) {
        if (QFileInfo(target) == QFileInfo(source) || !QFile::exists(source))
            return;
        // The dialog has asked before replacing a file; the copy then takes its
        // place whole or not at all, so a failed write leaves that file as it was.
        const PictureSaveResult result = savePictureAs(source, target);
        if (result.saved)
            return;
        consoleLog(QStringLiteral("Could not save \"%1\" as %2: %3").arg(name, result.path, result.error));
        openWarningBox(_imageWindow.get(), tr("Save a Copy"),
                       tr("The picture could not be saved as \"%1\".").arg(QFileInfo(result.path).fileName()),
                       result.error);
    });
    dialog->open();
}

void ImageController::zoomToNewSize(QSizeF size, bool animate)
{
    // The content gets the requested size, in proportion no larger than the
    // screen's free area; the window grows by its toolbar and menu bar.
    _imageWindow->setContentSize(_imageWindow->contentSizeFittingScreen(size), animate);
}
