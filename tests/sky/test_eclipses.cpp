// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/eclipses.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

namespace {

// The reference table was computed once by an independent ephemeris
// (astronomy-engine; scripts/eclipse-reference/ holds the script, the table
// names the tool's version).
QJsonObject readReference()
{
    // A file that cannot be opened and one that is not JSON both end as an empty object.
    // initTestCase() notices that when it looks for the tool's name.
    QFile file(QStringLiteral(CORVALET_TEST_DATA "/data/eclipse-reference.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QDateTime instant(const QJsonValue &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODate);
}

// The table knows two words for the body; whatever is not "sun" counts as the Moon.
Sky::Body bodyOf(const QJsonObject &entry)
{
    return entry.value(QLatin1String("body")).toString() == QLatin1String("sun") ? Sky::Body::Sun : Sky::Body::Moon;
}

// The program's eclipse nearest to a reference one, or none within a day.
std::optional<Eclipses::Eclipse> matching(const QJsonObject &entry)
{
    const QDateTime peak = instant(entry.value(QLatin1String("peak")));
    // The search begins a day early, so an eclipse whose computed peak falls a little before the
    // reference one is still found. Only the same body is asked for, because solar and lunar
    // eclipses follow each other by about two weeks and the single result could otherwise be the
    // wrong one.
    const QList<Eclipses::Eclipse> found = Eclipses::eclipsesFrom(
        peak.addDays(-1), 1, bodyOf(entry) == Sky::Body::Sun ? Eclipses::Bodies::Sun : Eclipses::Bodies::Moon);
    // If the program missed this eclipse, the search would go on to the next one, perhaps months
    // later. More than 86400 seconds from the reference peak therefore counts as not found.
    if (found.isEmpty() || std::abs(found.first().peak.secsTo(peak)) > 86400)
        return std::nullopt;
    return found.first();
}

// The worst difference of each figure over the table.
struct Worst
{
    qint64 seconds = 0;
    double magnitude = 0.0;
    double obscuration = 0.0;
    double altitude = 0.0;
    QString where;

    // Keeps the label together with the largest contact error, so the summary can say where it
    // occurred. On a tie the earlier label stays, and if no error exceeds 0 the label remains
    // empty.
    void seconds_(qint64 value, const QString &at)
    {
        if (value > seconds) {
            seconds = value;
            where = at;
        }
    }
};

} // namespace

// Holds the program's eclipses against a reference table that initTestCase() loads once; the other
// slots only read it. Most slots take an entry, look up the program's eclipse for it with
// matching(), and compare either the eclipse as a whole or its circumstances at the listed places.
// The Tokyo case works from a fixed date instead and does not use the table.
class TestEclipses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QJsonObject reference = readReference();
        // QtTest runs this slot first and skips the others if it fails. An unreadable table
        // therefore shows as one clear failure, not as loops that pass because they have nothing
        // to go through.
        QVERIFY(reference.value(QLatin1String("tool")).toString().startsWith(QLatin1String("astronomy-engine")));
        _eclipses = reference.value(QLatin1String("eclipses")).toArray();
        QVERIFY2(_eclipses.size() >= 40, "the reference table could not be read");
    }

    // The table spans 1900 to 2100, with every kind of both bodies and at
    // least 20 places.
    void referenceCoversTheCentury()
    {
        QSet<QString> kinds;
        QSet<QString> places;
        for (const QJsonValue &value : std::as_const(_eclipses)) {
            const QJsonObject entry = value.toObject();
            // The body is part of the entry, so a total eclipse of the Sun and one of the Moon
            // count as two kinds.
            kinds.insert(entry.value(QLatin1String("body")).toString() + QLatin1Char(' ') +
                         entry.value(QLatin1String("kind")).toString());
            for (const QJsonValue &place : entry.value(QLatin1String("places")).toArray())
                places.insert(place.toObject().value(QLatin1String("name")).toString());
        }
        // Seven is the full number: partial, annular, total and hybrid for the Sun, and penumbral,
        // partial and total for the Moon.
        QCOMPARE(kinds.size(), 7);
        QVERIFY(places.size() >= 20);
        // Reading the span from the first and last entries relies on the table being in order of
        // time.
        QVERIFY(instant(_eclipses.first().toObject().value(QLatin1String("peak"))).date().year() < 1905);
        QVERIFY(instant(_eclipses.last().toObject().value(QLatin1String("peak"))).date().year() > 2095);
    }

