// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <array>
#include <vector>

// Answers every question about the Moon for one chosen date: phase,
// illumination, age, distances and apparent sizes (a low-precision analytic
// ephemeris), and the instants of the principal phases around the date.
//
// Setting the date or the hemisphere mode recomputes everything at once; every
// query afterwards is a plain read of a stored result.
//
// Calendar dates are QDateTimes, normally in local time. Julian dates count
// days, whole numbers at noon. Every conversion between an instant and a local
// wall clock uses the local zone's offset in force at that instant, so a date
// in the other half of a daylight-saving year gets its own offset. The
// ephemeris and the phase search run on Universal Time; the phase instants are
// handed out as local dates.
class MoonCalc
{
public:
    // Six Julian dates (Universal Time) of one lunation k and its successor:
    // new Moon, first quarter, full Moon, last quarter of k, then the new Moon
    // and the last quarter of k + 1.
    using PhaseSet = std::array<double, 6>;

    // Starts at `moment`, northern mode.
    explicit MoonCalc(const QDateTime &moment);

    // Zeroes every computed value and the three phase sets and turns southern
    // mode off; the dates and the two Julian dates stay as they are.
    void setup();
    // Takes a copy of `date` (its own zone is kept) and recomputes.
    void setDate(const QDateTime &date);
    // Southern mode changes only how the Moon is drawn (turned upside down):
    // its phase, age and every other figure are the same from both hemispheres.
    void setDisplayForSouthernHemisphere(bool southern);
    // Recomputes the Julian dates, the ephemeris and the three phase sets.
    void update();

    // --- Date conversions (no state) ---

    // Julian date of the date's wall clock, read in the date's own zone.
    static double julianDateForDate(const QDateTime &date);
    // Local date whose wall clock shows the components of `jd`; the seconds
    // of the day are cut, not rounded. A wall clock that a daylight-saving
    // change skips lands just past the gap.
    static QDateTime calendarDateForJulianDate(double jd);
    // The same components as a date in Universal Time.
    static QDateTime universalDateForJulianDate(double jd);
    // The same instant as `date`, in Universal Time: its wall clock shows the
    // Greenwich time of the instant.
    static QDateTime dateAtGMT(const QDateTime &date);
    // The local date of the instant whose Greenwich wall clock `date` shows
    // (whatever zone `date` itself is in).
    static QDateTime dateFromGMT(const QDateTime &date);
    // The local zone's offset from Greenwich at `instant`, seconds east.
    static int timeZoneOffsetSeconds(const QDateTime &instant);
    // The local date of the instant with Universal Julian date `jd`, cut to
    // its second.
    static QDateTime localDateForPhase(double jd);
    // The Julian date of the local wall clock at the instant with Universal
    // Julian date `jd`.
    static double localJulianDate(double jd);
    // The local moment of a wall clock on `day`; one that a daylight-saving
    // change skips is read with the offset in force before the change.
    static QDateTime localDate(const QDate &day, const QTime &time);

    // --- Ephemeris ---

    // What the ephemeris gives for one instant.
    struct Ephemeris
    {
        double phase = 0.0;        // 0 new, 0.5 full, below 1
        double illumination = 0.0; // lit fraction of the disc
        int ageOfPhase = 0;        // age in half days, rounded, 0 to 59
        double ageDays = 0.0;      // 0 up to one synodic month
        double moonDistance = 0.0; // km
        double moonDiameter = 0.0; // degrees
        double sunDistance = 0.0;  // km
        double sunDiameter = 0.0;  // degrees
    };
    // The ephemeris for the instant with Universal Julian date `jdGMT`.
    static Ephemeris ephemeris(double jdGMT);
    // Computes the phase, illumination, age and sizes for _jdateGMT.
    void getMoonInfo();
    // Eccentric anomaly (radians) for mean anomaly `m` (degrees), Newton's method.
    static double kepler(double m, double ecc);
    // Phase integer 0 (new) to 7 (waning crescent) of a phase fraction.
    static int getMoonPhaseAsInteger(double phase);
    // Phase fraction in twentieths, 0 to 20.
    static int getPreciseMoonPhaseAsInteger(double phase);

