// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/timelapse.h"

#include "history/picturehistory.h"
#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QThread>

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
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

    bool isValid() const { return _encoder != nullptr; }

    bool add(const QImage &frame, int timestampMs)
    {
        WebPConfig config;
        if (!WebPConfigInit(&config))
            return false;
        config.quality = 85;
        config.method = 2; // Much faster than the default, nearly as small.
        const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
        WebPPicture picture;
        if (!WebPPictureInit(&picture))
            return false;
        picture.use_argb = 1;
        picture.width = rgba.width();
        picture.height = rgba.height();
        const bool imported = WebPPictureImportRGBA(&picture, rgba.constBits(), static_cast<int>(rgba.bytesPerLine()));
        const bool added = imported && WebPAnimEncoderAdd(_encoder, &picture, timestampMs, &config);
        WebPPictureFree(&picture);
        return added;
    }

    // Ends the animation at `endMs`; the bytes, or none on failure.
    QByteArrayView assemble(int endMs)
    {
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
    font.setPixelSize(std::max(10, image.height() / 28));
    painter.setFont(font);
    const QString text = time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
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
    for (const PictureHistory::Copy &copy : PictureHistory::copiesOf(destFileName))
        frames.append({copy.path, copy.time});
    if (QFileInfo(currentPath).isFile())
        frames.append({currentPath, currentTime.isValid() ? currentTime : QFileInfo(currentPath).lastModified()});
    if (last > 0 && frames.size() > last)
        frames = frames.mid(frames.size() - last);
    return frames;
}

QSize canvasSize(const QList<Frame> &frames, int width)
{
    for (const Frame &frame : frames) {
        QImageReader reader(frame.path);
        QSize size = reader.size();
        if (!size.isValid() || size.isEmpty())
            continue;
        if (width > 0)
            size =
                QSize(width, std::max(1, static_cast<int>(std::lround(double(size.height()) * width / size.width()))));
        return size;
    }
    return {};
}

QImage decodeFitted(const QString &path, const QSize &bound)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize own = reader.size();
    if (own.isValid() && !own.isEmpty() && !bound.isEmpty()) {
        const QSize fitted = own.scaled(bound, Qt::KeepAspectRatio);
        if (fitted.width() < own.width())
            reader.setScaledSize(fitted);
    }
    return reader.read();
}

QImage renderFrame(const Frame &frame, const QSize &canvas, bool stampTime)
{
    QImage picture = decodeFitted(frame.path, canvas);
    if (picture.isNull())
        return {};
    if (picture.width() > canvas.width() || picture.height() > canvas.height() ||
        (picture.width() != canvas.width() && picture.height() != canvas.height()))
        picture = picture.scaled(canvas, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.drawImage(QPoint((canvas.width() - picture.width()) / 2, (canvas.height() - picture.height()) / 2),
                          picture);
    }
    if (stampTime)
        drawTime(image, frame.time);
    return image;
}

bool isWebpName(const QString &out)
{
    return out.endsWith(QLatin1String(".webp"), Qt::CaseInsensitive);
}

Result exportFrames(const QList<Frame> &frames, const QString &out, const Options &options, const Progress &progress)
{
    Result result;
    const QSize canvas = canvasSize(frames, options.width);
    if (canvas.isEmpty()) {
        result.error = QCoreApplication::translate("Timelapse", "no frame can be read");
        result.framesSkipped = static_cast<int>(frames.size());
        return result;
    }
    const bool webp = isWebpName(out);
    std::unique_ptr<WebpAnimation> animation;
    if (webp) {
        animation = std::make_unique<WebpAnimation>(canvas);
        if (!animation->isValid()) {
            result.error = QCoreApplication::translate("Timelapse", "the WebP encoder could not be set up");
            return result;
        }
    } else if (!QDir().mkpath(out)) {
        result.error = QCoreApplication::translate("Timelapse", "cannot make the folder %1").arg(out);
        return result;
    }

    // The next few frames are decoded on other threads while one is encoded:
    // decoding is most of the cost, and only these few are held at a time.
    const qsizetype ahead = std::clamp(QThread::idealThreadCount(), 1, 4);
    std::deque<std::future<QImage>> decoding;
    qsizetype nextToDecode = 0;
    const auto decodeAhead = [&] {
        while (nextToDecode < frames.size() && qsizetype(decoding.size()) < ahead) {
            decoding.push_back(
                std::async(std::launch::async, renderFrame, frames[nextToDecode], canvas, options.stampTime));
            ++nextToDecode;
        }
    };

    const double frameMs = 1000.0 / (options.fps > 0 ? options.fps : 4);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        decodeAhead();
        const QImage image = decoding.front().get();
        decoding.pop_front();
        if (image.isNull()) {
            ++result.framesSkipped;
        } else {
            const int timestamp = static_cast<int>(std::lround(result.framesWritten * frameMs));
            const bool written = webp ? animation->add(image, timestamp)
                                      : image.save(QStringLiteral("%1/frame-%2.png")
                                                       .arg(out)
                                                       .arg(result.framesWritten + 1, 4, 10, QLatin1Char('0')));
            if (!written) {
                result.error = webp ? animation->errorString()
                                    : QCoreApplication::translate("Timelapse", "cannot write into %1").arg(out);
                return result;
            }
            ++result.framesWritten;
        }
        if (progress && !progress(static_cast<int>(i + 1), static_cast<int>(frames.size()))) {
            result.error = QStringLiteral("stopped");
            return result;
        }
    }
    if (result.framesWritten == 0) {
        result.error = QCoreApplication::translate("Timelapse", "no frame can be read");
        return result;
    }
    if (webp) {
        const QByteArrayView bytes = animation->assemble(static_cast<int>(std::lround(result.framesWritten * frameMs)));
        if (bytes.isEmpty()) {
            result.error = animation->errorString();
            return result;
        }
        if (!writeFileAtomically(out, bytes))
            result.error = QCoreApplication::translate("Timelapse", "cannot write %1").arg(out);
    }
    return result;
}

} // namespace Timelapse
