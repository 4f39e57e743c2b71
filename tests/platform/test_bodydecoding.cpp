// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/contentdecoder.h"
#include "platform/lowspeedlimit.h"
#include "support/testencoding.h"

#include <QtTest>

// The two pieces of bookkeeping behind a download's body: undoing a content
// encoding as the pieces come, and the low-speed limit.
// Moments and running totals of a transfer: (milliseconds, bytes so far).
using Arrivals = QList<QPair<qint64, qint64>>;

// These tests feed ContentDecoder and LowSpeedLimit with made-up transfers and check what comes
// out of them. For the decoder, text is compressed by TestEncoding, cut into pieces, pushed
// through write() and closed with finish(), whose answer is the verdict on the whole stream. For
// the speed limit, arrival times are plain numbers handed to record(), so that no test has to wait
// or look at a clock. The _data slots hold the rows, and the slot of the same name runs once for
// each row.
class TestBodyDecoding : public QObject
{
    Q_OBJECT

private:
    // Decodes `encoded` in pieces of `pieceSize`; answers what came out and
    // whether the stream was complete and sound.
    static std::pair<QByteArray, bool> decode(ContentDecoder::Encoding encoding, const QByteArray &encoded,
                                              qsizetype pieceSize, qint64 limit = qint64(1) << 30)
    {
        // The decoder hands its output to the lambda, which gathers it in `out` and answers true
        // to ask for more. The results of write() are not looked at here: an error in the middle
        // must still show in finish().
        QByteArray out;
        ContentDecoder decoder(encoding, limit, [&out](QByteArrayView decoded) {
            out.append(decoded.constData(), decoded.size());
            return true;
        });
        // The last piece is shortened by std::min, as sliced() may not reach past the end: 12
        // bytes in pieces of 5 go in as 5, 5 and 2. With empty input the loop never runs, and
        // finish() is called on a decoder that has seen nothing.
        for (qsizetype at = 0; at < encoded.size(); at += pieceSize)
            decoder.write(QByteArrayView(encoded).sliced(at, std::min(pieceSize, encoded.size() - at)));
        const bool complete = decoder.finish();
        return {out, complete};
    }