    // Every reference eclipse is found, of the same kind, its peak within 2
    // minutes and its magnitudes within 0.01.
    void eclipsesAgree()
    {
        // The worst values serve the summary line only; the limits are checked for each eclipse on
        // its own, so a failure names the eclipse.
        qint64 worstPeak = 0;
        double worstMagnitude = 0.0;
        for (const QJsonValue &value : std::as_const(_eclipses)) {
            const QJsonObject entry = value.toObject();
            const QString label = entry.value(QLatin1String("body")).toString() + QLatin1Char(' ') +
                                  entry.value(QLatin1String("peak")).toString();
            const std::optional<Eclipses::Eclipse> eclipse = matching(entry);
            QVERIFY2(eclipse, qPrintable(label + QLatin1String(" not found")));
            QCOMPARE(Eclipses::kindName(eclipse->kind), entry.value(QLatin1String("kind")).toString());
            const qint64 peakError = std::abs(eclipse->peak.secsTo(instant(entry.value(QLatin1String("peak")))));
            QVERIFY2(peakError <= 120, qPrintable(label + QStringLiteral(": peak %1 s off").arg(peakError)));
            worstPeak = std::max(worstPeak, peakError);
            const double magnitudeError =
                std::abs(eclipse->magnitude - entry.value(QLatin1String("magnitude")).toDouble());
            QVERIFY2(magnitudeError <= 0.01,
                     qPrintable(label + QStringLiteral(": magnitude %1 against %2")
                                            .arg(eclipse->magnitude)
                                            .arg(entry.value(QLatin1String("magnitude")).toDouble())));
            worstMagnitude = std::max(worstMagnitude, magnitudeError);
            // The penumbral magnitude describes the Moon in the Earth's outer shadow and is
            // compared for lunar eclipses alone.
            if (!eclipse->isSolar()) {
                const double penumbralError =
                    std::abs(eclipse->penumbralMagnitude - entry.value(QLatin1String("penumbralMagnitude")).toDouble());
                QVERIFY2(penumbralError <= 0.01, qPrintable(label + QLatin1String(": penumbral magnitude")));
                worstMagnitude = std::max(worstMagnitude, penumbralError);
            }
        }
        // The casts match the %lld in the format, since qsizetype and qint64 need not be declared
        // as that same type on every platform.
        qInfo("%lld eclipses: peaks within %lld s, magnitudes within %.4f", qlonglong(_eclipses.size()),
              qlonglong(worstPeak), worstMagnitude);
    }

