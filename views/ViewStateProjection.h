#pragma once
// A window's view state as the screen-point cache and the scene builders see it.
#include "graphics/ViewState.h"
#include "model/records/ModelObserver.h"
#include "views/SymbolDirections.h"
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

// A window's view state as its symbol tables see it; the view keeps the symbol size.
class TViewStateSymbolView final : public TSymbolView {
public:
    explicit TViewStateSymbolView(const TViewState& state) : state_(state) {}

    int ProjectionType() const override { return state_.Projection(); }
    std::array<int, 3> RotationAngles() const override;
    int SymbolSize() const override { return size_; }
    void SetSymbolSize(int pixels) override { size_ = pixels; }
    double ExtentWidth3D() const override;
    double ExtentHeight3D() const override;
    TIntPoint ProjectToScreen(const TPoint3D& p) const override { return state_.ProjectToScreen(p); }
    double ScreenToModelLength(double screen) const override { return screen * state_.ScreenToModelLength(1); }
    int PointsToPixels(int points) const override;
    const TViewState& State() const { return state_; }

private:
    const TViewState& state_;
    int size_ = 0;
};

// Where member or spring member `number` (`record`) ends on the screen in projection
// `type`: its end joint's point from the window's cache or, with a rigid offset at that
// end, the end's own position projected through the state.
TIntPoint LinkEndScreenPoint(const TFrameModel& model, const TViewPoints& points, const TViewState& state,
                             TMarkedRecord record, int number, int end, int type);

}  // namespace bw
