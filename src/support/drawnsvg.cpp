// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/drawnsvg.h"

#include "platform/filecontents.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>
#include <cstring>

namespace {

QString &keptFolderPath()
{
    static QString folder;
    return folder;
}

// A kept drawing: this mark, the width and the height (little-endian 32-bit),
// then the rows of ARGB32 premultiplied pixels, as QImage holds them.
constexpr char kMark[4] = {'C', 'V', 'P', '1'};
constexpr qint64 kHeaderBytes = 12;
// No picture in the program is drawn larger than a screen.
constexpr int kLargestSide = 8192;

QImage readKeptImage(const QString &path, const QSize &pixels)
{
    QFile file(path);
    if (!openRegularFile(file))
        return {};
    const qint64 pixelBytes = qint64(pixels.width()) * pixels.height() * 4;
    char header[kHeaderBytes];
    if (file.size() != kHeaderBytes + pixelBytes || file.read(header, kHeaderBytes) != kHeaderBytes ||
        std::memcmp(header, kMark, sizeof kMark) != 0 || qFromLittleEndian<qint32>(header + 4) != pixels.width() ||
        qFromLittleEndian<qint32>(header + 8) != pixels.height())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.sizeInBytes() != pixelBytes ||
        file.read(reinterpret_cast<char *>(image.bits()), pixelBytes) != pixelBytes)
        return {};
    return image;
}

// Written beside its place and moved there, so that a reader never sees half
// a file; not synced to the disk, as a lost drawing is only drawn again.
void keep(const QString &path, const QByteArray &head, QByteArrayView body = {})
{
    const QString partial = path + QStringLiteral(".part%1").arg(QCoreApplication::applicationPid());
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const bool written = file.write(head) == head.size() && file.write(body.data(), body.size()) == body.size();
    file.close();
    if (!written || std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0)
        QFile::remove(partial);
}

void keepImage(const QString &path, const QImage &image)
{
    QByteArray header(kHeaderBytes, Qt::Uninitialized);
    std::memcpy(header.data(), kMark, sizeof kMark);
    qToLittleEndian<qint32>(image.width(), header.data() + 4);
    qToLittleEndian<qint32>(image.height(), header.data() + 8);
    keep(path, header, QByteArrayView(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
}

} // namespace

DrawnSvg::DrawnSvg(const QString &path) : _path(path)
{
}

DrawnSvg::~DrawnSvg() = default;

void DrawnSvg::setKeptFolder(const QString &folder)
{
    keptFolderPath() = folder;
}

QString DrawnSvg::keptFolder()
{
    return keptFolderPath();
}

QSvgRenderer &DrawnSvg::renderer()
{
    // Only a regular file of a bounded size: the resource folder is the
    // user's to edit, and QSvgRenderer would open a pipe and wait.
    if (!_renderer)
        _renderer = bytes() ? std::make_unique<QSvgRenderer>(_path) : std::make_unique<QSvgRenderer>();
    return *_renderer;
}

// The kept files' names: the SHA-1 of the Qt version (which draws them) and
// the SVG's bytes; empty when nothing is kept or the file cannot be read.
QString DrawnSvg::keptPath(const QString &suffix)
{
    if (keptFolderPath().isEmpty())
        return {};
    if (!_keyRead) {
        _keyRead = true;
        if (const std::optional<QByteArray> &svg = bytes()) {
            QCryptographicHash hash(QCryptographicHash::Sha1);
            hash.addData(QByteArrayView(qVersion()));
            hash.addData(QByteArrayView("\n"));
            hash.addData(*svg);
            _key = hash.result().toHex();
        }
    }
    if (_key.isEmpty())
        return {};
    return QDir(keptFolderPath()).filePath(QString::fromLatin1(_key) + suffix);
}

const std::optional<QByteArray> &DrawnSvg::bytes()
{
    // Read once, only from a regular file and within a bound.
    constexpr qint64 mostBytes = qint64(16) << 20;
    if (!_bytesRead) {
        _bytesRead = true;
        _bytes = readFileContents(_path, mostBytes);
    }
    return _bytes;
}

void DrawnSvg::readKeptSize()
{
    const QString path = keptPath(QStringLiteral(".size"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!openRegularFile(file))
        return;
    const QList<QByteArray> numbers = file.read(64).trimmed().split(' ');
    bool wide = false;
    bool high = false;
    const QSize size(numbers.value(0).toInt(&wide), numbers.value(1).toInt(&high));
    if (numbers.size() == 2 && wide && high && size.width() >= 0 && size.height() >= 0)
        _defaultSize = size;
}

QSize DrawnSvg::defaultSize()
{
    if (_defaultSize)
        return *_defaultSize;
    readKeptSize();
    if (_defaultSize)
        return *_defaultSize;
    QSvgRenderer &svg = renderer();
    // One that cannot be drawn is kept as 0 x 0, so that it is not read again either.
    _defaultSize = svg.isValid() && !svg.defaultSize().isEmpty() ? svg.defaultSize() : QSize(0, 0);
    const QString path = keptPath(QStringLiteral(".size"));
    if (!path.isEmpty() && QDir().mkpath(keptFolderPath()))
        keep(path, QByteArray::number(_defaultSize->width()) + ' ' + QByteArray::number(_defaultSize->height()) + '\n');
    return *_defaultSize;
}

QImage DrawnSvg::image(const QSize &pixels)
{
    if (pixels.isEmpty() || pixels.width() > kLargestSide || pixels.height() > kLargestSide || defaultSize().isEmpty())
        return {};
    const QString path = keptPath(QStringLiteral("-%1x%2.argb").arg(pixels.width()).arg(pixels.height()));
    if (!path.isEmpty()) {
        QImage kept = readKeptImage(path, pixels);
        if (!kept.isNull())
            return kept;
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer().render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    if (!path.isEmpty())
        keepImage(path, image);
    return image;
}
