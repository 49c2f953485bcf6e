#include "commands/view/ClipCommands.h"

#include "resources/CommandIds.h"
#include "document/ModelDocument.h"
#include "plot/WindowState.h"
#include "views/ClipMasking.h"
#include "views/ViewList.h"

namespace bw {

namespace {

constexpr int kClipOff = kClipFrameOff;

bool IsClipCommand(int command) {
    return (command >= cmd::NoClipping && command <= cmd::MaskGray) || command == cmd::ClipToggle ||
           command == cmd::MaskToggle;
}

}  // namespace

TViewSurface* TClipCommands::CurrentView() {
    TViewSurface* active = GetModelViewByKind(ApplicationViewList().ActiveKind());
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
    clip.SetClipMode(clip.ClipMode(), *current->ModelViewStateToChange());
}

void TClipCommands::RedrawView(int kind, bool invalidate) {
    bw::RedrawView(kind, false);
    if (TViewSurface* view = GetViewByKind(kind); view && !invalidate) view->UpdateNow();
}

bool TClipCommands::HasSelection(int kind) const {
    if (kind < 1 || kind > kCountedSets) return false;
    const TFrameModel& model = document_.Model();
    return model.Joints.SetCounts[kind - 1] > 0 || model.Members.SetCounts[kind - 1] > 0;
}

template <class Edit>
void TClipCommands::EditMask(Edit edit) {
    document_.BeginUndoStep();
    edit();
    document_.MarkChanged(Change::Attributes);
    document_.EndUndoStep();
}

bool TClipCommands::OnCommand(int command) {
    if (!IsClipCommand(command)) return false;
    TViewSurface* current = CurrentView();
    TViewSurface* frame = GetModelViewByKind(kFrameWindow);
    if (!current || !current->ModelViewStateToChange() || !frame) return true;
    TViewState& state = *current->ModelViewStateToChange();
    TClipMasking clip(document_.Model(), windows_.ClipMask(), *frame->ModelViewPoints(), *this);
    const int last = windows_.ClipMask().lastClipStyle;
    const int activeKind = ApplicationViewList().ActiveKind();
    switch (command) {
        case cmd::NoClipping: clip.SetClipMode(kClipOff, state); break;
        case cmd::ClipGray: clip.SetClipMode(kClipFrameGray, state); break;
        case cmd::ClipInvisible: clip.SetClipMode(kClipFrameInvisible, state); break;
        case cmd::ClipToggle: clip.ToggleClipping(state); break;
        case cmd::ClipToFrame:
            document_.ComputeExtents();
            clip.RefreshClipBoxes(document_.Extents());
            clip.SetClipMode(last, state);
            break;
        case cmd::ClipToWindow:
            clip.ClipToWindow(state);
            clip.SetClipMode(last, state);
            break;
        case cmd::ClipToSelection:
            if (clip.ClipToSelection(activeKind)) clip.SetClipMode(last, state);
            break;
        case cmd::NoMasking: clip.SetMaskMode(kClipOff, state); break;
        case cmd::MaskGray: clip.SetMaskMode(kClipFrameGray, state); break;
        case cmd::MaskInvisible: clip.SetMaskMode(kClipFrameInvisible, state); break;
        case cmd::MaskToggle: clip.ToggleMasking(state); break;
        case cmd::MaskToFrame:
            EditMask([&] { ShowAll(document_.Model()); });
            clip.SetMaskMode(last, state);
            break;
        case cmd::MaskToWindow:
            EditMask([&] { MaskToWindow(document_.Model(), *current->ModelViewPoints(), state); });
            clip.SetMaskMode(last, state);
            break;
        case cmd::MaskToSelection:
            EditMask([&] { MaskToSet(document_.Model(), activeKind); });
            clip.SetMaskMode(last, state);
            break;
        case cmd::MaskOutSelection:
            EditMask([&] { MaskOutSet(document_.Model(), activeKind); });
            clip.SetMaskMode(last, state);
            break;
        default: return false;
    }
    return true;
}

bool TClipCommands::OnUpdateCommand(int command, TCommandUI& ui) {
    const TViewState* frameState = ViewStateOf(kFrameWindow);
    const int clipMode = frameState ? frameState->ClipFrameStyle() : kClipOff;
    const int maskMode = document_.Model().MaskMode;
    TViewSurface* current = CurrentView();
    const bool in3D = current && current->ModelViewState() && current->ModelViewState()->Projection() == k3DView;
    const bool selected = HasSelection(ApplicationViewList().ActiveKind());
    switch (command) {
        case cmd::NoClipping: ui.SetCheck(clipMode == kClipOff); return true;
        case cmd::ClipGray: ui.SetCheck(clipMode == kClipFrameGray); return true;
        case cmd::ClipInvisible: ui.SetCheck(clipMode == kClipFrameInvisible); return true;
        case cmd::ClipToggle: ui.SetCheck(clipMode != kClipOff); return true;
        case cmd::NoMasking: ui.SetCheck(maskMode == kClipOff); return true;
        case cmd::MaskGray: ui.SetCheck(maskMode == kClipFrameGray); return true;
        case cmd::MaskInvisible: ui.SetCheck(maskMode == kClipFrameInvisible); return true;
        case cmd::MaskToggle: ui.SetCheck(maskMode != kClipOff); return true;
        // A window's rectangle says nothing about depth in the 3D projection.
        case cmd::ClipToWindow:
        case cmd::MaskToWindow: ui.Enable(current != nullptr && !in3D); return true;
        case cmd::ClipToSelection:
        case cmd::MaskToSelection:
        case cmd::MaskOutSelection: ui.Enable(selected); return true;
        case cmd::ClipToFrame:
        case cmd::MaskToFrame: ui.Enable(current != nullptr); return true;
        default: return false;
    }
}

}  // namespace bw
