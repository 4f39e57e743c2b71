// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// A self-signed certificate for 127.0.0.1, made by openssl for one test run,
// for the scripted server's TLS side.
struct LocalCertificate
{
    QSslCertificate certificate;
    QSslKey key;
    // Why the test cannot run here (no TLS backend, no openssl); empty otherwise.
    QString skipReason;
    // What went wrong making it; empty when `certificate` and `key` are usable.
    QString error;
};

// Writes key.pem and cert.pem into `folder` and reads them back.
LocalCertificate makeLocalCertificate(const QString &folder);
