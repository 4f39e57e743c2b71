// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/skyposition.h"

#include <QList>
#include <QString>

#include <optional>

class ResourceFolder;

// The user's place: a name and a point on the Earth, typed as coordinates or
// picked from the list of large cities that ships with the program.

struct Place
{
    QString name; // may be empty: the coordinates then name it
    Sky::GeoPoint point;

    // The name, or the coordinates when there is none.
    QString title() const;
};

// Coordinates read from a text, or why they could not be read.
struct CoordinatesReading
{
    std::optional<Sky::GeoPoint> point;
    QString problem;
};

// Reads "48.85, 2.35", "48.85 N 2.35 E", "48.85°N, 2.35°W", "-33.87 151.21" or
// "48,85 N 2,35 E" (a decimal comma): latitude first unless the letters say
// otherwise ("2.35 E 48.85 N"); north and east are positive. Degrees only,
// in decimals.
CoordinatesReading readCoordinates(const QString &text);

// "48.85° N, 2.35° E", to two decimals (about a kilometre).
QString formatCoordinates(const Sky::GeoPoint &point);

// One entry of the list of cities.
struct City
{
    QString name;
    QString country;
    Sky::GeoPoint point;

    // "Paris, France"
    QString label() const;
};

// The cities of the tab-separated file at `path` (name, country, latitude,
// longitude; lines starting with "#" are comments), in the file's order.
// Lines that cannot be read are left out; a missing file gives none.
QList<City> readCities(const QString &path);
// The list that ships in the resource folder ("Cities.tsv").
QList<City> standardCities(const ResourceFolder &resources);
