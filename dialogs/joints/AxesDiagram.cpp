#include "dialogs/joints/AxesDiagram.h"

#include <cmath>

#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewState.h"
#include "views/ArrowHelpers.h"
#include "views/SymbolDirections.h"
#include "views/ViewStateProjection.h"

namespace bw {

namespace {

constexpr double kGlobalLength = 1.75;
// The unit length of the preview, in points.
constexpr int kUnitPoints = 25;
constexpr const char* kAxisNames[] = {"x", "y", "z"};

TPoint3D Along(int axis, double length) {
    TPoint3D v;
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = length;
    return v;
}

// The screen direction of v scaled to `pixels`; false for a vector seen end-on.
bool ScaledScreenVector(const TViewStateSymbolView& view, const TPoint3D& v, double pixels, TIntPoint& tip) {
    const TIntPoint s = ScreenVector(view, v);
    const double length = std::hypot(double(s.x), double(s.y));
    if (length < 1.0) return false;
    tip = {static_cast<int32_t>(std::lround(s.x * pixels / length)),
           static_cast<int32_t>(std::lround(s.y * pixels / length))};
    return true;
}

}  // namespace

std::vector<TAxisArrow> AxesDiagramArrows(const TViewState& state, const TPoint3D& angles, int unit) {
    const TViewStateSymbolView view(state);
    // A model length long enough to show its direction plainly on the screen.
    const double model = view.ScreenToModelLength(100.0);
    std::vector<TAxisArrow> arrows;
    TIntPoint tip;
    for (int k = 0; k < 3; ++k)
        if (ScaledScreenVector(view, Along(k, model), kGlobalLength * unit, tip)) arrows.push_back({tip, kAxisNames[k]});
    for (int k = 0; k < 3; ++k) {
        // A local axis seen end-on is drawn as a point.
        if (!ScaledScreenVector(view, TurnByOrientation(Along(k, model), angles), unit, tip)) tip = {};
        arrows.push_back({tip, std::string(kAxisNames[k]) + "'"});
    }
    return arrows;
}

void TAxesDiagram::Paint() {
    TDrawTarget* dc = CurrentDrawContext();
    if (dc == nullptr) return;
    const TDrawSnapshotScope saved(*dc);
    const TIntRect r = ClientRect();
    const TIntPoint centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    for (const TAxisArrow& a : AxesDiagramArrows(view_, angles_, PointsToPixelsX(dc, kUnitPoints))) {
        DrawScreenArrow(*dc, centre.x, centre.y, centre.x + a.tip.x, centre.y + a.tip.y);
        dc->DrawTextAt(centre.x + a.tip.x, centre.y + a.tip.y, a.label);
    }
}

}  // namespace bw
