// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reference figures for the eclipse tests, computed once with an independent
// ephemeris (astronomy-engine, MIT licence, pinned in package.json):
//
//   cd scripts/eclipse-reference && npm install && node make-eclipse-reference.js \
//       ../../tests/sky/data/eclipse-reference.json
//
// The eclipses, their kinds, peaks and contacts, and each place's contacts
// and obscuration are astronomy-engine's own. The magnitudes, the sunlit test
// of a place and the hybrid test follow from its positions of the Sun and the
// Moon by the definitions the program documents: the fraction of the Moon's
// diameter in the umbra (or penumbra) at the peak; the fraction of the Sun's
// diameter covered, or the ratio of the diameters while one disc lies wholly
// within the other; altitudes of the centre without refraction.
'use strict';
const A = require('astronomy-engine');
const fs = require('fs');

const SUN_RADIUS_KM = 695700.0;
const MOON_RADIUS_KM = 1737.4;
const EARTH_SHADOW_RADIUS_KM = 6371.0 + 88.0;
const EARTH_EQUATORIAL_RADIUS_KM = 6378.1366;
const EARTH_POLAR_RATIO = 0.996647180302104;
const KM = A.KM_PER_AU;

const PLACES = [
  ['Reykjavik', 64.15, -21.94], ['Oslo', 59.91, 10.75], ['London', 51.51, -0.13], ['Paris', 48.85, 2.35],
  ['Berlin', 52.52, 13.40], ['Madrid', 40.42, -3.70], ['Cairo', 30.04, 31.24], ['Nairobi', -1.29, 36.82],
  ['Cape Town', -33.92, 18.42], ['Moscow', 55.76, 37.62], ['Delhi', 28.61, 77.21], ['Beijing', 39.90, 116.41],
  ['Tokyo', 35.68, 139.69], ['Jakarta', -6.21, 106.85], ['Sydney', -33.87, 151.21], ['Auckland', -36.85, 174.76],
  ['Honolulu', 21.31, -157.86], ['Anchorage', 61.22, -149.90], ['Los Angeles', 34.05, -118.24],
  ['Mexico City', 19.43, -99.13], ['New York', 40.71, -74.01], ['Lima', -12.05, -77.04],
  ['Buenos Aires', -34.60, -58.38], ['Sao Paulo', -23.55, -46.63],
];

