/*
 * Interpolates a rectangle in eight steps and flashes each as a dashed outline, drawn twice so
 * that the second pass removes the first.
 */
#include "graphics/ZoomAnimation.h"

#include "core/numbers/Rounding.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewExtents.h"

namespace bw {

namespace {

// Must match the array size in the return type of ZoomSteps.
constexpr int kSteps = 8;
// The dashed pen of rubber bands.
constexpr int kDashedPen = 3;

// The offset is rounded, not the sum: from 10 to 25, step 3 adds 5.625, rounded to 6, and gives
// 16. Step 8 lands exactly on b.
int Between(int a, int b, int k) { return a + RoundToInt((b - a) * double(k) / kSteps); }

void Frame(TDrawTarget& target, const TIntRect& r) {
    target.MoveTo(r.left, r.top);
    target.LineTo(r.right, r.top);
    target.LineTo(r.right, r.bottom);
    target.LineTo(r.left, r.bottom);
    target.LineTo(r.left, r.top);
}

}  // namespace

std::array<TIntRect, 8> ZoomSteps(const TIntRect& from, const TIntRect& to, bool reverse) {
    const TIntRect& a = reverse ? to : from;
    const TIntRect& b = reverse ? from : to;
    std::array<TIntRect, kSteps> steps{};
    // Starts at 1, so the starting rectangle itself is not a step while the final one is.
    for (int k = 1; k <= kSteps; ++k) {
        steps[k - 1] = {Between(a.left, b.left, k), Between(a.top, b.top, k), Between(a.right, b.right, k),
                        Between(a.bottom, b.bottom, k)};
    }
    return steps;
}

void AnimateZoomRects(TDrawTarget& target, const TIntRect& from, const TIntRect& to, bool reverse,
                      const std::function<void()>& showStep) {
    const TDrawState saved = target.GetDrawState();
    target.ResetPen();
    target.SetPenKind(kDashedPen);
    target.SetROP2(kRopNotXorPen);
    for (const TIntRect& r : ZoomSteps(from, to, reverse)) {
        Frame(target, r);
        // The callback must leave the outline's pixels and the target's pen and raster mode as
        // they are, or the second pass will not cancel the first.
        if (showStep) showStep();
        Frame(target, r);
    }
    target.SetDrawState(saved);
}

void AnimateToViewRect(TDrawTarget& target, const TViewState& state, const TIntRect& rect, bool reverse,
                       const std::function<void()>& showStep) {
    AnimateZoomRects(target, rect, GetViewDrawRect(state), reverse, showStep);
}

}  // namespace bw
