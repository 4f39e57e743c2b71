// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/mooncalc.h"
#include "support/testenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Runs the built corvalet binary's moon subcommand as a child process and checks its exit status,
// standard output and standard error against fixed figures, and in places against the calculator
// linked into the test. A run's results come back in one record, which the tests compare as plain
// text or parse as JSON. The child takes its zone from TZ, while the test process has a zone of
// its own, so a test that turns instants into local dates itself needs both to agree. Around each
// test a fresh zone and home directory are set up and dropped again, so that stored settings do
// not leak from one test into the next.
struct Run
{
    // Stays -1 when the command did not end normally, so a timeout or crash fails a comparison
    // with 0 and with 2 alike.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `corvalet moon` in the zone (UTC unless told), an English locale and
// no display.
Run runMoon(const QStringList &arguments, const QString &zone = QStringLiteral("UTC"))
{
    QProcess process;
    // Starts from the test's own environment, so the private home set up in init reaches the child
    // too; the changes below touch this copy and not the test process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TZ", zone);
    // The expected texts hold English month names and AM/PM. LC_ALL takes precedence over the
    // other locale variables, so the user's locale cannot change them.
    environment.insert("LC_ALL", "en_US.UTF-8");
    environment.insert("LANG", "en_US.UTF-8");
    // With no X11 or Wayland display named and no platform plugin chosen, a command that needed a
    // window system would fail here, even when the tests run inside a desktop session.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVALET_BINARY), QStringList{"moon"} + arguments);
    Run run;
    // The wait is false on a failed start and after 60 seconds. An exit code means something only
    // after a normal exit, so in these cases the record goes back with status -1 and empty output;
    // a child still running is killed when the QProcess is destroyed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// A moment in the zone of the test process, which init sets to UTC, the same as the default zone
// of runMoon. That makes it the moment the command reads from the same figures in --date.
QDateTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

// Writes a date the way the command's JSON writes its phase dates, so the two can be compared as
// text.
QString stamp(const QDateTime &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The eight lines of one plain record, in output order. Tests use the positions: 0 to 6 are also
// the display texts of the JSON, and 7 is the picture line that changes for the southern
// hemisphere. Times are cut to the minute, not rounded: the full Moon at 04:41:45 shows as 04:41
// AM.
const QStringList kNorthern2000 = {"Moon Phase for January 01, 2000 12:00 AM",
                                   "Phase Percent: 82.56%",
                                   "Illumination: 27.14%",
                                   "Distance: 398,596.29 km",
                                   "Age: 24 days, 9 hours, 6 minutes",
                                   "Next Full Moon: January 21, 2000 04:41 AM",
                                   "Next New Moon: January 06, 2000 06:14 PM",
                                   "Picture: MoonPhase7"};

} // namespace

// Qt Test calls each private slot as a test, feeding it the rows of the slot with the same name
// and _data at the end. init and cleanup run around every row, not just around every test
// function.
class TestMoonCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A private HOME: a place stored in the user's own settings would add
    // its fields to every answer.
    void init()
    {
        // The zone of the test process. It governs local() and toLocalTime() in the tests; the
        // child gets its zone separately, through runMoon.
        _zone = std::make_unique<TimeZoneScope>("UTC");
        _home = std::make_unique<TemporaryHome>();
    }
    // Runs after a failed check as well, since a failing QCOMPARE merely returns from the test.
    // The two are released in the reverse order of their making.
    void cleanup()
    {
        _home.reset();
        _zone.reset();
    }

    // The two rows also cover both accepted forms of a date, without and with seconds; both mean
    // midnight.
    void plainOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("northern") << QStringList{"--date", "2000-01-01 00:00"} << kNorthern2000;
        // The same figures; the picture is drawn turned.
        QStringList southern = kNorthern2000;
        southern[7] = "Picture: MoonPhase7 (turned 180 degrees)";
        QTest::newRow("southern") << QStringList{"--southern", "--date", "2000-01-01 00:00:00"} << southern;
    }

