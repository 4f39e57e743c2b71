/*
 * Defining the destructor out of line gives the interface's vtable one home.
 */
#include "platform/preferences.h"

Preferences::~Preferences() = default;
