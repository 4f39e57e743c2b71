// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/updateticker.h"

#include <QTimer>

// Passes the timeouts of a repeating QTimer on as tick(); starting it while it runs begins the
// interval again, and stopping it ends the ticks.
UpdateTicker::UpdateTicker(QObject *parent) : QObject(parent), _timer(new QTimer(this))
{
    _timer->setInterval(kIntervalMs);
    connect(_timer, &QTimer::timeout, this, &UpdateTicker::tick);
}

void UpdateTicker::start()
{
    _timer->start();
}

void UpdateTicker::stop()
{
    _timer->stop();
}

bool UpdateTicker::isRunning() const
{
    return _timer->isActive();
}
