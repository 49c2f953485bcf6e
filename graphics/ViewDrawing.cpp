#include "graphics/ViewDrawing.h"

#include "graphics/RotationSliders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/strings/StringLists.h"
#include "graphics/ClipBox.h"
#include "graphics/Colours.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "graphics/FontTable.h"
#include "graphics/ViewExtents.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Sizes of the axes, in points.
constexpr int kAxisLengthPoints = 20;
constexpr int kArrowLegPoints = 3;
constexpr int kDownLabelGapPoints = 10;
constexpr int kRightLabelGapPoints = 2;
constexpr int kLeftLabelGapPoints = 7;
// The vertical axis's label stands this many pixels left of its tip.
constexpr int kVerticalLabelLeftPixels = 2;

// Grid lines closer than this are thinned out; dots are added between crossings
// farther apart than the other.
constexpr int kGridLeastDistance = 16;
constexpr int kGridDotDistance = 40;
// A spacing doubled this often has outgrown any view: no grid then.
constexpr int kGridMostDoublings = 64;

// How far the frame's triangles reach in from the borders towards the depth point.
constexpr int kMarkerDepth = 6;

enum EAxis { kAxisX = 0, kAxisY = 1, kAxisZ = 2 };

// Moves and lines go into the shape the drawing path records, when one records.
void MoveOn(TDrawTarget& target, const TIntPoint& p) {
    if (IsRecordingDrawPath()) DrawMoveTo(p.x, p.y);
    else target.MoveTo(p.x, p.y);
}
void LineOn(TDrawTarget& target, const TIntPoint& p) {
    if (IsRecordingDrawPath()) DrawLineTo(p.x, p.y);
    else target.LineTo(p.x, p.y);
}

TIntPoint Project3D(TViewState& state, const TPoint3D& p) {
    state.SetLastModelPoint(p);
    return state.Transform().ProjectPoint(p, ScreenCoordinateLimit(true));
}

TIntPoint ProjectPlane(TViewState& state, const TPoint3D& p) {
    state.SetLastModelPoint(p);
    return TDrawTarget::ClampScreenPoint(state.ProjectToScreen(p));
}

// An axis in the screen plane of the (sub-)kind is drawn 2 pixels wide, the one that
// points at the viewer 1 pixel.
int AxisPenWidth(int kind, int axis) {
    const int towardsViewer = kind == kTopView || kind == kBottomView   ? kAxisY
                              : kind == kRightView || kind == kLeftView ? kAxisX
                                                                        : kAxisZ;
    return axis == towardsViewer ? 1 : 2;
}

void Draw3DAxes(TViewState& state, TDrawTarget& target, const TIntPoint& origin) {
    const int kind = state.ViewProjectionKind();
    const double length = state.ScreenToModelLength(PointsToPixelsX(&target, kAxisLengthPoints));
    const TPoint3D ends[3] = {{length, 0, 0}, {0, length, 0}, {0, 0, length}};
    for (int axis = kAxisX; axis <= kAxisZ; ++axis) {
        target.SetPenWidth(AxisPenWidth(kind, axis));
        target.MoveTo(origin.x, origin.y);
        LineTo3D(state, target, ends[axis]);
        const TIntPoint end = target.GetCurrentPosition();
        target.DrawTextAt(end.x, end.y, GetStrMenuText(texts::AxisLabels::SpacedX + axis));
    }
}

// A line from the origin to the tip and the two legs of its arrowhead; `back` points
// from the tip along the shaft, `side` across it, each one leg long.
void DrawArrowAxis(TDrawTarget& target, const TIntPoint& origin, const TIntPoint& tip, const TIntPoint& back,
                   const TIntPoint& side) {
    target.MoveTo(origin.x, origin.y);
    target.LineTo(tip.x, tip.y);
    for (const int sign : {-1, 1}) {
        target.MoveTo(tip.x, tip.y);
        target.LineTo(tip.x + back.x + sign * side.x, tip.y + back.y + sign * side.y);
    }
}

void DrawPlaneAxes(const TViewState& state, TDrawTarget& target, const TIntPoint& origin) {
    const int type = state.Projection();
    const int length = PointsToPixelsX(&target, kAxisLengthPoints);
    const int leg = PointsToPixelsX(&target, kArrowLegPoints);
    const int across = ScreenXShowsZ(type) ? kAxisZ : kAxisX;
    const int upright = ScreenYShowsZ(type) ? kAxisZ : kAxisY;

    const int right = type == kRightView || type == kRearView ? -1 : 1;
    const TIntPoint hTip{origin.x + right * length, origin.y};
    target.SetPenWidth(AxisPenWidth(type, across));
    DrawArrowAxis(target, origin, hTip, {-right * leg, 0}, {0, leg});
    const int hx = right > 0 ? hTip.x + PointsToPixelsX(&target, kRightLabelGapPoints)
                             : hTip.x - PointsToPixelsX(&target, kLeftLabelGapPoints);
    target.DrawTextAt(hx, hTip.y + leg, GetStrMenuText(texts::AxisLabels::X + across));

    // Screen y grows downwards: the vertical axis goes up except in the top view.
    const int down = type == kTopView ? 1 : -1;
    const TIntPoint vTip{origin.x, origin.y + down * length};
    target.SetPenWidth(AxisPenWidth(type, upright));
    DrawArrowAxis(target, origin, vTip, {0, -down * leg}, {leg, 0});
    const int vy = down < 0 ? vTip.y - leg : vTip.y + PointsToPixelsX(&target, kDownLabelGapPoints);
    target.DrawTextAt(vTip.x - kVerticalLabelLeftPixels, vy, GetStrMenuText(texts::AxisLabels::X + upright));
}