function iso(time) {
  return new Date(Math.round(time.date.getTime() / 1000) * 1000).toISOString().replace('.000Z', 'Z');
}
function sub(a, b) { return {x: a.x - b.x, y: a.y - b.y, z: a.z - b.z}; }
function dot(a, b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
function len(a) { return Math.sqrt(dot(a, a)); }
function angle(a, b) { return Math.acos(Math.max(-1, Math.min(1, dot(a, b) / (len(a) * len(b))))); }

function altitude(body, time, observer) {
  const eq = A.Equator(body, time, observer, true, true);
  return A.Horizon(time, observer, eq.ra, eq.dec).altitude;
}

function discs(time, observer) {
  const o = A.ObserverVector(time, observer, false);
  const sun = sub(A.GeoVector(A.Body.Sun, time, true), o);
  const moon = sub(A.GeoMoon(time), o);
  return {sun: Math.asin(SUN_RADIUS_KM / (len(sun) * KM)), moon: Math.asin(MOON_RADIUS_KM / (len(moon) * KM)),
          separation: angle(sun, moon)};
}

function solarMagnitude(time, observer) {
  const d = discs(time, observer);
  if (d.separation >= d.sun + d.moon) return 0;
  if (d.separation <= Math.abs(d.moon - d.sun)) return d.moon / d.sun;
  return (d.sun + d.moon - d.separation) / (2 * d.sun);
}

// Whether the body's centre is above the horizon at some moment from t1 to t2.
function seen(body, t1, t2, observer) {
  for (let t = t1.ut; t < t2.ut + 1e-9; t += 5 / 1440) {
    if (altitude(body, A.MakeTime(Math.min(t, t2.ut)), observer) > 0) return true;
  }
  return altitude(body, t2, observer) > 0;
}

function contact(name, time, body, observer) {
  return {name, time: iso(time), altitude: +altitude(body, time, observer).toFixed(3)};
}

// Where the Moon's shadow axis meets the Earth at `time`, or null; with the
// sign of the umbra's radius there (positive: total).
function centralLine(time) {
  const rot = A.Rotation_EQJ_EQD(time);
  const s = A.RotateVector(rot, A.GeoVector(A.Body.Sun, time, true));
  const m = A.RotateVector(rot, A.GeoMoon(time));
  const dir = sub(m, s);
  const stretch = 1 / EARTH_POLAR_RATIO;
  const o = {x: m.x * KM, y: m.y * KM, z: m.z * KM * stretch};
  const d = {x: dir.x, y: dir.y, z: dir.z * stretch};
  const a = dot(d, d), b = 2 * dot(o, d), c = dot(o, o) - EARTH_EQUATORIAL_RADIUS_KM ** 2;
  const disc = b * b - 4 * a * c;
  if (disc < 0) return null;
  const t = (-b - Math.sqrt(disc)) / (2 * a);
  const hit = {x: m.x * KM + t * dir.x, y: m.y * KM + t * dir.y, z: m.z * KM + t * dir.z};
  const target = {x: hit.x - m.x * KM, y: hit.y - m.y * KM, z: hit.z - m.z * KM};
  const u = dot(dir, target) / (dot(dir, dir) * KM);
  const k = SUN_RADIUS_KM - (1 + u) * (SUN_RADIUS_KM - MOON_RADIUS_KM);
  const gast = A.SiderealTime(time) * 15;
  let lon = Math.atan2(hit.y, hit.x) * 180 / Math.PI - gast;
  lon = ((lon % 360) + 540) % 360 - 180;
  const lat = Math.atan2(hit.z, EARTH_POLAR_RATIO ** 2 * Math.hypot(hit.x, hit.y)) * 180 / Math.PI;
  return {lat, lon, total: k > 0};
}

function isHybrid(peak) {
  const atPeak = centralLine(peak);
  for (const direction of [-1, 1]) {
    for (let minutes = 1; minutes < 360; ++minutes) {
      const point = centralLine(peak.AddDays(direction * minutes / 1440));
      if (!point) break;
      if (point.total !== atPeak.total) return true;
    }
  }
  return false;
}

// The greatest magnitude on the sunlit Earth at `time`: a grid, then a
// shrinking pattern search.
function greatestMagnitude(time) {
  const score = (lat, lon) => {
    const obs = new A.Observer(lat, lon, 0);
    const alt = altitude(A.Body.Sun, time, obs);
    return alt < 0 ? -1 : solarMagnitude(time, obs);
  };
  let best = {lat: 0, lon: 0, value: -2};
  for (let lat = -89; lat <= 89; lat += 1) {
    for (let lon = -180; lon < 180; lon += 1) {
      const value = score(lat, lon);
      if (value > best.value) best = {lat, lon, value};
    }
  }
  for (let step = 0.5; step > 1e-4; step /= 2) {
    let moved = true;
    while (moved) {
      moved = false;
      for (const [dl, dm] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
        const lat = Math.max(-90, Math.min(90, best.lat + dl * step)), lon = best.lon + dm * step;
        const value = score(lat, lon);
        if (value > best.value) { best = {lat, lon, value}; moved = true; }
      }
    }
  }
  return best;
}

// The point `km` from (lat, lon) along the initial bearing `bearing`.
function offset(lat, lon, bearing, km) {
  const r = 6371.0, d = km / r, p1 = lat * Math.PI / 180, l1 = lon * Math.PI / 180, b = bearing * Math.PI / 180;
  const p2 = Math.asin(Math.sin(p1) * Math.cos(d) + Math.cos(p1) * Math.sin(d) * Math.cos(b));
  const l2 = l1 + Math.atan2(Math.sin(b) * Math.sin(d) * Math.cos(p1), Math.cos(d) - Math.sin(p1) * Math.sin(p2));
  return [+(p2 * 180 / Math.PI).toFixed(4), +((((l2 * 180 / Math.PI) % 360) + 540) % 360 - 180).toFixed(4)];
}

function bearingBetween(a, b) {
  const p1 = a.lat * Math.PI / 180, p2 = b.lat * Math.PI / 180, dl = (b.lon - a.lon) * Math.PI / 180;
  return Math.atan2(Math.sin(dl) * Math.cos(p2), Math.cos(p1) * Math.sin(p2) - Math.sin(p1) * Math.cos(p2) * Math.cos(dl)) *
         180 / Math.PI;
}

function localSolar(eclipse, name, lat, lon) {
  const observer = new A.Observer(lat, lon, 0);
  const entry = {name, latitude: lat, longitude: lon, kind: 'none', visible: false};
  const local = A.SearchLocalSolarEclipse(eclipse.peak.AddDays(-0.5), observer);
  if (Math.abs(local.peak.time.ut - eclipse.peak.ut) > 0.5) return entry;
  if (!seen(A.Body.Sun, local.partial_begin.time, local.partial_end.time, observer)) return entry;
  entry.kind = local.kind;
  entry.visible = true;
  entry.contacts = [contact('C1', local.partial_begin.time, A.Body.Sun, observer)];
  if (local.total_begin) entry.contacts.push(contact('C2', local.total_begin.time, A.Body.Sun, observer));
  entry.contacts.push(contact('greatest', local.peak.time, A.Body.Sun, observer));
  if (local.total_end) entry.contacts.push(contact('C3', local.total_end.time, A.Body.Sun, observer));
  entry.contacts.push(contact('C4', local.partial_end.time, A.Body.Sun, observer));
  entry.magnitude = +solarMagnitude(local.peak.time, observer).toFixed(4);
  entry.obscuration = +local.obscuration.toFixed(4);
  return entry;
}

function solarEntry(eclipse) {
  const entry = {body: 'sun', peak: iso(eclipse.peak)};
  const places = [];
  if (eclipse.kind === 'partial') {
    const best = greatestMagnitude(eclipse.peak);
    entry.kind = 'partial';
    entry.magnitude = +best.value.toFixed(4);
    places.push(['greatest', +best.lat.toFixed(4), +best.lon.toFixed(4)]);
  } else {
    entry.kind = isHybrid(eclipse.peak) ? 'hybrid' : eclipse.kind;
    const observer = new A.Observer(eclipse.latitude, eclipse.longitude, 0);
    entry.magnitude = +solarMagnitude(eclipse.peak, observer).toFixed(4);
    const lat = +eclipse.latitude.toFixed(4), lon = +eclipse.longitude.toFixed(4);
    places.push(['central line', lat, lon]);
    // Across the path, 500 km either side.
    const before = centralLine(eclipse.peak.AddDays(-2 / 1440)), after = centralLine(eclipse.peak.AddDays(2 / 1440));
    if (before && after) {
      const along = bearingBetween(before, after);
      places.push(['500 km left of the path', ...offset(lat, lon, along - 90, 500)]);
      places.push(['500 km right of the path', ...offset(lat, lon, along + 90, 500)]);
    }
  }
  // Farther afield, so that most eclipses are partial somewhere in the table.
  const [lat0, lon0] = [places[0][1], places[0][2]];
  for (const km of [1500, 3000])
    for (const bearing of [0, 180]) places.push([`${km} km ${bearing ? 'south' : 'north'}`, ...offset(lat0, lon0, bearing, km)]);
  entry.places = places.concat(PLACES).map(([name, lat, lon]) => localSolar(eclipse, name, lat, lon));
  return entry;
}

function lunarEntry(eclipse) {
  const s = A.GeoVector(A.Body.Sun, eclipse.peak, true);
  const m = A.GeoMoon(eclipse.peak);
  const e = {x: -s.x, y: -s.y, z: -s.z};
  const u = dot(e, m) / dot(e, e);
  const r = KM * len({x: u * e.x - m.x, y: u * e.y - m.y, z: u * e.z - m.z});
  const k = SUN_RADIUS_KM - (1 + u) * (SUN_RADIUS_KM - EARTH_SHADOW_RADIUS_KM);
  const p = -SUN_RADIUS_KM + (1 + u) * (SUN_RADIUS_KM + EARTH_SHADOW_RADIUS_KM);
  const times = [['P1', -eclipse.sd_penum]];
  if (eclipse.sd_partial > 0) times.push(['U1', -eclipse.sd_partial]);
  if (eclipse.sd_total > 0) times.push(['U2', -eclipse.sd_total]);
  times.push(['greatest', 0]);
  if (eclipse.sd_total > 0) times.push(['U3', eclipse.sd_total]);
  if (eclipse.sd_partial > 0) times.push(['U4', eclipse.sd_partial]);
  times.push(['P4', eclipse.sd_penum]);
  const at = times.map(([name, minutes]) => [name, eclipse.peak.AddDays(minutes / 1440)]);
  const places = PLACES.map(([name, lat, lon]) => {
    const observer = new A.Observer(lat, lon, 0);
    return {name, latitude: lat, longitude: lon, kind: eclipse.kind,
            visible: seen(A.Body.Moon, at[0][1], at[at.length - 1][1], observer),
            contacts: at.map(([n, t]) => contact(n, t, A.Body.Moon, observer))};
  });
  return {body: 'moon', kind: eclipse.kind, peak: iso(eclipse.peak),
          magnitude: +((k + MOON_RADIUS_KM - r) / (2 * MOON_RADIUS_KM)).toFixed(4),
          penumbralMagnitude: +((p + MOON_RADIUS_KM - r) / (2 * MOON_RADIUS_KM)).toFixed(4), places};
}

// Every eighth eclipse of each body from 1900 to 2100, and the central
// eclipses of the last years that people ask about.
const start = A.MakeTime(new Date(Date.UTC(1900, 0, 1))), end = A.MakeTime(new Date(Date.UTC(2101, 0, 1)));
const wanted = ['2017-08-21', '2019-07-02', '2023-04-20', '2023-10-14', '2024-04-08', '2026-08-12', '2027-08-02'];
const eclipses = [];
let n = 0;
for (let e = A.SearchGlobalSolarEclipse(start); e.peak.ut < end.ut; e = A.NextGlobalSolarEclipse(e.peak), ++n) {
  if (n % 8 === 0 || wanted.includes(iso(e.peak).slice(0, 10))) eclipses.push(solarEntry(e));
}
n = 0;
for (let e = A.SearchLunarEclipse(start); e.peak.ut < end.ut; e = A.NextLunarEclipse(e.peak), ++n) {
  if (n % 8 === 0) eclipses.push(lunarEntry(e));
}
eclipses.sort((a, b) => (a.peak < b.peak ? -1 : 1));
const version = JSON.parse(fs.readFileSync(require.resolve('astronomy-engine').replace(/astronomy\.js$/, 'package.json'))).version;
const out = ['{', `"tool": "astronomy-engine ${version} (npm, MIT licence)",`,
             '"deltaT": "Espenak and Meeus polynomials (astronomy-engine\'s default)",',
             `"umbra": "Earth radius ${EARTH_SHADOW_RADIUS_KM} km; Moon radius ${MOON_RADIUS_KM} km; Sun radius ${SUN_RADIUS_KM} km",`,
             '"eclipses": ['];
out.push(eclipses.map((e) => JSON.stringify(e)).join(',\n'));
out.push(']', '}');
fs.writeFileSync(process.argv[2], out.join('\n') + '\n');
console.log(`${eclipses.length} eclipses`);
