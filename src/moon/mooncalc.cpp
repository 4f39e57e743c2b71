// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "moon/mooncalc.h"

#include "platform/consolelog.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr double kDeg = 0.017453292519943295;
constexpr double kRad = 57.29577951308232;

// Ephemeris epoch 1980 January 0.0 and the orbital elements referred to it.
constexpr double kEpoch = 2444238.5;
constexpr double kSunMeanMotion = 0.9856473320990837;
constexpr double kSunLongitudeAtEpoch = 278.83354;
constexpr double kSunLongitudeAtPerigee = 282.596403;
constexpr double kEarthEccentricity = 0.016718;
constexpr double kTrueAnomalyFactor = 1.0168601118216303; // sqrt((1 + e) / (1 - e))
constexpr double kOneMinusESquared = 0.999720508476;
constexpr double kEarthSemiMajorAxis = 149598500.0;
constexpr double kSunAngularSize = 0.533128;
constexpr double kMoonMeanMotion = 13.1763966;
constexpr double kMoonLongitudeAtEpoch = 64.975464;
constexpr double kPerigeeMotion = 0.1114041;
constexpr double kPerigeeAtEpoch = 349.383063;
constexpr double kMoonEccentricity = 0.0549;
constexpr double kMoonSemiLatusRectum = 383242.41154199;
constexpr double kMoonSemiMajorAxis = 384401.0;
constexpr double kMoonAngularSize = 0.5181;
constexpr double kSynodicMonth = 29.53058868;

// Lunation 0: the mean new Moon of 1900-01-01.
constexpr double kLunationBase = 2415020.75933;

// Into 0 up to 360 degrees.
double norm(double x)
{
    return x + (-360.0) * std::floor(x / 360.0);
}

double sind(double degrees)
{
    return std::sin(kDeg * degrees);
}

double cosd(double degrees)
{
    return std::cos(kDeg * degrees);
}

// QDate numbers the year before 1 AD as -1; the calendar arithmetic counts it
// as year 0, and every earlier year one higher than QDate does.
int astronomicalYear(const QDate &day)
{
    return day.year() < 0 ? day.year() + 1 : day.year();
}

} // namespace

MoonCalc::MoonCalc(const QDateTime &moment)
{
    setup();
    setDate(moment);
}

void MoonCalc::setup()
{
    _phased = 0.0;
    _phasei = 0;
    _previousphases.fill(0.0);
    _currentphases.fill(0.0);
    _nextphases.fill(0.0);
    _illum = 0.0;
    _age_p = 0;
    _age_j = 0.0;
    _age_d = 0;
    _age_h = 0;
    _age_m = 0;
    _dist = 0.0;
    _diam = 0.0;
    _soldist = 0.0;
    _soldiam = 0.0;
    _southernHemi = false;
}

void MoonCalc::setDate(const QDateTime &date)
{
    // Copies first: `date` may be our own _date.
    const QDateTime chosen = date;
    const QDateTime chosenGMT = dateAtGMT(chosen);
    _date = chosen;
    _dateGMT = chosenGMT;
    update();
}

void MoonCalc::setDisplayForSouthernHemisphere(bool southern)
{
    // No figure depends on the hemisphere; only the picture is drawn turned.
    _southernHemi = southern;
}

void MoonCalc::update()
{
    _jdate = julianDateForDate(_date);
    _jdateGMT = julianDateForDate(_dateGMT);
    getMoonInfo();
    // The search counts the date's wall clock, and takes its year and month:
    // hand it the Universal date of the chosen instant.
    getMoonPhaseArrayForDate(_dateGMT, _currentphases);
    // Searched from the middle of the previous lunation: the current new Moon
    // itself can lie before its mean new Moon and so find the current lunation.
    getMoonPhaseArrayForDate(universalDateForJulianDate(_currentphases[0] - kSynodicMonth / 2.0), _previousphases);
    // The last quarter of the following lunation lies well inside it.
    getMoonPhaseArrayForDate(universalDateForJulianDate(_currentphases[5]), _nextphases);
}

