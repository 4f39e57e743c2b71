// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/standardoutput.h"
#include "cli/subcommandhelp.h"

#include "conditions/measurementrecord.h"
#include "conditions/series.h"
#include "platform/clock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <cstdio>
#include <limits>
#include <optional>

using namespace Measurements;

namespace {

enum ExitStatus {
    // Also the status when there is no record yet: the header alone is a valid, empty answer.
    Printed = 0,
    // The record could not be read, or the output did not arrive.
    Failed = 1,
    BadInput = 2,
};

// A failed write is not told here; it stays in the stream's error flag until standardOutputWritten
// looks at it.
void writeBytes(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

void writeError(const QString &text)
{
    writeBytes(stderr, (QStringLiteral("corvalet series: ") + text + QLatin1Char('\n')).toUtf8());
}

struct Arguments
{
    // Only a starting value: parseArguments sets it from NAME or refuses the line, and a run for
    // help reads no series.
    Series series = Series::Kp;
    // How many days back from now; ignored when `since` is given.
    int days = 1;
    std::optional<QDateTime> since;
    bool help = false;
};

// Built from allSeries(), so the help and both complaints about NAME list a new series without
// further change.
QString seriesNames()
{
    QStringList names;
    for (Series series : allSeries())
        names.append(seriesName(series));
    return names.join(QStringLiteral(", "));
}

// "2026-11-03" (its midnight in UTC) or "2026-11-03T12:00:00Z"; a time
// without its zone is refused rather than guessed.
std::optional<QDateTime> sinceTime(const QString &text)
{
    // The length picks the form. "2026-11-03" has 10 characters and is read as a date; "2026-11-3"
    // has 9, goes on to the test for "Z" and is refused.
    if (text.size() == 10) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0), QTimeZone::utc());
        return std::nullopt;
    }
    // Tested on the text, because an ISO time with an offset such as "+01:00", or with no zone at
    // all, would parse below. Only a capital "Z" passes.
    if (!text.endsWith(QLatin1Char('Z')))
        return std::nullopt;
    // Takes fractions of a second too. A day that does not exist, such as 2026-02-30, comes out
    // invalid and is refused.
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        return std::nullopt;
    return time.toUTC();
}

// Parses the words itself instead of through parseSubcommandLine, which refuses any positional
// argument, and here NAME is one.
std::optional<Arguments> parseArguments(int argc, char **argv, QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("Subcommand",
                                    "Prints a series of the measurement record as CSV (time,value,source; times in\n"
                                    "UTC). NAME is one of %1.")
            .arg(seriesNames()));
    const QCommandLineOption helpOption = addSubcommandHelpOption(parser);
    const QCommandLineOption daysOption(QStringLiteral("days"),
                                        QCoreApplication::translate("Subcommand", "The last N days (default: 1)."),
                                        QStringLiteral("N"));
    const QCommandLineOption sinceOption(
        QStringLiteral("since"),
        QCoreApplication::translate("Subcommand", "From this date or UTC time on (2026-11-03, 2026-11-03T12:00:00Z)."),
        QStringLiteral("TIME"));
    const QCommandLineOption resourceDirOption(
        QStringLiteral("resource-dir"),
        QCoreApplication::translate("Subcommand", "The resource folder, as for the other subcommands."),
        QStringLiteral("dir"));
    parser.addOptions({daysOption, sinceOption, resourceDirOption});
    parser.addPositionalArgument(QStringLiteral("NAME"), QCoreApplication::translate("Subcommand", "The series."));

    // The first word is the subcommand's own name; the parser takes it for the program's name and
    // does not count it as NAME.
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    if (!parser.parse(words)) {
        writeError(parser.errorText());
        return std::nullopt;
    }
    Arguments arguments;
    arguments.help = parser.isSet(helpOption);
    // Before NAME is checked, so that "--help" works without one.
    if (arguments.help)
        return arguments;
    const QStringList names = parser.positionalArguments();
    if (names.size() != 1) {
        // With too many names the complaint quotes the first one too many: for "a b c" that is
        // "b".
        writeError(names.isEmpty()
                       ? QCoreApplication::translate("Subcommand", "missing NAME (one of %1)").arg(seriesNames())
                       : QCoreApplication::translate("Subcommand", "unexpected argument \"%1\"").arg(names.at(1)));
        return std::nullopt;
    }
    const std::optional<Series> series = seriesForName(names.first());
    if (!series) {
        writeError(QCoreApplication::translate("Subcommand", "unknown series \"%1\" (one of %2)")
                       .arg(names.first(), seriesNames()));
        return std::nullopt;
    }
    arguments.series = *series;
    if (parser.isSet(daysOption) && parser.isSet(sinceOption)) {
        writeError(QCoreApplication::translate("Subcommand", "--days and --since cannot be used together"));
        return std::nullopt;
    }
    if (parser.isSet(daysOption)) {
        bool ok = false;
        // Text that is no whole number, such as "1.5" or "abc", gives 0 with `ok` false. Zero and
        // negative numbers parse well and are stopped by the range.
        arguments.days = parser.value(daysOption).toInt(&ok);
        if (!ok || arguments.days < 1 || arguments.days > 3650) {
            writeError(QCoreApplication::translate("Subcommand", "--days takes a whole number from 1 to 3650"));
            return std::nullopt;
        }
    }
    if (parser.isSet(sinceOption)) {
        arguments.since = sinceTime(parser.value(sinceOption));
        if (!arguments.since) {
            writeError(QCoreApplication::translate("Subcommand", "--since takes a date (2026-11-03) or a UTC time "
                                                                 "(2026-11-03T12:00:00Z)"));
            return std::nullopt;
        }
    }
    if (parser.isSet(resourceDirOption) && parser.value(resourceDirOption).isEmpty()) {
        writeError(QCoreApplication::translate("Subcommand", "--resource-dir needs a value"));
        return std::nullopt;
    }
    return arguments;
}

