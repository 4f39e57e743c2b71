// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feedcatalog.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVector>

#include <optional>
#include <variant>

// Readers of NOAA SWPC's JSON feeds, one per feed. Each takes the body as
// stored and answers the values, or why it could not read them.
//
// The feeds change form without notice, so each reader accepts every form it
// knows (the Kp products as header-row string arrays and as arrays of
// objects; numbers as numbers or as text; rows newest-first or ascending) and
// refuses anything else with a short reason, never with partial values.
//
// A row that cannot be read is skipped and the others are read: one without
// its value, one whose value no instrument gives (outside the series'
// plausible range below), or a measurement dated more than ten minutes ahead
// of `now` (forecast rows are kept within their horizons). Only a body with
// no readable row is refused. An invalid `now` checks no dates.
//
// The readers are pure functions of the body and the moment: they share
// nothing, so they may run on any thread.
namespace Feeds {

// The ranges an instrument can give; a value outside is unreadable.
namespace Plausible {
inline constexpr double kMaximumKp = 9;
inline constexpr int kMaximumScale = 5;
inline constexpr double kMaximumSpeed = 3000;      // km/s
inline constexpr double kMaximumDensity = 1000;    // p/cm3
inline constexpr double kMaximumTemperature = 1e8; // K
inline constexpr double kMaximumField = 1000;      // nT, either sign
inline constexpr double kMaximumAIndex = 400;
inline constexpr double kLongBandFlux[] = {1e-9, 1e-2};   // W/m2, 0.1-0.8 nm
inline constexpr double kShortBandFlux[] = {1e-10, 1e-2}; // W/m2, 0.05-0.4 nm
// How far ahead of the clock a measurement may be dated (clocks differ).
inline constexpr qint64 kMeasuredAheadSeconds = 10 * 60;
// The horizons of the forecasts.
inline constexpr qint64 kKpForecastAheadSeconds = 4 * 86400;
inline constexpr qint64 kAuroraForecastAheadSeconds = 3 * 3600;
} // namespace Plausible

// What a reader met besides the values.
struct ReadNotes
{
    // Rows skipped for a value outside its range (or a text that is no
    // flare class).
    int outOfRange = 0;
    // Measured rows dated ahead of the clock, forecast rows beyond their
    // horizon.
    int ahead = 0;
    // Rows without a value the reader needs, or not of the feed's form.
    int incomplete = 0;
    // The body held a whole JSON document followed by more bytes.
    bool moreAfterDocument = false;

    int skipped() const { return outOfRange + ahead + incomplete; }
};

// A reader's answer: the value, or the reason it could not be read.
template <typename T> using Reading = std::variant<T, QString>;

template <typename T> const T *value(const Reading<T> &reading)
{
    return std::get_if<T>(&reading);
}
template <typename T> QString failure(const Reading<T> &reading)
{
    const QString *reason = std::get_if<QString>(&reading);
    return reason ? *reason : QString();
}

// One row of a 1-minute series: its time and value (none where the row
// holds null).
struct TimedValue
{
    QDateTime time;
    std::optional<double> value;
};

struct KpValue
{
    QDateTime time;
    double kp = 0;
};

struct KpForecastEntry
{
    QDateTime time;
    double kp = 0;
    // "observed", "estimated" or "predicted".
    QString observed;
    // "G1" ... "G5", empty below G1.
    QString scale;
};

// The running estimate of the current 3-hour window.
struct KpEstimate
{
    QDateTime time;
    double estimatedKp = 0;
    // Every row, ascending, so that an event can be dated by its rows.
    QList<TimedValue> rows = {};
};

struct ScaleDay
{
    QDate date;
    // Percentages.
    int r1 = 0;
    int r3 = 0;
    int s1 = 0;
    int g = 0;
};

struct Scales
{
    // Today's entry's date and time.
    QDateTime time;
    int g = 0;
    int s = 0;
    int r = 0;
    // The three forecast days.
    QList<ScaleDay> forecast;
};

struct NoaaMessage
{
    QString code;
    QString serial;
    QDateTime issued;
    QString headline;
};

struct SolarWind
{
    QDateTime time;
    std::optional<double> speed;
    std::optional<double> density;
    std::optional<double> temperature;
    // The active spacecraft's speeds, ascending.
    QList<TimedValue> speedRows = {};
};

struct MagneticField
{
    QDateTime time;
    std::optional<double> bt;
    // GSM.
    std::optional<double> bz;
    // The active spacecraft's Bz, ascending.
    QList<TimedValue> bzRows = {};
};

struct XRay
{
    QDateTime time;
    // W/m2 in the 0.1-0.8 nm band; 0 when the feed holds no usable reading
    // (rows without a positive flux, as during a satellite switch).
    double flux = 0;
    QString flareClass;
    // The band's rows, ascending.
    QList<TimedValue> fluxRows = {};

