/*
 * Places the three rotation sliders around a view, shows and hides them with the view's
 * activation, and turns their positions into angles of the 3D view. TViewState holds the angles,
 * flags and projection that all these functions share. A change of angle goes into the state first
 * and then reaches the extents: they are applied at once if the 3D view is showing, otherwise
 * marked pending. Changes coming from outside also set the slider positions, while a scroll ends
 * by telling the owner.
 */
#include "graphics/RotationSliders.h"

#include <algorithm>

#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewExtents.h"

namespace bw {

namespace {

// Perspective angles short of a right angle, where the field of view would be flat.
constexpr int kMaxPerspective = 89;

}  // namespace

TSliderRange SliderRange(int slider) { return slider == kYawSlider ? TSliderRange{-180, 180} : TSliderRange{-90, 90}; }

int SliderAngle(const TViewState& state, int slider) {
    const TViewAngles& a = state.Angles();
    return slider == kPitchSlider ? a.pitch : slider == kYawSlider ? a.yaw : a.roll;
}

// For the area {0,0,100,80} pitch gets {99,-1,115,80}, yaw {-2,79,100,95} and roll {-2,-1,14,80}.
// Each is 16 pixels thick; the offset moves only yaw's left end, here to 43.
TIntRect SliderLayoutRect(int slider, const TIntRect& r, bool sliderOffset) {
    const int o = sliderOffset ? kViewButtonOffset : 0;
    switch (slider) {
        case kPitchSlider:
            return {r.right - 1, r.top - 1, r.right - 1 + 16, r.bottom};
        case kYawSlider:
            return {r.left - 2 + o, r.bottom - 1, r.right, r.bottom - 1 + 16};
        default:
            return {r.left - 2, r.top - 1, r.left - 2 + 16, r.bottom};
    }
}

// In a 200 by 100 client pitch gets {185,0,200,85}, yaw {0,85,185,100} and roll {0,0,15,85}.
// Ending pitch and yaw one strip short leaves the bottom right corner free, and no two overlap.
TIntRect SliderCreationRect(int slider, const TIntRect& c) {
    switch (slider) {
        case kPitchSlider:
            return {c.right - kSliderStrip, c.top, c.right, c.bottom - kSliderStrip};
        case kYawSlider:
            return {c.left, c.bottom - kSliderStrip, c.right - kSliderStrip, c.bottom};
        default:
            return {c.left, c.top, c.left + kSliderStrip, c.bottom - kSliderStrip};
    }
}

void LayoutViewSliders(TViewState& state, const TIntRect& rect) {
    TViewSliders* sliders = state.Sliders();
    const TDrawTarget* context = state.DrawContext();
    // No drawing context counts as the screen. The extents below are applied whether or not the
    // sliders are placed.
    if (state.SlidersWanted() && sliders != nullptr && (context == nullptr || DrawsForScreen(*context, false))) {
        for (const int s : {kPitchSlider, kYawSlider, kRollSlider})
            if (sliders->Exists(s)) sliders->Place(s, SliderLayoutRect(s, rect, state.SliderOffset()));
    }
    const int type = state.Projection();
    for (int t = kFrontView; t <= k3DView; ++t) state.SetExtentsPending(t, true);
    for (int t = kFrontView; t <= k3DView; ++t) {
        // ApplyViewExtents takes no type of its own, so each type is made the current one in turn;
        // the caller's type is put back afterwards.
        state.SetProjection(t);
        ApplyViewExtents(state, rect);
    }
    state.SetProjection(type);
}

void ShowViewSliderControls(TViewState& state, bool show) {
    TViewSliders* sliders = state.Sliders();
    if (sliders == nullptr) return;
    for (const int s : {kPitchSlider, kYawSlider, kRollSlider})
        if (sliders->Exists(s) && sliders->IsVisible(s) != show) sliders->Show(s, show);
}

void UpdateViewSliders(TViewState& state, int pitch, int yaw, int roll) {
    // Must come before SetRotation, or the saved view would hold the new angles.
    state.SaveViewExtents();
    state.SetRotation(pitch, yaw, roll);
    TViewSliders* sliders = state.Sliders();
    if (state.SlidersWanted() && sliders != nullptr) {
        for (const int s : {kPitchSlider, kYawSlider, kRollSlider})
            if (sliders->Exists(s)) sliders->SetPosition(s, SliderAngle(state, s));
    }
    state.SetExtentsPending(k3DView, true);
    if (state.Projection() == k3DView) ApplyViewExtents(state, state.ViewRect());
}

void SetPerspectiveAngle(TViewState& state, int degrees) {
    // 120 becomes 89 and -5 becomes 0.
    state.SetPerspective(std::clamp(degrees, 0, kMaxPerspective));
    state.SetExtentsPending(k3DView, true);
    if (state.Projection() == k3DView) ApplyViewExtents(state, state.ViewRect());
    InvalidateView(state);
}

void EnableViewState(TViewState& state) {
    if (state.Enabled()) return;
    state.SetEnabled(true);
    if (state.SlidersWanted() && state.DecorationsShown()) ShowViewSliderControls(state, state.Projection() == k3DView);
    InvalidateView(state);
}

void DisableViewState(TViewState& state, TDrawTarget* target) {
    // Drawing the frame is a toggle, so a second call must not reach it: it would bring the frame
    // back.
    if (!state.Enabled()) return;
    state.SetEnabled(false);
    if (target != nullptr && state.ClipFrameStyle() != kClipFrameOff && state.Projection() != k3DView) {
        const TDrawScope scope(target);
        DrawClipFrameLines(*target, state.ClipFrame(state.Projection()), GetViewDrawRect(state));
    }
    if (state.SlidersWanted()) ShowViewSliderControls(state, false);
    InvalidateView(state);
}

void ShowViewDecorations(TViewState& state, TDrawTarget* target) {
    // Stops a repeated call from drawing the frame twice, which would erase it.
    if (state.DecorationsShown() || !state.Enabled()) return;
    state.SetDecorationsShown(true);
    if (state.SlidersWanted()) ShowViewSliderControls(state, state.Projection() == k3DView);
    if (target != nullptr && state.ClipFrameStyle() != kClipFrameOff) {
        const TDrawScope scope(target);
        DrawClipFrame(state, *target, GetViewDrawRect(state));
    }
}

void OnViewSliderScroll(TViewState& state, int slider, int position) {
    // Starts from the present angles, so the two other sliders' values are kept. The position is
    // held to the slider's own range: 200 becomes 180 for yaw but 90 for pitch.
    TViewAngles a = state.Angles();
    const TSliderRange range = SliderRange(slider);
    position = std::clamp(position, range.low, range.high);
    if (slider == kPitchSlider) a.pitch = position;
    else if (slider == kYawSlider) a.yaw = position;
    else a.roll = position;
    state.SetRotation(a.pitch, a.yaw, a.roll);
    // The mapping of the 3D type follows at once, so the preview shows the new angle.
    if (state.Projection() == k3DView) ApplyViewExtents(state, state.ViewRect());
    else state.SetExtentsPending(k3DView, true);
    // Told last, when the state already holds the new angle and its mapping.
    if (state.Owner() != nullptr) state.Owner()->SliderMoved();
}

}  // namespace bw
