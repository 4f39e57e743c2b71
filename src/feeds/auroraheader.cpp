// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/auroraheader.h"

#include "feeds/aurorahere.h"
#include "platform/clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kRefreshMilliseconds = 30 * 1000;

} // namespace

AuroraHeader::AuroraHeader(const Clock &clock, QWidget *parent) : QWidget(parent), _clock(clock)
{
    setObjectName(QStringLiteral("auroraHeader"));
    _label = new QLabel(this);
    _label->setObjectName(QStringLiteral("auroraHereLabel"));
    _label->setTextFormat(Qt::PlainText);
    QFont font = _label->font();
    font.setBold(true);
    _label->setFont(font);
    _detail = new QLabel(this);
    _detail->setObjectName(QStringLiteral("auroraHereDetail"));
    _detail->setTextFormat(Qt::PlainText);
    _detail->setEnabled(false); // the secondary text, greyed in every theme
    _placeButton = new QPushButton(tr("Set P&lace…"), this);
    _placeButton->setObjectName(QStringLiteral("auroraSetPlaceButton"));
    _placeButton->setToolTip(tr("Choose a city or type your coordinates in the preferences"));
    _placeButton->setAutoDefault(false);
    connect(_placeButton, &QPushButton::clicked, this, &AuroraHeader::placeRequested);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_label);
    layout->addWidget(_detail, 1);
    layout->addWidget(_placeButton);

    _refreshTimer.setInterval(kRefreshMilliseconds);
    connect(&_refreshTimer, &QTimer::timeout, this, &AuroraHeader::refresh);
    _refreshTimer.start();
    refresh();
}

void AuroraHeader::showConditions(const Feeds::Conditions &conditions)
{
    _conditions = conditions;
    refresh();
}

void AuroraHeader::setPlace(const std::optional<Sky::GeoPoint> &place)
{
    _place = place;
    refresh();
}

void AuroraHeader::refresh()
{
    _item = Feeds::auroraItem(_conditions, _place, _clock.now());
    _label->setText(_item.text);
    // The tooltip's first line says where the chance comes from; on show here.
    _detail->setText(_item.tooltip.section(QLatin1Char('\n'), 0, 0));
    _detail->setVisible(_place.has_value());
    _label->setToolTip(_item.tooltip);
    _placeButton->setVisible(!_place);
}
