// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/contentdecoder.h"

#include <utility>

#include <zlib.h>

namespace {

constexpr qsizetype kOutputBlock = 64 * 1024;
// zlib's window size selectors: the largest window, as a zlib stream, as a
// raw deflate stream, and as a gzip member.
constexpr int kZlibWindow = MAX_WBITS;
constexpr int kRawWindow = -MAX_WBITS;
constexpr int kGzipWindow = MAX_WBITS + 16;

// A zlib stream starts with a two-byte header whose method is deflate and
// whose value is a multiple of 31; servers that say "deflate" send either
// that or the raw stream without it.
bool hasZlibHeader(QByteArrayView head)
{
    const auto first = static_cast<unsigned char>(head[0]);
    const auto second = static_cast<unsigned char>(head[1]);
    return (first & 0x0F) == Z_DEFLATED && ((first << 8) | second) % 31 == 0;
}

} // namespace

struct ContentDecoder::Stream
{
    z_stream z{};
    bool open = false;
    ~Stream()
    {
        if (open)
            inflateEnd(&z);
    }
};

ContentDecoder::Encoding ContentDecoder::encodingFor(const QByteArray &contentEncoding)
{
    const QByteArray name = contentEncoding.trimmed().toLower();
    if (name.isEmpty() || name == "identity")
        return Encoding::Identity;
    if (name == "gzip" || name == "x-gzip")
        return Encoding::Gzip;
    if (name == "deflate")
        return Encoding::Deflate;
    return Encoding::Unsupported;
}

ContentDecoder::ContentDecoder(Encoding encoding, qint64 outputLimit, Sink sink)
    : _encoding(encoding), _outputLimit(outputLimit), _sink(std::move(sink)), _stream(std::make_unique<Stream>())
{
    if (_encoding != Encoding::Gzip && _encoding != Encoding::Deflate)
        _failed = true;
    else if (_encoding == Encoding::Gzip && !begin({}))
        _failed = true;
}

ContentDecoder::~ContentDecoder() = default;

bool ContentDecoder::fail()
{
    _failed = true;
    return false;
}

bool ContentDecoder::begin(QByteArrayView head)
{
    int window = kGzipWindow;
    if (_encoding == Encoding::Deflate)
        window = hasZlibHeader(head) ? kZlibWindow : kRawWindow;
    if (inflateInit2(&_stream->z, window) != Z_OK)
        return false;
    _stream->open = true;
    _buffer.resize(kOutputBlock);
    return true;
}

bool ContentDecoder::write(QByteArrayView piece)
{
    if (_failed)
        return false;
    if (piece.isEmpty())
        return true;
    if (!_stream->open) {
        // Deflate: wait for the two bytes that say which kind of stream it is.
        _head.append(piece.constData(), piece.size());
        if (_head.size() < 2)
            return true;
        if (!begin(_head))
            return fail();
        const QByteArray head = std::exchange(_head, QByteArray());
        return inflatePiece(head);
    }
    return inflatePiece(piece);
}

bool ContentDecoder::inflatePiece(QByteArrayView piece)
{
    z_stream &z = _stream->z;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.constData()));
    z.avail_in = static_cast<uInt>(piece.size());
    for (;;) {
        if (_ended) {
            if (z.avail_in == 0)
                break;
            // Only gzip allows more than one member in a row.
            if (_encoding != Encoding::Gzip || inflateReset(&z) != Z_OK)
                return fail();
            _ended = false;
        }
        z.next_out = reinterpret_cast<Bytef *>(_buffer.data());
        z.avail_out = static_cast<uInt>(_buffer.size());
        const int status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return fail();
        const qsizetype produced = _buffer.size() - qsizetype(z.avail_out);
        if (produced > 0) {
            if (_decodedLength + produced > _outputLimit) {
                _exceededLimit = true;
                return fail();
            }
            _decodedLength += produced;
            if (!_sink(QByteArrayView(_buffer.constData(), produced)))
                return fail();
        }
        if (status == Z_STREAM_END) {
            _ended = true;
            continue;
        }
        // Everything taken in and nothing more held back, or no progress
        // possible until the next piece.
        if ((z.avail_in == 0 && z.avail_out != 0) || (status == Z_BUF_ERROR && produced == 0))
            break;
    }
    return true;
}

bool ContentDecoder::finish()
{
    if (_failed)
        return false;
    // Decoding is done as the pieces arrive; only the end of the stream is
    // left to see.
    if (!_ended)
        return fail();
    return true;
}
