// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feeds/conditions.h"
#include "feeds/conditionsummary.h"
#include "sky/skyposition.h"

#include <QFrame>
#include <QList>
#include <QTimer>

#include <optional>

class Clock;
class QLabel;
class QToolButton;

// The slim bar under the toolbar: Kp now, today's scales, the solar wind, Bz,
// the X-ray class and the day's largest flare, each with its age, and the
// chance of an aurora at the user's place, then the way to the notifications'
// recent events. A stale value is greyed and its
// tooltip says why. The ages are worked out again
// every half minute, so that they go on counting between downloads.
class ConditionsStrip : public QFrame
{
    Q_OBJECT

public:
    // `clock` must outlive the strip.
    explicit ConditionsStrip(const Clock &clock, QWidget *parent = nullptr);

    void showConditions(const Feeds::Conditions &conditions);
    // The place the aurora's chance is for; none: the item asks for one.
    // The X-ray value's tooltip tells the HF radio conditions there too.
    void setPlace(const std::optional<Sky::GeoPoint> &place);
    // Whether the X-ray value's tooltip has its radio line (the setting
    // "showRadioConditions"; on until told otherwise).
    void setRadioShown(bool shown);
    // The items on show, in order (for the panel icon and the tests).
    const QList<Feeds::ConditionItem> &items() const { return _items; }
    // The aurora at the place, after the items.
    const Feeds::ConditionItem &auroraItem() const { return _auroraItem; }
    // One line of every item's text.
    QString summaryText() const;
    // NOAA's colour of a scale level (1 to 5); invalid for 0.
    static QColor levelColour(int level);
    // The values that have no room and wait behind the "+N" button, in their
    // order of importance.
    QList<QLabel *> hiddenLabels() const;

Q_SIGNALS:
    void itemClicked(Feeds::ConditionItem::Target target);
    // The same click, by the item's key ("kp", "wind", ...).
    void itemKeyClicked(const QString &key);
    void recentEventsRequested();
    // The items were worked out again (new values, or their ages).
    void itemsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    // The X-ray item's tooltip gains the radio line at the place.
    void addRadioLine(Feeds::ConditionItem &item) const;
    // Shows the values in their order of importance as long as each fits
    // whole, and puts the rest behind a "+N" button: a layout short of room
    // would cut every one of them in the middle.
    void fitItems();
    void fillMoreMenu();
    Feeds::ConditionItem::Target targetOf(const QLabel *label) const;
    QString keyOf(const QLabel *label) const;
    void styleLabel(QLabel *label, const Feeds::ConditionItem &item) const;

    const Clock &_clock;
    Feeds::Conditions _conditions;
    std::optional<Sky::GeoPoint> _place;
    bool _radioShown = true;
    QList<Feeds::ConditionItem> _items;
    Feeds::ConditionItem _auroraItem;
    QList<QLabel *> _labels;
    QLabel *_auroraLabel = nullptr;
    // Every value, the aurora's among them, in the order of importance.
    QList<QLabel *> _byImportance;
    QToolButton *_moreButton = nullptr;
    QToolButton *_recentEventsButton = nullptr;
    QTimer _ageTimer;
};
