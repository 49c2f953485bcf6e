#pragma once
// The plot window's films of its structure view: the shown diagram growing from nothing
// to full size (a mode shape swinging from one side through flat to the other), the cases
// of the shown result kind one after another, the construction steps, or the increments
// of the shown time-history case. Cases are drawn at the scale of the case shown first,
// steps and increments at the largest value of the first frame; afterwards everything the
// film changed is as it was.
#include <functional>

#include "mechanics/results/ResultKey.h"

namespace bw {

class TFrameModel;
class TResultsFile;
class TResultsStore;
class TStepManager;
struct TFilmWindow;
struct TPlotState;

// The frame numbers q = first..last of a plot film.
struct TPlotFilmFrames {
    int first = 0;
    int last = -1;
    int Count() const { return last >= first ? last - first + 1 : 0; }
    friend bool operator==(const TPlotFilmFrames&, const TPlotFilmFrames&) = default;
};

// The diagram: -7..7 for a mode shape (result kind 1), else 0..9. Cases and steps
// first..last: 0..last - first. Increments: 0..the case's increment count. Any other
// kind: none.
TPlotFilmFrames PlotFilmFrames(int kind, int resultKind, int first, int last, int increments);
// The diagram height of frame q of a growing diagram whose last frame is `last`:
// q x standard / last, rounded half away from zero.
int GrowingDiagramHeight(int q, int last, int standard);

// What a plot film reads and changes.
struct TPlotFilmSubject {
    TFrameModel& model;
    TResultsStore& store;
    TStepManager& steps;
    TResultsFile& resultsFile;
    TPlotState& plot;
    const ResultKey& shownKey;
    // Makes the key the shown one without refreshing the windows.
    std::function<void(const ResultKey&)> showKey;
};

// The film of the kind (the diagram, cases first..last, construction steps first..last,
// increments) made in the window and played to and fro; true when every frame was made
// and the film was played. A range is held to the cases or steps there are. The view
// angle and any other kind are not the plot's: false, nothing drawn.
bool AnimatePlot(const TFilmWindow& window, const TPlotFilmSubject& subject, int kind, int first, int last);

}  // namespace bw
