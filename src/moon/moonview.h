#pragma once

#include <QWidget>

// The Moon view (placeholder until the Moon calculator lands).
class MoonView : public QWidget
{
    Q_OBJECT

public:
    explicit MoonView(QWidget *parent = nullptr);

    // 0 northern, 1 southern.
    void setHemisphere(int southern);
    void cleanup();
};
