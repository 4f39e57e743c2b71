// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "groups/imagescaling.h"
#include "history/timelapse.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class ImageWindow;
class Node;
class PictureDecoder;
class QAction;
class TimelapsePlayer;

// What an image window shows while it has no picture to show: files among
// the resources, as the group's pane shows them.
struct ImageWindowPlaceholders
{
    // Until the picture is decoded (when nothing better is at hand).
    QString loading;
    // For a file that is not a picture the program shows.
    QString refused;
};

// Runs one image window: a node's picture at its display size, zoomed in
// steps between a quarter and one and a half times that size.
//
// The picture is decoded off the GUI thread by a decoder of the window's own,
// with the limits the pane has, so that no file holds up the program: the
// window shows at once, and the picture when it has been decoded. The newest
// request wins.
//
// When the user closes the window the controller says so (windowClosed); the
// window is still closing then, so whoever holds the controller lets it go
// with deleteLater rather than at once.
class ImageController : public QObject
{
    Q_OBJECT

public:
    // A controller with its window shown and made key, or nullptr with a
    // console line when there is no file at `path`. Until its picture is
    // decoded the window shows `shown` (the same file's picture as decoded
    // for the pane), or else the loading placeholder at its own size; the
    // window takes the picture's size when that comes. The window opens
    // centred on `over` (the window it was opened from), within the screen.
    static std::unique_ptr<ImageController> create(const QString &path, const QString &name, const QString &url,
                                                   Node *node, const ImageWindowPlaceholders &placeholders = {},
                                                   const std::optional<ScaledImage> &shown = std::nullopt,
                                                   const QWidget *over = nullptr);
    ~ImageController() override;

    // Loads the picture again from the path (the refused placeholder when it
    // no longer loads), and the history's frames, leaving the picture's size
    // alone; `open` also brings it to the front. The picture on show stays
    // until the new one is decoded.
    void updateWithOpen(bool open);
    // Whether a picture asked for is still being decoded.
    bool isLoading() const { return _pictureRequest != 0; }

    QString path() const { return _path; }
    QString name() const { return _name; }
    QString URL() const { return _URL; }
    Node *node() const { return _node; }
    ImageWindow *window() const { return _imageWindow.get(); }

    // The default content size (the picture's display size) and the height
    // the window adds to it, fixed when the window is set up.
    QSizeF defaultSize() const { return QSizeF(_dwidth, _dheight); }
    float titleBarHeight() const { return _titleBarHeight; }

    // The window's commands. zoomOut makes the window larger, zoomIn smaller.
    void zoomOut();
    void zoomIn();
    void viewAtMinSize();
    void viewAtMaxSize();
    void viewAtDefaultSize();
    void miniaturizeWindow();
    void centerWindow();
    // Saves a copy of the picture's file where the user chooses.
    void saveDocument();

    // Centres the window on the one it was opened from, if that is still there.
    void centerOverOpener();
    // Gives the content `size`, keeping the window's top-left corner.
    void zoomToNewSize(QSizeF size, bool animate);

    // The time-lapse controls, once the item has a history (they come with
    // the first kept copy); owned by the window.
    TimelapsePlayer *timelapse() const { return _timelapse; }

    // The window's toolbar and menu commands, in toolbar order.
    QList<QAction *> commands() const { return _commands; }

Q_SIGNALS:
    // The user closed the window; emitted once, while it closes.
    void windowClosed(ImageController *controller);

private:
    ImageController(const QString &path, const QString &name, const QString &url, Node *node,
                    const ImageWindowPlaceholders &placeholders);

    void buildCommands();
    // The item's kept copies and its current picture; none without history.
    QList<Timelapse::Frame> timelapseFrames() const;
    // Adds the time-lapse bar when the item has a history, or gives the bar
    // the frames of now.
    void attachTimelapse();
    void setWindowFrameAttributes();
    // The default size and the zoom limits, from the content's size now.
    void fixFrameLimits();
    void requestPicture();
    void showDecodedPicture(quint64 request, const std::optional<ScaledImage> &picture);

    QString _path;
    QString _name;
    QString _URL;
    Node *_node;
    float _dwidth = 0.0f;
    float _dheight = 0.0f;
    float _titleBarHeight = 0.0f;
    QList<QAction *> _commands;
    TimelapsePlayer *_timelapse = nullptr;
    ImageWindowPlaceholders _placeholders;
    // Owned by the window, so that it goes before the controller's state.
    PictureDecoder *_decoder = nullptr;
    quint64 _pictureRequest = 0;
    // Whether the window has had the picture's own size, rather than the
    // placeholder's.
    bool _sizedToPicture = false;
    // The window this one was opened from, which it opens centred on.
    QPointer<const QWidget> _openedOver;
    // Last, so that the window goes first when the controller is destroyed.
    std::unique_ptr<ImageWindow> _imageWindow;
};

// How many pixels to decode for a picture shown in an image window or pane:
// its largest zoom (1.5) on a screen of the application's device pixel ratio.
qreal imageDecodeScale();
