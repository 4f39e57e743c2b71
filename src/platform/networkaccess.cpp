// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/networkaccess.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>

NetworkAccess::NetworkAccess() = default;

NetworkAccess::~NetworkAccess() = default;

QNetworkAccessManager *NetworkAccess::manager()
{
    if (!_manager) {
        // The desktop's proxy settings ($http_proxy and the like) apply.
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        _manager = std::make_unique<QNetworkAccessManager>();
    }
    return _manager.get();
}