    // Numbers from 0 to 999 in a scattered order, starting "0 919 838 ". The order repeats after
    // 1000 numbers, which gives 77800 bytes in all: enough to compress well, yet the same text on
    // each call, so tests can compare against it.
    static QByteArray sample()
    {
        QByteArray text;
        for (int i = 0; i < 20000; ++i)
            text += QByteArray::number(i * 7919 % 1000) + ' ';
        return text;
    }

private Q_SLOTS:
    void encodingNames_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("encoding");
        using E = ContentDecoder::Encoding;
        // A missing header and an empty one look the same here, and both mean that the body is
        // taken as it is.
        QTest::newRow("absent") << QByteArray() << int(E::Identity);
        QTest::newRow("identity") << QByteArray("Identity") << int(E::Identity);
        QTest::newRow("gzip") << QByteArray("gzip") << int(E::Gzip);
        // Case and surrounding blanks do not count, and the older name with "x-" means the same
        // encoding.
        QTest::newRow("x-gzip with space") << QByteArray(" X-GZIP ") << int(E::Gzip);
        QTest::newRow("deflate") << QByteArray("deflate") << int(E::Deflate);
        QTest::newRow("brotli") << QByteArray("br") << int(E::Unsupported);
        // A list of encodings is not undone one by one: it is unsupported as a whole, even though
        // each of the two names is known alone.
        QTest::newRow("two in a row") << QByteArray("gzip, deflate") << int(E::Unsupported);
    }

    void encodingNames()
    {
        QFETCH(QByteArray, header);
        QFETCH(int, encoding);
        // Both sides are compared as int because the data column holds the enum's value as an int.
        QCOMPARE(int(ContentDecoder::encodingFor(header)), encoding);
    }

    void decodes_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("window");
        QTest::addColumn<qsizetype>("pieceSize");
        using E = ContentDecoder::Encoding;
        // Pieces of 1 split each header and trailer at every possible place, 7 cuts them at uneven
        // places, and 1 << 20 is larger than the whole stream, which then comes in a single write.
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(1 << 20)}) {
            const QByteArray size = QByteArray::number(piece);
            QTest::newRow("gzip, pieces of " + size) << int(E::Gzip) << TestEncoding::GzipWindow << piece;
            // This row and the next name the same encoding, since "deflate" is met both with and
            // without the zlib wrapper. The decoder is not told which it gets and has to find out
            // from the data, even when the first piece is a single byte.
            QTest::newRow("zlib deflate, pieces of " + size) << int(E::Deflate) << TestEncoding::ZlibWindow << piece;
            QTest::newRow("raw deflate, pieces of " + size)
                << int(E::Deflate) << TestEncoding::RawDeflateWindow << piece;
        }
    }

    // Whatever the pieces, the output is the original.
    void decodes()
    {
        QFETCH(int, encoding);
        QFETCH(int, window);
        QFETCH(qsizetype, pieceSize);
        const QByteArray text = sample();
        const auto [out, complete] =
            decode(ContentDecoder::Encoding(encoding), TestEncoding::compressed(text, window), pieceSize);
        QVERIFY(complete);
        QCOMPARE(out, text);
    }

    // A gzip stream may consist of several members, one after the other. The end of the first must
    // not end the decoding, and the pieces of 5 bytes are cut without regard to where the second
    // begins.
    void gzipMembersInARow()
    {
        const auto [out, complete] =
            decode(ContentDecoder::Encoding::Gzip, TestEncoding::gzip("first ") + TestEncoding::gzip("second"), 5);
        QVERIFY(complete);
        QCOMPARE(out, QByteArray("first second"));
    }

    void damaged_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        const QByteArray whole = TestEncoding::gzip(sample());
        QTest::newRow("cut short") << whole.left(whole.size() / 2);
        // A gzip trailer is 8 bytes, a checksum and then the length, so this drops just the
        // length. The text itself is all there, and only the check at the end can tell that the
        // stream is not.
        QTest::newRow("trailer missing") << whole.chopped(4);
        QTest::newRow("not gzip at all") << QByteArray("plain text, not compressed");
        // After a complete member only another member may follow, so the good data before the
        // garbage does not save the stream.
        QTest::newRow("garbage after the end") << whole + "garbage";
        // Even an empty text has a header and a trailer once compressed, so no bytes at all is a
        // stream cut short.
        QTest::newRow("nothing") << QByteArray();
    }

    void damaged()
    {
        QFETCH(QByteArray, encoded);
        QVERIFY(!decode(ContentDecoder::Encoding::Gzip, encoded, 100).second);
    }

    // The limit is on what comes out; nothing beyond it is handed on.
    void outputLimit()
    {
        // 4 MiB of zeros shrink to a few KiB, so a check on the size of the input would not notice
        // them. The limit below is 1 MiB, a quarter of what would come out.
        const QByteArray bomb = TestEncoding::gzip(QByteArray(4 << 20, '\0'));
        QByteArray out;
        ContentDecoder decoder(ContentDecoder::Encoding::Gzip, 1 << 20, [&out](QByteArrayView decoded) {
            out.append(decoded.constData(), decoded.size());
            return true;
        });
        // The whole input goes in at once, so the limit has to stop the decoding within this one
        // call.
        QVERIFY(!decoder.write(bomb));
        QVERIFY(decoder.exceededLimit());
        QVERIFY(out.size() <= (1 << 20));
        // Once over the limit the decoder stays failed, so a caller that looks only at finish()
        // learns of it too.
        QVERIFY(!decoder.finish());
    }

    void lowSpeed_data()
    {
        QTest::addColumn<Arrivals>("arrivals");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<bool>("tooSlow");
        // Span 1000 ms, at least 1024 bytes in it.
        QTest::newRow("before a whole span has passed") << Arrivals{} << qint64(999) << false;
        // From here on a whole span has passed by `now`. The two rows after this one pin the
        // border: 1024 bytes are enough and 1023 are not.
        QTest::newRow("nothing in the first span") << Arrivals{} << qint64(1000) << true;
        QTest::newRow("enough in the first span") << Arrivals{{500, 1024}} << qint64(1000) << false;
        QTest::newRow("one short in the first span") << Arrivals{{500, 1023}} << qint64(1000) << true;
        // Totals grow by one byte per step, so 50 bytes have come by 5000 ms, just 10 of them in
        // the last span. Data that keeps coming does not help if there is too little of it.
        Arrivals trickle;
        for (qint64 t = 100; t <= 5000; t += 100)
            trickle.append({t, t / 100});
        QTest::newRow("a byte every 100 ms") << trickle << qint64(5000) << true;
        // The total is 8000 bytes at 4000 ms and 10000 at 5000 ms: 2000 in the last span, above
        // the 1024 asked for.
        Arrivals steady;
        for (qint64 t = 100; t <= 5000; t += 100)
            steady.append({t, t * 2});
        QTest::newRow("200 bytes every 100 ms") << steady << qint64(5000) << false;
        // At 1300 ms the span reaches back to 300 ms, and both arrivals lie before that. The 2 MiB
        // received earlier do not count. In the next row the second arrival, at 400 ms, falls
        // inside the span.
        QTest::newRow("fast, then silent for a span")
            << Arrivals{{100, 1 << 20}, {200, 2 << 20}} << qint64(1300) << true;
        QTest::newRow("fast, then silent for less than a span")
            << Arrivals{{100, 1 << 20}, {400, 2 << 20}} << qint64(1300) << false;
    }

    void lowSpeed()
    {
        QFETCH(Arrivals, arrivals);
        QFETCH(qint64, now);
        QFETCH(bool, tooSlow);
        LowSpeedLimit limit(1000, 1024);
        limit.start(0);
        // record() takes the running total, not the size of the latest piece, and the moments are
        // given in rising order.
        for (const auto &[time, total] : arrivals)
            limit.record(time, total);
        QCOMPARE(limit.tooSlow(now), tooSlow);
    }
};

QTEST_GUILESS_MAIN(TestBodyDecoding)
#include "test_bodydecoding.moc"
