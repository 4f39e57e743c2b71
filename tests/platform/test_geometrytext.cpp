#include "platform/geometrytext.h"

#include <QtTest>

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

    void unreadableIsZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "wide and tall";
        QTest::newRow("one number") << "{640}";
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
