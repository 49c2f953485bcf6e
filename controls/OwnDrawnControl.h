#pragma once
// A control that draws itself and follows the mouse itself. Its window lends it the
// window's drawing context while the window lives and hands it the window's paints,
// presses, keys and cursor questions; each handler answers whether it took the event.
#include "controls/MouseKeys.h"
#include "core/settings/IntRect.h"

namespace bw {

class TDrawTarget;

class TOwnDrawnControl {
public:
    virtual ~TOwnDrawnControl() = default;

    // The window's drawing context, or none once the window goes.
    void SetDrawContext(TDrawTarget* context) { context_ = context; }
    TDrawTarget* DrawContext() const { return context_; }
    // (0, 0, width, height) of the window the control draws into, in its device pixels;
    // without a window, of the control's rectangle.
    TIntRect ClientRectFor(const TIntRect& controlRect) const;

    // Draws the control on its context.
    virtual void PaintControl() = 0;
    // Clears the background before a paint; false leaves what lies behind the control.
    virtual bool EraseBackground() { return false; }
    // The left mouse button went down at (x, y) of the client area with the key flags.
    virtual bool MouseDown(int x, int y, int flags, bool doubleClick) = 0;
    virtual bool KeyDown(int /*key*/, bool /*systemKey*/, int /*flags*/) { return false; }
    // True when the control set the cursor for the point itself.
    virtual bool CursorAt(int /*x*/, int /*y*/) { return false; }
    virtual void FocusChanged(bool /*gained*/) {}
    virtual void EnabledChanged() {}
    // The size the control asks of its window; 0 leaves it to the dialog's layout.
    virtual void PreferredSize(int& width, int& height) const { width = height = 0; }

private:
    TDrawTarget* context_ = nullptr;
};

}  // namespace bw
