// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/timelapse.h"

#include "history/picturehistory.h"
#include "platform/atomicfile.h"
#include "platform/filecontents.h"
#include "platform/picturefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <limits>
#include <memory>

namespace Timelapse {

namespace {

// Owns the libwebp animation encoder and what it assembles.
class WebpAnimation
{
public:
    WebpAnimation(const QSize &size)
    {
        WebPAnimEncoderOptions options;
        if (!WebPAnimEncoderOptionsInit(&options))
            return;
        // Played over and over, as viewers expect of a time-lapse.
        options.anim_params.loop_count = 0;
        _encoder = WebPAnimEncoderNew(size.width(), size.height(), &options);
        WebPDataInit(&_data);
    }
    ~WebpAnimation()
    {
        WebPDataClear(&_data);
        if (_encoder)
            WebPAnimEncoderDelete(_encoder);
    }
    WebpAnimation(const WebpAnimation &) = delete;
    WebpAnimation &operator=(const WebpAnimation &) = delete;

    // False when the encoder could not be made; add() and assemble() need it to be true, so
    // exportFrames asks before the first frame.
    bool isValid() const { return _encoder != nullptr; }

    bool add(const QImage &frame, int timestampMs)
    {
        WebPConfig config;
        if (!WebPConfigInit(&config))
            return false;
        config.quality = 85;
        config.method = 2; // Much faster than the default, nearly as small.
        // The import below reads bytes in the order red, green, blue, alpha, which is not how the
        // RGB32 frames of renderFrame lie in memory.
        const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
        WebPPicture picture;
        if (!WebPPictureInit(&picture))
            return false;
        // Set before the import, so that the pixels are stored as ARGB, the form the animation
        // encoder works on, rather than turned into YUV first.
        picture.use_argb = 1;
        picture.width = rgba.width();
        picture.height = rgba.height();
        const bool imported = WebPPictureImportRGBA(&picture, rgba.constBits(), static_cast<int>(rgba.bytesPerLine()));
        const bool added = imported && WebPAnimEncoderAdd(_encoder, &picture, timestampMs, &config);
        // Reached after a failed import as well, so the picture's buffer is released on either
        // path.
        WebPPictureFree(&picture);
        return added;
    }

    // Ends the animation at `endMs`; the bytes, or none on failure.
    QByteArrayView assemble(int endMs)
    {
        // The empty frame carries no picture, only the time at which the last one ends; without it
        // the encoder has no given duration for that frame. The view returned points into _data
        // and is good only as long as this object lives.
        if (!WebPAnimEncoderAdd(_encoder, nullptr, endMs, nullptr) || !WebPAnimEncoderAssemble(_encoder, &_data))
            return {};
        return QByteArrayView(_data.bytes, static_cast<qsizetype>(_data.size));
    }

