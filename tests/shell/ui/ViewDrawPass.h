#pragma once
// One pass of a 3D view's model drawing onto a recording context the size of the view, the
// view's own context put back afterwards.
#include <vector>

#include "graphics/RecordingContext.h"
#include "shell/ui/ThreeDView.h"

namespace bw::test {

inline std::vector<TDrawOp> RecordModelPass(ThreeDView& view) {
    TRecordingContext dc(view.ClientRect());
    TViewState& state = *view.State();
    const TDrawTarget* screen = state.DrawContext();
    state.SetDrawContext(&dc);
    view.DrawModel(dc);
    state.SetDrawContext(const_cast<TDrawTarget*>(screen));
    return dc.ops;
}

}  // namespace bw::test
