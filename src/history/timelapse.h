// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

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

// The widest canvas drawn unless the pictures themselves are wider.
inline constexpr int kWidestCanvas = 4096;

// The canvas every frame is drawn on.
struct Canvas
{
    // The first frame that can be decoded: its size, scaled to the width
    // asked for (0: its own) within the bound. Empty when no frame can be.
    QSize size;
    // The width asked for when it was above the bound and lowered to it; 0
    // when it was not.
    int loweredFrom = 0;
};

// The bound on the width: kWidestCanvas, or the picture's own width when
// that is larger, and never more than a canvas within the decode limits.
Canvas planCanvas(const QList<Frame> &frames, int width);
// planCanvas's size.
QSize canvasSize(const QList<Frame> &frames, int width);

// How a frame's picture came out.
enum class Decoded { Ok, Unreadable, TooLarge };

// The picture at `path` decoded at no more than fits in `bound`, in
// proportion (JPEG then skips most of its work); null when it cannot be read,
// or is no regular file, or is larger than the decode limits (`outcome`
// says which, when given).
QImage decodeFitted(const QString &path, const QSize &bound, Decoded *outcome = nullptr);

// The frame's picture, decoded at no more than the canvas needs and fitted
// to it in proportion (centred on black); null when it cannot be read.
QImage renderFrame(const Frame &frame, const QSize &canvas, bool stampTime, Decoded *outcome = nullptr);

// The digits of a PNG frame's number: enough for the most frames an item can
// have (every copy it may keep, and its current picture).
int frameNumberDigits();
// "frame-000001.png" for 1.
QString frameFileName(int number);

// Called after each frame with how many are done; false stops the export.
using Progress = std::function<bool(int done, int total)>;

struct Result
{
    int framesWritten = 0;
    // Frames that could not be read and were left out.
    int framesSkipped = 0;
    // Frames above the decode limits, left out.
    int framesTooLarge = 0;
    // What the export changed from what was asked, to tell the user: a width
    // lowered to the bound, earlier frames removed.
    QStringList notes;
    // Why nothing was written; empty on success.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Whether `out` names an animated WebP (ends in ".webp", any case); any other
// name is a folder for PNG frames.
bool isWebpName(const QString &out);

// Writes the frames to `out`: a WebP file written beside its place and
// renamed, or a folder of "frame-000001.png" onwards. The frames are written
// to a hidden folder (beside a new folder, inside one that exists) and moved
// into place when the export is whole; in a folder that exists, its earlier
// "frame-*.png" go then (and a note says so). A stopped or failed export so
// leaves nothing of itself behind. A link in a frame's place is replaced,
// never written through. Any failed write fails the export.
Result exportFrames(const QList<Frame> &frames, const QString &out, const Options &options,
                    const Progress &progress = {});

} // namespace Timelapse