    QString errorString() const { return QString::fromUtf8(WebPAnimEncoderGetError(_encoder)); }

private:
    WebPAnimEncoder *_encoder = nullptr;
    WebPData _data;
};

void drawTime(QImage &image, const QDateTime &time)
{
    QPainter painter(&image);
    QFont font = painter.font();
    // A 1080 pixel high frame gets 38 pixel text; below 280 pixels the floor of 10 keeps the stamp
    // from shrinking further.
    font.setPixelSize(std::max(10, image.height() / 28));
    painter.setFont(font);
    const QString text = time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
    // The rectangle is measured from the text's baseline, so only its size is used, widened by 4
    // pixels at each side and 2 above and below. The next line places it 6 pixels from the left
    // and bottom edges.
    const QRect box = painter.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
    const QRect placed(QPoint(6, image.height() - box.height() - 6), box.size());
    painter.fillRect(placed, QColor(0, 0, 0, 160));
    painter.setPen(Qt::white);
    painter.drawText(placed, Qt::AlignCenter, text);
}

} // namespace

QList<Frame> framesOf(const QString &destFileName, const QString &currentPath, const QDateTime &currentTime, int last)
{
    QList<Frame> frames;
    // copiesOf gives the oldest first, so the current picture, added last, keeps the list in the
    // order of the history.
    for (const PictureHistory::Copy &copy : PictureHistory::copiesOf(destFileName))
        frames.append({copy.path, copy.time});
    if (QFileInfo(currentPath).isFile())
        frames.append({currentPath, currentTime.isValid() ? currentTime : QFileInfo(currentPath).lastModified()});
    // Drops from the old end: of 10 frames with `last` 3, those from index 7 on remain, the
    // current picture among them. Zero or less keeps the whole list.
    if (last > 0 && frames.size() > last)
        frames = frames.mid(frames.size() - last);
    return frames;
}

namespace {

// A reader on the picture at `path`, opened only when it is a regular file.
struct PictureReader
{
    explicit PictureReader(const QString &path) : file(path)
    {
        // For anything else the reader is left without a device: its size is then invalid and
        // read() gives a null image, so callers need no check of their own.
        if (openRegularFile(file)) {
            reader.setDevice(&file);
            reader.setDecideFormatFromContent(true);
        }
    }
    // Declared before the reader, which points to it, so that the reader is destroyed first.
    QFile file;
    QImageReader reader;
};

// The widest canvas of `ratio` (height over width) whose pixels a decoder may
// allocate.
int widestWithinDecodeLimits(double ratio)
{
    const int limitMegabytes = QImageReader::allocationLimit();
    if (limitMegabytes <= 0)
        return std::numeric_limits<int>::max();
    // At four bytes a pixel, a canvas of width w takes w * w * ratio pixels, hence the square
    // root. A limit of 256 megabytes allows 67108864 pixels, which for a square picture is a width
    // of 8192.
    const double pixels = double(limitMegabytes) * 1024 * 1024 / 4;
    return std::max(1, static_cast<int>(std::floor(std::sqrt(pixels / ratio))));
}

QSize scaledToWidth(const QSize &size, int width)
{
    // Reckoned in double, as the product may not fit an int. 1600x1200 at width 800 gives 600; a
    // strip of 4000x1 would round to 0 and is held at 1. The size must have a width above zero,
    // which planCanvas has checked.
    const double height = std::max(1.0, std::round(double(size.height()) * width / size.width()));
    return QSize(width, static_cast<int>(std::min(height, double(std::numeric_limits<int>::max()))));
}

} // namespace

Canvas planCanvas(const QList<Frame> &frames, int width)
{
    for (const Frame &frame : frames) {
        PictureReader picture(frame.path);
        // The first frame with a usable size decides the canvas for the whole export; later ones
        // are fitted into it by renderFrame. Frames that cannot be opened or are too large are
        // passed over here.
        const QSize own = picture.reader.size();
        if (!own.isValid() || own.isEmpty() || !PictureFile::withinDecodeLimits(own))
            continue;
        const double ratio = double(own.height()) / own.width();
        // A picture wider than kWidestCanvas may still keep its own width, so that constant limits
        // enlarging only. The decode limit holds in either case.
        const int bound = std::min(std::max(kWidestCanvas, own.width()), widestWithinDecodeLimits(ratio));
        const int wanted = width > 0 ? width : own.width();
        Canvas canvas;
        // Set only when the caller named a width, since exportFrames turns it into a note. A
        // picture's own width is lowered without one.
        if (wanted > bound && width > 0)
            canvas.loweredFrom = width;
        canvas.size = scaledToWidth(own, std::min(wanted, bound));
        return canvas;
    }
    return {};
}

QSize canvasSize(const QList<Frame> &frames, int width)
{
    return planCanvas(frames, width).size;
}

QImage decodeFitted(const QString &path, const QSize &bound, Decoded *outcome)
{
    // Stands in when the caller wants no outcome, so the code below can assign without asking.
    Decoded ignored = Decoded::Ok;
    Decoded &result = outcome ? *outcome : ignored;
    PictureReader picture(path);
    QImageReader &reader = picture.reader;
    reader.setAutoTransform(true);
    const QSize own = reader.size();
    // Refused on the stated size, before read() allocates the pixels. A picture whose size is not
    // known beforehand goes on to read().
    if (own.isValid() && !PictureFile::withinDecodeLimits(own)) {
        result = Decoded::TooLarge;
        return {};
    }
    if (own.isValid() && !own.isEmpty() && !bound.isEmpty()) {
        // Only shrinks: 4000x3000 in 800x800 is read at 800x600, while a smaller picture keeps its
        // size. The reader scales before it applies the picture's orientation, so a picture turned
        // on its side can come out higher than `bound`; renderFrame corrects that. An empty bound
        // means full size.
        const QSize fitted = own.scaled(bound, Qt::KeepAspectRatio);
        if (fitted.width() < own.width())
            reader.setScaledSize(fitted);
    }
    QImage image = reader.read();
    result = image.isNull() ? Decoded::Unreadable : Decoded::Ok;
    return image;
}

QImage renderFrame(const Frame &frame, const QSize &canvas, bool stampTime, Decoded *outcome)
{
    QImage picture = decodeFitted(frame.path, canvas, outcome);
    if (picture.isNull())
        return {};
    // One side equal to the canvas and the other within it is a fit already. What is left is
    // enlarged or reduced: on an 800x600 canvas, 400x300 becomes 800x600, and a picture turned to
    // 600x800 becomes 450x600.
    if (picture.width() > canvas.width() || picture.height() > canvas.height() ||
        (picture.width() != canvas.width() && picture.height() != canvas.height()))
        picture = picture.scaled(canvas, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage image(canvas, QImage::Format_RGB32);
    if (image.isNull() || picture.isNull()) {
        // No memory for it: not the picture's fault.
        if (outcome)
            *outcome = Decoded::TooLarge;
        return {};
    }
    image.fill(Qt::black);
    {
        // Centred on the black: 800x450 on an 800x600 canvas starts 75 pixels down. The block ends
        // this painter before drawTime opens its own, as an image takes one painter at a time.
        QPainter painter(&image);
        painter.drawImage(QPoint((canvas.width() - picture.width()) / 2, (canvas.height() - picture.height()) / 2),
                          picture);
    }
    if (stampTime)
        drawTime(image, frame.time);
    return image;
}

int frameNumberDigits()
{
    // One more than the most copies, for the current picture: 100001 has six digits, so frame 7 is
    // "frame-000007.png" and names sort in frame order.
    return static_cast<int>(QString::number(PictureHistory::kMostCopiesPerItem + 1).size());
}

QString frameFileName(int number)
{
    return QStringLiteral("frame-%1.png").arg(number, frameNumberDigits(), 10, QLatin1Char('0'));
}

bool isWebpName(const QString &out)
{
    // The name alone chooses the kind of export: "Clip.WEBP" is an animation, and any other name
    // is taken as a folder for PNG frames.
    return out.endsWith(QLatin1String(".webp"), Qt::CaseInsensitive);
}

namespace {

// Where the PNG frames go: a new folder under a temporary name beside its
// place, moved there when the export is whole; or the folder that exists,
// rid of its earlier frames first.
class FrameFolder
{
public:
    explicit FrameFolder(const QString &out) : _out(out) {}
    ~FrameFolder()
    {
        // Covers each early return of exportFrames. After finish() has filled an existing folder,
        // it removes the hidden one that the frames were moved out of.
        if (!_staging.isEmpty())
            QDir(_staging).removeRecursively();
    }
    FrameFolder(const FrameFolder &) = delete;
    FrameFolder &operator=(const FrameFolder &) = delete;

    // Makes the folder ready; the reason when it cannot be. The frames go to
    // a hidden folder (beside a new folder, inside one that exists) until the
    // export is whole, so that a stopped or failed one leaves no frame behind
    // and an existing folder's earlier frames untouched.
    QString prepare()
    {
        const QFileInfo target(_out);
        // Asked before exists(), which follows links: a link leading nowhere would otherwise count
        // as a new folder.
        if (target.isSymLink())
            return QCoreApplication::translate("Timelapse", "%1 is a link; name the folder itself").arg(_out);
        _intoExisting = target.exists();
        if (_intoExisting && !target.isDir())
            return QCoreApplication::translate("Timelapse", "%1 exists and is not a folder").arg(_out);
        const QString parent = target.absolutePath();
        if (!_intoExisting && !QDir().mkpath(parent))
            return QCoreApplication::translate("Timelapse", "cannot make the folder %1").arg(parent);
        // Either place is beside or below the target, because finish() moves things with rename,
        // which does not work from one file system to another.
        const QString pattern = _intoExisting
                                    ? _out + QStringLiteral("/.frames.XXXXXX")
                                    : parent + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX");
        QTemporaryDir staging(pattern);
        if (!staging.isValid())
            return QCoreApplication::translate("Timelapse", "cannot make a folder beside %1: %2")
                .arg(_out, staging.errorString());
        // The local object would delete the folder on return; from here on _staging and the
        // destructor answer for it.
        staging.setAutoRemove(false);
        _staging = staging.path();
        return QString();
    }

    // Writes one frame beside its place and renames it there.
    QString write(const QImage &image, int number)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            return QCoreApplication::translate("Timelapse", "cannot encode frame %1").arg(number);
        const QString path = _staging + QLatin1Char('/') + frameFileName(number);
        AtomicFileWriter writer(path);
        writer.write(bytes);
        if (!writer.flush() || !writer.commit())
            return QCoreApplication::translate("Timelapse", "cannot write %1: %2").arg(path, writer.errorString());
        return QString();
    }

    // Moves a new folder into place, or the frames into the existing one in
    // place of its earlier frames.
    QString finish(QStringList *notes)
    {
        if (!_intoExisting) {
            // A single rename, so the new folder appears with its frames complete. Clearing
            // _staging afterwards leaves the destructor nothing to remove.
            if (std::rename(QFile::encodeName(_staging).constData(), QFile::encodeName(_out).constData()) != 0)
                return QCoreApplication::translate("Timelapse", "cannot move the frames into %1: %2")
                    .arg(_out, QString::fromLocal8Bit(std::strerror(errno)));
            _staging.clear();
            return QString();
        }
        // Holds the reason for a failure, empty when the removal went well. Earlier frames go
        // first because a shorter export would not overwrite them all: after 10 frames, a new set
        // of 6 would leave 7 to 10 behind.
        const QString removed = removeEarlierFrames(notes);
        if (!removed.isEmpty())
            return removed;
        const QStringList written = QDir(_staging).entryList({QStringLiteral("frame-*.png")}, QDir::Files);
        for (const QString &name : written) {
            const QByteArray from = QFile::encodeName(_staging + QLatin1Char('/') + name);
            const QByteArray to = QFile::encodeName(_out + QLatin1Char('/') + name);
            if (std::rename(from.constData(), to.constData()) != 0)
                return QCoreApplication::translate("Timelapse", "cannot move the frames into %1: %2")
                    .arg(_out, QString::fromLocal8Bit(std::strerror(errno)));
        }
        return QString();
    }

private:
    QString removeEarlierFrames(QStringList *notes)
    {
        // Links and all: an entry is removed, never what it names.
        const QFileInfoList earlier =
            QDir(_out).entryInfoList({QStringLiteral("frame-*.png")}, QDir::Files | QDir::System | QDir::Hidden);
        int removed = 0;
        for (const QFileInfo &entry : earlier) {
            if (!QFile::remove(entry.filePath()))
                return QCoreApplication::translate("Timelapse", "cannot remove the earlier frame %1")
                    .arg(entry.filePath());
            ++removed;
        }
        if (removed == 1)
            notes->append(QCoreApplication::translate("Timelapse", "removed an earlier frame from %1").arg(_out));
        else if (removed > 1)
            notes->append(
                QCoreApplication::translate("Timelapse", "removed %1 earlier frames from %2").arg(removed).arg(_out));
        return QString();
    }

    QString _out;
    QString _staging;
    bool _intoExisting = false;
};

} // namespace

Result exportFrames(const QList<Frame> &frames, const QString &out, const Options &options, const Progress &progress)
{
    Result result;
    const Canvas plan = planCanvas(frames, options.width);
    const QSize canvas = plan.size;
    if (canvas.isEmpty()) {
        result.error = QCoreApplication::translate("Timelapse", "no frame can be read");
        result.framesSkipped = static_cast<int>(frames.size());
        return result;
    }
    if (plan.loweredFrom > 0)
        result.notes.append(QCoreApplication::translate("Timelapse", "a width of %1 is more than the frames may take: "
                                                                     "lowered to %2")
                                .arg(plan.loweredFrom)
                                .arg(canvas.width()));
    const bool webp = isWebpName(out);
    std::unique_ptr<WebpAnimation> animation;
    std::unique_ptr<FrameFolder> folder;
    if (webp) {
        animation = std::make_unique<WebpAnimation>(canvas);
        if (!animation->isValid()) {
            result.error = QCoreApplication::translate("Timelapse", "the WebP encoder could not be set up");
            return result;
        }
    } else {
        folder = std::make_unique<FrameFolder>(out);
        // An empty text means the folder is ready.
        result.error = folder->prepare();
        if (!result.ok())
            return result;
    }

    // The next few frames are decoded on other threads while one is encoded:
    // decoding is most of the cost, and only these few are held at a time.
    struct Drawn
    {
        QImage image;
        Decoded outcome = Decoded::Ok;
    };
    // With 4 threads, frames 0 to 3 are started at once, and frame 4 once frame 0 has been taken
    // from the queue.
    const qsizetype ahead = std::clamp(QThread::idealThreadCount(), 1, 4);
    std::deque<std::future<Drawn>> decoding;
    qsizetype nextToDecode = 0;
    const bool stampTime = options.stampTime;
    const auto decodeAhead = [&] {
        while (nextToDecode < frames.size() && qsizetype(decoding.size()) < ahead) {
            // Each task has its own copies, as it runs on another thread. The future of such a
            // task waits for it when destroyed, so an early return below still lasts until the
            // decodes under way are done.
            decoding.push_back(std::async(std::launch::async, [frame = frames[nextToDecode], canvas, stampTime] {
                Drawn drawn;
                drawn.image = renderFrame(frame, canvas, stampTime, &drawn.outcome);
                return drawn;
            }));
            ++nextToDecode;
        }
    };

    // A speed of zero or less counts as 4 frames a second, 250 ms each.
    const double frameMs = 1000.0 / (options.fps > 0 ? options.fps : 4);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        decodeAhead();
        // The queue keeps the order of `frames`, so its front is frame i however the threads
        // finish. decodeAhead has just run, so it cannot be empty here.
        const Drawn drawn = decoding.front().get();
        decoding.pop_front();
        if (drawn.image.isNull()) {
            ++(drawn.outcome == Decoded::TooLarge ? result.framesTooLarge : result.framesSkipped);
        } else {
            // Counted from the frames written, so one that is left out makes no pause. Rounding
            // the product rather than adding rounded steps keeps the error from growing: at 3
            // frames a second the times are 0, 333, 667, 1000.
            const int timestamp = static_cast<int>(std::lround(result.framesWritten * frameMs));
            if (webp) {
                if (!animation->add(drawn.image, timestamp))
                    result.error = animation->errorString();
            } else {
                // Numbered from 1 over the frames written, so those left out make no gap in the
                // names.
                result.error = folder->write(drawn.image, result.framesWritten + 1);
            }
            if (!result.ok())
                return result;
            ++result.framesWritten;
        }
        // Called for frames left out too, so the count reaches the total. The last call comes
        // before the result is put in place, and a false answer even then leaves `out` unwritten.
        if (progress && !progress(static_cast<int>(i + 1), static_cast<int>(frames.size()))) {
            result.error = QStringLiteral("stopped");
            return result;
        }
    }
    // planCanvas looks at sizes only, so a history may pass it and still have no picture that
    // decodes.
    if (result.framesWritten == 0) {
        result.error = QCoreApplication::translate("Timelapse", "no frame can be read");
        return result;
    }
    if (webp) {
        // The end is one frame's time after the last start: three frames at 4 a second start at 0,
        // 250 and 500 and end at 750. The bytes belong to `animation`, which has to outlive the
        // write below.
        const QByteArrayView bytes = animation->assemble(static_cast<int>(std::lround(result.framesWritten * frameMs)));
        if (bytes.isEmpty()) {
            result.error = animation->errorString();
            return result;
        }
        AtomicFileWriter writer(out);
        writer.write(bytes);
        if (!writer.flush() || !writer.commit())
            result.error =
                QCoreApplication::translate("Timelapse", "cannot write %1: %2").arg(out, writer.errorString());
        return result;
    }
    // Only now does the target folder change; until here the frames were in the hidden one.
    result.error = folder->finish(&result.notes);
    return result;
}

} // namespace Timelapse
