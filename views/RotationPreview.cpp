#include "views/RotationPreview.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/MemberTransform.h"
#include "graphics/ViewExtents.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"

namespace bw {

namespace {

void DrawProjectedSegment(TDrawTarget& dc, const TViewState& state, const TIntRect& rect, const TPoint3D& from,
                          const TPoint3D& to) {
    TIntPoint a = state.ProjectToScreen(from), b = state.ProjectToScreen(to);
    if (!ClipSegmentToRect(a, b, rect)) return;
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
}

}  // namespace

bool JointOnBoxFace(const TFrameModel& model, int joint, const TModelBox& box) {
    const TPoint3D& p = model.Joints.At(joint).Position;
    const double v[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i)
        if (std::fabs(v[i] - box[i + 3]) < kBoxFaceTolerance || std::fabs(v[i] - box[i]) < kBoxFaceTolerance)
            return true;
    return false;
}

int CollectMembers(const TPreviewScene& scene, std::vector<int32_t>& members) {
    const TFrameModel& model = scene.model;
    const int count = model.Members.Count();
    members.clear();
    members.reserve(static_cast<std::size_t>(count));
    for (int m = 1; m <= count; ++m)
        if (IsMemberVisible(model, scene.clipping, m)) members.push_back(m);
    if (members.size() > static_cast<std::size_t>(kPreviewMembers)) {
        const bool allShown = scene.clipping.mode == 1 && model.Members.ModelSetting == 1;
        const TModelBox& box = allShown ? scene.extents : scene.visibleBox;
        members.clear();
        for (int m = count; m >= 2 && members.size() <= static_cast<std::size_t>(kPreviewMembers); --m) {
            if (!IsMemberVisible(model, scene.clipping, m)) continue;
            const TMember& member = model.Members.At(m);
            const bool restFit = static_cast<int>(members.size()) + m <= kPreviewMembers;
            if (restFit ||
                (JointOnBoxFace(model, member.EndJoint(1), box) && JointOnBoxFace(model, member.EndJoint(2), box)))
                members.push_back(m);
        }
    }
    const int n = std::min({static_cast<int>(members.size()), count, kPreviewMembers});
    members.resize(static_cast<std::size_t>(n));
    return n;
}

void DrawWireframe(TDrawTarget& dc, const TViewState& state, const TPreviewScene& scene,
                   const std::vector<int32_t>& members) {
    const TIntRect rect = GetViewDrawRect(state);
    const TFrameModel& model = scene.model;
    for (int32_t m : members) {
        DrawProjectedSegment(dc, state, rect, MemberEndPosition(model, m, 1), MemberEndPosition(model, m, 2));
        if (!scene.memberOffsets) continue;
        const TMember& member = model.Members.At(m);
        for (int e = 1; e <= 2; ++e) {
            if (!member.HasEndOffset(e)) continue;
            // The offset colour is for the offset alone: the members after it keep the pen's.
            const TDrawSnapshotScope saved(dc);
            dc.SetTextColour(scene.colours.memberOffsets);
            DrawProjectedSegment(dc, state, rect, model.Joints.At(member.EndJoint(e)).Position,
                                 MemberEndPosition(model, m, e));
        }
    }
}

bool TRotationPreview::Begin(TDrawTarget& dc, const TViewState& state, const TPreviewScene& scene) {
    saved_ = TakeDrawSnapshot(dc);
    dc.ResetPen();
    const TIntRect clip = dc.GetClipRect();
    dc.IntersectClipRect(GetViewDrawRect(state));
    // Drawn once: in copy mode a second pass over the same lines adds nothing.
    if (CollectMembers(scene, members_) > 0) {
        Redraw(dc, state, scene);
        drawn_ = true;
    }
    dc.SetClipRect(clip);
    return drawn_;
}

void TRotationPreview::Redraw(TDrawTarget& dc, const TViewState& state, const TPreviewScene& scene) {
    SetBackgroundColour(dc, scene.colours);
    DrawWireframe(dc, state, scene, members_);
}

void TRotationPreview::End(TDrawTarget& dc, TViewState& state) {
    members_.clear();
    if (!drawn_) return;
    const int type = state.Projection();
    state.SetExtentsPending(type, true);
    ApplyViewExtents(state, state.ViewRect());
    InvalidateViewDrawRect(state);
    window_.PreviewEnded(type);
    ResetMemberTransformCache();
    RestoreDrawSnapshot(dc, saved_);
    drawn_ = false;
}

}  // namespace bw
