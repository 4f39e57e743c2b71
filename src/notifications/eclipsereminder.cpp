// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/eclipsereminder.h"

#include "moon/eclipsetexts.h"
#include "notifications/notificationkeys.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QTimer>

namespace Notifications {

constexpr int kCheckMilliseconds = 60 * 1000;

namespace {

// An eclipse seen from the place from before `now` is left behind; the next
// few cover both bodies for months ahead.
constexpr int kEclipsesLookedAt = 4;

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

Notice noticeFor(const Eclipses::Eclipse &eclipse, const Eclipses::LocalCircumstances &local, const Place &place)
{
    Notice notice;
    notice.kind = EventKind::NoaaMessage; // not an event of the feeds: no kind of its own
    notice.key = QStringLiteral("eclipse:") + eclipse.peak.toString(Qt::ISODate);
    //: QLocale's format of a day of the month ("April 08")
    const QString day = QLocale().toString(local.seenFrom->toLocalTime().date(),
                                           QCoreApplication::translate("EclipseReminder", "MMMM dd"));
    notice.title =
        QCoreApplication::translate("EclipseReminder", "%1 on %2").arg(capitalized(eclipseTitle(eclipse)), day);
    notice.body = QCoreApplication::translate("EclipseReminder", "%1 (%2)")
                      .arg(capitalized(seenHereText(eclipse, local)), place.title());
    notice.category = QLatin1String(kEclipseCategory);
    notice.view = View::Moon;
    return notice;
}

} // namespace

std::optional<EclipseNotice> eclipseNoticeDue(const QDateTime &now, const Place &place, const QString &lastTold)
{
    // An eclipse whose greatest moment has passed may still be seen later
    // (the Moon rising in the Earth's shadow).
    for (const Eclipses::Eclipse &eclipse : Eclipses::eclipsesFrom(now.addDays(-1), kEclipsesLookedAt)) {
        const Eclipses::LocalCircumstances local = Eclipses::localCircumstances(eclipse, place.point);
        if (!local.visible || !local.seenFrom || *local.seenFrom <= now)
            continue;
        const QDateTime dueFrom(local.seenFrom->toLocalTime().date().addDays(-1), QTime(kEclipseReminderHour, 0));
        if (now < dueFrom)
            return std::nullopt; // the later ones are later still
        const QString key = eclipse.peak.toString(Qt::ISODate);
        if (key == lastTold)
            continue;
        return EclipseNotice{noticeFor(eclipse, local, place), key};
    }
    return std::nullopt;
}

} // namespace Notifications

EclipseReminder::EclipseReminder(Services &services, PlaceSource place, QObject *parent)
    : QObject(parent), _services(services), _place(std::move(place)), _timer(new QTimer(this))
{
    _timer->setInterval(Notifications::kCheckMilliseconds);
    connect(_timer, &QTimer::timeout, this, &EclipseReminder::check);
    _timer->start();
}

void EclipseReminder::check()
{
    using namespace NotificationKeys;
    Settings &settings = _services.settings();
    const Notifications::Thresholds thresholds = Notifications::Thresholds::read(settings);
    if (!thresholds.enabled || !Notifications::readSetting(settings, Eclipse))
        return;
    const QDateTime now = _services.clock().now();
    // Held through the quiet hours: told at the first look after them, if
    // the eclipse has not begun by then.
    if (thresholds.isQuiet(now))
        return;
    const std::optional<Place> place = _place();
    if (!place)
        return;
    const std::optional<Notifications::EclipseNotice> due =
        Notifications::eclipseNoticeDue(now, *place, EclipseNotified.read(settings));
    if (!due)
        return;
    // Remembered before it goes out: a run that ends now does not tell it again.
    EclipseNotified.write(settings, due->eclipseKey);
    settings.synchronize();
    Q_EMIT noticeDue(due->notice);
}
