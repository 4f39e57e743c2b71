#include "support/clickabletext.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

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
    setTextColor(_highlightColor);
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
