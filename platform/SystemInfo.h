#pragma once
// Facts about the user's system that the program reads: regional settings,
// screen metrics and the system's name. One record, made on first use.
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
// Reads the facts again (the regional settings changed, or another source was installed).
const TSystemInfo& RefreshSystemInfo();

// The country code for a country name: 4 for "Japan" in any case, else 1.
int CountryCodeOf(const std::string& englishCountryName);

// n * numerator / denominator rounded half away from zero; -1 when denominator is 0.
int MulDiv(int n, int numerator, int denominator);
// Points (1/72 inch) to pixels at the given resolution, and back.
inline int PointsToPixels(int points, int pixelsPerInch) { return MulDiv(points, pixelsPerInch, 72); }
inline int PixelsToPoints(int pixels, int pixelsPerInch) { return MulDiv(pixels, 72, pixelsPerInch); }

// Sets the floating-point unit to what the calculations expect: every exception
// masked (a division by zero gives an infinity, not a trap) and 53-bit precision.
void ResetFpuControl();

}  // namespace plat
