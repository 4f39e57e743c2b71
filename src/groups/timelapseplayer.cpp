// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/timelapseplayer.h"

#include "groups/imagewindow.h"

#include "history/timelapseexport.h"
#include "platform/filebrowser.h"
#include "support/accessibility.h"
#include "support/warningbox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

// Plays a list of frames in an image window and exports them as an animation. The slider's value
// is the current position, and _shown is the frame whose picture is actually on view; it lags
// while the cache decodes. Buttons, keys, timer and slider all lead to showFrame, which requests a
// frame, and onFrameReady puts the answer into the view. An export runs beside this on its own
// copy of the list, one at a time, with its progress in a bar at the foot of the window.
TimelapsePlayer::TimelapsePlayer(ImageWindow *window, const QList<Timelapse::Frame> &frames)
    : QObject(window), _window(window), _view(window->imageView()), _cache(new FrameCache(this))
{
    // Must come first: setFrames below already uses the slider, the label and the play action.
    buildBar();
    connect(_cache, &FrameCache::frameReady, this, &TimelapsePlayer::onFrameReady);
    connect(&_timer, &QTimer::timeout, this, &TimelapsePlayer::onTick);
    _view->installEventFilter(this);
    setFrames(frames);
}

void TimelapsePlayer::buildBar()
{
    _bar = new QToolBar(tr("Time-lapse"), _window);
    _bar->setObjectName(QStringLiteral("timelapseBar"));
    _bar->setMovable(false);
    Accessibility::nameOverflowButton(_bar);
    _bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    _window->addToolBar(Qt::BottomToolBarArea, _bar);

    _playAction = new QAction(tr("Play"), _window);
    _playAction->setShortcut(QKeySequence(Qt::Key_Space));
    connect(_playAction, &QAction::triggered, this, &TimelapsePlayer::togglePlaying);
    _bar->addAction(_playAction);
    auto *previous = new QAction(tr("Previous Frame"), _window);
    previous->setShortcut(QKeySequence(Qt::Key_Left));
    connect(previous, &QAction::triggered, this, &TimelapsePlayer::stepBackward);
    auto *next = new QAction(tr("Next Frame"), _window);
    next->setShortcut(QKeySequence(Qt::Key_Right));
    connect(next, &QAction::triggered, this, &TimelapsePlayer::stepForward);
    // On the window, not the bar: the keys work wherever the focus is.
    _window->addActions({_playAction, previous, next});

    _slider = new QSlider(Qt::Horizontal, _bar);
    // The keys are the window's; a focused slider would take Left and Right.
    _slider->setFocusPolicy(Qt::NoFocus);
    connect(_slider, &QSlider::valueChanged, this, &TimelapsePlayer::onSliderMoved);
    _bar->addWidget(_slider);
    _timeLabel = new QLabel(_bar);
    _timeLabel->setObjectName(QStringLiteral("timelapseTime"));
    // Room between the slider's handle at its right end and the time.
    const int gap = _bar->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    _timeLabel->setContentsMargins(std::max(gap, 6), 0, std::max(gap, 6), 0);
    _bar->addWidget(_timeLabel);
    _speed = new QSpinBox(_bar);
    _speed->setRange(1, 30);
    _speed->setValue(4);
    _speed->setSuffix(tr(" fps"));
    _speed->setFocusPolicy(Qt::ClickFocus);
    // Whole milliseconds: 4 fps gives 250 and 30 fps gives 33. The range starts at 1, so the
    // division is never by zero.
    connect(_speed, &QSpinBox::valueChanged, this, [this](int fps) { _timer.setInterval(1000 / fps); });
    // The starting value was set before the signal was connected, so the first interval has to be
    // set by hand.
    _timer.setInterval(1000 / _speed->value());
    _bar->addWidget(_speed);
    _loop = new QCheckBox(tr("Loop"), _bar);
    _loop->setChecked(true);
    _loop->setFocusPolicy(Qt::NoFocus);
    _bar->addWidget(_loop);

    buildExportBar();

    QMenu *fileMenu = _window->menuBar()->addMenu(tr("&File"));
    _exportAction = fileMenu->addAction(tr("Export Animation..."), this, &TimelapsePlayer::exportAnimation);
    // The File menu comes first, as in every program.
    _window->menuBar()->insertMenu(_window->menuBar()->actions().value(0), fileMenu);
}

