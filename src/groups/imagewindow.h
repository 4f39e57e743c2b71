// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "groups/namedpicture.h"

#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QSizeF>
#include <QTimer>

class QPropertyAnimation;

// Paints a picture scaled into its whole area, keeping the picture's
// proportions (the window keeps the area in proportion too).
class ScaledImageView : public QWidget
{
    Q_OBJECT

public:
    explicit ScaledImageView(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return _image; }
    // Shows, instead of a picture, one of the program's own pictures (a file
    // among the resources) at its size, reduced to fit; an empty path shows
    // nothing.
    void setPlaceholder(const QString &path);
    // The file of the placeholder on show, empty while a picture is.
    QString placeholder() const { return _placeholderPath; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPlaceholder(QPainter &painter);

    QImage _image;
    QString _placeholderPath;
    NamedPicture _placeholder;
    QPixmap _pixmap;
    // The picture scaled once for the current size, so that painting is a copy
    // and a large picture is reduced smoothly rather than sampled.
    QPixmap _scaled;
};

// A window that shows one picture below a toolbar. Its content (the picture
// area) has a minimum and a maximum size and, on resize, is brought back to
// the aspect ratio it was given, as far as the window manager allows.
class ImageWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ImageWindow(QWidget *parent = nullptr);
    ~ImageWindow() override;

    ScaledImageView *imageView() const { return _imageView; }

    QSize contentSize() const;
    // Resizes the window so that its content gets `size`, keeping the top-left corner.
    void setContentSize(QSizeF size, bool animate = false);
    void setContentMinSize(QSizeF size);
    QSizeF contentMinSize() const { return _contentMinSize; }
    void setContentMaxSize(QSizeF size);
    QSizeF contentMaxSize() const { return _contentMaxSize; }
    // No limits and no proportions, until they are set again.
    void clearContentLimits();
    void setContentAspectRatio(QSizeF ratio) { _contentAspectRatio = ratio; }
    QSizeF contentAspectRatio() const { return _contentAspectRatio; }
    // Height of what is above and below the content: toolbar and menu bar.
    int chromeHeight() const;
    // Centres the window on the screen it is on.
    void center();
    // Centres the window on `other`'s frame, moved as little as need be to
    // lie within the available area of the screen `other` is on.
    void centerOver(const QWidget *other);
    // `size`, reduced in proportion where need be so that the whole window,
    // title bar included, fits on its screen.
    QSizeF contentSizeFittingScreen(QSizeF size) const;

Q_SIGNALS:
    // The window is closing (it is hidden, not deleted).
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void restoreAspectRatio();

    ScaledImageView *_imageView = nullptr;
    QSizeF _contentMinSize;
    QSizeF _contentMaxSize;
    QSizeF _contentAspectRatio;
    QSize _lastContentSize;
    // Set while the window resizes itself, so that only the user's resizes are corrected.
    bool _resizingItself = false;
    QTimer _aspectTimer;
    QPropertyAnimation *_animation = nullptr;
};
