// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bulletins/bulletinfile.h"
#include "bulletins/bulletinissue.h"

#include <QTimeZone>
#include <QtTest>

// The moment a bulletin was issued, from its header.
class TestBulletinIssue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void issueTimeOfTheRealBulletins_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QDateTime>("issued");
        // Builds the expected moment to the minute, in UTC, as the header lines state it.
        const auto utc = [](int y, int m, int d, int h, int min) {
            return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
        };
        QTest::newRow("daily report") << "sgarf-2026-11-02.txt" << utc(2026, 11, 2, 22, 0);
        QTest::newRow("weekly") << "weekly-2026-11-02.txt" << utc(2026, 11, 2, 2, 17);
        QTest::newRow("archive header") << "3-day-forecast-2025-02-01-archive.txt" << utc(2025, 2, 1, 12, 30);
        QTest::newRow("27-day outlook") << "27-day-outlook-2021-11-29.txt" << utc(2021, 11, 29, 3, 1);
        // The daily indices write the time first.
        QTest::newRow("daily geomagnetic indices")
            << "daily-geomagnetic-indices-2026-11-04.txt" << utc(2026, 11, 4, 12, 30);
        QTest::newRow("wwv") << "wwv-2026-11-03.txt" << utc(2026, 11, 3, 21, 5);
    }

    void issueTimeOfTheRealBulletins()
    {
        QFETCH(QString, fixture);
        QFETCH(QDateTime, issued);
        const std::optional<QString> text = readBulletinFile(QStringLiteral(CORVALET_FIXTURES "/bulletins/") + fixture);
        // Checked apart from the parsing below, so that a fixture that cannot be read is not
        // mistaken for a header that cannot be.
        QVERIFY(text);
        const std::optional<QDateTime> read = bulletinIssueTime(*text);
        QVERIFY(read);
        QCOMPARE(*read, issued);
        // Two QDateTime values are equal when they are the same moment, whatever their zones. The
        // comparison above would therefore pass for a local time, and this line demands UTC
        // itself.
        QCOMPARE(read->timeSpec(), Qt::UTC);
    }

    void linesThatSayNoMoment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no issue line") << ":Product: Plain\nSome text\n";
        QTest::newRow("a month of no one's") << ":Product: x\n:Issued: 2026 Foo 04 0030 UTC\n";
        QTest::newRow("no such day") << ":Issued: 2026 Feb 30 0030 UTC\n";
        // 2530 has the right shape, four digits, but hour 25 does not exist.
        QTest::newRow("no such hour") << ":Issued: 2026 Feb 03 2530 UTC\n";
        QTest::newRow("words missing") << ":Issued: 2026 Feb 03\n";
        QTest::newRow("below the header") << QString("\n").repeated(20) + ":Issued: 2026 Nov 04 0030 UTC\n";
        // The word and a date are there, but not as an ":Issued:" field.
        QTest::newRow("issued, in the body") << "#                Issued 2026-11-02\n";
    }

    void linesThatSayNoMoment()
    {
        QFETCH(QString, text);
        // Every row must give an empty optional rather than an invalid QDateTime.
        QVERIFY(!bulletinIssueTime(text));
    }

    // Old bulletins end their lines with CR LF.
    void windowsLineEnds()
    {
        // The carriage return directly follows "UTC" and must not spoil that last word.
        const std::optional<QDateTime> read = bulletinIssueTime(u":Product: x\r\n:Issued: 2004 Mar 01 2200 UTC\r\n");
        QVERIFY(read);
        QCOMPARE(*read, QDateTime(QDate(2004, 3, 1), QTime(22, 0), QTimeZone::utc()));
    }
};

// Q_OBJECT in a .cpp file is why the generated .moc is included below.
QTEST_MAIN(TestBulletinIssue)
#include "test_bulletinissue.moc"
