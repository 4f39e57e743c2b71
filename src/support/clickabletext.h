#pragma once

#include <QColor>
#include <QLabel>

// A static text that behaves like a link on a web page: black at rest, the
// highlight colour and a pointing hand while the pointer is over it, and a
// press released inside it sends clicked() once. Only the position of the
// last drag or release counts: dragging out and back in still clicks.
class ClickableText : public QLabel
{
    Q_OBJECT

public:
    QColor highlightColor() const { return _highlightColor; }
    QColor textColor() const;
    bool beingClicked() const { return _beingClicked; }
    // Set by the first completed click, never cleared.
    bool beenClicked() const { return _beenClicked; }

Q_SIGNALS:
    void clicked();

protected:
    ClickableText(const QColor &highlightColor, bool ignoresEmptyText, QWidget *parent);

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setTextColor(const QColor &color);
    bool isInside(const QMouseEvent *event) const;

    const QColor _highlightColor;
    const bool _ignoresEmptyText;
    bool _beingClicked = false;
    bool _beenClicked = false;
    bool _inside = false;
};

// The blue link (the data-source fields). A press on an empty text does nothing.
class ClickableTextBlue : public ClickableText
{
    Q_OBJECT

public:
    explicit ClickableTextBlue(QWidget *parent = nullptr);
};

// The orange link. Unlike the blue one, it clicks even with an empty text.
class ClickableTextOrange : public ClickableText
{
    Q_OBJECT

public:
    explicit ClickableTextOrange(QWidget *parent = nullptr);
};
