#pragma once
// What the direction buttons' pictures share: a load arrow fitted into a button, the
// force and moment pictures of the load dialogs' buttons, and a symbol centred in a
// rectangle. The arrows and symbols are the model windows' own.
#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/Vector3D.h"
#include "core/settings/IntRect.h"
#include "dialogs/joints/DirectionButtons.h"

namespace bw {

class TDrawTarget;
class TSymbolList;
class TSymbolTables;

// Pixels kept free inside a button on every side.
inline constexpr int kButtonPictureMargin = 4;

// The screen vector of axis 1..3 in the sense (+1 or -1), turned by the angles, in the
// projection, scaled and centred to fill the button less its margin: `first` is the
// arrow's tail, `second` its head. An arrow seen end-on lands on the button's centre.
void FitArrowInButton(const TIntRect& button, int axis, int sense, TIntPoint& first, TIntPoint& second,
                      const TPoint3D& angles, const TSymbolTables& tables, int projection);

// Symbol n centred in the rectangle; nothing for n <= 0 or a number the list lacks.
void DrawSymbolInRect(TDrawTarget& dc, const TSymbolList& symbols, const TIntRect& rect, int n);

// The load arrow of code +-1..3 (force) and the moment picture of code +-4..6, fitted
// into the rectangle; other codes draw nothing. The moment is a double-headed arrow, or
// with the "Moment Arcs" preference an arc from the fitted tail to the head, so that the
// two senses turn opposite ways.
void PaintForceDirectionButton(TDrawTarget& dc, const TIntRect& rect, int code, const TPoint3D& angles,
                               const TButtonPictures& pictures);
void PaintMomentDirectionButton(TDrawTarget& dc, const TIntRect& rect, int code, const TPoint3D& angles,
                                const TButtonPictures& pictures);

// A load dialog's direction button: a force for |code| 1..3, a moment for 4..6.
class TLoadDirectionButton : public TDirectionButton {
protected:
    void PaintPicture(TDrawTarget& dc, const TIntRect& face) override;
};

}  // namespace bw
