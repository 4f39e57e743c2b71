// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bulletins/reformatting.h"

#include <algorithm>
#include <span>

namespace {

struct Replacement
{
    QStringView target;
    QStringView replacement;
};

// Common to every bulletin: the header tags, the comment marks at the start of
// a line, and the ñ that a Windows dash becomes when read as Mac OS Roman. An ñ
// written as n and a combining tilde is the same character and goes too; the
// two forms cannot make or hide one another, so two steps give what one would.
constexpr Replacement kPlainSteps[] = {
    {u":Product: ", u""}, {u":Issued:", u"Issued:"}, {u"\n# ", u"\n"},
    {u"\n#", u"\n"},      {u"\u00F1", u"-"},         {u"n\u0303", u"-"},
};

// Tab and carriage return are temporary marks: a tab for "start a new line
// here", a carriage return for a paragraph break. The marked lines are those
// that begin with "#" or ":"; ":Issued:" has lost its colon by then, so the
// issue line runs on after the product line.
constexpr Replacement kHighlightsSteps[] = {
    {u":Product: ", u""}, {u":Issued:", u"Issued:"}, {u"\n# ", u"\t"},
    {u"\n#", u"\t"},      {u"\n: ", u"\t"},          {u"\n:", u"\t"},
    {u"\u00F1", u"-"},    {u"n\u0303", u"-"},        {u"\n\n", u"\r"},
    {u"\n", u" "},        {u"\r", u"\n\n"},          {u"\t", u"\n"},
};

// Each target ends with the full stop after the numeral, so no step touches a
// heading of another number; the lettered headings go first, then the plain
// ones from the longest numeral down.
constexpr Replacement kDailyReportHeadingSteps[] = {
    {u"\nIA.", u"\n\n1A."},   {u"\nIB.", u"\n\n1B."},   {u"\nIC.", u"\n\n1C."},   {u"\nID.", u"\n\n1D."},
    {u"\nIIA.", u"\n\n2A."},  {u"\nIIB.", u"\n\n2B."},  {u"\nIIC.", u"\n\n2C."},  {u"\nIID.", u"\n\n2D."},
    {u"\nIIIA.", u"\n\n3A."}, {u"\nIIIB.", u"\n\n3B."}, {u"\nIIIC.", u"\n\n3C."}, {u"\nIIID.", u"\n\n3D."},
    {u"\nIVA.", u"\n\n4A."},  {u"\nIVB.", u"\n\n4B."},  {u"\nIVC.", u"\n\n4C."},  {u"\nIVD.", u"\n\n4D."},
    {u"\nVIII.", u"\n\n8."},  {u"\nVII.", u"\n\n7."},   {u"\nVI.", u"\n\n6."},    {u"\nV.", u"\n\n5."},
    {u"\nIV.", u"\n\n4."},    {u"\nIII.", u"\n\n3."},   {u"\nII.", u"\n\n2."},    {u"\nI.", u"\n\n1."},
};

// Where the search for `target` looks first: its first character that is not
// ASCII, which is far rarer in a bulletin than any ASCII one, else its first.
qsizetype anchorOf(QStringView target)
{
    const auto nonAscii = std::find_if(target.begin(), target.end(), [](QChar c) { return c.unicode() > 0x7F; });
    return nonAscii == target.end() ? 0 : nonAscii - target.begin();
}

// The first occurrence of `target` at or after `from`. The targets are short
// and hold a character that is rare in a bulletin or begin with a line feed, so
// a vectorised search for that character and a comparison of the whole target
// at each hit outpaces a skip table, which can only skip as far as the target
// is long.
qsizetype indexOfLiteral(QStringView text, QStringView target, qsizetype from)
{
    const qsizetype anchor = anchorOf(target);
    const QChar key = target[anchor];
    const qsizetype last = text.size() - target.size();
    for (qsizetype hit = text.indexOf(key, from + anchor); hit >= 0; hit = text.indexOf(key, hit + 1)) {
        const qsizetype start = hit - anchor;
        if (start > last)
            return -1;
        if (text.sliced(start, target.size()) == target)
            return start;
    }
    return -1;
}

QString applySteps(QString text, std::span<const Replacement> steps)
{
    for (const Replacement &step : steps)
        text = replaceAllLiteral(text, step.target, step.replacement);
    return text;
}

// The heading steps in one pass instead of one pass each: every target begins
// with a line feed, holds no other, and ends with the only full stop in it, so
// no target is the start of another and matches of different steps can neither
// overlap nor be made or unmade by an earlier step's replacement (which puts
// only line feeds followed by a line feed or a digit). Trying the steps in
// their order at each line feed therefore gives what the steps give one by one.
QString applyLineStartSteps(const QString &text, std::span<const Replacement> steps)
{
    const QStringView source(text);
    QString result;
    qsizetype copied = 0;
    qsizetype lineFeed = source.indexOf(u'\n');
    while (lineFeed >= 0) {
        const QStringView rest = source.sliced(lineFeed);
        const auto step = std::find_if(steps.begin(), steps.end(),
                                       [rest](const Replacement &r) { return rest.startsWith(r.target); });
        if (step == steps.end()) {
            lineFeed = source.indexOf(u'\n', lineFeed + 1);
            continue;
        }
        if (result.isNull())
            result.reserve(text.size() + text.size() / 64);
        result.append(source.sliced(copied, lineFeed - copied));
        result.append(step->replacement);
        copied = lineFeed + step->target.size();
        lineFeed = source.indexOf(u'\n', copied);
    }
    if (result.isNull())
        return text;
    result.append(source.sliced(copied));
    return result;
}

} // namespace

QString replaceAllLiteral(const QString &text, QStringView target, QStringView replacement)
{
    Q_ASSERT(!target.isEmpty());
    // QString::replace moves the tail of the text for every batch of matches,
    // which grows with the square of the size on a large text; building the
    // result piece by piece stays linear.
    const QStringView source(text);
    qsizetype found = indexOfLiteral(source, target, 0);
    if (found < 0)
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (found >= 0) {
        result.append(source.sliced(from, found - from));
        result.append(replacement);
        from = found + target.size();
        found = indexOfLiteral(source, target, from);
    }
    result.append(source.sliced(from));
    return result;
}

QString munchOtherReportsFromString(const QString &text)
{
    return applySteps(text, kPlainSteps);
}

QString munchSolarActivityHighlightsFromString(const QString &text)
{
    return applySteps(text, kHighlightsSteps);
}

QString munchDailySpaceWeatherReportFromString(const QString &text)
{
    return applySteps(applyLineStartSteps(text, kDailyReportHeadingSteps), kPlainSteps);
}

QString separateIssueLineFromTitle(const QString &highlights)
{
    // Only the first line is the title's; an "Issued:" further on is the
    // text's own.
    const qsizetype firstLineEnd = highlights.indexOf(u'\n');
    const QStringView firstLine = QStringView(highlights).left(firstLineEnd < 0 ? highlights.size() : firstLineEnd);
    const qsizetype at = firstLine.indexOf(u" Issued:");
    if (at <= 0)
        return highlights;
    QString separated = highlights;
    separated[at] = u'\n';
    return separated;
}

QString reformatBulletin(const QString &fileName, const QString &text)
{
    if (fileName == QLatin1String("RSGA.txt"))
        return munchDailySpaceWeatherReportFromString(text);
    if (fileName == QLatin1String("WKHF.txt"))
        return munchSolarActivityHighlightsFromString(text);
    return munchOtherReportsFromString(text);
}
