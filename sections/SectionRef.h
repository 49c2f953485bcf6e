#pragma once

#include <cstdint>

namespace bw {

// A section in the library: 1-based group and 1-based section within that group.
// (0,0) means no section.
struct SectionRef {
    int32_t group = 0;
    int32_t section = 0;
};

}  // namespace bw