// Makes one row, newline included. A time of 0 gives "1970-01-01T00:00:00Z". The value has up to
// 12 significant digits and a point whatever the locale, without trailing zeros: 4.0 becomes "4".
QByteArray csvLine(const Measurement &row)
{
    const QString time = QDateTime::fromSecsSinceEpoch(row.time, Qt::UTC).toString(Qt::ISODate);
    // A source is a spacecraft's or satellite's name, or observed/estimated:
    // quoted all the same should one ever hold a comma.
    QString source = row.source;
    // CSV quoting: the field is put in quotes and quotes within it are doubled, so a"b becomes
    // "a""b". `source` is a copy because replace() changes it in place.
    if (source.contains(QLatin1Char(',')) || source.contains(QLatin1Char('"')))
        source = QLatin1Char('"') + source.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return (time + QLatin1Char(',') + QString::number(row.value, 'g', 12) + QLatin1Char(',') + source +
            QLatin1Char('\n'))
        .toUtf8();
}

} // namespace

int runSeriesCommand(int argc, char **argv)
{
    const std::unique_ptr<QCoreApplication> application = ensureCoreApplication();

    QCommandLineParser parser;
    const ParsedArguments<Arguments> parsed = parseSubcommandArguments<Arguments>(
        "corvalet series", parser, [argc, argv](QCommandLineParser &with) { return parseArguments(argc, argv, with); });
    if (!parsed.arguments)
        return parsed.status;
    const Arguments &arguments = *parsed.arguments;

    // Days are spans of 86400 seconds back from now, not calendar days: at noon on 4 November, one
    // day starts at noon on 3 November. The product is taken in 64 bits, as the epoch seconds are.
    const qint64 from = arguments.since ? arguments.since->toSecsSinceEpoch()
                                        : Clock().now().toSecsSinceEpoch() - qint64(arguments.days) * 86400;
    // Written before the record is opened, so that a missing record or a span without rows still
    // gives a CSV with its header.
    writeBytes(stdout, "time,value,source\n");
    MeasurementRecord record;
    switch (record.openForReading()) {
    case MeasurementRecord::ReadState::Missing: break;
    case MeasurementRecord::ReadState::Failed:
        // Flushes the header ahead of the message, so the two keep their order when both streams
        // go to one place. The answer is not needed: the status is Failed either way.
        standardOutputWritten("corvalet series");
        writeError(QStringLiteral("cannot read the measurement record %1: %2").arg(record.path(), record.error()));
        return Failed;
    case MeasurementRecord::ReadState::Open: {
        // There is no upper end, so a row stamped later than now is asked for too.
        const QList<Measurement> rows = record.read(arguments.series, from, std::numeric_limits<qint64>::max());
        // An empty list may just mean no rows in the span, so a failure is told by the error text.
        // Rows read before it are dropped instead of printed as if complete.
        if (!record.error().isEmpty()) {
            standardOutputWritten("corvalet series");
            writeError(QStringLiteral("cannot read the measurement record %1: %2").arg(record.path(), record.error()));
            return Failed;
        }
        // The rows are gathered and written at once, after the read is known to have worked.
        QByteArray out;
        for (const Measurement &row : rows)
            out += csvLine(row);
        writeBytes(stdout, out);
        break;
    }
    }
    // Reached with the rows written or with the header alone; the flush here brings out a failure
    // of any earlier write.
    return standardOutputWritten("corvalet series") ? Printed : Failed;
}