// Screen positions of the lines at whole multiples of `spacing` from model a to b,
// the spacing doubled until at most `most` lines remain; none for a spacing that is not
// a positive number or a view too small for two lines.
template <class ToScreen>
std::vector<int32_t> GridLinePositions(double spacing, double e1, double e2, int most, ToScreen toScreen) {
    std::vector<int32_t> lines;
    const double a = std::min(e1, e2), b = std::max(e1, e2);
    if (!(spacing > 0.0) || !std::isfinite(spacing) || !std::isfinite(a) || !std::isfinite(b) || most < 2)
        return lines;
    for (int doubling = 0; doubling < kGridMostDoublings; ++doubling, spacing *= 2.0) {
        const double first = std::trunc(a / spacing);
        const double count = std::trunc(b / spacing) + 1.0 - first + 1.0;
        if (count > most) continue;
        lines.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < static_cast<int>(count); ++i) lines.push_back(toScreen((first + i) * spacing));
        return lines;
    }
    return lines;
}

void ComputeGridLines(TViewState& state) {
    const TViewMappingScope unsnapped(state);
    const int type = state.Projection();
    TGridLines& grid = state.Grid(type);
    const TIntRect& v = state.ViewRect();
    const TPoint3D& spacing = state.GridSpacing();
    grid.vertical = GridLinePositions(ScreenXShowsZ(type) ? spacing.z : spacing.x, state.ModelAlongScreenX(v.left),
                                      state.ModelAlongScreenX(v.right), (v.right - v.left) / kGridLeastDistance,
                                      [&](double m) { return state.ScreenXAlongModel(m); });
    grid.horizontal = GridLinePositions(ScreenYShowsZ(type) ? spacing.z : spacing.y, state.ModelAlongScreenY(v.top),
                                        state.ModelAlongScreenY(v.bottom), (v.bottom - v.top) / kGridLeastDistance,
                                        [&](double m) { return state.ScreenYAlongModel(m); });
    grid.computed = true;
}

// How many parts the distance between two lines is cut into by the dots between them.
int DotSubdivision(int distance) {
    int parts = 1;
    while (distance >= kGridDotDistance) {
        distance /= 2;
        parts *= 2;
    }
    return parts;
}

void Dot(TDrawTarget& target, int x, int y) { target.DrawSegment({x, y}, {x + 1, y}); }

// The pen, colours and raster operation of what is drawn NOT-XOR over the view.
class TReversibleDrawing {
public:
    TReversibleDrawing(TDrawTarget& target, int penKind) : scope_(&target) {
        target.ResetPen();
        target.SetPenKind(penKind);
        target.SetTextColour(ColourGrid);
        target.SetROP2(kRopNotXorPen);
    }

private:
    TDrawScope scope_;
    TDrawPenStateScope pen_;
    TDrawColourScope colours_;
};

bool Within(int v, int low, int high) { return v >= low && v < high; }

}  // namespace

void MoveTo3D(TViewState& state, TDrawTarget& target, const TPoint3D& p) { MoveOn(target, Project3D(state, p)); }

void LineTo3D(TViewState& state, TDrawTarget& target, const TPoint3D& p) { LineOn(target, Project3D(state, p)); }

void MoveToModel(TViewState& state, TDrawTarget& target, const TPoint3D& p) {
    if (state.Projection() == k3DView) MoveTo3D(state, target, p);
    else MoveOn(target, ProjectPlane(state, p));
}

void LineToModel(TViewState& state, TDrawTarget& target, const TPoint3D& p) {
    if (state.Projection() == k3DView) LineTo3D(state, target, p);
    else LineOn(target, ProjectPlane(state, p));
}

bool ProjectPointVisible(const TViewState& state, const TDrawTarget& target, const TPoint3D& p) {
    return target.PointInScreenRange(state.ProjectToScreen(p));
}

bool DrawsForScreen(const TDrawTarget& target, bool geometryExport) {
    return !target.IsPrinting() && !target.IsPictureMode() && !geometryExport;
}

