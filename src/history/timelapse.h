// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

// The frames of an item's time-lapse and their export: an animated WebP, or a
// folder of numbered PNG pictures.
namespace Timelapse {

// One frame: a kept copy or the current picture.
struct Frame
{
    QString path;
    QDateTime time;
};

// The item's kept copies, oldest first, then its current picture at
// `currentPath` (when there is one) fetched at `currentTime`; only the
// `last` newest when `last` is above 0.
QList<Frame> framesOf(const QString &destFileName, const QString &currentPath, const QDateTime &currentTime,
                      int last = 0);

struct Options
{
    // The frames' width in pixels; 0 keeps the first frame's own.
    int width = 0;
    // Frames a second.
    double fps = 4;
    // Draws each frame's time in its lower left corner (needs a
    // QGuiApplication, for the font).
    bool stampTime = false;
};

// The canvas every frame is drawn on: the first readable frame's size,
// scaled to `width` when that is above 0. Empty when no frame can be read.
QSize canvasSize(const QList<Frame> &frames, int width);

// The picture at `path` decoded at no more than fits in `bound`, in
// proportion (JPEG then skips most of its work); null when it cannot be read.
QImage decodeFitted(const QString &path, const QSize &bound);

// The frame's picture, decoded at no more than the canvas needs and fitted
// to it in proportion (centred on black); null when it cannot be read.
QImage renderFrame(const Frame &frame, const QSize &canvas, bool stampTime);

// Called after each frame with how many are done; false stops the export.
using Progress = std::function<bool(int done, int total)>;

struct Result
{
    int framesWritten = 0;
    // Frames that could not be read and were left out.
    int framesSkipped = 0;
    // Why nothing was written; empty on success.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Whether `out` names an animated WebP (ends in ".webp", any case); any other
// name is a folder for PNG frames.
bool isWebpName(const QString &out);

// Writes the frames to `out`: a WebP file written beside its place and
// renamed, or a folder (made when missing) of "frame-0001.png" onwards.
Result exportFrames(const QList<Frame> &frames, const QString &out, const Options &options,
                    const Progress &progress = {});

} // namespace Timelapse
