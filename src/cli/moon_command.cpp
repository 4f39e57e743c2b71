#include "cli/commands.h"

#include <cstdio>

int runMoonCommand(int, char **)
{
    std::fputs("corvalet moon: not available in this build\n", stderr);
    return 2;
}