    // At each place: the same local kind and visibility, the same contacts
    // within 2 minutes, the magnitude and the obscuration within 0.01.
    void placesAgree()
    {
        Worst worst;
        int compared = 0;
        for (const QJsonValue &value : std::as_const(_eclipses)) {
            const QJsonObject entry = value.toObject();
            const std::optional<Eclipses::Eclipse> eclipse = matching(entry);
            QVERIFY(eclipse);
            for (const QJsonValue &placeValue : entry.value(QLatin1String("places")).toArray()) {
                const QJsonObject place = placeValue.toObject();
                const Sky::GeoPoint point{place.value(QLatin1String("latitude")).toDouble(),
                                          place.value(QLatin1String("longitude")).toDouble()};
                // The three texts fill %1 to %3 in one call. Each later arg() takes the lowest
                // marker left, so the latitude goes to %4 and the longitude to %5.
                const QString label = QStringLiteral("%1 %2 at %3 (%4, %5)")
                                          .arg(entry.value(QLatin1String("body")).toString(),
                                               entry.value(QLatin1String("peak")).toString(),
                                               place.value(QLatin1String("name")).toString())
                                          .arg(point.latitude)
                                          .arg(point.longitude);
                const Eclipses::LocalCircumstances local = Eclipses::localCircumstances(*eclipse, point);
                QVERIFY2(Eclipses::kindName(local.kind) == place.value(QLatin1String("kind")).toString(),
                         qPrintable(label + QLatin1String(": ") + Eclipses::kindName(local.kind)));
                QVERIFY2(local.visible == place.value(QLatin1String("visible")).toBool(), qPrintable(label));
                const QJsonArray contacts = place.value(QLatin1String("contacts")).toArray();
                // Equal counts are needed before the loop, which uses one index for both lists. On
                // a mismatch QCOMPARE leaves the slot, so at() is not reached with an index past
                // the end.
                QCOMPARE(local.contacts.size(), contacts.size());
                for (qsizetype i = 0; i < contacts.size(); ++i) {
                    const QJsonObject expected = contacts.at(i).toObject();
                    // Contacts are paired by position, so the program has to list them in the
                    // table's order. Comparing the name first keeps a time from being measured
                    // against another contact.
                    QCOMPARE(local.contacts.at(i).name, expected.value(QLatin1String("name")).toString());
                    const qint64 error =
                        std::abs(local.contacts.at(i).time.secsTo(instant(expected.value(QLatin1String("time")))));
                    QVERIFY2(
                        error <= 120,
                        qPrintable(label + QStringLiteral(": %1 %2 s off").arg(local.contacts.at(i).name).arg(error)));
                    worst.seconds_(error, label + QLatin1Char(' ') + local.contacts.at(i).name);
                    // Altitude differences are gathered for the summary; no limit is set on them
                    // in this slot.
                    worst.altitude =
                        std::max(worst.altitude, std::abs(local.contacts.at(i).altitude -
                                                          expected.value(QLatin1String("altitude")).toDouble()));
                }
                // Magnitude and obscuration are compared only at places for which the table gives
                // an obscuration.
                if (place.contains(QLatin1String("obscuration"))) {
                    const double magnitudeError =
                        std::abs(local.magnitude - place.value(QLatin1String("magnitude")).toDouble());
                    const double obscurationError =
                        std::abs(local.obscuration - place.value(QLatin1String("obscuration")).toDouble());
                    QVERIFY2(magnitudeError <= 0.01, qPrintable(label + QLatin1String(": magnitude")));
                    QVERIFY2(obscurationError <= 0.01, qPrintable(label + QLatin1String(": obscuration")));
                    worst.magnitude = std::max(worst.magnitude, magnitudeError);
                    worst.obscuration = std::max(worst.obscuration, obscurationError);
                }
                ++compared;
            }
        }
        qInfo("%d eclipses at places: contacts within %lld s (%s), altitudes within %.3f deg, magnitudes within "
              "%.4f, obscurations within %.4f",
              compared, qlonglong(worst.seconds), qPrintable(worst.where), worst.altitude, worst.magnitude,
              worst.obscuration);
    }

    // A central eclipse is total (or annular) on its central line and only
    // partial 500 km away on either side of the path.
    void centralLineAndAcrossThePath_data()
    {
        // Holds just the date, which is matched against the beginning of the peak's full time in
        // the table.
        QTest::addColumn<QString>("peak");
        QTest::addColumn<QString>("centralKind");
        QTest::newRow("total, 2017-08-21") << "2017-08-21"
                                           << "total";
        QTest::newRow("total, 2024-04-08") << "2024-04-08"
                                           << "total";
        QTest::newRow("annular, 2023-10-14") << "2023-10-14"
                                             << "annular";
        QTest::newRow("total, 2027-08-02") << "2027-08-02"
                                           << "total";
    }

