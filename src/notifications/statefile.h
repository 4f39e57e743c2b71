// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notifications/enginestate.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class Settings;

// The engine's state in "notifications.json" beside the settings file, so
// that another run shows nothing already shown. Reading and writing take
// time in proportion to the state, and what is read is bounded as what is
// written.
namespace Notifications::StateFile {

QString filePath(const Settings &settings);

QByteArray toBytes(const EngineState &state);
// None for bytes that are no state.
std::optional<EngineState> fromBytes(const QByteArray &bytes, const QDateTime &now);

enum class Status { Loaded, Missing, Damaged };
struct Loaded
{
    Status status = Status::Missing;
    EngineState state;
};
Loaded load(const QString &path, const QDateTime &now);
bool save(const QString &path, const EngineState &state);
// Moves a damaged file out of the way, beside it, replacing one set aside
// before; answers where it went, or an empty text when it could not be moved.
QString setAside(const QString &path);

} // namespace Notifications::StateFile
