// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The feed copies in tests/data/swpc (see its SOURCES.md).
inline QString swpcPath(const QString &name)
{
    return QStringLiteral(CORVALET_FIXTURES "/swpc/") + name;
}

inline QByteArray swpcFile(const QString &name)
{
    QFile file(swpcPath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}
