#pragma once
// The gate every growable container passes before it allocates, so that running out of
// memory can be reported as a status instead of an exception, and so that tests can
// make allocations fail on purpose.
#include <cstddef>

namespace bw {

// The status code a container records after an allocation failed.
constexpr int kErrorOutOfMemory = 8;

// True when an allocation of `bytes` may go ahead. Every growable container asks this
// before it allocates (and also treats a failed allocation as a refusal).
bool AllocationPermitted(std::size_t bytes);

// Makes allocations fail on purpose, on the calling thread, while the object lives:
// the first `afterSuccesses` requests succeed, every later one fails. Scopes nest; the
// previous injection is restored on destruction.
class ScopedAllocationFailure {
public:
    explicit ScopedAllocationFailure(int afterSuccesses = 0);
    ~ScopedAllocationFailure();
    ScopedAllocationFailure(const ScopedAllocationFailure&) = delete;
    ScopedAllocationFailure& operator=(const ScopedAllocationFailure&) = delete;

private:
    bool previousActive_;
    long previousRemaining_;
};

// Raw storage for the containers: nullptr when refused or when the system has no memory.
void* AllocateBlock(std::size_t bytes);
void FreeBlock(void* block);

}  // namespace bw
