// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "nodes/spokenstatus.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Looks a node's short status up in a constant table of words, then tries it as a percentage, and
// otherwise hands the text back unchanged.
struct StatusWord
{
    const char *shortStatus; // UTF-8
    // Untranslated source text, only marked for extraction; spokenStatus translates it at each
    // call, under the same context.
    const char *word;
};

// The short statuses a node sets, each with its word.
constexpr StatusWord kWords[] = {
    {"", QT_TRANSLATE_NOOP("SpokenStatus", "Idle")},        {"\u221A", QT_TRANSLATE_NOOP("SpokenStatus", "Current")},
    {"!", QT_TRANSLATE_NOOP("SpokenStatus", "No data")},    {"-", QT_TRANSLATE_NOOP("SpokenStatus", "Queued")},
    {".", QT_TRANSLATE_NOOP("SpokenStatus", "Connecting")}, {"...", QT_TRANSLATE_NOOP("SpokenStatus", "Connected")},
    {"Err", QT_TRANSLATE_NOOP("SpokenStatus", "Failed")},
};

} // namespace

QString spokenStatus(const QString &shortStatus)
{
    for (const StatusWord &entry : kWords) {
        // The whole text must match, so "..." is not taken for "."; a null string matches the
        // empty entry.
        if (shortStatus == QString::fromUtf8(entry.shortStatus))
            return QCoreApplication::translate("SpokenStatus", entry.word);
    }
    static const QRegularExpression percentage(QStringLiteral("^(\\d{1,3})%$"));
    // "40%" captures "40"; "1000%" has too many digits and falls through.
    if (const QRegularExpressionMatch match = percentage.match(shortStatus); match.hasMatch())
        return QCoreApplication::translate("SpokenStatus", "Downloading %1%").arg(match.captured(1));
    return shortStatus;
}