void RefreshViewState(TViewState& state, const TDrawTarget& target, bool geometryExport) {
    if (!state.Enabled()) return;
    ApplyPendingViewExtents(state);
    TViewSliders* sliders = state.Sliders();
    // Shown as the projection has them: turning the 3D view, or as the plane views'
    // read-out strip.
    if (sliders && state.SlidersWanted() && state.DecorationsShown() && DrawsForScreen(target, geometryExport))
        ShowViewSliderControls(state, state.Projection() == k3DView);
    // Where the end of the half extent along x lands in 3D, as a distance from the eye.
    const double half = state.Mapping(state.Projection()).halfX;
    const double eye = state.Transform().EyeDistance();
    const int a = state.Transform().ProjectPoint({half, 0, 0}, ScreenCoordinateLimit(true)).x;
    const double depth = eye - std::round((a - state.ScreenOrigin().x) / half * eye);
    if (std::isfinite(depth)) state.DepthMarker()[2] = depth;
}

void DrawViewDecorations(TViewState& state, TDrawTarget& target, bool geometryExport) {
    if (!state.Enabled()) return;
    const TDrawScope scope(&target);
    ApplyPendingViewExtents(state);
    if (IsRectEmpty(state.DrawingRect())) return;
    const TIntRect view = GetViewDrawRect(state);
    TDrawClipScope clip;
    clip.Set(view);
    const bool forScreen = DrawsForScreen(target, geometryExport);
    if (state.AxesShown()) DrawAxes(state, target);
    if (state.GridVisible() && forScreen) DrawGrid(state, target);
    if (state.DecorationsShown() && state.ClipFrameStyle() != kClipFrameOff && forScreen)
        DrawClipFrame(state, target, view);
}

void DrawAxes(TViewState& state, TDrawTarget& target) {
    const TDrawScope scope(&target);
    if (!ProjectPointVisible(state, target, {0, 0, 0})) return;
    const TDrawPenStateScope pen;
    const TDrawColourScope colours;
    const TSelectedFont font(target, GetTableFont(FontEntry::View));
    target.ResetPen();
    const TIntPoint origin = state.ProjectToScreen({0, 0, 0});
    if (state.Projection() == k3DView) Draw3DAxes(state, target, origin);
    else DrawPlaneAxes(state, target, origin);
}

void DrawGrid(TViewState& state, TDrawTarget& target) {
    if (state.Projection() == k3DView) return;
    if (!state.Grid(state.Projection()).computed) ComputeGridLines(state);
    const TGridLines& grid = state.Grid(state.Projection());
    if (grid.vertical.empty() || grid.horizontal.empty()) return;

    const TReversibleDrawing drawing(target, kPenSolid);
    int across = 1, down = 1;
    int dx = 0, dy = 0;
    if (grid.vertical.size() >= 2 && grid.horizontal.size() >= 2) {
        dx = std::abs(grid.vertical[1] - grid.vertical[0]);
        dy = std::abs(grid.horizontal[1] - grid.horizontal[0]);
        if (dx > kGridDotDistance || dy > kGridDotDistance) {
            across = DotSubdivision(dx);
            down = DotSubdivision(dy);
        }
    }
    for (const int x : grid.vertical)
        for (const int y : grid.horizontal) {
            Dot(target, x, y);
            for (int i = 1; i < across; ++i) Dot(target, x + i * dx / across, y);
            for (int j = 1; j < down; ++j) Dot(target, x, y + j * dy / down);
        }
}

void DrawCrossHair(const TViewState& state, TDrawTarget& target, const TIntPoint& p) {
    const TReversibleDrawing drawing(target, kPenDotted);
    const TIntRect r = GetViewDrawRect(state);
    target.MoveTo(p.x, r.top);
    target.LineTo(p.x, r.bottom - 1);
    target.MoveTo(r.left, p.y);
    target.LineTo(r.right - 1, p.y);
}

void DrawClipFrame(TViewState& state, TDrawTarget& target, const TIntRect& rect) {
    if (state.Projection() == k3DView || state.ClipFrameStyle() == kClipFrameOff) return;
    UpdateClipFrame(state);
    DrawClipFrameLines(target, state.ClipFrame(state.Projection()), rect);
}

void DrawClipFrameLines(TDrawTarget& target, const TClipFrame& f, const TIntRect& r) {
    const TReversibleDrawing drawing(target, kPenDashed);
    for (const int y : {f.top, f.bottom})
        if (Within(y, r.top, r.bottom)) target.DrawSegment({r.left, y}, {r.right, y});
    for (const int x : {f.left, f.right})
        if (Within(x, r.left, r.right)) target.DrawSegment({x, r.top}, {x, r.bottom});
    const auto triangle = [&target](TIntPoint a, TIntPoint b, TIntPoint c) {
        const TIntPoint corners[3] = {a, b, c};
        target.FillPolygon(corners, 3, kPenSolid, kOutlineNone);
    };
    const int d = kMarkerDepth;
    const int last = r.right - 1, bottom = r.bottom - 1;
    if (Within(f.markerY, r.top, r.bottom)) {
        const int y = f.markerY;
        triangle({r.left, y - d}, {r.left + d, y}, {r.left, y + d});
        triangle({last, y - d}, {last - d, y}, {last, y + d});
    }
    if (Within(f.markerX, r.left, r.right)) {
        const int x = f.markerX;
        triangle({x - d, r.top}, {x, r.top + d}, {x + d, r.top});
        triangle({x - d, bottom}, {x, bottom - d}, {x + d, bottom});
    }
}

}  // namespace bw
