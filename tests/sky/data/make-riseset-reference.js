// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reference figures for the rise/set tests, computed once with astronomy-engine.
const A = require('astronomy-engine');
let seed = 20261218;
function rnd() { seed = (seed * 1103515245 + 12345) % 2147483648; return seed / 2147483648; }
function iso(t) { return t ? t.date.toISOString().replace(/\.\d+Z$/, 'Z') : '-'; }
const out = ['# latitude\tlongitude\tdayStartUTC\tmoonrise\tmoonset\tsunrise\tsunset\tdarkUntil\tdarkFrom\tinstantUTC\tmoonAltitude\tmoonAzimuth'];
const N = 600;
for (let i = 0; i < N; ++i) {
  const lat = Math.round((rnd() * 120 - 60) * 100) / 100;
  const lon = Math.round((rnd() * 360 - 180) * 100) / 100;
  const dayNumber = Math.floor(rnd() * 365.25 * 50); // 1990 .. 2040
  const offsetHours = Math.round(lon / 15);
  const start = new Date(Date.UTC(1990, 0, 1) + dayNumber * 86400000 - offsetHours * 3600000);
  const obs = new A.Observer(lat, lon, 0);
  const mr = A.SearchRiseSet(A.Body.Moon, obs, +1, start, 1);
  const ms = A.SearchRiseSet(A.Body.Moon, obs, -1, start, 1);
  const sr = A.SearchRiseSet(A.Body.Sun, obs, +1, start, 1);
  const ss = A.SearchRiseSet(A.Body.Sun, obs, -1, start, 1);
  const du = A.SearchAltitude(A.Body.Sun, obs, +1, start, 1, -12);
  const df = A.SearchAltitude(A.Body.Sun, obs, -1, start, 1, -12);
  const instant = new Date(start.getTime() + Math.floor(rnd() * 86400) * 1000);
  const eq = A.Equator(A.Body.Moon, instant, obs, true, true);
  const hor = A.Horizon(instant, obs, eq.ra, eq.dec);
  out.push([lat.toFixed(2), lon.toFixed(2), iso({date: start}), iso(mr), iso(ms), iso(sr), iso(ss), iso(du), iso(df),
            iso({date: instant}), hor.altitude.toFixed(4), hor.azimuth.toFixed(4)].join('\t'));
}
require('fs').writeFileSync(process.argv[2], out.join('\n') + '\n');
const ap = ['# kind\ttimeUTC\tdistanceKm'];
let a = A.SearchLunarApsis(new Date(Date.UTC(2020, 0, 1)));
while (a.time.date < new Date(Date.UTC(2031, 0, 1))) {
  ap.push([a.kind === 0 ? 'perigee' : 'apogee', iso(a.time), a.dist_km.toFixed(0)].join('\t'));
  a = A.NextLunarApsis(a);
}
require('fs').writeFileSync(process.argv[3], ap.join('\n') + '\n');