    void centralLineAndAcrossThePath()
    {
        QFETCH(QString, peak);
        QFETCH(QString, centralKind);
        QJsonObject entry;
        for (const QJsonValue &value : std::as_const(_eclipses)) {
            // A date can pick out one entry at most: an eclipse of the Sun needs a new Moon and
            // one of the Moon a full Moon, about two weeks apart.
            if (value.toObject().value(QLatin1String("peak")).toString().startsWith(peak))
                entry = value.toObject();
        }
        QVERIFY(!entry.isEmpty());
        const std::optional<Eclipses::Eclipse> eclipse = matching(entry);
        QVERIFY(eclipse);
        // Keyed by the place names used in the table. Places with other names are passed over in
        // the loop.
        const QHash<QString, QString> expected = {
            {QStringLiteral("central line"), centralKind},
            {QStringLiteral("500 km left of the path"), QStringLiteral("partial")},
            {QStringLiteral("500 km right of the path"), QStringLiteral("partial")}};
        int found = 0;
        for (const QJsonValue &value : entry.value(QLatin1String("places")).toArray()) {
            const QJsonObject place = value.toObject();
            const QString name = place.value(QLatin1String("name")).toString();
            if (!expected.contains(name))
                continue;
            ++found;
            const Sky::GeoPoint point{place.value(QLatin1String("latitude")).toDouble(),
                                      place.value(QLatin1String("longitude")).toDouble()};
            const Eclipses::LocalCircumstances local = Eclipses::localCircumstances(*eclipse, point);
            QCOMPARE(Eclipses::kindName(local.kind), expected.value(name));
            // C2 is the second contact, where the total or annular phase begins. A place that sees
            // only a partial eclipse has no such moment, so the contact must be absent there.
            QCOMPARE(local.contact(QStringLiteral("C2")).has_value(), name == QLatin1String("central line"));
            QVERIFY(local.visible);
            // In totality the Sun's disc is covered entirely, which is 1.0. An annular eclipse
            // leaves a ring even on the central line, so that case belongs with the partial ones
            // below 0.99.
            if (centralKind == QLatin1String("total") && name == QLatin1String("central line"))
                QCOMPARE(local.obscuration, 1.0);
            else
                QVERIFY(local.obscuration < 0.99);
        }
        // Counts the three named places, so that one renamed or dropped from the table fails here
        // and is not silently passed over.
        QCOMPARE(found, 3);
    }

