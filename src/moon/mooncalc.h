#pragma once

#include <QDateTime>

#include <array>

// Answers every question about the Moon for one chosen date: phase,
// illumination, age, distances and apparent sizes (a low-precision analytic
// ephemeris), and the instants of the principal phases around the date.
//
// Setting the date or the hemisphere mode recomputes everything at once; every
// query afterwards is a plain read of a stored result.
//
// Calendar dates are QDateTimes, normally in local time. Julian dates count
// days, whole numbers at noon. The time-zone offset used throughout is the
// local zone's offset at the present moment (Clock::now()), read anew at every
// conversion and applied to whatever date is converted, also one in the other
// half of a daylight-saving year.
class MoonCalc
{
public:
    // Six Julian dates (Universal Time) of one lunation k and its successor:
    // new Moon, first quarter, full Moon, last quarter of k, then the new Moon
    // and the last quarter of k + 1.
    using PhaseSet = std::array<double, 6>;

    // Starts at the present moment (Clock::now()), northern mode.
    MoonCalc();

    // Zeroes every computed value and the three phase sets and turns southern
    // mode off; the dates and the two Julian dates stay as they are.
    void setup();
    // Takes a copy of `date` (its own zone is kept) and recomputes.
    void setDate(const QDateTime &date);
    // Southern mode mirrors the phase fraction, the phase integer and the ages.
    void setDisplayForSouthernHemisphere(bool southern);
    // Recomputes the Julian dates, the ephemeris and the three phase sets.
    void update();

    // --- Date conversions (no state) ---

    // Julian date of the date's wall clock, read in the date's own zone.
    static double julianDateForDate(const QDateTime &date);
    // Local date whose wall clock shows the components of `jd`; the seconds
    // of the day are cut, not rounded.
    static QDateTime calendarDateForJulianDate(double jd);
    // `date` moved by minus / plus the present local offset from Greenwich.
    static QDateTime dateAtGMT(const QDateTime &date);
    static QDateTime dateFromGMT(const QDateTime &date);
    // The local zone's offset from Greenwich at the present moment, seconds east.
    static int timeZoneOffsetSeconds();

    // --- Ephemeris ---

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
    // or before the date's wall clock (counted as Universal Time) and the next
    // true new Moon after it.
    static void getMoonPhaseArrayForDate(const QDateTime &date, PhaseSet &phaseArray);

    // Phase instants as local dates. "last": the current lunation's if it lies
    // on an earlier day than the chosen date, else the previous lunation's;
    // "next": the current lunation's if on a later day, else the next one's.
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
    // Full Moon now, and the last full Moon fell in the chosen date's month.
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
    QDateTime lastPhase(int index) const;
    QDateTime nextPhase(int index) const;
    static QDateTime localDateForPhase(double jd);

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
