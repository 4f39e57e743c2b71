#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvalet authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the eight Moon phase pictures MoonPhase0.svg ... MoonPhase7.svg.

Phase k shows the disc at phase fraction k / 8 as seen from the northern
hemisphere: 0 new, 2 first quarter (lit on the right), 4 full, 6 last quarter
(lit on the left). The unlit part keeps a faint earthshine and the disc a soft
rim, so that every phase, the new Moon too, reads on dark and light backgrounds
and at small sizes.

Run it from anywhere; it writes next to itself:  python3 make-moon-phases.py
"""

import math
import os

SIZE = 256
CENTRE = SIZE / 2
RADIUS = 120.0

# Dark plains of the near side, as (x, y, rx, ry, rotation) in disc units
# (-1..1, y downwards). Kept well inside the rim so that no clipping is needed.
MARIA = [
    (-0.30, -0.38, 0.26, 0.20, -20),  # the large plain of the upper left
    (0.12, -0.36, 0.15, 0.13, 10),
    (0.30, -0.10, 0.17, 0.14, -15),
    (0.62, -0.22, 0.11, 0.09, 0),
    (-0.52, 0.05, 0.22, 0.36, 15),  # the broad western ocean
    (-0.16, 0.34, 0.17, 0.12, 25),
    (0.44, 0.22, 0.12, 0.16, -10),
    (0.05, 0.05, 0.08, 0.07, 0),
]

# A few bright young craters, small dots.
CRATERS = [(-0.10, 0.72, 0.045), (0.55, 0.50, 0.03), (-0.70, -0.45, 0.03)]


def num(value):
    """Shortest stable text for a coordinate."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def terminator(fraction):
    """Path pieces for the lit and the unlit part at `fraction` (0 <= f < 1).

    The terminator is half an ellipse through the poles whose horizontal
    half-axis is R * |cos(2 pi f)|; it bulges towards the lit limb for a
    crescent and away from it for a gibbous Moon.
    """
    waxing = fraction < 0.5
    side = 1.0 if waxing else -1.0
    offset = side * RADIUS * math.cos(2.0 * math.pi * fraction)
    top = (CENTRE, CENTRE - RADIUS)
    bottom = (CENTRE, CENTRE + RADIUS)
    r = RADIUS
    rx = abs(offset)
    if rx < 0.01:
        back = f"L {num(top[0])} {num(top[1])}"
    else:
        # From the south pole back to the north pole through x = centre + offset:
        # through the right-hand side that is counter-clockwise (sweep 0).
        sweep = 0 if offset > 0 else 1
        back = f"A {num(rx)} {num(r)} 0 0 {sweep} {num(top[0])} {num(top[1])}"
    start = f"M {num(top[0])} {num(top[1])}"
    # The limb from north to south pole: the lit limb is on the right while waxing.
    lit_sweep = 1 if waxing else 0
    lit = f"{start} A {num(r)} {num(r)} 0 0 {lit_sweep} {num(bottom[0])} {num(bottom[1])} {back} Z"
    dark = f"{start} A {num(r)} {num(r)} 0 0 {1 - lit_sweep} {num(bottom[0])} {num(bottom[1])} {back} Z"
    return lit, dark


def picture(index):
    fraction = index / 8.0
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
        "  <defs>",
        '    <radialGradient id="face" cx="0.46" cy="0.44" r="0.56">',
        '      <stop offset="0" stop-color="#fbf8ee"/>',
        '      <stop offset="0.75" stop-color="#ebe4cf"/>',
        '      <stop offset="1" stop-color="#cfc6ab"/>',
        "    </radialGradient>",
        "  </defs>",
        f'  <circle cx="{num(CENTRE)}" cy="{num(CENTRE)}" r="{num(RADIUS)}" fill="url(#face)"/>',
        '  <g fill="#8c8572" fill-opacity="0.26">',
    ]
    for x, y, rx, ry, rotation in MARIA:
        cx, cy = CENTRE + x * RADIUS, CENTRE + y * RADIUS
        out.append(
            f'    <ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx * RADIUS)}" ry="{num(ry * RADIUS)}" '
            f'transform="rotate({rotation} {num(cx)} {num(cy)})"/>'
        )
    out.append("  </g>")
    out.append('  <g fill="#fffdf6" fill-opacity="0.7">')
    for x, y, r in CRATERS:
        out.append(f'    <circle cx="{num(CENTRE + x * RADIUS)}" cy="{num(CENTRE + y * RADIUS)}" r="{num(r * RADIUS)}"/>')
    out.append("  </g>")

    # The night side: dark enough to read as shadow on white, light enough to
    # stand apart from a black background, with the plains faintly showing.
    shadow = '  <{} fill="#343c4e" fill-opacity="0.93"{}/>'
    if index == 0:
        out.append(shadow.format("circle", f' cx="{num(CENTRE)}" cy="{num(CENTRE)}" r="{num(RADIUS)}"'))
    elif index != 4:
        _, dark = terminator(fraction)
        out.append(shadow.format("path", f' d="{dark}"'))

    out.append(
        f'  <circle cx="{num(CENTRE)}" cy="{num(CENTRE)}" r="{num(RADIUS)}" fill="none" '
        f'stroke="#9ea6b6" stroke-opacity="0.6" stroke-width="5"/>'
    )
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for index in range(8):
        with open(os.path.join(folder, f"MoonPhase{index}.svg"), "w", encoding="utf-8") as file:
            file.write(picture(index))


if __name__ == "__main__":
    main()
