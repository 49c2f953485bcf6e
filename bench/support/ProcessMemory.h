#pragma once
// The process's resident memory as Linux counts it (/proc/self/status): now, and at its
// peak since the last reset.
#include <cstdlib>
#include <fstream>
#include <string>

namespace bw::bench {

namespace detail {
inline double StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return 1024.0 * std::strtod(line.c_str() + field.size(), nullptr);
    return 0.0;
}
}  // namespace detail

// The peak starts again from the present size.
inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
inline double PeakMemoryBytes() { return detail::StatusBytes("VmHWM:"); }
inline double ResidentBytes() { return detail::StatusBytes("VmRSS:"); }

}  // namespace bw::bench
