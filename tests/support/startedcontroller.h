// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/appcontroller.h"
#include "support/testenvironment.h"

#include <memory>

// A controller started as the program starts one, with the services of its
// run: the settings at their standard place (in the test's HOME) and the
// resources of `resourceFolder` (empty: the program's own), and its clock
// fixed at `now` when one is given. The controller goes before its services.
struct StartedController
{
    std::unique_ptr<TestServices> services;
    std::unique_ptr<AppController> controller;

    static StartedController start(const QString &resourceFolder = QString(), const QDateTime &now = QDateTime())
    {
        StartedController started{std::make_unique<TestServices>(Settings::standardFilePath(), resourceFolder),
                                  nullptr};
        if (now.isValid())
            started.services->clock().setNow(now);
        started.controller = AppController::create(started.services->services());
        started->awakeFromNib();
        started->applicationDidFinishLaunching();
        return started;
    }

    AppController *operator->() const { return controller.get(); }
    AppController *get() const { return controller.get(); }
};
