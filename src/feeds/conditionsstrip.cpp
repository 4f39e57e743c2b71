// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/conditionsstrip.h"

#include "feeds/aurorahere.h"
#include "feeds/radio.h"
#include "feeds/tonight.h"
#include "platform/clock.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolButton>

using namespace Feeds;

namespace {

constexpr int kItemCount = 6;
constexpr int kAgeRefreshMilliseconds = 30 * 1000;

} // namespace

ConditionsStrip::ConditionsStrip(const Clock &clock, QWidget *parent) : QFrame(parent), _clock(clock)
{
    setObjectName(QStringLiteral("conditionsStrip"));
    setFrameShape(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(4);
    const auto makeLabel = [this](const QString &name) {
        auto *label = new QLabel(this);
        label->setObjectName(name);
        label->setTextFormat(Qt::PlainText);
        label->setCursor(Qt::PointingHandCursor);
        // Each value keeps its own width; fitItems() hides those that have
        // no room.
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        label->installEventFilter(this);
        return label;
    };
    for (int index = 0; index < kItemCount; ++index)
        _labels.append(makeLabel(QStringLiteral("conditionsItem%1").arg(index)));
    _auroraLabel = makeLabel(QStringLiteral("auroraHereItem"));
    // In the order of importance, which is the order in which they give way
    // to a narrow window from the end: Kp, the scales, the aurora here, Bz,
    // the wind, the X-rays, the flare.
    _byImportance = {_labels[0], _labels[1], _auroraLabel, _labels[3], _labels[2], _labels[4], _labels[5]};
    for (QLabel *label : std::as_const(_byImportance))
        layout->addWidget(label);
    _moreButton = new QToolButton(this);
    _moreButton->setObjectName(QStringLiteral("moreConditionsButton"));
    _moreButton->setAutoRaise(true);
    _moreButton->setPopupMode(QToolButton::InstantPopup);
    _moreButton->setMenu(new QMenu(_moreButton));
    connect(_moreButton->menu(), &QMenu::aboutToShow, this, &ConditionsStrip::fillMoreMenu);
    _moreButton->hide();
    layout->addWidget(_moreButton);
    layout->addStretch(1);
    _recentEventsButton = new QToolButton(this);
    _recentEventsButton->setObjectName(QStringLiteral("recentEventsButton"));
    // Short: in a narrow window the values need the room.
    _recentEventsButton->setText(tr("Events"));
    _recentEventsButton->setToolTip(tr("Recent events: the storms, flares and other events the notifications "
                                       "followed (also in Data > Recent Events)"));
    _recentEventsButton->setAutoRaise(true);
    connect(_recentEventsButton, &QToolButton::clicked, this, &ConditionsStrip::recentEventsRequested);
    layout->addWidget(_recentEventsButton);
    _ageTimer.setInterval(kAgeRefreshMilliseconds);
    connect(&_ageTimer, &QTimer::timeout, this, &ConditionsStrip::refresh);
    _ageTimer.start();
    refresh();
}

void ConditionsStrip::showConditions(const Conditions &conditions)
{
    _conditions = conditions;
    refresh();
}

void ConditionsStrip::setPlace(const std::optional<Sky::GeoPoint> &place)
{
    _place = place;
    refresh();
}

void ConditionsStrip::setRadioShown(bool shown)
{
    if (_radioShown == shown)
        return;
    _radioShown = shown;
    refresh();
}

void ConditionsStrip::addRadioLine(ConditionItem &item) const
{
    // A stale reading says nothing of the bands now.
    if (!_radioShown || item.key != QLatin1String("xray") || item.stale)
        return;
    const QString line = radioLine(radioNow(std::nullopt, _conditions.scales, _conditions.xray, _place));
    if (!line.isEmpty())
        item.tooltip += QLatin1Char('\n') + line;
}

QString ConditionsStrip::summaryText() const
{
    QStringList texts;
    for (const ConditionItem &item : _items)
        texts.append(item.text);
    return texts.join(QStringLiteral("   "));
}

QColor ConditionsStrip::levelColour(int level)
{
    // NOAA's scale colours, minor to extreme.
    static const QColor colours[] = {QColor(0xF6, 0xEB, 0x14), QColor(0xFF, 0xC8, 0x00), QColor(0xFF, 0x96, 0x00),
                                     QColor(0xFF, 0x00, 0x00), QColor(0xC8, 0x00, 0x00)};
    // Level 1 uses the first colour and level 5 the last. Any other level gives an invalid colour,
    // which styleLabel() takes as no background.
    if (level < 1 || level > 5)
        return QColor();
    return colours[level - 1];
}

void ConditionsStrip::refresh()
{
    _items = conditionItems(_conditions, _clock.now());
    for (ConditionItem &item : _items)
        addRadioLine(item);
    for (int index = 0; index < _labels.size() && index < _items.size(); ++index) {
        QLabel *label = _labels[index];
        const ConditionItem &item = _items[index];
        label->setText(item.text);
        label->setToolTip(item.tooltip);
        styleLabel(label, item);
    }
    _auroraItem = Feeds::tonightItem(_conditions, _place, _clock.now());
    _auroraLabel->setText(_auroraItem.text);
    _auroraLabel->setToolTip(_auroraItem.tooltip);
    styleLabel(_auroraLabel, _auroraItem);
    fitItems();
    Q_EMIT itemsChanged();
}

void ConditionsStrip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // A new width changes which labels fit but not their contents, so a full refresh is not
    // needed.
    fitItems();
}

