// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/autostartentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace AutostartEntry {

namespace {

// The characters that make a desktop entry's Exec argument need quotes.
bool needsQuotes(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
    for (const QChar character : argument) {
        if (reserved.contains(character))
            return true;
    }
    return argument.isEmpty();
}

// Inside double quotes, ", `, $ and \ take a backslash; a literal % is %%.
QString quotedArgument(const QString &argument)
{
    QString escaped = argument;
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (!needsQuotes(argument))
        return escaped;
    QString quoted;
    for (const QChar character : std::as_const(escaped)) {
        if (character == QLatin1Char('"') || character == QLatin1Char('`') || character == QLatin1Char('$') ||
            character == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += character;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString filePath()
{
    // $XDG_CONFIG_HOME, or ~/.config when it is unset.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/" CORVALET_APP_ID ".desktop");
}

QString execCommand(const QString &program)
{
    return quotedArgument(program) + QStringLiteral(" --hidden");
}

QString contents(const QString &program)
{
    // The value of a key is itself escaped once more: a backslash is written twice.
    QString exec = execCommand(program);
    exec.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=" CORVALET_NAME "\n"
                          "Comment=Space weather notifications in the panel\n"
                          "Exec=%1\n"
                          "Icon=" CORVALET_APP_ID "\n"
                          "Terminal=false\n"
                          "StartupNotify=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec);
}

bool write(const QString &program)
{
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(contents(program).toUtf8());
    return file.commit();
}

bool remove()
{
    const QString path = filePath();
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool setEnabled(bool enabled, const QString &program)
{
    return enabled ? write(program) : remove();
}

} // namespace AutostartEntry
