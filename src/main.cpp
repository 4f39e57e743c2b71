// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktopapplication.h"
#include "cli/commands.h"

#include <cstring>

// Picks a command by the exact first argument, and starts the desktop application when none
// matches.
int main(int argc, char **argv)
{
    if (argc > 1) {
        // Each command gets the arguments shifted by one, its own name as argv[0]: `corvalet moon
        // --eclipses` (argc 3) reaches it with argc 2.
        if (std::strcmp(argv[1], "moon") == 0)
            return runMoonCommand(argc - 1, argv + 1);
        if (std::strcmp(argv[1], "fetch") == 0)
            return runFetchCommand(argc - 1, argv + 1);
        if (std::strcmp(argv[1], "bulletin") == 0)
            return runBulletinCommand(argc - 1, argv + 1);
        if (std::strcmp(argv[1], "timelapse") == 0)
            return runTimelapseCommand(argc - 1, argv + 1);
        if (std::strcmp(argv[1], "now") == 0)
            return runNowCommand(argc - 1, argv + 1);
        if (std::strcmp(argv[1], "series") == 0)
            return runSeriesCommand(argc - 1, argv + 1);
    }
    // An unknown first word is passed on too, with the arguments as they came.
    return runDesktopApplication(argc, argv);
}