void ConditionsStrip::fitItems()
{
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const int room =
        contentsRect().width() - margins.left() - margins.right() - _recentEventsButton->sizeHint().width() - spacing;
    const auto widthOf = [spacing](qsizetype count, const QList<QLabel *> &labels) {
        int width = 0;
        for (qsizetype i = 0; i < count; ++i)
            width += labels[i]->sizeHint().width() + spacing;
        return width;
    };
    qsizetype shown = _byImportance.size();
    if (widthOf(shown, _byImportance) > room) {
        // Some go: the button that holds them takes its room first.
        _moreButton->setText(QStringLiteral("+%1").arg(_byImportance.size()));
        const int left = room - _moreButton->sizeHint().width() - spacing;
        shown = 0;
        while (shown < _byImportance.size() && widthOf(shown + 1, _byImportance) <= left)
            ++shown;
    }
    for (qsizetype i = 0; i < _byImportance.size(); ++i)
        _byImportance[i]->setVisible(i < shown);
    const qsizetype hidden = _byImportance.size() - shown;
    _moreButton->setVisible(hidden > 0);
    _moreButton->setText(tr("+%1").arg(hidden));
    QStringList hiddenTexts;
    for (qsizetype i = shown; i < _byImportance.size(); ++i)
        hiddenTexts.append(_byImportance[i]->text());
    _moreButton->setToolTip(hiddenTexts.join(QLatin1Char('\n')));
}

QList<QLabel *> ConditionsStrip::hiddenLabels() const
{
    QList<QLabel *> hidden;
    for (QLabel *label : _byImportance) {
        if (label->isHidden())
            hidden.append(label);
    }
    return hidden;
}

void ConditionsStrip::fillMoreMenu()
{
    QMenu *menu = _moreButton->menu();
    menu->clear();
    for (QLabel *label : hiddenLabels()) {
        QAction *action = menu->addAction(label->text());
        action->setToolTip(label->toolTip());
        // The entry leads where a click on the value would.
        connect(action, &QAction::triggered, this, [this, label] {
            const QString key = keyOf(label);
            Q_EMIT itemClicked(targetOf(label));
            Q_EMIT itemKeyClicked(key);
        });
    }
    menu->setToolTipsVisible(true);
}

QString ConditionsStrip::keyOf(const QLabel *label) const
{
    if (label == _auroraLabel)
        return _auroraItem.key;
    const qsizetype index = _labels.indexOf(label);
    return index >= 0 && index < _items.size() ? _items[index].key : QString();
}

Feeds::ConditionItem::Target ConditionsStrip::targetOf(const QLabel *label) const
{
    if (label == _auroraLabel)
        return _auroraItem.target;
    const qsizetype index = _labels.indexOf(label);
    return index >= 0 && index < _items.size() ? _items[index].target : ConditionItem::Target::GraphsOverview;
}

void ConditionsStrip::styleLabel(QLabel *label, const ConditionItem &item) const
{
    const QPalette palette = this->palette();
    QString style = QStringLiteral("padding: 0px 4px; border-radius: 3px;");
    if (item.stale) {
        style += QStringLiteral("color: %1;").arg(palette.color(QPalette::Disabled, QPalette::WindowText).name());
    } else if (const QColor colour = levelColour(item.level); colour.isValid()) {
        // Dark text on NOAA's yellow to red reads in light and dark themes alike.
        const QColor text = item.level >= 4 ? QColor(Qt::white) : QColor(Qt::black);
        style += QStringLiteral("background-color: %1; color: %2;").arg(colour.name(), text.name());
    }
    // For the label alone: a tooltip takes the style sheet of the widget it
    // is shown for, and a stale value's grey on the tooltip's light grey
    // could hardly be read.
    style = QStringLiteral("#%1 { %2 }").arg(label->objectName(), style);
    // Setting a style sheet polishes the label anew, even with the same one:
    // most refreshes change only the text.
    if (label->styleSheet() != style)
        label->setStyleSheet(style);
}

bool ConditionsStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int index = _labels.indexOf(qobject_cast<QLabel *>(watched));
        if (mouse->button() == Qt::LeftButton && index >= 0 && index < _items.size()) {
            // Copied first: a handler may work the items out again.
            const ConditionItem item = _items[index];
            Q_EMIT itemClicked(item.target);
            Q_EMIT itemKeyClicked(item.key);
            return true;
        }
        if (mouse->button() == Qt::LeftButton && watched == _auroraLabel) {
            const ConditionItem item = _auroraItem;
            Q_EMIT itemClicked(item.target);
            Q_EMIT itemKeyClicked(item.key);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ConditionsStrip::changeEvent(QEvent *event)
{
    // Greyed text follows the palette of a theme switched while running.
    if (event->type() == QEvent::PaletteChange)
        refresh();
    QFrame::changeEvent(event);
}
