// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/skytexts.h"
#include "platform/resources.h"
#include "sky/place.h"
#include "sky/riseset.h"
#include "support/testenvironment.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Runs tests of how a place is read from typed text, written back, looked up in a city list and
// described for a given day. Qt Test pairs each slot whose name ends in _data with the slot it is
// named after: the first fills a table, and the second runs once per row and fetches the columns
// by name. Expected results are exact strings, so a change of wording, rounding or order shows up
// here. The sky tests go from a place to a computed DaySky and from there to texts, and their
// clock times depend on the time zone that is set around each test.
QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

} // namespace

// The place: how coordinates are read and written, the list of cities, and
// the sky in words.
class TestPlace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function, and for a table before every row, so local
    // times are UTC whatever zone the machine is in. The _data functions run outside this scope,
    // so they should hold only values that do not depend on the zone.
    void init() { _zone = std::make_unique<TimeZoneScope>("UTC"); }
    void cleanup() { _zone.reset(); }

    void readsCoordinates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");

        QTest::newRow("two signed numbers") << "48.85, 2.35" << 48.85 << 2.35;
        QTest::newRow("no blank after the comma") << "48.85,2.35" << 48.85 << 2.35;
        QTest::newRow("blanks only") << "  -33.87   151.21 " << -33.87 << 151.21;
        QTest::newRow("semicolon") << "40.71; -74.01" << 40.71 << -74.01;
        QTest::newRow("letters") << "48.85 N 2.35 E" << 48.85 << 2.35;
        QTest::newRow("south and west") << "34.60 S 58.38 W" << -34.60 << -58.38;
        QTest::newRow("lower-case letters") << "34.60s, 58.38w" << -34.60 << -58.38;
        QTest::newRow("degree signs") << "48.85°N, 2.35°E" << 48.85 << 2.35;
        QTest::newRow("degree signs and blanks") << "64.15 ° N 21.94 ° W" << 64.15 << -21.94;
        QTest::newRow("decimal commas with letters") << "48,85 N 2,35 E" << 48.85 << 2.35;
        // Here the comma has two roles: inside 48,85 it is the decimal mark, and before the blank
        // it separates the two numbers. In the row "48.85,2.35" the comma separates even without a
        // blank.
        QTest::newRow("decimal commas, separated by a comma") << "48,85, 2,35" << 48.85 << 2.35;
        // The letters outrank the order: 2.35 comes first but carries E, so it must end up as the
        // longitude.
        QTest::newRow("longitude first, as the letters say") << "2.35 E 48.85 N" << 48.85 << 2.35;
        QTest::newRow("whole degrees") << "60 N 25 E" << 60.0 << 25.0;
        QTest::newRow("plus signs") << "+1.35 +103.82" << 1.35 << 103.82;
        // The limits themselves are valid. The refusals further down start beyond them, for
        // example at 91 and 90.5.
        QTest::newRow("the poles and the date line") << "-90, 180" << -90.0 << 180.0;
    }

    void readsCoordinates()
    {
        QFETCH(QString, text);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const CoordinatesReading reading = readCoordinates(text);
        // A failed check leaves the function at once, so the dereferences below are reached only
        // with a point. The reader's own complaint serves as the failure message.
        QVERIFY2(reading.point, qPrintable(reading.problem));
        QVERIFY(reading.problem.isEmpty());
        QCOMPARE(reading.point->latitude, latitude);
        QCOMPARE(reading.point->longitude, longitude);
    }

    // What cannot be read is said plainly, with the forms that can.
    void refusesWithAReason_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");

        // Shared ending of the messages for text that is missing or has the wrong shape. Text that
        // does split into two numbers but breaks a rule gets a message of its own, without this
        // ending.
        const QString forms = QStringLiteral("type them as \"48.85, 2.35\" or \"48.85 N 2.35 E\".");
        QTest::newRow("empty") << "" << QStringLiteral("No coordinates given; ") + forms;
        QTest::newRow("blank") << "   " << QStringLiteral("No coordinates given; ") + forms;
        QTest::newRow("a name") << "Paris"
                                << QStringLiteral("Cannot read \"Paris\" as a latitude and a longitude; ") + forms;
        QTest::newRow("one number") << "48.85"
                                    << QStringLiteral("Cannot read \"48.85\" as a latitude and a longitude; ") + forms;
        QTest::newRow("three numbers") << "48.85, 2.35, 30"
                                       << QStringLiteral(
                                              "Cannot read \"48.85, 2.35, 30\" as a latitude and a longitude; ") +
                                              forms;
        QTest::newRow("minutes and seconds")
            << "48°51'N 2°21'E"
            << QStringLiteral("Cannot read \"48°51'N 2°21'E\" as a latitude and a longitude; ") + forms;
        // Both numbers are readable and in range; only the letters clash, since N and S both
        // belong to the latitude.
        QTest::newRow("two latitudes")
            << "48.85 N 2.35 S"
            << QStringLiteral("\"48.85 N 2.35 S\": the latitude takes N or S and the longitude E or W.");
        QTest::newRow("two longitudes")
            << "48.85 E 2.35 W"
            << QStringLiteral("\"48.85 E 2.35 W\": the latitude takes N or S and the longitude E or W.");
        // With both marks it is unclear whether S repeats the minus or reverses it, so the text is
        // refused rather than interpreted.
        QTest::newRow("a sign and a letter")
            << "-48.85 S 2.35 E"
            << QStringLiteral("\"-48.85 S 2.35 E\": give a minus sign or a letter (N or S), not both.");
        QTest::newRow("a sign and a letter on the longitude")
            << "48.85 N -2.35 W"
            << QStringLiteral("\"48.85 N -2.35 W\": give a minus sign or a letter (E or W), not both.");
        QTest::newRow("beyond the pole") << "91, 2"
                                         << QStringLiteral(
                                                "The latitude 91.00 is beyond the poles; it goes from 90 S to 90 N.");
        // The message gives the signed value: 90.5 S is reported as -90.50, with two decimals like
        // the 91.00 above.
        QTest::newRow("beyond the south pole")
            << "90.5 S 2 E" << QStringLiteral("The latitude -90.50 is beyond the poles; it goes from 90 S to 90 N.");
        QTest::newRow("longitude out of range")
            << "48.85, 200" << QStringLiteral("The longitude 200.00 is out of range; it goes from 180 W to 180 E.");
    }

    void refusesWithAReason()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        const CoordinatesReading reading = readCoordinates(text);
        QVERIFY(!reading.point);
        QCOMPARE(reading.problem, problem);
    }

    void writesCoordinates_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("text");

        QTest::newRow("north east") << 48.85 << 2.35 << QStringLiteral("48.85° N, 2.35° E");
        // Two decimals are always written: -34.6 is padded to 34.60 and -58.381 is rounded to
        // 58.38. The sign turns into S or W.
        QTest::newRow("south west") << -34.6 << -58.381 << QStringLiteral("34.60° S, 58.38° W");
        // Zero counts as north and east, so the origin still gets letters.
        QTest::newRow("the origin") << 0.0 << 0.0 << QStringLiteral("0.00° N, 0.00° E");
    }

    void writesCoordinates()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, text);
        QCOMPARE(formatCoordinates({latitude, longitude}), text);
        // What is written reads back.
        const CoordinatesReading reading = readCoordinates(text);
        QVERIFY(reading.point);
        // Writing keeps two decimals, so reading back may be off by up to half of the last one.
        // For -58.381 the text gives -58.38, a difference of 0.001.
        QVERIFY(std::abs(reading.point->latitude - latitude) < 0.005);
        QVERIFY(std::abs(reading.point->longitude - longitude) < 0.005);
    }

    // The list that ships: about two hundred cities, each once, each in range,
    // a few of them where they are.
    void shippedCities()
    {
        const QList<City> cities = standardCities(ResourceFolder());
        // The bounds are loose so that cities can be added or dropped without touching the test.
        // The failure message is the actual count.
        QVERIFY2(cities.size() >= 190 && cities.size() <= 260, qPrintable(QString::number(cities.size())));
        QSet<QString> labels;
        bool southern = false;
        bool western = false;
        for (const City &city : cities) {
            // The label joins name and country, so cities of the same name in different countries
            // do not clash. The check must come before the insert, or every city would find
            // itself.
            QVERIFY2(!labels.contains(city.label()), qPrintable(city.label()));
            labels.insert(city.label());
            QVERIFY(!city.country.isEmpty());
            QVERIFY(std::abs(city.point.latitude) <= 90.0 && std::abs(city.point.longitude) <= 180.0);
            // At least one negative value of each kind must turn up, which would fail if the signs
            // were lost in the list or in reading it.
            southern = southern || city.point.latitude < 0.0;
            western = western || city.point.longitude < 0.0;
        }
        QVERIFY(southern && western);
        // Returns a pointer into the list above, valid as long as that list lives, or null if no
        // label matches. Callers check for null first.
        const auto find = [&cities](const QString &label) -> const City * {
            for (const City &city : cities) {
                if (city.label() == label)
                    return &city;
            }
            return nullptr;
        };
        struct Known
        {
            const char *label;
            double latitude;
            double longitude;
        };
        for (const Known &known : {Known{"Paris, France", 48.86, 2.35}, Known{"Sydney, Australia", -33.87, 151.21},
                                   Known{"New York, United States", 40.71, -74.01},
                                   Known{"São Paulo, Brazil", -23.55, -46.63}, Known{"Tokyo, Japan", 35.69, 139.69}}) {
            const City *city = find(QString::fromUtf8(known.label));
            QVERIFY2(city, known.label);
            // A tenth of a degree of latitude is about 11 km, enough to allow for a different
            // choice of city centre but not for a swapped or mistyped coordinate.
            QVERIFY2(std::abs(city->point.latitude - known.latitude) < 0.1, known.label);
            QVERIFY2(std::abs(city->point.longitude - known.longitude) < 0.1, known.label);
        }
    }

    // Lines that are not a city are left out; the rest keep their order.
    void citiesFileWithFaults()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Cities.tsv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Of these eight lines only Quito and Reykjavík survive. The others are a comment, an
        // empty line, a latitude of 95, a latitude that is not a number, a line with three fields
        // and a line without a name.
        file.write("# name\tcountry\tlatitude\tlongitude\n"
                   "Quito\tEcuador\t-0.18\t-78.47\n"
                   "\n"
                   "Nowhere\tLand\t95\t10\n"
                   "Broken\tLand\tnorth\t10\n"
                   "Short\tLand\t10\n"
                   "\tLand\t10\t10\n"
                   "Reykjavík\tIceland\t64.15\t-21.94\n");
        // Closing writes out the buffered text; readCities opens the file by its path and might
        // otherwise find it incomplete.
        file.close();
        const QList<City> cities = readCities(path);
        // The size is checked first because the indexing below needs two entries.
        QCOMPARE(cities.size(), 2);
        QCOMPARE(cities[0].label(), QStringLiteral("Quito, Ecuador"));
        QCOMPARE(cities[1].label(), QStringLiteral("Reykjavík, Iceland"));
        QCOMPARE(cities[1].point.longitude, -21.94);
        // A file that does not exist gives an empty list.
        QVERIFY(readCities(folder.filePath(QStringLiteral("missing.tsv"))).isEmpty());
    }

    void compassPoints_data()
    {
        QTest::addColumn<double>("azimuth");
        QTest::addColumn<QString>("point");
        QTest::newRow("north") << 0.0 << "N";
        // Sixteen points make sectors of 22.5 degrees, each centred on its point. North therefore
        // runs from 348.75 over 0 to 11.25, and 355 falls inside it.
        QTest::newRow("just west of north") << 355.0 << "N";
        QTest::newRow("north-north-east") << 22.5 << "NNE";
        QTest::newRow("east") << 90.0 << "E";
        QTest::newRow("south-east") << 135.0 << "SE";
        QTest::newRow("south") << 180.0 << "S";
        QTest::newRow("west-south-west") << 248.0 << "WSW";
        QTest::newRow("north-north-west") << 340.0 << "NNW";
        // Azimuths beyond a full turn wrap around: 450 - 360 = 90, which is east.
        QTest::newRow("past a turn") << 450.0 << "E";
    }

    void compassPoints()
    {
        QFETCH(double, azimuth);
        QFETCH(QString, point);
        QCOMPARE(compassPoint(azimuth), point);
    }

    // Paris on 2024-06-15 (the machine at Greenwich): each event within a
    // second or two of the independent ephemeris, the texts by the minute.
    void skyInWords()
    {
        const Place paris{QStringLiteral("Paris"), {48.85, 2.35}};
        const DaySky sky = RiseSet::localDaySky(paris.point, QDate(2024, 6, 15));
        const SkyTexts texts = skyTexts(paris, sky, utc(2024, 6, 15, 13, 45, 10));
        // The moonset at 12:25 AM comes before the moonrise at 01:04 PM: both are events of this
        // calendar day, not of one passage of the Moon. The low altitude fits, as the Moon has
        // been up for only 41 minutes at 01:45 PM.
        QCOMPARE(texts.lines(),
                 QStringList({"Sky over Paris (48.85° N, 2.35° E)", "Moonrise: 01:04 PM", "Moonset: 12:25 AM",
                              "Moon at 01:45 PM: 5.6° above the horizon, azimuth 103° (ESE)",
                              "Sunrise: 03:46 AM · Sunset: 07:56 PM",
                              "Dark (Sun below -12°) until 02:03 AM and from 09:39 PM"}));
        // Without a name the heading falls back to the coordinates. The Paris sky is passed again
        // because only the heading is compared.
        const Place unnamed{QString(), {-33.87, 151.21}};
        QCOMPARE(skyTexts(unnamed, sky, utc(2024, 6, 15, 13, 45)).place, QStringLiteral("Sky at 33.87° S, 151.21° E"));
    }

    // Days with no crossing say which way the day went.
    void daysWithoutEventsInWords_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<QDate>("day");
        // Five texts per row, in the order in which the test collects them: moonrise, moonset,
        // both in one line, the Sun, darkness.
        QTest::addColumn<QStringList>("lines");

        // The Moon rose on the 29th and sets on March 1: no moonrise that day.
        QTest::newRow("London, no moonrise")
            << 51.51 << QDate(2024, 3, 1)
            << QStringList{"Moonrise: none this day", "Moonset: 08:26 AM",
                           "Moonrise: none this day · Moonset: 08:26 AM", "Sunrise: 06:44 AM · Sunset: 05:41 PM",
                           "Dark (Sun below -12°) until 05:32 AM and from 06:53 PM"};
        // A reason in brackets appears only when the Moon crosses the horizon neither way. In the
        // London row it does set, so the missing moonrise stands without one.
        QTest::newRow("the far north at midsummer")
            << 78.22 << QDate(2024, 6, 21)
            << QStringList{"Moonrise: none this day (the Moon is down all day)",
                           "Moonset: none this day (the Moon is down all day)",
                           "No moonrise or moonset: the Moon is down all day", "The Sun is up all day",
                           "Not dark this day (the Sun stays above -12°)"};
        // The full Moon of December 15 stands high in the north.
        QTest::newRow("80 degrees north at midwinter")
            << 80.0 << QDate(2024, 12, 15)
            << QStringList{"Moonrise: none this day (the Moon is up all day)",
                           "Moonset: none this day (the Moon is up all day)",
                           "No moonrise or moonset: the Moon is up all day", "The Sun is down all day",
                           "Dark (Sun below -12°) all day"};
    }

    void daysWithoutEventsInWords()
    {
        QFETCH(double, latitude);
        QFETCH(QDate, day);
        QFETCH(QStringList, lines);
        // The longitude is derived from the latitude to save a column: 78.22 and 80 get 15.63, and
        // 51.51 gets -0.13. A new row between or beyond these latitudes gets one of the two as
        // well.
        const Place place{QString(), {latitude, latitude > 70.0 ? 15.63 : -0.13}};
        const SkyTexts texts = skyTexts(place, RiseSet::localDaySky(place.point, day), day.startOfDay());
        // The extra parentheses are needed: the preprocessor does not group by braces, so the
        // commas in the list would otherwise split it into several macro arguments.
        QCOMPARE((QStringList{texts.moonrise, texts.moonset, texts.moonRiseSet, texts.sun, texts.darkness}), lines);
    }

private:
    // Holds the zone scope between init and cleanup. Assigning a new scope over a live one would
    // build the new before destroying the old, so cleanup empties it first.
    std::unique_ptr<TimeZoneScope> _zone;
};

// Supplies a main without a GUI application, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestPlace)
#include "test_place.moc"
