/*
 * Makes and plays the animations of a model window. FromDialog collects what the window can offer,
 * runs the dialog and passes the choice to the view's Animate, which leads back to Play here. Play
 * and PlayPlot differ only in the frame-making function they give to Film, which owns the movie
 * for the length of one call. While film_ is set the view's Draw returns at once, so ordinary
 * repaints do not disturb the frames.
 */
#include "shell/ui/ModelViewFilms.h"

#include "exchange/animation/Movie.h"
#include "graphics/DrawScopes.h"
#include "graphics/ui/WidgetImageSurface.h"
#include "model/steps/StepManager.h"
#include "platform/KeyState.h"
#include "plot/PlotFilms.h"
#include "shell/ui/ModelView.h"
#include "views/AnimateDialog.h"
#include "views/ModelFilms.h"

namespace bw {

TModelViewFilms::TModelViewFilms(BWThreeDView& view, TModelDocument& document, TWindowState& windows)
    : view_(view), document_(document), windows_(windows) {}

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
    offer.canSave = true;
    // A step's results are loaded only while there are several steps.
    const TStepManager& steps = document_.Steps();
    offer.stepResults = IsStaticKey(document_.ShownKey()) && steps.ResultsPresent && steps.Count() > 1;
    // A dialog without a choice plays nothing. The call goes through the virtual Animate, so a
    // window with film kinds of its own can answer them before Play would return false.
    if (const std::optional<TAnimateChoice> choice = RunAnimateDialog(offer))
        view_.Animate(choice->captureKind, choice->kind, choice->first, choice->last);
}

bool TModelViewFilms::Film(int captureKind, const std::function<bool(const TFilmWindow&)>& make) {
    TViewState* state = view_.State();
    if (!state) return false;
    // The surface and the movie live only for this call, and the window description refers to
    // them; `make` must finish the film before it returns and keep nothing of it.
    ui::TWidgetImageSurface surface(view_);
    TMovie movie(surface);
    const TFilmWindow window{*state,
                             view_.TDrawWidget::DrawContext(),
                             movie,
                             view_.WindowKind(),
                             view_.ClientRect(),
                             view_.ViewBackground(),
                             [this](TDrawTarget& dc) { view_.DrawModel(dc); },
                             [this] { view_.ViewMoved(); },
                             captureKind};
    film_ = &movie;
    const bool made = make(window);
    // Cleared while the movie still exists, so FilmFrames never reads a dead one and the view
    // draws itself again.
    film_ = nullptr;
    return made;
}

int TModelViewFilms::FilmFrames() const { return film_ ? film_->FrameCount() : 0; }

bool TModelViewFilms::Play(int captureKind, int kind, int first, int last) {
    // Shift and Ctrl are read when the film is made, not when the command was given, and together
    // they decide the turn.
    if (kind == kAnimateViewAngle)
        return Film(captureKind, [](const TFilmWindow& window) {
            return AnimateViewAngles(window, ViewAngleTurn(plat::IsShiftDown(), plat::IsControlDown()));
        });
    if (kind == kAnimateLoadCases)
        return Film(captureKind, [&](const TFilmWindow& window) {
            return AnimateLoadCases(window, document_.ShownKey(),
                                    ClampedCaseRange(first, last, document_.Model().LoadCases.Count()));
        });
    return false;
}

bool TModelViewFilms::PlayPlot(int captureKind, int kind, int first, int last) {
    // The lambda below captures the subject by reference, which works because Film runs it before
    // returning. The kind is not tested here but passed on to AnimatePlot, and the callback lets
    // the film change the document's shown result.
    const TPlotFilmSubject subject{document_.Model(),
                                   document_.Results(),
                                   document_.Steps(),
                                   document_.ResultsFile(),
                                   windows_.PlotState(),
                                   document_.ShownKey(),
                                   [this](const ResultKey& key) { document_.SetCurrentResultKey(key, false); }};
    return Film(captureKind, [&](const TFilmWindow& window) { return AnimatePlot(window, subject, kind, first, last); });
}

}  // namespace bw
