#include "support/clickabletext.h"

#include <QMouseEvent>

ClickableText::ClickableText(const QColor &highlightColor, bool ignoresEmptyText, QWidget *parent)
    : QLabel(parent), _highlightColor(highlightColor), _ignoresEmptyText(ignoresEmptyText)
{
    setFrameShape(QFrame::NoFrame);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    setTextColor(Qt::black);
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

bool ClickableText::isInside(const QMouseEvent *event) const
{
    return rect().contains(event->position().toPoint());
}

void ClickableText::enterEvent(QEnterEvent *event)
{
    setTextColor(_highlightColor);
    QLabel::enterEvent(event);
}

void ClickableText::leaveEvent(QEvent *event)
{
    setTextColor(Qt::black);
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
    setTextColor(_highlightColor);
}

// The widget has the mouse while the button is down, so drags outside arrive here too.
void ClickableText::mouseMoveEvent(QMouseEvent *event)
{
    if (!_beingClicked || !(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    _inside = isInside(event);
    setTextColor(Qt::black);
}

void ClickableText::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_beingClicked || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    _inside = isInside(event);
    setTextColor(Qt::black);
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
    setTextColor(Qt::black);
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
