#include "feeds/conditionsstrip.h"

#include "feeds/aurorahere.h"
#include "platform/clock.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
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
    for (int index = 0; index < kItemCount; ++index) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("conditionsItem%1").arg(index));
        label->setTextFormat(Qt::PlainText);
        label->setCursor(Qt::PointingHandCursor);
        // Each value keeps its own width; fitItems() hides those that have
        // no room.
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        label->installEventFilter(this);
        layout->addWidget(label);
        _labels.append(label);
    }
    _auroraLabel = new QLabel(this);
    _auroraLabel->setObjectName(QStringLiteral("auroraHereItem"));
    _auroraLabel->setTextFormat(Qt::PlainText);
    _auroraLabel->setCursor(Qt::PointingHandCursor);
    _auroraLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _auroraLabel->installEventFilter(this);
    layout->addWidget(_auroraLabel);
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
    if (level < 1 || level > 5)
        return QColor();
    return colours[level - 1];
}

void ConditionsStrip::refresh()
{
    _items = conditionItems(_conditions, _clock.now());
    for (int index = 0; index < _labels.size() && index < _items.size(); ++index) {
        QLabel *label = _labels[index];
        const ConditionItem &item = _items[index];
        label->setText(item.text);
        label->setToolTip(item.tooltip);
        styleLabel(label, item);
    }
    _auroraItem = Feeds::auroraItem(_conditions, _place, _clock.now());
    _auroraLabel->setText(_auroraItem.text);
    _auroraLabel->setToolTip(_auroraItem.tooltip);
    styleLabel(_auroraLabel, _auroraItem);
    fitItems();
    Q_EMIT itemsChanged();
}

void ConditionsStrip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitItems();
}

void ConditionsStrip::fitItems()
{
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    int room = contentsRect().width() - margins.left() - margins.right() - _recentEventsButton->sizeHint().width();
    QList<QLabel *> values = _labels;
    values.append(_auroraLabel);
    bool full = false;
    for (QLabel *label : std::as_const(values)) {
        const int needed = label->sizeHint().width() + spacing;
        full = full || needed > room;
        if (!full)
            room -= needed;
        label->setVisible(!full);
    }
    setToolTip(full ? summaryText() + QStringLiteral("   ") + _auroraItem.text : QString());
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
