// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

// A static text that behaves like a link on a web page: the window's text
// colour at rest (black on a light desktop), the highlight colour and a
// pointing hand while the pointer is over it, and a press released inside it
// sends clicked() once, as do Space and Return when Tab has given it the
// focus. Only the position of the last drag or release counts: dragging out
// and back in still clicks.
class ClickableText : public QLabel
{
    Q_OBJECT

public:
    // The highlight as shown on this field's window: the field's own colour,
    // or, on a background it would not read on (a dark desktop), the same
    // hue made light enough to.
    QColor highlightColor() const;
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
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setTextColor(const QColor &color);
    void showRestColor();
    void setUnderlined(bool underlined);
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
