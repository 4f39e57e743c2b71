// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <zlib.h>

// Bodies for download tests: compressed forms and small real pictures.
namespace TestEncoding {

// zlib's window selectors for the three forms a server may send.
inline constexpr int GzipWindow = MAX_WBITS + 16;
inline constexpr int ZlibWindow = MAX_WBITS;
inline constexpr int RawDeflateWindow = -MAX_WBITS;

inline QByteArray compressed(const QByteArray &data, int window)
{
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, window, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray out(int(deflateBound(&z, uLong(data.size()))) + 64, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return status == Z_STREAM_END ? out : QByteArray();
}

inline QByteArray gzip(const QByteArray &data)
{
    return compressed(data, GzipWindow);
}

// A picture of `width` x `height` pixels in `format` ("PNG", "JPEG", "BMP").
inline QByteArray picture(const char *format, int width = 8, int height = 6)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A small SVG drawing, as servers send them under picture names.
inline QByteArray svgDrawing()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
           "<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"orange\"/></svg>\n";
}

} // namespace TestEncoding
