#pragma once
// The films a model window makes of its 3D view: the view turning about the structure,
// or the loads of a range of load cases one after another. Every frame is drawn into the
// window and taken into the frame store; a film made to its end is played from memory
// until the user stops it. Afterwards the window is put back to what it showed before
// and drawn again.
#include <functional>

#include "core/settings/IntRect.h"
#include "core/files/Colour.h"
#include "mechanics/results/ResultKey.h"

namespace bw {

class TDrawTarget;
class TMovie;
class TViewState;

// What the Animate dialog chooses to animate. The frame and load windows make the
// view-angle and load-case films; diagrams and steps are the plot window's.
enum EAnimationKind : int { kAnimateViewAngle = 1, kAnimateDiagram = 2, kAnimateLoadCases = 3, kAnimateSteps = 5 };
// Frames kept in memory, or saved to an animation file as well.
enum ECaptureKind : int { kCaptureMemory = 2, kCaptureFile = 5 };

// A view-angle film: `frames` frames, each turned `step` degrees further.
struct TViewAngleTurn {
    int frames = 0;
    int step = 0;
    friend bool operator==(const TViewAngleTurn&, const TViewAngleTurn&) = default;
};

// With Shift a whole turn in 60 frames, with Ctrl (without Shift) half a turn in 36,
// otherwise 60 degrees in 20.
TViewAngleTurn ViewAngleTurn(bool shift, bool control);
// The second rotation angle of frame n (1-based) of `frames`: the turn is centred on the
// starting angle, its half truncated toward zero.
int TurnedAngle(int start, int n, int frames, int step);

// The static load cases a load-case film shows, first..last (1-based); empty when first
// comes after last or there are no cases.
struct TCaseRange {
    int first = 1;
    int last = 0;
    int Count() const { return last >= first ? last - first + 1 : 0; }
    friend bool operator==(const TCaseRange&, const TCaseRange&) = default;
};
// The range with both ends held to the model's cases 1..cases; empty when first comes
// after last (as given) or the model has no static case.
TCaseRange ClampedCaseRange(int first, int last, int cases);

// The window a film is made in.
struct TFilmWindow {
    TViewState& state;
    // The window's drawing context: frames are drawn on it and played back through it.
    TDrawTarget& target;
    TMovie& movie;
    int windowKind = 0;
    // The film's rectangle (the window's client area); drawing is clipped to it.
    TIntRect rect;
    TColour background;
    // The window's own picture of the model, drawn for every frame.
    std::function<void(TDrawTarget&)> drawModel;
    // The scale, origin or angles of the view changed: what the window keeps projected is
    // stale.
    std::function<void()> viewChanged;
};

// The view turns about the structure from the view's angles, as the keys ask; true when
// every frame was made and the film was played. The starting angles are put back.
bool AnimateViewAngles(const TFilmWindow& window, const TViewAngleTurn& turn);
// The static cases of the range are made the shown key in turn; true when every frame was
// made and the film was played. The shown key is put back.
bool AnimateLoadCases(const TFilmWindow& window, ResultKey& shownKey, const TCaseRange& range);

}  // namespace bw
