// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/conditionsummary.h"

#include <QIcon>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>

class QMenu;
class QSystemTrayIcon;

// The icon in the desktop's panel: the Kp value drawn in it on the colour of
// its G level, the conditions strip's text as its tooltip, and a menu with
// Show Corvalet, Update All and Quit. A click on the icon shows the window.
class PanelIcon : public QObject
{
    Q_OBJECT

public:
    explicit PanelIcon(QObject *parent = nullptr);
    ~PanelIcon() override;

    void setShown(bool shown);
    bool isShown() const;
    void showItems(const QList<Feeds::ConditionItem> &items);

    QString toolTip() const;
    QMenu *menu() const { return _menu.get(); }
    // The Kp text drawn in the icon ("6.3", "–" without a value).
    QString iconText() const { return _iconText; }
    // The icon for a Kp text at a G level (0-5), stale ones greyed.
    static QIcon drawIcon(const QString &text, int level, bool stale);

Q_SIGNALS:
    void showWindowRequested();
    void updateAllRequested();
    void quitRequested();

private:
    void drawWhatIsShown();

    struct Drawn
    {
        QString text;
        int level = 0;
        bool stale = true;
        bool operator==(const Drawn &) const = default;
    };

    std::unique_ptr<QMenu> _menu;
    QSystemTrayIcon *_trayIcon;
    QString _iconText;
    int _level = 0;
    bool _stale = true;
    // What the icon in the panel shows; nothing until it is first shown.
    std::optional<Drawn> _drawn;
};
