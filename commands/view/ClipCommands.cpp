/*
 * Turns the clipping and masking commands into calls on a TClipMasking that lives for one command.
 * The rows go through OnCurrentView, which builds it from the model, the shared clip mask state
 * and the Frame window's points, and passes this object as its TClipWindows. Clipping style is
 * read from the Frame window's view state, while the masking style and the mask belong to the
 * model. That is why mask edits run inside an undo step and box changes do not.
 */
#include "commands/view/ClipCommands.h"

#include "resources/CommandIds.h"
#include "document/ModelDocument.h"
#include "plot/WindowState.h"
#include "views/ClipMasking.h"
#include "views/ViewList.h"

namespace bw {

namespace {

constexpr int kClipOff = kClipFrameOff;

// The styles of the clipping box and of the mask, each checked while in force.
struct TStyleCommand {
    int command;
    int style;
    bool mask;
};
// Both groups use the same style values, so the mask flag alone decides whether a row sets the
// clipping or the masking. A new style needs only an entry here.
constexpr TStyleCommand kStyles[] = {
    {cmd::NoClipping, kClipOff, false},
    {cmd::ClipGray, kClipFrameGray, false},
    {cmd::ClipInvisible, kClipFrameInvisible, false},
    {cmd::NoMasking, kClipOff, true},
    {cmd::MaskGray, kClipFrameGray, true},
    {cmd::MaskInvisible, kClipFrameInvisible, true},
};

// The toggles between off and the last style, checked while not off.
struct TToggleCommand {
    int command;
    bool mask;
};
constexpr TToggleCommand kToggles[] = {{cmd::ClipToggle, false}, {cmd::MaskToggle, true}};

}  // namespace

TViewSurface* TClipCommands::CurrentView() {
    TViewSurface* active = GetModelViewByKind(ApplicationViewList().ActiveKind());
    // The active window may be of a kind that has no model view; the Frame window then stands in.
    // The result is still null when that is missing too, so callers must check.
    return active ? active : GetModelViewByKind(kFrameWindow);
}

TViewState* TClipCommands::ViewStateOf(int kind) {
    TViewSurface* view = GetModelViewByKind(kind);
    return view ? view->ModelViewStateToChange() : nullptr;
}

void TClipCommands::ReapplyClipping() {
    TViewSurface* current = CurrentView();
    TViewSurface* frame = GetModelViewByKind(kFrameWindow);
    if (!current || !current->ModelViewStateToChange() || !frame) return;
    TClipMasking clip(document_.Model(), windows_.ClipMask(), *frame->ModelViewPoints(), *this);
    // Sets the mode already in force once more, for the sake of what SetClipMode does to the
    // windows; the style itself stays the same.
    clip.SetClipMode(clip.ClipMode(), *current->ModelViewStateToChange());
}

void TClipCommands::ClipBoxesToModel() {
    // Every change that asks for it has made the extents already.
    OnCurrentView([this](TClipMasking& clip, TViewState& state, TViewSurface&, int) {
        // The boxes are renewed before the mode is set, so the clipping is applied with the new
        // box and not the old one.
        clip.RefreshClipBoxes(document_.Extents());
        // With clipping off nothing shown changes: the windows draw the new model anyway.
        if (clip.ClipMode() != kClipOff) clip.SetClipMode(clip.ClipMode(), state);
    });
}

void TClipCommands::RedrawView(int kind, bool invalidate) {
    // The bw:: is needed: an unqualified call would find this method and recurse without end. With
    // invalidate false the window is also made to paint at once instead of waiting for its next
    // paint event.
    bw::RedrawView(kind, false);
    if (TViewSurface* view = GetViewByKind(kind); view && !invalidate) view->UpdateNow();
}

bool TClipCommands::HasSelection(int kind) const {
    // Window kinds count from 1 and SetCounts from 0, so kind 1 reads SetCounts[0]. Any kind
    // outside 1 to kCountedSets would index past the arrays and counts as having no selection.
    if (kind < 1 || kind > kCountedSets) return false;
    const TFrameModel& model = document_.Model();
    return model.Joints.SetCounts[kind - 1] > 0 || model.Members.SetCounts[kind - 1] > 0;
}

template <class Edit>
void TClipCommands::EditMask(Edit edit) {
    // The change is marked before the step is closed, so it belongs to the same step as the edit.
    document_.BeginUndoStep();
    edit();
    document_.MarkChanged(Change::Attributes);
    document_.EndUndoStep();
}

// The action runs before this returns, so callers may capture locals by reference. The
// TClipMasking is gone afterwards and must not be kept.
void TClipCommands::OnCurrentView(const TClipAction& act) {
    TViewSurface* current = CurrentView();
    TViewSurface* frame = GetModelViewByKind(kFrameWindow);
    if (!current || !current->ModelViewStateToChange() || !frame) return;
    // Copied before the action runs, so a style change made by the action does not alter the last
    // style it was given. Clipping and masking commands both receive this one value.
    const int last = windows_.ClipMask().lastClipStyle;
    TClipMasking clip(document_.Model(), windows_.ClipMask(), *frame->ModelViewPoints(), *this);
    act(clip, *current->ModelViewStateToChange(), *current, last);
}

// The clipping style comes from the Frame window whichever window is active, and counts as off
// when there is no Frame window to ask.
int TClipCommands::ModeOf(bool mask) {
    if (mask) return document_.Model().MaskMode;
    const TViewState* frameState = ViewStateOf(kFrameWindow);
    return frameState ? frameState->ClipFrameStyle() : kClipOff;
}

TCommandTable TClipCommands::Table() {
    TCommandTable rows;
    // Each row copies its table entry into its lambdas. With MaskMode at kClipFrameGray, for
    // example, the update handlers check MaskGray and leave the other two mask rows unchecked.
    for (const TStyleCommand& c : kStyles)
        rows.push_back({c.command,
                        [this, c] {
                            OnCurrentView([c](TClipMasking& clip, TViewState& state, TViewSurface&, int) {
                                if (c.mask) clip.SetMaskMode(c.style, state);
                                else clip.SetClipMode(c.style, state);
                            });
                        },
                        [this, c](TCommandUI& ui) { ui.SetCheck(ModeOf(c.mask) == c.style); }});
    // Gray and invisible both differ from kClipOff, so either one checks the toggle.
    for (const TToggleCommand& c : kToggles)
        rows.push_back({c.command,
                        [this, c] {
                            OnCurrentView([c](TClipMasking& clip, TViewState& state, TViewSurface&, int) {
                                if (c.mask) clip.ToggleMasking(state);
                                else clip.ToggleClipping(state);
                            });
                        },
                        [this, c](TCommandUI& ui) { ui.SetCheck(ModeOf(c.mask) != kClipOff); }});

    const auto anyView = [](TCommandUI& ui) { ui.Enable(CurrentView() != nullptr); };
    // A window's rectangle says nothing about depth in the 3D projection.
    const auto planeView = [](TCommandUI& ui) {
        const TViewSurface* current = CurrentView();
        // A window without a view state stays enabled here, since only a known 3D projection rules
        // the command out; OnCurrentView then does nothing if it gets no state to change.
        ui.Enable(current && !(current->ModelViewState() && current->ModelViewState()->Projection() == k3DView));
    };
    const auto selected = [this](TCommandUI& ui) { ui.Enable(HasSelection(ApplicationViewList().ActiveKind())); };
    // The box or the mask from the frame, a window or the selection, in the last style.
    using TUpdate = std::function<void(TCommandUI&)>;
    // Builds a row whose box function answers whether there is a box to use. On false the clipping
    // mode is left as it was.
    const auto clipTo = [this](int command, std::function<bool(TClipMasking&, TViewState&)> box, TUpdate update) {
        return TCommandRow{command,
                           [this, box] {
                               OnCurrentView([&box](TClipMasking& clip, TViewState& state, TViewSurface&, int last) {
                                   if (box(clip, state)) clip.SetClipMode(last, state);
                               });
                           },
                           update};
    };
    // The mask is edited first, inside its undo step, and the style is set after the step has
    // ended. Unlike clipTo there is no answer to test, so the style is always set.
    const auto maskTo = [this](int command, std::function<void(TViewSurface&, TViewState&)> mask, TUpdate update) {
        return TCommandRow{command,
                           [this, mask] {
                               OnCurrentView([&](TClipMasking& clip, TViewState& state, TViewSurface& view, int last) {
                                   EditMask([&] { mask(view, state); });
                                   clip.SetMaskMode(last, state);
                               });
                           },
                           update};
    };
    rows.push_back(clipTo(cmd::ClipToFrame,
                          [this](TClipMasking& clip, TViewState&) {
                              // Nothing has computed the extents for this command yet, unlike in
                              // ClipBoxesToModel, so they are made before the boxes are taken from
                              // them.
                              document_.ComputeExtents();
                              clip.RefreshClipBoxes(document_.Extents());
                              return true;
                          },
                          anyView));
    rows.push_back(clipTo(cmd::ClipToWindow,
                          [](TClipMasking& clip, TViewState& state) {
                              clip.ClipToWindow(state);
                              return true;
                          },
                          planeView));
    rows.push_back(clipTo(cmd::ClipToSelection,
                          [](TClipMasking& clip, TViewState&) {
                              // Uses the active window's kind, the same one HasSelection tested to
                              // enable the row, and not the Frame window that may stand in as
                              // current view.
                              return clip.ClipToSelection(ApplicationViewList().ActiveKind());
                          },
                          selected));
    rows.push_back(
        maskTo(cmd::MaskToFrame, [this](TViewSurface&, TViewState&) { ShowAll(document_.Model()); }, anyView));
    rows.push_back(maskTo(cmd::MaskToWindow,
                          [this](TViewSurface& view, TViewState& state) {
                              MaskToWindow(document_.Model(), *view.ModelViewPoints(), state);
                          },
                          planeView));
    rows.push_back(maskTo(cmd::MaskToSelection,
                          [this](TViewSurface&, TViewState&) {
                              MaskToSet(document_.Model(), ApplicationViewList().ActiveKind());
                          },
                          selected));
    rows.push_back(maskTo(cmd::MaskOutSelection,
                          [this](TViewSurface&, TViewState&) {
                              MaskOutSet(document_.Model(), ApplicationViewList().ActiveKind());
                          },
                          selected));
    return rows;
}

}  // namespace bw
