#include "shell/ui/ModelViewFilms.h"

#include "exchange/animation/Movie.h"
#include "graphics/DrawScopes.h"
#include "graphics/ui/WidgetImageSurface.h"
#include "platform/KeyState.h"
#include "shell/ui/ModelView.h"
#include "views/AnimateDialog.h"
#include "views/ModelFilms.h"

namespace bw {

TModelViewFilms::TModelViewFilms(BWThreeDView& view, TModelDocument& document) : view_(view), document_(document) {}

void TModelViewFilms::FromDialog() {
    TViewState* state = view_.State();
    if (!state) return;
    TDrawTarget& dc = view_.TDrawWidget::DrawContext();
    // The film erases in the window's background; no pass stays open across the dialog.
    const TDrawScope scope(&dc, nullptr, false);
    const TDrawColourScope colours;
    SetDrawBackColour(view_.ViewBackground());
    TAnimateOffer offer;
    offer.windowKind = view_.WindowKind();
    offer.threeD = state->Projection() == k3DView;
    offer.loadCases = document_.Model().LoadCases.Count();
    offer.steps = document_.Steps().Count();
    offer.timeHistoryKey = document_.ShownKey().kind == 2;
    // No animation file can be written: films play from memory only.
    offer.canSave = false;
    if (const std::optional<TAnimateChoice> choice = RunAnimateDialog(offer))
        view_.Animate(choice->captureKind, choice->kind, choice->first, choice->last);
}

bool TModelViewFilms::Play(int kind, int first, int last) {
    TViewState* state = view_.State();
    if (!state || (kind != kAnimateViewAngle && kind != kAnimateLoadCases)) return false;
    ui::TWidgetImageSurface surface(view_);
    TMovie movie(surface);
    const TFilmWindow window{*state,
                             view_.TDrawWidget::DrawContext(),
                             movie,
                             view_.WindowKind(),
                             view_.ClientRect(),
                             view_.ViewBackground(),
                             [this](TDrawTarget& dc) { view_.DrawModel(dc); },
                             [this] { view_.ViewMoved(); }};
    if (kind == kAnimateViewAngle)
        return AnimateViewAngles(window, ViewAngleTurn(plat::IsShiftDown(), plat::IsControlDown()));
    return AnimateLoadCases(window, document_.ShownKey(),
                            ClampedCaseRange(first, last, document_.Model().LoadCases.Count()));
}

}  // namespace bw
