/*
 * Computes screen positions for joints, points along members, points in the view plane and grid
 * edges. The functions work in client coordinates first and add the window's client origin last,
 * through OnScreen. A request that can't be met, such as an unknown number or an uncomputed grid,
 * mostly yields the bare client origin.
 */
#include "views/ItemPositions.h"

#include <algorithm>
#include <cmath>

#include "core/units/UnitConversion.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewState.h"
#include "model/records/FrameModel.h"
#include "views/ViewStateProjection.h"

namespace bw {

namespace {

// The plane coordinates come in this fraction of the display length unit.
constexpr double kPlaneUnitsPerDisplayUnit = 100000.0;

TIntPoint OnScreen(const TItemPositionView& view, const TIntPoint& client) {
    return {client.x + view.clientOrigin.x, client.y + view.clientOrigin.y};
}

// Adding as doubles avoids integer overflow. The half is cut toward zero, so -3 and 0 give -1.
int TruncatedHalf(int a, int b) { return static_cast<int>(std::trunc((double(a) + double(b)) * 0.5)); }

}  // namespace

TIntPoint JointScreenPosition(const TItemPositionView& view, int joint) {
    if (joint < 1 || joint > view.model.Joints.Count()) return view.clientOrigin;
    const TScreenPoint p = view.points.JointPositionInView(joint, view.state.Projection());
    return OnScreen(view, {p.x, p.y});
}

TIntPoint MemberScreenPosition(const TItemPositionView& view, int member, int percent) {
    if (member < 1 || member > view.model.Members.Count()) return view.clientOrigin;
    // The ends themselves are not available: 0 and 100 also fall back to the middle.
    if (percent < 1 || percent > 99) percent = 50;
    const int type = view.state.Projection();
    auto end = [&](int e) {
        return OnScreen(view, LinkEndScreenPoint(view.model, view.points, view.state, TMarkedRecord::Member, member,
                                                 e, type));
    };
    const TIntPoint a = end(1), b = end(2);
    // The step is a whole product over 100, so a point that falls on a pixel lands on it.
    auto along = [percent](int from, int to) {
        // From 0 to 100 at 29 percent this gives exactly 29, while multiplying by 0.29 could land
        // just under it and truncate to 28.
        return static_cast<int>(std::trunc(from + (double(to) - from) * percent / 100.0));
    };
    return {along(a.x, b.x), along(a.y, b.y)};
}

TIntPoint PlanePointScreenPosition(const TItemPositionView& view, int32_t first, int32_t second) {
    const int type = view.state.Projection();
    // Two plane coordinates don't fix a point in the 3D view, so the target's current drawing
    // position is used.
    if (type == k3DView) return OnScreen(view, view.dc.GetCurrentPosition());
    // An input of 250000 means 2.5 display units, which are then converted to model length.
    const double u = LengthFromUser(first / kPlaneUnitsPerDisplayUnit);
    const double v = LengthFromUser(second / kPlaneUnitsPerDisplayUnit);
    TPoint3D p;
    switch (type) {
        case kTopView:
        case kBottomView: p = {u, 0.0, v}; break;
        case kRightView:
        // In the side views the first coordinate runs along z and the second is the height y.
        case kLeftView: p = {0.0, v, u}; break;
        default: p = {u, v, 0.0}; break;
    }
    return OnScreen(view, TDrawTarget::ClampScreenPoint(view.state.ProjectToScreen(p)));
}

TIntPoint GridEdgeScreenPosition(const TItemPositionView& view, TGridEdge edge) {
    const int type = view.state.Projection();
    if (type == k3DView) return view.clientOrigin;
    const TGridLines& grid = view.state.Grid(type);
    if (!grid.computed || grid.vertical.empty() || grid.horizontal.empty()) return view.clientOrigin;
    // Searches for the extremes, so the grid lines may be stored in any order. The empty lists
    // were turned away above, which makes the dereferences below valid.
    const auto [left, right] = std::minmax_element(grid.vertical.begin(), grid.vertical.end());
    const auto [top, bottom] = std::minmax_element(grid.horizontal.begin(), grid.horizontal.end());
    const int middleX = TruncatedHalf(*left, *right), middleY = TruncatedHalf(*top, *bottom);
    switch (edge) {
        case TGridEdge::Top: return OnScreen(view, {middleX, *top});
        case TGridEdge::Bottom: return OnScreen(view, {middleX, *bottom});
        case TGridEdge::Left: return OnScreen(view, {*left, middleY});
        case TGridEdge::Right: return OnScreen(view, {*right, middleY});
    }
    return view.clientOrigin;
}

}  // namespace bw
