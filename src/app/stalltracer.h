// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A record of the GUI thread's stalls, for bench/stalls: when the environment
// variable CORVALET_STALL_TRACE names a file, every stretch of time that the
// event loop spends away from waiting is noted (its start, wall time and the
// thread's CPU time), with the moment the loop first waits and the first
// paint, and the list is written to that file when the application quits:
// "firstWait NS", "firstFrame NS", "origin NS" (the monotonic clock's reading
// that the others count from), then a line "START WALL CPU" a stretch, in
// nanoseconds.
// Without the variable nothing is installed.
namespace StallTracer {

// Call once, after the application object is made.
void installFromEnvironment();

} // namespace StallTracer
