// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QTimer;

// The update timer: while running it ticks every five seconds, and each tick
// asks the views for the updates that have fallen due.
class UpdateTicker : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 5000;

    explicit UpdateTicker(QObject *parent = nullptr);

    // Starts the ticks afresh: the first comes a whole interval later.
    void start();
    void stop();
    bool isRunning() const;

Q_SIGNALS:
    void tick();

private:
    QTimer *_timer;
};
