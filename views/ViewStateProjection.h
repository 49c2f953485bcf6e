#pragma once
// A window's view state as the screen-point cache and the scene builders see it.
#include "graphics/ViewState.h"
#include "views/ViewPoints.h"

namespace bw {

class TViewStateProjection final : public TViewProjection {
public:
    // `clips`: the window tests joints against the state's clipping box (the Frame
    // window does).
    TViewStateProjection(const TViewState& state, bool clips) : state_(state), clips_(clips) {}

    int ProjectionType() const override { return state_.Projection(); }
    TScreenPoint ProjectToScreen(int t, const TPoint3D& p) const override;
    bool HasClipBox() const override { return clips_; }
    bool PointInClipBox(const TPoint3D& p) const override;
    const TViewState& State() const { return state_; }

private:
    const TViewState& state_;
    bool clips_;
};

}  // namespace bw
