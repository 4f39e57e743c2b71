// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The headless subcommands: `corvalet moon ...`, `corvalet fetch ...`,
// `corvalet bulletin ...`, `corvalet timelapse ...`, `corvalet now ...`,
// `corvalet series ...`. Each
// gets the arguments from its own name on and answers the process's exit
// status. None opens a window or needs a display.
int runMoonCommand(int argc, char **argv);
int runFetchCommand(int argc, char **argv);
int runBulletinCommand(int argc, char **argv);
int runTimelapseCommand(int argc, char **argv);
int runNowCommand(int argc, char **argv);
int runSeriesCommand(int argc, char **argv);
