#include "views/ViewStateProjection.h"

#include "graphics/ClipBox.h"
#include "graphics/DeviceUnits.h"
#include "model/queries/MemberEnds.h"
#include "model/records/FrameModel.h"

namespace bw {

TScreenPoint TViewStateProjection::ProjectToScreen(int t, const TPoint3D& p) const {
    const TIntPoint s = state_.ProjectToScreen(t, p);
    return {s.x, s.y};
}

std::array<int, 3> TViewStateSymbolView::RotationAngles() const {
    const TViewAngles& a = state_.Angles();
    return {a.pitch, a.yaw, a.roll};
}

double TViewStateSymbolView::ExtentWidth3D() const {
    const TViewExtents& e = state_.Extents(k3DView);
    return e.xMax - e.xMin;
}

double TViewStateSymbolView::ExtentHeight3D() const {
    const TViewExtents& e = state_.Extents(k3DView);
    return e.yMax - e.yMin;
}

int TViewStateSymbolView::PointsToPixels(int points) const { return PointsToPixelsX(state_.DrawContext(), points); }

bool TViewStateProjection::PointInClipBox(const TPoint3D& p) const { return PointInViewBox(state_, p); }

TIntPoint LinkEndScreenPoint(const TFrameModel& model, const TViewPoints& points, const TViewState& state,
                             TMarkedRecord record, int number, int end, int type) {
    const bool spring = record == TMarkedRecord::SpringMember;
    const TMemberCommon& link = spring ? static_cast<const TMemberCommon&>(model.SpringMembers.At(number))
                                       : static_cast<const TMemberCommon&>(model.Members.At(number));
    if (!link.HasEndOffset(end)) {
        const TScreenPoint p = points.JointPositionInView(link.EndJoint(end), type);
        return {p.x, p.y};
    }
    return state.ProjectToScreen(type, spring ? SpringMemberEndPosition(model, number, end)
                                              : MemberEndPosition(model, number, end));
}

}  // namespace bw