// --- Date conversions ---

double MoonCalc::julianDateForDate(const QDateTime &date)
{
    const QDate day = date.date();
    const QTime time = date.time();
    std::int32_t y = astronomicalYear(day);
    std::int32_t m = day.month();
    const std::int32_t d = day.day();
    const std::int32_t h = time.hour();
    const std::int32_t n = time.minute();
    const std::int32_t s = time.second();

    // The year counted from March, so that the leap day ends it.
    if (m > 2) {
        m -= 3;
    } else {
        m += 9;
        y -= 1;
    }
    const std::int32_t c = y / 100;
    const std::int32_t a = y - 100 * c;
    const std::int32_t j = d + (146097 * c) / 4 + (1461 * a) / 4 + (153 * m + 2) / 5 + 1721119;
    const std::int32_t seconds = (h * 60 + n) * 60 + s;
    return j - 0.5 + static_cast<double>(seconds) / 86400.0;
}

namespace {

// The calendar day and the time of day (cut to the second) of a Julian date.
std::pair<QDate, QTime> wallClockForJulianDate(double jd)
{
    const double a = jd + 0.5;
    const double z = std::floor(a);
    const double x = (z - 1721119.0) * 4.0;
    const double q = std::floor((x - 1.0) / 146097.0);
    const double d = std::floor((x - (146097.0 * q + 1.0)) * 0.25);
    const double y4 = d * 4.0 + 3.0;
    const double y = std::floor(y4 / 1461.0);
    const double d2 = std::floor((y4 - 1461.0 * y + 4.0) * 0.25);
    const double m5 = d2 * 5.0;
    const double m = std::floor((m5 - 3.0) / 153.0);
    const double dayOfMonth = std::floor((m5 - (153.0 * m + 3.0) + 5.0) / 5.0);
    double year = q * 100.0 + y;
    double month;
    if (m < 10.0) {
        month = m + 3.0;
    } else {
        month = m - 9.0;
        year += 1.0;
    }
    // Cut, not rounded: the hour can then never reach 24.
    const auto seconds = static_cast<std::int32_t>((a - z) * 86400.0);
    const int qtYear = year <= 0.0 ? static_cast<int>(year) - 1 : static_cast<int>(year);
    return {QDate(qtYear, static_cast<int>(month), static_cast<int>(dayOfMonth)),
            QTime(seconds / 3600, (seconds / 60) % 60, seconds % 60)};
}

} // namespace

QDateTime MoonCalc::calendarDateForJulianDate(double jd)
{
    const auto [day, time] = wallClockForJulianDate(jd);
    return localDate(day, time);
}

QDateTime MoonCalc::universalDateForJulianDate(double jd)
{
    const auto [day, time] = wallClockForJulianDate(jd);
    return QDateTime(day, time, Qt::UTC);
}

