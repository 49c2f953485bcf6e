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

// The step an automatic container grows by: an eighth of its count, at least 4.
inline int AutomaticGrowthStep(int count) { return std::max(count / 8, 4); }

// The capacity a full container takes when it must hold `wanted` elements: `step` more
// than its capacity (0: the automatic step of its count), at least an eighth more, so that
// adding elements one at a time costs the same each however many there are, and at least
// `wanted`.
inline int GrownCapacity(int count, int capacity, int step, int64_t wanted) {
    const int64_t growth = std::max(step != 0 ? step : AutomaticGrowthStep(count), capacity / 8);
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
