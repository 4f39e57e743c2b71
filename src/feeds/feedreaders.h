// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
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
namespace Feeds {

// A reader's answer: the value, or the reason it could not be read.
template <typename T>
using Reading = std::variant<T, QString>;

template <typename T>
const T *value(const Reading<T> &reading)
{
    return std::get_if<T>(&reading);
}
template <typename T>
QString failure(const Reading<T> &reading)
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
    // W/m2 in the 0.1-0.8 nm band.
    double flux = 0;
    QString flareClass;
    // The band's rows, ascending.
    QList<TimedValue> fluxRows = {};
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
Reading<QList<KpValue>> readPlanetaryKIndex(const QByteArray &body);
Reading<QList<KpForecastEntry>> readKpForecast(const QByteArray &body);
// The newest row of the 1-minute product.
Reading<KpEstimate> readKpEstimate(const QByteArray &body);
Reading<Scales> readScales(const QByteArray &body);
// Newest first.
Reading<QList<NoaaMessage>> readAlerts(const QByteArray &body);
// The newest row from the active spacecraft.
Reading<SolarWind> readSolarWind(const QByteArray &body);
Reading<MagneticField> readMagneticField(const QByteArray &body);
// The newest row of the 0.1-0.8 nm band.
Reading<XRay> readXRays(const QByteArray &body);
Reading<Flare> readLatestFlare(const QByteArray &body);
Reading<AuroraGrid> readAuroraGrid(const QByteArray &body);

// "A3.2", "M1.0", "X12": the class letter and the flux over its decade; an
// empty text for a flux of zero or less.
QString flareClassForFlux(double flux);
// The flux a class stands for ("M2.4": 2.4e-5 W/m2); 0 for no class.
double fluxForFlareClass(const QString &flareClass);
// The radio blackout level of a flux: R1 from M1, R2 M5, R3 X1, R4 X10, R5 X20.
int radioBlackoutLevel(double flux);
// 0 below Kp 4.67 (Kp 5-), then 1 to 5.
int geomagneticLevel(double kp);
// A feed's time: "2026-10-27T00:00:00", "2026-02-02 00:00:00.000",
// "2026-08-06T01:28:00Z", all UTC. Invalid for anything else ("Unk").
QDateTime feedTime(const QString &text);

} // namespace Feeds
