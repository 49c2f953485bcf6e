/*
 * Passes requests for overlay values to the installed source, works out the limits of the colour
 * scale and paints the colour bars that serve as its key. LoadOverlayRanges fills the ranges from
 * the stored maxima, and OverlayScaleLimits turns one of them into an upper and a lower end. The
 * bars take only colours and a rectangle, so the caller has to match them to the scale in use.
 */
#include "plot/OverlayValues.h"

#include <algorithm>
#include <cmath>

#include "graphics/Colours.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "plot/DeflectedShape.h"
#include "results/ResultsStore.h"

namespace bw {

namespace {

// The family maximum (1..9) that bounds each component's scale; 0 keeps the component's
// range. The combined stresses add the bending and the axial maxima.
constexpr int kBendingPlusAxial = -1;
// Indexed directly by component code, with slot 0 unused. A new code needs its entry at the
// matching place; a missing one at the end would read as 0 and leave that range unloaded.
constexpr int kMaximumOfComponent[kPlotComponentCount + 1] = {
    0,                               //
    4, 2, 2, 5, 1, 1,                // 1-6 Px' Vy' Vz' Tx' My' Mz'
    8, 7, 7, 9,                      // 7-10 Sx' Sy' Sz' Stx'
    6, 6, 6, 6,                      // 11-14 bending stresses
    kBendingPlusAxial, kBendingPlusAxial, kBendingPlusAxial, kBendingPlusAxial,  // 15-18
    0, 0, 0, 0, 0, 0,                // 19-24 displacements and rotations
    4, 4,                            // 25, 26 tension, compression
    8, 8,                            // 27, 28 tensile and compressive Sx'
    6, 6, 6, 6,                      // 29-32
    0, 0,                            // 33, 34
    1, 1, 1,                         // 35-37 global moments
};
// These two are the same maximum numbers that the table uses for bending and axial stress.
constexpr int kLargestBendingStress = 6;
constexpr int kLargestAxialStress = 8;

const TColour kZeroLineColour{0, 0xFFFF, 0};

// Rows from..to-1 in bands of w rows, shading from `first` at the first row to `last` at
// the last one.
void FillShadedRows(TDrawTarget& dc, int left, int right, int from, int to, const TColour& first,
                    const TColour& last, int w) {
    // With 20 rows and w of 8 the bands start at 0, 8 and 16, and the last is cut to 4 rows. The
    // shade reaches `last` exactly only if a band starts on the final row. w must be at least 1,
    // or the loop would not end.
    const int span = to - from - 1;
    for (int y = from; y < to; y += w) {
        const double t = span > 0 ? static_cast<double>(y - from) / span : 0.0;
        dc.FillRectColour({left, y, right, std::min(y + w, to)}, InterpolateColourHue(first, last, t));
    }
}

// A point's hundredth of the device's hundred points: 1 on a screen, 8 at 600 pixels per inch.
int BandHeight(const TDrawTarget& dc) { return std::max(1, PointsToPixelsY(&dc, 100) / 100); }

void FrameBar(TDrawTarget& dc, const TIntRect& rect) {
    dc.SetPen(kPenSolid, 1, kPenStyleKind);
    dc.SetTextColour(TColour{});
    dc.FrameRect(rect);
}

}  // namespace

// The component asked for is the parameter, not the installed component_. Callers should preset
// both outputs, since they stay as they were without a source.
void TOverlaySelection::QueryRange(const ResultKey& key, int component, double& upper, double& lower) const {
    if (source_) source_->Range(key, component, upper, lower);
}

void TOverlaySelection::ValuesAt(const ResultKey& key, int component, int entry,
                                 const std::vector<double>& stations, std::vector<double>& values) const {
    if (source_) source_->ValuesAtStations(key, component, entry, stations, values);
}

// Only the branch below 1 sizes the list here. For other components without a source, values keeps
// its old content and length.
void TOverlaySelection::EvaluateAtStations(const ResultKey& key, int component, int entry,
                                           const std::vector<double>& stations, std::vector<double>& values) const {
    if (component < 1) {
        values.assign(stations.size(), 0.0);
        return;
    }
    ValuesAt(key, component, entry, stations, values);
}

void LoadOverlayRanges(const TResultsStore& store, int family, TOverlayRanges& ranges) {
    family = ResultFamilyIndex(family);
    if (family < 0 || family >= kResultFamilyCount) return;
    for (int c = 1; c <= kPlotComponentCount; ++c) {
        const int k = kMaximumOfComponent[c];
        // The sum is an upper bound, as the two maxima may occur at different places: 120 bending
        // and 30 axial give 150.
        if (k == kBendingPlusAxial)
            ranges[c] = store.Maximum(family, kLargestBendingStress) + store.Maximum(family, kLargestAxialStress);
        else if (k > 0)
            ranges[c] = store.Maximum(family, k);
    }
}

void OverlayScaleLimits(const TOverlayRanges& ranges, int colourScale, int component, double& upper,
                        double& lower) {
    // The sign of a stored range is dropped: -40 gives 0 to 40 on an absolute scale and -40 to 40
    // on a signed one.
    upper = component >= 1 && component <= kPlotComponentCount ? std::fabs(ranges[component]) : 0.0;
    lower = colourScale == OverlayScale::Signed ? -upper : 0.0;
}

TIntRect PlotDrawingRect(const TDrawTarget& dc, const TIntRect& viewRect) {
    TIntRect r;
    r.left = viewRect.right - PointsToPixelsX(&dc, 18);
    r.right = viewRect.right - PointsToPixelsX(&dc, 4);
    r.top = viewRect.top + PointsToPixelsY(&dc, 4);
    r.bottom = r.top + 129 * DeviceFactorY(&dc) + 2;
    return r;
}

// The copy mode makes the fills replace what is there, whatever mode was set before. The frame
// comes last so that the shading cannot cover it.
void DrawColourBar(TDrawTarget& dc, const TColour& a, const TColour& b, const TIntRect& rect) {
    const TDrawSnapshotScope saved(dc);
    dc.SetROP2(kRopCopyPen);
    FillShadedRows(dc, rect.left, rect.right - 1, rect.top, rect.bottom, b, a, BandHeight(dc));
    FrameBar(dc, rect);
}

void DrawSignedColourBar(TDrawTarget& dc, const TColour& a1, const TColour& b1, const TColour& a2,
                         const TColour& b2, const TIntRect& rect) {
    const TDrawSnapshotScope saved(dc);
    dc.SetROP2(kRopCopyPen);
    const int w = BandHeight(dc);
    // A bar 131 rows tall with bands of 1 row gets 65 rows above the zero line and 65 below. If
    // the bar is shorter than one band, the zero line starts at the top and fills it.
    const int zeroTop = rect.top + std::max(0, rect.bottom - rect.top - w) / 2;
    const int zeroBottom = std::min(zeroTop + w, rect.bottom);
    FillShadedRows(dc, rect.left, rect.right - 1, rect.top, zeroTop, b1, a1, w);
    dc.FillRectColour({rect.left, zeroTop, rect.right - 1, zeroBottom}, kZeroLineColour);
    FillShadedRows(dc, rect.left, rect.right - 1, zeroBottom, rect.bottom, a2, b2, w);
    FrameBar(dc, rect);
}

}  // namespace bw
