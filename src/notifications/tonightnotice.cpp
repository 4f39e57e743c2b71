// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/tonightnotice.h"

#include "feeds/tonight.h"

#include <QCoreApplication>

namespace Notifications {

namespace {

// Decides at each update whether tonight's aurora verdict earns a notice. Place, level and local
// hour are tested before the night is worked out, then its date is compared with the night last
// told and its verdict with the user's level. That date is the only state and changes only when a
// notice is returned, so a verdict that rises later in the evening can still be told. It must be
// restored before the first update of a run, or the same night may be told twice.
constexpr int kNoticeHour = 12;

bool reaches(Feeds::Verdict verdict, TonightLevel level)
{
    switch (level) {
    case TonightLevel::Off: return false;
    case TonightLevel::Likely: return verdict == Feeds::Verdict::Likely;
    case TonightLevel::Possible: break;
    }
    // For Possible, everything but Unlikely is enough, so a Likely verdict reaches it too.
    return verdict != Feeds::Verdict::Unlikely;
}

QString clock(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("HH:mm"));
}

} // namespace

TonightLevel tonightLevelFromText(const QString &text)
{
    if (text == QLatin1String("off"))
        return TonightLevel::Off;
    if (text == QLatin1String("possible"))
        return TonightLevel::Possible;
    return TonightLevel::Likely;
}

std::optional<Notice> TonightNotice::update(const Feeds::Conditions &conditions, const std::optional<Place> &place,
                                            const QDateTime &now, TonightLevel level)
{
    // After midnight the hour is below 12 again, so a night not told by 23:59 gets no notice in
    // its small hours.
    if (!place || level == TonightLevel::Off || now.toLocalTime().time().hour() < kNoticeHour)
        return std::nullopt;
    const Feeds::Tonight tonight =
        Feeds::tonightAt(conditions, place->point, now, conditions.clouds.has_value(), conditions.clouds);
    // The night is known by the local date of its evening.
    const QDate night = tonight.from.toLocalTime().date();
    if (night == _toldNight || !reaches(tonight.verdict, level))
        return std::nullopt;
    _toldNight = night;

    Notice notice;
    notice.kind = EventKind::Aurora;
    notice.key = QStringLiteral("aurora-tonight-%1").arg(night.toString(Qt::ISODate));
    const QString title = tonight.verdict == Feeds::Verdict::Likely
                              ? QCoreApplication::translate("Notifications", "Aurora likely tonight at %1, %2–%3")
                              : QCoreApplication::translate("Notifications", "Aurora possible tonight at %1, %2–%3");
    // All three texts go into one arg() call, which replaces them in a single pass: a "%2" within
    // a place's title stays as it is.
    notice.title = title.arg(place->title(), clock(tonight.spanFrom), clock(tonight.spanTo));
    notice.body = Feeds::tonightLine(tonight);
    notice.category = QStringLiteral("x-corvalet.aurora");
    notice.view = View::AuroraGroup;
    return notice;
}

} // namespace Notifications
