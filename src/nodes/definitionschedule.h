// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariantMap>

// The schedule a node definition proposes for a new user: the optional keys
// "DownloadAtStartup" (integer 0 or 1) and "UpdateMinutes" (an interval in
// minutes). A user's stored choice wins over each of them wherever one is
// stored; the definition only fills in what the user never chose.
struct DefinitionSchedule
{
    bool downloadsAtStartup = false;
    // An item with an "UpdateMinutes" updates by itself at that rate.
    bool autoUpdates = false;
    int rateCode = 0;
};

// Missing or malformed keys give what a node without them has always had:
// no start-up download, no scheduled updates, rate code 0.
DefinitionSchedule definitionSchedule(const QVariantMap &definition);

// The rate code of the shortest interval that is at least `minutes` long;
// 1440 minutes (code 7) for anything longer. No code (-1) for zero or less.
int rateCodeForMinutes(qint64 minutes);
