// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/clickabletext.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

// The contrast asked of body text against its background.
constexpr qreal kReadableContrast = 4.5;

qreal relativeLuminance(const QColor &colour)
{
    auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

qreal contrast(const QColor &one, const QColor &other)
{
    const qreal a = relativeLuminance(one);
    const qreal b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// `colour` where it reads on `background`; otherwise the same hue made lighter
// (on a dark background) or darker (on a light one) until it does.
QColor readableOn(const QColor &colour, const QColor &background)
{
    if (contrast(colour, background) >= kReadableContrast)
        return colour;
    const bool lighten = relativeLuminance(background) < 0.18;
    QColor shade = colour.toHsl();
    for (int step = 0; step < 255; ++step) {
        const int lightness = std::clamp(shade.lightness() + (lighten ? 1 : -1), 0, 255);
        shade.setHsl(shade.hslHue(), shade.hslSaturation(), lightness, shade.alpha());
        if (contrast(shade, background) >= kReadableContrast || lightness == 0 || lightness == 255)
            break;
    }
    return shade.toRgb();
}

} // namespace

ClickableText::ClickableText(const QColor &highlightColor, bool ignoresEmptyText, QWidget *parent)
    : QLabel(parent), _highlightColor(highlightColor), _ignoresEmptyText(ignoresEmptyText)
{
    setFrameShape(QFrame::NoFrame);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab (a click gives no focus, so the pointer's colours stay
    // as they are) and followed with Space or Return, as a link on a web page.
    setFocusPolicy(Qt::TabFocus);
    showRestColor();
}

QColor ClickableText::highlightColor() const
{
    return readableOn(_highlightColor, palette().color(QPalette::Window));
}

QColor ClickableText::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void ClickableText::setTextColor(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

// At rest the field takes the text colour of the window it sits in, so that it
// reads on a dark desktop as well as on a light one (where that is black).
void ClickableText::showRestColor()
{
    setPalette(QPalette());
}

void ClickableText::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (_ignoresEmptyText && text().isEmpty())
            return;
        _beenClicked = true;
        Q_EMIT clicked();
        return;
    default: QLabel::keyPressEvent(event);
    }
}

// The keyboard focus shows as an underline, apart from the pointer's colours.
void ClickableText::focusInEvent(QFocusEvent *event)
{
    setUnderlined(true);
    QLabel::focusInEvent(event);
}

void ClickableText::focusOutEvent(QFocusEvent *event)
{
    setUnderlined(false);
    QLabel::focusOutEvent(event);
}

void ClickableText::setUnderlined(bool underlined)
{
    QFont underlinedFont = font();
    underlinedFont.setUnderline(underlined);
    setFont(underlinedFont);
}

bool ClickableText::isInside(const QMouseEvent *event) const
{
    return rect().contains(event->position().toPoint());
}

void ClickableText::enterEvent(QEnterEvent *event)
{
    setTextColor(highlightColor());
    QLabel::enterEvent(event);
}

void ClickableText::leaveEvent(QEvent *event)
{
    showRestColor();
    QLabel::leaveEvent(event);
}

void ClickableText::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || _beingClicked) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    if (_ignoresEmptyText && text().isEmpty())
        return;
    _beingClicked = true;
    _inside = true;
    setTextColor(highlightColor());
}

// The widget has the mouse while the button is down, so drags outside arrive here too.
void ClickableText::mouseMoveEvent(QMouseEvent *event)
{
    if (!_beingClicked || !(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    _inside = isInside(event);
    showRestColor();
}

void ClickableText::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_beingClicked || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    _inside = isInside(event);
    showRestColor();
    _beingClicked = false;
    if (!_inside)
        return;
    _beenClicked = true;
    Q_EMIT clicked();
}

// A press that loses its widget (the window closes or the field is hidden)
// ends without a click.
void ClickableText::hideEvent(QHideEvent *event)
{
    _beingClicked = false;
    showRestColor();
    QLabel::hideEvent(event);
}

ClickableTextBlue::ClickableTextBlue(QWidget *parent)
    : ClickableText(QColor::fromRgbF(0.0f, 0.0f, 0.75f, 1.0f), true, parent)
{
}

ClickableTextOrange::ClickableTextOrange(QWidget *parent)
    : ClickableText(QColor::fromRgbF(0.7f, 0.2f, 0.0f, 1.0f), false, parent)
{
}
