#include "views/WindowLayouts.h"

namespace bw {

namespace {

TLayoutPlacement Minimised() { return {kPlaceMinimised, {}}; }
TLayoutPlacement Normal(int l, int t, int r, int b) { return {kPlaceNormal, {l, t, r, b}}; }

// Halves truncated toward zero, as the windows have always computed them.
TLayoutPlacement LowerHalf(const TIntRect& c) { return Normal(c.left, c.top + (c.bottom - c.top) / 2, c.right, c.bottom); }
TLayoutPlacement TopLeftQuarter(const TIntRect& c) {
    return Normal(c.left, c.top, c.right - (c.right - c.left) / 2, c.bottom - (c.bottom - c.top) / 2);
}
TLayoutPlacement TopRightQuarter(const TIntRect& c) {
    return Normal(c.left + (c.right - c.left) / 2, c.top, c.right, c.bottom - (c.bottom - c.top) / 2);
}

// The start-up layout shows every window side by side: the pictures (Frame, Load, Plot)
// share the upper half, the sheets (Data, Result, CalcSheet, Report) the lower half.
constexpr int kPicturesAcross = 3;
constexpr int kSheetsAcross = 4;

TLayoutPlacement StartUpTile(const TIntRect& c, bool lower, int column, int across) {
    const int middle = c.top + (c.bottom - c.top) / 2;
    const int width = c.right - c.left;
    const int left = c.left + width * column / across, right = c.left + width * (column + 1) / across;
    return lower ? Normal(left, middle, right, c.bottom) : Normal(left, c.top, right, middle);
}

}  // namespace

TLayoutPlacement FrameLayoutRect(int layout, const TIntRect& c) {
    if (layout == 0) return StartUpTile(c, false, 0, kPicturesAcross);
    if (layout == 1) return TopLeftQuarter(c);
    return Minimised();
}

TLayoutPlacement DataLayoutRect(int layout, const TIntRect& c) {
    if (layout == 0) return StartUpTile(c, true, 0, kSheetsAcross);
    return layout == 1 ? LowerHalf(c) : Minimised();
}

TLayoutPlacement LoadLayoutRect(int layout, const TIntRect& c) {
    if (layout == 0) return StartUpTile(c, false, 1, kPicturesAcross);
    return TopRightQuarter(c);
}

TLayoutPlacement ResultLayoutRect(int layout, const TIntRect& c) {
    if (layout == 0) return StartUpTile(c, true, 1, kSheetsAcross);
    return layout == 2 ? LowerHalf(c) : Minimised();
}

TLayoutPlacement PlotLayoutRect(int layout, const TIntRect& c) {
    if (layout == 0) return StartUpTile(c, false, 2, kPicturesAcross);
    if (layout == 1) return Minimised();
    return TopLeftQuarter(c);
}

TLayoutPlacement CalcLayoutRect(int layout, const TIntRect& c) {
    if (layout == 0) return StartUpTile(c, true, 2, kSheetsAcross);
    return layout == 3 ? LowerHalf(c) : Minimised();
}

TLayoutPlacement ReportLayoutRect(int layout, const TIntRect& c) {
    if (layout == 0) return StartUpTile(c, true, 3, kSheetsAcross);
    return layout == 4 ? LowerHalf(c) : Minimised();
}

TLayoutPlacement LayoutRectOfKind(int kind, int layout, const TIntRect& c) {
    switch (kind) {
        case kFrameWindow: return FrameLayoutRect(layout, c);
        case kDataWindow: return DataLayoutRect(layout, c);
        case kLoadWindow: return LoadLayoutRect(layout, c);
        case kResultWindow: return ResultLayoutRect(layout, c);
        case kPlotWindow: return PlotLayoutRect(layout, c);
        case kCalcWindow: return CalcLayoutRect(layout, c);
        case kReportWindow: return ReportLayoutRect(layout, c);
        default: return Minimised();
    }
}

}  // namespace bw
