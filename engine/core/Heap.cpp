#include "engine/core/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Engine::Heap {

namespace {

constexpr size_t Pad = size_t(16) << 20;
constexpr uintptr_t LargePage = uintptr_t(2) << 20;
// Under the mapping threshold, so that it comes from the heap and grows it by the pad.
constexpr size_t Probe = size_t(120) << 10;

// Static storage, set before main; a constant message, so no allocation is needed to record it.
const char* s_refused = "the heap set-up has not run";
// The block that keeps the partly used first 2 MB of the heap (see below); held, never touched.
void* s_spacer = nullptr;

// "[never]" in the kernel's switch means no huge pages for anyone; a missing switch, a kernel
// without them.
bool KernelOffersLargePages()
{
    std::FILE* file = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "re");
    if (!file)
        return false;
    char text[128] = {};
    const size_t read = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[read] = '\0';
    return std::strstr(text, "[never]") == nullptr && (std::strstr(text, "[always]") || std::strstr(text, "[madvise]"));
}

// Priority 101: before every default-priority static initialiser of the program (the type
// registrations and the rest), so that their allocations already land in the marked range.
__attribute__((constructor(101))) void GrowInLargePages()
{
    if (!KernelOffersLargePages()) {
        s_refused = "the kernel offers no transparent huge pages";
        return;
    }
    // A replacement allocator answers 0 here; the C library's answers 1.
    if (mallopt(M_TOP_PAD, static_cast<int>(Pad)) != 1) {
        s_refused = "the allocator is not the C library's";
        return;
    }
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // Blocks that do not fit what is left at the heap's top make it grow, by the pad.
    const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
    void* probes[8] = {};
    for (void*& probe : probes) {
        probe = std::malloc(Probe);
        if (reinterpret_cast<uintptr_t>(sbrk(0)) != before)
            break;
    }
    for (void* probe : probes)
        std::free(probe);
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    if (end <= before) {
        s_refused = "the heap did not grow";
        return;
    }
    // From the 2 MB boundary at or below the old end: the part below the heap's start is not
    // mapped, which madvise reports (ENOMEM) while marking the mapped part all the same.
    const uintptr_t start = before & ~(LargePage - 1);
    if (madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE) != 0 && errno != ENOMEM) {
        s_refused = "the kernel refused to mark the heap";
        return;
    }
    // The heap rarely starts on a 2 MB boundary, and the partly used 2 MB it starts in can only
    // have small pages. A block reaching from the top to the next boundary is taken and kept, so
    // that what comes after starts on the boundary; the block is never written, so it costs
    // address space only. A block that did not come from the top is given back.
    const uintptr_t top = end - mallinfo2().keepcost;
    const uintptr_t boundary = (top + LargePage - 1) & ~(LargePage - 1);
    if (boundary > top && boundary < end) {
        constexpr uintptr_t Header = sizeof(size_t);
        const size_t wanted = boundary - top - Header;
        s_spacer = std::malloc(wanted);
        if (reinterpret_cast<uintptr_t>(s_spacer) != top + 2 * Header) {
            std::free(s_spacer);
            s_spacer = nullptr;
        }
    }
    s_refused = nullptr;
}

} // namespace

bool InLargePages(std::string* reason)
{
    if (reason)
        *reason = s_refused ? s_refused : "";
    return s_refused == nullptr;
}

} // namespace Engine::Heap
