#include "views/ViewStateProjection.h"

#include "graphics/ClipBox.h"

namespace bw {

TScreenPoint TViewStateProjection::ProjectToScreen(int t, const TPoint3D& p) const {
    const TIntPoint s = state_.ProjectToScreen(t, p);
    return {s.x, s.y};
}

bool TViewStateProjection::PointInClipBox(const TPoint3D& p) const { return PointInViewBox(state_, p); }

}  // namespace bw
