#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestAtomicFile : public QObject
{
    Q_OBJECT

private:
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    // A name near the longest a folder entry may have is written like any
    // other: the temporary file beside it takes a shorter name of its own.
    void longestNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "RSGA.txt";
        QTest::newRow("255 bytes") << QString(255, QLatin1Char('x'));
        QTest::newRow("249 bytes") << QString(245, QLatin1Char('x')) + ".png";
        // Two bytes each in UTF-8: 254 bytes.
        QTest::newRow("127 letters, 2 bytes each") << QString(127, QChar(0x00E9));
        // Four bytes each (two UTF-16 units): 252 bytes; never cut in half.
        QTest::newRow("63 letters, 4 bytes each") << QString::fromUtf8(QByteArray("\xF0\x9F\x8C\x95").repeated(63));
    }

    void longestNames()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(writeFileAtomically(path, "first"));
        QVERIFY(writeFileAtomically(path, "second"));
        QCOMPARE(readFile(path), QByteArray("second"));
        // Nothing left behind but the file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // A name longer than any folder entry fails, and leaves nothing behind.
    void tooLongFails()
    {
        QTemporaryDir dir;
        QVERIFY(!writeFileAtomically(dir.filePath(QString(256, QLatin1Char('x'))), "data"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomicfile.moc"
