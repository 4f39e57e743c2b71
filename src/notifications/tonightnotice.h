// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/conditions.h"
#include "notifications/eventengine.h"
#include "sky/place.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// The notice of the night: "Aurora possible tonight at Berlin, 22:00–01:00",
// once a night, when tonight's verdict at the place reaches the user's level
// ("notifyAuroraTonight"), and not before noon local time. The engine hands
// it on with its other notices, so that the quiet hours hold it too.
namespace Notifications {

enum class TonightLevel { Off, Likely, Possible };

// "off", "likely" (the default for anything else) or "possible".
TonightLevel tonightLevelFromText(const QString &text);

class TonightNotice
{
public:
    // The notice, when one is due now; none else.
    std::optional<Notice> update(const Feeds::Conditions &conditions, const std::optional<Place> &place,
                                 const QDateTime &now, TonightLevel level);

    // The local date of the last night told, kept across runs.
    QDate toldNight() const { return _toldNight; }
    void setToldNight(const QDate &night) { _toldNight = night; }

private:
    QDate _toldNight;
};

} // namespace Notifications