    // Tokyo saw the total lunar eclipse of 2025-03-14 only as the Moon rose,
    // after the umbra had left it: the contacts before moonrise are below the
    // horizon, and the part seen runs from moonrise to the last contact.
    void lunarEclipseWithTheMoonBelowTheHorizon()
    {
        const QList<Eclipses::Eclipse> found =
            Eclipses::eclipsesFrom(QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC), 1, Eclipses::Bodies::Moon);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().kind, Eclipses::Kind::Total);
        const Sky::GeoPoint tokyo{35.68, 139.69};
        const Eclipses::LocalCircumstances local = Eclipses::localCircumstances(found.first(), tokyo);
        // A total lunar eclipse has the full set: entry into and exit from the penumbra (P1, P4),
        // the four umbral contacts (U1 to U4) and the greatest eclipse.
        QCOMPARE(local.contacts.size(), 7);
        QVERIFY(local.visible);
        for (const char *name : {"P1", "U1", "U2", "greatest", "U3", "U4"})
            QVERIFY2(local.contact(QLatin1String(name))->altitude < 0.0, name);
        QVERIFY(local.contact(QStringLiteral("P4"))->altitude > 0.0);
        QVERIFY(local.seenFrom && local.seenUntil && local.deepestSeen);
        // The Moon is up by the last contact, so what ends the view is the end of the eclipse and
        // not moonset.
        QCOMPARE(*local.seenUntil, local.contact(QStringLiteral("P4"))->time);
        QVERIFY(*local.seenFrom > local.contact(QStringLiteral("U4"))->time);
        // After the greatest eclipse the Moon only moves out of the shadow, so the deepest moment
        // seen from here is the first one, moonrise.
        QCOMPARE(*local.deepestSeen, *local.seenFrom);
        // Seen from moonrise: the Moon's centre on the horizon then.
        const double altitude =
            Sky::horizontalPosition(Sky::Body::Moon, Sky::julianDateFromMsecs(local.seenFrom->toMSecsSinceEpoch()),
                                    tokyo)
                .altitude;
        // The position is computed afresh for the reported time. At this latitude the Moon climbs
        // roughly 0.2 degrees a minute, so 0.02 degrees means the moonrise is right to about 6
        // seconds.
        QVERIFY2(std::abs(altitude) < 0.02, qPrintable(QString::number(altitude)));
        // The umbra left the Moon before it rose, so nothing of the umbral phase is seen. The
        // penumbra still covers most of the disc, which the next check expects.
        QCOMPARE(local.deepestSeenCoverage, 0.0);
        QVERIFY(local.deepestSeenPenumbral > 0.9);
    }

    // Over the table, wherever the Moon rises or sets during a lunar eclipse
    // the contacts are on the same side of the horizon as the reference's.
    void lunarEclipsesAcrossTheHorizon()
    {
        // Counts the places where the Moon crosses the horizon during the eclipse. The check after
        // the loops needs it, since the table might otherwise hold too few such places to prove
        // much.
        int mixed = 0;
        for (const QJsonValue &value : std::as_const(_eclipses)) {
            const QJsonObject entry = value.toObject();
            if (bodyOf(entry) != Sky::Body::Moon)
                continue;
            const std::optional<Eclipses::Eclipse> eclipse = matching(entry);
            QVERIFY(eclipse);
            for (const QJsonValue &placeValue : entry.value(QLatin1String("places")).toArray()) {
                const QJsonArray contacts = placeValue.toObject().value(QLatin1String("contacts")).toArray();
                bool above = false;
                bool below = false;
                for (const QJsonValue &contact : contacts) {
                    const double altitude = contact.toObject().value(QLatin1String("altitude")).toDouble();
                    // Contacts within half a degree of the horizon count for neither side, because
                    // a small difference between the two calculations could move them across it.
                    // An altitude of 0.3, for example, sets neither flag.
                    above = above || altitude > 0.5;
                    below = below || altitude < -0.5;
                }
                // Only places with contacts clearly on both sides matter here: there the Moon rose
                // or set between the first contact and the last.
                if (!above || !below)
                    continue;
                ++mixed;
                const Sky::GeoPoint point{placeValue.toObject().value(QLatin1String("latitude")).toDouble(),
                                          placeValue.toObject().value(QLatin1String("longitude")).toDouble()};
                const Eclipses::LocalCircumstances local = Eclipses::localCircumstances(*eclipse, point);
                QVERIFY(local.visible && local.seenFrom && local.seenUntil);
                for (qsizetype i = 0; i < contacts.size(); ++i) {
                    const double expected = contacts.at(i).toObject().value(QLatin1String("altitude")).toDouble();
                    // The same half degree is left out again, so the sign is compared only where
                    // the reference is clear of the horizon.
                    if (std::abs(expected) > 0.5)
                        QCOMPARE(local.contacts.at(i).altitude > 0.0, expected > 0.0);
                }
                // The part seen must lie within the eclipse. The start may equal the first
                // contact, when the Moon is already up then, and likewise the end may equal the
                // last one, but the span between must not be empty.
                QVERIFY(local.contacts.constFirst().time <= *local.seenFrom);
                QVERIFY(*local.seenFrom < *local.seenUntil);
                // The message gives milliseconds, because these two times may differ by less than
                // a second.
                QVERIFY2(*local.seenUntil <= local.contacts.constLast().time,
                         qPrintable(entry.value(QLatin1String("peak")).toString() + QLatin1Char(' ') +
                                    local.seenUntil->toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
                                    local.contacts.constLast().time.toString(Qt::ISODateWithMs)));
            }
        }
        QVERIFY2(mixed >= 20, qPrintable(QString::number(mixed)));
    }

private:
    // Filled once in initTestCase(). The slots loop over it through std::as_const, since a loop
    // over the non-const member could detach the implicitly shared array and copy it.
    QJsonArray _eclipses;
};

QTEST_GUILESS_MAIN(TestEclipses)
#include "test_eclipses.moc"
