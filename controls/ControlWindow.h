#pragma once
// Control window objects: a control of a dialog taken over by an object of the program,
// which then answers the control operations and what the user does to the control.
// Buttons, statics and own windows share the control operations; the two-state buttons
// add a check state, which may also take the indeterminate state 2.
#include <string>

#include "controls/Dialog.h"

namespace bw {

class TStateButton;
class TOwnDrawnControl;

class TControlWindow {
public:
    TControlWindow() = default;
    virtual ~TControlWindow();
    TControlWindow(const TControlWindow&) = delete;
    TControlWindow& operator=(const TControlWindow&) = delete;

    // Takes control id of the dialog over (from the object that had it); false when the
    // dialog has no such control.
    bool Attach(TDialog& dialog, int id);
    void Detach();
    bool IsAttached() const { return dialog_ != nullptr; }
    TDialog* Dialog() const { return dialog_; }
    int Id() const { return id_; }

    // The control operations. Without a control they do nothing and answer 0 or "".
    void Update();
    virtual void Invalidate(int erase);
    // In the dialog's client coordinates.
    TIntRect GetRect() const;
    void Move(int left, int top, int right, int bottom);
    // Non-zero when the control was enabled before.
    int Enable(int flag);
    int IsEnabled() const;
    void Show(int flag);
    int IsVisible() const;
    std::string GetText() const;
    void SetText(const std::string& text);

    // The dialog gets the control's command.
    void SendCommandToParent();

    // A click from the mouse, the keyboard or the dialog: true when the object carried
    // it out itself, false for the control's own behaviour.
    virtual bool OnClick() { return false; }
    // True when the command goes at the press of the mouse button instead of the click.
    virtual bool CommandOnPress() const { return false; }
    virtual TStateButton* AsStateButton() { return nullptr; }
    virtual TOwnDrawnControl* AsOwnDrawn() { return nullptr; }

protected:
    TControlProxy Control() const { return TControlProxy(dialog_, id_); }
    // The control's state; none when not attached.
    TControlState* State() const;
    // The object has just taken its control over.
    virtual void OnAttach() {}

private:
    friend class TDialog;
    // The dialog goes away.
    void Forget() {
        dialog_ = nullptr;
        id_ = 0;
    }
    TDialog* dialog_ = nullptr;
    int id_ = 0;
};

class TButton : public TControlWindow {};
class TWnd : public TControlWindow {};
class TStatic : public TControlWindow {};

// A push button whose command goes as soon as the mouse button goes down on it, so that
// releasing it elsewhere does not take the command back.
class TPressButton : public TButton {
public:
    bool CommandOnPress() const override { return true; }
};

// A button with a check state: 0 unchecked, 1 checked, 2 indeterminate (only with three
// states). Taken over, the state is the control's own, which the dialog reads.
class TStateButton : public TButton {
public:
    // Adds a button to the dialog at the rectangle (client coordinates) and takes it over:
    // kind 1 a radio button, kind 2 a check box, any other a push button. 0 when the id
    // is taken.
    int CreateButton(int kind, const TIntRect& rect, int threeState, TDialog& parent, const std::string& caption,
                     int id);
    // Follows a press of the left mouse button; non-zero when it ended over the button.
    virtual int TrackPress(int x, int y, int flags);
    virtual int GetCheck() const;
    void SetCheckFlag(int flag) { SetCheck(flag ? 1 : 0); }
    virtual void SetCheck(int state);
    virtual void SetThreeState(int flag);
    virtual int GetThreeState() const;

    // 1 radio button, 2 check box, 0 push button (a default push button too).
    int ButtonKind() const;
    // The click's change of state: 0 to 1, 1 to 2 with three states or else to 0, 2 to 0;
    // a push button keeps its state. Non-zero when the state changed.
    int CycleCheck();

    TStateButton* AsStateButton() override { return this; }

protected:
    // Stores the state where it lives; true when it changed. `notify` tells the dialog's
    // window.
    bool StoreCheck(int state, bool notify);

private:
    int check_ = 0;
    bool threeState_ = false;
};

// The dialog's own check box or radio button as a two-state button.
class TCheckButton : public TStateButton {};

}  // namespace bw
