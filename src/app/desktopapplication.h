// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop program: options, the application controller, the event loop,
// and an orderly quit on signals and at the end of the desktop session.
int runDesktopApplication(int argc, char **argv);
