#pragma once
// The gate every growable container passes before it allocates, so that running out of
// memory can be reported as a status instead of an exception, and so that tests can
// make allocations fail on purpose.
#include <algorithm>
#include <cstddef>
#include <cstdint>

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

// The capacity a full container takes when it must hold `wanted` elements: half as much
// again as it had, at least 4 more, or its own `step` more where that is more (0: no step
// of its own), and at least `wanted`. Growing by a part of what it holds, a container
// that takes its elements one at a time moves each about twice however many there are.
inline int GrownCapacity(int capacity, int step, int64_t wanted) {
    const int64_t growth = std::max({int64_t{step}, int64_t{capacity} / 2, int64_t{4}});
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(int64_t{capacity} + growth, wanted), INT32_MAX));
}

// Raw storage for the containers: nullptr when refused or when the system has no memory.
void* AllocateBlock(std::size_t bytes);
void FreeBlock(void* block);

// Lets the C library keep freed blocks of up to `bytes` (and about twice that free at the
// heap's top) for the allocations that follow, instead of handing them back to the system
// and faulting zeroed pages in again when the next analysis asks for as much. Process-wide;
// where the library has no such setting it does nothing.
void KeepFreedBlocksForReuse(std::size_t bytes);
// The program's setting: blocks up to 64 MB, as large as the factor of a frame of some
// 30,000 equations (one of 20,000 needs 40 MB).
inline constexpr std::size_t kProgramKeptBlockBytes = std::size_t{64} << 20;

}  // namespace bw