    void plainOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, lines);

        const Run run = runMoon(arguments);
        QCOMPARE(run.status, 0);
        // The whole output is compared, so an extra line, a blank line at the end or a missing
        // last newline fails as much as a wrong figure.
        QCOMPARE(QString::fromUtf8(run.out), lines.join('\n') + '\n');
        QVERIFY(run.err.isEmpty());
    }

    // One date, every field: the numbers read back to exactly the values the
    // calculator holds for the same date.
    void jsonForOneDate()
    {
        const Run run = runMoon({"--json", "--date", "2000-01-01 00:00"});
        QCOMPARE(run.status, 0);
        // A record is a single line of JSON. The tests of --dates rely on this when they split the
        // output at newlines to get at the records.
        QCOMPARE(run.out.count('\n'), 1);
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);

        // Starts on another date and is then moved, so the values compared below are those setDate
        // computes and not leftovers of the constructor.
        MoonCalc calc(local(2024, 6, 15, 12));
        calc.setDate(local(2000, 1, 1));

        // The complete set of members, in reading order. A new member has to be added here, and
        // the place's members must be absent, which holds because the private home has no place
        // stored.
        const QStringList expectedKeys = {"julianDate",
                                          "julianDateGMT",
                                          "moonPhaseAsDouble",
                                          "moonPhaseAsInteger",
                                          "moonIllumination",
                                          "moonAgeOfPhase",
                                          "moonAgeDays",
                                          "moonAgeHours",
                                          "moonAgeMinutes",
                                          "moonDistanceKilometers",
                                          "moonDistanceMiles",
                                          "moonAngularDiameter",
                                          "solDistanceKilometers",
                                          "solDistanceMiles",
                                          "solAngularDiameter",
                                          "previousPhases",
                                          "currentPhases",
                                          "nextPhases",
                                          "lastNewMoon",
                                          "lastFirstQuarter",
                                          "lastFullMoon",
                                          "lastLastQuarter",
                                          "currentNewMoon",
                                          "currentFirstQuarter",
                                          "currentFullMoon",
                                          "currentLastQuarter",
                                          "nextNewMoon",
                                          "nextFirstQuarter",
                                          "nextFullMoon",
                                          "nextLastQuarter",
                                          "isBlueMoon",
                                          "precisePhase",
                                          "southernHemisphere",
                                          "display"};
        QStringList keys = json.keys();
        keys.sort();
        // QJsonObject gives its keys in sorted order, not in the order written, so the expected
        // names are sorted before the two lists are compared.
        QStringList sortedExpected = expectedKeys;
        sortedExpected.sort();
        QCOMPARE(keys, sortedExpected);

        // Julian days begin at noon: 2000-01-01 12:00 UT is 2451545.0, so the midnight before it
        // is 2451544.5. The local and the GMT value agree because the run is in UTC.
        QCOMPARE(json["julianDate"].toDouble(), 2451544.5);
        QCOMPARE(json["julianDateGMT"].toDouble(), 2451544.5);
        // QCOMPARE on doubles allows a relative difference of about one part in 10^12, so the JSON
        // must carry nearly all digits of the value. The fixed figure on the next line catches a
        // change in the calculator itself, which would move both sides of this comparison
        // together.
        QCOMPARE(json["moonPhaseAsDouble"].toDouble(), calc.moonPhaseAsDouble());
        QVERIFY(qAbs(json["moonPhaseAsDouble"].toDouble() - 0.825574) < 1e-6);
        // The default -1 comes back when the member is missing or not a whole number, so such a
        // member cannot pass for a real value.
        QCOMPARE(json["moonPhaseAsInteger"].toInt(-1), 7);
        QCOMPARE(json["moonIllumination"].toDouble(), calc.moonIllumination());
        QVERIFY(qAbs(json["moonIllumination"].toDouble() - 0.271399) < 1e-6);
        QCOMPARE(json["moonAgeOfPhase"].toInt(-1), 49);
        // The age follows from the phase: 0.825574 of a lunation of about 29.53 days is 24.38
        // days, which is 24 days, 9 hours and 6 minutes with the rest cut off.
        QCOMPARE(json["moonAgeDays"].toInt(-1), 24);
        QCOMPARE(json["moonAgeHours"].toInt(-1), 9);
        QCOMPARE(json["moonAgeMinutes"].toInt(-1), 6);
        QCOMPARE(json["moonDistanceKilometers"].toDouble(), calc.moonDistanceKilometers());
        QVERIFY(qAbs(json["moonDistanceKilometers"].toDouble() - 398596.29) < 0.01);
        QCOMPARE(json["moonDistanceMiles"].toDouble(), calc.moonDistanceMiles());
        // The expected figure takes 0.62 miles to the kilometre: 398,596.29 × 0.62 = 247,129.70. A
        // factor with more digits would land far outside the tolerance of 0.01.
        QVERIFY(qAbs(json["moonDistanceMiles"].toDouble() - 247129.70) < 0.01);
        QCOMPARE(json["moonAngularDiameter"].toDouble(), calc.moonAngularDiameter());
        QCOMPARE(json["solDistanceKilometers"].toDouble(), calc.solDistanceKilometers());
        QVERIFY(qAbs(json["solDistanceKilometers"].toDouble() - 147100223.0) < 1.0);
        QCOMPARE(json["solDistanceMiles"].toDouble(), calc.solDistanceMiles());
        QCOMPARE(json["solAngularDiameter"].toDouble(), calc.solAngularDiameter());

        // Pairs each JSON member with the calculator's set it must repeat, so one loop checks all
        // three.
        const std::pair<const char *, MoonCalc::PhaseSet> sets[] = {{"previousPhases", calc.previousPhases()},
                                                                    {"currentPhases", calc.currentPhases()},
                                                                    {"nextPhases", calc.nextPhases()}};
        for (const auto &[key, set] : sets) {
            const QJsonArray array = json[key].toArray();
            // Checked before the loop, because reading a QJsonArray past its end gives an
            // undefined value that turns into 0 and would hide the real cause.
            QCOMPARE(array.size(), 6);
            for (int i = 0; i < 6; ++i)
                QCOMPARE(array[i].toDouble(), set[i]);
        }

        // On this date the last and the current phases are the same. The lunation runs from the
        // new Moon of December 7 to that of January 6, and by January 1 its first quarter, full
        // Moon and last quarter have all gone by.
        const std::pair<const char *, QString> dates[] = {
            {"lastNewMoon", "1999-12-07 22:33:03"},     {"lastFirstQuarter", "1999-12-16 00:50:56"},
            {"lastFullMoon", "1999-12-22 17:33:07"},    {"lastLastQuarter", "1999-12-29 14:05:58"},
            {"currentNewMoon", "1999-12-07 22:33:03"},  {"currentFirstQuarter", "1999-12-16 00:50:56"},
            {"currentFullMoon", "1999-12-22 17:33:07"}, {"currentLastQuarter", "1999-12-29 14:05:58"},
            {"nextNewMoon", "2000-01-06 18:14:57"},     {"nextFirstQuarter", "2000-01-14 13:34:40"},
            {"nextFullMoon", "2000-01-21 04:41:45"},    {"nextLastQuarter", "2000-01-28 07:58:42"}};
        for (const auto &[key, text] : dates)
            QCOMPARE(json[key].toString(), text);
        // Ties the text to the calculator's own value, besides the fixed date in the table above.
        QCOMPARE(json["nextFullMoon"].toString(), stamp(calc.nextFullMoon()));

        QVERIFY(json["isBlueMoon"].isBool());
        // The default is the opposite of the expected value, so a missing member fails instead of
        // reading as false.
        QCOMPARE(json["isBlueMoon"].toBool(true), false);
        QCOMPARE(json["precisePhase"].toInt(-1), 17);
        QVERIFY(json["southernHemisphere"].isBool());
        QCOMPARE(json["southernHemisphere"].toBool(true), false);

        const QJsonObject display = json["display"].toObject();
        // The seven texts checked in the loop below and the picture; an additional display text
        // would have to be added here.
        QCOMPARE(display.size(), 8);
        const char *displayKeys[] = {"date", "phasePercent", "illumination", "distance",
                                     "age",  "nextFullMoon", "nextNewMoon"};
        // displayKeys follows the order of the plain lines, so entry i of both is the same line.
        // This keeps the display texts of the JSON word for word equal to the plain output, labels
        // included.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(display[displayKeys[i]].toString(), kNorthern2000[i]);
        // In the JSON the picture is the bare name, without the label that the plain line puts in
        // front.
        QCOMPARE(display["picture"].toString(), QStringLiteral("MoonPhase7"));
    }

    // Runs the same date for both hemispheres and compares the whole JSON objects, so a member
    // added later is covered without a change here.
    void southernJson()
    {
        const Run north = runMoon({"--json", "--date", "2000-01-01 00:00"});
        const Run south = runMoon({"--json", "--southern", "--date", "2000-01-01 00:00"});
        QCOMPARE(south.status, 0);
        QJsonObject northJson = QJsonDocument::fromJson(north.out).object();
        QJsonObject southJson = QJsonDocument::fromJson(south.out).object();
        QCOMPARE(southJson["southernHemisphere"].toBool(false), true);
        // The picture keeps its plain name, with no words about turning as in the plain output; a
        // reader of the JSON learns of it from southernHemisphere.
        QCOMPARE(southJson["display"].toObject()["picture"].toString(), QStringLiteral("MoonPhase7"));
        // Apart from the hemisphere, every member is the northern one.
        northJson.remove("southernHemisphere");
        southJson.remove("southernHemisphere");
        QCOMPARE(southJson, northJson);
    }

    // The new Moon of 2024-04-08 18:21 UT, asked for at 20:21 in Paris, with
    // the offset in force on that date whenever the command runs.
    void localTimeInAZone_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("date");
        QTest::addColumn<double>("julianDateGMT");
        QTest::addColumn<QString>("nextFullMoon");

        // All rows name one instant: 20:21 at UTC+2, 14:21 at UTC-4 and 04:21 of the next day at
        // UTC+10 are 18:21 UT. April 8 begins at 2460408.5, and 18.35 hours are 0.7645833 of a
        // day, which gives 2460409.2645833.
        QTest::newRow("Paris, summer time")
            << "Europe/Paris"
            << "2024-04-08 20:21" << 2460409.2645833333 << "Next Full Moon: April 24, 2024 01:51 AM";
        QTest::newRow("New York, summer time")
            << "America/New_York"
            << "2024-04-08 14:21" << 2460409.2645833333 << "Next Full Moon: April 23, 2024 07:51 PM";
        // Sydney's clocks had gone back on April 7, so the offset is 10 hours and not 11. The full
        // Moon of April 23 at 23:51 UT is shown on the 24th here and in Paris, but on the 23rd in
        // New York.
        QTest::newRow("Sydney, standard time")
            << "Australia/Sydney"
            << "2024-04-09 04:21" << 2460409.2645833333 << "Next Full Moon: April 24, 2024 09:51 AM";
    }

    // The zone goes to the child alone; the test process stays in UTC. That does no harm, as the
    // local times are compared as text and never converted here.
    void localTimeInAZone()
    {
        QFETCH(QString, zone);
        QFETCH(QString, date);
        QFETCH(double, julianDateGMT);
        QFETCH(QString, nextFullMoon);

        const Run run = runMoon({"--json", "--date", date}, zone);
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        // A tolerance of 1e-8 days is just under a millisecond, so an offset wrong by even a
        // minute fails.
        QVERIFY(qAbs(json["julianDateGMT"].toDouble() - julianDateGMT) < 1e-8);
        QCOMPARE(json["display"].toObject()["nextFullMoon"].toString(), nextFullMoon);
        // Minutes before the computed new Moon: the Moon is at the end of its lunation.
        QCOMPARE(json["moonAgeDays"].toInt(-1), 29);
        // Comparing text works as comparing times because the fields run from year to second with
        // leading zeros. The asked date has no seconds, and a shorter text sorts before a longer
        // one that begins with it, so a new Moon within the same minute would count as later.
        QVERIFY(json["lastNewMoon"].toString() < date);
        QVERIFY(json["nextNewMoon"].toString() > date);
    }

    // Hours before a full Moon, the coming one is tonight's, in the JSON and
    // in the display line; the full Moon before it is a month back.
    void nextFullMoonIsTonights_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("lastFullMoon");
        QTest::addColumn<QString>("nextFullMoon");
        QTest::addColumn<QString>("shown");

        // The dates without seconds are read as the start of the minute, so the rows step through
        // the full Moon at 12:18:32: 12:00 and 12:18 lie before it, 12:19 after it.
        QTest::newRow("Greenwich, 18 minutes before") << "UTC"
                                                      << "2027-01-22 12:00"
                                                      << "2026-12-24 01:29:47"
                                                      << "2027-01-22 12:18:32"
                                                      << "Next Full Moon: January 22, 2027 12:18 PM";
        // The coming full Moon falls after local midnight, so its date is the next day, and 00:48
        // is written as 12:48 AM.
        QTest::newRow("Sydney, 13 hours before") << "Australia/Sydney"
                                                 << "2027-10-15 12:00"
                                                 << "2027-09-16 09:05:23"
                                                 << "2027-10-16 00:48:56"
                                                 << "Next Full Moon: October 16, 2027 12:48 AM";
        // The asked moment is 12:18:00, 32 seconds before the full Moon, so that one still counts
        // as the next although both show the same minute.
        QTest::newRow("Greenwich, at the full Moon's minute") << "UTC"
                                                              << "2027-01-22 12:18"
                                                              << "2026-12-24 01:29:47"
                                                              << "2027-01-22 12:18:32"
                                                              << "Next Full Moon: January 22, 2027 12:18 PM";
        // 28 seconds past the full Moon the roles change: it becomes the last one, and the next is
        // that of February.
        QTest::newRow("Greenwich, a minute after") << "UTC"
                                                   << "2027-01-22 12:19"
                                                   << "2027-01-22 12:18:32"
                                                   << "2027-02-20 23:24:11"
                                                   << "Next Full Moon: February 20, 2027 11:24 PM";
    }

    // Checks the stored dates and the display line from one run, so the two cannot disagree about
    // which full Moon is the coming one.
    void nextFullMoonIsTonights()
    {
        QFETCH(QString, zone);
        QFETCH(QString, date);
        QFETCH(QString, lastFullMoon);
        QFETCH(QString, nextFullMoon);
        QFETCH(QString, shown);

        const Run run = runMoon({"--json", "--date", date}, zone);
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json["lastFullMoon"].toString(), lastFullMoon);
        QCOMPARE(json["nextFullMoon"].toString(), nextFullMoon);
        QCOMPARE(json["display"].toObject()["nextFullMoon"].toString(), shown);
    }

    // In Paris the clocks went from 02:00 to 03:00 on 2024-03-31, so 02:30 never occurred. The
    // command must refuse it with status 2 and print no record, not shift it silently by an hour.
    void daylightSavingGapIsNamed()
    {
        const Run run = runMoon({"--date", "2024-03-31 02:30"}, QStringLiteral("Europe/Paris"));
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("does not exist in the local time zone"), run.err.constData());
    }

    void blankLinesAreSkipped()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("dates.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two dates among an empty first line, empty lines between, a line of spaces ending in CR
        // LF and an empty line at the end. None of these may yield a record or an error.
        file.write("\n2000-01-01 00:00\n\n   \r\n2000-01-21 04:41\n\n");
        // Closing writes out what QFile still holds in its buffer; without it the command could
        // find the file empty.
        file.close();

        const Run run = runMoon({"--json", "--dates", file.fileName()});
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        // The last newline is trimmed first, because split would otherwise add an empty piece
        // after it and the count would be one too high.
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        // The second record must belong to the second date, which lies within a minute of the full
        // Moon at 04:41:45.
        QCOMPARE(QJsonDocument::fromJson(lines[1]).object()["moonPhaseAsInteger"].toInt(-1), 4);
    }

    void monthCalendar()
    {
        const Run run = runMoon({"--month", "2023-08"});
        QCOMPARE(run.status, 0);
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        // The heading and 31 days, so lines[n] is the line of day n. Splitting drops the empty
        // piece after the final newline.
        QCOMPARE(lines.size(), 32);
        QCOMPARE(lines[0], QStringLiteral("Moon Calendar for August 2023"));
        // The phase is that of the day's noon, while the event has its own time. At noon on the
        // 1st the full Moon is still some six hours off, hence a value just under 50%.
        QCOMPARE(lines[1], QStringLiteral("August 01, 2023  Phase Percent: 48.91%  Picture: MoonPhase4  "
                                          "Full Moon at 06:33 PM"));
        QCOMPARE(lines[2], QStringLiteral("August 02, 2023  Phase Percent: 52.88%  Picture: MoonPhase5"));
        // The second full Moon of the month, after the one on the 1st, is marked as a Blue Moon.
        // It came at 01:37 AM, so by noon the phase is already past 50%.
        QCOMPARE(lines[31], QStringLiteral("August 31, 2023  Phase Percent: 51.68%  Picture: MoonPhase4  "
                                           "Full Moon at 01:37 AM (Blue Moon)"));

        const Run southern = runMoon({"--month", "2023-08", "--southern"});
        // The newline at the end is part of the text, so nothing may follow the note about turning
        // on a day without a principal phase.
        QVERIFY(southern.out.contains("August 02, 2023  Phase Percent: 52.88%  Picture: MoonPhase5 (turned 180 "
                                      "degrees)\n"));
    }

    void monthCalendarJson_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("phases");
        QTest::addColumn<QString>("blueMoon"); // empty: none

        QTest::newRow("August 2023") << "UTC"
                                     << "2023-08" << 31
                                     << QStringList{"Full Moon", "Last Quarter", "New Moon", "First Quarter",
                                                    "Full Moon"}
                                     << "2023-08-31 01:37:05";
        // A month may also hold two new Moons; that makes five phases but no Blue Moon, which is a
        // matter of full Moons.
        QTest::newRow("January 2014 in Paris, two new Moons")
            << "Europe/Paris"
            << "2014-01" << 31 << QStringList{"New Moon", "First Quarter", "Full Moon", "Last Quarter", "New Moon"}
            << QString();
        // A leap February with just four phases, in a zone whose offset is not a whole number of
        // hours.
        QTest::newRow("February 2024") << "Asia/Kolkata"
                                       << "2024-02" << 29
                                       << QStringList{"Last Quarter", "New Moon", "First Quarter", "Full Moon"}
                                       << QString();
    }

    void monthCalendarJson()
    {
        QFETCH(QString, zone);
        QFETCH(QString, month);
        QFETCH(int, days);
        QFETCH(QStringList, phases);
        QFETCH(QString, blueMoon);

        const Run run = runMoon({"--json", "--month", month}, zone);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out.count('\n'), 1);
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json["month"].toString(), month);
        QCOMPARE(json["southernHemisphere"].toBool(true), false);
        // The flag must agree with the list: it is true exactly in the row that names a Blue
        // Moon's date.
        QCOMPARE(json["hasBlueMoon"].toBool(), !blueMoon.isEmpty());

        const QJsonArray dayList = json["days"].toArray();
        QCOMPARE(dayList.size(), days);
        QCOMPARE(dayList[0].toObject()["date"].toString(), month + "-01");
        // The day's entry states the moment its figures hold for, noon by local time and not by
        // UTC; the row for Kolkata would show the difference.
        QCOMPARE(dayList[0].toObject()["noon"].toString(), month + "-01 12:00:00");
        for (const QJsonValue &value : dayList) {
            const QJsonObject day = value.toObject();
            const int integer = day["moonPhaseAsInteger"].toInt(-1);
            // Derives the picture number again from the phase as read back from the JSON, so the
            // two members of a day cannot drift apart, whatever the day.
            QCOMPARE(integer, MoonCalc::getMoonPhaseAsInteger(day["moonPhaseAsDouble"].toDouble()));
            QCOMPARE(day["picture"].toString(), QStringLiteral("MoonPhase%1").arg(integer));
            QVERIFY(day["phasePercent"].toString().startsWith("Phase Percent: "));
        }

        const QJsonArray phaseList = json["phases"].toArray();
        QStringList names;
        QString blue;
        for (const QJsonValue &value : phaseList) {
            const QJsonObject phase = value.toObject();
            names.append(phase["phase"].toString());
            // The dates are local, so each phase must lie in the asked month as the zone's own
            // calendar has it.
            QVERIFY(phase["date"].toString().startsWith(month + "-"));
            if (phase["isBlueMoon"].toBool())
                blue = phase["date"].toString();
        }
        QCOMPARE(names, phases);
        QCOMPARE(blue, blueMoon);
    }

    // A month that does not exist, a text that goes on after the month, and two options that
    // cannot be used together.
    void unreadableMonth_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no month 13") << QStringList{"--month", "2023-13"};
        QTest::newRow("a day") << QStringList{"--month", "2023-08-01"};
        QTest::newRow("with a date") << QStringList{"--month", "2023-08", "--date", "2023-08-01 00:00"};
    }

    // Input that cannot be used ends with status 2, a message on standard error and nothing on
    // standard output, so a script reading the output gets no partial calendar.
    void unreadableMonth()
    {
        QFETCH(QStringList, arguments);
        const Run run = runMoon(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
    }

    void manyDatesOneRecordEach()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("dates.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The three lines differ in form on purpose of coverage: LF and CR LF endings, times
        // without and with seconds.
        file.write("2000-01-01 00:00\n2000-01-21 04:41\r\n1999-01-31 20:00:00\n");
        file.close();

        const Run run = runMoon({"--json", "--dates", path});
        QCOMPARE(run.status, 0);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
        const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
        const QJsonObject third = QJsonDocument::fromJson(lines[2]).object();
        QCOMPARE(first["display"].toObject()["date"].toString(), kNorthern2000[0]);
        QCOMPARE(second["moonPhaseAsInteger"].toInt(-1), 4);
        QCOMPARE(second["display"].toObject()["picture"].toString(), QStringLiteral("MoonPhase4"));
        // January 1999 had full Moons on the 2nd and the 31st, so a date on the 31st is that of a
        // Blue Moon.
        QCOMPARE(third["isBlueMoon"].toBool(false), true);

        const Run plain = runMoon({"--dates", path});
        QCOMPARE(plain.status, 0);
        // Three records of eight lines; plain records follow one another with no blank line
        // between them.
        QCOMPARE(plain.out.count('\n'), 24);
        QVERIFY(plain.out.startsWith(kNorthern2000.join('\n').toUtf8() + '\n'));
    }

    void presentMomentWithoutDate()
    {
        const QDateTime before = QDateTime::currentDateTime();
        const Run run = runMoon({"--json"});
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        // The test and the child are both in UTC here, so the local Julian dates of the two
        // processes can be compared directly.
        const double jd = MoonCalc::julianDateForDate(before);
        // Within the run's few seconds of the moment it was started.
        QVERIFY(json["julianDate"].toDouble() >= jd - 1.0 / 86400.0);
        // A day has 86400 seconds, so the record's moment may lie from one second before the start
        // to under a minute after it.
        QVERIFY(json["julianDate"].toDouble() < jd + 60.0 / 86400.0);
    }

    // Asking for help is not an error: the text goes to standard output, with status 0.
    void helpNamesTheSubcommand()
    {
        const Run run = runMoon({"--help"});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith("Usage: corvalet moon [options]"), run.out.constData());
        QVERIFY(run.out.contains("--dates <file>"));
    }

    void unreadableDates_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("fileContents");

        // 2000 was a leap year, so February 29 exists and the 30th does not.
        QTest::newRow("no such day") << QStringList{"--date", "2000-02-30 00:00"} << QByteArray();
        QTest::newRow("no time") << QStringList{"--date", "2000-01-01"} << QByteArray();
        QTest::newRow("hour 24") << QStringList{"--date", "2000-01-01 24:00"} << QByteArray();
        QTest::newRow("words") << QStringList{"--date", "tomorrow"} << QByteArray();
        // The file's path is missing from the arguments; the test adds it once it has written the
        // contents to a temporary file.
        QTest::newRow("bad line in file") << QStringList{"--dates"} << QByteArray("2000-01-01 00:00\n\nnever\n");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << QByteArray();
    }

    void unreadableDates()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, fileContents);

        QTemporaryDir dir;
        if (!fileContents.isEmpty()) {
            QFile file(dir.filePath("dates.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fileContents);
            file.close();
            // The path goes at the end, directly behind --dates, and so becomes its value.
            arguments << file.fileName();
        }
        const Run run = runMoon(arguments);
        // The status is 2 even for the file whose first date was answered, so a caller must look
        // at it and not just at the output.
        QCOMPARE(run.status, 2);
        QVERIFY(!run.err.isEmpty());
        if (fileContents.isEmpty()) {
            QVERIFY(run.out.isEmpty());
        } else {
            // The good line before the bad one is answered, nothing after it;
            // the blank line between still counts in the numbering.
            QCOMPARE(run.out.count('\n'), 8);
            QVERIFY2(run.err.contains("line 3: cannot read date \"never\""), run.err.constData());
        }
        // A bad date is answered with the accepted forms. An unknown option is a different
        // mistake, so the hint is not asked for there.
        if (!arguments.contains("--bogus"))
            QVERIFY2(run.err.contains("use \"YYYY-MM-DD HH:MM\" or \"YYYY-MM-DD HH:MM:SS\""), run.err.constData());
    }

    // Read without end, /dev/zero would fill the memory.
    void endlessDatesFileIsRefused()
    {
        // QSKIP leaves the test at once and reports it as skipped on systems without this device.
        if (!QFileInfo::exists("/dev/zero"))
            QSKIP("no /dev/zero here");
        const Run run = runMoon({"--dates", "/dev/zero"});
        // The refusal comes by itself and in time. A command that kept on reading would be stopped
        // by the limit in runMoon and give -1 instead.
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("cannot read \"/dev/zero\": larger than 64 MiB"), run.err.constData());
    }

    // A file written on another system ends its lines in CR LF.
    void datesFileWithCrLf()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("dates.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2000-01-01 00:00\r\n2000-01-01 00:00\r\n");
        file.close();
        const Run run = runMoon({"--dates", file.fileName()});
        QCOMPARE(run.status, 0);
        // The same date twice gives the same record twice; a CR left at the end of a line would
        // make the date unreadable.
        QCOMPARE(QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts), kNorthern2000 + kNorthern2000);
    }

    // --- The place ---

    // With --place each record adds the place's day: instants in UTC with Z
    // (as the independent ephemeris has them, to a second or two), the Moon's
    // altitude and azimuth in degrees.
    void placeFieldsInJson()
    {
        // The place is given here with letters for the directions; other tests use two signed
        // numbers, with and without a space after the comma.
        const Run run = runMoon({"--json", "--date", "2024-06-15 13:45:10", "--place", "48.85 N 2.35 E"});
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        const QStringList keys = json.keys();
        struct Expected
        {
            const char *key;
            const char *instant;
        };
        // These are the events of the calendar day, not of one night: the moonset at 00:25 comes
        // before the moonrise at 13:04, and darkUntil in the morning before darkFrom in the
        // evening.
        for (const Expected &expected :
             {Expected{"moonrise", "2024-06-15T13:04:07Z"}, Expected{"moonset", "2024-06-15T00:25:35Z"},
              Expected{"sunrise", "2024-06-15T03:46:32Z"}, Expected{"sunset", "2024-06-15T19:56:03Z"},
              Expected{"darkUntil", "2024-06-15T02:03:40Z"}, Expected{"darkFrom", "2024-06-15T21:39:06Z"}}) {
            const QString text = json.value(QLatin1String(expected.key)).toString();
            // The form 2024-06-15T13:04:07Z has 20 characters, so the check rules out fractions of
            // a second and numeric offsets.
            QVERIFY2(text.endsWith(QLatin1Char('Z')) && text.size() == 20, qPrintable(text));
            const QDateTime instant = QDateTime::fromString(text, Qt::ISODate);
            QVERIFY2(instant.isValid(), expected.key);
            // The difference carries a sign, early or late, so its size is what the two seconds
            // are held against.
            const qint64 off = instant.secsTo(QDateTime::fromString(QLatin1String(expected.instant), Qt::ISODate));
            QVERIFY2(std::abs(off) <= 2, expected.key);
        }
        QVERIFY(std::abs(json.value("moonAltitude").toDouble() - 5.55) < 0.02);
        QVERIFY(std::abs(json.value("moonAzimuth").toDouble() - 102.95) < 0.02);
        // The figures of the Moon are as without a place.
        QCOMPARE(json.value("moonPhaseAsInteger").toInt(), 3);
        QVERIFY(keys.contains("display"));
    }

    // The month's calendar with a place: each day its own rises and sets, a
    // day without a moonrise null (plain: "none").
    void monthCalendarWithPlace()
    {
        const Run run = runMoon({"--json", "--month", "2024-03", "--place", "51.51,-0.13"});
        QCOMPARE(run.status, 0);
        const QJsonArray days = QJsonDocument::fromJson(run.out).object().value("days").toArray();
        QCOMPARE(days.size(), 31);
        QStringList withoutMoonrise;
        for (const QJsonValue &value : days) {
            const QJsonObject day = value.toObject();
            // The members must be there even on a day without the event; such a day has null and
            // not a gap.
            for (const char *key : {"moonrise", "moonset", "sunrise", "sunset", "darkFrom", "darkUntil"})
                QVERIFY2(day.contains(QLatin1String(key)), key);
            // Moonrise comes later from day to day, by some 50 minutes on average, so about once a
            // lunation a calendar day passes without one. A null has no time to check, so these
            // days are gathered and skipped.
            if (day.value("moonrise").isNull()) {
                withoutMoonrise.append(day.value("date").toString());
                continue;
            }
            // Each rise falls on its own local day.
            const QDateTime rise = QDateTime::fromString(day.value("moonrise").toString(), Qt::ISODate);
            // The conversion uses the zone of the test process, UTC from init, which is also the
            // child's zone in this run.
            QCOMPARE(rise.toLocalTime().date().toString(Qt::ISODate), day.value("date").toString());
        }
        // The same days as the single dates give (see dayWithoutMoonriseIsNull).
        QCOMPARE(withoutMoonrise, QStringList({"2024-03-01", "2024-03-30"}));
        // The list counts from 0, so index 13 is March 14.
        const QJsonObject fourteenth = days.at(13).toObject();
        QVERIFY(fourteenth.value("moonset").isNull());
        // Stops after the minutes, so the seconds may differ without failing the test.
        QVERIFY(fourteenth.value("moonrise").toString().startsWith(QStringLiteral("2024-03-14T07:43:")));

        const Run plain = runMoon({"--month", "2024-03", "--place", "51.51,-0.13"});
        QCOMPARE(plain.status, 0);
        QVERIFY2(plain.out.contains("Moonrise none"), plain.out.constData());
        // One moonrise entry for each of the 31 days, those reading "none" included.
        QCOMPARE(plain.out.count("Moonrise "), 31);

        // Without a place, nothing of the sky.
        const Run bare = runMoon({"--json", "--month", "2024-03"});
        QVERIFY(!bare.out.contains("moonrise"));
    }

    // A day without a moonrise answers null, and each line of --dates its own day.
    void dayWithoutMoonriseIsNull()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("dates.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2024-03-01 12:00\n2024-03-14 12:00\n");
        file.close();
        const Run run = runMoon({"--json", "--dates", file.fileName(), "--place", "51.51,-0.13"});
        QCOMPARE(run.status, 0);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
        const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
        QVERIFY(first.contains("moonrise"));
        // Null and absent are different answers: for a missing key value() gives an undefined
        // value, for which isNull() is false.
        QVERIFY(first.value("moonrise").isNull());
        QVERIFY(first.value("moonset").toString().startsWith(QStringLiteral("2024-03-01T08:26:")));
        QVERIFY(second.value("moonset").isNull());
        QVERIFY(second.value("moonrise").toString().startsWith(QStringLiteral("2024-03-14T07:43:")));
    }

    // Without --place and without a stored place, the records are as before;
    // with one stored, it is used.
    void storedPlaceIsTheDefault()
    {
        const QStringList fields = {"moonrise", "moonset", "moonAltitude", "moonAzimuth",
                                    "sunrise",  "sunset",  "darkFrom",     "darkUntil"};
        // This run has to come before the settings are written, while the private home still holds
        // no place.
        const Run plain = runMoon({"--json", "--date", "2024-06-15 13:45:10"});
        QCOMPARE(plain.status, 0);
        const QJsonObject without = QJsonDocument::fromJson(plain.out).object();
        for (const QString &field : fields)
            QVERIFY2(!without.contains(field), qPrintable(field));

        Settings stored(_home->configFile());
        stored.setString(QStringLiteral("placeName"), QStringLiteral("Paris"));
        stored.setString(QStringLiteral("placeLatitude"), QStringLiteral("48.85"));
        stored.setString(QStringLiteral("placeLongitude"), QStringLiteral("2.35"));
        // Writes the settings to disk before the next run starts; the child is a process of its
        // own and can see them only in the file.
        QVERIFY(stored.synchronize());
        const Run withStored = runMoon({"--json", "--date", "2024-06-15 13:45:10"});
        const Run withOption = runMoon({"--json", "--date", "2024-06-15 13:45:10", "--place", "48.85, 2.35"});
        QCOMPARE(withStored.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(withStored.out).object();
        for (const QString &field : fields)
            QVERIFY2(json.contains(field), qPrintable(field));
        // Byte for byte the same, although one place has a stored name and the other is bare
        // coordinates, so the name must not show up in the JSON.
        QCOMPARE(withStored.out, withOption.out);
        // --place wins over the stored one.
        const Run elsewhere = runMoon({"--json", "--date", "2024-06-15 13:45:10", "--place", "-33.87,151.21"});
        // The value begins with a minus sign, for a southern latitude, and must be taken as the
        // value of --place and not as another option.
        QVERIFY(elsewhere.out != withStored.out);
    }

    // The plain record ends with the sky in words.
    void placeInPlainOutput()
    {
        const Run run = runMoon({"--date", "2024-06-15 13:45:10", "--place", "48.85,2.35"});
        QCOMPARE(run.status, 0);
        const QStringList lines = QString::fromUtf8(run.out).trimmed().split(QLatin1Char('\n'));
        // The eight lines of a record without a place, then six about the sky; the latter start at
        // index 8.
        QCOMPARE(lines.size(), 14);
        // Times are cut to the minute, so the sunrise at 03:46:32 shows as 03:46 AM, while the
        // altitude and azimuth are rounded. An azimuth of 103° is ESE because that sixteenth of
        // the compass reaches from 101.25° to 123.75°.
        QCOMPARE(lines.mid(8), QStringList({"Sky at 48.85° N, 2.35° E", "Moonrise: 01:04 PM", "Moonset: 12:25 AM",
                                            "Moon at 01:45 PM: 5.6° above the horizon, azimuth 103° (ESE)",
                                            "Sunrise: 03:46 AM · Sunset: 07:56 PM",
                                            "Dark (Sun below -12°) until 02:03 AM and from 09:39 PM"}));
    }

    void unreadablePlace_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("message");
        // A place must be given as coordinates; a name is not looked up.
        QTest::newRow("words") << "Paris"
                               << "corvalet moon: cannot read place: Cannot read \"Paris\" as a latitude";
        // The text reads as two numbers but 95 exceeds the largest latitude of 90, so the message
        // differs from that for words.
        QTest::newRow("beyond the pole") << "95,2"
                                         << "corvalet moon: cannot read place: The latitude 95.00 is beyond the poles";
    }

    void unreadablePlace()
    {
        QFETCH(QString, place);
        QFETCH(QString, message);
        const Run run = runMoon({"--json", "--place", place});
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        // Compares the beginning alone, so further help may follow the message.
        QVERIFY2(QString::fromUtf8(run.err).startsWith(message), run.err.constData());
    }

private:
    // Held by pointer so that init can make both anew for each test and cleanup can drop them at a
    // chosen moment.
    std::unique_ptr<TimeZoneScope> _zone;
    std::unique_ptr<TemporaryHome> _home;
};

// Runs the tests under a QCoreApplication, without the GUI, so the test itself needs no display
// either. The moc output is included below because the Q_OBJECT class is defined in this source
// and not in a header.
QTEST_GUILESS_MAIN(TestMoonCli)
#include "test_mooncli.moc"
