// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/protonflux.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

namespace Feeds {

namespace {

// Far above the largest event on record (about 4.4e4 pfu in 1989), and never
// below zero: anything outside is a fill value or a fault.
constexpr double kLargestFlux = 1e7;

std::optional<double> fluxOf(const QJsonValue &value)
{
    bool ok = value.isDouble();
    double flux = value.toDouble();
    if (value.isString())
        flux = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(flux) || flux < 0 || flux > kLargestFlux)
        return std::nullopt;
    return flux;
}

bool isTenMeV(const QJsonObject &row)
{
    QString energy = row.value(QLatin1String("energy")).toString();
    // With the spaces gone, ">=10 MeV" and ">=10MeV" are the same. The whole string is compared,
    // so ">=100 MeV" does not match.
    energy.remove(QLatin1Char(' '));
    return energy.compare(QLatin1String(">=10MeV"), Qt::CaseInsensitive) == 0;
}

} // namespace

Reading<QList<ProtonFlux>> readProtonFluxRows(const QByteArray &body)
{
    // Looked at before parsing, so that an error page is named as such and not reported as a JSON
    // syntax error at byte 1 or so.
    const QByteArray start = body.trimmed().left(64).toLower();
    if (start.startsWith("<!doctype html") || start.startsWith("<html"))
        return QStringLiteral("an HTML page, not JSON");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
    if (!document.isArray() || document.array().isEmpty())
        return QStringLiteral("not an array of rows");
    // Only the first row is checked for its fields, to tell a changed format from a few bad rows.
    // A first element that is no object becomes an empty one and fails on "time_tag".
    const QJsonObject first = document.array().first().toObject();
    for (const char *field : {"time_tag", "flux", "energy"}) {
        if (!first.contains(QLatin1String(field)))
            return QStringLiteral("no field \"%1\"").arg(QLatin1String(field));
    }
    QList<ProtonFlux> rows;
    for (const QJsonValue &value : document.array()) {
        const QJsonObject row = value.toObject();
        if (!isTenMeV(row))
            continue;
        const QDateTime time = feedTime(row.value(QLatin1String("time_tag")).toString());
        const std::optional<double> flux = fluxOf(row.value(QLatin1String("flux")));
        // A row without a usable time or flux is dropped and the rest are kept; a satellite that
        // is no number becomes 0.
        if (time.isValid() && flux)
            rows.append({time, *flux, row.value(QLatin1String("satellite")).toInt()});
    }
    // A successful result therefore has at least one row, which readProtonFlux() relies on when it
    // takes the last.
    if (rows.isEmpty())
        return QStringLiteral("no row of the >=10 MeV band");
    // Stable, so of rows with the same time the one later in the body stays later and counts as
    // the newest.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ProtonFlux &a, const ProtonFlux &b) { return a.time < b.time; });
    return rows;
}

Reading<ProtonFlux> readProtonFlux(const QByteArray &body)
{
    Reading<QList<ProtonFlux>> rows = readProtonFluxRows(body);
    if (const QList<ProtonFlux> *read = value(rows))
        return read->constLast();
    return failure(rows);
}

int radiationStormLevel(double flux)
{
    // Written as a negation so that a NaN gives level 0 too, and never reaches the logarithm.
    if (!(flux >= 10))
        return 0;
    // 50 pfu has a logarithm of about 1.7 and gives S1; 1000 gives S3; from 1e5 on it stays at 5.
    // The small addition keeps an exact power of ten from dropping a level through rounding.
    return std::min(5, int(std::floor(std::log10(flux) + 1e-9)));
}

QJsonValue protonsJson(const std::optional<ProtonFlux> &protons)
{
    if (!protons)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("flux"), protons->flux},
                       {QStringLiteral("time"), protons->time.toUTC().toString(Qt::ISODate)}};
}

} // namespace Feeds
