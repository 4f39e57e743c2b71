// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standardoutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool standardOutputWritten(const char *command)
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int flushError = errno;
    if (flushed && !std::ferror(stdout))
        return true;
    // An earlier write may have failed with nothing left to flush: its reason is gone.
    if (!flushed && flushError != 0)
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n", command, std::strerror(flushError));
    else
        std::fprintf(stderr, "%s: cannot write to standard output\n", command);
    return false;
}
