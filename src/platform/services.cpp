// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services.h"

Services::Services(std::unique_ptr<Settings> settings, ResourceFolder resources)
    : _settings(std::move(settings)), _resources(std::move(resources))
{
}

Services::~Services() = default;
