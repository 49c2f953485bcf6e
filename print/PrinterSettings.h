#pragma once
// The application's printer and page settings: what the report writer and the report
// view take of them. Lengths are twips.
#include <cstdint>

#include "core/settings/IntRect.h"

namespace bw {

struct TPrinterSettings {
    static constexpr int16_t kPortrait = 1;
    static constexpr int16_t kLandscape = 2;

    // The paper is right - left wide and bottom - top high.
    TIntRect page{0, 0, 11904, 16836};
    TIntRect margins{720, 720, 720, 720};
    // The printer's orientation value.
    int16_t orientation = kPortrait;

    int32_t PaperWidth() const { return page.right - page.left; }
    int32_t PaperHeight() const { return page.bottom - page.top; }
    friend bool operator==(const TPrinterSettings&, const TPrinterSettings&) = default;
};

// The defaults: margins of half an inch on A4 paper (metric) or on US letter.
TPrinterSettings DefaultPrinterSettings(bool metric);

}  // namespace bw
