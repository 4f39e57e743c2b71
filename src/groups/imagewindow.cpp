// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/imagewindow.h"

#include "support/windowframe.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
// How long a resize must rest before the proportions are restored, so that a
// window manager's interactive resize is not fought step by step.
constexpr int AspectSettleMilliseconds = 200;
} // namespace

// The view takes whatever room its window gives it. Setting a picture or placeholder only stores
// it and asks for a repaint; the scaling is left to paintEvent, which keeps its result in _scaled
// until the size wanted changes.
ScaledImageView::ScaledImageView(QWidget *parent) : QWidget(parent)
{
    // Qt no longer erases the background first, so paintEvent must fill the whole rectangle
    // itself, including the margins beside the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void ScaledImageView::setImage(const QImage &image)
{
    _placeholderPath.clear();
    _placeholder = NamedPicture();
    _image = image;
    _pixmap = QPixmap::fromImage(image);
    // paintEvent compares only sizes, so a copy left here would be painted for a new picture of
    // the same dimensions.
    _scaled = QPixmap();
    update();
}

void ScaledImageView::setPlaceholder(const QString &path)
{
    // Comes first because setImage also clears the placeholder; after the two assignments it would
    // wipe them again.
    setImage(QImage());
    _placeholderPath = path;
    _placeholder = NamedPicture::atPath(path);
}

void ScaledImageView::paintPlaceholder(QPainter &painter)
{
    const QSizeF natural = _placeholder.size();
    if (natural.isEmpty())
        return;
    // Never enlarged: the program's pictures are drawn for their own size.
    QSizeF shown = natural;
    // A 400x300 picture in a 200x200 view becomes 200x150 and is painted from (0, 25).
    if (shown.width() > width() || shown.height() > height())
        shown.scale(QSizeF(size()), Qt::KeepAspectRatio);
    const QPointF origin((width() - shown.width()) / 2.0, (height() - shown.height()) / 2.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    _placeholder.render(painter, QRectF(origin, shown));
}

void ScaledImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (_pixmap.isNull()) {
        paintPlaceholder(painter);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // Worked out in device pixels: a 3000x2000 picture in a 600x500 view at ratio 2 has 1200x1000
    // pixels to fill and becomes 1200x800, drawn as 600x400 points with 50 left free above and
    // below.
    const QSize pixels = _pixmap.size().scaled(size() * ratio, Qt::KeepAspectRatio);
    if (pixels.isEmpty())
        return;
    if (_scaled.size() != pixels) {
        _scaled = _pixmap.size() == pixels ? _pixmap
                                           : _pixmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        _scaled.setDevicePixelRatio(ratio);
    }
    const QSizeF shown = _scaled.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - shown.width()) / 2.0, (height() - shown.height()) / 2.0), _scaled);
}

// The window measures everything by its central view: the limits are put on the view, and the
// window's height is the content's plus chromeHeight(). User resizes start _aspectTimer, whose
// timeout corrects the proportions through setContentSize.
ImageWindow::ImageWindow(QWidget *parent) : QMainWindow(parent, Qt::Window)
{
    _imageView = new ScaledImageView(this);
    setCentralWidget(_imageView);
    _aspectTimer.setSingleShot(true);
    _aspectTimer.setInterval(AspectSettleMilliseconds);
    connect(&_aspectTimer, &QTimer::timeout, this, &ImageWindow::restoreAspectRatio);
}

ImageWindow::~ImageWindow() = default;

QSize ImageWindow::contentSize() const
{
    return _imageView->size();
}

int ImageWindow::chromeHeight() const
{
    // Bars just shown or hidden change the view's height only once the layout has run, so pending
    // layout work is done before measuring.
    if (QLayout *windowLayout = layout())
        windowLayout->activate();
    return height() - _imageView->height();
}

void ImageWindow::setContentSize(QSizeF size, bool animate)
{
    const QSize content(qRound(size.width()), qRound(size.height()));
    const QSize windowSize(content.width(), content.height() + chromeHeight());
    // A correction still pending was meant for the size that is being replaced.
    _aspectTimer.stop();
    if (!isVisible()) {
        // Not placed yet: leave the placement to the window manager.
        resize(windowSize);
        // A hidden window lays itself out only when shown; the content size is wanted now.
        if (QLayout *windowLayout = layout()) {
            windowLayout->invalidate();
            windowLayout->activate();
        }
        // The baseline for restoreAspectRatio, which compares the next user resize with it to see
        // which side changed more.
        _lastContentSize = contentSize();
        return;
    }
    const QRect target(geometry().topLeft(), windowSize);
    // An animation still running would go on writing its own geometry over the new target.
    if (_animation)
        _animation->stop();
    if (animate) {
        if (!_animation) {
            _animation = new QPropertyAnimation(this, "geometry", this);
            _animation->setDuration(150);
            connect(_animation, &QAbstractAnimation::stateChanged, this, [this](QAbstractAnimation::State state) {
                // The flag holds for the whole run, so the intermediate sizes do not start the
                // aspect timer. Stopping, at the end or early, clears it and leaves the size
                // reached as the baseline.
                _resizingItself = state == QAbstractAnimation::Running;
                _lastContentSize = contentSize();
            });
        }
        _animation->setStartValue(geometry());
        _animation->setEndValue(target);
        _animation->start();
        return;
    }
    // Raised around the call because the resize event arrives inside setGeometry, where
    // resizeEvent reads the flag.
    _resizingItself = true;
    setGeometry(target);
    _resizingItself = false;
    _lastContentSize = contentSize();
}

