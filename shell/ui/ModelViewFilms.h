#pragma once
// The model view's films: the Animate dialog, then the film it chose (the view angle
// turning, or the static load cases one after another), played from memory in the window
// and the window put back as it was.
#include "shell/document/ModelDocument.h"

namespace bw {

class BWThreeDView;

class TModelViewFilms {
public:
    TModelViewFilms(BWThreeDView& view, TModelDocument& document);

    // The dialog, then the view's film of the kind it chose.
    void FromDialog();
    // The film of the view angle or of the static load cases first..last; true when it
    // was played to the end. Other kinds are not this window's.
    bool Play(int kind, int first, int last);

private:
    BWThreeDView& view_;
    TModelDocument& document_;
};

}  // namespace bw
