/*
 * Scales rectangles in place by integer ratios. The page-setup conversions round to tens while the
 * values are in the dialog's units, so before scaling to twips and after scaling back.
 */
#include "print/PageUnits.h"

#include "platform/SystemInfo.h"

namespace bw {

namespace {
constexpr int kTwipsPerInch = 1440;
int PageSetupUnitsPerInch(bool metric) { return metric ? 2540 : 1000; }

// The remainder takes the sign of v, hence a branch for each direction: 1234 gives 1230, 1235
// gives 1240 and -1235 gives -1240.
int RoundToTens(int v) {
    const int rest = v % 10;
    if (rest >= 5) return v + (10 - rest);
    if (rest <= -5) return v - (10 + rest);
    return v - rest;
}
}  // namespace

void ScaleRect(TIntRect& r, int num, int den) { ScaleRectXY(r, num, den, num, den); }

void ScaleRectXY(TIntRect& r, int numX, int denX, int numY, int denY) {
    r.left = plat::MulDiv(r.left, numX, denX);
    r.right = plat::MulDiv(r.right, numX, denX);
    r.top = plat::MulDiv(r.top, numY, denY);
    r.bottom = plat::MulDiv(r.bottom, numY, denY);
}

void RoundRectToTens(TIntRect& r) {
    r = {RoundToTens(r.left), RoundToTens(r.top), RoundToTens(r.right), RoundToTens(r.bottom)};
}

void PageSetupUnitsToTwips(TIntRect& r, bool metric) {
    RoundRectToTens(r);
    ScaleRect(r, kTwipsPerInch, PageSetupUnitsPerInch(metric));
}

// For example, 720 twips become 1270 when metric and 500 otherwise.
void TwipsToPageSetupUnits(TIntRect& r, bool metric) {
    ScaleRect(r, PageSetupUnitsPerInch(metric), kTwipsPerInch);
    RoundRectToTens(r);
}

}  // namespace bw