void ImageWindow::setContentMinSize(QSizeF size)
{
    _contentMinSize = size;
    // Rounded down here and up for the maximum, so the widget's whole-pixel range never excludes
    // the exact limits: 133.4 becomes 133, and a maximum of 266.7 becomes 267. The exact values
    // are kept for restoreAspectRatio.
    _imageView->setMinimumSize(qFloor(size.width()), qFloor(size.height()));
}

void ImageWindow::setContentMaxSize(QSizeF size)
{
    _contentMaxSize = size;
    _imageView->setMaximumSize(qCeil(size.width()), qCeil(size.height()));
}

void ImageWindow::clearContentLimits()
{
    // A default QSizeF is invalid and counts as empty, which is how the resize code recognises
    // that no ratio or maximum is set.
    _contentMinSize = QSizeF();
    _contentMaxSize = QSizeF();
    _contentAspectRatio = QSizeF();
    _imageView->setMinimumSize(0, 0);
    _imageView->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void ImageWindow::center()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame includes the title bar, and move() places the frame too, so both sides of the
    // calculation match.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void ImageWindow::centerOver(const QWidget *other)
{
    QScreen *screen = other->screen() ? other->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(other->frameGeometry().center());
    // Within the screen; a window larger than the screen keeps its top-left corner on it.
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    // Left and top are clamped last, so they win when the frame is too large for both edges. With
    // an area from 0 to 1919, an 800 wide frame at 1400 is first moved back to 1120, and this line
    // then changes nothing.
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    move(frame.topLeft());
}

QSizeF ImageWindow::contentSizeFittingScreen(QSizeF size) const
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // An empty size would also mean dividing by zero below.
    if (!screen || size.isEmpty())
        return size;
    const QSize room = contentAreaOnScreen(this, screen).size() - QSize(0, chromeHeight());
    if (room.isEmpty())
        return size;
    // The tighter side decides: 2000x1000 in a room of 1000x700 gives min(0.5, 0.7) and so
    // 1000x500. Rounding down afterwards keeps the result inside the room.
    const qreal scale = std::min(room.width() / size.width(), room.height() / size.height());
    if (scale >= 1.0)
        return size;
    return QSizeF(std::floor(size.width() * scale), std::floor(size.height() * scale));
}

void ImageWindow::closeEvent(QCloseEvent *event)
{
    // Otherwise a correction could still fire on the window after it has closed.
    _aspectTimer.stop();
    QMainWindow::closeEvent(event);
    Q_EMIT closed();
}

void ImageWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Each further resize event restarts the single-shot timer, so the correction runs once, after
    // the last of them.
    if (!_resizingItself && isVisible() && !_contentAspectRatio.isEmpty())
        _aspectTimer.start();
}

// Brings the content back to its proportions after the user resized the
// window: the side the user changed more leads, the other follows, within the limits.
void ImageWindow::restoreAspectRatio()
{
    const QSize current = contentSize();
    // A maximised or full-screen window has the size the window manager gives it.
    if (_contentAspectRatio.isEmpty() || current.isEmpty() || isMaximized() || isFullScreen())
        return;
    const qreal ratio = _contentAspectRatio.width() / _contentAspectRatio.height();
    // From 600x400 at 3:2, a drag to 660x410 changes the width by 60 and the height by 10, so the
    // width leads and 660x440 is wanted. On a tie the width leads.
    const bool widthLeads =
        qAbs(current.width() - _lastContentSize.width()) >= qAbs(current.height() - _lastContentSize.height());
    QSizeF wanted = widthLeads ? QSizeF(current.width(), current.width() / ratio)
                               : QSizeF(current.height() * ratio, current.height());
    // The limits have the same proportions, so a limit itself is the nearest size in proportion.
    if (!_contentMaxSize.isEmpty() &&
        (wanted.width() > _contentMaxSize.width() || wanted.height() > _contentMaxSize.height()))
        wanted = _contentMaxSize;
    // An unset minimum is (-1, -1), which no wanted size falls below. Tested after the maximum,
    // the minimum has the last word.
    if (wanted.width() < _contentMinSize.width() || wanted.height() < _contentMinSize.height())
        wanted = _contentMinSize;
    // Whole-pixel sizes rarely match the ratio exactly; less than a pixel off counts as in
    // proportion, so rounding alone causes no further resize.
    if (qAbs(wanted.width() - current.width()) < 1.0 && qAbs(wanted.height() - current.height()) < 1.0) {
        _lastContentSize = current;
        return;
    }
    setContentSize(wanted);
}
