// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/freshness.h"

#include "nodes/node.h"
#include "platform/translations.h"

#include <QCoreApplication>

namespace {

// In seconds, the unit of QDateTime::secsTo and of the ages below.
constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

// A node's moment as the window writes it: the node's fixed English form while
// the window speaks English, else the locale's date and time.
QString windowMoment(const QDateTime &moment, const QString &englishForm, QLocale::FormatType length)
{
    const QLocale locale = windowLocale();
    // An invalid moment has nothing to format, so the node's own text stands in, such as the
    // "Unknown" of Node::lastSuccess.
    if (locale.language() == QLocale::English || !moment.isValid())
        return englishForm;
    const QDateTime local = moment.toLocalTime();
    // The long form applies to the date only; the time stays short, since a locale's long time can
    // add seconds and the time zone.
    if (length == QLocale::LongFormat)
        return locale.toString(local.date(), QLocale::LongFormat) + QLatin1Char(' ') +
               locale.toString(local.time(), QLocale::ShortFormat);
    return locale.toString(local, QLocale::ShortFormat);
}

QString shownNextUpdate(const Node &node)
{
    // Called only for a node that updates by itself; for others Node::nextUpdate is empty.
    return windowMoment(node.nextUpdateDate(), node.nextUpdate(), QLocale::ShortFormat);
}

} // namespace

QString shownLastSuccess(const Node &node)
{
    return windowMoment(node.lastSuccessDate(), node.lastSuccess(), QLocale::LongFormat);
}

QString formatAge(qint64 seconds)
{
    // Division drops the remainder, so 3599 seconds read "59 min" and 7199 read "1 h". Negative
    // ages also land in this branch, where the clamp makes them 0.
    if (seconds < kHour)
        return QCoreApplication::translate("Freshness", "%1 min").arg(std::max<qint64>(0, seconds) / kMinute);
    if (seconds < kDay)
        return QCoreApplication::translate("Freshness", "%1 h").arg(seconds / kHour);
    return QCoreApplication::translate("Freshness", "%1 d").arg(seconds / kDay);
}

QString failedAttemptText(const Node &node)
{
    // Takes the last update, not the last success: the node moves the former when a running
    // transfer fails or is cancelled too, while the latter keeps describing the held file.
    return QCoreApplication::translate("Freshness", "Last attempt: %1")
        .arg(windowMoment(node.lastUpdateDate(), node.lastUpdate(), QLocale::LongFormat));
}

Freshness nodeFreshness(const Node &node, const QDateTime &now)
{
    Freshness freshness;
    const QDateTime fetched = node.lastSuccessDate();
    // Both are needed: the file may have gone from the disk while the node still remembers when it
    // was fetched. Otherwise the age stays unset, which is different from an age of 0.
    if (fetched.isValid() && node.fileDownloaded())
        freshness.ageSeconds = fetched.secsTo(now);

    // Tested first, so a failure gives the reason even when the data is also too old. It needs no
    // held file, and an age found above is kept.
    if (node.lastDownloadFailed()) {
        freshness.stale = true;
        freshness.reason =
            QCoreApplication::translate("Freshness", "The last download failed (%1).").arg(failedAttemptText(node));
        return freshness;
    }
    const qint64 interval = qint64(node.nextUpdateInMinutes()) * kMinute;
    // With a 60 minute rate the interval is 3600 seconds: an age of 7200 still counts as current,
    // 7201 is stale and the reason names "1 h". One late or missed update is thereby tolerated.
    if (freshness.ageSeconds && node.autoUpdates() && *freshness.ageSeconds > 2 * interval) {
        freshness.stale = true;
        freshness.reason =
            QCoreApplication::translate("Freshness",
                                        "Older than twice its update interval of %1: the source may not be updating.")
                .arg(formatAge(interval));
    }
    return freshness;
}

QString updateLineText(const Node &node, bool online)
{
    // Offline nothing is fetched by itself: the time it would be is no promise.
    if (node.autoUpdates() && !online)
        return QCoreApplication::translate("Freshness", "Last Updated: %1, Next Update: offline")
            .arg(shownLastSuccess(node));
    // Reached only while online, as the offline case has returned above.
    if (node.autoUpdates())
        return QCoreApplication::translate("Freshness", "Last Updated: %1, Next Update: %2")
            .arg(shownLastSuccess(node), shownNextUpdate(node));
    return QCoreApplication::translate("Freshness", "Last Updated: %1").arg(shownLastSuccess(node));
}

QString updateLineToolTip(const Node &node, const QDateTime &now)
{
    const Freshness freshness = nodeFreshness(node, now);
    // Tests whether an age is present, not its value, so a file fetched this second reads "0 min"
    // rather than "No data held".
    QString tip = freshness.ageSeconds
                      ? QCoreApplication::translate("Freshness", "Age: %1").arg(formatAge(*freshness.ageSeconds))
                      : QCoreApplication::translate("Freshness", "No data held");
    // Can follow "No data held" as well, when the first download of a node failed.
    if (freshness.stale)
        tip += QLatin1Char('\n') + freshness.reason;
    return tip;
}
