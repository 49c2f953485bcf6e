#pragma once
// A button that draws a picture instead of a text: checked, it frames the picture (a
// symbol) or inverts it (a bitmap); it follows the mouse press itself, showing itself
// pressed while the pointer stays over it. Taken over a radio button, check box or push
// button of a dialog, it keeps that control's behaviour: a radio group of picture
// buttons works like one of plain radio buttons.
#include "controls/ButtonBitmap.h"
#include "controls/ControlWindow.h"
#include "controls/OwnDrawnControl.h"

namespace bw {

class TPictureButton : public TStateButton, public TButtonBitmap, public TOwnDrawnControl {
public:
    // Pixels between the picture and its checked frame.
    int margin = 5;

    ~TPictureButton() override { Detach(); }

    // Invalidates the picture with its frame.
    void Invalidate(int erase) override;
    // Only a change of state invalidates.
    void SetCheck(int state) override;
    // Non-zero when the button was released over the button.
    int TrackPress(int x, int y, int flags) override;
    // The next check state, the other radio buttons of its group unchecked, and the
    // command to the dialog.
    void Click();
    bool OnClick() override {
        Click();
        return true;
    }

    // The client rectangle of the button's window.
    TIntRect ClientRect() const;

    TOwnDrawnControl* AsOwnDrawn() override { return this; }
    void PaintControl() override;
    bool EraseBackground() override;
    bool MouseDown(int x, int y, int flags, bool doubleClick) override;
    // Space clicks the button; in a radio group the arrow keys move to the next or the
    // previous button and check it, as in a group of plain radio buttons.
    bool KeyDown(int key, bool systemKey, int flags) override;
    void FocusChanged(bool gained) override;
    void EnabledChanged() override { Invalidate(1); }
    void PreferredSize(int& width, int& height) const override;

private:
    // The rectangle the press follows the pointer in.
    TIntRect PressRect() const;
    // A dotted frame inside the picture, inverting what it covers.
    void DrawFocusMark(TDrawTarget& dc) const;

    bool focused_ = false;
};

}  // namespace bw
