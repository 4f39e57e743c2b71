// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/panelicon.h"

#include "feeds/conditionsstrip.h"

#include <QFont>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

using namespace Feeds;

// Keeps a system tray icon in step with the feeds' condition items. showItems() turns the items
// into a tooltip and into the text, level and staleness to draw, and stores them.
// drawWhatIsShown() makes an icon of those three, for an icon that is visible or about to be.
// setShown() draws before it shows, so it and showItems() may be called in either order. Clicks
// and menu entries do no work here: they leave as signals for the owner to act on.
PanelIcon::PanelIcon(QObject *parent)
    : QObject(parent), _menu(std::make_unique<QMenu>()), _trayIcon(new QSystemTrayIcon(this))
{
    _menu->addAction(tr("Show Corvalet"), this, &PanelIcon::showWindowRequested);
    _menu->addAction(tr("Update All"), this, &PanelIcon::updateAllRequested);
    _menu->addSeparator();
    _menu->addAction(tr("Quit"), this, &PanelIcon::quitRequested);
    // setContextMenu() takes no ownership: the menu stays with _menu, while the tray icon belongs
    // to this object as its child.
    _trayIcon->setContextMenu(_menu.get());
    connect(_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            Q_EMIT showWindowRequested();
    });
    // An empty list sets the state for no data: the plain tooltip, a dash, level 0 and stale.
    // Nothing is drawn yet, as the icon is not visible.
    showItems({});
}

PanelIcon::~PanelIcon()
{
    // The icon leaves the panel before its menu goes.
    _trayIcon->hide();
    // _menu goes with the members, before ~QObject deletes the child tray icon, so the icon
    // outlives the menu and has to let go of it here.
    _trayIcon->setContextMenu(nullptr);
}

void PanelIcon::setShown(bool shown)
{
    if (shown)
        drawWhatIsShown();
    _trayIcon->setVisible(shown);
}

bool PanelIcon::isShown() const
{
    return _trayIcon->isVisible();
}

QString PanelIcon::toolTip() const
{
    return _trayIcon->toolTip();
}

void PanelIcon::showItems(const QList<ConditionItem> &items)
{
    // Points into `items`, so it holds for this call only; what is needed later is copied out
    // below.
    const ConditionItem *kp = nullptr;
    QStringList lines;
    for (const ConditionItem &item : items) {
        lines.append(item.text);
        if (item.key == QLatin1String("kp"))
            kp = &item;
    }
    _trayIcon->setToolTip(lines.isEmpty() ? QStringLiteral("Corvalet") : lines.join(QLatin1Char('\n')));
    // "Kp 6.33 G2 · 3 min" is drawn as "6.3".
    _iconText = QStringLiteral("\u2013");
    if (kp && kp->hasValue) {
        const QString value = kp->text.section(QLatin1Char(' '), 1, 1);
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok)
            _iconText = QString::number(number, 'f', 1);
    }
    _level = kp ? kp->level : 0;
    _stale = !kp || kp->stale;
    if (_trayIcon->isVisible())
        drawWhatIsShown();
}

// Six sizes of text take a font each to draw: done only for an icon in the
// panel, and again only when what it shows has changed.
void PanelIcon::drawWhatIsShown()
{
    // _drawn is empty before the first drawing and then equals no value, so the first call draws
    // even the default state.
    const Drawn wanted{_iconText, _level, _stale};
    if (_drawn == wanted)
        return;
    _trayIcon->setIcon(drawIcon(wanted.text, wanted.level, wanted.stale));
    _drawn = wanted;
}

QIcon PanelIcon::drawIcon(const QString &text, int level, bool stale)
{
    QIcon icon;
    // Panels ask for anything from 16 to 64 pixels; each size is drawn.
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor levelColour = ConditionsStrip::levelColour(level);
        // Staleness goes before the level, so an old storm value is grey. A level for which the
        // strip has no valid colour falls back to green.
        const QColor background = stale                   ? QColor(0x80, 0x80, 0x80)
                                  : levelColour.isValid() ? levelColour
                                                          : QColor(0x2E, 0x7D, 0x32);
        painter.setBrush(background);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        QFont font = painter.font();
        font.setBold(true);
        // Three characters such as "6.3" get half the height, 8 pixels in a 16 pixel icon; the
        // lone dash gets 0.7 of it, 11 pixels after truncation.
        font.setPixelSize(int(size * (text.size() > 2 ? 0.5 : 0.7)));
        painter.setFont(font);
        // Black on levels 1 to 3; white on level 0, from level 4 up, and on the grey of a stale
        // value.
        painter.setPen(level >= 4 && !stale ? Qt::white : level >= 1 && !stale ? Qt::black : Qt::white);
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
        // Painting has to end before the pixmap is handed to the icon, as a pixmap should not be
        // copied while a painter is active on it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
