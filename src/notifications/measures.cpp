// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/measures.h"

#include "feeds/aurorahere.h"
#include "feeds/bulletinreaders.h"
#include "feeds/conditionsummary.h"
#include "notifications/noticetexts.h"
#include "sky/skyposition.h"

#include <algorithm>
#include <cmath>

namespace Notifications {

namespace {

using Feeds::Feed;

// An aurora event rises a level with every ten percent of chance.
constexpr int kAuroraPercentPerLevel = 10;
// Bz south is counted on over a gap or null of up to this long.
constexpr qint64 kBzGapSeconds = 5 * 60;

bool isFresh(const QDateTime &time, Feed feed, const QDateTime &now)
{
    return time.isValid() && time.secsTo(now) <= Feeds::staleAfterSeconds(feed);
}

bool hasFreshScales(const MeasureInput &in)
{
    return in.conditions.scales && isFresh(in.conditions.scales->time, Feed::Scales, in.now);
}

// A grid is worth its chance for as long as the chance is read from it; an
// estimate for as long as the Kp it comes from is fresh.
bool isFresh(const Feeds::AuroraHere &here, const Feeds::Conditions &conditions, const QDateTime &now)
{
    if (!here.estimated)
        return here.gridObservationTime.isValid() &&
               here.gridObservationTime.secsTo(now) <= Feeds::kAuroraGridFreshSeconds;
    const std::optional<Feeds::KpNow> kp = Feeds::kpNow(conditions);
    return kp && isFresh(kp->time, kp->feed, now);
}

// The rows of a series, or its newest value alone where the feed gave no rows.
QList<Feeds::TimedValue> rowsOr(const QList<Feeds::TimedValue> &rows, const QDateTime &time, double value)
{
    return rows.isEmpty() ? QList<Feeds::TimedValue>{{time, value}} : rows;
}

// Dates a measure by the run of rows that reached `threshold`.
void dateByRun(Measure &measure, const QList<Feeds::TimedValue> &rows, double threshold)
{
    if (const std::optional<Run> run = newestRun(rows, threshold, false)) {
        measure.began = run->began;
        measure.peakTime = run->extremeTime;
    }
}

std::optional<Measure> geomagnetic(const MeasureInput &in)
{
    const Feeds::Conditions &c = in.conditions;
    const double threshold = in.thresholds.kp;
    std::optional<Measure> found;
    const auto consider = [&](const QList<Feeds::TimedValue> &rows, const QDateTime &time, double kp, Feed feed) {
        if (!isFresh(time, feed, in.now) || (found && found->value >= kp))
            return;
        const bool estimated = feed == Feed::KpEstimate;
        found = Measure{kp, Feeds::geomagneticLevel(kp), time, kpText(kp, estimated), kp >= threshold};
        found->estimated = estimated;
        dateByRun(*found, rows, threshold);
    };
    if (c.planetaryK && !c.planetaryK->isEmpty()) {
        // A bin is dated by its start.
        QList<Feeds::TimedValue> bins;
        for (const Feeds::KpValue &bin : *c.planetaryK)
            bins.append({bin.time, bin.kp});
        consider(bins, c.planetaryK->constLast().time, c.planetaryK->constLast().kp, Feed::PlanetaryK);
    }
    if (c.kpEstimate) {
        consider(rowsOr(c.kpEstimate->rows, c.kpEstimate->time, c.kpEstimate->estimatedKp), c.kpEstimate->time,
                 c.kpEstimate->estimatedKp, Feed::KpEstimate);
    }
    if (hasFreshScales(in) && c.scales->g > 0) {
        if (!found)
            found = Measure{0, 0, c.scales->time, QStringLiteral("G%1").arg(c.scales->g), false};
        found->level = std::max(found->level, c.scales->g);
        found->reached = found->reached || c.scales->g >= in.thresholds.geomagneticLevel();
    }
    return found;
}

std::optional<Measure> forecast(const MeasureInput &in)
{
    if (!in.thresholds.kpForecast || !in.conditions.kpForecast)
        return std::nullopt;
    std::optional<Measure> found;
    for (const Feeds::KpForecastEntry &entry : *in.conditions.kpForecast) {
        if (entry.observed != QLatin1String("predicted") || entry.time < in.now)
            continue;
        if (!found || entry.kp > found->value)
            found = Measure{entry.kp, Feeds::geomagneticLevel(entry.kp), entry.time, kpText(entry.kp, false),
                            entry.kp >= in.thresholds.kp};
    }
    if (hasFreshScales(in)) {
        for (const Feeds::ScaleDay &day : in.conditions.scales->forecast) {
            if (day.g < in.thresholds.geomagneticLevel())
                continue;
            if (!found)
                found =
                    Measure{0, 0, QDateTime(day.date, QTime(0, 0), Qt::UTC), forecastDayText(day.g, day.date), true};
            found->level = std::max(found->level, day.g);
            found->reached = true;
        }
    }
    return found;
}

// The class comes only from an X-ray reading or the latest-flare record;
// NOAA's scales give the level alone. Which reading may name the event is the
// event's to judge, by the readings' times.
std::optional<Measure> flare(const MeasureInput &in)
{
    const Feeds::Conditions &c = in.conditions;
    const double threshold = in.thresholds.flareFlux();
    std::optional<Measure> found;
    if (c.xray && isFresh(c.xray->time, Feed::XRays, in.now)) {
        const double flux = c.xray->flux;
        found = Measure{flux, Feeds::radioBlackoutLevel(flux), c.xray->time, Feeds::flareClassForFlux(flux),
                        flux >= threshold};
        const std::optional<Run> run = newestRun(rowsOr(c.xray->fluxRows, c.xray->time, flux), threshold, false);
        if (run && found->reached) {
            found->began = run->began;
            found->peakTime = run->extremeTime;
            found->value = run->extreme;
            found->text = Feeds::flareClassForFlux(run->extreme);
            found->level = Feeds::radioBlackoutLevel(run->extreme);
        }
    }
    if (hasFreshScales(in) && c.scales->r > 0) {
        const bool byScales = c.scales->r >= in.thresholds.radioBlackoutLevel();
        if (!found)
            found = Measure{0, 0, c.scales->time, QString(), false};
        if (byScales && (!found->reached || c.scales->time < found->reachedAtOrTime()))
            found->reachedAt = c.scales->time;
        found->level = std::max(found->level, c.scales->r);
        found->reached = found->reached || byScales;
    }
    const QString recordClass = c.flare ? c.flare->maxClass.trimmed().toUpper() : QString();
    const double recordFlux = Feeds::fluxForFlareClass(recordClass);
    if (found && found->reached && recordFlux > found->value && isFresh(c.flare->time, Feed::Flare, in.now)) {
        found->value = recordFlux;
        found->text = recordClass;
        found->textTime = c.flare->time;
        found->level = std::max(found->level, Feeds::radioBlackoutLevel(recordFlux));
        found->peakTime = c.flare->maxTime;
        if (c.flare->beginTime.isValid() && c.flare->beginTime < found->beganOrTime())
            found->began = c.flare->beginTime;
    }
    return found;
}

std::optional<Measure> radiation(const MeasureInput &in)
{
    if (!hasFreshScales(in))
        return std::nullopt;
    const Feeds::Scales &scales = *in.conditions.scales;
    return Measure{double(scales.s), scales.s, scales.time, QStringLiteral("S%1").arg(scales.s),
                   scales.s >= in.thresholds.radiationLevel};
}

// Counted in the feed's own minutes: a feed that already holds them reaches
// the threshold at once.
std::optional<Measure> bzSouth(const MeasureInput &in)
{
    const std::optional<Feeds::MagneticField> &field = in.conditions.magneticField;
    if (!field || !field->bz || !isFresh(field->time, Feed::MagneticField, in.now))
        return std::nullopt;
    const double bz = *field->bz;
    // South is the larger for the peak: the value is how far south.
    Measure found{-bz, 1, field->time, bzText(bz), false};
    const std::optional<Run> run =
        newestRun(rowsOr(field->bzRows, field->time, bz), -in.thresholds.bzSouth, true, kBzGapSeconds);
    if (run) {
        found.began = run->began;
        found.peakTime = run->extremeTime;
        found.value = -run->extreme;
        found.text = bzText(run->extreme);
        found.reached = run->began.secsTo(run->newest) >= 60 * qint64(in.thresholds.bzMinutes);
    }
    return found;
}

std::optional<Measure> fastWind(const MeasureInput &in)
{
    const std::optional<Feeds::SolarWind> &wind = in.conditions.solarWind;
    if (!wind || !wind->speed || !isFresh(wind->time, Feed::SolarWind, in.now))
        return std::nullopt;
    const double speed = *wind->speed;
    Measure found{speed, 1, wind->time, speedText(speed), speed >= in.thresholds.windSpeed};
    if (const std::optional<Run> run =
            newestRun(rowsOr(wind->speedRows, wind->time, speed), in.thresholds.windSpeed, false);
        run && found.reached) {
        found.began = run->began;
        found.peakTime = run->extremeTime;
        found.value = run->extreme;
        found.text = speedText(run->extreme);
    }
    return found;
}

std::optional<Measure> aurora(const MeasureInput &in)
{
    if (!in.place)
        return std::nullopt;
    const std::optional<Feeds::AuroraHere> here = Feeds::auroraHere(in.conditions, in.place->point, in.now);
    // At start-up Kp often comes before the grid: an estimate stands in
    // for an old or missing grid only once the grid has been tried.
    if (!here || !isFresh(*here, in.conditions, in.now) ||
        (here->estimated && !in.conditions.statusOf(Feed::Aurora).tried))
        return std::nullopt;
    // The chance is none while it is light; a daytime chance starts nothing either way.
    const bool reached = here->dark && here->chance >= in.thresholds.auroraChance;
    Measure found{double(here->chance), here->chance / kAuroraPercentPerLevel, here->time,
                  chanceText(here->chance, here->estimated), reached};
    found.estimated = here->estimated;
    found.body = auroraBody(*here);
    found.place = in.place->title();
    return found;
}

// The lower edges of the amateur HF bands (160 m to 10 m) in MHz: a radio
// blackout rises a level with each band its absorption reaches, which is when
// the notice is worth telling again.
constexpr std::array<double, 9> kAmateurBandsMHz = {1.8, 3.5, 7.0, 10.1, 14.0, 18.068, 21.0, 24.89, 28.0};

int bandsReached(double megahertz)
{
    return int(std::count_if(kAmateurBandsMHz.cbegin(), kAmateurBandsMHz.cend(),
                             [megahertz](double edge) { return megahertz >= edge; }));
}

// The highest frequency the flare's absorption reaches at `place` for a
// flux read at `time`, the Sun where it stood then.
double absorptionMHzAt(const Sky::GeoPoint &place, const QDateTime &time, double flux)
{
    const double jd = Sky::julianDateFromMsecs(time.toMSecsSinceEpoch());
    const double zenith = 90.0 - Sky::horizontalPosition(Sky::Body::Sun, jd, place).altitude;
    return Feeds::flareAbsorptionMHz(flux, zenith);
}

// The rows of the newest run at `threshold` MHz, as MHz at the place, with
// the first row below it before them; worked out only that far back, as each
// row needs the Sun's place.
QList<Feeds::TimedValue> absorptionRows(const QList<Feeds::TimedValue> &fluxRows, const Sky::GeoPoint &place,
                                        double threshold)
{
    QList<Feeds::TimedValue> rows;
    for (qsizetype i = fluxRows.size() - 1; i >= 0; --i) {
        const Feeds::TimedValue &row = fluxRows[i];
        if (!row.value) {
            rows.prepend(row);
            continue;
        }
        const double megahertz = absorptionMHzAt(place, row.time, *row.value);
        rows.prepend({row.time, megahertz});
        if (megahertz < threshold)
            break;
    }
    return rows;
}

// The flare's absorption at the user's place, while the X-rays are fresh:
// none on the night side.
std::optional<Measure> radio(const MeasureInput &in)
{
    const std::optional<Feeds::XRay> &xray = in.conditions.xray;
    if (!in.thresholds.radio || !in.place || !xray || !xray->hasReading() || !isFresh(xray->time, Feed::XRays, in.now))
        return std::nullopt;
    const double threshold = in.thresholds.radioMHz;
    const double megahertz = absorptionMHzAt(in.place->point, xray->time, xray->flux);
    Measure found{megahertz, bandsReached(megahertz), xray->time, megahertzText(megahertz), megahertz >= threshold};
    found.place = in.place->title();
    if (!found.reached)
        return found;
    const QList<Feeds::TimedValue> rows =
        absorptionRows(rowsOr(xray->fluxRows, xray->time, xray->flux), in.place->point, threshold);
    if (const std::optional<Run> run = newestRun(rows, threshold, false)) {
        found.began = run->began;
        found.peakTime = run->extremeTime;
        found.value = run->extreme;
        found.text = megahertzText(run->extreme);
        found.level = bandsReached(run->extreme);
    }
    return found;
}

using MeasureFunction = std::optional<Measure> (*)(const MeasureInput &);

struct MeasuredKind
{
    EventKind kind;
    MeasureFunction measure;
};

const std::array<MeasuredKind, 8> kMeasures = {{
    {EventKind::Geomagnetic, geomagnetic},
    {EventKind::Forecast, forecast},
    {EventKind::Flare, flare},
    {EventKind::Radiation, radiation},
    {EventKind::BzSouth, bzSouth},
    {EventKind::FastWind, fastWind},
    {EventKind::Aurora, aurora},
    {EventKind::Radio, radio},
}};

} // namespace

const QList<EventKind> &measuredKinds()
{
    static const QList<EventKind> kinds = [] {
        QList<EventKind> list;
        for (const MeasuredKind &measured : kMeasures)
            list.append(measured.kind);
        return list;
    }();
    return kinds;
}

std::optional<Measure> measure(EventKind kind, const MeasureInput &input)
{
    for (const MeasuredKind &measured : kMeasures) {
        if (measured.kind == kind)
            return measured.measure(input);
    }
    return std::nullopt;
}

std::optional<Run> newestRun(const QList<Feeds::TimedValue> &rows, double threshold, bool below,
                             qint64 maximumGapSeconds)
{
    const auto reaches = [&](double value) { return below ? value <= threshold : value >= threshold; };
    const auto beyond = [&](double value, double than) { return below ? value < than : value > than; };
    std::optional<Run> run;
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        const Feeds::TimedValue &row = rows[i];
        // A null is a gap: the next row with a value says how long it was.
        if (!row.value)
            continue;
        if (!reaches(*row.value))
            break;
        // Rows are a minute apart: the gap is what lies between them.
        if (run && maximumGapSeconds >= 0 && row.time.secsTo(run->began) > maximumGapSeconds + 60)
            break;
        if (!run) {
            run = Run{row.time, row.time, *row.value, row.time};
            continue;
        }
        run->began = row.time;
        // The earliest of equal extremes is when it peaked.
        if (!beyond(run->extreme, *row.value)) {
            run->extreme = *row.value;
            run->extremeTime = row.time;
        }
    }
    return run;
}

} // namespace Notifications
