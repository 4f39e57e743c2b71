// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/bulletinreaders.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace Feeds {

namespace {

// "Nov" as a month number; 0 for anything else. The bulletins write English
// month names whatever the reader's locale.
int monthNumber(QStringView name)
{
    static const QStringList names = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                      QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
                                      QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                                      QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    // Only the first three letters count, so "November" works like "Nov": index 10, month 11. An
    // unknown name has index -1 and gives 0, from which QDate makes an invalid date for the
    // callers to reject.
    return int(names.indexOf(name.left(3).toString().toLower())) + 1;
}

// The header's ":Issued: 2026 Nov 02 0218 UTC", in UTC; invalid without one.
QDateTime issueTime(const QString &text)
{
    static const QRegularExpression issued(
        QStringLiteral("^:Issued:\\s+(\\d{4})\\s+([A-Za-z]{3})\\s+(\\d{1,2})\\s+(\\d{2})(\\d{2})\\s+UTC"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = issued.match(text);
    if (!match.hasMatch())
        return {};
    // The pattern checks only the shape; a day such as Nov 31 or an hour such as 25 is caught by
    // the validity test below.
    const QDate day(match.captured(1).toInt(), monthNumber(match.captured(2)), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt());
    if (!day.isValid() || !time.isValid())
        return {};
    return QDateTime(day, time, Qt::UTC);
}

// A day named without its year ("Nov 04", "03 November") in the year of
// `reference`, or of the year before when that would put it more than half
// a year ahead of it (a bulletin of early January about late December).
QDate dayNear(int month, int day, const QDate &reference)
{
    // Works both ways round the new year. Dec 30 seen from 2027-01-02 first becomes 2027-12-30,
    // more than six months ahead, and so 2026-12-30; Jan 01 seen from 2026-12-31 becomes
    // 2027-01-01. An impossible date stays invalid, and the callers test for that.
    QDate date(reference.year(), month, day);
    if (date.isValid() && date > reference.addMonths(6))
        date = QDate(reference.year() - 1, month, day);
    else if (date.isValid() && date < reference.addMonths(-6))
        date = QDate(reference.year() + 1, month, day);
    return date;
}

// The whole percentages of a row such as "R1-R2   25%   25%   25%".
std::optional<std::array<int, 3>> percentRow(const QString &text, const QString &label)
{
    const QRegularExpression row(
        QStringLiteral("^%1\\s+(\\d{1,3})%\\s+(\\d{1,3})%\\s+(\\d{1,3})%\\s*$").arg(QRegularExpression::escape(label)),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = row.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    std::array<int, 3> values{};
    for (int i = 0; i < 3; ++i) {
        values[size_t(i)] = match.captured(i + 1).toInt();
        // Three digits allow up to 999, so a value above 100 makes the whole row count as not
        // found.
        if (values[size_t(i)] > 100)
            return std::nullopt;
    }
    return values;
}

} // namespace

Reading<Outlook> readOutlook(const QString &text)
{
    if (!text.contains(QLatin1String("27-day Space Weather Outlook Table")))
        return QStringLiteral("not a 27-day outlook");
    Outlook outlook;
    // A missing issue time does not fail the outlook, because its rows carry their own years;
    // readWwv cannot do without one.
    outlook.issued = issueTime(text);
    static const QRegularExpression row(
        QStringLiteral("^(\\d{4})\\s+([A-Za-z]{3})\\s+(\\d{2})\\s+(\\d{1,3})\\s+(\\d{1,3})\\s+(\\d)\\s*$"),
        QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator rows = row.globalMatch(text); rows.hasNext();) {
        const QRegularExpressionMatch match = rows.next();
        OutlookDay day;
        day.date = QDate(match.captured(1).toInt(), monthNumber(match.captured(2)), match.captured(3).toInt());
        day.solarFlux = match.captured(4).toDouble();
        day.aIndex = match.captured(5).toDouble();
        day.kp = match.captured(6).toDouble();
        // A day that is none, or a Kp beyond the scale, is no row of the table.
        if (day.date.isValid() && day.kp <= 9)
            outlook.days.append(day);
    }
    if (outlook.days.isEmpty())
        return QStringLiteral("no day of the outlook could be read");
    return outlook;
}

// Every part has to be found or the whole forecast is refused, so a caller never gets one that is
// half filled. The day range comes first, since each Kp value takes its date from it.
Reading<ThreeDayForecast> readThreeDayForecast(const QString &text)
{
    ThreeDayForecast forecast;
    forecast.issued = issueTime(text);
    // "NOAA Kp index breakdown Nov 04-Nov 06 2026": the year of the last day.
    static const QRegularExpression breakdown(QStringLiteral(
        "NOAA Kp index breakdown\\s+([A-Za-z]{3})\\s+(\\d{1,2})-([A-Za-z]{3})\\s+(\\d{1,2})\\s+(\\d{4})"));
    const QRegularExpressionMatch range = breakdown.match(text);
    if (!range.hasMatch())
        return QStringLiteral("no Kp breakdown in the forecast");
    const QDate last(range.captured(5).toInt(), monthNumber(range.captured(3)), range.captured(4).toInt());
    if (!last.isValid())
        return QStringLiteral("the forecast's days could not be read");
    // Over the new year, "Dec 31-Jan 02 2027" gives 2027-01-02 as the last day, and dayNear moves
    // Dec 31 back to 2026.
    const QDate first = dayNear(monthNumber(range.captured(1)), range.captured(2).toInt(), last);
    // The table has three columns, so the range must span exactly three days; the middle one is
    // then certain.
    if (!first.isValid() || first.daysTo(last) != 2)
        return QStringLiteral("the forecast's days could not be read");
    forecast.days = {first, first.addDays(1), last};

    // "00-03UT       1.67         2.67 (G1)    2.33"
    static const QRegularExpression row(
        QStringLiteral("^(\\d{2})-(\\d{2})UT((?:\\s+\\d(?:\\.\\d+)?(?:\\s*\\(G([1-5])\\))?){3})\\s*$"),
        QRegularExpression::MultilineOption);
    // A repeated group keeps only its last match, so the row pattern captures the three cells as
    // one piece and this pattern takes them apart: "2.67 (G1)" gives Kp 2.67 and G 1.
    static const QRegularExpression cell(QStringLiteral("(\\d(?:\\.\\d+)?)(?:\\s*\\(G([1-5])\\))?"));
    QList<std::array<ForecastKp, 3>> rows;
    for (QRegularExpressionMatchIterator it = row.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int hour = match.captured(1).toInt();
        // The 3-hour bins start at 00, 03 and so on up to 21; a row with another hour is left out.
        if (hour % 3 != 0 || hour > 21)
            continue;
        std::array<ForecastKp, 3> bins;
        int column = 0;
        for (QRegularExpressionMatchIterator cells = cell.globalMatch(match.captured(3)); cells.hasNext() && column < 3;
             ++column) {
            const QRegularExpressionMatch value = cells.next();
            ForecastKp &bin = bins[size_t(column)];
            bin.start = QDateTime(forecast.days[size_t(column)], QTime(hour, 0), Qt::UTC);
            bin.kp = value.captured(1).toDouble();
            // A cell without a bracketed G level counts as 0.
            bin.g = value.captured(2).isEmpty() ? 0 : value.captured(2).toInt();
        }
        // One value above 9 drops the whole row, which then leaves the count below short of eight
        // and fails the forecast.
        if (column == 3 && bins[0].kp <= 9 && bins[1].kp <= 9 && bins[2].kp <= 9)
            rows.append(bins);
    }
    if (rows.size() != 8)
        return QStringLiteral("the forecast's Kp breakdown is not of eight 3-hour rows");
    // The rows go by hour and the columns by day; reading column by column puts the 24 values day
    // after day.
    for (int day = 0; day < 3; ++day) {
        for (const std::array<ForecastKp, 3> &bins : std::as_const(rows))
            forecast.kp.append(bins[size_t(day)]);
    }
    // Sorting by start keeps the list in time order even when the rows of the text are not.
    std::sort(forecast.kp.begin(), forecast.kp.end(),
              [](const ForecastKp &a, const ForecastKp &b) { return a.start < b.start; });

    const auto r1r2 = percentRow(text, QStringLiteral("R1-R2"));
    const auto r3 = percentRow(text, QStringLiteral("R3 or greater"));
    const auto s1 = percentRow(text, QStringLiteral("S1 or greater"));
    if (!r1r2 || !r3 || !s1)
        return QStringLiteral("the forecast's radio blackout or radiation storm chances could not be read");
    forecast.r1r2 = *r1r2;
    forecast.r3OrGreater = *r3;
    forecast.s1OrGreater = *s1;
    return forecast;
}

Reading<WwvIndices> readWwv(const QString &text)
{
    WwvIndices indices;
    indices.issued = issueTime(text);
    // The days in this text have no year, so without the issue date to measure them against they
    // could not be dated.
    if (!indices.issued.isValid())
        return QStringLiteral("the geophysical alert has no issue time");
    const QDate reference = indices.issued.date();
    static const QRegularExpression day(
        QStringLiteral("Solar-terrestrial indices for (\\d{1,2}) ([A-Za-z]+) follow\\."));
    static const QRegularExpression fluxAndA(
        QStringLiteral("Solar flux (\\d{1,3}) and estimated planetary A-index (\\d{1,3})\\."));
    static const QRegularExpression k(QStringLiteral(
        "The estimated planetary K-index at (\\d{2})(\\d{2}) UTC on (\\d{1,2}) ([A-Za-z]+) was (\\d(?:\\.\\d+)?)\\."));
    const QRegularExpressionMatch dayMatch = day.match(text);
    const QRegularExpressionMatch fluxMatch = fluxAndA.match(text);
    const QRegularExpressionMatch kMatch = k.match(text);
    // All three sentences are needed; a change in the wording of one refuses the alert instead of
    // leaving an index at its default.
    if (!dayMatch.hasMatch() || !fluxMatch.hasMatch() || !kMatch.hasMatch())
        return QStringLiteral("the geophysical alert is not in the wording this program reads");
    indices.indicesDay = dayNear(monthNumber(dayMatch.captured(2)), dayMatch.captured(1).toInt(), reference);
    indices.solarFlux = fluxMatch.captured(1).toDouble();
    indices.aIndex = fluxMatch.captured(2).toDouble();
    indices.kIndex = kMatch.captured(5).toDouble();
    const QDate kDay = dayNear(monthNumber(kMatch.captured(4)), kMatch.captured(3).toInt(), reference);
    const QTime kTime(kMatch.captured(1).toInt(), kMatch.captured(2).toInt());
    // The patterns accept any digits, so the ranges are tested here. A K-index time written as
    // 2400 is refused too, since QTime ends at 23:59.
    if (!indices.indicesDay.isValid() || !kDay.isValid() || !kTime.isValid() || indices.kIndex > 9 ||
        indices.aIndex > 400)
        return QStringLiteral("the geophysical alert's indices could not be read");
    indices.kIndexTime = QDateTime(kDay, kTime, Qt::UTC);
    return indices;
}

double flareAbsorptionMHz(double xrayFlux, double zenithDegrees)
{
    // NOAA SWPC's D-Region Absorption Prediction: the highest frequency
    // affected by 1 dB of absorption at the subsolar point is
    //     f = 10 log10(flux) + 65 MHz        (flux: GOES 0.1-0.8 nm, W/m²),
    // falling off toward the terminator as cos(zenith angle)^0.75. This is
    // the flare term alone; absorption by solar protons over the poles is not
    // included.
    if (!std::isfinite(xrayFlux) || !std::isfinite(zenithDegrees) || xrayFlux <= 0 || zenithDegrees >= 90)
        return 0;
    // A flux of 1e-4 gives -40 + 65 = 25 MHz, and 1e-5 gives 15. Below about 3.2e-7 the result is
    // negative, and the function returns 0.
    const double atSubsolarPoint = 10.0 * std::log10(xrayFlux) + 65.0;
    if (atSubsolarPoint <= 0)
        return 0;
    // Zenith angles of 90 and more have already returned 0, because a negative cosine raised to
    // 0.75 would be NaN. At 60 degrees the factor is about 0.59, so 25 MHz falls to about 14.9.
    const double cosine = std::cos(zenithDegrees * M_PI / 180.0);
    return atSubsolarPoint * std::pow(cosine, 0.75);
}

} // namespace Feeds
