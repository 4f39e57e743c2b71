// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tooltiptext.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

QString readableToolTip(const QString &text)
{
    if (text.isEmpty() || Qt::mightBeRichText(text))
        return text;
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    // A short text keeps its own width; a longer one is held to a column
    // that Qt's rich text wraps within.
    const QFontMetrics metrics(QToolTip::font());
    const int widest = kToolTipCharacters * metrics.averageCharWidth();
    bool longLine = false;
    for (const QString &line : text.split(QLatin1Char('\n')))
        longLine = longLine || metrics.horizontalAdvance(line) > widest;
    if (!longLine)
        return QStringLiteral("<qt>%1</qt>").arg(html);
    return QStringLiteral(
               "<qt><table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>%2</td></tr></table></qt>")
        .arg(widest)
        .arg(html);
}

namespace {

// The plain tooltip a help event asks for: the widget's own, or the row's
// under the pointer in an item view's viewport.
QString plainToolTipAt(QWidget *widget, const QPoint &position)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget()); view && view->viewport() == widget) {
        const QModelIndex index = view->indexAt(position);
        return index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
    }
    return widget->toolTip();
}

} // namespace

bool ReadableToolTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QString plain = plainToolTipAt(widget, help->pos());
    if (plain.isEmpty() || Qt::mightBeRichText(plain))
        return QObject::eventFilter(watched, event);
    QToolTip::showText(help->globalPos(), readableToolTip(plain), widget);
    return true;
}
