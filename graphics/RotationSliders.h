#pragma once
// The view state's side of the three rotation sliders: where they lie along the view's
// edges, when they show, and what a moved slider does to the 3D view.
#include "core/settings/IntRect.h"
#include "graphics/ViewState.h"

namespace bw {

class TDrawTarget;

// Control ids, ranges and the strip the sliders take along the edges.
inline constexpr int kPitchSliderId = 2000;
inline constexpr int kYawSliderId = 2001;
inline constexpr int kRollSliderId = 2002;
inline constexpr int kSliderStrip = 15;
// The yaw slider starts this far right when the View button sits left of it.
inline constexpr int kViewButtonOffset = 45;
struct TSliderRange {
    int low;
    int high;
};
TSliderRange SliderRange(int slider);
int SliderAngle(const TViewState& state, int slider);

// Where each slider goes for a view whose drawing area is `rect`, and the creation
// rectangles in a client rectangle.
TIntRect SliderLayoutRect(int slider, const TIntRect& rect, bool sliderOffset);
TIntRect SliderCreationRect(int slider, const TIntRect& client);

// Places the sliders (not while printing or drawing a picture), then applies the
// extents of all seven types to the rectangle.
void LayoutViewSliders(TViewState& state, const TIntRect& rect);
void ShowViewSliderControls(TViewState& state, bool show);
// New angles from outside (the saved view gets the old ones).
void UpdateViewSliders(TViewState& state, int pitch, int yaw, int roll);
// Held to 0..89 degrees; 0 is a parallel projection.
void SetPerspectiveAngle(TViewState& state, int degrees);

// The view's decorations (sliders and clipping-box frame) come and go with the view's
// activation; a disabled state neither refreshes nor draws them. The frame is drawn
// NOT-XOR on `target`, so drawing it again takes it away.
void EnableViewState(TViewState& state);
void DisableViewState(TViewState& state, TDrawTarget* target);
void ShowViewDecorations(TViewState& state, TDrawTarget* target);

// A slider moved to `position`: the angle changes, the rotation is rebuilt and the
// owner draws its preview.
void OnViewSliderScroll(TViewState& state, int slider, int position);

}  // namespace bw
