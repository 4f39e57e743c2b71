#include "platform/networkaccess.h"
