// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notifications/eventengine.h"
#include "sky/eclipses.h"
#include "sky/place.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QTimer;
class Services;

namespace Notifications {

// The category of the eclipse notice, and the local time of the evening
// before at which it is due.
inline constexpr char kEclipseCategory[] = "x-corvalet.eclipse";
inline constexpr int kEclipseReminderHour = 18;

// A notice due for an eclipse, with the key it is remembered by (its greatest
// moment in UTC, ISO 8601).
struct EclipseNotice
{
    Notice notice;
    QString eclipseKey;
};

// The notice due at `now` for the next eclipse `place` sees, if any: from
// 18:00 local time on the day before the eclipse is first seen there until it
// is (a run that starts in that span tells at once), unless the eclipse is the
// one whose key is `lastTold`.
std::optional<EclipseNotice> eclipseNoticeDue(const QDateTime &now, const Place &place, const QString &lastTold);

} // namespace Notifications

// Tells the user, once per eclipse, the evening before an eclipse their place
// will see ("notifyEclipse"; held during the quiet hours, none while the
// notifications are off). It looks every minute on the services' clock and
// remembers the eclipse it told about in the settings, so that a restart does
// not tell it again.
class EclipseReminder : public QObject
{
    Q_OBJECT

public:
    using PlaceSource = std::function<std::optional<Place>()>;

    // `services` must outlive the reminder; `place` answers the user's place
    // at each look.
    EclipseReminder(Services &services, PlaceSource place, QObject *parent = nullptr);

    // Looks now: emits noticeDue() when a notice is due and not yet told.
    void check();

Q_SIGNALS:
    void noticeDue(const Notifications::Notice &notice);

private:
    Services &_services;
    PlaceSource _place;
    QTimer *_timer = nullptr;
};
