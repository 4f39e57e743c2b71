// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// The status of -1 stands until a process has ended normally, so a run that never started, hung or
// crashed fails the first check of each test, which expects 0 or 2.
struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `corvalet moon` in the zone, an English locale and no display.
Run runMoon(const QStringList &arguments, const QString &zone = QStringLiteral("UTC"))
{
    QProcess process;
    // The child gets a copy of this process's environment with a few entries changed, and the test
    // process keeps its own. TZ matters most: it decides how a "--from" without Z is read and in
    // which zone the plain lines print their times.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TZ", zone);
    environment.insert("LC_ALL", "en_US.UTF-8");
    environment.insert("LANG", "en_US.UTF-8");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // An inherited platform choice goes too, or it could hide that the command needs a display.
    environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVALET_BINARY), QStringList{"moon"} + arguments);
    Run run;
    // A crash also counts as finished, hence the second test. On this early return `out` and `err`
    // stay empty, and the destructor of `process` kills a child that is still running after the 60
    // seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// All or nothing: a single line that is not a JSON object empties the whole list, so the callers'
// check of the size fails instead of passing over the bad line.
QList<QJsonObject> jsonLines(const QByteArray &out)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n')) {
        // The newline that ends the last object leaves an empty piece after the split.
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return {};
        objects.append(document.object());
    }
    return objects;
}

// Gives an invalid time for text without a final Z, so a time printed in local form fails the
// comparisons even if its digits are right.
QDateTime utc(const QJsonValue &value)
{
    const QString text = value.toString();
    return text.endsWith(QLatin1Char('Z')) ? QDateTime::fromString(text, Qt::ISODate) : QDateTime();
}

// Dallas, under the path of totality of 2024-04-08.
const QString kDallas = QStringLiteral("--place=32.78,-96.80");

} // namespace

class TestEclipseCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so the rows
    // share no home folder.
    void init() { _home = std::make_unique<TemporaryHome>(); }
    void cleanup() { _home.reset(); }

    // One object a line, in the order of the peaks, with the fields of each
    // body and what the place sees.
    void jsonAtAPlace()
    {
        const Run run = runMoon({"--eclipses", "--from", "2024-03-01T00:00Z", "--count", "3", kDallas, "--json"});
        QCOMPARE(run.status, 0);
        const QList<QJsonObject> eclipses = jsonLines(run.out);
        QCOMPARE(eclipses.size(), 3);

        // The three lists run in parallel with the expected eclipses: entry i of each describes
        // object i, so a change to "--count" needs a change to all of them.
        const QStringList bodies = {"moon", "sun", "moon"};
        const QStringList kinds = {"penumbral", "total", "partial"};
        const QList<QDate> days = {QDate(2024, 3, 25), QDate(2024, 4, 8), QDate(2024, 9, 18)};
        QDateTime previous;
        for (int i = 0; i < 3; ++i) {
            const QJsonObject &eclipse = eclipses.at(i);
            QCOMPARE(eclipse.value("body").toString(), bodies.at(i));
            QCOMPARE(eclipse.value("kind").toString(), kinds.at(i));
            const QDateTime peak = utc(eclipse.value("peak"));
            QCOMPARE(peak.date(), days.at(i));
            // `previous` is invalid only in the first pass, where there is nothing to compare.
            // After that the peaks must strictly ascend, so a repeated eclipse fails as well.
            QVERIFY(!previous.isValid() || previous < peak);
            previous = peak;
            QVERIFY(eclipse.value("magnitude").isDouble());
            // Checks both ways: the field must be there for the Moon and must be missing for the
            // Sun.
            QCOMPARE(eclipse.contains("penumbralMagnitude"), bodies.at(i) == QLatin1String("moon"));
            QVERIFY(eclipse.value("local").isObject());
        }

        const QJsonObject sun = eclipses.at(1);
        QVERIFY(sun.value("magnitude").toDouble() > 1.05 && sun.value("magnitude").toDouble() < 1.06);
        const QJsonObject local = sun.value("local").toObject();
        QCOMPARE(local.value("kind").toString(), QStringLiteral("total"));
        QCOMPARE(local.value("visible").toBool(), true);
        // The covered share of the disc ends at 1 in a total eclipse, while the magnitude, a ratio
        // of diameters, goes on above it.
        QCOMPARE(local.value("obscuration").toDouble(), 1.0);
        QVERIFY(local.value("magnitude").toDouble() > 1.0);
        const QJsonArray contacts = local.value("contacts").toArray();
        QStringList names;
        QDateTime before;
        for (const QJsonValue &value : contacts) {
            const QJsonObject contact = value.toObject();
            names.append(contact.value("name").toString());
            const QDateTime time = utc(contact.value("time"));
            QVERIFY(time.isValid());
            QVERIFY(!before.isValid() || before < time);
            before = time;
            // The Sun stood about 60 degrees high over Dallas.
            QVERIFY(contact.value("altitude").toDouble() > 50.0);
        }
        // This also settles the positions used below: index 1 is C2, the start of totality, and
        // index 3 is C3, its end.
        QCOMPARE(names, QStringList({"C1", "C2", "greatest", "C3", "C4"}));
        // Totality began at 18:40:44 UTC and lasted 3 minutes 51 seconds.
        QVERIFY(std::abs(utc(contacts.at(1)["time"]).secsTo(QDateTime(QDate(2024, 4, 8), QTime(18, 40, 44), Qt::UTC))) <
                60);
        // 3 minutes 51 seconds are 231 seconds, so 212 to 250 pass. The difference keeps its sign:
        // with C2 and C3 swapped it would be about -231 - 231 = -462 and fail.
        QVERIFY(std::abs(utc(contacts.at(1)["time"]).secsTo(utc(contacts.at(3)["time"])) - 231) < 20);

        const QJsonObject moon = eclipses.at(2).value("local").toObject();
        QCOMPARE(moon.value("kind").toString(), QStringLiteral("partial"));
        QStringList moonNames;
        for (const QJsonValue &value : moon.value("contacts").toArray())
            moonNames.append(value.toObject().value("name").toString());
        // A partial eclipse of the Moon has no total phase, so U2 and U3 must not appear between
        // U1 and U4.
        QCOMPARE(moonNames, QStringList({"P1", "U1", "greatest", "U4", "P4"}));
        QVERIFY(!moon.contains("obscuration"));
    }

    // Without a place (none given, none stored) there is no "local" part.
    void jsonWithoutPlace()
    {
        // The time has no Z and is read as local, which is the same moment here because runMoon
        // defaults to UTC. Seven is more than the default of five, so the count must have been
        // obeyed.
        const Run run = runMoon({"--eclipses", "--from", "2030-01-01 00:00", "--count", "7", "--json"});
        QCOMPARE(run.status, 0);
        const QList<QJsonObject> eclipses = jsonLines(run.out);
        QCOMPARE(eclipses.size(), 7);
        for (const QJsonObject &eclipse : eclipses)
            QVERIFY(!eclipse.contains("local"));
    }

    // "--from" takes a local date or a UTC time; the first eclipse listed is
    // the first whose peak is not before it.
    void fromChoosesTheFirst_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("firstDay");

        // In April Chicago is 5 hours behind UTC: 12:00 is 17:00Z, before the peak at about
        // 18:17Z, and 14:00 is 19:00Z, after it, so the next eclipse is September's.
        QTest::newRow("local morning before the peak") << "2024-04-08 12:00"
                                                       << "America/Chicago" << QDate(2024, 4, 8);
        QTest::newRow("local evening after the peak") << "2024-04-08 14:00"
                                                      << "America/Chicago" << QDate(2024, 9, 18);
        QTest::newRow("UTC just before") << "2024-04-08T18:17Z"
                                         << "Asia/Tokyo" << QDate(2024, 4, 8);
        // Tokyo is 9 hours ahead, which shows up a Z that is ignored: 18:18:30 taken as local time
        // would be 09:18:30Z, before the peak, and April 8 would be listed.
        QTest::newRow("UTC just after, with seconds") << "2024-04-08T18:18:30Z"
                                                      << "Asia/Tokyo" << QDate(2024, 9, 18);
    }

    void fromChoosesTheFirst()
    {
        QFETCH(QString, from);
        QFETCH(QString, zone);
        QFETCH(QDate, firstDay);
        const Run run = runMoon({"--eclipses", "--from", from, "--count", "1", "--json"}, zone);
        QCOMPARE(run.status, 0);
        const QList<QJsonObject> eclipses = jsonLines(run.out);
        QCOMPARE(eclipses.size(), 1);
        // The day is compared in UTC whatever the zone of the run. In Tokyo the April peak already
        // falls on April 9.
        QCOMPARE(utc(eclipses.first().value("peak")).date(), firstDay);
    }

    // Plain output: one line per eclipse, five by default.
    void plainLines()
    {
        const Run run = runMoon({"--eclipses", "--from", "2024-03-01T00:00Z", kDallas}, "America/Chicago");
        QCOMPARE(run.status, 0);
        // Decoded as UTF-8 because the expected line holds an en dash.
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        // The times are in the zone of the run: 01:17 PM in Chicago is the peak at 18:17Z. The
        // greatest cover at the place comes at its own time, 01:42 PM.
        QCOMPARE(lines.at(1), QStringLiteral("April 08, 2024 01:17 PM: Total solar eclipse, magnitude 1.057; seen "
                                             "here 12:23 PM–03:02 PM, 100% of the Sun covered at 01:42 PM"));
        QVERIFY2(lines.at(3).endsWith(QLatin1String("not seen from here")), qPrintable(lines.at(3)));
    }

    // Each message is only the start of what must be printed, so some rows stop before the quoted
    // value.
    void refusedArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        QTest::newRow("count 0") << QStringList{"--eclipses", "--count", "0"} << "cannot read count \"0\"";
        QTest::newRow("count 51") << QStringList{"--eclipses", "--count", "51"} << "cannot read count \"51\"";
        QTest::newRow("count in words") << QStringList{"--eclipses", "--count", "five"} << "cannot read count";
        QTest::newRow("from a month that is not")
            << QStringList{"--eclipses", "--from", "2024-13-01T00:00Z"} << "cannot read date \"2024-13-01T00:00Z\"";
        QTest::newRow("from an offset, not Z")
            << QStringList{"--eclipses", "--from", "2024-04-08T12:00+02:00"} << "cannot read date";
        QTest::newRow("from a day alone") << QStringList{"--eclipses", "--from", "2024-04-08"} << "cannot read date";
        QTest::newRow("with --date") << QStringList{"--eclipses", "--date", "2024-04-08 12:00"}
                                     << "--eclipses cannot be used with --date, --dates or --month";
        QTest::newRow("with --month") << QStringList{"--eclipses", "--month", "2024-04"}
                                      << "--eclipses cannot be used with --date, --dates or --month";
        QTest::newRow("with --dates") << QStringList{"--eclipses", "--dates", "dates.txt"}
                                      << "--eclipses cannot be used with --date, --dates or --month";
        QTest::newRow("a place beyond the poles") << QStringList{"--eclipses", "--place=91,0"} << "cannot read place";
        QTest::newRow("a place in words") << QStringList{"--eclipses", "--place", "Dallas"} << "cannot read place";
        // The rule holds the other way round too: the two options are refused on their own, not
        // silently ignored.
        QTest::newRow("--count without --eclipses")
            << QStringList{"--count", "3"} << "--from and --count go with --eclipses";
    }

    void refusedArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // "--json" is added to each row to show that a refusal stays plain text on the error
        // stream and leaves standard output empty, so a reader of JSON lines never meets a message
        // there.
        const Run run = runMoon(arguments + QStringList{"--json"});
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).startsWith(QLatin1String("corvalet moon: ") + message),
                 run.err.constData());
    }

private:
    std::unique_ptr<TemporaryHome> _home;
};

// Builds a QCoreApplication, so the test itself needs no display either. The moc include after it
// is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestEclipseCli)
#include "test_eclipsecli.moc"
