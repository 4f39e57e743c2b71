#include "cli/commands.h"

#include <cstdio>

int runFetchCommand(int, char **)
{
    std::fputs("corvalet fetch: not available in this build\n", stderr);
    return 2;
}
