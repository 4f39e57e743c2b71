// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications/messagescale.h"

#include "notifications/event.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Notifications {

// Tries four patterns on the headline in a fixed order and answers from the first that matches, so
// a stated G level wins over a K-index in the same headline. The patterns are static: compiled on
// the first call and kept for later ones.
MessageScale messageScale(const Feeds::NoaaMessage &message)
{
    static const QRegularExpression stormLevel(QStringLiteral("\\bG([1-5])\\b"));
    static const QRegularExpression kIndex(QStringLiteral("K-index of ([0-9])"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression xrayClass(QStringLiteral("X-ray Flux exceeded ([MX][0-9.]*)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression protons(QStringLiteral("10MeV Integral Flux exceeded ([0-9,]+) ?pfu"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString &text = message.headline;
    if (const QRegularExpressionMatch match = stormLevel.match(text); match.hasMatch())
        return {'G', match.captured(1).toInt()};
    // The G scale starts at K 5: a K-index of 7 gives G3, while 4 or less gives level 0 with the
    // scale still 'G'.
    if (const QRegularExpressionMatch match = kIndex.match(text); match.hasMatch())
        return {'G', std::max(0, match.captured(1).toInt() - 4)};
    if (const QRegularExpressionMatch match = xrayClass.match(text); match.hasMatch())
        return {'R', Feeds::radioBlackoutLevel(Feeds::fluxForFlareClass(match.captured(1).toUpper()))};
    if (const QRegularExpressionMatch match = protons.match(text); match.hasMatch()) {
        const double pfu = match.captured(1).remove(QLatin1Char(',')).toDouble();
        // One level for each power of ten: 10 pfu is S1, 1000 is S3, 100000 and above S5. The 1e-9
        // keeps a logarithm that lands a hair under a whole number from losing a level.
        return {'S', pfu >= 10 ? std::min(5, int(std::floor(std::log10(pfu) + 1e-9))) : 0};
    }
    return {};
}

QString messageKey(const Feeds::NoaaMessage &message)
{
    return QStringLiteral("noaa:%1/%2/%3").arg(message.code, message.serial, isoText(message.issued));
}

} // namespace Notifications
