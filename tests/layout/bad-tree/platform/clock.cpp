#include "sky/riseset.h"
