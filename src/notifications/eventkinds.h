// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>

// The kinds of event the notifications tell of, as one table: what each is
// stored as, which category its notification has, which view a click opens
// and which of NOAA's scales its level is on.
namespace Notifications {

enum class EventKind { Geomagnetic, Forecast, Flare, Radiation, BzSouth, FastWind, NoaaMessage, Aurora, Radio };

// Where the window opens when a notification is clicked.
enum class View { KpGraph, GraphsOverview, Bulletins, AuroraGroup, Moon };

// One kind of event. A kind the engine measures has a measure of its own in
// measures.cpp; a new kind is a new row here and a new measure there.
struct KindInfo
{
    EventKind kind;
    const char *key;
    const char *category;
    View view;
    // 'G', 'R' or 'S' where the kind's level is one of NOAA's scales; 0 else.
    char scale;
};
inline constexpr int kKindCount = 9;
const std::array<KindInfo, kKindCount> &allKinds();
const KindInfo &kindInfo(EventKind kind);
std::optional<EventKind> kindForKey(const QString &key);

// The one rule for a critical notification, for events and NOAA's messages
// alike: a severe storm or blackout (G4, R4) or a strong radiation storm (S3)
// and above. Answers the notification's urgency, 1 (normal) or 2 (critical).
int urgencyOf(char scale, int level);

} // namespace Notifications
