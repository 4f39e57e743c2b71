// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QNetworkAccessManager;

// The network manager of one run of the program, made on first use so that
// start-up does not pay for it. Its owner ends it before the application
// object goes, while that is still there for the network thread's last
// clean-up of a TLS connection.
class NetworkAccess
{
public:
    NetworkAccess();
    ~NetworkAccess();

    NetworkAccess(const NetworkAccess &) = delete;
    NetworkAccess &operator=(const NetworkAccess &) = delete;

    // No cache is installed on it; the desktop's proxy settings apply.
    QNetworkAccessManager *manager();

private:
    std::unique_ptr<QNetworkAccessManager> _manager;
};
