/*
 * Answers the storage questions from the running machine, with figures read afresh at each call.
 */
#include "exchange/animation/StorageProbes.h"

#include <filesystem>
#include <system_error>

namespace bw {

TStorageProbes TStorageProbes::System() {
    TStorageProbes probes;
    probes.memory = [] { return plat::ReadMemoryStatus(); };
    probes.freeSpace = [](const std::string& path) -> uint64_t {
        std::error_code error;
        std::filesystem::path where(path);
        // A file not made yet: the folder it goes into.
        if (!std::filesystem::is_directory(where, error)) where = where.parent_path();
        // A bare file name has no parent path, so the current folder's drive is asked.
        if (where.empty()) where = ".";
        const std::filesystem::space_info info = std::filesystem::space(where, error);
        // Zero on error makes HasDiskSpaceFor refuse.
        return error ? 0 : static_cast<uint64_t>(info.available);
    };
    return probes;
}

}  // namespace bw
