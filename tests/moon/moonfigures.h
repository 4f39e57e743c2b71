// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The Moon's display texts for January 1, 2000 at 00:00 in UTC: what the
// calculator and the view must both show, in either hemisphere.
inline QStringList moonFiguresForJanuaryFirst2000()
{
    return {"Moon Phase for January 01, 2000 12:00 AM",
            "Phase Percent: 82.56%",
            "Illumination: 27.14%",
            "Distance: 398,596.29 km",
            "Age: 24 days, 9 hours, 6 minutes",
            "Next Full Moon: January 21, 2000 04:41 AM",
            "Next New Moon: January 06, 2000 06:14 PM"};
}
