/*
 * Holds the state of a view and converts between model and screen coordinates. The plane views use
 * the mapping of their type, a scale and a model origin, together with one screen origin shared by
 * all types; 3D points go through the rotation transform instead. The mappings are only read here,
 * so they must have been filled from the extents before a conversion means anything. Rotation and
 * perspective are changed through their setters, which keep the matrices and the cached view kind
 * in step with the angles.
 */
#include "graphics/ViewState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/units/UnitConversion.h"

namespace bw {

namespace {

// Types whose screen x grows with model x. The rear view shows x too, but mirrored, so callers
// treat it separately.
bool ScreenXFromModelX(int type) { return type == kFrontView || type == kTopView || type == kBottomView || type == k3DView; }

// The scaled model offset, rounded, laid off from a screen origin in the given direction;
// the sum stays within the wide limit so that high zoom cannot overflow it.
int FromOrigin(int origin, int direction, double offset) {
    // The braces widen the product and the sum to 64 bits. Twice the limit leaves room for the
    // origin: an offset cut there still reaches the limit after an origin of opposite sign is
    // added.
    const int64_t p = origin + int64_t{direction} * RoundToScreen(offset, 2 * kWideCoordinateLimit);
    return static_cast<int>(std::clamp<int64_t>(p, -kWideCoordinateLimit, kWideCoordinateLimit));
}

}  // namespace

TViewState::TViewState(const TIntRect& viewRect, bool perspective) : viewRect_(viewRect) {
    transform_.Init(true, viewRect);
    inverse_.Init(true, viewRect);
    const double unit = FromUserUnits(1.0, unitKind_);
    gridSpacing_ = {unit, unit, unit};
    angles_.perspective = perspective ? kStandardPerspective : 0;
    SetPerspective(angles_.perspective);
    SetRotation(angles_.pitch, angles_.yaw, angles_.roll);
    // Gives SwapSavedView a valid view to return to before any command has saved one.
    SaveViewExtents();
}

void TViewState::SetProjection(int32_t type) {
    // Any other value leaves the current type in place, so callers that need the outcome read
    // Projection() afterwards.
    if (type >= kFrontView && type <= k3DView) projection_ = type;
}

void TViewState::SetRotation(int32_t pitch, int32_t yaw, int32_t roll) {
    angles_.pitch = pitch;
    angles_.yaw = yaw;
    angles_.roll = roll;
    transform_.ResetMatrix();
    transform_.RotateY(yaw);
    transform_.RotateX(pitch);
    transform_.RotateZ(roll);
    inverse_.ResetMatrix();
    // The inverse undoes the turns in reverse order with opposite signs. A change to the order
    // above needs the matching change here.
    inverse_.RotateZ(-roll);
    inverse_.RotateX(-pitch);
    inverse_.RotateY(-yaw);
    // Zero marks the view kind as not computed; ViewProjectionKind works it out on its next use in
    // 3D.
    subKind_ = 0;
}

void TViewState::SetPerspective(int32_t degrees) {
    angles_.perspective = degrees;
    transform_.SetFieldOfView(degrees);
    subKind_ = 0;
}

void TViewState::SaveViewExtents() {
    savedExtents_ = extents_;
    savedAngles_ = angles_;
}

void TViewState::SwapSavedView() {
    std::swap(extents_, savedExtents_);
    // Copied first, because savedAngles_ is overwritten next and the setters then overwrite
    // angles_. The mappings are not touched, so the caller has to apply the extents afterwards.
    const TViewAngles previous = savedAngles_;
    savedAngles_ = angles_;
    SetPerspective(previous.perspective);
    SetRotation(previous.pitch, previous.yaw, previous.roll);
}

int TViewState::ModelToScreenX(double x) const { return ModelToScreenXAt(projection_, x); }
int TViewState::ModelToScreenY(double y) const { return ModelToScreenYAt(projection_, y); }
int TViewState::ModelToScreenZ(double z) const { return ModelToScreenZAt(projection_, z); }

int TViewState::ModelToScreenXAt(int type, double x) const {
    const TViewMapping& m = Mapping(type);
    const double offset = (x - m.origin.x) * m.scale;
    if (ScreenXFromModelX(type)) return FromOrigin(screenOrigin_.x, 1, offset);
    // With the screen origin at 200 and scale 4, a point 10 units beyond the model origin lands at
    // 160 here and at 240 in the front view.
    if (type == kRearView) return FromOrigin(screenOrigin_.x, -1, offset);
    // The side views do not show x, so the scaled offset is returned without a screen origin.
    return FromOrigin(0, 1, offset);
}

int TViewState::ModelToScreenYAt(int type, double y) const {
    const TViewMapping& m = Mapping(type);
    // The type is not checked for showing y; ProjectToScreen and ScreenYAlongModel choose between
    // y and z first.
    return FromOrigin(screenOrigin_.y, -1, (y - m.origin.y) * m.scale);
}

int TViewState::ModelToScreenZAt(int type, double z) const {
    const TViewMapping& m = Mapping(type);
    const double offset = (z - m.origin.z) * m.scale;
    // The directions here must stay the opposite of those undone in ScreenToModelZ, or points
    // would not map back to where they were drawn.
    switch (type) {
        case kTopView: return FromOrigin(screenOrigin_.y, 1, offset);
        case kRightView: return FromOrigin(screenOrigin_.x, -1, offset);
        case kLeftView: return FromOrigin(screenOrigin_.x, 1, offset);
        case kBottomView: return FromOrigin(screenOrigin_.y, -1, offset);
        default: return FromOrigin(0, 1, offset);
    }
}

double TViewState::Snapped(double v, double spacing) const {
    // A spacing that is not positive has no grid to snap to.
    if (!gridSnap_ || !(spacing > 0.0)) return v;
    // Snaps to multiples of the spacing counted from model zero, not from the view's origin.
    // Halves go away from zero: with a spacing of 10, 14 becomes 10, 15 becomes 20 and -15 becomes
    // -20.
    return spacing * std::round(v / spacing);
}

double TViewState::ScreenToModelX(int px) const {
    const TViewMapping& m = Mapping(projection_);
    const int a = ScreenXFromModelX(projection_) ? px - screenOrigin_.x
                  : projection_ == kRearView     ? screenOrigin_.x - px
                                                 : px;
    // Pixel 240 with the screen origin at 200, scale 4 and model origin 5 gives 40 / 4 + 5 = 15
    // before snapping.
    return Snapped(a / m.scale + m.origin.x, gridSpacing_.x);
}

double TViewState::ScreenToModelY(int py) const {
    const TViewMapping& m = Mapping(projection_);
    return Snapped((screenOrigin_.y - py) / m.scale + m.origin.y, gridSpacing_.y);
}

double TViewState::ScreenToModelZ(int p) const {
    const TViewMapping& m = Mapping(projection_);
    int a = p;
    switch (projection_) {
        case kTopView: a = p - screenOrigin_.y; break;
        case kRightView: a = screenOrigin_.x - p; break;
        case kLeftView: a = p - screenOrigin_.x; break;
        case kBottomView: a = screenOrigin_.y - p; break;
        default: break;
    }
    return Snapped(a / m.scale + m.origin.z, gridSpacing_.z);
}

double TViewState::ModelAlongScreenX(int px) const {
    return ScreenXShowsZ(projection_) ? ScreenToModelZ(px) : ScreenToModelX(px);
}

double TViewState::ModelAlongScreenY(int py) const {
    return ScreenYShowsZ(projection_) ? ScreenToModelZ(py) : ScreenToModelY(py);
}

int TViewState::ScreenXAlongModel(double v) const {
    return ScreenXShowsZ(projection_) ? ModelToScreenZ(v) : ModelToScreenX(v);
}

int TViewState::ScreenYAlongModel(double v) const {
    return ScreenYShowsZ(projection_) ? ModelToScreenZ(v) : ModelToScreenY(v);
}

TIntPoint TViewState::ProjectToScreen(const TPoint3D& p) const { return ProjectToScreen(projection_, p); }

TIntPoint TViewState::ProjectToScreen(int type, const TPoint3D& p) const {
    if (type == k3DView) return transform_.ProjectPoint(p, kWideCoordinateLimit);
    return {ScreenXShowsZ(type) ? ModelToScreenZAt(type, p.z) : ModelToScreenXAt(type, p.x),
            ScreenYShowsZ(type) ? ModelToScreenZAt(type, p.z) : ModelToScreenYAt(type, p.y)};
}

void TViewState::ScreenToModel(const TIntPoint& screen, TPoint3D& model) {
    // Only the two coordinates that this kind of view shows are written; the third keeps the
    // caller's value as the depth.
    const int k = ViewProjectionKind();
    if (k == kFrontView || k == kTopView || k == kRearView || k == kBottomView) model.x = ScreenToModelX(screen.x);
    if (k == kFrontView || k == kRightView || k == kLeftView || k == kRearView) model.y = ScreenToModelY(screen.y);
    if (k == kTopView || k == kBottomView) model.z = ScreenToModelZ(screen.y);
    if (k == kRightView || k == kLeftView) model.z = ScreenToModelZ(screen.x);
}

double TViewState::ScreenToModelLength(int pixels) const {
    // Unsnapped, the difference of two inverse mappings along either screen axis is this.
    return std::fabs(pixels / Mapping(projection_).scale);
}

int TViewState::ViewProjectionKind() const {
    if (projection_ != k3DView) return projection_;
    // Computed on demand and kept until the rotation or perspective changes.
    if (subKind_ == 0) subKind_ = ComputeViewSubKind();
    return subKind_;
}

int TViewState::ComputeViewSubKind() const {
    // The axis that points most nearly at the viewer decides; the sign of the rotated
    // (1, 1, 1) picks which of the two opposite views.
    static constexpr TPoint3D kProbes[6] = {{0, 0, 1000}, {0, 1000, 0}, {1000, 0, 0},
                                            {0, 0, -1000}, {0, -1000, 0}, {-1000, 0, 0}};
    static constexpr int kKinds[6] = {kFrontView, kBottomView, kLeftView, kFrontView, kBottomView, kLeftView};
    // If no probe projects closer than this squared distance, the front view stands.
    double best = 1e8;
    int kind = kFrontView;
    for (int i = 0; i < 6; ++i) {
        const TWindowPoint w = transform_.PerspectiveProject(kProbes[i]);
        const double d = w.u * w.u + w.v * w.v;
        // The strict comparison lets the earlier probe win a tie, so front goes before bottom and
        // bottom before left.
        if (d < best) {
            best = d;
            kind = kKinds[i];
        }
    }
    const TPoint3D t = transform_.TransformPoint({1, 1, 1});
    // Unrotated, z stays 1 and the front view is kept; half a turn about y makes it -1 and gives
    // the rear view.
    if (kind == kFrontView && t.z < 0.0) return kRearView;
    if (kind == kLeftView && t.x > 0.0) return kRightView;
    if (kind == kBottomView && t.y > 0.0) return kTopView;
    return kind;
}

void InvalidateView(const TViewState& state) {
    // Without an owner there is nobody to redraw and the call does nothing.
    if (TViewStateOwner* owner = state.Owner()) owner->InvalidateViewRect(nullptr, true);
}

void InvalidateViewRect(const TViewState& state, const TIntRect& rect) {
    // The pointer is good only during the call, since InvalidateViewDrawRect passes a temporary
    // rectangle.
    if (TViewStateOwner* owner = state.Owner()) owner->InvalidateViewRect(&rect, true);
}

}  // namespace bw
