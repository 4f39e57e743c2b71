#include "bulletins/reformatting.h"

#include <QStringMatcher>

#include <span>

namespace {

struct Replacement
{
    QStringView target;
    QStringView replacement;
};

// Common to every bulletin: the header tags, the comment marks at the start of
// a line, and the ñ that a Windows dash becomes when read as Mac OS Roman.
constexpr Replacement kPlainSteps[] = {
    {u":Product: ", u""}, {u":Issued:", u"Issued:"}, {u"\n# ", u"\n"}, {u"\n#", u"\n"}, {u"\u00F1", u"-"},
};

// Tab and carriage return are temporary marks: a tab for "start a new line
// here", a carriage return for a paragraph break. The marked lines are those
// that begin with "#" or ":"; ":Issued:" has lost its colon by then, so the
// issue line runs on after the product line.
constexpr Replacement kHighlightsSteps[] = {
    {u":Product: ", u""}, {u":Issued:", u"Issued:"}, {u"\n# ", u"\t"},  {u"\n#", u"\t"},
    {u"\n: ", u"\t"},     {u"\n:", u"\t"},           {u"\u00F1", u"-"}, {u"\n\n", u"\r"},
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

QString applySteps(QString text, std::span<const Replacement> steps)
{
    for (const Replacement &step : steps)
        text = replaceAllLiteral(text, step.target, step.replacement);
    return text;
}

} // namespace

QString replaceAllLiteral(const QString &text, QStringView target, QStringView replacement)
{
    Q_ASSERT(!target.isEmpty());
    // QString::replace moves the tail of the text for every batch of matches,
    // which grows with the square of the size on a large text; building the
    // result piece by piece stays linear.
    const QStringMatcher matcher(target);
    qsizetype found = matcher.indexIn(text);
    if (found < 0)
        return text;
    const QStringView source(text);
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (found >= 0) {
        result.append(source.sliced(from, found - from));
        result.append(replacement);
        from = found + target.size();
        found = matcher.indexIn(source, from);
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
    return applySteps(applySteps(text, kDailyReportHeadingSteps), kPlainSteps);
}

QString reformatBulletin(const QString &fileName, const QString &text)
{
    if (fileName == QLatin1String("RSGA.txt"))
        return munchDailySpaceWeatherReportFromString(text);
    if (fileName == QLatin1String("WKHF.txt"))
        return munchSolarActivityHighlightsFromString(text);
    return munchOtherReportsFromString(text);
}
