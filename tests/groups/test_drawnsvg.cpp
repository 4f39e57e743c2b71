// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/drawnsvg.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A red square on the left half of a 40 x 20 picture.
const QByteArray kRedHalf = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                            "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#ff0000\"/></svg>";
// Exactly as many bytes as the red one, so a changed file cannot be noticed by its size alone.
const QByteArray kBlueHalf = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                             "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#0000ff\"/></svg>";

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Gives an empty list when the folder does not exist.
QStringList keptFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestDrawnSvg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(_dir.isValid());
        _kept = _dir.filePath(QStringLiteral("kept"));
        _svg = _dir.filePath(QStringLiteral("picture.svg"));
        // The temporary folder serves the whole run, so what an earlier test kept is removed here.
        // The folder is not made again: the first drawing kept has to do that.
        QDir(_kept).removeRecursively();
        DrawnSvg::setKeptFolder(_kept);
    }
    // The kept folder is one setting for the whole class, not for one drawing, so it is cleared
    // after each test.
    void cleanup() { DrawnSvg::setKeptFolder(QString()); }

    void keptDrawingIsTheDrawing()
    {
        QVERIFY(write(_svg, kRedHalf));
        DrawnSvg first(_svg);
        QCOMPARE(first.defaultSize(), QSize(40, 20));
        const QImage drawn = first.image(QSize(80, 40));
        QCOMPARE(drawn.size(), QSize(80, 40));
        // At twice the default size the square covers x 0 to 39: x 10 lies in it and x 70 in the
        // half left transparent.
        QCOMPARE(drawn.pixelColor(10, 20), QColor(Qt::red));
        QCOMPARE(drawn.pixelColor(70, 20).alpha(), 0);
        // One file belongs to this size of the drawing, the other to the SVG as a whole: the
        // further size below adds just one, making three.
        QCOMPARE(keptFiles(_kept).size(), 2);

        // A later start reads both back.
        DrawnSvg again(_svg);
        QCOMPARE(again.defaultSize(), QSize(40, 20));
        QCOMPARE(again.image(QSize(80, 40)), drawn);
        // Still two: a new object found what the first had kept and added nothing.
        QCOMPARE(keptFiles(_kept).size(), 2);
        // Another size is drawn and kept beside it.
        QCOMPARE(again.image(QSize(20, 10)).size(), QSize(20, 10));
        QCOMPARE(keptFiles(_kept).size(), 3);
    }

    void changedFileIsDrawnAnew()
    {
        QVERIFY(write(_svg, kRedHalf));
        QCOMPARE(DrawnSvg(_svg).image(QSize(40, 20)).pixelColor(5, 5), QColor(Qt::red));
        // Same path, same size asked for, same length of file: only the contents differ, and the
        // kept red drawing must not be used.
        QVERIFY(write(_svg, kBlueHalf));
        QCOMPARE(DrawnSvg(_svg).image(QSize(40, 20)).pixelColor(5, 5), QColor(Qt::blue));
    }

    void damagedKeptDrawingIsDrawnAgain()
    {
        QVERIFY(write(_svg, kRedHalf));
        const QImage drawn = DrawnSvg(_svg).image(QSize(40, 20));
        for (const QString &name : keptFiles(_kept)) {
            if (name.endsWith(QLatin1String(".argb"))) {
                QFile file(QDir(_kept).filePath(name));
                QVERIFY(file.open(QIODevice::ReadWrite));
                // Shortens the kept pixels only; the other kept file stays whole. A drawing read
                // from too few bytes has to be refused and made again, equal to the first.
                QVERIFY(file.resize(file.size() - 7));
            }
        }
        QCOMPARE(DrawnSvg(_svg).image(QSize(40, 20)), drawn);
    }

    void withoutAFolderNothingIsKept()
    {
        DrawnSvg::setKeptFolder(QString());
        QVERIFY(write(_svg, kRedHalf));
        QCOMPARE(DrawnSvg(_svg).image(QSize(40, 20)).pixelColor(5, 5), QColor(Qt::red));
        // The folder that init() had named must not even be created.
        QVERIFY(!QFileInfo::exists(_kept));
    }

    void notAnSvgDrawsNothing()
    {
        QVERIFY(write(_svg, "not a drawing"));
        // Has to come before the object is made. It also demands the warning: the test fails if
        // the message does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot read file"));
        DrawnSvg broken(_svg);
        QVERIFY(broken.defaultSize().isEmpty());
        QVERIFY(broken.image(QSize(40, 20)).isNull());
        // Known as such on a later start, without reading it again.
        QTest::failOnWarning(QRegularExpression("Cannot read file"));
        // A new object again, and from here on the same warning fails the test. An empty size
        // without a warning shows that the refusal itself was kept.
        QVERIFY(DrawnSvg(_svg).defaultSize().isEmpty());
    }

private:
    // Made once for the test class and deleted with it, so the tests share it one after another.
    QTemporaryDir _dir;
    QString _kept;
    QString _svg;
};

QTEST_MAIN(TestDrawnSvg)
#include "test_drawnsvg.moc"
