/*
 * Keeps the clip box and the clip frame style alike in the three model windows, holds the mask
 * mode in the model, and takes objects that a window no longer shows out of that window's set. A
 * style change first writes the style, then shares the current window's box and refreshes the
 * per-joint inside flags, then cleans the sets, and redraws last. The free functions at the end
 * work on the Shown marks of joints and members, and apart from MaskToWindow they need no window.
 */
#include "views/ClipMasking.h"

#include <functional>

#include "core/geometry/PlaneGeometry.h"
#include "graphics/ClipBox.h"
#include "graphics/Cursors.h"
#include "graphics/DrawScopes.h"
#include "graphics/ViewExtents.h"
#include "model/queries/ModelExtents.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "views/ModelBoxExtents.h"

namespace bw {

namespace {

constexpr int kModelWindowKinds[] = {ViewKind::Frame, ViewKind::Load, ViewKind::Plot};
// Clip To Window keeps the box this far inside the drawing rectangle.
constexpr int kWindowClipInset = 4;

// Only these two styles make a mode change share the box and clean the sets; with another style
// the windows are just redrawn.
bool IsOnStyle(int style) { return style == kClipFrameGray || style == kClipFrameInvisible; }

}  // namespace

// One state answers for all windows; without it the mode reads as off.
int TClipMasking::ClipMode() const {
    const TViewState* frame = FrameState();
    return frame != nullptr ? frame->ClipFrameStyle() : kClipFrameOff;
}

void TClipMasking::SetClipFrameStyles(int style) {
    for (int kind : kModelWindowKinds) {
        TViewState* state = windows_.ViewStateOf(kind);
        if (state == nullptr || state->ClipFrameStyle() == style) continue;
        state->SetClipFrameStyle(style);
        InvalidateViewDrawRect(*state);
    }
}

// The order matters: DeselectHidden judges by the joint flags that ShareClipBox refreshes, and
// would otherwise go by the previous box.
void TClipMasking::HideOutsideFromSelection(const TViewState& current) {
    ShareClipBox(current);
    DeselectHidden(true);
}

void TClipMasking::RedrawAfterStyleChange() {
    for (int kind : kModelWindowKinds) windows_.RedrawView(kind, false);
    windows_.RedrawView(ViewKind::Data, false);
    windows_.RedrawView(ViewKind::Result, false);
}

void TClipMasking::SetClipMode(int style, TViewState& current) {
    SetClipFrameStyles(style);
    if (style != kClipFrameOff) {
        // Masking takes over the new style only if it is already on. Switching clipping off
        // changes neither the mask mode nor the remembered style, which ToggleClipping needs to
        // switch back on.
        if (model_.MaskMode != kClipFrameOff) model_.MaskMode = style;
        state_.lastClipStyle = style;
    }
    if (IsOnStyle(style)) HideOutsideFromSelection(current);
    RedrawAfterStyleChange();
}

void TClipMasking::SetMaskMode(int style, TViewState& current) {
    // The mode is stored before SetClipMode is called, because that method updates the mask mode
    // only when it is not off. It also cleans the sets and redraws, hence the early return.
    model_.MaskMode = style;
    if (style != kClipFrameOff) {
        state_.lastClipStyle = style;
        if (ClipMode() != kClipFrameOff) {
            SetClipMode(style, current);
            return;
        }
    }
    if (IsOnStyle(model_.MaskMode)) HideOutsideFromSelection(current);
    RedrawAfterStyleChange();
}

void TClipMasking::ToggleClipping(TViewState& current) {
    SetClipMode(ClipMode() == kClipFrameOff ? state_.lastClipStyle : kClipFrameOff, current);
}

void TClipMasking::ToggleMasking(TViewState& current) {
    SetMaskMode(model_.MaskMode == kClipFrameOff ? state_.lastClipStyle : kClipFrameOff, current);
}

// Only the boxes change here; the joint flags follow when UpdateJointClipFlags runs.
void TClipMasking::StoreInWindows(const TViewExtents& box, bool pad) {
    for (int kind : kModelWindowKinds)
        if (TViewState* state = windows_.ViewStateOf(kind)) SetViewModelBox(*state, box, pad);
}

void TClipMasking::ShareClipBox(const TViewState& state) {
    // The state may be one of the three, so the box is copied before any is set.
    TViewExtents box;
    if (GetViewModelBox(state, box)) StoreInWindows(box, false);
    // The flags are refreshed even when the state has no box to share.
    UpdateJointClipFlags(state);
}

void TClipMasking::UpdateJointClipFlags(const TViewState& state) {
    SetDrawCursor(SharedCursors()[kSharedWaitCursor], false);
    const int joints = model_.Joints.Count();
    // The flags are sized to the current joint count before they are written, and are numbered
    // from 1 like the joints.
    frameJoints_.Resize(joints);
    for (int j = 1; j <= joints; ++j) frameJoints_.SetInClipBox(j, PointInViewBox(state, model_.Joints.At(j).Position));
    const TClipping clipping = Clipping();
    // Left empty when clipping is off, so the visible box is then taken without a clip test. The
    // lambda refers to the local `clipping` and must not be kept beyond this call.
    std::function<bool(int)> inside;
    if (clipping.mode != kClipFrameOff) inside = [&clipping](int j) { return clipping.Inside(j); };
    GetBoundingBox(model_, state_.visibleBox, 2, 0, inside);
}

void TClipMasking::RefreshClipBoxes(const TModelBox& extents) { StoreInWindows(ViewExtentsOf(extents), true); }

void TClipMasking::ClipToWindow(TViewState& current) {
    TIntRect r = GetViewDrawRect(current);
    // Each side moves in by 4, so a drawing rectangle of 800 by 600 gives a box of 792 by 592
    // pixels.
    DeflateRect(r, kWindowClipInset, kWindowClipInset);
    SetClipBoxFromScreenRect(current, r);
    TViewExtents box;
    if (GetViewModelBox(current, box)) StoreInWindows(box, false);
}

bool TClipMasking::ClipToSelection(int activeKind) {
    TModelBox box{};
    // With nothing to enclose, the boxes of all windows stay as they were.
    if (GetBoundingBox(model_, box, 3, activeKind) == 0) return false;
    StoreInWindows(ViewExtentsOf(box), true);
    return true;
}

void TClipMasking::DeselectHidden(bool redraw) {
    // Each window keeps what its own view shows: one that does not clip keeps what lies
    // outside the box. The counts are then rebuilt from the bits that stay.
    for (int kind : kModelWindowKinds) {
        const TViewState* state = windows_.ViewStateOf(kind);
        // A window that is not open is treated as one that does not clip.
        const TClipping clipping{state != nullptr ? state->ClipFrameStyle() : kClipFrameOff, &frameJoints_};
        // The window kind is also the number of its set, counted from 1, so the counts below are
        // stored at s - 1.
        const int s = kind;
        int joints = 0;
        for (int j = 1; j <= model_.Joints.Count(); ++j) {
            if (!TModelSelection(model_).IsJointInSet(j, s)) continue;
            if (IsJointVisible(model_, clipping, j)) ++joints;
            else TSelectionEdit(model_).RemoveJointFromSet(j, s);
        }
        int members = 0;
        for (int m = 1; m <= model_.Members.Count(); ++m) {
            if (!TModelSelection(model_).IsMemberInSet(m, s)) continue;
            if (IsMemberVisible(model_, clipping, m)) ++members;
            else TSelectionEdit(model_).RemoveMemberFromSet(m, s);
        }
        model_.Joints.SetCounts[s - 1] = joints;
        model_.Members.SetCounts[s - 1] = members;
    }
    if (redraw)
        for (int kind : kModelWindowKinds) windows_.RedrawView(kind, true);
}

void ShowAll(TFrameModel& model) {
    for (TJoint& j : model.Joints) j.Shown = 1;
    for (TMember& m : model.Members) m.Shown = 1;
}

// Every mark is rewritten, so objects hidden before come back if they are in the set. MaskOutSet,
// by contrast, leaves hidden members outside the set hidden.
void MaskToSet(TFrameModel& model, int s) {
    for (TJoint& j : model.Joints) j.Shown = TModelSelection::InSet(j.SetBits, s) ? 1 : 0;
    for (TMember& m : model.Members) m.Shown = TModelSelection::InSet(m.SetBits, s) ? 1 : 0;
}

void MaskOutSet(TFrameModel& model, int s) {
    for (TJoint& j : model.Joints)
        if (TModelSelection::InSet(j.SetBits, s)) j.Shown = 0;
    for (TMember& m : model.Members) {
        if (TModelSelection::InSet(m.SetBits, s)) {
            m.Shown = 0;
        } else if (m.Shown) {
            // A member that stays shown needs both end joints, even ones just hidden as part of
            // the set. If joint 4 is in the set and a shown member from 4 to 7 is not, joint 4
            // ends up shown. That is why the joints are handled first.
            for (int e = 1; e <= 2; ++e) model.Joints.At(m.EndJoint(e)).Shown = 1;
        }
    }
}

void MaskToWindow(TFrameModel& model, const TViewPoints& windowJoints, const TViewState& state) {
    // This uses the full drawing rectangle, without the inset that ClipToWindow applies.
    MaskToRectangle(model, windowJoints, GetViewDrawRect(state));
}

}  // namespace bw
