#include "core/StartupHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

// A start touches megabytes of heap for the first time: the window's backing store (1.6 MB), the
// row geometry of a large listing (8 bytes a row), fonts and controls, and on the database's thread
// the schema of a ledger of many kinds. In pages of 4 KiB that is a page fault each 4 KiB, which
// on a virtual machine costs some 10 µs: over a large ledger, 1,300 faults and a fifth of the
// start. In pages of 2 MiB it is a few faults. Transparent huge pages are, by the kernel's default,
// given only to memory that asks for them, and glibc's allocator asks only when told so before the
// program starts.

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
// Blocks up to this size come from the heap, as the backing store and the row geometry must, and
// freed memory is kept up to twice that: the ceiling of glibc's own sliding thresholds, which a
// long session reaches by itself.
constexpr int kMmapThreshold = 32 << 20;
constexpr int kTrimThreshold = 64 << 20;

} // namespace

StartupHeap::StartupHeap(std::size_t room)
{
    // An allocator that is not glibc's, such as a sanitizer's, refuses the settings.
    if (mallopt(M_MMAP_THRESHOLD, kMmapThreshold) != 1 ||
        mallopt(M_TRIM_THRESHOLD, kTrimThreshold) != 1)
        return;
    // The thread's heap grows by the block in one step; only what is touched later is resident.
    void* block = std::malloc(room + kHugePage);
    if (!block)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t begin = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + room + kHugePage) & ~(kHugePage - 1);
    // Only a hint: a kernel without huge pages answers with an error and pages of 4 KiB.
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    // Shrunk in place, the block keeps the part below the room and hands the room back to the
    // heap's free top, where the thread's next allocations are made.
    void* below = std::realloc(block, std::max<std::uintptr_t>(begin - start, 1));
    m_below = below ? below : block;
}

StartupHeap::~StartupHeap()
{
    std::free(m_below);
}

#else

StartupHeap::StartupHeap(std::size_t) {}

StartupHeap::~StartupHeap() = default;

#endif
