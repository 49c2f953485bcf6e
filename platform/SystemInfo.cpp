#include "platform/SystemInfo.h"

#include <cfenv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#if defined(__unix__)
#include <sys/utsname.h>
#endif
#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
#include <fpu_control.h>
#endif

namespace plat {

namespace {

// Headless: a metric, decimal-point system outside Japan with a 96 dpi screen.
class HeadlessSystemQueries : public SystemQueries {
public:
    TSystemInfo Read() const override {
        TSystemInfo info;
        info.osName = "Linux";
        return info;
    }
};

std::optional<TSystemInfo>& Record() {
    static std::optional<TSystemInfo> record;
    return record;
}

}  // namespace

template <>
SystemQueries& ServiceSlot<SystemQueries>::Fallback() {
    static HeadlessSystemQueries headless;
    return headless;
}

template <>
SystemSound& ServiceSlot<SystemSound>::Fallback() {
    static HeadlessSystemSound headless;
    return headless;
}

const TSystemInfo& GetSystemInfo() {
    if (!Record()) Record() = CurrentSystemQueries().Read();
    return *Record();
}

const TSystemInfo& RefreshSystemInfo() {
    Record() = CurrentSystemQueries().Read();
    return *Record();
}

MemoryStatus ReadMemoryStatus() {
    MemoryStatus m;
    // The kernel's report, in kilobytes; nothing where the file is missing.
    std::ifstream meminfo("/proc/meminfo");
    std::string key, unit;
    uint64_t value = 0;
    while (meminfo >> key >> value) {
        std::getline(meminfo, unit);
        const uint64_t bytes = value * 1024;
        if (key == "MemTotal:") m.totalPhysical = bytes;
        else if (key == "MemAvailable:") m.availPhysical = bytes;
        else if (key == "SwapTotal:") m.totalPageFile = bytes;
        else if (key == "SwapFree:") m.availPageFile = bytes;
        else if (key == "CommitLimit:") m.totalVirtual = bytes;
    }
    m.availVirtual = m.availPhysical + m.availPageFile;
    if (m.totalPhysical && m.availPhysical <= m.totalPhysical)
        m.load = static_cast<int>(100 - m.availPhysical * 100 / m.totalPhysical);
    return m;
}

OsVersion ReadOsVersion() {
    OsVersion v;
#if defined(__unix__)
    utsname u{};
    if (uname(&u) == 0) {
        std::istringstream release(u.release);
        char dot = 0;
        release >> v.major >> dot >> v.minor >> dot >> v.build;
    }
#endif
    return v;
}

int CountryCodeOf(const std::string& name) {
    static const char kJapan[] = "japan";
    if (name.size() != sizeof kJapan - 1) return 1;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != kJapan[i]) return 1;
    }
    return 4;
}

int MulDiv(int n, int numerator, int denominator) {
    if (denominator == 0) return -1;
    const int64_t product = int64_t(n) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const int64_t a = product < 0 ? -product : product;
    const int64_t d = denominator < 0 ? -int64_t(denominator) : denominator;
    const int64_t q = (a + d / 2) / d;
    const int64_t r = negative ? -q : q;
    if (r > INT32_MAX || r < INT32_MIN) return -1;
    return int(r);
}

void ResetFpuControl() {
    std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
    // The x87 unit: all exceptions masked, 53-bit mantissa, round to nearest.
    fpu_control_t cw;
    _FPU_GETCW(cw);
    cw = (cw & ~(_FPU_EXTENDED | _FPU_SINGLE)) | _FPU_DOUBLE | _FPU_MASK_IM | _FPU_MASK_DM |
         _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(cw);
#endif
}

}  // namespace plat
