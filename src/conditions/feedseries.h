// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conditions/series.h"
#include "feeds/feedcatalog.h"

#include <QByteArray>
#include <QString>

#include <variant>

// The measured readings in a feed's body, for the record: every row, where
// the feeds' readers take only the newest. Predicted Kp is no measurement and
// stays out; so does every value outside what the instrument can give (fill
// values such as -9999 among them).
namespace Measurements {

// Whether the record keeps readings of the feed (the scales, the alerts, the
// aurora grid and the 3-hour Kp, which the forecast repeats, it does not).
bool feedIsRecorded(Feeds::Feed feed);

// The readings, or why the body holds none. A feed the record does not keep
// answers empty readings.
std::variant<FeedReadings, QString> readingsOfFeed(Feeds::Feed feed, const QByteArray &body);

} // namespace Measurements
