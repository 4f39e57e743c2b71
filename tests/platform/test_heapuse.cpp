// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/heapuse.h"

#include <QByteArray>
#include <QtTest>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// What the heap does with a picture-sized block once the policy is in force.
class TestHeapUse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A block freed after a larger one was freed still goes back to the
    // system: its pages are its own, not the heap's. By default glibc would
    // have raised its threshold past the block's size on the larger one's
    // free, and kept the smaller one in the heap.
    void largeBlocksKeepPagesOfTheirOwn_data()
    {
        QTest::addColumn<qsizetype>("earlier");
        QTest::addColumn<qsizetype>("block");
        QTest::newRow("a 1 MiB picture after a 16 MiB one") << qsizetype(16) << qsizetype(1);
        QTest::newRow("a 4 MiB picture after an 8 MiB one") << qsizetype(8) << qsizetype(4);
    }

    void largeBlocksKeepPagesOfTheirOwn()
    {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator or another C library holds the heap");
#else
        QFETCH(qsizetype, earlier);
        QFETCH(qsizetype, block);
        HeapUse::returnLargeBlocksToTheSystem();
        {
            QByteArray larger(earlier << 20, 'a');
            QCOMPARE(larger.at(larger.size() - 1), 'a');
        }
        const size_t before = mallinfo2().hblkhd;
        {
            QByteArray picture(block << 20, 'b');
            QCOMPARE(picture.at(picture.size() - 1), 'b');
            QVERIFY(mallinfo2().hblkhd >= before + size_t(block << 20));
        }
        QCOMPARE(mallinfo2().hblkhd, before);
#endif
    }

    // Blocks below the threshold stay in the heap, where small ones are quick.
    void smallBlocksStayInTheHeap()
    {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizer's allocator or another C library holds the heap");
#else
        HeapUse::returnLargeBlocksToTheSystem();
        const size_t before = mallinfo2().hblkhd;
        QByteArray small(HeapUse::kLargeBlockBytes / 4, 'c');
        QCOMPARE(small.at(small.size() - 1), 'c');
        QCOMPARE(mallinfo2().hblkhd, before);
#endif
    }
};

QTEST_APPLESS_MAIN(TestHeapUse)
#include "test_heapuse.moc"
