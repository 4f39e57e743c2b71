// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/heapuse.h"

// Defines __GLIBC__ with the C library's own headers.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapUse {

void returnLargeBlocksToTheSystem()
{
#if defined(__GLIBC__)
    // A fixed threshold turns glibc's sliding one off, and with it the
    // sliding trim threshold: the heap's freed top goes back past 128 KiB.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

} // namespace HeapUse
