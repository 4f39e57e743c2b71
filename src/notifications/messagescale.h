// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/feedreaders.h"

#include <QString>

namespace Notifications {

// The level of NOAA's scale a message speaks of ('G', 'R', 'S'; 0 for none),
// read from its headline.
struct MessageScale
{
    char scale = 0;
    int level = 0;
};
MessageScale messageScale(const Feeds::NoaaMessage &message);

// What a message is known by: its code, serial and issue time.
QString messageKey(const Feeds::NoaaMessage &message);

} // namespace Notifications
