#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvalet authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the nine pictures the image groups show in their image pane, in
English and in each language of TRANSLATED_STATES (name.de.svg, ...):

    Splash{Solar,Aurora,Earth}           no item selected
    DataNotLoaded{Solar,Aurora,Earth}    the selected item has no data (yet)
    DownloadingData{Solar,Aurora,Earth}  the selected item is being fetched

Solar serves the Sun and the Graphs groups. Each picture is the group's scene
(the Sun, an aurora over hills, the Earth from space) with one line of text,
and a smaller hint below it; the no-data and downloading pictures dim the scene
and add a symbol, so that the three states read apart at a glance.

SVG Tiny 1.2, which Qt Svg draws. The two lines of text are written as
outlines of the system's sans-serif face (as fontconfig names it), so that
drawing a picture lays out no text and loads no font. Needs fontTools (Debian:
python3-fonttools). Run it from anywhere; it writes next to itself:
python3 make-group-images.py
"""

import math
import os
import random
import subprocess

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

WIDTH = 640
HEIGHT = 480
TEXT_Y = 392

STATES = {
    "Splash": ("Choose an item from the list", "Its picture, title and description appear here"),
    "DataNotLoaded": ("No data loaded for this item", "Use Refresh to download it"),
    "DownloadingData": ("Downloading\u2026", "The picture appears here when it has arrived"),
}

# The same two lines in each language the window's texts are translated to;
# their pictures are named State+Scene.LANGUAGE.svg. The button names are the
# translated ones.
TRANSLATED_STATES = {
    "de": {
        "Splash": ("Wählen Sie ein Element aus der Liste", "Hier erscheinen sein Bild, sein Titel und seine Beschreibung"),
        "DataNotLoaded": ("Keine Daten für dieses Element geladen", "Mit \u201eAktualisieren\u201c laden Sie sie herunter"),
        "DownloadingData": ("Wird heruntergeladen\u2026", "Das Bild erscheint hier, sobald es angekommen ist"),
    },
    "fr": {
        "Splash": ("Choisissez un élément dans la liste", "Son image, son titre et sa description s\u2019affichent ici"),
        "DataNotLoaded": ("Aucune donnée chargée pour cet élément", "Cliquez sur \u00ab\u00a0Actualiser\u00a0\u00bb pour la télécharger"),
        "DownloadingData": ("Téléchargement\u2026", "L\u2019image s\u2019affiche ici dès son arrivée"),
    },
}

# The widest a line may be; a longer one is set smaller.
TEXT_WIDTH = WIDTH - 110


def num(value):
    text = f"{value:.1f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def font_file(pattern):
    return subprocess.run(["fc-match", "-f", "%{file}", pattern], capture_output=True, text=True, check=True).stdout


FONTS = {}


def text_path(text, x, y, size, bold, fill):
    """The text as one path, centred on x with its baseline at y."""
    pattern = "sans-serif:bold" if bold else "sans-serif"
    if pattern not in FONTS:
        FONTS[pattern] = TTFont(font_file(pattern))
    font = FONTS[pattern]
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    names = [cmap[ord(c)] for c in text]
    units = sum(font["hmtx"][name][0] for name in names)
    scale = min(size / font["head"].unitsPerEm, TEXT_WIDTH / units)
    width = units * scale
    pen = SVGPathPen(glyphs, ntos=lambda v: num(v))
    left = x - width / 2
    for name in names:
        # Font units grow upwards; the picture's y grows downwards.
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, left, y)))
        left += font["hmtx"][name][0] * scale
    return f'<path fill="{fill}" d="{pen.getCommands()}"/>'


def stars(seed, count, top, bottom):
    rng = random.Random(seed)
    dots = []
    for _ in range(count):
        x = rng.uniform(8, WIDTH - 8)
        y = rng.uniform(top, bottom)
        r = rng.choice((0.8, 1.0, 1.2, 1.6))
        o = rng.uniform(0.35, 0.9)
        dots.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="#ffffff" fill-opacity="{o:.2f}"/>')
    return "\n    ".join(dots)


def solar_scene():
    cx, cy, r = WIDTH / 2, 190, 120
    rays = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        inner, outer = r + 10, r + (46 if i % 2 == 0 else 28)
        rays.append(
            f'<line x1="{num(cx + inner * math.cos(a))}" y1="{num(cy + inner * math.sin(a))}" '
            f'x2="{num(cx + outer * math.cos(a))}" y2="{num(cy + outer * math.sin(a))}"/>'
        )
    spots = [(-38, -20, 9), (-20, -12, 5), (44, 30, 7), (18, 52, 4)]
    spot_svg = "".join(
        f'<circle cx="{num(cx + dx)}" cy="{num(cy + dy)}" r="{rr}" fill="#8a3a06" fill-opacity="0.55"/>'
        for dx, dy, rr in spots
    )
    defs = """
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#0b1024"/>
      <stop offset="1" stop-color="#1d2448"/>
    </linearGradient>
    <radialGradient id="disc" cx="0.42" cy="0.40" r="0.62">
      <stop offset="0" stop-color="#fff6c4"/>
      <stop offset="0.55" stop-color="#ffc23d"/>
      <stop offset="1" stop-color="#f0700e"/>
    </radialGradient>
    <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0.55" stop-color="#ffb030" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#ffb030" stop-opacity="0"/>
    </radialGradient>"""
    body = f"""
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>
  <g>
    {stars(7, 40, 10, 330)}
  </g>
  <circle cx="{num(cx)}" cy="{cy}" r="{r + 70}" fill="url(#glow)"/>
  <g stroke="#ffcf5a" stroke-width="5" stroke-linecap="round" stroke-opacity="0.8">
    {"".join(rays)}
  </g>
  <circle cx="{num(cx)}" cy="{cy}" r="{r}" fill="url(#disc)"/>
  {spot_svg}"""
    return defs, body


def aurora_scene():
    defs = """
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#030915"/>
      <stop offset="0.7" stop-color="#0a2236"/>
      <stop offset="1" stop-color="#123247"/>
    </linearGradient>
    <linearGradient id="curtain" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#b36cff" stop-opacity="0"/>
      <stop offset="0.4" stop-color="#9a7bff" stop-opacity="0.45"/>
      <stop offset="0.8" stop-color="#3dff9a" stop-opacity="0.95"/>
      <stop offset="1" stop-color="#7dffc0" stop-opacity="0.2"/>
    </linearGradient>"""
    # The aurora as a wavy band of rays: each a thin column, brightest green at
    # its foot and fading into violet and then into the sky above.
    rays = []
    for x in range(16, WIDTH - 16, 5):
        foot = 268 + 28 * math.sin(x / 68.0) + 10 * math.sin(x / 23.0)
        height = 90 + 80 * math.sin(x / 41.0 + 1.0) ** 2
        opacity = 0.45 + 0.4 * math.sin(x / 29.0) ** 2
        rays.append(
            f'<rect x="{x}" y="{num(foot - height)}" width="5" height="{num(height)}" '
            f'fill="url(#curtain)" fill-opacity="{opacity:.2f}"/>'
        )
    hills = (
        f"M 0 330 C 80 300 140 310 210 322 C 280 334 330 290 420 300 C 500 308 560 326 {WIDTH} 312 "
        f"L {WIDTH} {HEIGHT} L 0 {HEIGHT} Z"
    )
    body = f"""
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>
  <g>
    {stars(11, 60, 8, 300)}
  </g>
  <g>
    {"".join(rays)}
  </g>
  <path d="{hills}" fill="#050b12"/>"""
    return defs, body


def earth_scene():
    cx, cy, r = WIDTH / 2, 185, 130
    defs = """
    <radialGradient id="ocean" cx="0.38" cy="0.35" r="0.7">
      <stop offset="0" stop-color="#5fb4ff"/>
      <stop offset="0.6" stop-color="#1f6fc4"/>
      <stop offset="1" stop-color="#0c2f66"/>
    </radialGradient>
    <radialGradient id="air" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0.86" stop-color="#7cc4ff" stop-opacity="0.5"/>
      <stop offset="1" stop-color="#7cc4ff" stop-opacity="0"/>
    </radialGradient>"""
    land = [
        f"M {num(cx - 70)} {cy - 80} C {num(cx - 20)} {cy - 100} {num(cx + 10)} {cy - 60} {num(cx - 10)} {cy - 30} "
        f"C {num(cx - 30)} {cy} {num(cx - 20)} {cy + 40} {num(cx - 50)} {cy + 60} "
        f"C {num(cx - 80)} {cy + 40} {num(cx - 110)} {cy - 20} {num(cx - 70)} {cy - 80} Z",
        f"M {num(cx + 40)} {cy - 40} C {num(cx + 90)} {cy - 60} {num(cx + 120)} {cy - 10} {num(cx + 100)} {cy + 30} "
        f"C {num(cx + 80)} {cy + 70} {num(cx + 40)} {cy + 50} {num(cx + 50)} {cy + 10} "
        f"C {num(cx + 55)} {cy - 10} {num(cx + 25)} {cy - 20} {num(cx + 40)} {cy - 40} Z",
    ]
    clouds = [
        f"M {num(cx - 120)} {cy - 20} C {num(cx - 60)} {cy - 45} {num(cx + 20)} {cy + 10} {num(cx + 110)} {cy - 25}",
        f"M {num(cx - 100)} {cy + 70} C {num(cx - 40)} {cy + 50} {num(cx + 30)} {cy + 95} {num(cx + 95)} {cy + 70}",
        f"M {num(cx - 60)} {cy - 105} C {num(cx - 10)} {cy - 120} {num(cx + 40)} {cy - 95} {num(cx + 70)} {cy - 108}",
    ]
    body = f"""
  <rect width="{WIDTH}" height="{HEIGHT}" fill="#02040b"/>
  <g>
    {stars(3, 70, 6, 340)}
  </g>
  <circle cx="{num(cx)}" cy="{cy}" r="{r + 14}" fill="url(#air)"/>
  <circle cx="{num(cx)}" cy="{cy}" r="{r}" fill="url(#ocean)"/>
  <g fill="#3f9b4a" fill-opacity="0.9">
    {"".join(f'<path d="{d}"/>' for d in land)}
  </g>
  <g fill="none" stroke="#ffffff" stroke-opacity="0.75" stroke-width="9" stroke-linecap="round">
    {"".join(f'<path d="{d}"/>' for d in clouds)}
  </g>
  <ellipse cx="{num(cx)}" cy="{cy - r + 14}" rx="46" ry="12" fill="#ffffff" fill-opacity="0.85"/>"""
    return defs, body


SCENES = {"Solar": solar_scene, "Aurora": aurora_scene, "Earth": earth_scene}


def symbol(state):
    """The state's mark over the dimmed scene, centred where the scene's subject is."""
    cx, cy = WIDTH / 2, 190
    if state == "DataNotLoaded":
        return f"""
  <circle cx="{num(cx)}" cy="{cy}" r="58" fill="#1b2130" fill-opacity="0.85" stroke="#e8ecf4" stroke-width="6"/>
  <rect x="{num(cx - 6)}" y="{cy - 36}" width="12" height="44" rx="5" fill="#e8ecf4"/>
  <circle cx="{num(cx)}" cy="{cy + 26}" r="7.5" fill="#e8ecf4"/>"""
    if state == "DownloadingData":
        return f"""
  <circle cx="{num(cx)}" cy="{cy}" r="58" fill="#1b2130" fill-opacity="0.85" stroke="#8fd0ff" stroke-width="6"/>
  <rect x="{num(cx - 7)}" y="{cy - 38}" width="14" height="40" fill="#8fd0ff"/>
  <path d="M {num(cx - 26)} {cy - 2} L {num(cx + 26)} {cy - 2} L {num(cx)} {cy + 26} Z" fill="#8fd0ff"/>
  <rect x="{num(cx - 30)}" y="{cy + 32}" width="60" height="7" rx="3" fill="#8fd0ff"/>"""
    return ""


def picture(scene, state, texts):
    defs, body = SCENES[scene]()
    line, hint = texts[state]
    dim = "" if state == "Splash" else f'\n  <rect width="{WIDTH}" height="{HEIGHT}" fill="#000000" fill-opacity="0.55"/>'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">
  <defs>{defs}
  </defs>{body}{dim}{symbol(state)}
  <rect x="40" y="{TEXT_Y - 42}" width="{WIDTH - 80}" height="86" rx="14" fill="#000000" fill-opacity="0.45"/>
  {text_path(line, WIDTH / 2, TEXT_Y, 30, True, "#ffffff")}
  {text_path(hint, WIDTH / 2, TEXT_Y + 30, 18, False, "#d6dcea")}
</svg>
"""


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    languages = {"": STATES, **TRANSLATED_STATES}
    for language, texts in languages.items():
        suffix = f".{language}" if language else ""
        for scene in SCENES:
            for state in STATES:
                path = os.path.join(here, f"{state}{scene}{suffix}.svg")
                with open(path, "w", encoding="utf-8") as out:
                    out.write(picture(scene, state, texts))


if __name__ == "__main__":
    main()
