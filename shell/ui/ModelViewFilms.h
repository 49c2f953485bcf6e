#pragma once
// The model view's films: the Animate dialog, then the film it chose (the view angle
// turning, the static load cases one after another, or in the plot window its diagram,
// cases, steps or increments), played from memory in the window and the window put back
// as it was.
#include <functional>

#include "document/ModelDocument.h"

namespace bw {

class TWindowState;

class BWThreeDView;
class TMovie;
struct TFilmWindow;

class TModelViewFilms {
public:
    TModelViewFilms(BWThreeDView& view, TModelDocument& document, TWindowState& windows);

    // The dialog, then the view's film of the kind it chose.
    void FromDialog();
    // The film of the view angle or of the static load cases first..last, its frames kept
    // as the capture kind says (in memory, or saved to an animation file); true when it
    // was played to the end. Other kinds are not this window's.
    bool Play(int captureKind, int kind, int first, int last);
    // The plot window's film of one of its own kinds (the diagram, cases, construction
    // steps or increments) over first..last; true when it was played to the end.
    bool PlayPlot(int captureKind, int kind, int first, int last);
    // The frames of the film being made or played, 0 while there is none.
    int FilmFrames() const;
    // A film is being made or played: it owns the window's picture meanwhile.
    bool Filming() const { return film_ != nullptr; }

private:
    // Makes a film in the window through `make`, the window's frame store held meanwhile.
    bool Film(int captureKind, const std::function<bool(const TFilmWindow&)>& make);

    BWThreeDView& view_;
    TModelDocument& document_;
    TWindowState& windows_;
    const TMovie* film_ = nullptr;
};

}  // namespace bw
