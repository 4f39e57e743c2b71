// SPDX-FileCopyrightText: 2026 The Corvalet authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the process's heap gives memory back to the system.
namespace HeapUse {

// Large blocks (decoded pictures, download buffers) get pages of their own,
// which go back to the system when the block is freed. Left to itself, glibc
// raises that threshold each time such a block is freed, after which every
// picture of that size comes from the heap, whose freed pages stay with the
// process: a round of downloads and decodes left the program 10-15 MiB
// larger for good. Call once, before any thread is started.
void returnLargeBlocksToTheSystem();

// The size from which a block gets pages of its own.
constexpr int kLargeBlockBytes = 256 * 1024;

} // namespace HeapUse