QDateTime MoonCalc::localDate(const QDate &day, const QTime &time)
{
    const QDateTime date(day, time, Qt::LocalTime);
    if (date.isValid() || !day.isValid())
        return date;
    // A wall clock skipped by a daylight-saving change: read it with the
    // offset in force before the change, which lands just past the gap.
    const int offsetBefore = QDateTime(day.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    return QDateTime(day, time, Qt::UTC).addSecs(-offsetBefore).toLocalTime();
}

int MoonCalc::timeZoneOffsetSeconds(const QDateTime &instant)
{
    return instant.toLocalTime().offsetFromUtc();
}

QDateTime MoonCalc::dateAtGMT(const QDateTime &date)
{
    return date.toUTC();
}

QDateTime MoonCalc::dateFromGMT(const QDateTime &date)
{
    return QDateTime(date.date(), date.time(), Qt::UTC).toLocalTime();
}

QDateTime MoonCalc::localDateForPhase(double jd)
{
    return dateFromGMT(universalDateForJulianDate(jd));
}

double MoonCalc::localJulianDate(double jd)
{
    return jd + timeZoneOffsetSeconds(universalDateForJulianDate(jd)) / 86400.0;
}

// --- Ephemeris ---

MoonCalc::Ephemeris MoonCalc::ephemeris(double jdGMT)
{
    // The Sun.
    const double day = jdGMT - kEpoch;
    const double n = norm(day * kSunMeanMotion);
    const double m = norm(n + kSunLongitudeAtEpoch - kSunLongitudeAtPerigee);
    const double e = kepler(m, kEarthEccentricity);
    const double ec = 2 * (kRad * std::atan(kTrueAnomalyFactor * std::tan(e * 0.5)));
    const double lambdaSun = norm(ec + kSunLongitudeAtPerigee);
    const double f = (1.0 + kEarthEccentricity * std::cos(kDeg * ec)) / kOneMinusESquared;

    // The Moon.
    const double ml = norm(kMoonMeanMotion * day + kMoonLongitudeAtEpoch);
    const double mm = norm(ml - kPerigeeMotion * day - kPerigeeAtEpoch);
    const double ev = 1.2739 * std::sin(kDeg * (2 * (ml - lambdaSun) - mm));
    const double sunSine = std::sin(kDeg * m);
    const double ae = 0.1858 * sunSine;
    const double a3 = 0.37 * sunSine;
    const double mmP = mm + ev - ae - a3;
    const double mEc = 6.2886 * std::sin(kDeg * mmP);
    const double a4 = 0.214 * std::sin(kDeg * 2 * mmP);
    const double lP = ml + ev + mEc - ae + a4;
    const double v = 0.6583 * std::sin(kDeg * 2 * (lP - lambdaSun));
    const double age = lP + v - lambdaSun;

    Ephemeris result;
    const double ageN = norm(age);
    result.phase = ageN / 360.0;
    result.illumination = 0.5 * (1.0 - std::cos(kDeg * age));
    result.ageOfPhase = static_cast<int>(std::lround(ageN / 180.0 * kSynodicMonth));
    result.ageDays = kSynodicMonth * result.phase;
    result.moonDistance = kMoonSemiLatusRectum / (1.0 + kMoonEccentricity * std::cos(kDeg * (mmP + mEc)));
    result.moonDiameter = kMoonAngularSize / (result.moonDistance / kMoonSemiMajorAxis);
    result.sunDistance = kEarthSemiMajorAxis / f;
    result.sunDiameter = f * kSunAngularSize;
    return result;
}

void MoonCalc::getMoonInfo()
{
    const Ephemeris moon = ephemeris(_jdateGMT);
    _phased = moon.phase;
    _phasei = getMoonPhaseAsInteger(_phased);
    _illum = moon.illumination;
    _age_p = moon.ageOfPhase;
    _age_j = moon.ageDays;
    const double x = _age_j;
    const double dayFraction = x - std::floor(x);
    _age_d = static_cast<int>(x);
    _age_h = static_cast<int>(dayFraction * 24.0);
    _age_m = static_cast<int>(dayFraction * 1440.0) % 60;
    _dist = moon.moonDistance;
    _diam = moon.moonDiameter;
    _soldist = moon.sunDistance;
    _soldiam = moon.sunDiameter;
}

double MoonCalc::kepler(double m, double ecc)
{
    const double mr = kDeg * m;
    double e = mr;
    for (;;) {
        const double delta = e - ecc * std::sin(e) - mr;
        e = e - delta / (1.0 - ecc * std::cos(e));
        // A NaN never converges; stop rather than spin forever.
        if (std::fabs(delta) <= 1e-06 || std::isnan(delta))
            break;
    }
    return e;
}

int MoonCalc::getMoonPhaseAsInteger(double phase)
{
    // Each band is closed below and open above, so the bands meet without gaps.
    const double x = phase * 100.0;
    if (!(x >= 2.5) || x >= 97.5)
        return 0;
    if (x < 22.5)
        return 1;
    if (x < 27.5)
        return 2;
    if (x < 47.5)
        return 3;
    if (x < 52.5)
        return 4;
    if (x < 73.5)
        return 5;
    if (x < 77.5)
        return 6;
    return 7;
}

int MoonCalc::getPreciseMoonPhaseAsInteger(double phase)
{
    return static_cast<int>(std::lround(20.0 * phase));
}

// --- Phase search ---

double MoonCalc::getMeanPhase(double k, double date)
{
    const double t = (date - 2415020.0) / 36525.0;
    const double t2 = t * t;
    const double t3 = t * t2;
    return kSynodicMonth * k + kLunationBase + 0.0001178 * t2 + -1.55e-07 * t3 +
           0.00033 * sind(132.87 * t + 166.56 - 0.009173 * t2);
}

double MoonCalc::getTruePhase(double k, double phase)
{
    const double kk = k + phase;
    const double t = kk / 1236.85;
    const double t2 = t * t;
    const double t3 = t * t2;
    double pt = kSynodicMonth * kk + kLunationBase + 0.0001178 * t2 + -1.55e-07 * t3 +
                0.00033 * sind(132.87 * t + 166.56 - 0.009173 * t2);
    const double m = 29.10535608 * kk + 359.2242 - 3.33e-05 * t2 - 3.47e-06 * t3;
    const double mp = 385.81691806 * kk + 306.0253 + 0.0107306 * t2 + 1.236e-05 * t3;
    const double f = 390.67050646 * kk + 21.2964 - 0.0016528 * t2 - 2.39e-06 * t3;

    if (phase < 0.01 || std::fabs(phase - 0.5) < 0.01) {
        double sum = (0.1734 - 0.000393 * t) * sind(m);
        sum += 0.0021 * sind(2 * m);
        sum += -0.4068 * sind(mp);
        sum += 0.0161 * sind(2 * mp);
        sum += -0.0004 * sind(3 * mp);
        sum += 0.0104 * sind(2 * f);
        sum += -0.0051 * sind(m + mp);
        sum += -0.0074 * sind(m - mp);
        sum += 0.0004 * sind(2 * f + m);
        sum += -0.0004 * sind(2 * f - m);
        sum += -0.0006 * sind(2 * f + mp);
        sum += 0.001 * sind(2 * f - mp);
        sum += 0.0005 * sind(m + 2 * mp);
        pt += sum;
    } else if (std::fabs(phase - 0.25) < 0.01 || std::fabs(phase - 0.75) < 0.01) {
        double sum = (0.1721 - 0.0004 * t) * sind(m);
        sum += 0.0021 * sind(2 * m);
        sum += -0.628 * sind(mp);
        sum += 0.0089 * sind(2 * mp);
        sum += -0.0004 * sind(3 * mp);
        sum += 0.0079 * sind(2 * f);
        sum += -0.0119 * sind(m + mp);
        sum += -0.0047 * sind(m - mp);
        sum += 0.0003 * sind(2 * f + m);
        sum += -0.0004 * sind(2 * f - m);
        sum += -0.0006 * sind(2 * f + mp);
        sum += 0.0021 * sind(2 * f - mp);
        sum += 0.0003 * sind(m + 2 * mp);
        sum += 0.0004 * sind(m - 2 * mp);
        sum += -0.0003 * sind(2 * m + mp);
        pt += sum;
        if (phase < 0.5)
            pt += 0.0028 - 0.0004 * cosd(m) + 0.0003 * cosd(mp);
        else
            pt += -0.0028 + 0.0004 * cosd(m) - 0.0003 * cosd(mp);
    } else {
        consoleLog(QStringLiteral("TRUEPHASE called with invalid phase selector!"));
    }
    return pt;
}

void MoonCalc::getMoonPhaseArrayForDate(const QDateTime &date, PhaseSet &phaseArray)
{
    const double jd = julianDateForDate(date);
    const int y = astronomicalYear(date.date());
    const int mo = date.date().month();

    double k1 = std::floor((y + (mo - 1) * 0.08333333333333333 - 1900.0) * 12.3685);
    // The month's lunation can have its mean new Moon after the first days of
    // the month; start from one whose mean new Moon is at or before the date.
    if (std::isfinite(jd)) {
        while (getMeanPhase(k1, jd - 45.0) > jd)
            k1 -= 1.0;
    }
    double nt1 = getMeanPhase(k1, jd - 45.0);
    double a = nt1;
    double k2 = k1 + 1.0;
    for (int pass = 1; pass <= 4; ++pass) {
        a = a + kSynodicMonth;
        k2 = k1 + 1.0;
        const double nt2 = getMeanPhase(k2, a);
        if (jd >= nt1 && nt2 > jd)
            break;
        nt1 = nt2;
        if (pass == 4)
            break;
        k1 = k2;
    }

    // The mean bracket can miss the true one by up to half a day: the date may
    // lie before this lunation's true new Moon, or on or after the next one.
    if (getTruePhase(k1, 0.0) > jd)
        k1 -= 1.0;
    else if (getTruePhase(k1 + 1.0, 0.0) <= jd)
        k1 += 1.0;
    k2 = k1 + 1.0;

    phaseArray[0] = getTruePhase(k1, 0.0);
    phaseArray[1] = getTruePhase(k1, 0.25);
    phaseArray[2] = getTruePhase(k1, 0.5);
    phaseArray[3] = getTruePhase(k1, 0.75);
    phaseArray[4] = getTruePhase(k2, 0.0);
    phaseArray[5] = getTruePhase(k2, 0.75);
}

std::vector<double> MoonCalc::phaseInstants(int index) const
{
    std::vector<double> instants = {_previousphases[index], _currentphases[index], _nextphases[index]};
    // A chosen moment in the very second of a new Moon counts that new Moon
    // as reached, while the search placed the moment before it: the new Moon
    // after the next set's own is then the next one.
    if (index == 0)
        instants.push_back(_nextphases[4]);
    return instants;
}

QDateTime MoonCalc::lastPhase(int index) const
{
    // The instants as handed out, cut to their second, decide: a moment set
    // to one of them finds it as the last phase.
    QDateTime latest;
    for (const double jd : phaseInstants(index)) {
        const QDateTime phase = localDateForPhase(jd);
        if (phase <= _date)
            latest = phase;
    }
    return latest;
}

QDateTime MoonCalc::nextPhase(int index) const
{
    for (const double jd : phaseInstants(index)) {
        const QDateTime phase = localDateForPhase(jd);
        if (phase > _date)
            return phase;
    }
    return {};
}

QDateTime MoonCalc::lastNewMoon() const
{
    return lastPhase(0);
}

QDateTime MoonCalc::lastFirstQuarter() const
{
    return lastPhase(1);
}

QDateTime MoonCalc::lastFullMoon() const
{
    return lastPhase(2);
}

QDateTime MoonCalc::lastLastQuarter() const
{
    return lastPhase(3);
}

QDateTime MoonCalc::currentNewMoon() const
{
    return localDateForPhase(_currentphases[0]);
}

QDateTime MoonCalc::currentFirstQuarter() const
{
    return localDateForPhase(_currentphases[1]);
}

QDateTime MoonCalc::currentFullMoon() const
{
    return localDateForPhase(_currentphases[2]);
}

QDateTime MoonCalc::currentLastQuarter() const
{
    return localDateForPhase(_currentphases[3]);
}

QDateTime MoonCalc::nextNewMoon() const
{
    return nextPhase(0);
}

QDateTime MoonCalc::nextFirstQuarter() const
{
    return nextPhase(1);
}

QDateTime MoonCalc::nextFullMoon() const
{
    return nextPhase(2);
}

QDateTime MoonCalc::nextLastQuarter() const
{
    return nextPhase(3);
}

bool MoonCalc::isBlueMoon() const
{
    // At a full Moon the current lunation holds it, and the previous set
    // holds the full Moon before it.
    return _phasei == 4 && localDateForPhase(_previousphases[2]).date().month() == _date.date().month();
}
