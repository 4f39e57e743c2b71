// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "localcertificate.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>

// Runs the openssl command line tool to write a key and a self-signed certificate into `folder`,
// then loads both from disk. Each early return sets either `skipReason` or `error`, so a caller
// checks those two before using the pair. The folder must already exist, because openssl is just
// handed paths inside it.
LocalCertificate makeLocalCertificate(const QString &folder)
{
    LocalCertificate made;
    if (!QSslSocket::supportsSsl()) {
        made.skipReason = QStringLiteral("no TLS backend");
        return made;
    }
    const QString keyPath = folder + QStringLiteral("/key.pem");
    const QString certificatePath = folder + QStringLiteral("/cert.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", keyPath, "-out", certificatePath,
                   "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    if (!openssl.waitForStarted()) {
        made.skipReason = QStringLiteral("openssl is not installed");
        return made;
    }
    // A timeout, a crash and a non-zero exit all end here; after a timeout the message holds what
    // openssl had written to stderr so far.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        made.error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
        return made;
    }
    // fromPath() gives an empty list when nothing can be read, and value(0) turns that into a null
    // certificate for the check below.
    made.certificate = QSslCertificate::fromPath(certificatePath).value(0);
    QFile keyFile(keyPath);
    if (keyFile.open(QIODevice::ReadOnly))
        made.key = QSslKey(&keyFile, QSsl::Rsa);
    if (made.certificate.isNull() || made.key.isNull())
        made.error = QStringLiteral("cannot read the certificate or key openssl wrote");
    return made;
}