    bool hasReading() const { return flux > 0; }
};

struct Flare
{
    QDateTime time;
    QString currentClass;
    QString maxClass;
    // Invalid while unknown ("Unk" or null, as during a flare).
    QDateTime maxTime;
    QDateTime beginTime;
    QDateTime endTime;
};

struct AuroraGrid
{
    QDateTime observationTime;
    QDateTime forecastTime;
    // Longitude-major: index lon * 181 + lat + 90; percent.
    QVector<quint8> probability;
    qsizetype points = 0;

    static constexpr int kLongitudes = 360;
    static constexpr int kLatitudes = 181;
    // 0 outside the grid or where no point was given.
    int at(int longitude, int latitude) const;
};

// Both forms of the 3-hour Kp, ascending by time.
Reading<QList<KpValue>> readPlanetaryKIndex(QByteArrayView body, const QDateTime &now = {}, ReadNotes *notes = nullptr);
Reading<QList<KpForecastEntry>> readKpForecast(QByteArrayView body, const QDateTime &now = {},
                                               ReadNotes *notes = nullptr);
// The newest row of the 1-minute product.
Reading<KpEstimate> readKpEstimate(QByteArrayView body, const QDateTime &now = {}, ReadNotes *notes = nullptr);
Reading<Scales> readScales(QByteArrayView body, const QDateTime &now = {}, ReadNotes *notes = nullptr);
// Newest first.
Reading<QList<NoaaMessage>> readAlerts(QByteArrayView body, const QDateTime &now = {}, ReadNotes *notes = nullptr);
// The newest row from the active spacecraft.
Reading<SolarWind> readSolarWind(QByteArrayView body, const QDateTime &now = {}, ReadNotes *notes = nullptr);
Reading<MagneticField> readMagneticField(QByteArrayView body, const QDateTime &now = {}, ReadNotes *notes = nullptr);
// The newest usable row of the 0.1-0.8 nm band (see XRay::flux).
Reading<XRay> readXRays(QByteArrayView body, const QDateTime &now = {}, ReadNotes *notes = nullptr);
Reading<Flare> readLatestFlare(QByteArrayView body, const QDateTime &now = {}, ReadNotes *notes = nullptr);
Reading<AuroraGrid> readAuroraGrid(QByteArrayView body, const QDateTime &now = {}, ReadNotes *notes = nullptr);

// The >=10 MeV proton flux of GOES (protonflux.h reads it).
struct ProtonFlux
{
    QDateTime time;
    // pfu: particles / (cm2 s sr).
    double flux = 0;
    int satellite = 0;
};

// Any feed's values.
using FeedValues = std::variant<QList<KpValue>, QList<KpForecastEntry>, KpEstimate, Scales, QList<NoaaMessage>,
                                SolarWind, MagneticField, XRay, Flare, AuroraGrid, ProtonFlux>;

// A feed's body read once: the values, or why there are none.
struct FeedReading
{
    Feed feed = Feed::PlanetaryK;
    std::optional<FeedValues> values;
    QString problem;
    ReadNotes notes;
};
// The reader of `feed` on `body`.
FeedReading readFeed(Feed feed, QByteArrayView body, const QDateTime &now);

// "A3.2", "M1.0", "X12": the class letter and the flux over its decade; an
// empty text for a flux of zero or less.
QString flareClassForFlux(double flux);
// The flux a class stands for ("M2.4": 2.4e-5 W/m2); 0 for no class.
double fluxForFlareClass(const QString &flareClass);
// One of A, B, C, M, X followed by a positive number ("M2.4", "X12").
bool isFlareClass(const QString &text);
// `value` rounded to the nearest integer within [minimum, maximum]; NaN is
// `minimum`. Every conversion of a feed's number to an integer goes through
// it: a cast of a value beyond the integer's range is undefined.
int roundedWithin(double value, int minimum, int maximum);
// The radio blackout level of a flux: R1 from M1, R2 M5, R3 X1, R4 X10, R5 X20.
int radioBlackoutLevel(double flux);
// 0 below Kp 4.67 (Kp 5-), then 1 to 5.
int geomagneticLevel(double kp);
// A feed's time: "2026-10-27T00:00:00", "2026-02-02 00:00:00.000",
// "2026-08-06T01:28:00Z", UTC unless an offset is given ("+05:00", read with
// it); the answer is in UTC. Invalid for anything else ("Unk").
QDateTime feedTime(const QString &text);

} // namespace Feeds
