// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/auroraheader.h"

#include "feeds/aurorahere.h"
#include "feeds/tonight.h"
#include "platform/clock.h"
#include "platform/translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows the chance of an aurora at the user's place, with a table of the coming night's hours
// under it. The setters store their argument and call refresh(), which works out every changing
// text and visibility from the stored state and the clock; a timer calls it too, so the display
// moves on without new data. With no place set, the tonight lines give way to a button that asks
// for one. The helpers build the hours as an HTML table, which is why that label alone is set to
// rich text.
constexpr int kRefreshMilliseconds = 30 * 1000;

QString cell(const QString &text)
{
    // Escaped because the text lands in HTML, where a stray "<" would be read as a tag.
    return QStringLiteral("<td align=\"center\">%1</td>").arg(text.toHtmlEscaped());
}

// One column an hour: the local hour, darkness, the Moon, Kp, the chance and
// the clouds.
QString hoursTable(const Feeds::Tonight &tonight)
{
    QString hours, dark, moon, kp, chance, clouds;
    // The dash stands for a Moon below the horizon and for an hour without a cloud figure.
    const QString none = QStringLiteral("\u2013");
    for (const Feeds::TonightHour &hour : tonight.hours) {
        hours += cell(hour.time.toLocalTime().toString(QStringLiteral("HH")));
        dark += cell(hour.dark ? QStringLiteral("\u25cf") : QStringLiteral("\u25cb"));
        // The illumination is a fraction: 0.43 shows as "43%".
        moon += cell(hour.moonUp ? QStringLiteral("%1%").arg(qRound(hour.moonIllumination * 100)) : none);
        kp += cell(windowNumber(hour.kp, 1));
        chance += cell(QStringLiteral("%1%").arg(hour.chance));
        // Tests whether there is a figure, not its size: a clear sky shows as "0%", not as the
        // dash.
        clouds += cell(hour.cloudCover ? QStringLiteral("%1%").arg(*hour.cloudCover) : none);
    }
    const auto row = [](const QString &title, const QString &cells) {
        // Both texts go into a single arg() call, so a percent sign in the cells cannot be taken
        // for a placeholder. The cells come escaped from cell(); the title is escaped here.
        return QStringLiteral("<tr><th align=\"left\">%1&nbsp;</th>%2</tr>").arg(title.toHtmlEscaped(), cells);
    };
    QString table = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    table += row(AuroraHeader::tr("Hour"), hours) + row(AuroraHeader::tr("Dark"), dark) +
             row(AuroraHeader::tr("Moon"), moon) + row(AuroraHeader::tr("Kp"), kp) +
             row(AuroraHeader::tr("Chance"), chance);
    // The row is left out when clouds were not asked for, rather than filled with dashes.
    if (tonight.cloudsAsked)
        table += row(AuroraHeader::tr("Clouds"), clouds);
    return table + QStringLiteral("</table>");
}

} // namespace

AuroraHeader::AuroraHeader(const Clock &clock, QWidget *parent) : QWidget(parent), _clock(clock)
{
    setObjectName(QStringLiteral("auroraHeader"));
    _label = new QLabel(this);
    _label->setObjectName(QStringLiteral("auroraHereLabel"));
    // Plain text keeps the label from guessing at markup in what it is given.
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
    // Inside a dialog, Enter must not press this button merely because it has the focus or comes
    // first.
    _placeButton->setAutoDefault(false);
    connect(_placeButton, &QPushButton::clicked, this, &AuroraHeader::placeRequested);

    _tonightLabel = new QLabel(this);
    _tonightLabel->setObjectName(QStringLiteral("auroraTonightLabel"));
    _tonightLabel->setTextFormat(Qt::PlainText);
    _tonightLabel->setFont(font);
    _hoursTable = new QLabel(this);
    _hoursTable->setObjectName(QStringLiteral("auroraTonightHours"));
    _hoursTable->setTextFormat(Qt::RichText);
    QFont small = _hoursTable->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    _hoursTable->setFont(small);
    _cloudCredit = new QLabel(Feeds::cloudCredit(), this);
    _cloudCredit->setObjectName(QStringLiteral("cloudCredit"));
    _cloudCredit->setFont(small);
    _cloudCredit->setEnabled(false);

    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(_label);
    line->addWidget(_detail, 1);
    line->addWidget(_placeButton);
    // Its lines stay together at the top of a tall window; the list and the
    // picture below take the rest.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(line);
    layout->addWidget(_tonightLabel);
    layout->addWidget(_hoursTable);
    layout->addWidget(_cloudCredit);

    _refreshTimer.setInterval(kRefreshMilliseconds);
    connect(&_refreshTimer, &QTimer::timeout, this, &AuroraHeader::refresh);
    _refreshTimer.start();
    // Has to come last, as refresh() writes to the labels and the button made above. It also sets
    // which of them show at first.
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

void AuroraHeader::setCloudsAsked(bool asked)
{
    _cloudsAsked = asked;
    refresh();
}

void AuroraHeader::refresh()
{
    // One moment serves both the hours and the line above them, so the two cannot disagree about
    // whether it is dark.
    const QDateTime now = _clock.now();
    _tonightLabel->setVisible(_place.has_value());
    _hoursTable->setVisible(_place.has_value());
    // The credit needs all three: a place, clouds asked for and cloud data at hand. It is hidden
    // while no cloud data has come.
    _cloudCredit->setVisible(_place && _cloudsAsked && _conditions.clouds);
    // Without a place the old texts stay in the two labels, which were hidden just above.
    if (_place) {
        const Feeds::Tonight tonight = Feeds::tonightAt(_conditions, *_place, now, _cloudsAsked, _conditions.clouds);
        _tonightLabel->setText(Feeds::tonightLine(tonight));
        _hoursTable->setText(hoursTable(tonight));
    }
    // Kept as a member because item() hands it out; it holds the result of the latest refresh.
    _item = Feeds::auroraItem(_conditions, _place, now);
    _label->setText(_item.text);
    // The tooltip's first line says where the chance comes from; on show here.
    _detail->setText(_item.tooltip.section(QLatin1Char('\n'), 0, 0));
    // Without a place the tooltip is the advice to choose one, which the button already gives, so
    // the detail is hidden.
    _detail->setVisible(_place.has_value());
    _label->setToolTip(_item.tooltip);
    _placeButton->setVisible(!_place);
}
