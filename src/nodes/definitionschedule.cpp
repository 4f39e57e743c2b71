// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/definitionschedule.h"

#include "nodes/node.h"

#include <optional>

namespace {

// Has to match the number of intervals in Node's rate table: intervalMinutesForRate answers the
// first interval, 5 minutes, for a code outside it.
constexpr int kRateCodes = 8;

// Only a whole number counts: a text or a real number in these keys is a
// mistake in the file, not a value to guess at.
std::optional<qint64> wholeNumber(const QVariant &value)
{
    // A Bool is not taken as a number here, so definitionSchedule tests for one itself. A missing
    // key gives an invalid variant and ends in the default case.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt: return value.toLongLong();
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        // Capped, because a plain cast could turn a huge number negative, and rateCodeForMinutes
        // would then refuse it instead of giving the longest interval.
        return number > qulonglong(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                       : qint64(number);
    }
    default: return std::nullopt;
    }
}

} // namespace

int rateCodeForMinutes(qint64 minutes)
{
    if (minutes <= 0)
        return -1;
    // The intervals rise with the code, so the first one that fits is the shortest: 45 fails 5, 10
    // and 30 and gets code 3 (60 minutes).
    for (int code = 0; code < kRateCodes; ++code) {
        if (minutes <= Node::intervalMinutesForRate(code))
            return code;
    }
    return kRateCodes - 1;
}

DefinitionSchedule definitionSchedule(const QVariantMap &definition)
{
    DefinitionSchedule schedule;
    const QVariant startup = definition.value(QStringLiteral("DownloadAtStartup"));
    // A real Bool is accepted beside the integers 0 and 1; another number, such as 2, leaves the
    // default.
    if (startup.typeId() == QMetaType::Bool) {
        schedule.downloadsAtStartup = startup.toBool();
    } else if (const std::optional<qint64> flag = wholeNumber(startup); flag && (*flag == 0 || *flag == 1)) {
        schedule.downloadsAtStartup = *flag == 1;
    }

    if (const std::optional<qint64> minutes = wholeNumber(definition.value(QStringLiteral("UpdateMinutes")))) {
        // Zero or a negative interval gives -1, and the item then stays unscheduled.
        const int code = rateCodeForMinutes(*minutes);
        if (code >= 0) {
            schedule.autoUpdates = true;
            schedule.rateCode = code;
        }
    }
    return schedule;
}
