/*
 * Keeps the screen points and clip flags of a window's joints up to date, and decides from masking
 * and clipping what is drawn normally, dimmed or not at all. UpdateAll fills the whole cache;
 * after that UpdateCurrentProjection redoes just the projection in use, guided by the stale flags.
 * Changed points and stale marks advance the generation, by which indexes built from the points
 * can be recognised as outdated. Joints are numbered from 1 and stored at j - 1.
 */
#include "views/ViewPoints.h"

#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "views/ClipMasking.h"

namespace bw {

void TViewPoints::Resize(int joints) {
    // A negative count is taken as zero. Joints that remain keep their points and flags, but the
    // generation advances even when the count stays the same.
    const std::size_t n = joints > 0 ? static_cast<std::size_t>(joints) : 0;
    points_.resize(n);
    inside_.resize(n, 1);
    ++generation_;
}

void TViewPoints::SetScreenPoint(int j, int p, int32_t x, int32_t y) {
    const int t = p == 0 ? currentProjection : p;
    // The range is tested after 0 has been resolved, because currentProjection is a public field
    // and could itself be out of range.
    if (j < 1 || j > JointCount() || t < 1 || t > kProjections) return;
    points_[j - 1][t - 1] = TScreenPoint{x, y};
    ++generation_;
}

// A joint number the cache does not hold counts as inside, so clipping never hides a joint that
// has no flag yet.
bool TViewPoints::InClipBox(int j) const { return j < 1 || j > JointCount() || inside_[j - 1] != 0; }

void TViewPoints::SetInClipBox(int j, bool inside) {
    if (j >= 1 && j <= JointCount()) inside_[j - 1] = inside ? 1 : 0;
}

void TViewPoints::ResetClipping() { std::fill(inside_.begin(), inside_.end(), 1); }

// Checks no ranges: callers must have sized the cache to hold j and must pass t from 1 to 7.
// Without a clip box the joint's flag stays as it was.
void TViewPoints::ProjectJoint(int j, int t, const TPoint3D& position, const TViewProjection& projection) {
    points_[j - 1][t - 1] = projection.ProjectToScreen(t, position);
    ++generation_;
    if (projection.HasClipBox()) inside_[j - 1] = projection.PointInClipBox(position) ? 1 : 0;
}

void TViewPoints::UpdateScreenPoints(const TFrameModel& model, int j, const TViewProjection& projection) {
    if (j < 1 || j > model.Joints.Count()) return;
    // Only grows the cache. The stale flags are not cleared here either, since the other joints
    // may still be out of date.
    if (JointCount() < model.Joints.Count()) Resize(model.Joints.Count());
    currentProjection = projection.ProjectionType();
    const TPoint3D& position = model.Joints.At(j).Position;
    for (int t = 1; t <= kProjections; ++t) ProjectJoint(j, t, position, projection);
}

void TViewPoints::UpdateAll(const TFrameModel& model, const TViewProjection& projection) {
    Resize(model.Joints.Count());
    for (int j = 1; j <= model.Joints.Count(); ++j) UpdateScreenPoints(model, j, projection);
    // Cleared only after the loop, when every joint has been projected in all seven projections.
    changed_.fill(false);
}

void TViewPoints::SetViewChanged(int p) {
    const int t = p == 0 ? currentProjection : p;
    if (t >= 1 && t <= kProjections) changed_[t - 1] = true;
    ++generation_;
}

bool TViewPoints::ViewChanged(int p) const {
    const int t = p == 0 ? currentProjection : p;
    return t >= 1 && t <= kProjections && changed_[t - 1];
}

bool TViewPoints::UpdateCurrentProjection(const TFrameModel& model, const TViewProjection& projection) {
    const int t = projection.ProjectionType();
    if (t < 1 || t > kProjections) return false;
    currentProjection = t;
    const int joints = model.Joints.Count();
    if (!changed_[t - 1] && JointCount() == joints) return false;
    // Points of the other projections were not projected for these joints.
    if (JointCount() != joints) SetAllViewsChanged();
    Resize(joints);
    for (int j = 1; j <= joints; ++j) ProjectJoint(j, t, model.Joints.At(j).Position, projection);
    changed_[t - 1] = false;
    return true;
}

TClipping TClippingSource::Current() const {
    return holds_ > 0 ? held_ : Asked();
}

void TClippingSource::Hold() const {
    // Only the outermost Hold asks the source; inner ones just count. After two Holds and one
    // Release the held answer still applies, and the second Release makes Current ask again.
    if (holds_ == 0) held_ = Asked();
    ++holds_;
}

void TClippingSource::Release() const {
    if (holds_ > 0) --holds_;
}

bool IsJointVisible(const TFrameModel& model, const TClipping& clipping, int j) {
    if (!model.Joints.IsShownByMask(j)) return false;
    // Modes 2 and 3 both take a joint outside the box out of the visible ones; IsJointDimmed then
    // tells them apart.
    return clipping.mode == 1 || clipping.Inside(j);
}

bool IsJointDimmed(const TFrameModel& model, const TClipping& clipping, int j) {
    if (IsJointVisible(model, clipping, j)) return false;
    const bool maskedAway = model.Joints.ModelSetting == 3 && model.Joints.At(j).Shown == 0;
    const bool clippedAway = clipping.mode == 3 && !clipping.Inside(j);
    // One hiding cause is enough. A joint masked under setting 2 is dimmed while clipping is off,
    // but is not drawn if it also lies outside the box in clipping mode 3.
    return !maskedAway && !clippedAway;
}

namespace {

// Members and spring members share the model's masking and the Frame window's clipping.
bool IsLinkVisible(int maskMode, const TMemberCommon& link, const TClipping& clipping) {
    if (maskMode != 1 && link.Shown == 0) return false;
    // Both end joints must be inside, so a member that crosses the edge of the box counts as
    // clipped.
    return clipping.mode == 1 || (clipping.Inside(link.EndJoint(1)) && clipping.Inside(link.EndJoint(2)));
}

bool IsLinkDimmed(int maskMode, const TMemberCommon& link, const TClipping& clipping) {
    if (IsLinkVisible(maskMode, link, clipping)) return false;
    if (maskMode == 3 && link.Shown == 0) return false;
    const bool outside = !clipping.Inside(link.EndJoint(1)) || !clipping.Inside(link.EndJoint(2));
    return !(clipping.mode == 3 && outside);
}

}  // namespace

bool IsMemberVisible(const TFrameModel& model, const TClipping& clipping, int m) {
    return IsLinkVisible(model.Members.ModelSetting, model.Members.At(m), clipping);
}

bool IsMemberDimmed(const TFrameModel& model, const TClipping& clipping, int m) {
    return IsLinkDimmed(model.Members.ModelSetting, model.Members.At(m), clipping);
}

bool IsSpringMemberVisible(const TFrameModel& model, const TClipping& clipping, int i) {
    return IsLinkVisible(model.SpringMembers.ModelSetting, model.SpringMembers.At(i), clipping);
}

bool IsSpringMemberDimmed(const TFrameModel& model, const TClipping& clipping, int i) {
    return IsLinkDimmed(model.SpringMembers.ModelSetting, model.SpringMembers.At(i), clipping);
}

int IsJointDrawn(const TFrameModel& model, const TClipping& clipping, int j) {
    return IsJointVisible(model, clipping, j) || IsJointDimmed(model, clipping, j);
}

int IsMemberDrawn(const TFrameModel& model, const TClipping& clipping, int m) {
    return IsMemberVisible(model, clipping, m) || IsMemberDimmed(model, clipping, m);
}

int IsSupportDrawn(const TFrameModel& model, const TClipping& clipping, int i) {
    // A support has no test of its own here; the joint it sits on decides.
    return IsJointDrawn(model, clipping, model.Supports.At(i).Joint);
}

int IsSpringDrawn(const TFrameModel& model, const TClipping& clipping, int i) {
    return IsJointDrawn(model, clipping, model.Springs.At(i).Joint);
}

int IsMassDrawn(const TFrameModel& model, const TClipping& clipping, int i) {
    return IsJointDrawn(model, clipping, model.Masses.At(i).Joint);
}

void MaskToRectangle(TFrameModel& model, const TViewPoints& points, const TIntRect& r) {
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        const TScreenPoint p = points.JointPositionInView(j, 0);
        // Left and top edges belong to the rectangle, right and bottom do not: from 10 to 20, x =
        // 10 is in and x = 20 is out. Only the Shown flags are written, not the ModelSetting that
        // decides how they are heeded.
        model.Joints.At(j).Shown = r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom ? 1 : 0;
    }
    // Runs after the joint loop because it reads the flags just written there.
    for (TMember& m : model.Members)
        m.Shown = model.Joints.At(m.EndJoint(1)).Shown && model.Joints.At(m.EndJoint(2)).Shown ? 1 : 0;
}

void ResetClipping(TFrameModel& model, TViewPoints& frame) {
    for (int s : {1, 3, 5}) TSelectionEdit(model).ClearSet(s, false);
    ShowAll(model);
    frame.ResetClipping();
}

}  // namespace bw
