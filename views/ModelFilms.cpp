/*
 * Makes a film frame by frame in a model window and plays it when complete. AnimateViewAngles and
 * AnimateLoadCases each supply a step that changes the window's state for frame n, and MakeFilm
 * runs the draw and capture loop around it. The caller then puts the state back whether or not the
 * film was finished.
 */
#include "views/ModelFilms.h"

#include <algorithm>

#include "controls/BusyState.h"
#include "exchange/animation/Movie.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "graphics/RotationSliders.h"
#include "graphics/ViewDrawing.h"
#include "graphics/ViewState.h"
#include "views/Animation.h"

namespace bw {

namespace {

// The turning view follows the mouse; the load cases run to and fro.
constexpr int kViewAngleViewer = kAnimateScrub;
constexpr int kLoadCaseViewer = kAnimateBounce;
constexpr int kFilmBusyKind = 0;

// One frame as the window paints itself, within the film's rectangle, shown at once so
// that the user sees the film being made.
void DrawFrame(const TFilmWindow& w) {
    TDrawClipScope clip;
    clip.Set(w.rect);
    w.target.FillRectColour(w.rect, w.background);
    RefreshViewState(w.state, w.target, false);
    if (w.drawModel) w.drawModel(w.target);
    DrawViewDecorations(w.state, w.target, false);
    w.target.ShowNow();
}

}  // namespace

bool MakeFilm(const TFilmWindow& w, const TFilmFrames& frames) {
    bool made = false;
    {
        const TDrawScope scope(&w.target);
        const TBusyScope busy(kFilmBusyKind);
        EnableMouseAbort();
        // A copy, since AnimationBegin may change it to the number of frames the store can take.
        int count = frames.count;
        const TIntRect& r = w.rect;
        made = AnimationBegin(w.captureKind, r.left, r.top, r.right, r.bottom, count, w.movie) == 1 && count > 0;
        for (int n = 1; made && n <= count; ++n) {
            frames.prepare(n, count);
            if (w.viewChanged) w.viewChanged();
            if (AnimationBeginFrame(n, w.movie) != 1) {
                made = false;
            } else {
                DrawFrame(w);
                PumpProgress();
                // The abort test comes after the frame is closed, so a frame that was begun is
                // also ended.
                made = AnimationEndFrame(n, w.movie) == 1 && IsAborted() == 0;
            }
            // Runs after a failed frame too, as prepare has already changed the window for it.
            if (frames.taken) frames.taken(n);
        }
        if (made) ShowAnimation(frames.viewer, &w.target, w.movie);
        AnimationEnd(w.movie);
    }
    // Stands outside the block, so the drawing and busy scopes have ended first.
    InvalidateViewRect(w.state, w.rect);
    return made;
}

TViewAngleTurn ViewAngleTurn(bool shift, bool control) {
    if (shift) return {60, 6};
    if (control) return {36, 5};
    return {20, 3};
}

// From 30 degrees with 20 frames of 3, half the turn is 30, so frame 1 stands at 0 and frame 20 at
// 57.
int TurnedAngle(int start, int n, int frames, int step) { return start + (n - 1) * step - (frames * step) / 2; }

// The order is tested before clamping: with 5 cases 3..9 becomes 3..5, while 9..3 is empty.
TCaseRange ClampedCaseRange(int first, int last, int cases) {
    if (first > last || cases < 1) return {};
    return {std::clamp(first, 1, cases), std::clamp(last, 1, cases)};
}

bool AnimateViewAngles(const TFilmWindow& w, const TViewAngleTurn& turn) {
    const TViewAngles start = w.state.Angles();
    auto turnTo = [&](int n, int count) {
        UpdateViewSliders(w.state, start.pitch, TurnedAngle(start.yaw, n, count, turn.step), start.roll);
    };
    const bool made = MakeFilm(w, {turn.frames, kViewAngleViewer, turnTo, {}});
    UpdateViewSliders(w.state, start.pitch, start.yaw, start.roll);
    if (w.viewChanged) w.viewChanged();
    return made;
}

bool AnimateLoadCases(const TFilmWindow& w, ResultKey& shownKey, const TCaseRange& range) {
    const ResultKey start = shownKey;
    // For cases 3..5, frame 1 shows case 3 and frame 3 shows case 5.
    auto showCase = [&](int n, int) { shownKey = ResultKey{0, 0, range.first + n - 1}; };
    const bool made = MakeFilm(w, {range.Count(), kLoadCaseViewer, showCase, {}});
    shownKey = start;
    if (w.viewChanged) w.viewChanged();
    return made;
}

}  // namespace bw
