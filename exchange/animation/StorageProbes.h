#pragma once
// What an animation's frames may take of the machine: its memory and the free space of
// a drive. Tests answer with figures of their own.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/SystemInfo.h"

namespace bw {

struct TStorageProbes {
    std::function<plat::MemoryStatus()> memory;
    // Free bytes on the drive that holds the path; 0 when it cannot be told.
    std::function<uint64_t(const std::string& path)> freeSpace;

    // The machine's own figures.
    static TStorageProbes System();
};

// Room is left on a drive beyond the frames written to it.
inline constexpr uint64_t kDiskSpaceMargin = 20u * 1024u * 1024u;

// True when `needed` bytes and the margin fit in `freeBytes` with at least one to spare.
inline bool HasDiskSpaceFor(uint64_t freeBytes, uint64_t needed) {
    return needed <= UINT64_MAX - kDiskSpaceMargin && needed + kDiskSpaceMargin < freeBytes;
}

}  // namespace bw
