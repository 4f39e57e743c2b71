// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/place.h"

#include "platform/resources.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace {

// One coordinate: a number (decimal point or comma), an optional degrees sign
// and an optional hemisphere letter.
struct Coordinate
{
    // Keeps a minus sign that was typed; `negative` only records that there was one, so that a
    // sign together with a letter can be refused.
    double value = 0.0;
    bool negative = false;
    // Null when no letter was typed, otherwise in upper case.
    QChar letter;
};

// `first` is the capture group of the number, and the group after it holds the letter: 1 and 2 for
// the first coordinate, 3 and 4 for the second.
Coordinate coordinateFrom(const QRegularExpressionMatch &match, int first)
{
    Coordinate coordinate;
    QString number = match.captured(first);
    coordinate.negative = number.startsWith(QLatin1Char('-'));
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    coordinate.value = number.toDouble();
    const QString letter = match.captured(first + 1);
    if (!letter.isEmpty())
        coordinate.letter = letter.at(0).toUpper();
    return coordinate;
}

bool isLatitudeLetter(QChar letter)
{
    return letter == QLatin1Char('N') || letter == QLatin1Char('S');
}

bool isLongitudeLetter(QChar letter)
{
    return letter == QLatin1Char('E') || letter == QLatin1Char('W');
}

// The signed value: south and west are negative.
double signedValue(const Coordinate &coordinate)
{
    const bool southOrWest = coordinate.letter == QLatin1Char('S') || coordinate.letter == QLatin1Char('W');
    // Relies on readCoordinates having refused a minus sign with a letter; otherwise "-33.9 S"
    // would turn north.
    return southOrWest ? -coordinate.value : coordinate.value;
}

QString trimmedNumber(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

QString Place::title() const
{
    return name.isEmpty() ? formatCoordinates(point) : name;
}

// Returns either a point with an empty message or no point with a message for the user.
CoordinatesReading readCoordinates(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {std::nullopt,
                QCoreApplication::translate(
                    "Place", "No coordinates given; type them as \"48.85, 2.35\" or \"48.85 N 2.35 E\".")};

    // The number's comma is a decimal comma only when digits follow it at
    // once; "48.85,2.35" and "48,85, 2,35" both read as two numbers.
    static const QRegularExpression pattern(QStringLiteral(
        "^([+-]?\\d+(?:[.,]\\d+)?)\\s*[°º]?\\s*([NSEWnsew])?\\s*(?:[,;/]\\s*|\\s+)([+-]?\\d+(?:[.,]\\d+)?)\\s*[°º]?"
        "\\s*([NSEWnsew])?$"));
    // The decimals are given up when the text matches no other way: "48,85" alone reads as 48 and
    // 85, while "48.85" alone fails, a point being no separator.
    const QRegularExpressionMatch match = pattern.match(trimmed);
    if (!match.hasMatch()) {
        return {std::nullopt,
                QCoreApplication::translate("Place", "Cannot read \"%1\" as a latitude and a longitude; type them as "
                                                     "\"48.85, 2.35\" or \"48.85 N 2.35 E\".")
                    .arg(trimmed)};
    }
    Coordinate latitude = coordinateFrom(match, 1);
    Coordinate longitude = coordinateFrom(match, 3);
    // A longitude typed first is put in its place: "2.35 E 48.85 N" and "2.35 E, 48.85" are both
    // swapped. With two longitude letters nothing is swapped, and the next test refuses the text.
    if (isLongitudeLetter(latitude.letter) && (longitude.letter.isNull() || isLatitudeLetter(longitude.letter)))
        std::swap(latitude, longitude);
    if (isLongitudeLetter(latitude.letter) || isLatitudeLetter(longitude.letter)) {
        return {std::nullopt,
                QCoreApplication::translate("Place", "\"%1\": the latitude takes N or S and the longitude E or W.")
                    .arg(trimmed)};
    }
    for (const Coordinate &coordinate : {latitude, longitude}) {
        if (coordinate.negative && !coordinate.letter.isNull()) {
            const QString letters = isLatitudeLetter(coordinate.letter)
                                        ? QCoreApplication::translate("Place", "N or S")
                                        : QCoreApplication::translate("Place", "E or W");
            return {std::nullopt,
                    QCoreApplication::translate("Place", "\"%1\": give a minus sign or a letter (%2), not both.")
                        .arg(trimmed, letters)};
        }
    }
    const double north = signedValue(latitude);
    const double east = signedValue(longitude);
    // The range is checked after the swap, so each limit meets the right coordinate. Exactly 90
    // and 180 are allowed.
    if (std::abs(north) > 90.0) {
        return {std::nullopt,
                QCoreApplication::translate("Place", "The latitude %1 is beyond the poles; it goes from 90 S to 90 N.")
                    .arg(trimmedNumber(north))};
    }
    if (std::abs(east) > 180.0) {
        return {std::nullopt,
                QCoreApplication::translate("Place", "The longitude %1 is out of range; it goes from 180 W to 180 E.")
                    .arg(trimmedNumber(east))};
    }
    return {Sky::GeoPoint{north, east}, QString()};
}

// Zero counts as north and east. The result, such as "48.85° N, 2.35° E", is a form that
// readCoordinates accepts, though only two decimals survive.
QString formatCoordinates(const Sky::GeoPoint &point)
{
    const QChar northSouth = point.latitude < 0.0 ? QLatin1Char('S') : QLatin1Char('N');
    const QChar eastWest = point.longitude < 0.0 ? QLatin1Char('W') : QLatin1Char('E');
    return QStringLiteral("%1° %2, %3° %4")
        .arg(trimmedNumber(std::abs(point.latitude)), northSouth, trimmedNumber(std::abs(point.longitude)), eastWest);
}

QString City::label() const
{
    return name + QStringLiteral(", ") + country;
}

// Expects UTF-8 lines of four fields separated by tabs: name, country, latitude, longitude. A file
// that cannot be opened gives an empty list, and a line that does not fit is skipped without
// notice, so one bad entry does not cost the others.
QList<City> readCities(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<City> cities;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 4)
            continue;
        bool latitudeRead = false;
        bool longitudeRead = false;
        const double latitude = fields[2].toDouble(&latitudeRead);
        const double longitude = fields[3].toDouble(&longitudeRead);
        // The same limits as in readCoordinates, but here the numbers need a decimal point and
        // carry their sign instead of a letter.
        if (!latitudeRead || !longitudeRead || std::abs(latitude) > 90.0 || std::abs(longitude) > 180.0 ||
            fields[0].isEmpty())
            continue;
        cities.append({fields[0], fields[1], {latitude, longitude}});
    }
    return cities;
}

// Reads the file again on each call, so a caller that needs the list often should keep it.
QList<City> standardCities(const ResourceFolder &resources)
{
    return readCities(resources.path(QStringLiteral("Cities.tsv")));
}
