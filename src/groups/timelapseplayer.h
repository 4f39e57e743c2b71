// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/framecache.h"

#include <QObject>
#include <QTimer>

class ImageWindow;
class QAction;
class QProgressBar;
class QPushButton;
class TimelapseExport;
class ScaledImageView;
class QCheckBox;
class QLabel;
class QSlider;
class QSpinBox;
class QStatusBar;
class QToolBar;

// The time-lapse controls of an image window whose item has a history: a bar
// under the picture with Play/Pause (Space), the time slider with the frame's
// time, the speed in frames a second and Loop; Left and Right step a frame.
// Frames come from a FrameCache at the window's size; one that cannot be
// read is stepped over and its slider tooltip says so.
class TimelapsePlayer : public QObject
{
    Q_OBJECT

public:
    // Adds the bar to `window` (which owns the player) and shows the last
    // frame, the current picture.
    TimelapsePlayer(ImageWindow *window, const QList<Timelapse::Frame> &frames);

    // A new list (a download changed the picture): shows its last frame.
    void setFrames(const QList<Timelapse::Frame> &frames);

    void play();
    void pause();
    void togglePlaying();
    void stepForward();
    void stepBackward();
    void showFrame(int index);
    // File > Export Animation...: asks for the width, the time stamp and
    // where, then starts the export.
    void exportAnimation();
    // Writes the frames to `target` on a worker, from a copy of the list
    // (see Timelapse::exportFrames), with its progress and a Cancel button
    // in a bar at the window's foot; the window goes on answering meanwhile. False while an
    // export runs already.
    bool startExport(const QString &target, const Timelapse::Options &options);
    // The export under way; null when none is.
    TimelapseExport *runningExport() const { return _export; }

    bool isPlaying() const { return _timer.isActive(); }
    int currentFrame() const;
    // The frame whose picture the window shows; -1 before the first arrives.
    int shownFrame() const { return _shown; }
    QSlider *slider() const { return _slider; }
    QSpinBox *speedField() const { return _speed; }
    QCheckBox *loopButton() const { return _loop; }
    QAction *playAction() const { return _playAction; }
    QAction *exportAction() const { return _exportAction; }
    QProgressBar *exportProgress() const { return _exportProgress; }
    QPushButton *cancelExportButton() const { return _cancelExport; }
    FrameCache *cache() const { return _cache; }

    // The frame's time as the bar shows it, in local time: "2026-12-18 19:40".
    static QString timeText(const QDateTime &time);
    // The same with the time in UTC beside it, for the tooltip:
    // "2026-12-18 19:40 (18:40 UTC)".
    static QString timeToolTip(const QDateTime &time);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBar();
    void buildExportBar();
    // Says where a finished export was written, with a button that shows it.
    // `notes`: what the export changed from what was asked (a width lowered,
    // earlier frames removed), shown beneath.
    void tellExportWritten(const QString &target, const QStringList &notes);
    void onExportFinished(const Timelapse::Result &result, bool stopped);
    void showExportProgress(bool shown);
    void onFrameReady(int index, const QImage &image);
    void onSliderMoved(int index);
    void onTick();
    // The next readable frame from `index` in `direction`, wrapping when
    // `wrap`; -1 when there is none.
    int nextReadable(int index, int direction, bool wrap) const;
    // The time label and the slider's tooltip, for the frame at the slider.
    void updateFrameTexts();
    void updateTarget();
    // The view's size in device pixels.
    QSize shownPixels() const;

    ImageWindow *_window;
    ScaledImageView *_view;
    FrameCache *_cache;
    QToolBar *_bar = nullptr;
    QAction *_playAction = nullptr;
    QAction *_exportAction = nullptr;
    QSlider *_slider = nullptr;
    QLabel *_timeLabel = nullptr;
    QSpinBox *_speed = nullptr;
    QCheckBox *_loop = nullptr;
    QProgressBar *_exportProgress = nullptr;
    QPushButton *_cancelExport = nullptr;
    QStatusBar *_exportBar = nullptr;
    TimelapseExport *_export = nullptr;
    QTimer _timer;
    int _shown = -1;
};
