#include "platform/SystemInfo.h"

#include <cfenv>
#include <cstdint>
#include <optional>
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

const TSystemInfo& GetSystemInfo() {
    if (!Record()) Record() = CurrentSystemQueries().Read();
    return *Record();
}

const TSystemInfo& RefreshSystemInfo() {
    Record() = CurrentSystemQueries().Read();
    return *Record();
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