void TimelapsePlayer::buildExportBar()
{
    // At the foot of the window, and only while an export runs: its progress
    // and the button that stops it.
    _exportBar = new QStatusBar(_window);
    _exportBar->setObjectName(QStringLiteral("exportBar"));
    _exportBar->setSizeGripEnabled(false);
    _exportProgress = new QProgressBar(_exportBar);
    _exportProgress->setObjectName(QStringLiteral("exportProgress"));
    _exportProgress->setFormat(tr("Exporting %v of %m"));
    _exportProgress->setMinimumWidth(40);
    _exportBar->addWidget(_exportProgress, 1);
    _cancelExport = new QPushButton(tr("Cancel"), _exportBar);
    _cancelExport->setObjectName(QStringLiteral("cancelExportButton"));
    _cancelExport->setFocusPolicy(Qt::NoFocus);
    connect(_cancelExport, &QPushButton::clicked, this, [this] {
        // _export is null whenever no export runs. Cancelling does not tidy up here; that happens
        // in onExportFinished, which is told that the export was stopped.
        if (_export)
            _export->cancel();
    });
    _exportBar->addPermanentWidget(_cancelExport);
    _window->setStatusBar(_exportBar);
    _exportBar->hide();
}

void TimelapsePlayer::exportAnimation()
{
    pause();
    QDialog dialog(_window);
    dialog.setWindowTitle(tr("Export Animation"));
    auto *format = new QComboBox(&dialog);
    format->addItems({tr("Animated WebP"), tr("Folder of PNG frames")});
    auto *width = new QSpinBox(&dialog);
    width->setRange(16, 16384);
    width->setSuffix(tr(" px"));
    // Proposes the width the picture has on screen, raised to the spin box's minimum for a very
    // narrow window.
    width->setValue(std::max(16, _window->contentSize().width()));
    auto *stamp = new QCheckBox(tr("Draw each frame's time in a corner"), &dialog);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *form = new QFormLayout(&dialog);
    form->addRow(tr("Format:"), format);
    form->addRow(tr("Width:"), width);
    form->addRow(stamp);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Relies on the order of the entries added to the combo box above: WebP first, then the
    // folder.
    const bool webp = format->currentIndex() == 0;
    const QString base = QFileInfo(_cache->frames().constLast().path).completeBaseName();
    const QString out = webp ? QFileDialog::getSaveFileName(_window, tr("Export Animation"),
                                                            QDir::home().filePath(base + QStringLiteral(".webp")),
                                                            tr("Animated WebP (*.webp)"))
                             : QFileDialog::getExistingDirectory(_window, tr("Export Animation"), QDir::homePath());
    // The file dialogs answer an empty string when the user cancels.
    if (out.isEmpty())
        return;
    // A name typed as "clip" becomes "clip.webp"; a chosen folder is used as it is.
    const QString target = webp && !Timelapse::isWebpName(out) ? out + QStringLiteral(".webp") : out;

    Timelapse::Options options;
    options.width = width->value();
    // The animation gets the speed set in the player's bar at this moment.
    options.fps = _speed->value();
    options.stampTime = stamp->isChecked();
    startExport(target, options);
}

// Answers false, changing nothing, when an export is already running or there are no frames.
// Otherwise the menu entry stays disabled until onExportFinished enables it again.
bool TimelapsePlayer::startExport(const QString &target, const Timelapse::Options &options)
{
    if (_export || _cache->frames().isEmpty())
        return false;
    // The worker's own copy: a download may replace the player's list meanwhile.
    _export = new TimelapseExport(_cache->frames(), target, options, this);
    connect(_export, &TimelapseExport::progressed, _exportProgress, [this](int done, int total) {
        _exportProgress->setMaximum(total);
        _exportProgress->setValue(done);
    });
    connect(_export, &TimelapseExport::finished, this, &TimelapsePlayer::onExportFinished);
    // The bar is reset before the start, so it does not show the count of an earlier export.
    _exportProgress->setRange(0, _export->frameCount());
    _exportProgress->setValue(0);
    _exportAction->setEnabled(false);
    showExportProgress(true);
    _export->start();
    return true;
}

