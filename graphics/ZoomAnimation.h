#pragma once
// The outline that runs between two rectangles when a view zooms or shrinks, so the
// eye follows where the picture goes.
#include <functional>

#include "core/settings/IntRect.h"
#include "graphics/ViewState.h"

namespace bw {

class TDrawTarget;

// The eight rectangles k/8 of the way (k = 1..8) from `from` to `to` (from `to` back to
// `from` when `reverse`), corners rounded half away from zero.
std::array<TIntRect, 8> ZoomSteps(const TIntRect& from, const TIntRect& to, bool reverse);

// Each step drawn as a dashed frame in NOT-XOR and drawn again, so nothing stays;
// `showStep` runs while a step is on the screen (to present and pause it).
void AnimateZoomRects(TDrawTarget& target, const TIntRect& from, const TIntRect& to, bool reverse,
                      const std::function<void()>& showStep = {});
// Between the rectangle and the view's drawing rectangle.
void AnimateToViewRect(TDrawTarget& target, const TViewState& state, const TIntRect& rect, bool reverse,
                       const std::function<void()>& showStep = {});

}  // namespace bw
