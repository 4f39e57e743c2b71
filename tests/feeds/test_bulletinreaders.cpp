// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/bulletinreaders.h"
#include "feeds/radio.h"

#include <QFile>
#include <QtTest>

using namespace Feeds;

namespace {

// Runs fixture bulletins through the text readers and compares the numbers that come out with the
// ones expected, then checks the flare absorption figure and the one-line radio summary built on
// it. A _data slot fills a table and QtTest calls the slot of the same name once per row, where
// QFETCH takes the columns out again. A reader hands back a Reading, from which value() gives a
// pointer to check before use and failure() the reason for a refusal. A fixture that cannot be
// opened arrives as an empty string, with no message of its own.
QString bulletin(const char *name)
{
    // CORVALET_FIXTURES must be a string literal, because it is joined to the next literal at
    // compile time.
    QFile file(QStringLiteral(CORVALET_FIXTURES "/bulletins/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

} // namespace

// The bulletins read into numbers, on the real copies (values as the copies
// print them) and on damaged ones.
class TestBulletinReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outlook_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QDateTime>("issued");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QList<double>>("firstRow");
        QTest::addColumn<QList<double>>("lastRow");
        // Both ends count: 2 to 28 November is 27 days.
        QTest::newRow("2026") << "27-day-outlook-2026-11-02.txt" << utc(2026, 11, 2, 2, 18) << QDate(2026, 11, 2)
                              << QDate(2026, 11, 28) << QList<double>{95, 10, 3} << QList<double>{95, 20, 5};
        // 29 and 30 November plus 25 days of December make 27 again. The empty last list means
        // that outlook() skips the comparison of the last row.
        QTest::newRow("2021, across a month")
            << "27-day-outlook-2021-11-29.txt" << utc(2021, 11, 29, 3, 1) << QDate(2021, 11, 29) << QDate(2021, 12, 25)
            << QList<double>{92, 10, 3} << QList<double>();
    }
    void outlook()
    {
        QFETCH(QString, file);
        QFETCH(QDateTime, issued);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QList<double>, firstRow);
        QFETCH(QList<double>, lastRow);
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid while bulletin() uses it.
        const Reading<Outlook> reading = readOutlook(bulletin(file.toLatin1().constData()));
        const Outlook *outlook = value(reading);
        // A failed QVERIFY2 returns from the slot, so the dereferences below are reached only with
        // a value.
        QVERIFY2(outlook, qPrintable(failure(reading)));
        QCOMPARE(outlook->issued, issued);
        // The size is checked first because constFirst() and constLast() need a list that is not
        // empty.
        QCOMPARE(outlook->days.size(), 27);
        QCOMPARE(outlook->days.constFirst().date, first);
        QCOMPARE(outlook->days.constLast().date, last);
        const OutlookDay &day = outlook->days.constFirst();
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into more macro arguments.
        QCOMPARE((QList<double>{day.solarFlux, day.aIndex, day.kp}), firstRow);
        if (!lastRow.isEmpty()) {
            const OutlookDay &end = outlook->days.constLast();
            QCOMPARE((QList<double>{end.solarFlux, end.aIndex, end.kp}), lastRow);
        }
        // A step of exactly one day between neighbours rules out gaps, repeated days and a wrong
        // order, also where the month changes.
        for (int i = 1; i < outlook->days.size(); ++i)
            QCOMPARE(outlook->days[i - 1].date.daysTo(outlook->days[i].date), 1);
    }

