#include "core/containers/Allocation.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif
#include <cstdint>

namespace bw {

namespace {
// Injected failures apply to the thread that asked for them only.
thread_local bool failureActive = false;
thread_local long successesLeft = 0;
}  // namespace

bool AllocationPermitted(std::size_t /*bytes*/) {
    if (!failureActive) return true;
    if (successesLeft <= 0) return false;
    --successesLeft;
    return true;
}

ScopedAllocationFailure::ScopedAllocationFailure(int afterSuccesses)
    : previousActive_(failureActive), previousRemaining_(successesLeft) {
    failureActive = true;
    successesLeft = afterSuccesses > 0 ? afterSuccesses : 0;
}

ScopedAllocationFailure::~ScopedAllocationFailure() {
    failureActive = previousActive_;
    successesLeft = previousRemaining_;
}

namespace {

// A large block is first touched page by page as its records are made: in 2 MB pages
// that is one fault where 4 kB pages take 512.
void AskForLargePages(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    if (block == nullptr || bytes < 4 * kLargePage) return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kLargePage - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

}  // namespace

void* AllocateBlock(std::size_t bytes) {
    if (!AllocationPermitted(bytes)) return nullptr;
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    AskForLargePages(block, bytes);
    return block;
}

void FreeBlock(void* block) { std::free(block); }

void KeepFreedBlocksForReuse(std::size_t bytes) {
#if defined(__GLIBC__)
    // Blocks below the mapping threshold come from the heap and go back to it when freed;
    // the heap's free top is handed back only beyond the trim threshold.
    const int keep = static_cast<int>(std::min<std::size_t>(bytes, INT_MAX / 2));
    mallopt(M_MMAP_THRESHOLD, keep);
    mallopt(M_TRIM_THRESHOLD, 2 * keep);
#else
    (void)bytes;
#endif
}

}  // namespace bw