void TimelapsePlayer::onExportFinished(const Timelapse::Result &result, bool stopped)
{
    // Read before _export is cleared, as the messages below need it.
    const QString target = _export->target();
    // This slot is called by a signal of that very object, so it may only be deleted once control
    // is back in the event loop. Clearing the pointer at once lets startExport accept a new
    // export.
    _export->deleteLater();
    _export = nullptr;
    showExportProgress(false);
    _exportAction->setEnabled(true);
    if (stopped)
        return;
    if (!result.ok()) {
        openWarningBox(_window, tr("Export Animation"),
                       tr("The animation could not be written as \"%1\".").arg(QFileInfo(target).fileName()),
                       result.error);
        return;
    }
    tellExportWritten(target, result.notes);
}

void TimelapsePlayer::showExportProgress(bool shown)
{
    // Asked relative to the window, so the answer is also right while the window itself is hidden.
    if (_exportBar->isVisibleTo(_window) == shown)
        return;
    // The bar is chrome: the window grows or shrinks by it, the picture keeps its size.
    const QSize content = _window->contentSize();
    _exportBar->setVisible(shown);
    if (_window->isVisible())
        _window->setContentSize(content);
}

void TimelapsePlayer::tellExportWritten(const QString &target, const QStringList &notes)
{
    // Opened without blocking, so the box outlives this method: it deletes itself on closing, and
    // the button's handler holds its own copy of the target.
    auto *box = new QMessageBox(QMessageBox::Information, tr("Export Animation"),
                                tr("The animation was written to \"%1\".").arg(QDir::toNativeSeparators(target)),
                                QMessageBox::Close, _window);
    box->setInformativeText(notes.join(QLatin1Char('\n')));
    box->setObjectName(QStringLiteral("exportWrittenBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *show = box->addButton(tr("Show in File Manager"), QMessageBox::ActionRole);
    show->setObjectName(QStringLiteral("showExportButton"));
    connect(show, &QPushButton::clicked, box, [target] { FileBrowser::revealFile(target); });
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void TimelapsePlayer::setFrames(const QList<Timelapse::Frame> &frames)
{
    pause();
    // No frame of the new list is on view yet, even where an index happens to be the same as
    // before.
    _shown = -1;
    _cache->setFrames(frames);
    // Before the first request, so that the frame is asked for at the size of the view.
    updateTarget();
    // Changing the range and the value would each call onSliderMoved and request frames on the
    // way; the one showFrame at the end replaces that.
    const QSignalBlocker block(_slider);
    // An empty list gives the range 0 to 0, and showFrame(0) then returns at its bounds check.
    _slider->setRange(0, std::max(0, static_cast<int>(frames.size()) - 1));
    _slider->setValue(_slider->maximum());
    showFrame(_slider->maximum());
}

QString TimelapsePlayer::timeText(const QDateTime &time)
{
    // The window speaks local time; the exported frames keep UTC.
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString TimelapsePlayer::timeToolTip(const QDateTime &time)
{
    return tr("%1 (%2 UTC)").arg(timeText(time), time.toUTC().toString(QStringLiteral("HH:mm")));
}

int TimelapsePlayer::currentFrame() const
{
    return _slider->value();
}

// Moves the position at once and the picture later: the slider and texts change here, while the
// view keeps its old picture until onFrameReady. An index out of range is ignored, which lets
// callers pass on a -1 from nextReadable.
void TimelapsePlayer::showFrame(int index)
{
    if (index < 0 || index >= _cache->frames().size())
        return;
    if (_slider->value() != index) {
        // Without the block, setting the value would come back here through onSliderMoved and
        // request the frame twice.
        const QSignalBlocker block(_slider);
        _slider->setValue(index);
    }
    updateFrameTexts();
    _cache->request(index);
}

void TimelapsePlayer::onSliderMoved(int index)
{
    showFrame(index);
}

void TimelapsePlayer::onFrameReady(int index, const QImage &image)
{
    // An answer for a frame the user has since moved away from must not replace the current one.
    if (index != _slider->value())
        return;
    updateFrameTexts();
    if (image.isNull()) {
        // Stepped over, in the direction of play, or shown as it was.
        if (isPlaying())
            onTick();
        return;
    }
    _shown = index;
    _view->setImage(image);
}

void TimelapsePlayer::play()
{
    // A single frame leaves nothing to advance to.
    if (_cache->frames().size() < 2)
        return;
    // From the end, play starts again at the beginning.
    if (currentFrame() == _slider->maximum())
        showFrame(nextReadable(-1, +1, false));
    _timer.start();
    _playAction->setText(tr("Pause"));
}

void TimelapsePlayer::pause()
{
    _timer.stop();
    _playAction->setText(tr("Play"));
}

void TimelapsePlayer::togglePlaying()
{
    if (isPlaying())
        pause();
    else
        play();
}

void TimelapsePlayer::stepForward()
{
    pause();
    // Stepping never wraps, whatever the loop box says: at either end nextReadable answers -1 and
    // the position stays.
    const int next = nextReadable(currentFrame(), +1, false);
    if (next >= 0)
        showFrame(next);
}

void TimelapsePlayer::stepBackward()
{
    pause();
    const int previous = nextReadable(currentFrame(), -1, false);
    if (previous >= 0)
        showFrame(previous);
}

void TimelapsePlayer::onTick()
{
    // A frame still being decoded is waited for rather than skipped.
    if (_shown != currentFrame() && !_cache->isUnreadable(currentFrame()))
        return;
    const int next = nextReadable(currentFrame(), +1, _loop->isChecked());
    // No frame follows when looping is off at the end, or when the search has wrapped round to the
    // current frame because no other is readable.
    if (next < 0 || next == currentFrame()) {
        pause();
        return;
    }
    showFrame(next);
}

// Searches from the neighbour of index in the given direction, for at most count steps, and
// answers -1 when nothing is found. Starting from -1 going forward finds the first readable frame.
int TimelapsePlayer::nextReadable(int index, int direction, bool wrap) const
{
    const int count = static_cast<int>(_cache->frames().size());
    for (int step = 1; step <= count; ++step) {
        int candidate = index + direction * step;
        // The second modulo handles negative values, which C++ keeps negative: with 5 frames, one
        // back from 0 is -1, then 4. The last step lands on index itself, so a lone readable frame
        // is its own successor.
        if (wrap)
            candidate = ((candidate % count) + count) % count;
        if (candidate < 0 || candidate >= count)
            return -1;
        if (!_cache->isUnreadable(candidate))
            return candidate;
    }
    return -1;
}

void TimelapsePlayer::updateFrameTexts()
{
    const int index = currentFrame();
    // With an empty list the slider still stands at 0, where there is no frame to read.
    if (index < 0 || index >= _cache->frames().size())
        return;
    const QDateTime when = _cache->frames()[index].time;
    const QString time = timeText(when);
    const QString tip = timeToolTip(when);
    const bool unreadable = _cache->isUnreadable(index);
    _slider->setToolTip(unreadable ? tr("%1: this copy cannot be read, it is skipped").arg(tip) : tip);
    // The picture above is still the one before: the label says why.
    _timeLabel->setText(unreadable ? tr("%1 (unreadable)").arg(time) : time);
}

QSize TimelapsePlayer::shownPixels() const
{
    // Device pixels: a 600x400 view at ratio 1.5 wants 900x600.
    return (_view->size().toSizeF() * _view->devicePixelRatioF()).toSize();
}

void TimelapsePlayer::updateTarget()
{
    // Before the window is laid out the view may have no area; the earlier target size is kept
    // then.
    if (!_view->size().isEmpty())
        _cache->setTargetSize(shownPixels());
}

bool TimelapsePlayer::eventFilter(QObject *watched, QEvent *event)
{
    // Frames are decoded at the size shown: a larger window wants them
    // larger. Only the view is asked: this also runs while the window goes.
    if (watched == _view && event->type() == QEvent::Resize) {
        const QSize wanted = shownPixels();
        // Growth on either side is enough. A smaller view keeps the larger target, since the view
        // scales its picture down when painting.
        if (wanted.width() > _cache->targetSize().width() || wanted.height() > _cache->targetSize().height())
            updateTarget();
    }
    // The event is only observed and passed on, so the view still handles its own resize.
    return QObject::eventFilter(watched, event);
}
