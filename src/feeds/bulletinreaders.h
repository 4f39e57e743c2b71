// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feedreaders.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

// Readers of three of SWPC's text bulletins, into numbers: the 27-day
// outlook, the 3-day forecast and the geophysical alert message (WWV). Each
// takes the text as stored and answers the values, or why it could not read
// them; a bulletin of another wording is refused rather than half read.
namespace Feeds {

// One day of the 27-day outlook.
struct OutlookDay
{
    QDate date;
    double solarFlux = 0; // 10.7 cm radio flux, solar flux units
    double aIndex = 0;    // planetary A index
    double kp = 0;        // largest Kp
};

struct Outlook
{
    QDateTime issued; // UTC
    QList<OutlookDay> days;
};

// One 3-hour bin of the 3-day forecast's Kp breakdown.
struct ForecastKp
{
    QDateTime start; // UTC
    double kp = 0;
    // The G level the bulletin wrote beside the value ("5.67 (G2)"), else 0.
    int g = 0;
};

struct ThreeDayForecast
{
    QDateTime issued;          // UTC
    std::array<QDate, 3> days; // the three forecast days
    QList<ForecastKp> kp;      // 24 bins, in time order
    // Probabilities in percent for each of the three days.
    std::array<int, 3> r1r2{};
    std::array<int, 3> r3OrGreater{};
    std::array<int, 3> s1OrGreater{};
};

// The indices of the geophysical alert message.
struct WwvIndices
{
    QDateTime issued; // UTC
    QDate indicesDay; // the day the solar flux and A index are for
    double solarFlux = 0;
    double aIndex = 0;
    double kIndex = 0;
    QDateTime kIndexTime; // UTC
};

Reading<Outlook> readOutlook(const QString &text);
Reading<ThreeDayForecast> readThreeDayForecast(const QString &text);
// The wording served since August 2026 ("Solar flux 100 and estimated
// planetary A-index 5." / "The estimated planetary K-index at 2100 UTC on
// 03 November was 1.67."); another wording is refused.
Reading<WwvIndices> readWwv(const QString &text);

// The highest frequency, in MHz, that the D-region absorption of a flare
// affects where the Sun stands at `zenithDegrees` from the zenith, for a
// 0.1-0.8 nm X-ray flux in W/m². 0 on the night side or below the relation's
// floor.
double flareAbsorptionMHz(double xrayFlux, double zenithDegrees);

} // namespace Feeds
