#pragma once
// Facts about the user's system that the program reads: regional settings,
// screen metrics and the system's name. One record, made on first use.
#include <cstdint>
#include <string>

#include "platform/Service.h"

namespace plat {

struct TSystemInfo {
    bool metric = true;          // the user's measurement system is metric
    bool decimalComma = false;   // the user's decimal separator is a comma
    int countryCode = 1;         // 4 for Japan, else 1
    bool dbcs = false;           // double-byte character sets in use
    int osKind = 5;              // 5: the family with 32-bit drawing coordinates
    std::string osName;          // the system's name
    std::string osVersionText;   // its version
    int margin = 4;              // the system's window margin in pixels
    int minimisedHeight = 24;    // height of a minimised child window in pixels
    int logicalDpiX = 96;
    int logicalDpiY = 96;
    std::string guiFontFace;     // the face of the system's dialog and bar font
};

// Where the facts come from: the window system, or fixed values headless.
class SystemQueries {
public:
    virtual ~SystemQueries() = default;
    virtual TSystemInfo Read() const = 0;
};

template <>
SystemQueries& ServiceSlot<SystemQueries>::Fallback();

inline SystemQueries& CurrentSystemQueries() { return ServiceSlot<SystemQueries>::Get(); }

// The record, read from the current queries on first use.
const TSystemInfo& GetSystemInfo();
// Every system but those of kinds 1, 2 and 5 draws at 16-bit coordinates (at most
// 32767 either side of 0).
inline bool DrawsAtSixteenBitCoordinates(const TSystemInfo& info) {
    return info.osKind != 1 && info.osKind != 2 && info.osKind != 5;
}
// Reads the facts again (the regional settings changed, or another source was installed).
const TSystemInfo& RefreshSystemInfo();

// The country code for a country name: 4 for "Japan" in any case, else 1.
int CountryCodeOf(const std::string& englishCountryName);

// n * numerator / denominator rounded half away from zero; -1 when denominator is 0.
int MulDiv(int n, int numerator, int denominator);
// Points (1/72 inch) to pixels at the given resolution, and back.
inline int PointsToPixels(int points, int pixelsPerInch) { return MulDiv(points, pixelsPerInch, 72); }
inline int PixelsToPoints(int pixels, int pixelsPerInch) { return MulDiv(pixels, 72, pixelsPerInch); }

// The memory status of the machine, in bytes, and the load in percent.
struct MemoryStatus {
    int load = 0;
    uint64_t totalPhysical = 0, availPhysical = 0;
    uint64_t totalPageFile = 0, availPageFile = 0;
    uint64_t totalVirtual = 0, availVirtual = 0;
};
MemoryStatus ReadMemoryStatus();

// The operating system's version numbers (0 where it does not tell).
struct OsVersion {
    int major = 0, minor = 0, build = 0;
    std::string servicePack;
};
OsVersion ReadOsVersion();

// The warning beep of the system.
class SystemSound {
public:
    virtual ~SystemSound() = default;
    virtual void Beep() = 0;
};

template <>
SystemSound& ServiceSlot<SystemSound>::Fallback();

inline void Beep() { ServiceSlot<SystemSound>::Get().Beep(); }

// Headless: counts the beeps.
class HeadlessSystemSound : public SystemSound {
public:
    void Beep() override { ++beeps; }
    int beeps = 0;
};

// Sets the floating-point unit to what the calculations expect: every exception
// masked (a division by zero gives an infinity, not a trap) and 53-bit precision.
void ResetFpuControl();

}  // namespace plat
