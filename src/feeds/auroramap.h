// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feedreaders.h"
#include "feeds/polarprojection.h"
#include "feeds/viewline.h"
#include "sky/skyposition.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// The aurora map: the OVATION grid drawn over one hemisphere in the polar
// projection, with coastlines, latitude circles, the night side, the user's
// place and the view lines. Drawn into an image without widgets, so that a
// worker thread can do it.
namespace Feeds {

// Outlines as runs of (longitude, latitude) in degrees.
using Coastlines = QList<QList<QPointF>>;

// The file resources/coastlines.txt: one polyline a line, "lon,lat lon,lat",
// lines starting with "#" are comments. Empty when it cannot be read.
Coastlines readCoastlines(const QString &path);
Coastlines coastlinesFromText(const QByteArray &text);

struct AuroraMapInput
{
    Hemisphere hemisphere = Hemisphere::North;
    // The grid; without one the map shows only what is drawn on top of it.
    std::optional<AuroraGrid> grid;
    // The lines to draw, the grid's first; estimated lines are dashed.
    QList<ViewLine> viewLines;
    std::optional<Sky::GeoPoint> place;
    QString placeName;
    Coastlines coastlines;
    // The moment of the night side: the grid's forecast time.
    QDateTime nightAt;
    QString title;
    // Under the title: what the picture is drawn from.
    QString subtitle;
    int size = 800;
    bool dark = false;
};

// The colour of a probability: transparent below 10 %, green, yellow at
// 50 %, red at 90 % and above.
QColor probabilityColour(int percent);

// The Sun's altitude at a point, degrees, from its subsolar point: enough
// for shading the night side.
double sunAltitude(const Sky::GeoPoint &subsolar, double latitude, double longitude);
Sky::GeoPoint subsolarPoint(const QDateTime &moment);

QImage drawAuroraMap(const AuroraMapInput &input);
// Where drawAuroraMap puts the disc in a picture of `size` pixels.
PolarProjection auroraMapProjection(Hemisphere hemisphere, int size);

} // namespace Feeds