    // --- Phase search ---

    // Mean Julian date of the new Moon of lunation `k` (k = 0 is 1900-01-01).
    static double getMeanPhase(double k, double date);
    // Julian date of one phase of lunation `k`; `phase` is 0.0, 0.25, 0.5 or
    // 0.75 (anything else is logged and answers the uncorrected mean time).
    static double getTruePhase(double k, double phase);
    // The phase set of the lunation holding `date`: its true new Moon lies at
    // or before the date's wall clock (counted as Universal Time, so hand in a
    // date in UTC) and the next true new Moon after it.
    static void getMoonPhaseArrayForDate(const QDateTime &date, PhaseSet &phaseArray);

    // Phase instants as local dates, cut to their second. "last": the latest
    // at or before the chosen moment; "next": the first after it. "current":
    // the one of the lunation holding the chosen moment, on either side.
    QDateTime lastNewMoon() const;
    QDateTime lastFirstQuarter() const;
    QDateTime lastFullMoon() const;
    QDateTime lastLastQuarter() const;
    QDateTime currentNewMoon() const;
    QDateTime currentFirstQuarter() const;
    QDateTime currentFullMoon() const;
    QDateTime currentLastQuarter() const;
    QDateTime nextNewMoon() const;
    QDateTime nextFirstQuarter() const;
    QDateTime nextFullMoon() const;
    QDateTime nextLastQuarter() const;
    // Full Moon now, and the full Moon before it fell in the chosen date's
    // month: this is the month's second.
    bool isBlueMoon() const;

    // --- Queries ---

    QDateTime date() const { return _date; }
    QDateTime dateAtGMT() const { return _dateGMT; }
    double julianDate() const { return _jdate; }
    double julianDateGMT() const { return _jdateGMT; }
    double moonPhaseAsDouble() const { return _phased; }
    int moonPhaseAsInteger() const { return _phasei; }
    double moonIllumination() const { return _illum; }
    double moonDistanceKilometers() const { return _dist; }
    double moonDistanceMiles() const { return 0.62 * _dist; }
    double moonAngularDiameter() const { return _diam; }
    int moonAgeOfPhase() const { return _age_p; }
    // Age in days with its fraction (the source of the three parts below).
    double moonAgeAsDouble() const { return _age_j; }
    int moonAgeDays() const { return _age_d; }
    int moonAgeHours() const { return _age_h; }
    int moonAgeMinutes() const { return _age_m; }
    double solDistanceKilometers() const { return _soldist; }
    double solDistanceMiles() const { return 0.62 * _soldist; }
    double solAngularDiameter() const { return _soldiam; }
    bool displayForSouthernHemisphere() const { return _southernHemi; }
    const PhaseSet &previousPhases() const { return _previousphases; }
    const PhaseSet &currentPhases() const { return _currentphases; }
    const PhaseSet &nextPhases() const { return _nextphases; }

private:
    // The Universal Julian dates of phase `index` (0 new Moon to 3 last
    // quarter) in the three sets, earliest first.
    std::vector<double> phaseInstants(int index) const;
    QDateTime lastPhase(int index) const;
    QDateTime nextPhase(int index) const;

    QDateTime _date;
    QDateTime _dateGMT;
    double _jdate = 0.0;
    double _jdateGMT = 0.0;
    double _phased = 0.0;
    int _phasei = 0;
    PhaseSet _previousphases{};
    PhaseSet _currentphases{};
    PhaseSet _nextphases{};
    double _illum = 0.0;
    int _age_p = 0;
    double _age_j = 0.0;
    int _age_d = 0;
    int _age_h = 0;
    int _age_m = 0;
    double _dist = 0.0;
    double _diam = 0.0;
    double _soldist = 0.0;
    double _soldiam = 0.0;
    bool _southernHemi = false;
};