    void threeDayForecast_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QDate>("firstDay");
        QTest::addColumn<QList<double>>("firstDayKp");
        // Index of the 3-hour bin expected at G1, or -1 for none.
        QTest::addColumn<int>("g1Bin");
        QTest::addColumn<QList<int>>("chances"); // R1-R2, R3+, S1+ of the first day
        QTest::newRow("2026") << "3-day-forecast-2026-11-04.txt" << QDate(2026, 11, 4)
                              << QList<double>{1.67, 2.00, 1.67, 1.33, 1.33, 0.67, 0.67, 1.67} << -1
                              << QList<int>{25, 10, 5};
        // The archive's header names a file instead of the product, and one
        // cell carries its G level.
        QTest::newRow("archive, with a G level")
            << "3-day-forecast-2025-02-01-archive.txt" << QDate(2025, 2, 1)
            << QList<double>{4.00, 3.67, 3.67, 3.00, 3.67, 4.67, 3.33, 2.33} << 5 << QList<int>();
    }
    void threeDayForecast()
    {
        QFETCH(QString, file);
        QFETCH(QDate, firstDay);
        QFETCH(QList<double>, firstDayKp);
        QFETCH(int, g1Bin);
        QFETCH(QList<int>, chances);
        const Reading<ThreeDayForecast> reading = readThreeDayForecast(bulletin(file.toLatin1().constData()));
        const ThreeDayForecast *forecast = value(reading);
        QVERIFY2(forecast, qPrintable(failure(reading)));
        QCOMPARE(forecast->days[0], firstDay);
        QCOMPARE(forecast->days[2], firstDay.addDays(2));
        // Three days of eight 3-hour bins. The comparison also guards the indexing below.
        QCOMPARE(forecast->kp.size(), 24);
        // The bulletin prints a row per period, but the list runs in time order, so indexes 0 to 7
        // are the first day. Bin 5, for example, starts at 3 * 5 = 15:00.
        for (int bin = 0; bin < 8; ++bin) {
            QCOMPARE(forecast->kp[bin].start, QDateTime(firstDay, QTime(3 * bin, 0), Qt::UTC));
            QCOMPARE(forecast->kp[bin].kp, firstDayKp[bin]);
            // With g1Bin at -1 no bin matches and each of the eight must be 0. In the archive row
            // bin 5, with Kp 4.67, must be 1.
            QCOMPARE(forecast->kp[bin].g, bin == g1Bin ? 1 : 0);
        }
        // Index 23 is the last bin of the third day, which pins the far end of the time order.
        QCOMPARE(forecast->kp.constLast().start, QDateTime(firstDay.addDays(2), QTime(21, 0), Qt::UTC));
        if (!chances.isEmpty())
            QCOMPARE((QList<int>{forecast->r1r2[0], forecast->r3OrGreater[0], forecast->s1OrGreater[0]}), chances);
    }

    void wwv()
    {
        const Reading<WwvIndices> reading = readWwv(bulletin("wwv-2026-11-03.txt"));
        const WwvIndices *indices = value(reading);
        QVERIFY2(indices, qPrintable(failure(reading)));
        // The issue time and the time of the K index are separate fields, here five minutes apart.
        QCOMPARE(indices->issued, utc(2026, 11, 3, 21, 5));
        QCOMPARE(indices->indicesDay, QDate(2026, 11, 3));
        QCOMPARE(indices->solarFlux, 100.0);
        QCOMPARE(indices->aIndex, 5.0);
        QCOMPARE(indices->kIndex, 1.67);
        QCOMPARE(indices->kIndexTime, utc(2026, 11, 3, 21, 0));
    }

    // Damaged or other bulletins are refused whole, with a reason.
    void damaged_data()
    {
        // Selects the reading function in damaged(), where a name other than "outlook" or
        // "forecast" goes to readWwv().
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("text");
        const QString outlook = bulletin("27-day-outlook-2026-11-02.txt");
        const QString forecast = bulletin("3-day-forecast-2026-11-04.txt");
        const QString wwv = bulletin("wwv-2026-11-03.txt");
        QTest::newRow("outlook: an HTML page") << "outlook"
                                               << "<html><body>Not Found</body></html>";
        // Cuts at the first place where this date occurs. If the text were not found, left(-1)
        // would return the whole bulletin and the row would fail, so the fixture and this literal
        // must change together.
        QTest::newRow("outlook: header only")
            << "outlook" << outlook.left(outlook.indexOf(QLatin1String("2026 Nov 02 ")));
        // The pattern takes the newline before the row but not the one after it, so no blank line
        // is left and seven of the eight period rows remain.
        QTest::newRow("forecast: a row lost")
            << "forecast" << QString(forecast).remove(QRegularExpression(QStringLiteral("\n06-09UT[^\n]*")));
        QTest::newRow("forecast: no radio blackout table")
            << "forecast" << forecast.left(forecast.indexOf(QLatin1String("C. NOAA Radio")));
        // An intact bulletin, but of another product.
        QTest::newRow("forecast: the 27-day outlook") << "forecast" << outlook;
        QTest::newRow("wwv: the wording before August 2026")
            << "wwv"
            << QString(wwv).replace(QStringLiteral("Solar flux 100 and estimated planetary A-index 5."),
                                    QStringLiteral("Solar flux 100 and mid-latitude A-index 4."));
        // Only the label goes; the date behind it stays in the text.
        QTest::newRow("wwv: no issue time") << "wwv" << QString(wwv).remove(QStringLiteral(":Issued:"));
    }
    void damaged()
    {
        QFETCH(QString, reader);
        QFETCH(QString, text);
        QString reason;
        if (reader == QLatin1String("outlook"))
            reason = failure(readOutlook(text));
        else if (reader == QLatin1String("forecast"))
            reason = failure(readThreeDayForecast(text));
        else
            reason = failure(readWwv(text));
        // Any reason will do; its wording is not pinned here.
        QVERIFY(!reason.isEmpty());
    }

    // NOAA's D-region relation: M1 at the subsolar point reaches 15 MHz, X1
    // 25 MHz; lower with the Sun lower; nothing on the night side.
    void flareAbsorption_data()
    {
        QTest::addColumn<double>("flux");
        QTest::addColumn<double>("zenith");
        QTest::addColumn<double>("expected");
        // The expected figures follow (10 * log10(flux) + 65) * cos(zenith)^0.75. For 1e-5 that is
        // -50 + 65 = 15, for 1e-4 it is 25.
        QTest::newRow("M1 overhead") << 1e-5 << 0.0 << 15.0;
        QTest::newRow("X1 overhead") << 1e-4 << 0.0 << 25.0;
        // The cosine of 60 degrees is 0.5, which leaves about 14.9 of the 25 MHz.
        QTest::newRow("X1, Sun at 60 degrees") << 1e-4 << 60.0 << 25.0 * std::pow(0.5, 0.75);
        QTest::newRow("X10 overhead") << 1e-3 << 0.0 << 35.0;
        QTest::newRow("C1 overhead") << 1e-6 << 0.0 << 5.0;
        // The formula gives -70 + 65 = -5 here, and a negative frequency has to come out as 0.
        QTest::newRow("B1: below the relation's floor") << 1e-7 << 0.0 << 0.0;
        // The cosine is negative beyond 90 degrees, and a fractional power of it would be NaN.
        QTest::newRow("night side") << 1e-4 << 95.0 << 0.0;
        QTest::newRow("at the terminator") << 1e-4 << 90.0 << 0.0;
        QTest::newRow("no reading") << 0.0 << 0.0 << 0.0;
        QTest::newRow("not a number") << qQNaN() << 0.0 << 0.0;
    }
    void flareAbsorption()
    {
        QFETCH(double, flux);
        QFETCH(double, zenith);
        QFETCH(double, expected);
        // The tolerance is absolute because a relative one is of no use around an expected 0. A
        // NaN result fails too, since comparing NaN with < is false.
        QVERIFY2(qAbs(flareAbsorptionMHz(flux, zenith) - expected) < 1e-9,
                 qPrintable(QString::number(flareAbsorptionMHz(flux, zenith))));
    }

    // At the place: the Sun's height at the reading's time decides. On
    // 2026-06-21 at 12:00 UTC the Sun stands nearly overhead at 23.4 N 0 E
    // and far below the horizon at 23.4 S 180 E.
    void radioAtThePlace_data()
    {
        QTest::addColumn<bool>("withPlace");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        // Holds three states: true, false, and an invalid QVariant for no answer.
        QTest::addColumn<QVariant>("sunlit");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<QString>("line");
        // The Sun is only nearly overhead, so the range leaves room just below the full 25 MHz.
        QTest::newRow("under the Sun") << true << 23.4 << 0.3 << QVariant(true) << 24.9 << 25.0
                                       << "HF: absorption up to 25 MHz here (R3)";
        QTest::newRow("night side") << true << -23.4 << 180.0 << QVariant(false) << 0.0 << 0.0
                                    << "HF: night side, no flare absorption";
        QTest::newRow("no place") << false << 0.0 << 0.0 << QVariant() << 0.0 << 0.0 << "";
    }
    void radioAtThePlace()
    {
        QFETCH(bool, withPlace);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QVariant, sunlit);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(QString, line);
        XRay xray;
        xray.time = utc(2026, 6, 21, 12, 0);
        xray.flux = 1e-4;
        Scales scales;
        // Set by hand, not derived from the flux; the R3 in the expected line comes from here.
        scales.r = 3;
        const std::optional<Sky::GeoPoint> place =
            withPlace ? std::optional<Sky::GeoPoint>(Sky::GeoPoint{latitude, longitude}) : std::nullopt;
        const RadioNow radio = radioNow(std::nullopt, scales, xray, place);
        QCOMPARE(radio.r, 3);
        QCOMPARE(radio.time, xray.time);
        // Comparing presence first makes the dereference of sunlit below valid.
        QCOMPARE(radio.sunlit.has_value(), sunlit.isValid());
        if (sunlit.isValid()) {
            QCOMPARE(*radio.sunlit, sunlit.toBool());
            QVERIFY2(*radio.absorptionMHz >= lowest && *radio.absorptionMHz <= highest,
                     qPrintable(QString::number(*radio.absorptionMHz)));
        } else {
            QVERIFY(!radio.absorptionMHz);
        }
        // Without a place the line is empty, even though R3 is in force.
        QCOMPARE(radioLine(radio), line);
    }

    // X-ray rows without a positive flux (a satellite switch) are no reading:
    // nothing is said of the bands, neither day nor night side.
    void noUsableXRayReadingSaysNothing()
    {
        XRay xray;
        xray.time = utc(2026, 6, 21, 12, 0);
        xray.flux = 0;
        // The place is the sunlit one from the table above, so the silence can only come from the
        // zero flux.
        const RadioNow radio = radioNow(std::nullopt, Scales(), xray, Sky::GeoPoint{23.4, 0.3});
        // The row's own time is valid but must not be carried over, as it would date a reading
        // that does not exist.
        QVERIFY(!radio.time.isValid());
        QVERIFY(!radio.sunlit);
        QVERIFY(!radio.absorptionMHz);
        QCOMPARE(radioLine(radio), QString());
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include has to follow the class,
// because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TestBulletinReaders)
#include "test_bulletinreaders.moc"
