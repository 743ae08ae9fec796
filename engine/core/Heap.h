#pragma once

// The heap in 2 MB pages. Starting the game touches a few megabytes of small allocations; each
// fresh 4 KB page costs the kernel a fault, a zeroed page and its accounting, which together were
// a tenth of the time to the first screen. Before any other static initialiser runs, the heap is
// grown once by a generous pad and that range is marked for transparent huge pages, so the kernel
// backs it with 2 MB pages where it can: a few faults instead of a thousand.
//
// The allocator's thresholds are set to what its own adaptive rule settles on after the first
// large frees (blocks under 32 MB from the heap, trimming past 64 MB), since naming the pad turns
// that rule off. Nothing is done where the kernel offers no huge pages, or where the allocator is
// not the C library's (the sanitizers bring their own).

#include <string>

namespace Engine::Heap {

// Whether the start-up heap was marked for 2 MB pages; when not, `reason` says why.
bool InLargePages(std::string* reason = nullptr);

} // namespace Engine::Heap
