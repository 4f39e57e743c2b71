// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

// Undoes the content encoding of an HTTP body (gzip or deflate) piece by
// piece, as it arrives, so that memory stays the same whatever the body's
// size. What it decodes to is capped: a small compressed body can stand for
// a very large one.
class ContentDecoder
{
public:
    enum class Encoding { Identity, Gzip, Deflate, Unsupported };

    // The encoding a Content-Encoding value names. Absent, empty and
    // "identity" are Identity; "gzip", "x-gzip" and "deflate" the two this
    // class decodes; anything else, a list of several encodings included,
    // Unsupported.
    static Encoding encodingFor(const QByteArray &contentEncoding);

    // Takes bytes of a body in `encoding` (Gzip or Deflate); `sink` receives
    // the decoded bytes and answers false to stop. At most `outputLimit`
    // decoded bytes are handed on.
    using Sink = std::function<bool(QByteArrayView decoded)>;
    ContentDecoder(Encoding encoding, qint64 outputLimit, Sink sink);
    ~ContentDecoder();
    ContentDecoder(const ContentDecoder &) = delete;
    ContentDecoder &operator=(const ContentDecoder &) = delete;

    // Decodes the next piece; false once the data is found damaged, the
    // limit is passed or the sink has refused, after which nothing more is
    // decoded.
    bool write(QByteArrayView piece);
    // Whether the encoded data ended where the body did: complete and
    // undamaged.
    bool finish();

    bool failed() const { return _failed; }
    bool exceededLimit() const { return _exceededLimit; }
    qint64 decodedLength() const { return _decodedLength; }

private:
    struct Stream;

    bool begin(QByteArrayView head);
    bool inflatePiece(QByteArrayView piece);
    bool fail();

    Encoding _encoding;
    qint64 _outputLimit;
    Sink _sink;
    std::unique_ptr<Stream> _stream;
    QByteArray _buffer;
    // The first bytes of a deflate body, until they tell a zlib stream from a
    // raw one.
    QByteArray _head;
    qint64 _decodedLength = 0;
    bool _ended = false;
    bool _failed = false;
    bool _exceededLimit = false;
};
