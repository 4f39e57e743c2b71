// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/geometrytext.h"

#include <QtTest>

// Checks the text form of sizes and rectangles both ways, writing and reading, with values given
// in tables or inline. Numbers are written without padding zeros, and a text with the wrong count
// of numbers reads as zero as a whole, not in part. No GUI application is needed, since the slots
// handle plain values.
class TestGeometryText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("whole") << "{640, 480}" << QSizeF(640, 480);
        QTest::newRow("fraction") << "{640.5, 0.25}" << QSizeF(640.5, 0.25);
        QTest::newRow("negative") << "{-3, 7}" << QSizeF(-3, 7);
    }
    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(QSizeF, size);
        QCOMPARE(stringFromSize(size), text);
        QCOMPARE(sizeFromString(text), size);
    }

    void rects()
    {
        const QRectF rect(10, 20.5, 300, 400);
        QCOMPARE(stringFromRect(rect), QStringLiteral("{{10, 20.5}, {300, 400}}"));
        QCOMPARE(rectFromString(stringFromRect(rect)), rect);
    }

    // Stored by hand or by another program: bounded, so that the views can
    // take them as pixel counts.
    void hugeNumbersAreBounded()
    {
        QCOMPARE(sizeFromString("{1e30, -1e300}"), QSizeF(16777215, -16777215));
        // The bound has to hold before toSize(), because 99999999999999 does not fit the 32-bit
        // int of a QSize, while 16777215 does.
        QCOMPARE(sizeFromString("{99999999999999, 3}").toSize(), QSize(16777215, 3));
        QCOMPARE(rectFromString("{{-1e20, 0}, {1e30, 516}}"), QRectF(-16777215, 0, 16777215, 516));
    }

    void unreadableIsZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "wide and tall";
        QTest::newRow("one number") << "{640}";
        // Three numbers are too many for a size and too few for a rectangle, so this row tests
        // both readers.
        QTest::newRow("three numbers") << "{1, 2, 3}";
    }
    void unreadableIsZero()
    {
        QFETCH(QString, text);
        QCOMPARE(sizeFromString(text), QSizeF(0, 0));
        QCOMPARE(rectFromString(text), QRectF(0, 0, 0, 0));
    }
};

QTEST_GUILESS_MAIN(TestGeometryText)
#include "test_geometrytext.moc"
