#include "core/containers/Allocation.h"

#include <cstdlib>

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

void* AllocateBlock(std::size_t bytes) {
    if (!AllocationPermitted(bytes)) return nullptr;
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void FreeBlock(void* block) { std::free(block); }

}  // namespace bw
