/*
 * Binds a window object to one control of a dialog and forwards its calls to that control. The
 * link runs both ways: the object keeps the dialog and the control's id, and the control's state
 * points back at the object, so Attach and Detach must change both sides. TStateButton keeps its
 * check and three-state values in the control's state while attached and in its own fields
 * otherwise.
 */
#include "controls/ControlWindow.h"

namespace bw {

TControlWindow::~TControlWindow() { Detach(); }

bool TControlWindow::Attach(TDialog& dialog, int id) {
    TControlState* s = dialog.FindControl(id);
    if (!s) return false;
    // Attaching again to the same control succeeds without a second OnAttach or notice to the
    // view.
    if (s->window == this) return true;
    Detach();
    // A control has one window at most, so the one it had loses its link before this one takes
    // over.
    if (s->window) s->window->Forget();
    s->window = this;
    dialog_ = &dialog;
    id_ = id;
    // Runs once the link is complete, so an OnAttach that calls State() finds the control.
    OnAttach();
    if (dialog.View()) dialog.View()->ControlAttached(id);
    return true;
}

void TControlWindow::Detach() {
    // State, dialog and id are read before Forget, because the steps after it still need them.
    TControlState* s = State();
    TDialog* dialog = dialog_;
    const int id = id_;
    Forget();
    // A control that is gone, or that another window holds, is left alone. Without this test,
    // detaching would cut the other window's link.
    if (!s || s->window != this) return;
    s->window = nullptr;
    if (dialog->View()) dialog->View()->ControlAttached(id);
}

// Looked up by id at each call and not cached, so a control that the dialog no longer has gives
// null and no stale pointer.
TControlState* TControlWindow::State() const { return dialog_ ? dialog_->FindControl(id_) : nullptr; }

void TControlWindow::Update() { Control().Update(); }

void TControlWindow::Invalidate(int) { Control().Invalidate(); }

TIntRect TControlWindow::GetRect() const { return Control().GetClientRect(); }

void TControlWindow::Move(int left, int top, int right, int bottom) {
    Control().SetClientRect({left, top, right, bottom});
}

int TControlWindow::Enable(int flag) { return Control().Enable(flag != 0) ? 1 : 0; }

int TControlWindow::IsEnabled() const { return Control().IsEnabled() ? 1 : 0; }

void TControlWindow::Show(int flag) { Control().Show(flag != 0); }

int TControlWindow::IsVisible() const { return Control().IsVisible() ? 1 : 0; }

std::string TControlWindow::GetText() const { return Control().GetText(); }

void TControlWindow::SetText(const std::string& text) { Control().SetText(text); }

void TControlWindow::SendCommandToParent() {
    // Nothing is sent once the control has gone from the dialog.
    if (dialog_ && State()) dialog_->OnCommand(id_);
}

// --- TStateButton ---------------------------------------------------------------

int TStateButton::CreateButton(int kind, const TIntRect& rect, int threeState, TDialog& parent,
                               const std::string& caption, int id) {
    TControlState control;
    control.id = id;
    // Kind 1 makes a radio button, 2 a check box, and other values a plain button; ButtonKind
    // gives the same numbers back, with 0 for the plain one.
    control.kind = kind == 1 ? TControlKind::Radio : kind == 2 ? TControlKind::Check : TControlKind::Button;
    control.text = caption;
    // The control must be in the dialog before Attach can find it by id. Move and SetThreeState
    // come after, since they act on the attached control.
    if (!parent.AddControl(control) || !Attach(parent, id)) return 0;
    Move(rect.left, rect.top, rect.right, rect.bottom);
    if (threeState) SetThreeState(1);
    return 1;
}

int TStateButton::TrackPress(int, int, int) { return 0; }

int TStateButton::GetCheck() const {
    const TControlState* s = State();
    return s ? s->check : check_;
}

void TStateButton::SetCheck(int state) { StoreCheck(state, true); }

// Stores without telling the dialog when notify is false. An unchanged value returns false and
// sends no notice, so setting the same state twice notifies once.
bool TStateButton::StoreCheck(int state, bool notify) {
    TControlState* s = State();
    // The reference picks the place to write: the control's state if there is one, else the
    // button's own field.
    int& check = s ? s->check : check_;
    if (check == state) return false;
    check = state;
    if (s && notify) Dialog()->NotifyChanged(Id());
    return true;
}

void TStateButton::SetThreeState(int flag) {
    TControlState* s = State();
    bool& threeState = s ? s->threeState : threeState_;
    if (threeState == (flag != 0)) return;
    threeState = flag != 0;
    if (s) Dialog()->NotifyChanged(Id());
}

int TStateButton::GetThreeState() const {
    const TControlState* s = State();
    return (s ? s->threeState : threeState_) ? 1 : 0;
}

int TStateButton::ButtonKind() const {
    const TControlState* s = State();
    // An unattached button counts as plain, so CycleCheck does nothing on it.
    if (!s) return 0;
    return s->kind == TControlKind::Radio ? 1 : s->kind == TControlKind::Check ? 2 : 0;
}

// Steps 0, 1, 2, 0 with three states and 0, 1, 0 with two; returns 1 only if the state moved.
int TStateButton::CycleCheck() {
    if (ButtonKind() == 0) return 0;
    const int state = GetCheck();
    int next = state;
    if (state == 0) next = 1;
    else if (state == 1) next = GetThreeState() ? 2 : 0;
    else if (state == 2) next = 0;
    // A state outside 0..2 has no successor and stays as it is.
    if (next == state) return 0;
    SetCheck(next);
    return 1;
}

}  // namespace bw
