#include "plot/PlotHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/strings/StringLists.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewState.h"
#include "plot/PlotState.h"
#include "resources/StringIds.h"
#include "views/ModelTexts.h"

namespace bw {

namespace {

constexpr int kSmallExtent = 20;
constexpr int kSmallestHeight = 2;
constexpr double kHeightShare = 0.066;

bool IsAxialLabelKind(int kind) { return kind == 5 || (kind >= 7 && kind <= 10) || (kind >= 13 && kind <= 17); }

}  // namespace

int StandardDiagramHeightOfExtent(int extent) {
    if (extent < kSmallExtent) return kSmallestHeight;
    // The share alone would give 1 pixel just above the small extents.
    return std::max(kSmallestHeight, static_cast<int>(std::lround(kHeightShare * extent)));
}

int ComputeStandardDiagramHeight(TPlotState& state, const TViewState& view, const TModelBox& box) {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int corner = 0; corner < 8; ++corner) {
        const TPoint3D p{box[(corner & 1) ? 3 : 0], box[(corner & 2) ? 4 : 1], box[(corner & 4) ? 5 : 2]};
        const TIntPoint s = view.ProjectToScreen(p);
        left = std::min(left, s.x);
        right = std::max(right, s.x);
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
    }
    state.StandardDiagramHeight = StandardDiagramHeightOfExtent(std::max(right - left, bottom - top));
    return state.StandardDiagramHeight;
}

TIntPoint InterpolateScreenPoint(const TIntPoint& a, const TIntPoint& b, double t) {
    return {a.x + static_cast<int32_t>(std::lround((b.x - a.x) * t)),
            a.y + static_cast<int32_t>(std::lround((b.y - a.y) * t))};
}

TColour DiagramFillColour(const TColour& c) {
    // The fill shows the colour this strongly, so that the curve and the labels stand out
    // on it. It is painted over what lies beneath: masking it in (AND) made a redraw of a
    // large frame several times slower.
    constexpr double kFillStrength = 0.3;
    auto channel = [](uint16_t v) {
        return static_cast<uint16_t>(std::lround(0xFFFF - kFillStrength * (0xFFFF - v)));
    };
    return {channel(c.red), channel(c.green), channel(c.blue), 0};
}

std::string AxialSenseLetter(int kind, double value, bool tensionPositive) {
    if (!IsAxialLabelKind(kind)) return {};
    const bool tension = (value > 0.0) == tensionPositive;
    return GetStrMenuText(tension ? texts::AxialSenseLetters::Tension : texts::AxialSenseLetters::Compression);
}

void DrawTensionCompressionLabel(TDrawTarget& dc, int kind, int labelKind, const TIntPoint& base,
                                 const TIntPoint& text, double value, bool tensionPositive,
                                 const TNumericsFormat& numbers) {
    // The letter follows the label only where the label was drawn.
    if (ValueLabelText(labelKind, value, numbers).empty() || !dc.PointInScreenRange(text)) return;
    DrawValueLabel(dc, labelKind, base, text, value, numbers);
    const std::string letter = AxialSenseLetter(kind, value, tensionPositive);
    if (!letter.empty()) dc.DrawText(letter);
}

}  // namespace bw
