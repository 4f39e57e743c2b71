// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "groups/picturesaving.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// Saves a picture by copying its bytes where the target's format is already the picture's own, and
// by decoding and encoding it otherwise. Both ways write through QSaveFile, so the target changes
// only at commit() and an early return leaves it as it was. Failures come back as a result with
// the path and a message. Copying goes in blocks of this size.
constexpr qint64 kCopyBlock = 64 * 1024;

// The format name Qt's image plugins use for a file-name suffix.
QByteArray formatForSuffix(const QString &suffix)
{
    const QByteArray name = suffix.toLower().toLatin1();
    if (name == "jpg" || name == "jpe")
        return "jpeg";
    if (name == "tif")
        return "tiff";
    return name;
}

PictureSaveResult failure(const QString &path, const QString &error)
{
    return PictureSaveResult{false, path, error};
}

PictureSaveResult copyBytes(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failure(target, in.errorString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return failure(target, out.errorString());
    // In blocks: a picture may be large, and memory need not grow with it.
    QByteArray block;
    while (!(block = in.read(kCopyBlock)).isEmpty()) {
        if (out.write(block) != block.size())
            return failure(target, out.errorString());
    }
    // read() returns an empty block at the end of the file and on an error alike; only this check
    // keeps a half-read source from being committed.
    if (in.error() != QFileDevice::NoError)
        return failure(target, in.errorString());
    if (!out.commit())
        return failure(target, out.errorString());
    return PictureSaveResult{true, target, QString()};
}

PictureSaveResult convert(const QString &source, const QString &target, const QByteArray &format)
{
    QImageReader reader(source);
    // The source's name may carry the wrong suffix, so its content decides.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return failure(target, QCoreApplication::translate("PictureSaving", "The picture could not be read: %1")
                                   .arg(reader.errorString()));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return failure(target, out.errorString());
    QImageWriter writer(&out, format);
    if (!writer.write(image)) {
        out.cancelWriting();
        return failure(target, writer.errorString());
    }
    if (!out.commit())
        return failure(target, out.errorString());
    return PictureSaveResult{true, target, QString()};
}

} // namespace

PictureSaveResult savePictureAs(const QString &source, const QString &target)
{
    // Taken from the file's content; empty when no image plugin recognises it.
    const QByteArray ownFormat = QImageReader::imageFormat(source);
    QString path = target;
    QString suffix = QFileInfo(target).suffix();
    if (suffix.isEmpty()) {
        suffix = QFileInfo(source).suffix();
        // With no suffix on either name, the detected format supplies one: "photo" holding PNG
        // data is saved as "photo.png".
        if (suffix.isEmpty())
            suffix = QString::fromLatin1(ownFormat);
        if (!suffix.isEmpty())
            path += QLatin1Char('.') + suffix;
        return copyBytes(source, path);
    }
    const QByteArray format = formatForSuffix(suffix);
    // Both sides are normalised, so "photo.JPG" matches a "jpeg" source and is copied without a
    // lossy second encoding.
    if (!ownFormat.isEmpty() && format == formatForSuffix(QString::fromLatin1(ownFormat)))
        return copyBytes(source, path);
    // Checked before any file is opened for writing.
    if (!QImageWriter::supportedImageFormats().contains(format))
        return failure(path, QCoreApplication::translate("PictureSaving",
                                                         "Pictures cannot be saved in the \"%1\" format. Choose a name "
                                                         "that ends in .png or .jpg, for example.")
                                 .arg(suffix));
    return convert(source, path, format);
}
