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

// What a model window animates. The frame and load windows make the view-angle and
// load-case films; the plot window all of them: its diagram growing, the cases of its
// result kind, the construction steps and the increments of its time-history case. The
// Animate dialog's "Steps" are the increments.
enum EAnimationKind : int {
    kAnimateViewAngle = 1,
    kAnimateDiagram = 2,
    kAnimateLoadCases = 3,
    kAnimateConstructionSteps = 4,
    kAnimateIncrements = 5
};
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
    // Where the frames go: memory first, or an animation file.
    int captureKind = kCaptureMemory;
};

// How a film's frames are made: `prepare` (n, count) sets the window up for frame n of
// the count the store could take, `taken` (n), when given, undoes what only frame n
// needed once it is in the store. `viewer` is how the finished film is played.
struct TFilmFrames {
    int count = 0;
    int viewer = 0;
    std::function<void(int, int)> prepare;
    std::function<void(int)> taken;
};
// Makes the frames in the window and plays them when every one was made; Escape or a
// click stops the film after the frame being drawn. The film's rectangle is drawn again
// after. True when the film was made and played.
bool MakeFilm(const TFilmWindow& window, const TFilmFrames& frames);

// The view turns about the structure from the view's angles, as the keys ask; true when
// every frame was made and the film was played. The starting angles are put back.
bool AnimateViewAngles(const TFilmWindow& window, const TViewAngleTurn& turn);
// The static cases of the range are made the shown key in turn; true when every frame was
// made and the film was played. The shown key is put back.
bool AnimateLoadCases(const TFilmWindow& window, ResultKey& shownKey, const TCaseRange& range);

}  // namespace bw
