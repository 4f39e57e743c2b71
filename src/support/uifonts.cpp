/*
 * Asks the font database about the family first, because QFont accepts an unknown name and quietly
 * substitutes another font.
 */
#include "support/uifonts.h"

#include <QFontDatabase>

namespace UiFonts {

QFont font(const QString &family, qreal points)
{
    QFont chosen = QFontDatabase::hasFamily(family) ? QFont(family)
                                                    : QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    chosen.setPointSizeF(points);
    return chosen;
}

} // namespace UiFonts
